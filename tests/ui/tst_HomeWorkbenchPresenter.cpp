/*
 * Checks the home workbench's presenter against a real application model without showing a window.
 * Except for the column arithmetic, which calls WorkbenchGeometry directly, each test builds a
 * fixture, attaches a presenter to its model with setAppModel, and then acts through one of the
 * two. Results are read back from both sides: the presenter's texts, tiles, swatches and gradient,
 * and the model's mode, draft, page, status message and stored defaults. The presenter's answers
 * are fetched again after a step, because the maps and lists it returned earlier are copies that
 * do not follow the model.
 */
#include "InterfaceFixture.h"
#include "appmodel/home/HomeWorkbenchState.h"
#include "support/TestRegistry.h"
#include "ui/home/workbench/HomeWorkbenchPresenter.h"
#include "ui/home/workbench/WorkbenchGeometry.h"

#include <QSignalSpy>
#include <QTest>

using qb::ActionMode;
using qb::HomeColorApplicationMode;
using qb::HomeWorkbenchPresenter;
using qb::WorkbenchGeometry;
using qb::test::InterfaceFixture;

namespace {

// Only the language differs from the default options. Tests that build the fixture without options
// expect English texts.
InterfaceFixture::Options language(bool chinese) {
    InterfaceFixture::Options options;
    options.chinese = chinese;
    return options;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data". The fixture
// is a local variable, so a colour, mode or draft set in one row does not reach the next.
class HomeWorkbenchPresenterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The tile already selected changes nothing; the other drops the draft first and switches the
    // model, leaving restore mode. In restore mode the solid tile shows as selected.
    void modeTilesSwitchThroughTheModel_data() {
        // "switches" says whether the tile press has an effect, "gradientAfter" what is in force
        // afterwards. Both restore rows have a stored gradient: there the solid tile already
        // counts as selected and does nothing, while the gradient tile does switch, although the
        // stored choice was gradient all along.
        QTest::addColumn<bool>("restore");
        QTest::addColumn<bool>("storedGradient");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<bool>("switches");
        QTest::addColumn<bool>("gradientAfter");
        QTest::newRow("solid, solid tile") << false << false << "solid" << false << false;
        QTest::newRow("solid, gradient tile") << false << false << "gradient" << true << true;
        QTest::newRow("gradient, solid tile") << false << true << "solid" << true << false;
        QTest::newRow("gradient, gradient tile") << false << true << "gradient" << false << true;
        QTest::newRow("restore, solid tile") << true << true << "solid" << false << false;
        QTest::newRow("restore, gradient tile") << true << true << "gradient" << true << true;
    }
    void modeTilesSwitchThroughTheModel() {
        QFETCH(bool, restore);
        QFETCH(bool, storedGradient);
        QFETCH(QString, tile);
        QFETCH(bool, switches);
        QFETCH(bool, gradientAfter);
        InterfaceFixture ui;
        qb::AppModel& model = ui.model();
        // The gradient is stored before the mode is set, so the row's mode is what holds when the
        // presenter is attached, whatever switching to the gradient does to the mode.
        if (storedGradient) {
            model.useHomeGradientMode(false);
        }
        model.workspace().setMode(restore ? ActionMode::restore : ActionMode::colorize);
        // Declared after the fixture, the presenter is destroyed first and never outlives the
        // model it points to. Keep this order in new tests.
        HomeWorkbenchPresenter presenter;
        presenter.setAppModel(&model);
        // Tile 0 is solid and tile 1 gradient. The solid tile must mirror the gradient in force,
        // not the stored choice, so with restore and a stored gradient it is the selected one.
        QCOMPARE(presenter.modeTiles().at(0).toMap().value("isSelected").toBool(),
                 !model.isHomeGradientActive());
        // Read before the press, to compare with afterwards. A missing key reads as empty text, so
        // a row where nothing has been stored yet can still be compared.
        const QString storedMode =
            ui.defaults().string("Quenterbloom.homeColorApplicationMode.v1").value_or("");
        // The marker text and the draft are traces that a switch wipes out: it puts up its own
        // status message and drops the draft. If both survive, the press did nothing.
        model.showStatus("marker");
        model.homeWorkbench()->updateDraftBoundary(0, 0.3);

        presenter.chooseMode(tile);

        QCOMPARE(model.homeWorkbench()->hasDraft(), !switches);
        QCOMPARE(model.isHomeGradientActive(), gradientAfter);
        QCOMPARE(presenter.modeTiles().at(1).toMap().value("isSelected").toBool(), gradientAfter);
        // A switch from restore mode must also end in colorize mode, otherwise the chosen tile
        // would not be the one in force. The new choice is written to the defaults as "gradient"
        // or "solid".
        if (switches) {
            QCOMPARE(model.workspace().mode(), ActionMode::colorize);
            QVERIFY(model.statusMessage() != "marker");
            QCOMPARE(ui.defaults().string("Quenterbloom.homeColorApplicationMode.v1").value_or(""),
                     gradientAfter ? QString("gradient") : QString("solid"));
        } else {
            // For the restore row with the solid tile this means that restore mode stays on and
            // the stored gradient choice is not overwritten with "solid".
            QCOMPARE(model.workspace().mode(), restore ? ActionMode::restore : ActionMode::colorize);
            QCOMPARE(model.statusMessage(), QString("marker"));
            QCOMPARE(ui.defaults().string("Quenterbloom.homeColorApplicationMode.v1").value_or(""),
                     storedMode);
        }
    }

    // The restore toggle flips the model's mode, and both buttons' texts follow it.
    void restoreToggleFollowsTheModel_data() {
        // The toggle names the mode it leads to, not the current one: while colorizing it offers
        // restoring, and while restoring it offers the way back.
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("primaryApply");
        QTest::addColumn<QString>("primaryRestore");
        QTest::addColumn<QString>("toggleApply");
        QTest::addColumn<QString>("toggleRestore");
        QTest::newRow("en") << false << "Choose Folders to Apply"
                            << "Choose Folders to Restore"
                            << "Restore Original Icons"
                            << "Back to Color Mode";
        QTest::newRow("zh") << true << "选择文件夹批量应用"
                            << "选择文件夹批量恢复"
                            << "恢复原始图标"
                            << "返回上色模式";
    }
    void restoreToggleFollowsTheModel() {
        QFETCH(bool, chinese);
        QFETCH(QString, primaryApply);
        QFETCH(QString, primaryRestore);
        QFETCH(QString, toggleApply);
        QFETCH(QString, toggleRestore);
        InterfaceFixture ui(language(chinese));
        HomeWorkbenchPresenter presenter;
        presenter.setAppModel(&ui.model());
        // The spy is created after setAppModel, so signals sent while attaching are not counted.
        // Below, only the presence of a signal matters; one toggle may send several.
        QSignalSpy changed(&presenter, &HomeWorkbenchPresenter::changed);
        QCOMPARE(presenter.texts().value("primaryTitle").toString(), primaryApply);
        QCOMPARE(presenter.texts().value("toggleTitle").toString(), toggleApply);
        QCOMPARE(presenter.texts().value("toggleSymbol").toString(), QString("arrow.uturn.backward.circle"));

        presenter.toggleMode();
        QCOMPARE(ui.model().workspace().mode(), ActionMode::restore);
        QVERIFY(changed.count() > 0);
        QCOMPARE(presenter.texts().value("primaryTitle").toString(), primaryRestore);
        QCOMPARE(presenter.texts().value("toggleTitle").toString(), toggleRestore);
        QCOMPARE(presenter.texts().value("toggleSymbol").toString(), QString("paintpalette"));

        // The second toggle must return to the starting texts, which shows that they are worked
        // out from the current mode.
        presenter.toggleMode();
        QCOMPARE(ui.model().workspace().mode(), ActionMode::colorize);
        QCOMPARE(presenter.texts().value("primaryTitle").toString(), primaryApply);
    }

    // The colour tools edit the selected stop, read clamped to the gradient on screen; a swatch drops
    // the draft and goes into the model's gradient at that stop.
    void stopIndexIsClampedToTheGradientInForce() {
        // Stop 3 is selected while the model is still in solid mode, where no stop is edited: the
        // index reads -1 and the active colour is the home colour.
        InterfaceFixture ui;
        qb::AppModel& model = ui.model();
        HomeWorkbenchPresenter presenter;
        presenter.setAppModel(&model);
        model.homeWorkbench()->selectStop(3);
        QCOMPARE(presenter.workbenchStopIndexValue(), -1);
        QCOMPARE(presenter.activeSwatch(), model.home().homeSwatch());

        // The gradient has two stops, so the selected stop 3 now reads as 1, the last valid index,
        // without a new selection.
        model.useHomeGradientMode(false);
        QCOMPARE(presenter.workbenchStopIndexValue(), 1);
        QCOMPARE(presenter.activeSwatch(), model.home().homeGradientConfiguration().swatches.at(1));

        const qb::ColorSwatch chosen = model.presetSwatchValues().at(5);
        // Taken before the swatch is applied, to prove that the neighbouring stop keeps its
        // colour.
        const qb::ColorSwatch firstBefore = model.home().homeGradientConfiguration().swatches.at(0);
        model.homeWorkbench()->updateDraftBoundary(0, 0.3);
        presenter.applyWorkbenchSwatch({{"name", chosen.name}, {"hex", chosen.hex}});
        QVERIFY(!model.homeWorkbench()->hasDraft());
        const QList<qb::ColorSwatch> after = model.home().homeGradientConfiguration().swatches;
        // Still two stops: the swatch replaced the one at the clamped index 1 and was not added at
        // index 3.
        QCOMPARE(after.size(), 2);
        QCOMPARE(after.at(0), firstBefore);
        QCOMPARE(after.at(1), chosen);
        QVERIFY(presenter.isActiveSwatch(chosen.name, chosen.hex));
    }

    // The card names the colour in force; in restore mode it is the home colour, whatever is stored.
    void selectedCardFollowsTheMode() {
        // Goes through solid, gradient and restore in turn on one model, so the restore step runs
        // with a stored gradient and an open draft.
        InterfaceFixture ui;
        qb::AppModel& model = ui.model();
        HomeWorkbenchPresenter presenter;
        presenter.setAppModel(&model);
        QCOMPARE(presenter.texts().value("cardCaption").toString(), QString("Current Tone"));
        QCOMPARE(presenter.selectedCardValue(), model.selectedBadgeText());

        model.useHomeGradientMode(false);
        QCOMPARE(presenter.texts().value("cardCaption").toString(), QString("Current Gradient"));
        QCOMPARE(presenter.selectedCardValue(),
                 model.home().homeGradientConfiguration().localizedBadgeText(model.context().language));
        // While a boundary is dragged the strip shows the draft.
        const QVariantMap committed = presenter.effectiveGradient();
        // Without a draft the strip gets the stored gradient in its JSON form, so the keys must
        // stay those of toJson.
        QCOMPARE(committed, model.home().homeGradientConfiguration().toJson().toVariantMap());
        model.homeWorkbench()->updateDraftBoundary(0, 0.2);
        QVERIFY(presenter.effectiveGradient() != committed);

        // The draft from the step above is still open, yet the card goes back to the home colour's
        // caption and value.
        model.workspace().setMode(ActionMode::restore);
        QCOMPARE(presenter.texts().value("cardCaption").toString(), QString("Current Tone"));
        QCOMPARE(presenter.selectedCardValue(), model.selectedBadgeText());
    }

    // The stage strip shows the recent colours (eight at most), or the home colour alone.
    void stageQuickSwatchesComeFromRecentColours() {
        InterfaceFixture ui;
        qb::AppModel& model = ui.model();
        HomeWorkbenchPresenter presenter;
        presenter.setAppModel(&model);
        // No colour has been selected yet, so the list falls back to the home colour and the strip
        // is not empty.
        QCOMPARE(presenter.stageQuickSwatches().size(), 1);
        QCOMPARE(presenter.stageQuickSwatches().at(0).toMap().value("hex").toString(),
                 model.home().homeSwatch().hex);
        // Ten selections go past the limit of eight. The newest comes first, so preset 9, the last
        // one selected, is at index 0.
        for (int i = 0; i < 10; ++i) {
            model.selectSwatch(model.presetSwatchValues().at(i));
        }
        const QVariantList shown = presenter.stageQuickSwatches();
        QCOMPARE(shown.size(), 8);
        QCOMPARE(shown.at(0).toMap().value("name").toString(), model.presetSwatchValues().at(9).name);
    }

    void recentFolderCountAndTags_data() {
        // Punctuation depends on the language: English uses a colon and a space, Chinese a
        // full-width colon with no space. The Chinese count also carries a measure word.
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("failedTag");
        QTest::newRow("en") << false << "2"
                            << "B: gone";
        QTest::newRow("zh") << true << "2 个"
                            << "B：gone";
    }
    void recentFolderCountAndTags() {
        QFETCH(bool, chinese);
        QFETCH(QString, count);
        QFETCH(QString, failedTag);
        InterfaceFixture ui(language(chinese));
        HomeWorkbenchPresenter presenter;
        presenter.setAppModel(&ui.model());
        // The results are put straight into the workspace, so no batch runs. A folder without a
        // message succeeded; one with a message failed.
        ui.model().workspace().setRecentFolders(
            {{QUuid::createUuid(), QUrl::fromLocalFile("/tmp/A"), std::nullopt},
             {QUuid::createUuid(), QUrl::fromLocalFile("/tmp/B"), "gone"}},
            qb::FolderBatchLook::solidColor);
        QCOMPARE(presenter.recentFolderCount(), 2);
        QCOMPARE(presenter.texts().value("recentCount").toString(), count);
        // The tag title is built from the arguments alone: name, success and message. A success
        // shows just the name.
        QCOMPARE(presenter.recentFolderTagTitle("B", false, "gone"), failedTag);
        QCOMPARE(presenter.recentFolderTagTitle("A", true, QString()), QString("A"));
    }

    // The "Next" cards: ids name the destination in both languages; headings show in capitals.
    void nextCardsLeadToTheirPages_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("actions"); // what assistive tools call them
        QTest::newRow("en") << false << QStringList{"TEMPLATES", "STYLE STUDIO"}
                            << QStringList{"Open Templates", "Open Style Studio"};
        QTest::newRow("zh") << true << QStringList{"模板馆", "样式页"}
                            << QStringList{"打开模板馆", "打开样式页"};
    }
    void nextCardsLeadToTheirPages() {
        QFETCH(bool, chinese);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, actions);
        InterfaceFixture ui(language(chinese));
        qb::AppModel& model = ui.model();
        HomeWorkbenchPresenter presenter;
        presenter.setAppModel(&model);
        // The order matters as well as the ids: templates first, style studio second.
        const QVariantList items = presenter.progressItems();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).toMap().value("id").toString(), QString("templates"));
        QCOMPARE(items.at(1).toMap().value("id").toString(), QString("styleStudio"));
        QCOMPARE(items.at(0).toMap().value("title").toString(), titles.at(0));
        QCOMPARE(items.at(1).toMap().value("title").toString(), titles.at(1));
        QCOMPARE(items.at(0).toMap().value("action").toString(), actions.at(0));
        QCOMPARE(items.at(1).toMap().value("action").toString(), actions.at(1));

        // Selecting a known preset first lets the test see that opening the style studio takes the
        // home colour along into the style draft.
        model.selectSwatch(model.presetSwatchValues().at(4));
        presenter.openDestination("styleStudio");
        QCOMPARE(model.workspace().currentPage(), qb::WorkspacePage::styleStudio);
        QCOMPARE(model.styleDraft().swatch(), model.presetSwatchValues().at(4));
        model.navigate(qb::WorkspacePage::home);
        presenter.openDestination("templates");
        QCOMPARE(model.workspace().currentPage(), qb::WorkspacePage::templates);
    }

    // Adaptive columns: two "Next" cards stand side by side from 316 on, each at most 220 wide.
    void adaptiveColumns_data() {
        // Columns are at least 154 wide with gaps of 8, so n columns need n * 154 + (n - 1) * 8:
        // two need 316, and 315 gives one. At 700 four fit, each (700 - 3 * 8) / 4 = 169 wide.
        // Limited to two items, each would get (700 - 8) / 2 = 346 and is capped at 220. Below 154
        // there is still one column, as narrow as the space, and with no space its width is 0.
        QTest::addColumn<double>("available");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("items"); // 0: no limit
        QTest::newRow("narrower than one column") << 120.0 << 1 << 120.0 << 0;
        QTest::newRow("one column") << 315.0 << 1 << 220.0 << 0;
        QTest::newRow("two columns") << 316.0 << 2 << 154.0 << 0;
        QTest::newRow("wide") << 700.0 << 4 << 169.0 << 0;
        QTest::newRow("wide, two cards") << 700.0 << 2 << 220.0 << 2;
        QTest::newRow("no width") << 0.0 << 1 << 0.0 << 0;
    }
    void adaptiveColumns() {
        QFETCH(double, available);
        QFETCH(int, count);
        QFETCH(double, width);
        QFETCH(int, items);
        // The arguments after the available width are the minimum of 154 and the gap of 8;
        // columnWidth also takes the maximum of 220 between them. Both calls need the same item
        // limit, or count and width would not belong together.
        QCOMPARE(WorkbenchGeometry::columnCount(available, 154, 8, items), count);
        QCOMPARE(WorkbenchGeometry::columnWidth(available, 154, 220, 8, items), width);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included below it.
QB_REGISTER_TEST(HomeWorkbenchPresenterTest);
#include "tst_HomeWorkbenchPresenter.moc"
