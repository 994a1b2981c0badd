#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "appmodel/account/UserAccountSheetState.h"
#include "appmodel/library/DeletionRequests.h"
#include "model/BuiltInPalettes.h"
#include "model/LinearGradientTemplates.h"
#include "platform/text/QtTranslations.h"
#include "support/FolderFixture.h"
#include "support/ReleaseFeed.h"
#include "support/ScopedFilePermissionChecks.h"
#include "support/TestRegistry.h"
#include "ui/adapters/DialogColorPanel.h"
#include "ui/adapters/FileDialogFolderPicker.h"
#include "ui/adapters/FileDialogImagePicker.h"
#include "ui/controls/FocusKeeper.h"
#include "ui/shell/AccountLayer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace qb;
using qb::test::FilledWindow;
using qb::test::InterfaceFixture;

namespace {

// A text on screen, and where it was found.
struct ShownText {
    QString text;
    QString where;
};

QString whereOf(const QObject* object) {
    QStringList path;
    for (const QObject* o = object; o; o = o->parent()) {
        if (!o->objectName().isEmpty()) {
            path.prepend(o->objectName());
        }
        if (path.size() == 3) {
            break;
        }
    }
    return QString::fromLatin1(object->metaObject()->className()) + QStringLiteral(" in ") +
           path.join(QLatin1Char('/'));
}

QString withoutMarkup(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString plain = text;
    plain.remove(tag);
    return plain.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
}

void addText(QList<ShownText>& texts, const QString& text, const QObject* object, const char* kind) {
    if (!text.trimmed().isEmpty()) {
        texts.append(
            {withoutMarkup(text), QString::fromLatin1(kind) + QStringLiteral(" of ") + whereOf(object)});
    }
}

// What a person reads or hears of the items on screen: texts, typed texts and their placeholders,
// tooltips (shown or waiting for a hover), accessible names and descriptions.
void collectItemTexts(QQuickItem* item, QList<ShownText>& texts) {
    if (!item->isVisible() || qFuzzyIsNull(item->opacity())) {
        return;
    }
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
        item->inherits("QQuickTextEdit") || item->inherits("QQuickLoader")) {
        // A loader with a text is a tooltip waiting for its hover.
        addText(texts, item->property("text").toString(), item, "text");
    }
    addText(texts, item->property("placeholderText").toString(), item, "placeholder");
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item)) {
        addText(texts, accessible->text(QAccessible::Name), item, "accessible name");
        addText(texts, accessible->text(QAccessible::Description), item, "accessible description");
    }
    for (QQuickItem* child : item->childItems()) {
        collectItemTexts(child, texts);
    }
}

// The same for a dialog made of widgets: its title, labels, buttons, fields, lists of choices and
// column headers; the folders and files it lists are the person's.
void collectWidgetTexts(QWidget* widget, QList<ShownText>& texts) {
    if (!widget->isVisible()) {
        return;
    }
    if (widget->isWindow()) {
        addText(texts, widget->windowTitle(), widget, "title");
    }
    addText(texts, widget->toolTip(), widget, "tooltip");
    addText(texts, widget->accessibleName(), widget, "accessible name");
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        addText(texts, label->text(), widget, "label");
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        addText(texts, button->text(), widget, "button");
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        addText(texts, field->placeholderText(), widget, "placeholder");
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < box->count(); ++i) {
            if (!box->itemText(i).startsWith(QLatin1Char('/'))) { // a folder's path
                addText(texts, box->itemText(i), widget, "choice");
            }
        }
    } else if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model()) {
        for (int i = 0; i < header->count(); ++i) {
            addText(texts, header->model()->headerData(i, header->orientation()).toString(), widget,
                    "column");
        }
    }
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child)) {
            collectWidgetTexts(childWidget, texts);
        }
    }
}

bool isChineseCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

// Two Latin words or more in a row, as an English phrase or sentence reads; each word of two letters
// or more, joined by spaces and commas.
QStringList englishPhrases(const QString& text) {
    static const QRegularExpression phrase(
        QStringLiteral("\\b[A-Za-z][A-Za-z'’]+(?:[,.]?[ ]+[A-Za-z][A-Za-z'’]+)+"));
    QStringList found;
    for (auto match = phrase.globalMatch(text); match.hasNext();) {
        found << match.next().captured();
    }
    return found;
}

// The names of things in the other language that belong there: names the person gave, the language
// menu's own name for each language, and names of products and fonts.
QString withoutNames(QString text, const QStringList& names) {
    for (const QString& name : names) {
        text.replace(name, QStringLiteral(" "));
    }
    return text;
}

// What an English window must not show (Chinese characters, full-width punctuation) and what a
// Chinese one must not (English sentences), names aside.
QStringList wrongLanguage(const QList<ShownText>& texts, bool chinese, const QStringList& names) {
    QStringList wrong;
    for (const ShownText& shown : texts) {
        const QString rest = withoutNames(shown.text, names);
        const bool bad = chinese ? !englishPhrases(rest).isEmpty()
                                 : std::any_of(rest.begin(), rest.end(), isChineseCharacter);
        if (bad) {
            wrong << QStringLiteral("\"%1\" (%2)").arg(shown.text, shown.where);
        }
    }
    wrong.removeDuplicates();
    return wrong;
}

// Names that stay as they are in either language.
QStringList standingNames(bool chinese) {
    if (chinese) {
        return {QStringLiteral("English"), QStringLiteral("Noto Emoji"), QStringLiteral("Google Inc."),
                QStringLiteral("Apache License")};
    }
    return {QStringLiteral("中文")};
}

// The names the person gave to what they saved and imported. Colours are named by the app (the
// built-in names, shown in the window's language), so none of theirs is here.
QStringList personsNames(AppModel& model) {
    QStringList names;
    const SavedCollections& saved = model.collections();
    for (const StyleKitPreset& kit : saved.savedStyleKits()) {
        names << kit.name;
    }
    for (const SavedGradientPreset& preset : saved.savedGradientPresets()) {
        names << preset.name;
    }
    for (const RecentGradientRecord& record : saved.recentGradientRecords()) {
        names << record.name;
    }
    for (const CustomAssetRecord& asset : model.favorites().customAssets()) {
        names << asset.title;
    }
    return names;
}

// The longest first, so a name inside another goes with it.
QStringList longestFirst(QStringList names) {
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    names.removeAll(QString());
    return names;
}

// What a person reads at a place, and the names of theirs shown there.
struct Reading {
    QList<ShownText> texts;
    QStringList names;
    // Fewer texts than this mean the place did not come up as it should.
    qsizetype leastTexts = 10;
};

// A window with something on every page, and what it talks to: nothing, an update feed or an
// account server.
enum class Server { none, updates, account };

struct Walk {
    Walk(bool chinese, Server server)
        : feed(server == Server::updates ? std::make_optional<test::ReleaseFeed>() : std::nullopt)
        , window(options(chinese, server, feed)) {}

    InterfaceFixture& ui() { return window.ui(); }
    AppModel& model() { return window.ui().model(); }

    std::optional<test::ReleaseFeed> feed;
    FilledWindow window;

private:
    static InterfaceFixture::Options options(bool chinese, Server server,
                                             const std::optional<test::ReleaseFeed>& feed) {
        InterfaceFixture::Options options;
        options.chinese = chinese;
        if (feed) {
            options.info = feed->info();
        }
        if (server == Server::account) {
            options.accountServiceURL = QUrl(QStringLiteral("http://127.0.0.1:9"));
        }
        return options;
    }
};

// The window as it is drawn once nothing moves.
std::optional<Reading> windowReading(Walk& walk, QStringList names = {}) {
    FilledWindow::settle(walk.ui().window());
    Reading reading;
    collectItemTexts(walk.ui().window()->contentItem(), reading.texts);
    reading.names = std::move(names);
    return reading;
}

std::optional<Reading> windowReadingIf(Walk& walk, bool cameUp) {
    return cameUp ? windowReading(walk) : std::nullopt;
}

bool pressControl(InterfaceFixture& ui, const QString& name) {
    QQuickItem* control = ui.item(name);
    QQuickItem* press = control ? FocusKeeper::firstTabStop(control) : nullptr;
    return press && QMetaObject::invokeMethod(press, "activate");
}

bool shows(Walk& walk, const char* objectName) {
    return QTest::qWaitFor([&] { return walk.ui().isShown(QString::fromLatin1(objectName)); });
}

// Folders of these names applied to from the picker the current page opens, all but the first
// closed to writing so that they fail; false when the batch did not report every folder.
bool applyToFolders(Walk& walk, const std::function<bool()>& openPicker, const QStringList& names) {
    test::TemporaryFolders folders;
    QList<QUrl> chosen;
    for (const QString& name : names) {
        chosen << QUrl::fromLocalFile(folders.make(name));
    }
    const auto closeTo = [&](QFile::Permissions permissions) {
        for (const QUrl& folder : chosen.mid(1)) {
            QFile::setPermissions(folder.toLocalFile(), permissions);
        }
    };
    closeTo(QFile::ReadOwner | QFile::ExeOwner);
    const auto reopen = qScopeGuard([&] { closeTo(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    const test::ScopedFilePermissionChecks permissionChecks;
    InterfaceFixture& ui = walk.ui();
    if (!openPicker() || !QTest::qWaitFor([&] { return ui.folderPicker().isOpen(); })) {
        return false;
    }
    ui.folderPicker().choose(chosen);
    return QTest::qWaitFor([&] { return ui.model().workspace().recentFolders().size() == chosen.size(); });
}

void switchLanguage(Walk& walk, bool chinese) {
    walk.model().setAppLanguagePreference(chinese ? AppLanguagePreference::chinese
                                                  : AppLanguagePreference::english);
    // The rail's buttons are made anew in the language; the old ones go at the next turn of the loop.
    FilledWindow::settle(walk.ui().window());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What a person chose while the other language was in force: a linear template and a palette's
// colour on Home, the gradient and the colour saved and the gradient applied, a kit saved in the
// Studio and its colour taken alone, icons of every theme applied and saved, a picture whose name
// says nothing imported. Then the window's own language again, on `page`, in the favourites
// `section`.
bool chooseInTheOtherLanguage(Walk& walk, const QString& page, FavoritesDisplaySection section) {
    AppModel& model = walk.model();
    const bool chinese = model.usesChinese();
    switchLanguage(walk, !chinese);
    const AppLanguage& other = walk.ui().language();
    if (!walk.window.open(QStringLiteral("home"))) {
        return false;
    }
    const auto mistMint = lineargradienttemplates::withID(QStringLiteral("mist-mint"), other);
    model.applyHomeGradientTemplate(mistMint->configuration, mistMint->title);
    model.saveCurrentHomeGradientPreset();
    model.selectSwatch(builtinpalettes::all(other).at(8).swatches.at(3)); // "Rosy Brown"
    model.saveCurrentSwatch();
    const auto openPicker = [&] {
        model.presentFolderPicker(std::nullopt);
        return true;
    };
    if (!applyToFolders(walk, openPicker, {QStringLiteral("Applied")})) {
        return false;
    }
    if (!walk.window.open(QStringLiteral("styleStudio"))) {
        return false;
    }
    model.saveCurrentStyleKit();
    model.useStyleDraftSolidBase(); // the Studio names its colour
    for (const EmojiThemeCategory& theme : model.themes().emojiThemes()) {
        model.registerRecentEmojiIcon(theme.items.first());
        model.toggleFavoriteEmojiIcon(theme.items.last());
    }
    model.toggleFavoriteEmojiTheme(model.themes().emojiThemes().first());
    model.importCustomAssets();
    walk.ui().imagePicker().choose(
        {walk.window.writePicture(QStringLiteral("20240101.png"), QColor("#C0D5CA"))});

    switchLanguage(walk, chinese);
    if (!walk.window.open(page)) {
        return false;
    }
    model.favorites().setSelectedFavoritesSection(section);
    return true;
}

std::optional<Reading>
chosenInTheOtherLanguage(Walk& walk, const char* page,
                         FavoritesDisplaySection section = FavoritesDisplaySection::favorites) {
    return windowReadingIf(walk, chooseInTheOtherLanguage(walk, QString::fromLatin1(page), section));
}

// One of the choosers the model opens, as the app shows it: the model's own titles and Qt's labels.
std::optional<Reading> chooserReading(Walk& walk, const QString& chooser) {
    InterfaceFixture& ui = walk.ui();
    const bool chinese = ui.language().usesChinese();
    QtTranslations translations([chinese] { return chinese; });
    QWidget* dialog = nullptr;
    FileDialogFolderPicker folderPicker;
    FileDialogImagePicker imagePicker;
    DialogColorPanel colorPanel;
    if (chooser == u"folders") {
        ui.model().presentFolderPicker(std::nullopt);
        if (!ui.folderPicker().isOpen()) {
            return std::nullopt;
        }
        folderPicker.pickFolders(ui.folderPicker().lastRequest(), [](auto) {});
        dialog = folderPicker.openDialog();
    } else if (chooser == u"images") {
        ui.model().importCustomAssets();
        if (!ui.imagePicker().isOpen()) {
            return std::nullopt;
        }
        imagePicker.pickImages(ui.imagePicker().lastRequest(), [](auto) {});
        dialog = imagePicker.openDialog();
    } else {
        colorPanel.present(QColor("#7FB7BE"));
        dialog = &colorPanel.dialog();
    }
    if (!dialog || !QTest::qWaitFor([&] { return dialog->isVisible(); })) {
        return std::nullopt;
    }
    QTest::qWait(100);
    Reading reading;
    reading.leastTexts = 1;
    collectWidgetTexts(dialog, reading.texts);
    dialog->close();
    if (chooser == u"folders") {
        ui.folderPicker().cancel();
    } else if (chooser == u"images") {
        ui.imagePicker().cancel();
    }
    return reading;
}

// The account dialog's form as it shows with a server set up.
std::optional<Reading> accountFormReading(Walk& walk, const QString& form) {
    InterfaceFixture& ui = walk.ui();
    ui.shell().openAccount();
    if (!shows(walk, "userAccountSheet")) {
        return std::nullopt;
    }
    UserAccountSheetState* sheet = ui.shell().accountLayer()->signInSheet();
    if (form == u"forgotPassword") {
        sheet->showForgotPassword();
    } else {
        sheet->chooseMode(form);
    }
    sheet->setEmail(QStringLiteral("reader@example.com"));
    sheet->setPassword(QStringLiteral("secret-1"));
    if (form == u"register") {
        sheet->setConfirmPassword(QStringLiteral("secret-2"));
        sheet->submitAccount(); // the mismatch shows the feedback line
    }
    return windowReading(walk);
}

// The dialog of an update check, with a new version on offer or none.
std::optional<Reading> updateCheckReading(Walk& walk, bool offered) {
    InterfaceFixture& ui = walk.ui();
    offered ? walk.feed->offer() : walk.feed->offerNothing();
    if (!QTest::qWaitFor([&] { return ui.updates().canCheckForUpdates(); })) {
        return std::nullopt;
    }
    ui.updateDialog().checkForUpdates();
    const auto stage =
        offered ? UpdateCheckDialog::Stage::updateAvailable : UpdateCheckDialog::Stage::upToDate;
    return windowReadingIf(walk, QTest::qWaitFor([&] { return ui.updateDialog().stage() == stage; }) &&
                                     shows(walk, "updateCheckDialog"));
}

// A place of the window as a person comes to it: a page in a state, a dialog over one, or a
// chooser the app opens.
struct Place {
    const char* name;
    const char* page;
    // Pages are read at a wide and a narrow size, dialogs at the wide one.
    bool bothSizes = true;
    Server server = Server::none;
    std::function<std::optional<Reading>(Walk&)> open;
    // Saved under test-artifacts/ui for a person to look at.
    bool grabbed = false;
};

const QList<Place>& places() {
    static const QList<Place> list{
        {"home", "home", true, Server::none, [](Walk& w) { return windowReading(w); }},
        {"home, a quick colour picked", "home", true, Server::none,
         [](Walk& w) {
             w.model().selectSwatch(w.model().presetSwatchValues().at(3));
             return windowReadingIf(w, !w.model().statusMessage().isEmpty());
         }},
        {"home, gradient", "home", true, Server::none,
         [](Walk& w) {
             w.model().useHomeGradientMode(true);
             return windowReading(w);
         }},
        {"home, diffuse gradient", "home", true, Server::none,
         [](Walk& w) {
             w.model().useHomeGradientMode(false);
             w.model().updateHomeGradientStyle(QStringLiteral("diffuse"));
             return windowReading(w);
         }},
        {"home, restore mode", "home", true, Server::none,
         [](Walk& w) {
             w.model().toggleMode();
             return windowReading(w);
         }},
        {"templates", "templates", true, Server::none, [](Walk& w) { return windowReading(w); }},
        {"templates, a batch with failures", "templates", false, Server::none,
         [](Walk& w) {
             const QStringList folders{QStringLiteral("Plain"), QStringLiteral("Locked"),
                                       QStringLiteral("Shut")};
             const bool reported = applyToFolders(
                 w, [&] { return pressControl(w.ui(), QStringLiteral("templateApplyButton")); }, folders);
             return reported && shows(w, "headerStatus") ? windowReading(w, folders) : std::nullopt;
         }},
        {"studio", "styleStudio", true, Server::none, [](Walk& w) { return windowReading(w); }},
        {"studio, a text added", "styleStudio", true, Server::none,
         [](Walk& w) {
             return windowReadingIf(w, pressControl(w.ui(), QStringLiteral("studioAddTextButton")) &&
                                           w.model().styleDraft().textOverlays().size() == 1);
         }},
        {"studio, emoji icons", "styleStudio", true, Server::none,
         [](Walk& w) {
             return windowReadingIf(w, pressControl(w.ui(), QStringLiteral("studioEmojiTile")) &&
                                           shows(w, "studioEmojiBlock"));
         }},
        {"studio, typed emoji", "styleStudio", true, Server::none,
         [](Walk& w) {
             return windowReadingIf(
                 w, pressControl(w.ui(), QStringLiteral("studioEmojiTile")) && shows(w, "studioEmojiBlock") &&
                        pressControl(w.ui(), QStringLiteral("studioSourceButton.systemEmoji")) &&
                        shows(w, "studioEmojiField"));
         }},
        {"my assets", "myAssets", true, Server::none, [](Walk& w) { return windowReading(w); }},
        {"favourites", "favorites", true, Server::none, [](Walk& w) { return windowReading(w); }},
        {"app menu", "templates", true, Server::none,
         [](Walk& w) {
             w.ui().click(QStringLiteral("menuButton"));
             return windowReadingIf(w, shows(w, "menu.quit"));
         }},
        {"about", "home", true, Server::none,
         [](Walk& w) {
             w.ui().shell().presentAbout();
             return windowReadingIf(w, shows(w, "aboutDialog"));
         }},
        {"deletion", "favorites", true, Server::none,
         [](Walk& w) {
             w.model().requestDeletion(
                 deletiontarget::SavedSwatch{w.model().collections().savedSwatches().first()});
             return windowReadingIf(w, shows(w, "deletionSheet"));
         }},
        {"account without a server", "home", true, Server::none,
         [](Walk& w) {
             w.ui().shell().openAccount();
             return windowReadingIf(w, shows(w, "userAccountSheet"));
         }},
        {"account profile", "home", true, Server::none,
         [](Walk& w) {
             w.model().completeRegionLanguageSetup();
             w.ui().defaults().setString(QLatin1String(ShellModel::kAccountEmailKey),
                                         QStringLiteral("ada@example.org"));
             w.ui().shell().openAccount();
             return windowReadingIf(w, shows(w, "accountProfileSheet"));
         }},
        {"region and language setup", "home", true, Server::none,
         [](Walk& w) {
             w.ui().defaults().setString(QLatin1String(ShellModel::kAccountEmailKey),
                                         QStringLiteral("ada@example.org"));
             return windowReadingIf(w, shows(w, "regionSetupSheet"));
         }},
        {"account, sign in", "home", false, Server::account,
         [](Walk& w) { return accountFormReading(w, QStringLiteral("signIn")); }},
        {"account, register", "home", false, Server::account,
         [](Walk& w) { return accountFormReading(w, QStringLiteral("register")); }},
        {"account, forgotten password", "home", false, Server::account,
         [](Walk& w) { return accountFormReading(w, QStringLiteral("forgotPassword")); }},
        {"update check, a new version", "home", false, Server::updates,
         [](Walk& w) { return updateCheckReading(w, true); }},
        {"update check, none", "home", false, Server::updates,
         [](Walk& w) { return updateCheckReading(w, false); }},
        {"folder chooser", "home", false, Server::none,
         [](Walk& w) { return chooserReading(w, QStringLiteral("folders")); }},
        {"image chooser", "home", false, Server::none,
         [](Walk& w) { return chooserReading(w, QStringLiteral("images")); }},
        {"colour panel", "home", false, Server::none,
         [](Walk& w) { return chooserReading(w, QStringLiteral("colour")); }},
        {"home, named in the other language", "home", true, Server::none,
         [](Walk& w) { return chosenInTheOtherLanguage(w, "home"); }, true},
        {"studio, named in the other language", "home", true, Server::none,
         [](Walk& w) { return chosenInTheOtherLanguage(w, "styleStudio"); }, true},
        {"templates, named in the other language", "home", true, Server::none,
         [](Walk& w) { return chosenInTheOtherLanguage(w, "templates"); }, true},
        {"my assets, named in the other language", "home", true, Server::none,
         [](Walk& w) { return chosenInTheOtherLanguage(w, "myAssets"); }, true},
        {"favourites, named in the other language", "home", true, Server::none,
         [](Walk& w) { return chosenInTheOtherLanguage(w, "favorites"); }, true},
        {"favourites colours, named in the other language", "home", true, Server::none,
         [](Walk& w) { return chosenInTheOtherLanguage(w, "favorites", FavoritesDisplaySection::colors); },
         true},
        {"favourites recent use, named in the other language", "home", true, Server::none,
         [](Walk& w) { return chosenInTheOtherLanguage(w, "favorites", FavoritesDisplaySection::recent); },
         true},
    };
    return list;
}

} // namespace

// Every page, dialog and chooser reads in the language shown: no Chinese character in an English
// window, no English sentence in a Chinese one, beside the names the person gave, the language
// menu's own names for the languages and the names of products. What the app named while the other
// language was in force reads in the window's language too.
class LanguageWalkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

    // What counts as the other language: in English any Chinese character or full-width mark; in
    // Chinese two English words in a row. Names given, colour codes, units and file names pass.
    void theRuleTellsTheLanguagesApart_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("English") << "Applied Sage to 1 folder in a batch." << false << false;
        QTest::newRow("a Chinese name in English") << "Switched to 湖水蓝. Dropped folders…" << false << true;
        QTest::newRow("a full-width colon in English") << "Locked：There is no permission." << false << true;
        QTest::newRow("the language menu's own name") << "中文" << false << false;
        QTest::newRow("a name given, in English") << "Applied 我的套装 to 1 folder." << false << false;
        QTest::newRow("Chinese") << "已切换到 湖水蓝，接下来拖入文件夹就会应用这个颜色。" << true << false;
        QTest::newRow("a brand, a code, a unit")
            << "Emoji 图标 · #B67A94 · 512 px · night-owl.png" << true << false;
        QTest::newRow("a name given, in Chinese")
            << "已把 Studio Notes 批量应用到 1 个文件夹。" << true << false;
        QTest::newRow("an English sentence in Chinese")
            << "If the desktop still has not updated" << true << true;
        QTest::newRow("two English words in Chinese") << "收藏 Save Theme" << true << true;
    }
    void theRuleTellsTheLanguagesApart() {
        QFETCH(QString, text);
        QFETCH(bool, chinese);
        QFETCH(bool, wrong);
        const QStringList names{QStringLiteral("我的套装"), QStringLiteral("Studio Notes")};
        QCOMPARE(!wrongLanguage({{text, QString()}}, chinese, names + standingNames(chinese)).isEmpty(),
                 wrong);
    }

    void placesReadInTheirLanguage_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        for (int i = 0; i < int(places().size()); ++i) {
            for (const bool chinese : {false, true}) {
                for (const QSize size : {QSize(1600, 1020), QSize(900, 680)}) {
                    if (size.width() < 1600 && !places()[i].bothSizes) {
                        continue;
                    }
                    QTest::addRow("%s, %s, %dx%d", places()[i].name, chinese ? "zh" : "en", size.width(),
                                  size.height())
                        << i << chinese << size;
                }
            }
        }
    }
    void placesReadInTheirLanguage() {
        QFETCH(int, place);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        const Place& shown = places()[place];
        Walk walk(chinese, shown.server);
        QVERIFY(walk.window.showPage(QString::fromLatin1(shown.page), size.width(), size.height()));
        // Taken before the place is opened: what the app names there is not the person's.
        QStringList names = personsNames(walk.model());
        const std::optional<Reading> reading = shown.open(walk);
        QVERIFY(reading);
        QVERIFY2(reading->texts.size() >= reading->leastTexts,
                 qPrintable(QStringLiteral("only %1 texts found").arg(reading->texts.size())));
        if (shown.grabbed) {
            walk.ui().grab(
                QStringLiteral("language-walk-%1-%2-%3")
                    .arg(QString::fromLatin1(shown.name)
                             .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-")),
                         chinese ? QStringLiteral("zh") : QStringLiteral("en"))
                    .arg(size.width()));
        }
        names << reading->names << standingNames(chinese);
        const QStringList wrong = wrongLanguage(reading->texts, chinese, longestFirst(names));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QB_REGISTER_TEST(LanguageWalkTest, 4);
#include "tst_LanguageWalk.moc"
