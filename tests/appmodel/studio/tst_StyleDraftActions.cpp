/*
 * Checks the model actions that change the colour, gradient, text labels and emoji theme of the
 * studio draft. A test prepares the model, runs an action, then compares the draft and, where it
 * matters, the status line and the undo history. leaveARedoStep() goes before the action and
 * recordedAStep() after it, so the pair tells whether a step was recorded in between. Label edits
 * work on the label whose id is selected in the draft, so a label has to be added or selected
 * before it can be edited.
 */
#include "support/AppModelFixture.h"
#include "support/SampleColours.h"
#include "support/StyleSteps.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <functional>
#include <limits>

using namespace qb;
using qb::test::kCoral;
using qb::test::kLake;
using qb::test::leaveARedoStep;
using qb::test::recordedAStep;

namespace {

// The draft's own setter takes this gradient on any shape used here, so a test can also put it on
// a classic folder and see it kept.
HomeGradientConfiguration someGradient() {
    HomeGradientConfiguration gradient;
    gradient.swatches = {kCoral, kLake};
    gradient.segmentWeights = {1, 1};
    return gradient;
}

// Needs a selected id that belongs to an existing label; the assertion stands before the
// dereference for the case that the search ends without a match. The result refers into the
// draft's list, so fetch it again after each edit instead of holding on to it.
const ShapeTextOverlayConfiguration& selectedLabel(AppModel& model) {
    const auto& labels = model.styleDraft().textOverlays();
    const auto id = model.styleDraft().selectedTextID();
    const auto it =
        std::find_if(labels.begin(), labels.end(), [&](const auto& l) { return id && l.id == *id; });
    Q_ASSERT(it != labels.end());
    return *it;
}

// The shape is set first because the drawer takes no labels, as failedPreconditionsChangeNothing()
// checks. Afterwards the label added last is the selected one.
void addLabels(AppModel& model, int count) {
    model.styleDraft().setSelectedShape(FolderShapeOption::classic);
    for (int i = 0; i < count; ++i) {
        model.addStyleTextOverlay();
    }
}

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which QTest runs once for
// each row. Every run builds its own fixture, so no draft or history passes from one row to the
// next.
class StyleDraftActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A colour replaces the draft gradient on the default folder only; other shapes keep it for later.
    void aColourDropsTheGradientOnlyOnTheDefaultFolder_data() {
        // The rows cross two shapes with two ways of choosing a colour. The expected result
        // follows the shape alone, so both ways must apply the same rule.
        QTest::addColumn<FolderShapeOption>("shape");
        QTest::addColumn<bool>("viaPanel");
        QTest::addColumn<bool>("keepsGradient");
        QTest::newRow("panel, default folder") << FolderShapeOption::defaultFolder << true << false;
        QTest::newRow("panel, classic") << FolderShapeOption::classic << true << true;
        QTest::newRow("swatch, default folder") << FolderShapeOption::defaultFolder << false << false;
        QTest::newRow("swatch, classic") << FolderShapeOption::classic << false << true;
    }
    void aColourDropsTheGradientOnlyOnTheDefaultFolder() {
        QFETCH(FolderShapeOption, shape);
        QFETCH(bool, viaPanel);
        QFETCH(bool, keepsGradient);
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        StyleDraft& draft = model.styleDraft();
        draft.setSelectedShape(shape);
        draft.setGradientConfiguration(someGradient());
        leaveARedoStep(model);
        // Kept to show that a colour chosen in the studio does not reach the home page.
        const ColorSwatch homeBefore = model.home().homeSwatch();

        // The panel hands over a bare QColor, so the model has to make a swatch of it: red 0x20,
        // green 0x40 and blue 0x60 become #204060 under the general name for custom colours. A
        // swatch that is picked keeps its own name and hex.
        const ColorSwatch expected =
            viaPanel ? ColorSwatch{QStringLiteral("自定义颜色"), QStringLiteral("#204060")} : kCoral;
        if (viaPanel) {
            model.setStyleDraftColor(QColor(0x20, 0x40, 0x60), true);
        } else {
            model.selectStyleDraftSwatch(kCoral);
        }

        QCOMPARE(draft.swatch(), expected);
        QCOMPARE(draft.gradientConfiguration().has_value(), keepsGradient);
        QCOMPARE(model.collections().recentUsedSwatches().first(), expected);
        QCOMPARE(model.home().homeSwatch(), homeBefore);
        QVERIFY(recordedAStep(model));
        QCOMPARE(model.statusMessage(), viaPanel
                                            ? QStringLiteral("Style Studio color updated.")
                                            : QStringLiteral("This adjustment applies only to Style Studio "
                                                             "and does not affect Home."));
        // On the default folder the gradient can only come back if the step was recorded before
        // the colour replaced it.
        model.undoStyleStep();
        QVERIFY(draft.gradientConfiguration().has_value());
    }

    // Preconditions that fail leave the draft, the undo history and the status line alone.
    void failedPreconditionsChangeNothing_data() {
        // The number is an index into the list of actions in the test below, so both must keep the
        // same order, and a new row needs an action at the same place.
        QTest::addColumn<int>("row");
        QTest::newRow("invalid colour") << 0;
        QTest::newRow("solid base without a gradient") << 1;
        QTest::newRow("text label on a drawer") << 2;
        QTest::newRow("title without a selected label") << 3;
        QTest::newRow("position without a selected label") << 4;
        QTest::newRow("scale without a selected label") << 5;
        QTest::newRow("removal without a selected label") << 6;
    }
    void failedPreconditionsChangeNothing() {
        QFETCH(int, row);
        // The list is static and shared by the rows, while each row has its own fixture; that is
        // why the actions receive the model as an argument and capture nothing.
        static const std::vector<std::function<void(AppModel&)>> actions{
            [](AppModel& m) { m.setStyleDraftColor(QColor(), true); },
            [](AppModel& m) { m.useStyleDraftSolidBase(); },
            [](AppModel& m) {
                // Setting the shape on the draft itself records no step. If a step shows up in
                // this row, it comes from addStyleTextOverlay().
                m.styleDraft().setSelectedShape(FolderShapeOption::drawer);
                m.addStyleTextOverlay();
            },
            [](AppModel& m) { m.updateCurrentShapeTitle(QStringLiteral("abc")); },
            [](AppModel& m) { m.updateCurrentShapeTitlePosition(0.5, 0.5); },
            [](AppModel& m) { m.updateSelectedStyleTextScale(0.3); },
            [](AppModel& m) { m.clearSelectedStyleTextOverlay(); },
        };
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // Makes sure the row about the solid base meets a draft that has no gradient to drop.
        model.styleDraft().setGradientConfiguration(std::nullopt);
        leaveARedoStep(model);
        const ColorSwatch swatch = model.styleDraft().swatch();
        actions[row](model);
        QVERIFY(!recordedAStep(model));
        QVERIFY(model.styleDraft().textOverlays().isEmpty());
        QCOMPARE(model.styleDraft().swatch(), swatch);
        // This also relies on leaveARedoStep() writing no status of its own.
        QVERIFY(model.statusMessage().isEmpty());
    }

    void solidBaseDropsTheGradient() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.styleDraft().setGradientConfiguration(someGradient());
        model.useStyleDraftSolidBase();
        QVERIFY(!model.styleDraft().gradientConfiguration());
        QCOMPARE(model.statusMessage(), QStringLiteral("Style Studio has switched back to a solid base."));
        // The gradient returns because dropping it was recorded as a step, unlike the call without
        // a gradient in the table above.
        model.undoStyleStep();
        QVERIFY(model.styleDraft().gradientConfiguration());
    }

    void newLabelsGoSideBySideAndTakeTheSelection() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        fixture.language().setPreference(AppLanguagePreference::chinese);
        // A sticker is marked as selected beforehand so that the check further down can see a new
        // label take the selection away from it.
        model.styleDraft().setSelectedStickerID(QUuid::createUuid());
        addLabels(model, 5);
        const auto& labels = model.styleDraft().textOverlays();
        // The horizontal place goes up by 0.08 and starts again after three labels: the fourth is
        // back at 0.38 and the fifth at 0.46. The height stays the same, so the fourth label lies
        // on the first.
        const QList<double> xs{0.38, 0.46, 0.54, 0.38, 0.46};
        QCOMPARE(labels.size(), 5);
        for (int n = 0; n < 5; ++n) {
            QCOMPARE(labels[n].normalizedCenterX, xs[n]);
            QCOMPARE(labels[n].normalizedCenterY, 0.34);
            QCOMPARE(labels[n].scale, 0.2);
            QCOMPARE(labels[n].text, QStringLiteral("文档"));
        }
        QCOMPARE(model.styleDraft().selectedTextID(), labels.last().id);
        QVERIFY(!model.styleDraft().selectedStickerID());
        QCOMPARE(model.statusMessage(), QStringLiteral("已添加文字层。"));

        // In English a new label reads in English; those there keep their text.
        fixture.language().setPreference(AppLanguagePreference::english);
        // The default text is taken from the language at the moment a label is added, which is why
        // the switch has to come before this call.
        addLabels(model, 1);
        QCOMPARE(model.styleDraft().textOverlays().last().text, QStringLiteral("Document"));
        QCOMPARE(model.styleDraft().textOverlays().first().text, QStringLiteral("文档"));
    }

    void theSelectedLabelIsEditedWithinItsLimits() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        addLabels(model, 2);
        const QUuid first = model.styleDraft().textOverlays().first().id;
        // Adding leaves the second label selected, so the first is chosen by hand. The second then
        // serves as the control that must keep its text.
        model.selectStyleTextOverlay(first);

        // 25 letters go in and the first 18 stay, a to r.
        model.updateCurrentShapeTitle(QStringLiteral("abcdefghijklmnopqrstuvwxy"));
        QCOMPARE(selectedLabel(model).text, QStringLiteral("abcdefghijklmnopqr"));
        // An empty title is stored as it is and does not bring the default text back.
        model.updateCurrentShapeTitle(QString());
        QCOMPARE(selectedLabel(model).text, QString());

        // Both coordinates are held between 0.12 and 0.88, so 0.05 rises to the lower limit and
        // 0.95 drops to the upper one.
        model.updateCurrentShapeTitlePosition(0.05, 0.95);
        QCOMPARE(selectedLabel(model).normalizedCenterX, 0.12);
        QCOMPARE(selectedLabel(model).normalizedCenterY, 0.88);
        // The coordinates are handled one by one: the one that is not a number keeps its old 0.12,
        // while the other still takes 0.5.
        model.updateCurrentShapeTitlePosition(std::numeric_limits<double>::quiet_NaN(), 0.5);
        QCOMPARE(selectedLabel(model).normalizedCenterX, 0.12);
        QCOMPARE(selectedLabel(model).normalizedCenterY, 0.5);

        model.updateSelectedStyleTextScale(0);
        QCOMPARE(selectedLabel(model).scale, 0.1);
        model.updateSelectedStyleTextScale(1);
        QCOMPARE(selectedLabel(model).scale, 0.4);
        // The result 0.4 is both the old value and the upper limit; what matters is that no
        // infinite scale gets stored.
        model.updateSelectedStyleTextScale(std::numeric_limits<double>::infinity());
        QCOMPARE(selectedLabel(model).scale, 0.4);

        QCOMPARE(model.styleDraft().textOverlays().last().text, QStringLiteral("Document"));
        // The three scale calls left 0.1, 0.4 and 0.4. The first undo takes back the infinite one
        // and still shows 0.4, so that call recorded a step too; the second takes back the 1 and
        // shows 0.1.
        model.undoStyleStep();
        QCOMPARE(model.styleDraft().textOverlays().first().scale, 0.4);
        model.undoStyleStep();
        QCOMPARE(model.styleDraft().textOverlays().first().scale, 0.1);
    }

    // A selected id that no label has still records its step, and changes nothing else.
    void aStaleSelectionRecordsAStepOnly() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        addLabels(model, 1);
        // A copy and not a reference, which could follow the draft's list and make the comparison
        // at the end pass against itself.
        const auto labels = model.styleDraft().textOverlays();
        leaveARedoStep(model);
        // Choosing a label is no step, as selectingIsNoStep() checks, so the step found below
        // belongs to the title change.
        model.selectStyleTextOverlay(QUuid::createUuid());
        model.updateCurrentShapeTitle(QStringLiteral("x"));
        QVERIFY(recordedAStep(model));
        QCOMPARE(model.styleDraft().textOverlays(), labels);
    }

    void removingALabelSelectsTheLastOne() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        addLabels(model, 3);
        const auto labels = model.styleDraft().textOverlays();
        // Removal selects whatever label is then last, not a neighbour: without the third label
        // the second is last, and it still is after the first goes. Removing it too leaves no
        // selection. The copied list keeps the ids of labels already removed.
        model.selectStyleTextOverlay(labels[2].id);
        model.clearSelectedStyleTextOverlay();
        QCOMPARE(model.styleDraft().selectedTextID(), labels[1].id);
        model.selectStyleTextOverlay(labels[0].id);
        model.clearSelectedStyleTextOverlay();
        QCOMPARE(model.styleDraft().selectedTextID(), labels[1].id);
        model.clearSelectedStyleTextOverlay();
        QVERIFY(model.styleDraft().textOverlays().isEmpty());
        QVERIFY(!model.styleDraft().selectedTextID());
    }

    void selectingIsNoStep() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        addLabels(model, 1);
        model.styleDraft().setSelectedStickerID(QUuid::createUuid());
        // Called after the label is added, since adding is a step of its own and would hide
        // whether selecting makes one.
        leaveARedoStep(model);
        const QUuid label = model.styleDraft().textOverlays().first().id;
        model.selectStyleTextOverlay(label);
        QCOMPARE(model.styleDraft().selectedTextID(), label);
        QVERIFY(!model.styleDraft().selectedStickerID());
        model.deselectStyleSelection();
        QVERIFY(!model.styleDraft().selectedTextID());
        QVERIFY(!recordedAStep(model));
    }

    void aThemeChoosesItsFirstImage() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // Kept to show that choosing a theme only sets its id and image path. No sticker is
        // placed, whereas choosing a single icon does place one.
        const auto stickers = model.styleDraft().stickers();
        EmojiThemeCategory theme{QStringLiteral("garden"), {}, {}, {}, {}, {}, {}, {}};
        theme.items = {{QStringLiteral("/t/a.png"), {}, QStringLiteral("/t/a.png"), theme.id},
                       {QStringLiteral("/t/b.png"), {}, QStringLiteral("/t/b.png"), theme.id}};
        model.selectStyleEmojiTheme(theme);
        QCOMPARE(model.styleDraft().emojiThemeID(), QStringLiteral("garden"));
        QCOMPARE(model.styleDraft().emojiAssetPath(), QStringLiteral("/t/a.png"));
        QCOMPARE(model.styleDraft().stickers(), stickers);

        // A theme without images must clear the path, or the draft would pair the new theme with
        // an image of the one before. The undo shows that this change is a step as well.
        theme.id = QStringLiteral("empty");
        theme.items.clear();
        model.selectStyleEmojiTheme(theme);
        QCOMPARE(model.styleDraft().emojiThemeID(), QStringLiteral("empty"));
        QVERIFY(!model.styleDraft().emojiAssetPath());
        model.undoStyleStep();
        QCOMPARE(model.styleDraft().emojiAssetPath(), QStringLiteral("/t/a.png"));
    }
};

QB_REGISTER_TEST(StyleDraftActionsTest);
#include "tst_StyleDraftActions.moc"
