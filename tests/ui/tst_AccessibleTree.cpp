#include "AccessibleNodes.h"
#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "Scrolling.h"
#include "appmodel/account/UserAccountSheetState.h"
#include "appmodel/home/HomeWorkbenchState.h"
#include "appmodel/library/DeletionRequests.h"
#include "appmodel/studio/StyleDraft.h"
#include "support/TestRegistry.h"
#include "ui/shell/AccountLayer.h"
#include "ui/shell/ShellModel.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

using qb::test::FilledWindow;
using qb::test::findNode;
using qb::test::InterfaceFixture;
using qb::test::isInside;
using qb::test::nodeOf;

namespace {

using Node = qb::test::AccessibleNode;

QList<Node> reachable(QQuickWindow* window) {
    return qb::test::reachableNodes(window);
}

// A heading in capitals: four Latin letters or more, none in lower case; colour codes aside.
bool isShouted(const QString& name) {
    int letters = 0;
    for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word.startsWith(QLatin1Char('#'))) {
            continue;
        }
        for (const QChar c : word) {
            if (c.isLower()) {
                return false;
            }
            letters += c.isUpper() ? 1 : 0;
        }
    }
    return letters >= 4;
}

// Chinese in an English window; the language switch names its Chinese choice in Chinese.
bool isInTheOtherLanguage(const QString& name) {
    const bool chinese = std::any_of(name.begin(), name.end(),
                                     [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
    return chinese && name != QStringLiteral("中文");
}

// Names read out that the screen does not show.
QStringList hiddenNames(const QList<Node>& nodes) {
    QStringList names;
    for (const Node& node : nodes) {
        if (node.item && !node.item->isVisible()) {
            names << node.name;
        }
    }
    return names;
}

} // namespace

class AccessibleTreeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

    // Each form of the account dialog is read out as it shows: the fields another form uses, hidden
    // here, are not exposed.
    void aDialogsHiddenFieldsAreNotExposed_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("sign in") << "signIn" << QStringList{"Email address", "Password", "Forgot password?"}
                                 << QStringList{"Confirm password", "Email code", "Send Code",
                                                "Back to Sign In"};
        QTest::newRow("register") << "register"
                                  << QStringList{"Email address", "Confirm password", "Email code",
                                                 "Send Code"}
                                  << QStringList{"Forgot password?", "Back to Sign In"};
    }
    void aDialogsHiddenFieldsAreNotExposed() {
        QFETCH(QString, mode);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, absent);
        // A server is set up, so each form can be chosen; nothing listens there.
        InterfaceFixture::Options options;
        options.accountServiceURL = QUrl(QStringLiteral("http://127.0.0.1:9"));
        InterfaceFixture ui(options);
        QVERIFY(ui.show());
        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        ui.shell().accountLayer()->signInSheet()->chooseMode(mode);
        QCoreApplication::processEvents();

        const QList<Node> nodes = reachable(ui.window());
        QCOMPARE(hiddenNames(nodes), QStringList());
        QStringList names;
        for (const Node& node : nodes) {
            names << node.name;
        }
        for (const QString& name : shown) {
            QVERIFY2(names.contains(name), qPrintable(name));
        }
        for (const QString& name : absent) {
            QVERIFY2(!names.contains(name), qPrintable(name));
        }
    }

    // Every control on every page, scroll bars included, is named, in the window's language, and by
    // what it does rather than by a heading in capitals: filled, narrow and wide, in both languages.
    void controlsAreNamedByWhatTheyDo_data() { FilledWindow::addPageRows(); }
    void controlsAreNamedByWhatTheyDo() {
        QFETCH(QString, page);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        FilledWindow filled(chinese);
        QVERIFY(filled.showPage(page, size.width(), size.height()));
        QStringList badNames;
        int controls = 0;
        for (const Node& node : reachable(filled.ui().window())) {
            if (!qb::test::isControlRole(node.role) || (node.item && !node.item->isVisible())) {
                continue;
            }
            ++controls;
            if (node.name.trimmed().isEmpty() || isShouted(node.name) ||
                (!chinese && isInTheOtherLanguage(node.name))) {
                badNames << QStringLiteral("%1 '%2'").arg(node.item ? node.item->objectName() : QString(),
                                                          node.name);
            }
        }
        QVERIFY(controls >= 8);
        QVERIFY2(badNames.isEmpty(), qPrintable(badNames.join(QStringLiteral(", "))));
    }

    // The scroll bars made only when they are wanted are in the tree and named too, once they show:
    // home's panels (made as the pointer comes over them) and the Studio's grid of theme icons.
    void scrollBarsMadeLaterAreNamed_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<bool>("chinese");
        for (const bool chinese : {false, true}) {
            const char* language = chinese ? "zh" : "en";
            QTest::addRow("home-%s", language) << "home"
                                               << "workbenchPanel"
                                               << "panelScrollBar" << chinese;
            QTest::addRow("styleStudio-%s", language) << "styleStudio"
                                                      << "studioIconGrid"
                                                      << "studioIconScrollBar" << chinese;
        }
    }
    void scrollBarsMadeLaterAreNamed() {
        QFETCH(QString, page);
        QFETCH(QString, over);
        QFETCH(QString, bar);
        QFETCH(bool, chinese);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(page, 1600, 1020));
        // After the Studio opens: opened from home, it takes home's colour on a plain folder.
        if (page == u"styleStudio") {
            qb::StyleDraft& draft = ui.model().styleDraft();
            draft.setSelectedDecoration(qb::FolderDecorationOption::emoji);
            draft.setStickerSource(qb::StyleStickerSource::library);
            ui.model().selectStyleEmojiTheme(ui.model().themes().emojiThemes().first());
            FilledWindow::settle(ui.window());
        }
        qb::test::scrolling::reveal(ui.item(over));
        QTest::mouseMove(ui.window(), ui.sceneRect(over).center().toPoint());
        QTRY_VERIFY(ui.item(bar));
        const QList<Node> nodes = reachable(ui.window());
        const auto node = std::find_if(nodes.begin(), nodes.end(), [&](const Node& node) {
            return node.role == QAccessible::ScrollBar && node.item == ui.item(bar);
        });
        QVERIFY2(node != nodes.end(), qPrintable(bar));
        QVERIFY2(!node->name.trimmed().isEmpty(), qPrintable(bar));
    }

    // A control out of use is reported disabled and offers nothing to do, and in use again it is
    // reported enabled: the Style Studio's Undo and Redo follow the draft's history.
    void controlsOutOfUseAreReportedDisabled() {
        InterfaceFixture ui;
        ui.model().navigate(qb::WorkspacePage::styleStudio);
        QVERIFY(ui.show());
        QTRY_VERIFY(ui.isShown(QStringLiteral("studio.undo")));
        const auto stateOf = [&](const QString& name) {
            const QList<Node> nodes = reachable(ui.window());
            const Node* node = nodeOf(nodes, ui.item(name));
            return node ? std::optional(node->state) : std::nullopt;
        };
        QVERIFY(stateOf(QStringLiteral("studio.undo")));
        QVERIFY(stateOf(QStringLiteral("studio.undo"))->disabled);
        QVERIFY(stateOf(QStringLiteral("studio.redo"))->disabled);
        QVERIFY(!stateOf(QStringLiteral("studio.reset"))->disabled);
        QAccessibleInterface* undo = QAccessible::queryAccessibleInterface(
            nodeOf(reachable(ui.window()), ui.item(QStringLiteral("studio.undo")))->item);
        QVERIFY(undo && undo->actionInterface());
        QCOMPARE(undo->actionInterface()->actionNames(), QStringList());

        ui.model().addStyleTextOverlay();
        QVERIFY(!stateOf(QStringLiteral("studio.undo"))->disabled);
        QVERIFY(undo->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        undo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(ui.model().styleDraft().textOverlays().isEmpty());
    }

    // The account dialog without an account server: its notice is read out, its fields, tabs and
    // Sign In are reported disabled, and while it is open the page behind it is not in the tree; it
    // comes back when the dialog closes.
    void theAccountDialogWithoutAServer_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void theAccountDialogWithoutAServer() {
        QFETCH(bool, chinese);
        InterfaceFixture ui({.chinese = chinese});
        QVERIFY(ui.show(900, 680));
        QQuickItem* mainColumn = ui.item(QStringLiteral("mainColumn"));
        const auto behind = [&] {
            int count = 0;
            for (const Node& node : reachable(ui.window())) {
                count += node.item && node.item != mainColumn && isInside(node.item, mainColumn) ? 1 : 0;
            }
            return count;
        };
        QVERIFY(behind() > 5);

        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        QTRY_COMPARE(behind(), 0);
        const QList<Node> nodes = reachable(ui.window());
        const QString notice = ui.item(QStringLiteral("accountFeedbackText"))->property("text").toString();
        QVERIFY(!notice.isEmpty());
        QVERIFY(std::any_of(nodes.begin(), nodes.end(), [&](const Node& node) {
            return node.role == QAccessible::StaticText && node.name == notice && !node.state.invisible;
        }));
        QStringList usable;
        int outOfUse = 0;
        for (const Node& node : nodes) {
            const bool inForm = node.role == QAccessible::EditableText || node.role == QAccessible::PageTab ||
                                node.role == QAccessible::Link ||
                                (node.item && node.item->objectName() == u"accountPrimaryButton");
            if (!inForm || !node.item || !node.item->isVisible()) {
                continue;
            }
            if (node.state.disabled) {
                ++outOfUse;
            } else {
                usable << node.name;
            }
        }
        QVERIFY(outOfUse >= 4);
        QVERIFY2(usable.isEmpty(), qPrintable(usable.join(QStringLiteral(", "))));
        ui.grab(QStringLiteral("accessible-account-noServer-%1-900x680").arg(chinese ? "zh" : "en"));

        ui.shell().accountLayer()->close();
        QTRY_VERIFY(behind() > 5);
    }

    // Templates: the grid's scroll bar is named for what it scrolls, not after the theme shown; the
    // featured icons wholly past the strip's edge are not said to show, those in it are.
    void templatesSaysWhatShows_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void templatesSaysWhatShows() {
        QFETCH(bool, chinese);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(QStringLiteral("templates"), 900, 680));
        const QList<Node> nodes = reachable(ui.window());
        const Node* bar = nodeOf(nodes, ui.item(QStringLiteral("templateIconScrollBar")));
        QVERIFY(bar && bar->role == QAccessible::ScrollBar);
        const QString theme = ui.item(QStringLiteral("templateThemeTitle"))->property("text").toString();
        QVERIFY(!bar->name.isEmpty() && !theme.isEmpty());
        QVERIFY2(bar->name != theme, qPrintable(bar->name));

        QQuickItem* strip = ui.item(QStringLiteral("templateFeaturedList"));
        const QRectF shown = strip->mapRectToScene(QRectF(0, 0, strip->width(), strip->height()));
        int inSight = 0;
        int pastTheEdge = 0;
        for (const Node& node : nodes) {
            if (!node.item || node.item == strip || !isInside(node.item, strip)) {
                continue;
            }
            const bool showing = shown.intersects(
                node.item->mapRectToScene(QRectF(0, 0, node.item->width(), node.item->height())));
            (showing ? inSight : pastTheEdge) += 1;
            QVERIFY2(node.state.offscreen != showing, qPrintable(node.name));
        }
        QVERIFY(inSight > 0 && pastTheEdge > 0);
    }

    // The account dialog's yellow and green lights, which Tab never reaches, are not said to take the
    // focus; the red one is where it is the dialog's only stop (without a server), in both languages.
    void windowLightsTabPassesByAreNotFocusable_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void windowLightsTabPassesByAreNotFocusable() {
        QFETCH(bool, chinese);
        InterfaceFixture ui({.chinese = chinese});
        QVERIFY(ui.show(900, 680));
        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("userAccountSheet")));
        const QList<Node> nodes = reachable(ui.window());
        for (const char* light : {"light.close", "light.minimize", "light.zoom"}) {
            QQuickItem* item = ui.item(QString::fromLatin1(light));
            const Node* node = nodeOf(nodes, item);
            QVERIFY2(node, light);
            QCOMPARE(node->state.focusable, node->item->activeFocusOnTab());
            QCOMPARE(node->state.focusable, qstrcmp(light, "light.close") == 0);
        }
    }

    // The application menu's entries stand in a menu named in the window's language.
    void menuEntriesStandInAMenu_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void menuEntriesStandInAMenu() {
        QFETCH(bool, chinese);
        InterfaceFixture ui({.chinese = chinese});
        QVERIFY(ui.show());
        ui.click(QStringLiteral("menuButton"));
        QTRY_VERIFY(ui.isShown(QStringLiteral("menu.about")));
        const QList<Node> nodes = reachable(ui.window());
        const Node* about = nodeOf(nodes, ui.item(QStringLiteral("menu.about")));
        QVERIFY(about && about->role == QAccessible::MenuItem);
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(about->item)->parent();
        QVERIFY(menu);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        QCOMPARE(menu->text(QAccessible::Name), chinese ? QStringLiteral("菜单") : QStringLiteral("Menu"));
    }

    // Home's save button and the rail's Favourites button share a title in Chinese ("收藏"): their
    // names say what each does, apart in both languages, in solid and in gradient mode.
    void homesSaveButtonIsToldFromFavorites_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("chinese");
        for (const char* button : {"saveSwatchButton", "saveGradientButton"}) {
            for (const bool chinese : {false, true}) {
                QTest::addRow("%s, %s", button, chinese ? "zh" : "en")
                    << QString::fromLatin1(button) << chinese;
            }
        }
    }
    void homesSaveButtonIsToldFromFavorites() {
        QFETCH(QString, button);
        QFETCH(bool, chinese);
        InterfaceFixture ui({.chinese = chinese});
        ui.model().home().setHomeColorApplicationMode(button == u"saveGradientButton"
                                                          ? qb::HomeColorApplicationMode::gradient
                                                          : qb::HomeColorApplicationMode::solid);
        QVERIFY(ui.show(1600, 1020));
        QTRY_VERIFY(ui.isShown(button));
        const QList<Node> nodes = reachable(ui.window());
        const Node* save = nodeOf(nodes, ui.item(button));
        const Node* favorites = nodeOf(nodes, ui.item(QStringLiteral("rail.favorites")));
        QVERIFY(save && favorites);
        QVERIFY2(save->name != favorites->name, qPrintable(save->name));
        // Saving what: the colour or the gradient, not the title alone.
        QVERIFY2(save->name != ui.item(button)->property("title").toString(), qPrintable(save->name));
    }

    // A quick colour and the same colour in a palette card below do different things: whichever
    // category the cards show, no quick colour shares its name with another control, in both languages.
    void quickColorsAreToldFromPaletteCards_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void quickColorsAreToldFromPaletteCards() {
        QFETCH(bool, chinese);
        InterfaceFixture ui({.chinese = chinese});
        QVERIFY(ui.show(1600, 1020));
        QTRY_VERIFY(ui.isShown(QStringLiteral("quickSwatch0")));
        qb::HomeWorkbenchState& workbench = *ui.model().homeWorkbench();
        QStringList shared;
        for (const QVariant& category : workbench.property("paletteCategories").toList()) {
            workbench.selectPaletteCategory(category.toMap().value(QStringLiteral("id")).toString());
            QTest::qWait(50);
            const QList<Node> nodes = reachable(ui.window());
            const auto isQuick = [](QQuickItem* item) {
                for (; item; item = item->parentItem()) {
                    if (item->objectName().startsWith(QStringLiteral("quickSwatch"))) {
                        return true;
                    }
                }
                return false;
            };
            for (const Node& quick : nodes) {
                if (!isQuick(quick.item)) {
                    continue;
                }
                for (const Node& other : nodes) {
                    if (other.item != quick.item && other.role == quick.role && other.name == quick.name) {
                        shared << quick.name;
                    }
                }
            }
        }
        QCOMPARE(shared, QStringList());
    }

    // The gradient toolbar's choices, the direction and linear or diffuse, are heard as choices and
    // say which one is in force, before and after the style changes, in both languages.
    void gradientToolbarChoicesSayWhichIsChosen_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void gradientToolbarChoicesSayWhichIsChosen() {
        QFETCH(bool, chinese);
        InterfaceFixture ui({.chinese = chinese});
        ui.model().home().setHomeColorApplicationMode(qb::HomeColorApplicationMode::gradient);
        QVERIFY(ui.show(1600, 1020));
        QTRY_VERIFY(ui.isShown(QStringLiteral("styleDiffuse")));
        // Each chip shown whose node does not say whether it is the chosen one.
        const auto wrong = [&] {
            const QList<Node> nodes = reachable(ui.window());
            QStringList wrong;
            for (const char* name :
                 {"directionVertical", "directionHorizontal", "styleLinear", "styleDiffuse"}) {
                QQuickItem* chip = ui.item(QString::fromLatin1(name));
                const Node* node = chip && chip->isVisible() ? nodeOf(nodes, chip) : nullptr;
                if (node && (node->role != QAccessible::RadioButton || !node->state.checkable ||
                             node->state.checked != chip->property("isSelected").toBool())) {
                    wrong << QString::fromLatin1(name);
                }
            }
            return wrong;
        };
        QCOMPARE(wrong(), QStringList());
        QVERIFY(ui.item(QStringLiteral("styleLinear"))->property("isSelected").toBool());

        ui.click(QStringLiteral("styleDiffuse"));
        QTRY_VERIFY(ui.item(QStringLiteral("styleDiffuse"))->property("isSelected").toBool());
        QCOMPARE(wrong(), QStringList());
    }

    // A dialog in the window is heard as one, named by its title or question and described by its
    // text, not as its buttons alone: the removal question, About with its licence line, the account
    // dialog (without a server only its red light is in use), the profile and the first-run setup.
    void aDialogIsHeardByItsTitle_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("chinese");
        for (const char* dialog : {"deletion", "about", "signIn", "profile", "setup"}) {
            for (const bool chinese : {false, true}) {
                QTest::addRow("%s, %s", dialog, chinese ? "zh" : "en")
                    << QString::fromLatin1(dialog) << chinese;
            }
        }
    }
    void aDialogIsHeardByItsTitle() {
        QFETCH(QString, dialog);
        QFETCH(bool, chinese);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(QStringLiteral("favorites"), 900, 680));
        qb::AppModel& model = ui.model();
        // The dialog's sheet; the items showing its title and its text; the property of a button in it
        // that names the button, and that item.
        struct Shown {
            const char* sheet;
            const char* title;
            QList<const char*> texts;
            const char* button;
            const char* buttonName;
        };
        const QHash<QString, Shown> shown{
            {"deletion",
             {"deletionSheet", "deletionTitle", {"deletionMessage"}, "deletionConfirmButton", "title"}},
            {"about",
             {"aboutDialog", "aboutTitle", {"aboutVersion", "aboutNotice"}, "aboutOkButton", "title"}},
            {"signIn",
             {"userAccountSheet", "accountHeaderTitle", {"accountHeaderSubtitle"}, "light.close", "title"}},
            {"profile",
             {"accountProfileSheet", "profileTitle", {"profileEmail"}, "profileSignOutButton", "title"}},
            {"setup",
             {"regionSetupSheet", "setupTitle", {"setupExplanation"}, "setupContinueButton", "title"}},
        };
        if (dialog == u"deletion") {
            model.requestDeletion(
                qb::deletiontarget::SavedSwatch{model.collections().savedSwatches().first()});
        } else if (dialog == u"about") {
            ui.shell().presentAbout();
        } else {
            if (dialog != u"signIn") {
                ui.defaults().setString(QLatin1String(qb::ShellModel::kAccountEmailKey),
                                        QStringLiteral("ada@example.org"));
            }
            if (dialog != u"setup") {
                ui.shell().openAccount();
            }
        }
        const Shown& expected = shown[dialog];
        QTRY_VERIFY(ui.isShown(QString::fromLatin1(expected.sheet)));
        const auto textOf = [&](const char* name, const char* property) {
            const QQuickItem* item = ui.item(QString::fromLatin1(name));
            return item ? item->property(property).toString() : QString();
        };
        const QString title = textOf(expected.title, "text");
        const QString button = textOf(expected.button, expected.buttonName);
        QVERIFY(!title.isEmpty() && !button.isEmpty());

        QAccessibleInterface* node =
            findNode(QAccessible::queryAccessibleInterface(ui.window()), QAccessible::Dialog, title);
        QVERIFY2(node, qPrintable(title));
        const QString description = node->text(QAccessible::Description);
        for (const char* name : expected.texts) {
            const QString text = textOf(name, "text");
            QVERIFY(!text.isEmpty());
            QVERIFY2(description.contains(text), qPrintable(description + QStringLiteral(" / ") + text));
        }
        QVERIFY(!node->state().invisible);
        QVERIFY2(findNode(node, QAccessible::Button, button), qPrintable(button));
    }
};

QB_REGISTER_TEST(AccessibleTreeTest);
#include "tst_AccessibleTree.moc"
