/*
 * Drives the main window through an InterfaceFixture and checks its shell: pages and header, rail,
 * colour pip, account button, app menu, update dialog and layout. Every test function builds a
 * fixture of its own, once for each row where there are rows. Tests that need something drawn call
 * show() first, while those that read titles or rail entries from the shell model do without a
 * window. Clicks and look-ups go by object name, and the outcome is read back from the model, the
 * shell or the scene. A plain QCOMPARE or QVERIFY means the change must have happened by then; the
 * QTRY forms turn the event loop while they wait for it.
 */
#include "InterfaceFixture.h"
#include "appmodel/home/HomeWorkbenchState.h"
#include "platform/desktop/AppBundle.h"
#include "support/ReleaseFeed.h"
#include "support/TestRegistry.h"
#include "ui/shell/ShellGeometry.h"

#include <QFont>
#include <QSignalSpy>
#include <QTest>

using namespace qb;
using qb::test::InterfaceFixture;

namespace {} // namespace

// Qt Test runs the private slots as test functions and takes a slot ending in _data as the rows
// for its namesake. Rename the two together, or QFETCH finds no columns. Small helpers are lambdas
// inside the tests, since a further private slot without parameters would run as a test itself.
class MainWindowShellTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each rail button shows its page in the card and names it in the header; Home leads back.
    void railAndHeaderSwitchPages_data() {
        // One string serves three uses: "templates" makes the object names rail.templates and
        // page.templates, and is also the raw value of the WorkspacePage.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("templates") << "templates"
                                   << "Templates";
        QTest::newRow("studio") << "styleStudio"
                                << "Style Studio";
        QTest::newRow("my assets") << "myAssets"
                                   << "My Assets";
        QTest::newRow("favorites") << "favorites"
                                   << "Favorites";
    }
    void railAndHeaderSwitchPages() {
        QFETCH(QString, page);
        QFETCH(QString, title);
        InterfaceFixture ui;
        QVERIFY(ui.show());
        QVERIFY(ui.isShown(QStringLiteral("page.home")));
        // Home has no card: the look-up must find no such item, which says more than that it isn't
        // shown.
        QVERIFY(!ui.item(QStringLiteral("pageCard")));
        QVERIFY(!ui.isShown(QStringLiteral("homeButton")));
        QCOMPARE(ui.text(QStringLiteral("pageTitle")), QStringLiteral("Quenterbloom"));

        ui.click(QStringLiteral("rail.") + page);
        // The model must have changed by the time the click returns, while the page's item is
        // waited for on the next line. The result of fromRawValue is dereferenced, so a row's page
        // has to be a valid raw value.
        QCOMPARE(ui.model().workspace().currentPage(), *fromRawValue<WorkspacePage>(page));
        QTRY_VERIFY(ui.isShown(QStringLiteral("page.") + page));
        QVERIFY(ui.isShown(QStringLiteral("pageCard")));
        // The home page must be gone from the scene, not merely hidden behind the new one.
        QVERIFY(!ui.item(QStringLiteral("page.home")));
        QCOMPARE(ui.text(QStringLiteral("pageTitle")), title);
        QVERIFY(ui.isShown(QStringLiteral("homeButton")));

        // The rail button of the current page changes nothing.
        QSignalSpy pageChanges(&ui.model(), &AppModel::currentPageChanged);
        // The spy was made after the first switch, so the count of 0 speaks for this second click
        // alone.
        ui.click(QStringLiteral("rail.") + page);
        QCOMPARE(pageChanges.size(), 0);

        ui.click(QStringLiteral("homeButton"));
        QCOMPARE(ui.model().workspace().currentPage(), WorkspacePage::home);
        QTRY_VERIFY(ui.isShown(QStringLiteral("page.home")));
        QVERIFY(!ui.isShown(QStringLiteral("homeButton")));
    }

    // The rail's Studio entry hands the home colour (or gradient) over as the home page's own card
    // does; from another page the draft stays as it was.
    void railStudioEntryCarriesTheHomeColour_data() {
        QTest::addColumn<bool>("gradient");
        QTest::newRow("solid") << false;
        QTest::newRow("gradient") << true;
    }
    void railStudioEntryCarriesTheHomeColour() {
        QFETCH(bool, gradient);
        InterfaceFixture ui;
        AppModel& model = ui.model();
        QVERIFY(ui.show());
        const ColorSwatch home = model.presetSwatchValues().at(4);
        // Gives Home a chosen colour that the draft can be compared with after the hand-over.
        model.selectSwatch(home);
        if (gradient) {
            // The argument is no off switch: a gradient is in force after passing false, and the
            // gradient row relies on that.
            model.useHomeGradientMode(false);
        }
        model.recordStyleSnapshotIfNeeded();
        // A shape other than the default one marks the draft, so finding defaultFolder after the
        // click shows that the draft was replaced and not just recoloured.
        model.styleDraft().setSelectedShape(FolderShapeOption::ticket);
        // Without this difference beforehand, the same comparison after the click could pass with
        // nothing handed over.
        QVERIFY(model.styleDraft().swatch() != model.home().homeSwatch());

        ui.click(QStringLiteral("rail.styleStudio"));
        QCOMPARE(model.workspace().currentPage(), WorkspacePage::styleStudio);
        QCOMPARE(model.styleDraft().selectedShape(), FolderShapeOption::defaultFolder);
        QCOMPARE(model.styleDraft().swatch(), model.home().homeSwatch());
        // Works in both directions: the solid row must arrive without a gradient, the gradient row
        // with one. A failed QCOMPARE returns from the test, so the dereference below is reached
        // only when there is a value.
        QCOMPARE(model.styleDraft().gradientConfiguration().has_value(), gradient);
        if (gradient) {
            QCOMPARE(*model.styleDraft().gradientConfiguration(), model.home().homeGradientConfiguration());
        }

        // Away from Home the entry only opens the page: the draft is kept.
        model.styleDraft().setSelectedShape(FolderShapeOption::ticket);
        // A stop at Favorites makes the second click on the Studio entry start from a page other
        // than Home.
        ui.click(QStringLiteral("rail.favorites"));
        ui.click(QStringLiteral("rail.styleStudio"));
        QCOMPARE(model.workspace().currentPage(), WorkspacePage::styleStudio);
        QCOMPARE(model.styleDraft().selectedShape(), FolderShapeOption::ticket);
    }

    // The pip shows the solid colour, or the gradient on screen (following a drag) while the gradient
    // is in force; restore mode shows the solid colour again.
    void colourPipShowsTheGradientInForce() {
        InterfaceFixture ui;
        AppModel& model = ui.model();
        QVERIFY(ui.show());
        QVERIFY(ui.isShown(QStringLiteral("colorPipSolid")));
        QVERIFY(!ui.isShown(QStringLiteral("colorPipGradient")));
        QCOMPARE(ui.shell().pipColor(), model.selectedColor());

        model.useHomeGradientMode(false);
        HomeWorkbenchState& workbench = *model.homeWorkbench();
        QTRY_VERIFY(ui.isShown(QStringLiteral("colorPipGradient")));
        QVERIFY(!ui.isShown(QStringLiteral("colorPipSolid")));
        // The item holds its gradient as a map, so the model's configuration is brought into the
        // same form before the two are compared.
        QCOMPARE(ui.item(QStringLiteral("colorPipGradient"))->property("configuration").toMap(),
                 model.home().homeGradientConfiguration().toJson().toVariantMap());
        // The pip's circle holds more than one colour.
        const QImage window = ui.grab(QStringLiteral("header-pip-gradient-en-1600x1020"));
        const QRectF pip = ui.sceneRect(QStringLiteral("colorPipGradient"));
        // The grab is measured in device pixels and sceneRect in window units. An image 3200 wide
        // of a window 1600 wide gives a ratio of 2, so a point 6 units from the centre is read 12
        // pixels from it.
        const qreal ratio = qreal(window.width()) / ui.window()->width();
        auto at = [&](QPointF offset) {
            return window.pixelColor(((pip.center() + offset) * ratio).toPoint());
        };
        // Four points around the centre, in opposite pairs, each 6 units out.
        const QColor left = at({-6, 0});
        const QColor right = at({6, 0});
        const QColor top = at({0, -6});
        const QColor bottom = at({0, 6});
        // One differing pair is enough, as the direction of the gradient isn't fixed here: one
        // running straight across differs left to right but may match top to bottom.
        QVERIFY2(left != right || top != bottom, qPrintable(left.name() + QLatin1Char(' ') + right.name()));

        // Made once the gradient is already showing, so the signals counted come from the draft
        // and not from the change of mode.
        QSignalSpy pipChanges(&ui.shell(), &ShellModel::pipChanged);
        // Moves a boundary as a drag would. The change lives in the workbench's draft, and the
        // home gradient keeps its old value.
        workbench.updateDraftBoundary(0, 0.2);
        QVERIFY(workbench.hasDraft());
        QVERIFY(pipChanges.size() > 0);
        QCOMPARE(ui.shell().pipGradient(), workbench.effectiveGradient().toJson().toVariantMap());
        // Proves that the draft really differs from the home gradient; otherwise the comparison
        // above would also pass for a pip that ignored the drag.
        QVERIFY(ui.shell().pipGradient() != model.home().homeGradientConfiguration().toJson().toVariantMap());

        // The draft goes first and gradient mode isn't switched off, so it is restore mode that
        // has to bring the solid pip back.
        workbench.clearDraft();
        model.workspace().setMode(ActionMode::restore);
        QTRY_VERIFY(ui.isShown(QStringLiteral("colorPipSolid")));
        QVERIFY(!ui.isShown(QStringLiteral("colorPipGradient")));
    }

    // Symbols at the sizes the design gives them.
    void symbolSizes_data() {
        QTest::addColumn<QString>("objectName");
        // Pixel sizes, to match the pixelSize() read from the font below.
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("rail") << "railSymbol" << 15;
        QTest::newRow("country globe") << "countryGlobe" << 12;
        QTest::newRow("country chevron") << "countryChevron" << 10;
    }
    void symbolSizes() {
        QFETCH(QString, objectName);
        QFETCH(int, pixelSize);
        InterfaceFixture ui;
        QVERIFY(ui.show());
        // The setup sheet carries the country control.
        ui.defaults().setString(QLatin1String(ShellModel::kAccountEmailKey),
                                QStringLiteral("ada@example.org"));
        // The stored e-mail brings the sheet up, and its symbols can be looked up only once it is
        // there. The rail row waits as well, though its symbol isn't on the sheet.
        QTRY_VERIFY(ui.isShown(QStringLiteral("countryField")));
        const QQuickItem* symbol = ui.item(objectName);
        QVERIFY(symbol);
        // A font sized in points reports a pixelSize() of -1, so the symbol must set its size in
        // pixels to pass.
        QCOMPARE(symbol->property("font").value<QFont>().pixelSize(), pixelSize);
    }

    void exactlyOneRailEntryIsActiveOnWorkingPages() {
        InterfaceFixture ui;
        // Asks the shell for its entries afresh at each call, so the same lambda can be used after
        // every change of page.
        auto activeCount = [&] {
            int count = 0;
            for (const QVariant& entry : ui.shell().railEntries()) {
                count += entry.toMap().value(QStringLiteral("active")).toBool() ? 1 : 0;
            }
            return count;
        };
        // Home isn't a rail entry, so at the start none is active; the same holds after goHome()
        // at the end.
        QCOMPARE(activeCount(), 0);
        // Indexes follow the order of railEntries(). The bound is written out, so a further entry
        // wouldn't be tried until it is raised.
        for (int index = 0; index < 4; ++index) {
            ui.shell().activateRailEntry(index);
            QCOMPARE(activeCount(), 1);
            // The count alone would accept the wrong entry being active; this ties the active one
            // to the index just used.
            QVERIFY(ui.shell().railEntries().at(index).toMap().value(QStringLiteral("active")).toBool());
        }
        ui.shell().goHome();
        QCOMPARE(activeCount(), 0);
    }

    void textsFollowTheLanguage_data() {
        QTest::addColumn<bool>("chinese");
        // Rail and page titles are equal in both rows but have separate columns, since they are
        // read from two places: railEntries() and currentPageTitle().
        QTest::addColumn<QStringList>("railTitles");
        QTest::addColumn<QStringList>("pageTitles"); // templates, studio, my assets, favourites
        QTest::addColumn<QString>("signIn");
        QTest::newRow("english") << false
                                 << QStringList{"Templates", "Style Studio", "My Assets", "Favorites"}
                                 << QStringList{"Templates", "Style Studio", "My Assets", "Favorites"}
                                 << "Sign In";
        QTest::newRow("chinese") << true << QStringList{"模板馆", "样式页", "我的素材", "收藏"}
                                 << QStringList{"模板馆", "样式页", "我的素材", "收藏"} << "登录 / 注册";
    }
    void textsFollowTheLanguage() {
        QFETCH(bool, chinese);
        QFETCH(QStringList, railTitles);
        QFETCH(QStringList, pageTitles);
        QFETCH(QString, signIn);
        InterfaceFixture ui({.chinese = chinese});
        QStringList shownRail;
        for (const QVariant& entry : ui.shell().railEntries()) {
            shownRail << entry.toMap().value(QStringLiteral("title")).toString();
        }
        // Comparing whole lists also fixes the number and order of the entries, which the indexes
        // 0 to 3 in the loop below rely on.
        QCOMPARE(shownRail, railTitles);
        QCOMPARE(ui.shell().currentPageTitle(), QStringLiteral("Quenterbloom"));
        for (int index = 0; index < 4; ++index) {
            ui.shell().activateRailEntry(index);
            QCOMPARE(ui.shell().currentPageTitle(), pageTitles[index]);
        }
        QCOMPARE(ui.shell().accountEntryTitle(), signIn);

        // A stored e-mail replaces the sign-in text at once, in either language.
        QSignalSpy accountChanged(&ui.shell(), &ShellModel::accountChanged);
        const QString plainGlyph = ui.shell().accountGlyph();
        ui.defaults().setString(QLatin1String(ShellModel::kAccountEmailKey),
                                QStringLiteral("ada@example.org"));
        // Read without waiting: the signal must come during setString(), and exactly once.
        QCOMPARE(accountChanged.size(), 1);
        QCOMPARE(ui.shell().accountEntryTitle(), QStringLiteral("ada@example.org"));
        // Asks only that the glyph changes with the account, leaving open which one is shown.
        QVERIFY(ui.shell().accountGlyph() != plainGlyph);
    }

    void windowLightTitles_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("english") << false << QStringList{"Close", "Minimize Window", "Zoom Window"};
        QTest::newRow("chinese") << true << QStringList{"关闭", "最小化窗口", "缩放窗口"};
    }
    void windowLightTitles() {
        QFETCH(bool, chinese);
        QFETCH(QStringList, titles);
        InterfaceFixture ui({.chinese = chinese});
        // The outer parentheses are needed because braces don't shield commas from the
        // preprocessor; without them QCOMPARE would see too many arguments.
        QCOMPARE((QStringList{ui.shell().closeLightTitle(), ui.shell().minimizeLightTitle(),
                              ui.shell().zoomLightTitle()}),
                 titles);
    }

    void languageChangeRedrawsTheShell() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        QCOMPARE(ui.text(QStringLiteral("appSubtitle")), QStringLiteral("A Linux folder design studio"));
        // The language changes while the window is showing, and the texts are read straight
        // afterwards without a wait, so they have to follow within this call.
        ui.language().setPreference(AppLanguagePreference::chinese);
        QCOMPARE(ui.text(QStringLiteral("appSubtitle")), QStringLiteral("Linux 文件夹设计工具"));
        // Looked up after the change rather than kept from before it, because the rail's buttons
        // may be made anew in the new language.
        QCOMPARE(ui.item(QStringLiteral("rail.templates"))->property("title").toString(),
                 QStringLiteral("模板馆"));
    }

    void accountButtonOpensSignIn() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        // Makes sure that it is the click which opens the sheet, and that it wasn't open from the
        // start.
        QVERIFY(!ui.shell().isUserAccountSheetPresented());
        ui.click(QStringLiteral("accountButton"));
        QVERIFY(ui.shell().isUserAccountSheetPresented());
        QCOMPARE(ui.shell().userAccountSheetMode(), QStringLiteral("signIn"));
    }

    // The window lays itself out with the S/H/V insets at both the default and the minimum size.
    void layoutFollowsTheInsets_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("default") << 1600 << 1020;
        QTest::newRow("minimum") << 900 << 680;
    }
    void layoutFollowsTheInsets() {
        QFETCH(int, width);
        QFETCH(int, height);
        InterfaceFixture ui;
        QQuickWindow* window = ui.show(width, height);
        QVERIFY(window);
        QCOMPARE(window->minimumSize(), QSize(900, 680));
        // The expected edges come from ShellGeometry for the row's size. The test therefore shows
        // that the items follow those insets, not that the insets themselves have certain values.
        const double h = ShellGeometry::horizontalInset(width);
        const double v = ShellGeometry::verticalInset(height);
        const double s = ShellGeometry::columnSpacing(width);
        const QRectF header = ui.sceneRect(QStringLiteral("headerBar"));
        const QRectF rail = ui.sceneRect(QStringLiteral("navigationRail"));
        const QRectF page = ui.sceneRect(QStringLiteral("pageArea"));
        // QCOMPARE is fuzzy for floating-point numbers, so tiny rounding differences in the insets
        // don't fail the test.
        QCOMPARE(header.left(), h);
        QCOMPARE(header.top(), v + 18);
        QCOMPARE(header.right(), width - h);
        QCOMPARE(rail.right(), width - h);
        // The rail has the same width in both rows, so a narrower window takes its room from the
        // page.
        QCOMPARE(rail.width(), 92.0);
        QCOMPARE(rail.bottom(), height - v);
        // The same spacing separates the page from the header above it and from the rail beside
        // it.
        QCOMPARE(page.top(), header.bottom() + s);
        QCOMPARE(rail.left() - page.right(), s);
    }

    void menuOffersUpdatesOnlyWhenConfigured() {
        // The build's own version keys, without an update configuration.
        InterfaceFixture plain({.info = qb::AppBundle::infoDictionary()});
        QVERIFY(plain.show());
        plain.click(QStringLiteral("menuButton"));
        QTRY_VERIFY(plain.isShown(QStringLiteral("menu.about")));
        // Checked once menu.about is on screen; before that the update item would be missing
        // simply because the menu hadn't opened.
        QVERIFY(!plain.isShown(QStringLiteral("menu.checkForUpdates")));
        plain.click(QStringLiteral("menu.about"));
        QTRY_VERIFY(plain.isShown(QStringLiteral("aboutDialog")));
        QVERIFY(!plain.isShown(QStringLiteral("menu.about")));
        // One "v", as the profile's version badge shows it.
        QCOMPARE(plain.text(QStringLiteral("aboutVersion")), plain.updates().currentVersionText());
        // Pins the exact form: a short version 1.2 with build 34 must read "v1.2 (34)".
        QCOMPARE(
            plain.text(QStringLiteral("aboutVersion")),
            QStringLiteral("v%1 (%2)").arg(qb::AppBundle::shortVersion(), qb::AppBundle::buildVersion()));
        plain.grab(QStringLiteral("about-en-1600x1020"));
        // With a dialog open the close light closes the dialog and leaves the window, which is why
        // the window's visibility is checked afterwards.
        plain.click(QStringLiteral("light.close"));
        QTRY_VERIFY(!plain.isShown(QStringLiteral("aboutDialog")));
        QCOMPARE(plain.window()->visibility() == QWindow::Hidden, false);
    }

    // Ctrl+Q quits from anywhere in the window, and the menu ends with a Quit item that does the same.
    void quitsFromTheKeyAndTheMenu_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::newRow("en wide") << false << QSize(1600, 1020) << "Quit Quenterbloom";
        QTest::newRow("zh wide") << true << QSize(1600, 1020) << "退出 Quenterbloom";
        QTest::newRow("en narrow") << false << QSize(1100, 760) << "Quit Quenterbloom";
        QTest::newRow("zh narrow") << true << QSize(1100, 760) << "退出 Quenterbloom";
    }
    void quitsFromTheKeyAndTheMenu() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        InterfaceFixture ui({.chinese = chinese});
        QVERIFY(ui.show(size.width(), size.height()));
        QSignalSpy quits(&ui.shell(), &ShellModel::quitRequested);
        // Sent to the window and not to a particular item, as the shortcut must work wherever the
        // focus is.
        QTest::keyClick(ui.window(), Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(quits.size(), 1);

        ui.click(QStringLiteral("menuButton"));
        QTRY_VERIFY(ui.isShown(QStringLiteral("menu.quit")));
        QCOMPARE(ui.item(QStringLiteral("menu.quit"))->property("title").toString(), title);
        QVERIFY(ui.sceneRect(QStringLiteral("menu.quit")).top() >=
                ui.sceneRect(QStringLiteral("menu.about")).bottom());
        ui.grab(QStringLiteral("app-menu-%1-%2x%3")
                    .arg(chinese ? QStringLiteral("zh") : QStringLiteral("en"))
                    .arg(size.width())
                    .arg(size.height()));
        ui.click(QStringLiteral("menu.quit"));
        // The count runs on from the key press: one request from Ctrl+Q and one from the menu.
        QCOMPARE(quits.size(), 2);
        QTRY_VERIFY(!ui.isShown(QStringLiteral("appMenu")));
    }

    // A configured build checks quietly at start; a newer version shows the dot, and the person's
    // check leads through the dialog to the verified download.
    void updateDotAndCheckDialog() {
        // Declared before the fixture that uses its info, so it is also destroyed after it and
        // outlives the updater's checks.
        test::ReleaseFeed feed;
        // The offer must stand before the fixture is built, because the quiet check at start has
        // to find it.
        feed.offer();
        InterfaceFixture ui({.info = feed.info()});
        QVERIFY(ui.show());
        QTRY_VERIFY(ui.isShown(QStringLiteral("updateDot")));
        ui.grab(QStringLiteral("update-dot-en-1600x1020"));
        // On the label's top-trailing corner (inside the 12 by 8 padding), moved 7 out and 7 up.
        const QRectF button = ui.sceneRect(QStringLiteral("accountButton"));
        const QRectF dot = ui.sceneRect(QStringLiteral("updateDot"));
        // With the button's right edge at 1500, the label ends at 1488 and the dot at 1495, 5
        // inside the button. By the same sum its top lies 1 below the button's top.
        QCOMPARE(dot.right(), button.right() - 12 + 7);
        QCOMPARE(dot.top(), button.top() + 8 - 7);

        // A shown dot doesn't by itself say that another check may start, so the updater is asked
        // before the menu is used.
        QTRY_VERIFY(ui.updates().canCheckForUpdates());
        ui.click(QStringLiteral("menuButton"));
        QTRY_VERIFY(ui.isShown(QStringLiteral("menu.checkForUpdates")));
        QVERIFY(ui.item(QStringLiteral("menu.checkForUpdates")));
        QCOMPARE(ui.item(QStringLiteral("menu.checkForUpdates"))->property("title").toString(),
                 QStringLiteral("Check for Updates..."));
        ui.click(QStringLiteral("menu.checkForUpdates"));
        // The stage is the dialog's state and the next line its appearance; both are waited for
        // before the title is read.
        QTRY_COMPARE(ui.updateDialog().stage(), UpdateCheckDialog::Stage::updateAvailable);
        QTRY_VERIFY(ui.isShown(QStringLiteral("updateCheckDialog")));
        QCOMPARE(ui.text(QStringLiteral("updateTitle")), QStringLiteral("A New Version Is Available"));
        ui.grab(QStringLiteral("update-available-en-1600x1020"));
        // The same button acts by stage: here it starts the download, and once the stage is
        // downloaded it closes the dialog.
        ui.click(QStringLiteral("updatePrimaryButton"));
        QTRY_COMPARE(ui.updateDialog().stage(), UpdateCheckDialog::Stage::downloaded);
        // The download is revealed once, before the button is pressed again.
        QCOMPARE(ui.revealed().size(), 1);
        ui.grab(QStringLiteral("update-downloaded-en-1600x1020"));
        ui.click(QStringLiteral("updatePrimaryButton"));
        QTRY_VERIFY(!ui.isShown(QStringLiteral("updateCheckDialog")));

        // A later report of no update removes the dot.
        feed.offerNothing();
        // Goes to the updater directly, as the check at start does without a click, so the dot has
        // to react to the report and not to the dialog.
        ui.updates().updater()->checkForUpdatesInBackground();
        QTRY_VERIFY(!ui.isShown(QStringLiteral("updateDot")));
    }

    // Window grabs for a person to look at: both languages, wide and narrow, home and a carded page.
    void windowGrabs_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Two languages by two sizes make four rows, with names such as zh-900x680.
        for (const bool chinese : {false, true}) {
            for (const QSize size : {QSize(1600, 1020), QSize(900, 680)}) {
                const QByteArray name = QByteArray(chinese ? "zh" : "en") + "-" +
                                        QByteArray::number(size.width()) + "x" +
                                        QByteArray::number(size.height());
                QTest::newRow(name.constData()) << chinese << size.width() << size.height();
            }
        }
    }
    void windowGrabs() {
        QFETCH(bool, chinese);
        QFETCH(int, width);
        QFETCH(int, height);
        InterfaceFixture ui({.chinese = chinese});
        QVERIFY(ui.show(width, height));
        // Language and size go into the image names, so the four rows don't overwrite each other's
        // grabs.
        const QString suffix = QStringLiteral("%1-%2x%3")
                                   .arg(chinese ? QStringLiteral("zh") : QStringLiteral("en"))
                                   .arg(width)
                                   .arg(height);
        const QImage home = ui.grab(QStringLiteral("window-home-") + suffix);
        // The image counts device pixels: at a ratio of 2 it is 3200 by 2040 for a window of 1600
        // by 1020.
        QCOMPARE(home.size() / home.devicePixelRatio(), QSize(width, height));
        ui.click(QStringLiteral("rail.templates"));
        // Without this wait the grab could still show the home page.
        QTRY_VERIFY(ui.isShown(QStringLiteral("page.templates")));
        ui.grab(QStringLiteral("window-templates-") + suffix);
        // The header's title block and the rail never overlap the page, even at the minimum size.
        QVERIFY(!ui.sceneRect(QStringLiteral("pageArea"))
                     .intersects(ui.sceneRect(QStringLiteral("navigationRail"))));
        // A strict comparison: the header may not even touch the page.
        QVERIFY(ui.sceneRect(QStringLiteral("headerBar")).bottom() <
                ui.sceneRect(QStringLiteral("pageArea")).top());
    }
};

// The moc include after this is needed because a class with Q_OBJECT is defined in a .cpp file;
// without it the meta-object code wouldn't be compiled in and linking would fail.
QB_REGISTER_TEST(MainWindowShellTest);
#include "tst_MainWindowShell.moc"
