/*
 * Saves, toggles, removes and opens gradient presets through AppModel and checks the list, the
 * messages and what survives a restart. A typical test puts a gradient on the home page, acts on
 * it as the current gradient and reads the presets back. The list has the most recently used
 * preset in front, and a preset is recognised by its look, not by the names of its colours. Time
 * comes from the clock of the fixture, which stands still until a test moves it, so dates can be
 * compared exactly.
 */
#include "appmodel/library/PresetSwatches.h"
#include "appmodel/records/StoredKeys.h"
#include "support/AppModelFixture.h"
#include "support/SampleColours.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;
using qb::test::kCoral;
using qb::test::kLake;
using qb::test::kMint;

namespace {

const ColorSwatch kIvory{QStringLiteral("柔象牙"), QStringLiteral("#F4EEDC")};

// Sanitized so that it can be compared directly with the configuration in a saved preset, as the
// test of the thirteenth preset does. The style is left at its default.
HomeGradientConfiguration linear(const ColorSwatch& first, const ColorSwatch& second) {
    HomeGradientConfiguration gradient;
    gradient.swatches = {first, second};
    gradient.segmentWeights = {1, 1};
    return gradient.sanitized(presetswatches::all());
}

// Returns a copy, so a list kept from before an action does not change along with the model.
QList<SavedGradientPreset> presets(AppModel& model) {
    return model.collections().savedGradientPresets();
}

// Loading a template announces itself. Clearing that message here means a later check sees only
// the message of the preset action.
void showGradient(AppModel& model, const HomeGradientConfiguration& gradient) {
    model.applyHomeGradientTemplate(gradient, std::nullopt);
    model.statusLine().clearNow();
}

// A distinct gradient per number, from the built-in colours.
HomeGradientConfiguration numbered(int n) {
    // Neighbouring numbers share a colour but not the pair: 0 gives colours 0 and 1, 1 gives 1 and
    // 2. The highest number used is 12, which needs at least 14 built-in colours.
    const QList<ColorSwatch>& all = presetswatches::all();
    return linear(all[n], all[n + 1]);
}

} // namespace

class SavedGradientActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savingTwiceKeepsOnePresetAndMovesItToTheFront() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        showGradient(model, linear(kCoral, kLake));
        model.saveCurrentHomeGradientPreset();
        QCOMPARE(model.statusMessage(), QStringLiteral("Saved the current gradient."));
        QCOMPARE(presets(model).size(), 1);
        const SavedGradientPreset saved = presets(model).first();
        // The name joins the two colour names in the language in force, which is English at the
        // start of a fixture.
        QCOMPARE(saved.name, QStringLiteral("Coral Pink × Lake Blue"));
        QCOMPARE(saved.createdAt, fixture.clock().now());
        QCOMPARE(saved.lastUsedAt, saved.createdAt);

        // Puts another preset in front, so that saving the first gradient again has a position to
        // change.
        showGradient(model, linear(kMint, kIvory));
        model.saveCurrentHomeGradientPreset();
        // Names are no part of the look: the same colours under other names are the same gradient.
        HomeGradientConfiguration renamed = linear(kCoral, kLake);
        renamed.swatches[0].name = QStringLiteral("Coral");
        showGradient(model, renamed);
        // Moves the clock before the second save; otherwise the new lastUsedAt could not be told
        // from createdAt.
        fixture.clock().setNow(fixture.clock().now().addSecs(60));
        model.saveCurrentHomeGradientPreset();

        QCOMPARE(model.statusMessage(), QStringLiteral("This gradient has already been saved."));
        QCOMPARE(presets(model).size(), 2);
        // The old preset itself moves up, with its id, name and creation date. Neither the changed
        // colour name nor the later time makes a new one.
        QCOMPARE(presets(model).first().id, saved.id);
        QCOMPARE(presets(model).first().name, saved.name);
        QCOMPARE(presets(model).first().createdAt, saved.createdAt);
        QCOMPARE(presets(model).first().lastUsedAt, fixture.clock().now());
        fixture.restart();
        QCOMPARE(presets(fixture.model()).first().id, saved.id);
    }

    void theThirteenthPushesOutTheLeastRecentlyUsed() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        for (int n = 0; n < 12; ++n) {
            showGradient(model, numbered(n));
            model.saveCurrentHomeGradientPreset();
        }
        // Every save goes to the front, so after twelve saves the last entry is numbered(0). The
        // clock is not moved in this test, so the order comes from the sequence of saves.
        const QUuid oldest = presets(model).last().id;
        showGradient(model, numbered(12));
        model.saveCurrentHomeGradientPreset();
        QCOMPARE(presets(model).size(), 12);
        QCOMPARE(presets(model).first().configuration, numbered(12));
        for (const SavedGradientPreset& preset : presets(model)) {
            QVERIFY(preset.id != oldest);
        }
    }

    void togglingAnUnsavedGradientTwiceLeavesTheListAsItWas() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        showGradient(model, linear(kMint, kIvory));
        // Gives the list an entry that the toggling must leave alone.
        model.saveCurrentHomeGradientPreset();
        const QList<SavedGradientPreset> before = presets(model);

        showGradient(model, linear(kCoral, kLake));
        model.toggleCurrentHomeGradientPreset();
        QCOMPARE(presets(model).size(), 2);
        model.toggleCurrentHomeGradientPreset();
        // Whole presets are compared, so the remaining one must keep its dates as well as its
        // place.
        QCOMPARE(presets(model), before);
        QCOMPARE(model.statusMessage(),
                 QStringLiteral("Removed Coral Pink × Lake Blue from saved gradients."));
    }

    void togglingASavedGradientTwiceSavesItAnew() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        fixture.language().setPreference(AppLanguagePreference::chinese);
        showGradient(model, linear(kCoral, kLake));
        model.saveCurrentHomeGradientPreset();
        const SavedGradientPreset first = presets(model).first();
        // A day later, so that a preset brought back with its old date would be noticed.
        fixture.clock().setNow(fixture.clock().now().addDays(1));

        model.toggleCurrentHomeGradientPreset();
        QCOMPARE(model.statusMessage(), QStringLiteral("已取消收藏 珊瑚粉 × 湖水蓝。"));
        QVERIFY(presets(model).isEmpty());
        model.toggleCurrentHomeGradientPreset();
        QCOMPARE(model.statusMessage(), QStringLiteral("已收藏当前渐变。"));
        QCOMPARE(presets(model).size(), 1);
        // Removing forgets the preset altogether: the second toggle makes a new one with its own
        // id and creation date.
        QVERIFY(presets(model).first().id != first.id);
        QCOMPARE(presets(model).first().createdAt, fixture.clock().now());
    }

    void removingReportsEvenAPresetThatIsGone() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        showGradient(model, linear(kCoral, kLake));
        model.saveCurrentHomeGradientPreset();
        const SavedGradientPreset preset = presets(model).first();
        model.removeSavedGradientPreset(preset);
        QVERIFY(presets(model).isEmpty());
        model.statusLine().clearNow();
        // The list is already empty here. The name in the message comes from the preset passed in,
        // so the report does not depend on finding it in the list.
        model.removeSavedGradientPreset(preset);
        QCOMPARE(model.statusMessage(), QStringLiteral("Deleted Coral Pink × Lake Blue."));
        fixture.restart();
        QVERIFY(presets(fixture.model()).isEmpty());
    }

    // A stored preset with four diffuse colours opens with three, as every diffuse home gradient has.
    void openingAFourColourDiffusePreset() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        showGradient(model, linear(kMint, kIvory));
        model.saveCurrentHomeGradientPreset();

        // Built by hand and put straight into the collection, because saving goes through the home
        // gradient, which holds no more than three colours in diffuse style.
        SavedGradientPreset diffuse;
        diffuse.id = QUuid::createUuid();
        diffuse.name = QStringLiteral("Four");
        diffuse.configuration.style = HomeGradientStyle::diffuse;
        diffuse.configuration.swatches = {kCoral, kLake, kMint, kIvory};
        // Three days back, so the new time of last use stands out after opening.
        diffuse.createdAt = diffuse.lastUsedAt = fixture.clock().now().addDays(-3);
        QList<SavedGradientPreset> list = presets(model);
        // Added behind the existing preset, so that opening it has to move it to the front.
        list.append(diffuse);
        model.collections().setSavedGradientPresets(list);
        // Another page and the other mode are set first, so that the way back to home and
        // colouring can be seen.
        model.workspace().setCurrentPage(WorkspacePage::favorites);
        model.workspace().setMode(ActionMode::restore);

        model.openSavedGradientPreset(diffuse);

        const HomeGradientConfiguration home = model.home().homeGradientConfiguration();
        QCOMPARE(home.style, HomeGradientStyle::diffuse);
        // The first three colours stay in their order and the fourth, ivory, is dropped.
        QCOMPARE(home.swatches, (QList<ColorSwatch>{kCoral, kLake, kMint}));
        QCOMPARE(model.home().homeColorApplicationMode(), HomeColorApplicationMode::gradient);
        QCOMPARE(model.home().homeSwatch(), kCoral);
        QCOMPARE(model.collections().recentUsedSwatches().mid(0, 3), home.swatches);
        QCOMPARE(model.workspace().mode(), ActionMode::colorize);
        QCOMPARE(model.workspace().currentPage(), WorkspacePage::home);
        QCOMPARE(presets(model).first().id, diffuse.id);
        QCOMPARE(presets(model).first().lastUsedAt, fixture.clock().now());
        QCOMPARE(model.statusMessage(), QStringLiteral("Opened Four."));
        fixture.restart();
        // The shortened gradient is also what was stored, not only what the home page showed.
        QCOMPARE(fixture.model().home().homeGradientConfiguration().swatches.size(), 3);
    }
};

QB_REGISTER_TEST(SavedGradientActionsTest);
#include "tst_SavedGradientActions.moc"
