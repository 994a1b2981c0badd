#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "appmodel/account/UserAccountSheetState.h"
#include "appmodel/library/DeletionRequests.h"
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

QStringList wrongLanguage(QQuickWindow* window, bool chinese, const QStringList& names) {
    QList<ShownText> texts;
    collectItemTexts(window->contentItem(), texts);
    if (texts.size() < 10) {
        return {QStringLiteral("only %1 texts found").arg(texts.size())};
    }
    return wrongLanguage(texts, chinese, names);
}

// Names that stay as they are in either language.
QStringList standingNames(bool chinese) {
    if (chinese) {
        return {QStringLiteral("English"), QStringLiteral("Noto Emoji"), QStringLiteral("Google Inc."),
                QStringLiteral("Apache License")};
    }
    return {QStringLiteral("中文")};
}

// The names the person gave to what they saved and imported, and their folders. Colours are named
// by the app (the built-in names, shown in the window's language), so none of theirs is here.
QStringList personsNames(AppModel& model, const QStringList& folders) {
    QStringList names = folders;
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
    // The longest first, so a name inside another goes with it.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    names.removeAll(QString());
    return names;
}

// A place of the window as a person opens it: a page in a state, or a dialog over one.
struct Place {
    const char* name;
    const char* page;
    std::function<bool(FilledWindow&)> open;
};

bool pressControl(InterfaceFixture& ui, const QString& name) {
    QQuickItem* control = ui.item(name);
    QQuickItem* press = control ? FocusKeeper::firstTabStop(control) : nullptr;
    return press && QMetaObject::invokeMethod(press, "activate");
}

bool nothing(FilledWindow&) {
    return true;
}

const QList<Place>& places() {
    static const QList<Place> list{
        {"home", "home", nothing},
        {"home, a quick colour picked", "home",
         [](FilledWindow& w) {
             w.ui().model().selectSwatch(w.ui().model().presetSwatchValues().at(3));
             return !w.ui().model().statusMessage().isEmpty();
         }},
        {"home, gradient", "home",
         [](FilledWindow& w) {
             w.ui().model().useHomeGradientMode(true);
             return true;
         }},
        {"home, diffuse gradient", "home",
         [](FilledWindow& w) {
             w.ui().model().useHomeGradientMode(false);
             w.ui().model().updateHomeGradientStyle(QStringLiteral("diffuse"));
             return true;
         }},
        {"home, restore mode", "home",
         [](FilledWindow& w) {
             w.ui().model().toggleMode();
             return true;
         }},
        {"templates", "templates", nothing},
        {"studio", "styleStudio", nothing},
        {"studio, a text added", "styleStudio",
         [](FilledWindow& w) {
             return pressControl(w.ui(), QStringLiteral("studioAddTextButton")) &&
                    w.ui().model().styleDraft().textOverlays().size() == 1;
         }},
        {"studio, emoji icons", "styleStudio",
         [](FilledWindow& w) {
             return pressControl(w.ui(), QStringLiteral("studioEmojiTile")) &&
                    QTest::qWaitFor([&] { return w.ui().isShown(QStringLiteral("studioEmojiBlock")); });
         }},
        {"studio, typed emoji", "styleStudio",
         [](FilledWindow& w) {
             return pressControl(w.ui(), QStringLiteral("studioEmojiTile")) &&
                    QTest::qWaitFor([&] { return w.ui().isShown(QStringLiteral("studioEmojiBlock")); }) &&
                    pressControl(w.ui(), QStringLiteral("studioSourceButton.systemEmoji")) &&
                    QTest::qWaitFor([&] { return w.ui().isShown(QStringLiteral("studioEmojiField")); });
         }},
        {"my assets", "myAssets", nothing},
        {"favourites", "favorites", nothing},
        {"app menu", "templates",
         [](FilledWindow& w) {
             w.ui().click(QStringLiteral("menuButton"));
             return QTest::qWaitFor([&] { return w.ui().isShown(QStringLiteral("menu.quit")); });
         }},
        {"about", "home",
         [](FilledWindow& w) {
             w.ui().shell().presentAbout();
             return QTest::qWaitFor([&] { return w.ui().isShown(QStringLiteral("aboutDialog")); });
         }},
        {"deletion", "favorites",
         [](FilledWindow& w) {
             AppModel& model = w.ui().model();
             model.requestDeletion(deletiontarget::SavedSwatch{model.collections().savedSwatches().first()});
             return QTest::qWaitFor([&] { return w.ui().isShown(QStringLiteral("deletionSheet")); });
         }},
        {"account without a server", "home",
         [](FilledWindow& w) {
             w.ui().shell().openAccount();
             return QTest::qWaitFor([&] { return w.ui().isShown(QStringLiteral("userAccountSheet")); });
         }},
        {"account profile", "home",
         [](FilledWindow& w) {
             w.ui().model().completeRegionLanguageSetup();
             w.ui().defaults().setString(QLatin1String(ShellModel::kAccountEmailKey),
                                         QStringLiteral("ada@example.org"));
             w.ui().shell().openAccount();
             return QTest::qWaitFor([&] { return w.ui().isShown(QStringLiteral("accountProfileSheet")); });
         }},
        {"region and language setup", "home",
         [](FilledWindow& w) {
             w.ui().defaults().setString(QLatin1String(ShellModel::kAccountEmailKey),
                                         QStringLiteral("ada@example.org"));
             return QTest::qWaitFor([&] { return w.ui().isShown(QStringLiteral("regionSetupSheet")); });
         }},
    };
    return list;
}

} // namespace

// Every page, dialog and chooser reads in the language shown: no Chinese character in an English
// window, no English sentence in a Chinese one, beside the names the person gave, the language
// menu's own names for the languages and the names of products.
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

    void pagesAndDialogs_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        for (int i = 0; i < int(places().size()); ++i) {
            for (const bool chinese : {false, true}) {
                for (const QSize size : {QSize(1600, 1020), QSize(900, 680)}) {
                    QTest::addRow("%s, %s, %dx%d", places()[i].name, chinese ? "zh" : "en", size.width(),
                                  size.height())
                        << i << chinese << size;
                }
            }
        }
    }
    void pagesAndDialogs() {
        QFETCH(int, place);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        const Place& shown = places()[place];
        FilledWindow filled(chinese);
        QVERIFY(filled.showPage(QString::fromLatin1(shown.page), size.width(), size.height()));
        QVERIFY(shown.open(filled));
        FilledWindow::settle(filled.ui().window());

        QStringList names = personsNames(filled.ui().model(), {});
        names << standingNames(chinese);
        const QStringList wrong = wrongLanguage(filled.ui().window(), chinese, names);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // A batch's result names the folders the person chose, and says the rest in the window's language.
    void aBatchResult_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void aBatchResult() {
        QFETCH(bool, chinese);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(QStringLiteral("templates"), 1600, 1020));
        test::TemporaryFolders folders;
        const QStringList names{QStringLiteral("Plain"), QStringLiteral("Locked"), QStringLiteral("Shut")};
        QList<QUrl> chosen;
        for (const QString& name : names) {
            chosen << QUrl::fromLocalFile(folders.make(name));
        }
        for (const QUrl& folder : chosen.mid(1)) {
            QVERIFY(QFile::setPermissions(folder.toLocalFile(), QFile::ReadOwner | QFile::ExeOwner));
        }
        {
            const test::ScopedFilePermissionChecks permissionChecks;
            QVERIFY(pressControl(ui, QStringLiteral("templateApplyButton")));
            QTRY_VERIFY(ui.folderPicker().isOpen());
            ui.folderPicker().choose(chosen);
            QTRY_COMPARE(ui.model().workspace().recentFolders().size(), 3);
        }
        for (const QUrl& folder : chosen.mid(1)) {
            QFile::setPermissions(folder.toLocalFile(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QTRY_VERIFY(ui.isShown(QStringLiteral("headerStatus")));
        QStringList allowed = personsNames(ui.model(), names);
        allowed << standingNames(chinese);
        const QStringList wrong = wrongLanguage(ui.window(), chinese, allowed);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The dialog of an update check: a new version, then none.
    void updateCheck_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void updateCheck() {
        QFETCH(bool, chinese);
        test::ReleaseFeed feed;
        feed.offer();
        InterfaceFixture::Options options;
        options.chinese = chinese;
        options.info = feed.info();
        InterfaceFixture ui(options);
        QVERIFY(ui.show());
        QTRY_VERIFY(ui.updates().canCheckForUpdates());
        ui.updateDialog().checkForUpdates();
        QTRY_COMPARE(ui.updateDialog().stage(), UpdateCheckDialog::Stage::updateAvailable);
        QTRY_VERIFY(ui.isShown(QStringLiteral("updateCheckDialog")));
        QStringList wrong = wrongLanguage(ui.window(), chinese, standingNames(chinese));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));

        ui.updateDialog().close();
        feed.offerNothing();
        QTRY_VERIFY(ui.updates().canCheckForUpdates());
        ui.updateDialog().checkForUpdates();
        QTRY_COMPARE(ui.updateDialog().stage(), UpdateCheckDialog::Stage::upToDate);
        wrong = wrongLanguage(ui.window(), chinese, standingNames(chinese));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The account dialog's forms with a server set up, each form as it shows.
    void accountForms_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("chinese");
        for (const char* form : {"signIn", "register", "forgotPassword"}) {
            for (const bool chinese : {false, true}) {
                QTest::addRow("%s, %s", form, chinese ? "zh" : "en") << QString::fromLatin1(form) << chinese;
            }
        }
    }
    void accountForms() {
        QFETCH(QString, form);
        QFETCH(bool, chinese);
        InterfaceFixture::Options options;
        options.chinese = chinese;
        options.accountServiceURL = QUrl(QStringLiteral("http://127.0.0.1:9"));
        InterfaceFixture ui(options);
        QVERIFY(ui.show());
        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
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
        FilledWindow::settle(ui.window());
        const QStringList wrong = wrongLanguage(ui.window(), chinese, standingNames(chinese));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The choosers the model opens, as the app shows them: the model's own titles and Qt's labels.
    void choosers_data() {
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<bool>("chinese");
        for (const char* chooser : {"folders", "images", "colour"}) {
            for (const bool chinese : {false, true}) {
                QTest::addRow("%s, %s", chooser, chinese ? "zh" : "en")
                    << QString::fromLatin1(chooser) << chinese;
            }
        }
    }
    void choosers() {
        QFETCH(QString, chooser);
        QFETCH(bool, chinese);
        InterfaceFixture ui(InterfaceFixture::Options{.chinese = chinese});
        QtTranslations translations([chinese] { return chinese; });
        QWidget* dialog = nullptr;
        FileDialogFolderPicker folderPicker;
        FileDialogImagePicker imagePicker;
        DialogColorPanel colorPanel;
        if (chooser == u"folders") {
            ui.model().presentFolderPicker(std::nullopt);
            QVERIFY(ui.folderPicker().isOpen());
            folderPicker.pickFolders(ui.folderPicker().lastRequest(), [](auto) {});
            dialog = folderPicker.openDialog();
        } else if (chooser == u"images") {
            ui.model().importCustomAssets();
            QVERIFY(ui.imagePicker().isOpen());
            imagePicker.pickImages(ui.imagePicker().lastRequest(), [](auto) {});
            dialog = imagePicker.openDialog();
        } else {
            colorPanel.present(QColor("#7FB7BE"));
            dialog = &colorPanel.dialog();
        }
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QTest::qWait(100);
        QList<ShownText> texts;
        collectWidgetTexts(dialog, texts);
        QVERIFY(!texts.isEmpty());
        const QStringList wrong = wrongLanguage(texts, chinese, standingNames(chinese));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        dialog->close();
        if (chooser == u"folders") {
            ui.folderPicker().cancel();
        } else if (chooser == u"images") {
            ui.imagePicker().cancel();
        }
    }
};

QB_REGISTER_TEST(LanguageWalkTest, 4);
#include "tst_LanguageWalk.moc"
