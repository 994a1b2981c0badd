/*
 * Checks the model actions for stickers in the studio draft: setting the system emoji, adding,
 * selecting, editing and removing stickers, and resetting the whole draft. A system emoji has to
 * be set before addSystemEmojiSticker() adds anything, and a new sticker becomes the selected one,
 * on which the later edits work. Stickers and text labels share one selection, so choosing one
 * kind clears the other. Actions differ in when they record an undo step: edits record before they
 * look for the sticker, while adding without an emoji and removing without a selection record
 * nothing.
 */
#include "support/AppModelFixture.h"
#include "support/StyleSteps.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <limits>

using namespace qb;
using qb::test::leaveARedoStep;
using qb::test::recordedAStep;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The caller must have selected a sticker that exists, for instance by adding one; an empty or
// unknown id ends at the assertion. The result refers into the draft's list, so read it after the
// last edit.
const EmojiStickerConfiguration& selectedSticker(AppModel& model) {
    const auto& stickers = model.styleDraft().stickers();
    const auto id = model.styleDraft().selectedStickerID();
    const auto it =
        std::find_if(stickers.begin(), stickers.end(), [&](const auto& s) { return id && s.id == *id; });
    Q_ASSERT(it != stickers.end());
    return *it;
}

// The emoji comes first because a sticker is only added once one is set. With a count of 0 the
// emoji and the sticker source still change.
void addEmojiStickers(AppModel& model, int count) {
    model.setStyleSystemEmoji(QStringLiteral("🌿"));
    for (int i = 0; i < count; ++i) {
        model.addSystemEmojiSticker();
    }
}

// The path serves as the icon's id as well as its image, so two icons in a test need different
// paths.
EmojiThemeIcon icon(const QString& path) {
    return {path, QStringLiteral("Leaf"), path, QStringLiteral("garden")};
}

} // namespace

class StyleStickerActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Characters are counted as a reader sees them. The family is three people held together by
    // two joiners and the flag is two letters, which makes 12 UTF-16 units for two characters;
    // cutting by units or code points would tear them apart. Blanks around the text are removed
    // before counting.
    void theSystemEmojiKeepsTwoCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("three emoji in blanks") << QStringLiteral("  👨‍👩‍👧🇨🇳🌿 \n")
                                               << QStringLiteral("👨‍👩‍👧🇨🇳");
        QTest::newRow("one emoji") << QStringLiteral("🌿") << QStringLiteral("🌿");
        QTest::newRow("blanks only") << QStringLiteral(" \t\n ") << QString();
    }
    void theSystemEmojiKeepsTwoCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        const StyleDraft& draft = model.styleDraft();
        // Both are read before the action, since blank text must leave them as they were while any
        // emoji switches them. The step is recorded in either case.
        const FolderDecorationOption decoration = draft.selectedDecoration();
        const StyleStickerSource source = draft.stickerSource();
        leaveARedoStep(model);
        model.setStyleSystemEmoji(text);
        QCOMPARE(draft.systemEmoji(), stored);
        QVERIFY(recordedAStep(model));
        QCOMPARE(draft.selectedDecoration(), stored.isEmpty() ? decoration : FolderDecorationOption::emoji);
        QCOMPARE(draft.stickerSource(), stored.isEmpty() ? source : StyleStickerSource::systemEmoji);
    }

    // Every new sticker takes its place from the same rule, whether an emoji or a theme image.
    void newStickersStepUpAndRoundAgain() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // No label has this id; it is only there so that the check below can see the new sticker
        // clear it.
        model.styleDraft().setSelectedTextID(QUuid::createUuid());
        addEmojiStickers(model, 3);
        // The image takes the fourth place in the same row of positions as the emoji around it, so
        // the place depends on the number of stickers and not on their kind.
        model.selectStyleEmojiIcon(icon(QStringLiteral("/t/leaf.png")));
        model.addSystemEmojiSticker();
        const auto& stickers = model.styleDraft().stickers();
        // Each sticker goes 0.06 to the right and 0.06 up, held at 0.84 and 0.18. The fourth would
        // be at 0.90 and 0.16 and is held at both limits; the fifth begins again at the first
        // place.
        const QList<QPointF> places{{0.72, 0.34}, {0.78, 0.28}, {0.84, 0.22}, {0.84, 0.18}, {0.72, 0.34}};
        QCOMPARE(stickers.size(), 5);
        for (int n = 0; n < 5; ++n) {
            QCOMPARE(stickers[n].normalizedCenterX, places[n].x());
            QCOMPARE(stickers[n].normalizedCenterY, places[n].y());
            QCOMPARE(stickers[n].scale, 0.24);
            QCOMPARE(stickers[n].rotationDegrees, 0.0);
        }
        QCOMPARE(stickers[0].systemEmoji, QStringLiteral("🌿"));
        // An emoji sticker has no image path and an image sticker has no emoji, so the filled
        // field tells the two kinds apart.
        QVERIFY(!stickers[0].assetPath);
        QCOMPARE(stickers[3].assetPath, QStringLiteral("/t/leaf.png"));
        QCOMPARE(stickers[3].themeID, QStringLiteral("garden"));
        QVERIFY(!stickers[3].systemEmoji);
        QCOMPARE(model.styleDraft().selectedStickerID(), stickers.last().id);
        QVERIFY(!model.styleDraft().selectedTextID());
        // The image had switched the source to the library; the emoji added after it switches the
        // source back.
        QCOMPARE(model.styleDraft().stickerSource(), StyleStickerSource::systemEmoji);
        QCOMPARE(model.styleDraft().selectedDecoration(), FolderDecorationOption::emoji);
    }

    void aThemeImageBecomesTheChosenLibrarySticker() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // Puts the source on the system emoji first, so that the change to the library below can
        // be seen.
        model.setStyleSystemEmoji(QStringLiteral("🌿"));
        model.selectStyleEmojiIcon(icon(QStringLiteral("/t/leaf.png")));
        QCOMPARE(model.styleDraft().emojiAssetPath(), QStringLiteral("/t/leaf.png"));
        QCOMPARE(model.styleDraft().stickerSource(), StyleStickerSource::library);
        QCOMPARE(model.styleDraft().selectedDecoration(), FolderDecorationOption::emoji);
        QVERIFY(model.statusMessage().isEmpty());
    }

    // Here the missing emoji is noticed before a step is recorded, so the user gets no undo step
    // that does nothing.
    void withoutAnEmojiNothingIsAdded() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        leaveARedoStep(model);
        model.addSystemEmojiSticker();
        QVERIFY(model.styleDraft().stickers().isEmpty());
        QVERIFY(!recordedAStep(model));
    }

    void theSelectedStickerStaysWithinItsLimits_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QPointF>("expectedCenter");
        QTest::addColumn<double>("expectedScale");
        QTest::addColumn<double>("expectedDegrees");
        QTest::newRow("inside") << 0.5 << 0.6 << 0.3 << 45.0 << QPointF(0.5, 0.6) << 0.3 << 45.0;
        // The centre is held between 0.1 and 0.9 and the scale between 0.1 and 0.46. The rotation
        // is not held but loses its full turns: 725 - 2 * 360 = 5.
        QTest::newRow("outside") << -1.0 << 2.0 << 0.05 << 725.0 << QPointF(0.1, 0.9) << 0.1 << 5.0;
        QTest::newRow("large scale, negative turn")
            << 0.5 << 0.5 << 0.9 << -30.0 << QPointF(0.5, 0.5) << 0.46 << -30.0;
        // The remainder takes the sign of the input, so -400 gives -40 and not 320.
        QTest::newRow("turns keep their sign")
            << 0.5 << 0.5 << 0.2 << -400.0 << QPointF(0.5, 0.5) << 0.2 << -40.0;
        QTest::newRow("one turn and a bit") << 0.5 << 0.5 << 0.2 << 370.0 << QPointF(0.5, 0.5) << 0.2 << 10.0;
        // The expected numbers are those of a freshly added first sticker, which shows that each
        // value was skipped and not replaced by a limit.
        QTest::newRow("not numbers keep the old values")
            << kNaN << kNaN << kNaN << kNaN << QPointF(0.72, 0.34) << 0.24 << 0.0;
        // An infinite position or scale still has a direction and goes to the limit on that side.
        // An infinite rotation has no remainder, so the old 0 stays.
        QTest::newRow("infinities") << -qInf() << qInf() << qInf() << qInf() << QPointF(0.1, 0.9) << 0.46
                                    << 0.0;
    }
    void theSelectedStickerStaysWithinItsLimits() {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, scale);
        QFETCH(double, degrees);
        QFETCH(QPointF, expectedCenter);
        QFETCH(double, expectedScale);
        QFETCH(double, expectedDegrees);
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        addEmojiStickers(model, 1);
        // Each call changes its own part of the sticker only; the final checks would notice if a
        // later call undid an earlier one.
        model.updateStyleStickerPosition(x, y);
        model.updateStyleStickerScale(scale);
        model.updateStyleStickerRotation(degrees);
        const EmojiStickerConfiguration& sticker = selectedSticker(model);
        QCOMPARE(sticker.normalizedCenterX, expectedCenter.x());
        QCOMPARE(sticker.normalizedCenterY, expectedCenter.y());
        QCOMPARE(sticker.scale, expectedScale);
        QCOMPARE(sticker.rotationDegrees, expectedDegrees);
        QVERIFY(std::isfinite(sticker.normalizedCenterX) && std::isfinite(sticker.rotationDegrees));
    }

    // The step comes before the selection is looked at.
    void editsWithoutASelectedStickerRecordAStepOnly() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        addEmojiStickers(model, 1);
        // Copied, so that the comparison is made with the state before the edits.
        const auto stickers = model.styleDraft().stickers();
        // Two ways of having no sticker to edit: nothing is selected, or the selected id belongs
        // to no sticker.
        for (const std::optional<QUuid>& selection :
             {std::optional<QUuid>(), std::optional(QUuid::createUuid())}) {
            leaveARedoStep(model);
            // Set after leaveARedoStep() and straight on the draft, so it neither gets changed by
            // the helper nor counts as the step that is looked for.
            model.styleDraft().setSelectedStickerID(selection);
            model.updateStyleStickerScale(0.4);
            QVERIFY(recordedAStep(model));
            QCOMPARE(model.styleDraft().stickers(), stickers);
        }
    }

    void removingAStickerSelectsTheLastOne() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        addEmojiStickers(model, 3);
        const auto stickers = model.styleDraft().stickers();
        model.selectStyleSticker(stickers[0].id);
        // Removal is expected to set the decoration to emoji, even when the last sticker goes.
        // Starting from none makes that visible.
        model.styleDraft().setSelectedDecoration(FolderDecorationOption::none);
        model.clearSelectedStyleSticker();
        // After the first sticker goes, the last of the remaining two is selected, not the one
        // that moved into its place. The next two calls therefore work without selecting again.
        QCOMPARE(model.styleDraft().selectedStickerID(), stickers[2].id);
        QCOMPARE(model.styleDraft().selectedDecoration(), FolderDecorationOption::emoji);
        model.clearSelectedStyleSticker();
        model.clearSelectedStyleSticker();
        QVERIFY(model.styleDraft().stickers().isEmpty());
        QVERIFY(!model.styleDraft().selectedStickerID());
        QCOMPARE(model.styleDraft().selectedDecoration(), FolderDecorationOption::emoji);

        leaveARedoStep(model);
        model.clearSelectedStyleSticker();
        QVERIFY(!recordedAStep(model));
        // The call on the empty list recorded nothing, so undo takes back the third removal and
        // one sticker returns.
        model.undoStyleStep();
        QCOMPARE(model.styleDraft().stickers().size(), 1);
    }

    void selectingAStickerClearsTheLabelSelection() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.styleDraft().setSelectedTextID(QUuid::createUuid());
        // The id is taken over without checking that a sticker has it. Code that reads the
        // selection must be ready to find no match.
        const QUuid unknown = QUuid::createUuid();
        model.selectStyleSticker(unknown);
        QCOMPARE(model.styleDraft().selectedStickerID(), unknown);
        QVERIFY(!model.styleDraft().selectedTextID());
    }

    void resetGoesBackToTheHomeLook_data() {
        QTest::addColumn<bool>("gradientHome");
        QTest::addColumn<bool>("withThemes");
        // The two rows change both conditions at once: with a solid home page and no themes the
        // draft ends without gradient, theme and image; with the other row it gets all three.
        QTest::newRow("solid home, no catalogue") << false << false;
        QTest::newRow("gradient home, catalogue") << true << true;
    }
    void resetGoesBackToTheHomeLook() {
        QFETCH(bool, gradientHome);
        QFETCH(bool, withThemes);
        test::AppModelFixture fixture;
        EmojiThemeCategory garden{QStringLiteral("garden"), {}, {}, {}, {}, {}, {}, {}};
        garden.items = {icon(QStringLiteral("/t/leaf.png")), icon(QStringLiteral("/t/rose.png"))};
        // The list is filled before the model is made and loaded, so that the reset finds the
        // themes in place.
        if (withThemes) {
            fixture.themes = {garden};
        }
        AppModel& model = fixture.model();
        model.ensureEmojiThemesLoaded();
        if (gradientHome) {
            model.useHomeGradientMode(false);
        }
        StyleDraft& draft = model.styleDraft();
        // Set in both rows, so that with a solid home page the reset really has a gradient to
        // remove.
        draft.setGradientConfiguration(HomeGradientConfiguration::defaultConfiguration());
        draft.setSelectedShape(FolderShapeOption::drawer);
        draft.setSelectedMaterial(FolderMaterialOption::glass);
        addEmojiStickers(model, 2);
        // The drawer set above takes no text labels, so the shape changes before one is added.
        draft.setSelectedShape(FolderShapeOption::classic);
        model.addStyleTextOverlay();
        // Taken after the last edit and right before the reset, since this is the state a single
        // undo has to bring back.
        const StyleDraftSnapshot before = draft.snapshot();

        model.resetStyleDraft();

        QCOMPARE(draft.swatch(), model.home().homeSwatch());
        QCOMPARE(draft.gradientConfiguration().has_value(), gradientHome);
        if (gradientHome) {
            QCOMPARE(*draft.gradientConfiguration(), model.home().homeGradientConfiguration());
        }
        QCOMPARE(draft.selectedShape(), FolderShapeOption::defaultFolder);
        QCOMPARE(draft.selectedMaterial(), FolderMaterialOption::none);
        QCOMPARE(draft.selectedBorder(), FolderBorderOption::none);
        QCOMPARE(draft.selectedDecoration(), FolderDecorationOption::none);
        QCOMPARE(draft.stickerSource(), StyleStickerSource::library);
        // With a catalogue the draft returns to its first theme and that theme's first image, not
        // to an empty choice.
        QCOMPARE(draft.emojiThemeID(), withThemes ? std::optional(garden.id) : std::nullopt);
        QCOMPARE(draft.emojiAssetPath(),
                 withThemes ? std::optional(QStringLiteral("/t/leaf.png")) : std::nullopt);
        // The emoji is cleared as well, so a new one has to be set before another system emoji
        // sticker can be added.
        QVERIFY(draft.systemEmoji().isEmpty());
        QVERIFY(draft.stickers().isEmpty() && draft.textOverlays().isEmpty());
        QVERIFY(!draft.selectedStickerID() && !draft.selectedTextID());
        QCOMPARE(model.statusMessage(),
                 QStringLiteral("Style Studio has been reset to the base configuration."));

        // The selection is no part of an undo step; everything else comes back.
        model.undoStyleStep();
        StyleDraftSnapshot restored = draft.snapshot();
        // The sticker selection is evened out by hand so that one comparison can cover the rest of
        // the snapshot.
        restored.selectedStickerID = before.selectedStickerID;
        QCOMPARE(restored, before);
    }
};

QB_REGISTER_TEST(StyleStickerActionsTest);
#include "tst_StyleStickerActions.moc"
