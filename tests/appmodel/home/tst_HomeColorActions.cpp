/*
 * Runs the colour and gradient actions of the home page on an AppModel and checks what they leave
 * behind: home colour, gradient, recent colours, status message and stored defaults. A table of
 * actions drives one test that runs every row in Chinese and in English, while the other tests
 * look closer at single rules. Each test builds its own fixture, so no state passes between them,
 * and restarts it where a result has to come back from storage. Where silence is checked after
 * some preparation, the status line is cleared first, so an empty message speaks for the action
 * alone.
 */
#include "appmodel/home/HomeWorkbenchState.h"
#include "appmodel/library/PresetSwatches.h"
#include "appmodel/records/StoredKeys.h"
#include "model/JsonCoding.h"
#include "support/AppModelFixture.h"
#include "support/SampleColours.h"
#include "support/TestRegistry.h"

#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <limits>

using namespace qb;
using qb::test::kCoral;
using qb::test::kLake;
using qb::test::kMint;

namespace {

// Not sanitized, unlike the diffuse helper, so a test can hand over three colours in linear style
// or weights exactly as written.
HomeGradientConfiguration linearGradient(QList<ColorSwatch> swatches, QList<double> weights) {
    HomeGradientConfiguration gradient;
    gradient.style = HomeGradientStyle::linear;
    gradient.swatches = std::move(swatches);
    gradient.segmentWeights = std::move(weights);
    gradient.direction = HomeGradientDirection::leftToRight;
    return gradient;
}

// Sets only style and colours and leaves the other fields to sanitized(), which gets the preset
// colours as its argument. Tests therefore start from a repaired diffuse gradient, not a raw one.
HomeGradientConfiguration diffuseGradient(QList<ColorSwatch> swatches) {
    HomeGradientConfiguration gradient;
    gradient.style = HomeGradientStyle::diffuse;
    gradient.swatches = std::move(swatches);
    return gradient.sanitized(presetswatches::all());
}

// Returns a copy, so a list taken before an action can be compared with the list after it.
QList<ColorSwatch> recentUsed(AppModel& model) {
    return model.collections().recentUsedSwatches();
}

// Gives the raw stored bytes, or nullopt when the key has none. Comparing two results shows
// whether the stored content changed; writing the same bytes again would look like no change.
std::optional<QByteArray> storedGradient(test::AppModelFixture& fixture) {
    return fixture.defaults().data(storedkeys::kHomeGradientConfiguration);
}

// One action with its expected outcome. setUp brings the model into the starting state and act is
// the call under test. Empty texts are an expectation too: the action has to stay silent.
struct ActionRow {
    const char* name;
    std::function<void(AppModel&)> setUp;
    std::function<void(AppModel&)> act;
    QString chinese;
    QString english;
    HomeColorApplicationMode modeAfter;
    // Empty when the action does not write the colour mode.
    QString storedModeAfter;
};

// Stands in for rows that begin from the state of a new fixture. The test calls setUp without
// asking whether it is set, and calling an empty std::function throws.
void nothing(AppModel&) {}
void gradientColoring(AppModel& model) {
    model.useHomeGradientMode(false);
}
// Leaves the model with three stops, 0 to 2, where the linear gradient has two. It also announces
// the loaded template, so callers that check for silence must clear the status line afterwards.
void diffuseColoring(AppModel& model) {
    model.applyHomeGradientTemplate(diffuseGradient({kCoral, kLake, kMint}), std::nullopt);
}

const QString kLinearStyle = QStringLiteral("主页已切到双色渐变。");

// The list is built on the first call and then handed out by reference, so a row number chosen in
// the _data function names the same row in the test. A new action needs only a new entry here.
const std::vector<ActionRow>& actionRows() {
    using M = HomeColorApplicationMode;
    static const std::vector<ActionRow> rows{
        {"solid mode", gradientColoring, [](AppModel& m) { m.useHomeSolidColorMode(true); },
         QStringLiteral("主页已切回纯色换色。"),
         QStringLiteral("Home has switched back to solid color application."), M::solid,
         QStringLiteral("solid")},
        {"gradient mode", nothing, [](AppModel& m) { m.useHomeGradientMode(true); },
         QStringLiteral("主页已切到渐变上色，可先预览再应用。"),
         QStringLiteral("Home has switched to gradient application. Preview it first, then apply."),
         M::gradient, QStringLiteral("gradient")},
        {"diffuse style", nothing, [](AppModel& m) { m.updateHomeGradientStyle(HomeGradientStyle::diffuse); },
         QStringLiteral("主页已切到弥散渐变。"), QStringLiteral("Home switched to diffuse gradients."),
         M::gradient, QStringLiteral("gradient")},
        {"unchanged linear style", nothing,
         [](AppModel& m) { m.updateHomeGradientStyle(HomeGradientStyle::linear); }, kLinearStyle,
         QStringLiteral("Home switched to two-color gradients."), M::gradient, QStringLiteral("gradient")},
        {"direction", nothing,
         [](AppModel& m) { m.updateHomeGradientDirection(HomeGradientDirection::topToBottom); }, QString(),
         QString(), M::gradient, QStringLiteral("gradient")},
        {"committed boundary", nothing, [](AppModel& m) { m.commitHomeGradientBoundary(0, 0.3); }, QString(),
         QString(), M::gradient, QStringLiteral("gradient")},
        {"left stop", nothing, [](AppModel& m) { m.applySwatchToHomeGradientStop(kCoral, 0, true); },
         QStringLiteral("已更新左色。"), QStringLiteral("Updated the left color."), M::gradient,
         QStringLiteral("gradient")},
        {"right stop", nothing, [](AppModel& m) { m.applySwatchToHomeGradientStop(kCoral, 1, true); },
         QStringLiteral("已更新右色。"), QStringLiteral("Updated the right color."), M::gradient,
         QStringLiteral("gradient")},
        {"second diffuse stop", diffuseColoring,
         [](AppModel& m) { m.applySwatchToHomeGradientStop(kCoral, 1, true); },
         QStringLiteral("已更新第 2 色。"), QStringLiteral("Updated the color 2 color."), M::gradient,
         QStringLiteral("gradient")},
        {"unannounced stop", nothing, [](AppModel& m) { m.applySwatchToHomeGradientStop(kCoral, 1, false); },
         QString(), QString(), M::gradient, QStringLiteral("gradient")},
        {"swap", nothing, [](AppModel& m) { m.swapHomeGradientSwatches(); },
         QStringLiteral("已交换左右颜色。"), QStringLiteral("Swapped the left and right colors."),
         M::gradient, QStringLiteral("gradient")},
        {"palette", nothing,
         [](AppModel& m) {
             // Three colours are handed over while the home gradient is linear. This row looks at
             // the report and the mode, not at which colours end up in the gradient.
             m.applyPaletteToHomeGradient({kCoral, kLake, kMint});
         },
         QStringLiteral("已把当前配色带入渐变工作台。"),
         QStringLiteral("The current palette has been brought into the gradient workbench."), M::gradient,
         QStringLiteral("gradient")},
        {"named template", nothing,
         [](AppModel& m) {
             // The name goes into the message as given, without translation, which is why 海盐 is
             // expected in the English text as well.
             m.applyHomeGradientTemplate(linearGradient({kLake, kMint}, {1, 1}), QStringLiteral("海盐"));
         },
         QStringLiteral("已载入 海盐 渐变。"), QStringLiteral("Loaded the 海盐 gradient."), M::gradient,
         QStringLiteral("gradient")},
        {"template with an empty name", nothing,
         [](AppModel& m) {
             // An empty name counts as no name. Without that rule the message would have a gap
             // where the title belongs, so this row expects the same text as the one with nullopt.
             m.applyHomeGradientTemplate(linearGradient({kLake, kMint}, {1, 1}), QString());
         },
         QStringLiteral("已载入推荐渐变。"), QStringLiteral("Loaded the recommended gradient."), M::gradient,
         QStringLiteral("gradient")},
        {"template without a name", nothing,
         [](AppModel& m) {
             m.applyHomeGradientTemplate(linearGradient({kLake, kMint}, {1, 1}), std::nullopt);
         },
         QStringLiteral("已载入推荐渐变。"), QStringLiteral("Loaded the recommended gradient."), M::gradient,
         QStringLiteral("gradient")},
        {"swatch in solid colouring", nothing, [](AppModel& m) { m.selectSwatch(kCoral); },
         QStringLiteral("已切换到 珊瑚粉，接下来拖入文件夹就会应用这个颜色。"),
         QStringLiteral("Switched to Coral Pink. Dropped folders will now use this color."), M::solid,
         QString()},
        {"swatch in gradient colouring", gradientColoring, [](AppModel& m) { m.selectSwatch(kCoral); },
         QStringLiteral("已切换当前主色；可点下方渐变色块替换颜色，或直接应用当前渐变。"),
         QStringLiteral("Updated the current base color. Replace a gradient slot below, or apply the current "
                        "gradient directly."),
         M::gradient, QStringLiteral("gradient")},
        {"custom colour in solid colouring", nothing,
         [](AppModel& m) { m.setCustomColor(QColor(0x12, 0xab, 0xef), true); },
         QStringLiteral("已切换到自定义颜色 #12ABEF，接下来拖入文件夹就会应用这个颜色。"),
         QStringLiteral("Switched to custom color #12ABEF. Dropped folders will now use it."), M::solid,
         QString()},
        {"custom colour in gradient colouring", gradientColoring,
         [](AppModel& m) { m.setCustomColor(QColor(0x12, 0xab, 0xef), true); },
         QStringLiteral("已更新当前主色；可点下方渐变色块替换为 #12ABEF。"),
         QStringLiteral("Updated the current base color. Replace a gradient slot below with #12ABEF."),
         M::gradient, QStringLiteral("gradient")},
    };
    return rows;
}

} // namespace

class HomeColorActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every action also switches restoring back to colouring, and tells in the language in force.
    void actionsReportAndSwitchToColoring_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("chinese");
        // Only the row number and the language travel through the test table. Each action gives
        // two runs, for example "swap, Chinese" and "swap, English", so the tag of a failed run
        // tells both.
        for (int row = 0; row < int(actionRows().size()); ++row) {
            for (const bool chinese : {true, false}) {
                QTest::addRow("%s, %s", actionRows()[row].name, chinese ? "Chinese" : "English")
                    << row << chinese;
            }
        }
    }
    void actionsReportAndSwitchToColoring() {
        QFETCH(int, row);
        QFETCH(bool, chinese);
        const ActionRow& action = actionRows()[row];
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // The language is set before any action runs, because the messages are made in the
        // language in force.
        fixture.language().setPreference(chinese ? AppLanguagePreference::chinese
                                                 : AppLanguagePreference::english);
        action.setUp(model);
        // Preparation may have left a message, as diffuseColoring does, and the model may already
        // be in colouring. Clearing the line and switching to restore makes the checks below
        // depend on act alone, so this must come after setUp.
        model.statusLine().clearNow();
        model.workspace().setMode(ActionMode::restore);

        action.act(model);

        QCOMPARE(model.statusMessage(), chinese ? action.chinese : action.english);
        QCOMPARE(model.workspace().mode(), ActionMode::colorize);
        QCOMPARE(model.home().homeColorApplicationMode(), action.modeAfter);
        // The two rows that choose a colour in solid colouring have no stored value to compare;
        // for them the mode in memory is the whole check.
        if (!action.storedModeAfter.isEmpty()) {
            QCOMPARE(fixture.defaults().string(storedkeys::kHomeColorApplicationMode),
                     action.storedModeAfter);
        }
    }

    // A stop the gradient does not have: no colour, no recent colour, no message, nothing written.
    void aStopOutsideTheGradientChangesNothing_data() {
        QTest::addColumn<bool>("diffuse");
        QTest::addColumn<int>("index");
        // The indexes sit just outside the valid range: -1 before the first stop, 2 after the
        // stops 0 and 1 of the linear gradient, 3 after the stops 0 to 2 of the diffuse one.
        QTest::newRow("linear, before the first") << false << -1;
        QTest::newRow("linear, after the second") << false << 2;
        QTest::newRow("diffuse, after the third") << true << 3;
    }
    void aStopOutsideTheGradientChangesNothing() {
        QFETCH(bool, diffuse);
        QFETCH(int, index);
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // The linear rows need no preparation, since a new fixture starts with a linear gradient.
        if (diffuse) {
            diffuseColoring(model);
        }
        model.statusLine().clearNow();
        // These are copies taken after the preparation and before the call, so whatever the
        // preparation wrote is part of the expected state.
        const ColorSwatch swatch = model.home().homeSwatch();
        const HomeGradientConfiguration gradient = model.home().homeGradientConfiguration();
        const QList<ColorSwatch> recent = recentUsed(model);
        const auto stored = storedGradient(fixture);

        // Announcing is switched on, so the empty message below shows that the call was turned
        // down and not merely quiet.
        model.applySwatchToHomeGradientStop(kLake, index, true);

        QCOMPARE(model.home().homeSwatch(), swatch);
        QCOMPARE(model.home().homeGradientConfiguration(), gradient);
        QCOMPARE(recentUsed(model), recent);
        QCOMPARE(storedGradient(fixture), stored);
        QVERIFY(model.statusMessage().isEmpty());
    }

    void aStopTakesTheColourAndMakesItTheHomeColour() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // Index 1 is the right stop. This single call has to change the gradient, the home colour
        // and the front of the recent list, and also to store the gradient and the mode, since
        // nothing else runs before the restart.
        model.applySwatchToHomeGradientStop(kLake, 1, false);
        QCOMPARE(model.home().homeGradientConfiguration().swatches.value(1), kLake);
        QCOMPARE(model.home().homeSwatch(), kLake);
        QCOMPARE(recentUsed(model).first(), kLake);
        // From here on the model is asked for again through the fixture; the reference taken
        // before the restart is no longer used.
        fixture.restart();
        QCOMPARE(fixture.model().home().homeGradientConfiguration().swatches.value(1), kLake);
        QCOMPARE(fixture.model().home().homeColorApplicationMode(), HomeColorApplicationMode::gradient);
    }

    // One list, newest first: a colour used again moves to the front; name and hex both make it.
    void recentlyUsedColoursKeepTheNewestEight() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.selectSwatch(kCoral);
        model.selectSwatch(kLake);
        model.selectSwatch(kCoral);
        // Coral, lake, coral gives coral, lake: the second use moves the entry instead of adding
        // one. Only the front of the list is compared, so colours further back do not matter.
        QCOMPARE(recentUsed(model).mid(0, 2), (QList<ColorSwatch>{kCoral, kLake}));
        QCOMPARE(recentUsed(model).count(kCoral), 1);

        // The same hex under another name counts as a separate colour, so it goes to the front and
        // the original lake stays in the list at the third place.
        const ColorSwatch renamedLake{QStringLiteral("Lake"), kLake.hex};
        model.selectSwatch(renamedLake);
        QCOMPARE(recentUsed(model).mid(0, 3), (QList<ColorSwatch>{renamedLake, kCoral, kLake}));

        // One colour more than the list holds. The nine must differ from each other, or a repeat
        // would move an entry instead of pushing one out.
        const QList<ColorSwatch> nine = presetswatches::all().mid(0, 9);
        for (const ColorSwatch& swatch : nine) {
            model.selectSwatch(swatch);
        }
        // The colour selected last stands first, so the expected list is the nine in reverse.
        // Taking eight of them leaves out nine[0], the one selected longest ago.
        QList<ColorSwatch> newestFirst(nine.rbegin(), nine.rend());
        QCOMPARE(recentUsed(model), newestFirst.mid(0, 8));
        fixture.restart();
        QCOMPARE(recentUsed(fixture.model()), newestFirst.mid(0, 8));
    }

    void aStyleChangePutsTheGradientColoursInFront() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.selectSwatch(kCoral);
        model.updateHomeGradientStyle(HomeGradientStyle::diffuse);
        const QList<ColorSwatch> colours = model.home().homeGradientConfiguration().swatches;
        // The fixture starts with a linear gradient of two colours, and the change to diffuse has
        // to bring it to three.
        QCOMPARE(colours.size(), 3);
        // A colour that the gradient repeats is listed once, where it first appears.
        QList<ColorSwatch> distinct;
        for (const ColorSwatch& colour : colours) {
            if (!distinct.contains(colour)) {
                distinct.append(colour);
            }
        }
        QCOMPARE(recentUsed(model).mid(0, distinct.size()), distinct);
        // Coral was selected before the style change, so it must stand behind the colours of the
        // gradient or have dropped off the list. With three distinct colours its index has to be 3
        // or more. The check also needs a gradient that does not itself contain coral.
        QVERIFY(!recentUsed(model).contains(kCoral) || recentUsed(model).indexOf(kCoral) >= distinct.size());
        QCOMPARE(model.home().homeSwatch(), colours.first());
    }

    void gradientModeWithoutAnnouncingWritesOnlyTheMode() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.selectSwatch(kCoral);
        model.statusLine().clearNow();
        // Taken after selectSwatch, so only what the mode switch writes can make a difference
        // below.
        const auto stored = storedGradient(fixture);
        model.useHomeGradientMode(false);
        // Switching to gradient colouring replaces the coral chosen above by the primary colour of
        // the gradient, even when the switch is silent.
        QCOMPARE(model.home().homeSwatch(), model.home().homeGradientConfiguration().primarySwatch());
        QCOMPARE(storedGradient(fixture), stored);
        QCOMPARE(fixture.defaults().string(storedkeys::kHomeColorApplicationMode),
                 QStringLiteral("gradient"));
        QVERIFY(model.statusMessage().isEmpty());
    }

    void swappingTurnsAroundColoursAndWeights() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // The weights differ on purpose: 0.52 for coral and 0.48 for lake must come back as 0.48
        // and 0.52. With equal weights the test would pass even if only the colours were swapped.
        model.applyHomeGradientTemplate(linearGradient({kCoral, kLake}, {0.52, 0.48}), std::nullopt);
        model.swapHomeGradientSwatches();
        const HomeGradientConfiguration swapped = model.home().homeGradientConfiguration();
        QCOMPARE(swapped.swatches, (QList<ColorSwatch>{kLake, kCoral}));
        QCOMPARE(swapped.segmentWeights, (QList<double>{0.48, 0.52}));
        // The direction stays as it was. Turning it around together with the colours would cancel
        // the swap on screen.
        QCOMPARE(swapped.direction, HomeGradientDirection::leftToRight);
        // The home colour follows the new first stop.
        QCOMPARE(model.home().homeSwatch(), kLake);
        QCOMPARE(recentUsed(model).mid(0, 2), (QList<ColorSwatch>{kLake, kCoral}));
    }

    void swappingNeedsALinearGradientOfTwoColours_data() {
        QTest::addColumn<HomeGradientConfiguration>("gradient");
        // Each row breaks one half of the condition: the first has the wrong style, the second has
        // linear style but one colour too many.
        QTest::newRow("diffuse") << diffuseGradient({kCoral, kLake, kMint});
        QTest::newRow("three colours") << linearGradient({kCoral, kLake, kMint}, {1, 1, 1});
    }
    void swappingNeedsALinearGradientOfTwoColours() {
        QFETCH(HomeGradientConfiguration, gradient);
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.applyHomeGradientTemplate(gradient, std::nullopt);
        model.statusLine().clearNow();
        // Read back from the model instead of using the test column, so a change made while
        // loading the gradient is not mistaken for a swap.
        const HomeGradientConfiguration before = model.home().homeGradientConfiguration();
        model.swapHomeGradientSwatches();
        QCOMPARE(model.home().homeGradientConfiguration(), before);
        QVERIFY(model.statusMessage().isEmpty());
    }

    // The colour panel must not write into a stop that the gradient no longer has.
    void aColourPanelStopThatIsGoneIsDropped() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        diffuseColoring(model);
        // Stop 1 exists in both styles: going from three stops to two leaves 0 and 1, so the
        // pending index must survive the change.
        model.home().setPendingColorPanelStopIndex(1);
        model.updateHomeGradientStyle(HomeGradientStyle::linear);
        QCOMPARE(model.home().pendingColorPanelStopIndex(), 1);
        // Back to three stops, so that index 2 is valid when it is set and becomes invalid only
        // through the style change.
        diffuseColoring(model);
        model.home().setPendingColorPanelStopIndex(2);
        model.updateHomeGradientStyle(HomeGradientStyle::linear);
        // The index is cleared, not moved to the nearest remaining stop; otherwise the next colour
        // from the panel would land in a stop the user had not chosen.
        QVERIFY(!model.home().pendingColorPanelStopIndex());
    }

    void choosingAColourInGradientColouringKeepsTheGradient() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.useHomeGradientMode(false);
        const HomeGradientConfiguration gradient = model.home().homeGradientConfiguration();
        // In gradient colouring this sets only the home colour. Putting a colour into the gradient
        // takes a separate call, applySwatchToHomeGradientStop.
        model.selectSwatch(kMint);
        QCOMPARE(model.home().homeSwatch(), kMint);
        QCOMPARE(model.home().homeGradientConfiguration(), gradient);
        QCOMPARE(model.home().homeColorApplicationMode(), HomeColorApplicationMode::gradient);
    }

    void aCustomColourNeedsAValidColour() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        const ColorSwatch before = model.home().homeSwatch();
        // A default QColor is invalid. Announcing is on, so an unchanged colour together with an
        // empty message shows that the call was dropped as a whole.
        model.setCustomColor(QColor(), true);
        QCOMPARE(model.home().homeSwatch(), before);
        QVERIFY(model.statusMessage().isEmpty());

        model.setCustomColor(QColor(0x12, 0xab, 0xef), false);
        // The swatch gets the Chinese name although the fixture starts in English, and the hex is
        // in capitals: 0x12, 0xab, 0xef becomes #12ABEF. Both matter, because swatches are
        // compared by name and hex.
        const ColorSwatch custom{QStringLiteral("自定义颜色"), QStringLiteral("#12ABEF")};
        QCOMPARE(model.home().homeSwatch(), custom);
        QCOMPARE(recentUsed(model).first(), custom);
    }

    // Dragging changes the gradient on screen only; letting go writes it.
    void draggingWritesOnlyOnCommit() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.applyHomeGradientTemplate(diffuseGradient({kCoral, kLake, kMint}), std::nullopt);
        const auto stored = storedGradient(fixture);
        // During the drag the new spread is visible in the model at once, while the stored bytes
        // stay those written by the template.
        model.updateHomeDiffuseSpread(0, 0.3);
        QCOMPARE(model.home().homeGradientConfiguration().diffuseSpreads.value(0), 0.3);
        QCOMPARE(storedGradient(fixture), stored);
        // Differs from the 0.3 of the drag, so the value found after the restart can come only
        // from this commit.
        model.commitHomeDiffuseSpread(0, 0.4);
        fixture.restart();
        QCOMPARE(fixture.model().home().homeGradientConfiguration().diffuseSpreads.value(0), 0.4);
    }

    void spreadsAndBoundariesOutOfRangeAreRepaired() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.applyHomeGradientTemplate(diffuseGradient({kCoral, kLake, kMint}), std::nullopt);
        // NaN makes every ordered comparison false, so a plain clamp between two limits would let
        // it through. The test asks only for a finite result, not for a certain value.
        model.commitHomeDiffuseSpread(1, std::numeric_limits<double>::quiet_NaN());
        // Too large but finite, so it has to end exactly at the upper limit.
        model.commitHomeDiffuseSpread(2, 7.0);
        const HomeGradientConfiguration gradient = model.home().homeGradientConfiguration();
        QVERIFY(std::isfinite(gradient.diffuseSpreads.value(1)));
        QCOMPARE(gradient.diffuseSpreads.value(2), HomeGradientConfiguration::maximumSpread);
    }

    // A template chosen from the lists is told by its title, and told again when the language
    // changes, with its title in the new language.
    void aChosenTemplateIsToldAgainInTheNewLanguage_data() {
        QTest::addColumn<bool>("diffuse");
        QTest::newRow("linear") << false;
        QTest::newRow("diffuse") << true;
    }
    void aChosenTemplateIsToldAgainInTheNewLanguage() {
        QFETCH(bool, diffuse);
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        const AppLanguage& language = fixture.language();
        model.setAppLanguagePreference(AppLanguagePreference::english);
        // The id is taken while English is in force and used again after the switch, so it must
        // not depend on the language. Coming from the list itself, it can be looked up below
        // without a check for a missing template.
        const QString id = diffuse ? diffusegradienttemplates::all(language).constLast().id
                                   : lineargradienttemplates::all(language).constLast().id;
        // Looks the title up on every call. Both captures are references, so after the language
        // changes the same lambda gives the new title; a string kept from before would still be
        // the English one.
        const auto title = [&] {
            return diffuse ? diffusegradienttemplates::withID(id, language)->title
                           : lineargradienttemplates::withID(id, language)->title;
        };
        HomeWorkbenchState& workbench = *model.homeWorkbench();
        // The conditional is used only to pick the call. Each template list has its own apply
        // method, and an id belongs to one of them.
        diffuse ? workbench.applyDiffuseTemplate(id) : workbench.applyLinearTemplate(id);
        QCOMPARE(model.statusMessage(), QStringLiteral("Loaded the %1 gradient.").arg(title()));

        model.setAppLanguagePreference(AppLanguagePreference::chinese);

        // Shows that the title really is a different one. Without this, an untranslated title
        // would stand on both sides of the next comparison and pass.
        QVERIFY(!title().contains(QRegularExpression(QStringLiteral("[A-Za-z]"))));
        // No action ran since the English message, so the language change itself has to reword the
        // line.
        QCOMPARE(model.statusMessage(), QStringLiteral("已载入 %1 渐变。").arg(title()));
    }
};

QB_REGISTER_TEST(HomeColorActionsTest);
#include "tst_HomeColorActions.moc"
