/*
 * Starts a batch on two real folders in one of many ways, then puts the same model through four
 * home states and reads the headline in each. A row holds a function that starts its batch and the
 * name of the one state expected to count it, or an empty name. The test function builds the
 * fixture and the folders, runs the row's function, waits for both outcomes and then compares four
 * headlines. The count must follow what the batch put on the folders, not the page or mode the
 * model is in when the headline is read.
 */
#include "support/AppModelFixture.h"
#include "support/FolderBatchRun.h"
#include "support/FolderFixture.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <functional>

using namespace qb;

namespace {

// What a row starts its batch with: the model and its chooser, two folders and a picture on disk.
struct BatchRun {
    // A reference to the test function's own fixture, which has to outlive the run. The rows
    // capture nothing and reach everything through this struct.
    test::AppModelFixture& fixture;
    QList<QUrl> folders;
    QString imagePath;

    AppModel& model() { return fixture.model(); }
    // Answers the open chooser, so a batch-apply call must have asked for folders before this.
    void chooseFolders() { fixture.folderPicker.choose(folders); }
};
using StartBatch = std::function<void(BatchRun&)>;

// A home state the headline speaks of, with its text before a batch it names and after one of two
// folders.
struct HeadlineState {
    const char* name;
    ActionMode mode;
    HomeColorApplicationMode homeMode;
    HomeGradientStyle style;
    const char* idle;
    // The number is part of the text, so it holds only for batches of exactly two folders.
    const char* counted;
};

// The names are what the rows give as countedIn, so renaming one here means changing the rows too.
// Restore and solid carry a style only because entering a state sets one; their texts don't
// mention it.
const HeadlineState kHeadlineStates[]{
    {"restore", ActionMode::restore, HomeColorApplicationMode::solid, HomeGradientStyle::linear,
     "Drop folders to restore the default icon", "Restored the default icon on 2 folders"},
    {"solid", ActionMode::colorize, HomeColorApplicationMode::solid, HomeGradientStyle::linear,
     "Drop folders to apply the current color", "Updated the color on 2 folders"},
    {"linear", ActionMode::colorize, HomeColorApplicationMode::gradient, HomeGradientStyle::linear,
     "Drop folders to apply the current gradient", "Applied the gradient to 2 folders"},
    {"diffuse", ActionMode::colorize, HomeColorApplicationMode::gradient, HomeGradientStyle::diffuse,
     "Drop folders to apply the current diffuse gradient", "Applied the diffuse gradient to 2 folders"},
};

void enter(AppModel& model, const HeadlineState& state) {
    model.updateHomeGradientStyle(state.style); // switches to gradient colouring, so first
    // Undoes the switch to gradient colouring made by the line before for the states that are not
    // gradients.
    model.home().setHomeColorApplicationMode(state.homeMode);
    model.workspace().setMode(state.mode);
}

// A saved home gradient of that style, batch-applied from the chooser.
void applySavedGradient(BatchRun& run, HomeGradientStyle style) {
    run.model().useHomeGradientMode(false);
    run.model().updateHomeGradientStyle(style);
    run.model().saveCurrentHomeGradientPreset();
    // The fixture starts without presets, so the first one is the one just saved. The batch goes
    // by its id, as a choice in the saved list would.
    run.model().batchApplySavedGradient(
        run.model().collections().savedGradientPresets().first().id.toString());
    run.chooseFolders();
}

} // namespace

// Lets QTest carry the function through a QVariant from the data table to QFETCH. The macro must
// stand at global scope and before the first use of the type in a column.
Q_DECLARE_METATYPE(StartBatch)

// Real batches on real folders, each read back through the headline of every home state: only the
// state whose text names what the batch put on counts it.
class HeadlineBatchCountsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aBatchCountsOnlyInTheHeadlineThatNamesItsLook_data() {
        QTest::addColumn<StartBatch>("startBatch");
        QTest::addColumn<QString>("countedIn"); // the state whose headline counts it; empty for none

        // The only row that goes through handleDrop; the others hand over their URLs directly or
        // through the chooser.
        QTest::newRow("home solid colour, dropped")
            << StartBatch([](BatchRun& run) { run.model().handleDrop(run.folders); }) << "solid";
        QTest::newRow("home linear gradient") << StartBatch([](BatchRun& run) {
            run.model().useHomeGradientMode(false);
            run.model().handleFolderURLs(run.folders);
        }) << "linear";
        QTest::newRow("home diffuse gradient") << StartBatch([](BatchRun& run) {
            run.model().useHomeGradientMode(false);
            run.model().updateHomeGradientStyle(HomeGradientStyle::diffuse);
            run.model().handleFolderURLs(run.folders);
        }) << "diffuse";
        QTest::newRow("restore, on the Style Studio") << StartBatch([](BatchRun& run) {
            // Folders with a look of ours to give back: a plain one is not counted as restored.
            QStringList paths;
            for (const QUrl& folder : std::as_const(run.folders)) {
                paths << folder.toLocalFile();
            }
            // Colours the folders outside the model, so its list of outcomes stays empty until the
            // restoring batch, and the wait for two entries can't be met by this preparation.
            QCOMPARE(test::FolderBatchRun(test::FolderBatchRun::apply("#1E6F8C", paths)).finish().size(),
                     paths.size());
            run.model().navigate(WorkspacePage::styleStudio);
            // The mode starts as colouring, so one toggle gives restore.
            run.model().toggleMode();
            run.model().handleFolderURLs(run.folders);
        }) << "restore";
        // The payloads are started away from home, so the page would say otherwise.
        QTest::newRow("saved colour from the chooser, on the Style Studio") << StartBatch([](BatchRun& run) {
            run.model().navigate(WorkspacePage::styleStudio);
            run.model().batchApplySavedSwatch(ColorSwatch{QStringLiteral("Sea"), QStringLiteral("#1E6F8C")});
            run.chooseFolders();
        }) << "solid";
        QTest::newRow("saved linear gradient from the chooser, on Favourites")
            << StartBatch([](BatchRun& run) {
                   run.model().navigate(WorkspacePage::favorites);
                   applySavedGradient(run, HomeGradientStyle::linear);
               })
            << "linear";
        QTest::newRow("saved diffuse gradient from the chooser, on Favourites")
            << StartBatch([](BatchRun& run) {
                   run.model().navigate(WorkspacePage::favorites);
                   applySavedGradient(run, HomeGradientStyle::diffuse);
               })
            << "diffuse";
        // A style kit is neither the plain colour nor a gradient, so no headline names it and all
        // four must stay idle, even though the batch ran from home.
        QTest::newRow("style kit from the chooser, on home") << StartBatch([](BatchRun& run) {
            run.model().saveCurrentStyleKit();
            run.model().batchApplyStyleKit(run.model().collections().savedStyleKits().first().id.toString());
            run.chooseFolders();
        }) << "";
        QTest::newRow("favourite icon from the chooser, on home") << StartBatch([](BatchRun& run) {
            run.model().batchApplyFavoriteIcon(EmojiThemeIcon{run.imagePath, QStringLiteral("Star"),
                                                              run.imagePath, QStringLiteral("cloud")});
            run.chooseFolders();
        }) << "";
        QTest::newRow("Style Studio style, dropped") << StartBatch([](BatchRun& run) {
            run.model().navigate(WorkspacePage::styleStudio);
            run.model().handleFolderURLs(run.folders);
        }) << "";
        QTest::newRow("theme icon on Templates, dropped") << StartBatch([](BatchRun& run) {
            EmojiThemeCategory theme;
            theme.id = QStringLiteral("cloud");
            theme.items = {EmojiThemeIcon{run.imagePath, QStringLiteral("Star"), run.imagePath, theme.id}};
            // The theme has to be in the fixture before the model is asked to load, and the
            // Templates page is opened only once there is an icon to apply.
            run.fixture.themes = {theme};
            run.model().ensureEmojiThemesLoaded(false);
            run.model().navigate(WorkspacePage::templates);
            run.model().handleFolderURLs(run.folders);
        }) << "";
        // Pages without a look of their own put on the home colour, plain, even in gradient mode.
        QTest::newRow("Favourites in gradient mode, dropped") << StartBatch([](BatchRun& run) {
            run.model().useHomeGradientMode(false);
            run.model().navigate(WorkspacePage::favorites);
            run.model().handleFolderURLs(run.folders);
        }) << "solid";
    }
    void aBatchCountsOnlyInTheHeadlineThatNamesItsLook() {
        QFETCH(StartBatch, startBatch);
        QFETCH(QString, countedIn);
        test::AppModelFixture fixture;
        test::TemporaryFolders folders;
        const QString imagePath = folders.path(QStringLiteral("star.png"));
        // The rows that apply an icon need a readable picture, so a plain red one is written into
        // the temporary tree next to the folders.
        QVERIFY(test::solidImage(Qt::red, 64).save(imagePath));
        BatchRun run{fixture, {}, imagePath};
        for (const char* name : {"One", "Two"}) {
            run.folders << QUrl::fromLocalFile(folders.make(QString::fromLatin1(name)));
        }

        startBatch(run);
        // Both outcomes must be in before the headline is read, and the loop below makes sure that
        // they are successes, since a failed folder would change the count.
        QTRY_COMPARE(fixture.model().workspace().recentFolders().size(), 2);
        for (const ProcessedFolder& outcome : fixture.model().workspace().recentFolders()) {
            QVERIFY2(outcome.succeeded(), qPrintable(outcome.failureMessage.value_or(QString())));
        }

        // The states are entered one after another on the same model without a new batch. For a
        // row expecting "linear", that state must say "Applied the gradient to 2 folders" while
        // restore, solid and diffuse show their idle texts. An empty countedIn equals no name, so
        // all four are idle.
        for (const HeadlineState& state : kHeadlineStates) {
            enter(fixture.model(), state);
            const bool counted = countedIn == QLatin1String(state.name);
            QVERIFY2(fixture.model().headline() == QLatin1String(counted ? state.counted : state.idle),
                     qPrintable(QStringLiteral("%1: %2").arg(state.name, fixture.model().headline())));
        }
    }
};

QB_REGISTER_TEST(HeadlineBatchCountsTest);
#include "tst_HeadlineBatchCounts.moc"
