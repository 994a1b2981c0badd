/*
 * Tests the headlines, subtitles, badges, colours, counters and preview images that the app model
 * works out from the state of its parts. Each test builds its own fixture, changes the workspace,
 * home settings, collections or style draft, and then reads the result back. Several tests go on
 * changing the same model, so their later expectations depend on the steps before them. The
 * helpers translate a short state word into model settings and into the batch look that belongs to
 * it.
 */
#include "appmodel/library/PresetSwatches.h"
#include "support/AppModelFixture.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

namespace {

// A folder counts as processed successfully when its failure message is empty; no separate flag is
// set. All results share one path, so the expected counts also show that entries are counted
// individually and not merged by URL.
ProcessedFolder folder(bool succeeded) {
    ProcessedFolder result;
    result.url = QUrl::fromLocalFile(QStringLiteral("/tmp/folder"));
    if (!succeeded) {
        result.failureMessage = QStringLiteral("failed");
    }
    return result;
}

// Puts the model into one of the four home states: restore, solid, linear or diffuse.
void enterState(AppModel& model, const QString& state) {
    // Any word other than "restore" selects colorize, so a misspelt state would silently behave
    // like "solid".
    model.workspace().setMode(state == "restore" ? ActionMode::restore : ActionMode::colorize);
    const bool gradient = state == "linear" || state == "diffuse";
    model.home().setHomeColorApplicationMode(gradient ? HomeColorApplicationMode::gradient
                                                      : HomeColorApplicationMode::solid);
    // The style is written in every state, even where no gradient is in use. For example, "solid"
    // gives colorize, solid colour mode and a linear style that stays in the background.
    model.home().setHomeGradientConfiguration(model.home().homeGradientConfiguration().updatingStyle(
        state == "diffuse" ? HomeGradientStyle::diffuse : HomeGradientStyle::linear, presetswatches::all()));
}

// The look whose batches the headline counts in that state.
FolderBatchLook lookNamedIn(const QString& state) {
    // Must know the same four words as enterState, because the headline shows a count only if the
    // batch's look matches the current state. Anything unknown falls through to the diffuse look.
    if (state == "restore") {
        return FolderBatchLook::restored;
    }
    if (state == "solid") {
        return FolderBatchLook::solidColor;
    }
    return state == "linear" ? FolderBatchLook::linearGradient : FolderBatchLook::diffuseGradient;
}

} // namespace

class DerivedStateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Four states times two languages give eight rows. The language column holds the text that is
    // handed to the model as its preference.
    void homeTexts_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("idleHeadline");
        QTest::addColumn<QString>("doneHeadline"); // after 3 successes and 1 failure
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("zh restore") << "chinese"
                                    << "restore"
                                    << "拖入文件夹，恢复默认图标"
                                    << "已恢复 3 个文件夹的默认图标"
                                    << "恢复模式仅移除自定义图标，不影响文件夹内容。";
        QTest::newRow("en restore")
            << "english"
            << "restore"
            << "Drop folders to restore the default icon"
            << "Restored the default icon on 3 folders"
            << "Restore mode removes only custom icons and does not affect folder contents.";
        QTest::newRow("zh solid") << "chinese"
                                  << "solid"
                                  << "拖入文件夹，应用当前颜色"
                                  << "已给 3 个文件夹换色"
                                  << "主页换色已开放；拖入即可应用当前颜色，并支持批量处理与恢复。";
        QTest::newRow("en solid") << "english"
                                  << "solid"
                                  << "Drop folders to apply the current color"
                                  << "Updated the color on 3 folders"
                                  << "Home color application is available. Drop folders to apply the current "
                                     "color, with batch processing and restore support.";
        QTest::newRow("zh linear")
            << "chinese"
            << "linear"
            << "拖入文件夹，应用当前渐变"
            << "已给 3 个文件夹应用渐变"
            << "双色渐变支持方向和占比；中间过渡会更柔和，可先实时预览，再决定是否批量应用。";
        QTest::newRow("en linear")
            << "english"
            << "linear"
            << "Drop folders to apply the current gradient"
            << "Applied the gradient to 3 folders"
            << "Two-color gradients support direction and balance, with a softer blend "
               "through the center. Preview it live before applying in batch.";
        QTest::newRow("zh diffuse") << "chinese"
                                    << "diffuse"
                                    << "拖入文件夹，应用当前弥散渐变"
                                    << "已给 3 个文件夹应用弥散渐变"
                                    << "弥散渐变支持多色晕染和面积调节；先看柔和预览，再决定是否批量应用。";
        QTest::newRow("en diffuse")
            << "english"
            << "diffuse"
            << "Drop folders to apply the current diffuse gradient"
            << "Applied the diffuse gradient to 3 folders"
            << "Diffuse gradients support multi-color bloom and spread control. Preview "
               "the soft blend before applying in batch.";
    }
    // Takes one model through a fixed sequence: no batch yet, a partly failed batch, a fully
    // failed one, a batch of another look, and finally a status message. The idle subtitle has to
    // be read before the status is shown, because the status replaces it.
    void homeTexts() {
        QFETCH(QString, language);
        QFETCH(QString, state);
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.setAppLanguagePreference(language);
        enterState(model, state);

        QTEST(model.headline(), "idleHeadline");
        QTEST(model.subtitle(), "subtitle");
        const FolderBatchLook named = lookNamedIn(state);
        // Four results with one failure in the middle: 4 - 1 = 3, the number in the expected
        // headline.
        model.workspace().setRecentFolders({folder(true), folder(false), folder(true), folder(true)}, named);
        QTEST(model.headline(), "doneHeadline");
        // The new list replaces the previous batch. With no success left, the headline returns to
        // the idle invitation instead of reporting zero folders.
        model.workspace().setRecentFolders({folder(false)}, named);
        QTEST(model.headline(), "idleHeadline");
        // A batch of another look did nothing the text names: it is not counted.
        model.workspace().setRecentFolders({folder(true), folder(true), folder(true)},
                                           FolderBatchLook::other);
        QTEST(model.headline(), "idleHeadline");

        // A shown status message takes the subtitle's place; the headline stays.
        model.showStatus(QStringLiteral("status"));
        // The status appears exactly as passed in, whatever the language, so it is compared with a
        // literal and not with a table column.
        QCOMPARE(model.subtitle(), QStringLiteral("status"));
        QTEST(model.headline(), "idleHeadline");
    }

    // The count follows the batch it belongs to across mode switches, both ways.
    void switchingModeAfterABatchDoesNotClaimTheOtherKind() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.setAppLanguagePreference(AppLanguagePreference::english);
        model.workspace().setRecentFolders({folder(true), folder(true), folder(true)},
                                           FolderBatchLook::solidColor);
        QCOMPARE(model.headline(), QStringLiteral("Updated the color on 3 folders"));
        // The batch of three is still the recent one, but it was a colour batch, so restore mode
        // shows its idle text and not "3 folders".
        model.toggleMode();
        QCOMPARE(model.headline(), QStringLiteral("Drop folders to restore the default icon"));
        // Replaces the colour batch. That is why switching back below gives the idle colour text
        // and not the earlier count of three.
        model.workspace().setRecentFolders({folder(true), folder(true)}, FolderBatchLook::restored);
        QCOMPARE(model.headline(), QStringLiteral("Restored the default icon on 2 folders"));
        model.toggleMode();
        QCOMPARE(model.headline(), QStringLiteral("Drop folders to apply the current color"));
    }

    void badgesInBothLanguages() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // The English badge translates the swatch name and writes the hex value in capitals:
        // "#b67a94" is shown as "#B67A94".
        model.home().setHomeSwatch({QStringLiteral("玫瑰灰"), QStringLiteral("#b67a94")});
        QCOMPARE(model.selectedBadgeText(), QStringLiteral("Rose Ash · #B67A94"));
        model.setAppLanguagePreference(AppLanguagePreference::chinese);
        QCOMPARE(model.selectedBadgeText(), QStringLiteral("玫瑰灰 · #B67A94"));
        // The draft was given no colour of its own in this test, and its badge shows the home
        // swatch.
        QCOMPARE(model.styleDraftBadgeText(), QStringLiteral("玫瑰灰 · #B67A94"));

        // Unparsable colour text: system blue to draw with, the text itself on the badge.
        model.home().setHomeSwatch({QStringLiteral("x"), QStringLiteral("oops")});
        QCOMPARE(model.selectedColor(), Color::systemBlue().toQColor());
        // Capitals are applied to the raw text without parsing it, so "oops" becomes "OOPS". The
        // name "x" is shown unchanged.
        QCOMPARE(model.selectedBadgeText(), QStringLiteral("x · OOPS"));
    }

    // Only stickers with something to draw are counted. One whose emoji is just white space and
    // that has no image is skipped; one with an image path counts even if its emoji is blank. The
    // first list therefore gives 1 out of 2.
    void decorationBadgeCountsDrawnStickers() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        StyleDraft& draft = model.styleDraft();
        EmojiStickerConfiguration blank;
        blank.systemEmoji = QStringLiteral(" \n");
        EmojiStickerConfiguration image;
        image.assetPath = QStringLiteral("/a.png");
        image.systemEmoji = QStringLiteral(" ");
        draft.setStickers({blank, image});

        draft.setSelectedDecoration(FolderDecorationOption::emoji);
        QCOMPARE(model.styleDecorationBadgeText(), QStringLiteral("1 emoji icon"));
        // With nothing to draw, the badge falls back to the plain name of the decoration instead
        // of showing a zero.
        draft.setStickers({blank});
        QCOMPARE(model.styleDecorationBadgeText(), QStringLiteral("Emoji Icons"));
        model.setAppLanguagePreference(AppLanguagePreference::chinese);
        QCOMPARE(model.styleDecorationBadgeText(), QStringLiteral("Emoji 图标"));
        // Both entries are copies of one sticker and so carry the same id, yet they count as two:
        // the badge does not merge duplicates.
        draft.setStickers({image, image});
        QCOMPARE(model.styleDecorationBadgeText(), QStringLiteral("2 个 Emoji"));

        // Without the emoji decoration no sticker is drawn or selected.
        draft.setSelectedStickerID(image.id);
        QVERIFY(draft.selectedSticker());
        // Changing the decoration is enough to hide the stickers and the selection; neither the
        // list nor the selected id is cleared first.
        draft.setSelectedDecoration(FolderDecorationOption::none);
        QVERIFY(draft.drawableStickers().isEmpty());
        QVERIFY(!draft.selectedSticker());
    }

    void styleConfigurationOfTheDraft() {
        test::AppModelFixture fixture;
        StyleDraft& draft = fixture.model().styleDraft();
        // An overlay holding just spaces is dropped from the resulting style, so of the two
        // overlays set here only "Hi" is left.
        ShapeTextOverlayConfiguration blank;
        blank.text = QStringLiteral("  ");
        ShapeTextOverlayConfiguration words;
        words.text = QStringLiteral("Hi");
        draft.setTextOverlays({blank, words});
        draft.setSelectedMaterial(FolderMaterialOption::glass);

        draft.setSelectedShape(FolderShapeOption::defaultFolder);
        // The default folder is not passed on as a shape of its own: it becomes classic with
        // usesSystemShape set. That flag is what separates it from a draft where classic itself
        // was chosen. The glass material set above does not reach the style with this shape.
        FolderStyleConfiguration style = draft.currentStyleConfiguration();
        QCOMPARE(style.shape, FolderShapeOption::classic);
        QVERIFY(style.usesSystemShape);
        QCOMPARE(style.material, FolderMaterialOption::none);
        QCOMPARE(style.textOverlays, QList{words});

        // The draft still has its overlays, but this shape takes no text, so the style comes out
        // without them. The model's own query below must agree with that.
        draft.setSelectedShape(FolderShapeOption::drawer);
        QVERIFY(draft.currentStyleConfiguration().textOverlays.isEmpty());
        QVERIFY(!draft.currentStyleConfiguration().usesSystemShape);
        QVERIFY(!fixture.model().currentShapeSupportsTextOverlays());
    }

    // A draft gradient counts only with the default folder shape.
    void draftGradientNeedsTheDefaultShape() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        StyleDraft& draft = model.styleDraft();
        draft.setGradientConfiguration(HomeGradientConfiguration::defaultConfiguration());
        draft.setSelectedShape(FolderShapeOption::classic);
        QVERIFY(!model.isStyleDefaultGradientActive());
        // Keeps the image drawn while a gradient is set, then removes the gradient and draws
        // again. Equal images show that the gradient had no influence with this shape.
        const QImage withGradient = model.styleStudioPreviewIcon();
        draft.setGradientConfiguration(std::nullopt);
        QCOMPARE(withGradient, model.styleStudioPreviewIcon()); // drawn in the solid draft colour
        // Puts the gradient back, so that the badge and accent checks run with a gradient that is
        // present but inactive. Without this step they would pass trivially.
        draft.setGradientConfiguration(HomeGradientConfiguration::defaultConfiguration());
        QCOMPARE(model.styleDraftBaseBadgeText(), model.styleDraftBadgeText());
        QCOMPARE(model.styleDraftAccentColor(), model.styleDraftColor());

        // Only the shape changes here. The stored gradient becomes active at once, and the accent
        // moves from the draft colour to the gradient's average colour.
        draft.setSelectedShape(FolderShapeOption::defaultFolder);
        QVERIFY(model.isStyleDefaultGradientActive());
        QCOMPARE(model.styleDraftAccentColor(),
                 HomeGradientConfiguration::defaultConfiguration().averageColor().toQColor());
    }

    // Restore mode shows the plain folder whatever the colour mode; the accent still follows it.
    void restorePreviewAndAccent() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        // The gradient mode is chosen before the switch to restore, so the checks see both
        // settings at once. The gradient then counts as inactive and the preview is the bare
        // folder, but the accent is still the gradient's average.
        model.home().setHomeColorApplicationMode(HomeColorApplicationMode::gradient);
        model.workspace().setMode(ActionMode::restore);
        QCOMPARE(model.previewIcon(), test::sharedIconService().baseFolderIcon());
        QVERIFY(!model.isHomeGradientActive());
        QCOMPARE(model.homeAccentColor(), model.home().homeGradientConfiguration().averageColor().toQColor());
    }

    // One and the same swatch is put in both lists and each counter reports 1, so being saved does
    // not keep a colour out of the recent count, or the other way round.
    void countersOfTheFavouritesPage() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.collections().setSavedSwatches({presetswatches::startColor()});
        model.collections().setRecentAppliedSwatches({presetswatches::startColor()});
        QCOMPARE(model.favoriteColorCollectionCount(), 1);
        QCOMPARE(model.recentUsageCount(), 1);
    }
};

QB_REGISTER_TEST(DerivedStateTest);
#include "tst_DerivedState.moc"
