/*
 * Exercises the layer section of the studio: adding text, choosing a decoration, typing an emoji,
 * picking theme icons and selecting layers. A test prepares the draft in its own InterfaceFixture,
 * shows the window, reveals the section and then acts through clicks, keys or input method events.
 * Results are read from the draft first and then from the items, which may follow a moment later
 * and are polled where they do. Many tests end by undoing, because the number of undo steps an
 * action costs is part of what they check. The last test also looks at the pixels of the grabbed
 * window.
 */
#include "InterfaceFixture.h"
#include "StudioSectionsFixture.h"
#include "StudioThemeFixture.h"
#include "support/StickerSamples.h"
#include "support/TestRegistry.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;
using qb::test::emojiSticker;
using qb::test::InterfaceFixture;
using namespace qb::test::studiosections;

namespace {

// What an input method does when the user picks an emoji or pastes through it: one committed string.
void commitText(const QString& committed) {
    // sendEvent delivers before it returns and does not take ownership, so an event on the stack
    // is fine. It goes to whatever has focus, which is why callers wait for the field to be
    // focused first.
    QInputMethodEvent event;
    // The whole string arrives as one commit with no preedit text, so an emoji made of several
    // code points is not split up as single key presses would split it.
    event.setCommitString(committed);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
}

// Sets nothing but the path. With no theme recorded, the layer strip has no title to take from the
// sticker.
EmojiStickerConfiguration imageSticker(const QString& path) {
    EmojiStickerConfiguration sticker;
    sticker.assetPath = path;
    return sticker;
}

// Whether a strongly coloured pixel shows inside `rect` (scene coordinates) of the grab.
bool showsColourIn(const QImage& grab, const QRectF& rect) {
    // Item rectangles are in logical units and the grab is in device pixels. At a ratio of 2, a 30
    // x 40 item at (10, 20) becomes 60 x 80 at (20, 40). Rounding goes outwards, and the
    // intersection keeps pixelColor from being asked for points outside the image.
    const QRect pixels =
        QRectF(rect.topLeft() * grab.devicePixelRatio(), rect.size() * grab.devicePixelRatio())
            .toAlignedRect()
            .intersected(grab.rect());
    // bottom() and right() are inclusive in QRect. For an empty rectangle they lie before top()
    // and left(), so the loops do not run and the answer is false.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor colour = grab.pixelColor(x, y);
            // Both values run from 0 to 255. Grey has saturation 0 and dark text a low value, so
            // neither counts. RGB (240, 80, 80) has saturation 170 and value 240 and does count; a
            // pale (240, 200, 200) has a saturation of about 42 and does not.
            if (colour.hsvSaturation() > 140 && colour.value() > 140) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class StudioSectionLayersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The row names differ from the enum names, for instance "note" is envelope and "document" is
    // soft. Four shapes offer the button and three do not.
    void addTextFollowsTheShape_data() {
        QTest::addColumn<FolderShapeOption>("shape");
        QTest::addColumn<bool>("offered");
        QTest::newRow("default folder") << FolderShapeOption::defaultFolder << true;
        QTest::newRow("layered") << FolderShapeOption::classic << true;
        QTest::newRow("document") << FolderShapeOption::soft << true;
        QTest::newRow("note") << FolderShapeOption::envelope << true;
        QTest::newRow("system") << FolderShapeOption::geometric << false;
        QTest::newRow("drawer") << FolderShapeOption::drawer << false;
        QTest::newRow("ticket") << FolderShapeOption::ticket << false;
    }

    // "Add Text" shows only for shapes that carry labels; it adds a selected label as one undo step.
    void addTextFollowsTheShape() {
        QFETCH(FolderShapeOption, shape);
        QFETCH(bool, offered);
        InterfaceFixture ui(sectionsPage());
        StyleDraft& draft = ui.model().styleDraft();
        draft.setSelectedShape(shape);
        QVERIFY(ui.show());
        reveal(ui, QStringLiteral("layer"));
        QCOMPARE(ui.isShown(QStringLiteral("studioAddTextButton")), offered);
        // Without the button there is nothing to click, so the rest applies just to the shapes
        // that offer it.
        if (!offered) {
            return;
        }
        ui.click(QStringLiteral("studioAddTextButton"));
        QCOMPARE(draft.textOverlays().size(), 1);
        // The new label has to be the selected one as well, so that it can be edited straight
        // away.
        QCOMPARE(draft.selectedTextID(), draft.textOverlays().first().id);
        ui.model().undoStyleStep();
        QVERIFY(draft.textOverlays().isEmpty());
    }

    // The emoji tile opens the emoji block as an undo step; "No Decoration" hides the block and the
    // layers while the stickers stay in the draft.
    void decorationTilesShowAndHideTheEmojiBlock() {
        InterfaceFixture ui(sectionsPage());
        StyleDraft& draft = ui.model().styleDraft();
        draft.setSelectedDecoration(FolderDecorationOption::none);
        // The sticker is there from the start although the decoration is off. The block must stay
        // hidden all the same, which shows that the decoration decides and not the sticker list.
        draft.setStickers({emojiSticker(QStringLiteral("🌷"))});
        QVERIFY(ui.show());
        reveal(ui, QStringLiteral("layer"));
        QVERIFY(ui.item(QStringLiteral("studioNoDecorationTile"))->property("isSelected").toBool());
        QVERIFY(!ui.isShown(QStringLiteral("studioEmojiBlock")));

        ui.click(QStringLiteral("studioEmojiTile"));
        QCOMPARE(draft.selectedDecoration(), FolderDecorationOption::emoji);
        // The layer panel can appear right after the tile is pressed because the draft already
        // holds a sticker.
        QTRY_VERIFY(ui.isShown(QStringLiteral("studioLayerPanel")));
        QVERIFY(ui.item(QStringLiteral("studioEmojiTile"))->property("isSelected").toBool());

        ui.click(QStringLiteral("studioNoDecorationTile"));
        QCOMPARE(draft.selectedDecoration(), FolderDecorationOption::none);
        QTRY_VERIFY(!ui.isShown(QStringLiteral("studioEmojiBlock")));
        // Turning the decoration off hides the sticker without deleting it, so turning it on again
        // brings the same layers back.
        QCOMPARE(draft.stickers().size(), 1);

        // Each tile press was one step: the first undo returns to emoji, the second to the none
        // the test started with.
        ui.model().undoStyleStep();
        QCOMPARE(draft.selectedDecoration(), FolderDecorationOption::emoji);
        ui.model().undoStyleStep();
        QCOMPARE(draft.selectedDecoration(), FolderDecorationOption::none);

        // A decoration only kits carry selects neither tile and shows no emoji block.
        draft.setSelectedDecoration(FolderDecorationOption::ribbon);
        // This is the tile that has to change, so it is the one waited for; the emoji tile was
        // already unselected after the undo.
        QTRY_VERIFY(!ui.item(QStringLiteral("studioNoDecorationTile"))->property("isSelected").toBool());
        QVERIFY(!ui.item(QStringLiteral("studioEmojiTile"))->property("isSelected").toBool());
        QVERIFY(!ui.isShown(QStringLiteral("studioEmojiBlock")));
    }

    // The limit counts characters as a reader sees them, not code units. The family is four people
    // and three joiners, 11 UTF-16 units, yet one character; a flag is two code points and also
    // one.
    void emojiFieldKeepsTwoCharacters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("family") << QStringLiteral("👨‍👩‍👧‍👦")
                                << QStringLiteral("👨‍👩‍👧‍👦");
        QTest::newRow("flag") << QStringLiteral("🇯🇵") << QStringLiteral("🇯🇵");
        QTest::newRow("three emoji") << QStringLiteral("😀🌷🐱") << QStringLiteral("😀🌷");
        // The thumb with its skin tone is the first character and the French flag the second, so
        // the German flag is dropped whole and no half of a flag remains.
        QTest::newRow("skin tone and flag")
            << QStringLiteral("👍🏽🇫🇷🇩🇪") << QStringLiteral("👍🏽🇫🇷");
        // Spaces around the text are removed before counting; otherwise the two in front would
        // already use up the limit.
        QTest::newRow("between spaces") << QStringLiteral("  🌷 ") << QStringLiteral("🌷");
        QTest::newRow("three letters") << QStringLiteral("abc") << QStringLiteral("ab");
    }

    // The field hands what the input method commits to the model and shows what the model keeps;
    // "Add" then adds that text as a selected sticker, and Return adds nothing.
    void emojiFieldKeepsTwoCharacters() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        InterfaceFixture ui(sectionsPage());
        StyleDraft& draft = ui.model().styleDraft();
        draft.setSelectedDecoration(FolderDecorationOption::emoji);
        // The source decides which panel shows: the field belongs to the system emoji source and
        // the library panel must be hidden.
        draft.setStickerSource(StyleStickerSource::systemEmoji);
        QVERIFY(ui.show());
        reveal(ui, QStringLiteral("layer"));
        QVERIFY(ui.isShown(QStringLiteral("studioSystemEmojiPanel")));
        QVERIFY(!ui.isShown(QStringLiteral("studioLibraryPanel")));
        QCOMPARE(text(ui, QStringLiteral("studioEmojiField"), "placeholderText"),
                 QStringLiteral("Type or paste an emoji"));

        // Focus may come after the click has returned, and commitText sends to the focused object,
        // so the test waits here.
        ui.click(QStringLiteral("studioEmojiField"));
        QTRY_VERIFY(ui.item(QStringLiteral("studioEmojiField"))->hasActiveFocus());
        commitText(typed);
        // The event is handled before commitText returns, so the draft is compared at once. The
        // field is then polled, because its text has to be replaced by what the model kept, for
        // example two emoji out of three.
        QCOMPARE(draft.systemEmoji(), kept);
        QTRY_COMPARE(text(ui, QStringLiteral("studioEmojiField")), kept);

        QTest::keyClick(ui.window(), Qt::Key_Return);
        QVERIFY(draft.stickers().isEmpty());

        ui.click(QStringLiteral("studioAddEmojiButton"));
        QCOMPARE(draft.stickers().size(), 1);
        // If the sticker had no emoji, value_or would give an empty string, which differs from the
        // kept text in every row.
        QCOMPARE(draft.stickers().first().systemEmoji.value_or(QString()), kept);
        QCOMPARE(draft.selectedStickerID(), draft.stickers().first().id);
        QTRY_COMPARE(text(ui, QStringLiteral("studioLayerChip.0"), "label"), kept);
        ui.model().undoStyleStep();
        QVERIFY(draft.stickers().isEmpty());
    }

    // Clearing the field stores the empty text and keeps the decoration and source; "Add" with a
    // blank field adds nothing.
    void clearedFieldAddsNothing() {
        InterfaceFixture ui(sectionsPage());
        StyleDraft& draft = ui.model().styleDraft();
        draft.setSelectedDecoration(FolderDecorationOption::emoji);
        draft.setStickerSource(StyleStickerSource::systemEmoji);
        // Gives the field something to clear; the wait after reveal confirms that it reached the
        // field.
        draft.setSystemEmoji(QStringLiteral("🌷"));
        QVERIFY(ui.show());
        reveal(ui, QStringLiteral("layer"));
        QTRY_COMPARE(text(ui, QStringLiteral("studioEmojiField")), QStringLiteral("🌷"));
        ui.click(QStringLiteral("studioEmojiField"));
        QTRY_VERIFY(ui.item(QStringLiteral("studioEmojiField"))->hasActiveFocus());
        // Selects everything first so that a single Backspace empties the field, however many code
        // units the emoji takes.
        QTest::keyClick(ui.window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui.window(), Qt::Key_Backspace);
        QCOMPARE(draft.systemEmoji(), QString());
        // An empty field must not be taken as switching stickers off: the decoration and the
        // source stay as they were.
        QCOMPARE(draft.selectedDecoration(), FolderDecorationOption::emoji);
        QCOMPARE(draft.stickerSource(), StyleStickerSource::systemEmoji);
        ui.click(QStringLiteral("studioAddEmojiButton"));
        QVERIFY(draft.stickers().isEmpty());
    }

    // The source buttons switch the panel under them; the layer strip lists only drawn stickers, a
    // picture that no theme or import names reads "Icon", and a chip selects its sticker without an
    // undo step.
    void sourcesAndLayerChips() {
        InterfaceFixture ui(sectionsPage());
        StyleDraft& draft = ui.model().styleDraft();
        draft.setSelectedDecoration(FolderDecorationOption::emoji);
        draft.setStickerSource(StyleStickerSource::library);
        // Removes its files when it goes out of scope, so it has to live as long as the picture is
        // shown.
        QTemporaryDir images;
        const QString catPath = images.filePath(QStringLiteral("cat.png"));
        QImage cat(64, 64, QImage::Format_ARGB32);
        cat.fill(QColor(QStringLiteral("#E0A050")));
        QVERIFY(cat.save(catPath));
        // The middle sticker is blank and draws nothing. The count is therefore 2, and chip
        // numbers follow the drawn stickers instead of the list: chip 1 stands for stickers[2].
        const QList<EmojiStickerConfiguration> stickers{
            imageSticker(catPath), emojiSticker(QStringLiteral("  ")), emojiSticker(QStringLiteral("🐱"))};
        draft.setStickers(stickers);
        draft.setSelectedStickerID(stickers[0].id);
        QVERIFY(ui.show());
        reveal(ui, QStringLiteral("layer"));
        QVERIFY(ui.isShown(QStringLiteral("studioLibraryPanel")));
        QCOMPARE(text(ui, QStringLiteral("studioLayerCount")), QStringLiteral("2"));
        QCOMPARE(text(ui, QStringLiteral("studioLayerChip.0"), "label"), QStringLiteral("Icon"));
        QCOMPARE(text(ui, QStringLiteral("studioLayerChip.1"), "label"), QStringLiteral("🐱"));
        QVERIFY(!ui.item(QStringLiteral("studioLayerChip.2")));

        // Records the setup made directly on the draft before the undo state is read, so that what
        // is compared after the click is the effect of the click alone.
        ui.model().recordStyleSnapshotIfNeeded();
        const bool couldUndo = ui.model().canUndoStyleStep();
        ui.click(QStringLiteral("studioLayerChip.1"));
        QCOMPARE(draft.selectedStickerID(), stickers[2].id);
        QCOMPARE(ui.model().canUndoStyleStep(), couldUndo);
        // The snapshot also has to carry the new selection, even though selecting is not an undo
        // step.
        QCOMPARE(draft.snapshot().selectedStickerID, std::optional(stickers[2].id));

        ui.click(QStringLiteral("studioSourceButton.systemEmoji"));
        QCOMPARE(draft.stickerSource(), StyleStickerSource::systemEmoji);
        QTRY_VERIFY(ui.isShown(QStringLiteral("studioSystemEmojiPanel")));
        QVERIFY(!ui.isShown(QStringLiteral("studioLibraryPanel")));
        // The button records before and after the switch, so the second undo brings the library back.
        ui.model().undoStyleStep();
        ui.model().undoStyleStep();
        QCOMPARE(draft.stickerSource(), StyleStickerSource::library);

        // The import button adds nothing here; it takes the user to the page where assets are
        // managed.
        ui.click(QStringLiteral("studioImportAssetsButton"));
        QCOMPARE(ui.model().property("currentPage").toString(), QStringLiteral("myAssets"));
    }

    // A theme chip makes its theme the draft's and marks the first icon without adding anything;
    // each press on an icon card adds a sticker, the same icon again included, as one undo step.
    void themeChipsAndIconCardsAddStickers() {
        // Kept outside the interface's lifetime: it is declared first and so destroyed last, and
        // the options hold a loader taken from it.
        qb::test::StudioThemeFixture themes;
        InterfaceFixture::Options options = sectionsPage();
        options.loadEmojiThemes = themes.loader();
        InterfaceFixture ui(options);
        ui.model().ensureEmojiThemesLoaded();
        StyleDraft& draft = ui.model().styleDraft();
        draft.setSelectedDecoration(FolderDecorationOption::emoji);
        draft.setStickerSource(StyleStickerSource::library);
        QVERIFY(ui.show());
        reveal(ui, QStringLiteral("layer"));

        ui.click(QStringLiteral("studioThemeChip.animals"));
        QCOMPARE(draft.emojiThemeID(), std::optional(QStringLiteral("animals")));
        QVERIFY(draft.stickers().isEmpty());
        // The animals theme has ten icons, so card 9 appearing means that the whole theme has been
        // laid out.
        QTRY_VERIFY(ui.item(QStringLiteral("studioIconCard.9")));
        QTRY_VERIFY(ui.item(QStringLiteral("studioIconCard.0"))->property("isSelected").toBool());

        const EmojiThemeIcon third = themes.themes()[1].items[2];
        // Each card's tooltip names its icon.
        QCOMPARE(ui.item(QStringLiteral("studioIconCard.2"))->property("title").toString(), third.title);
        QVERIFY(!third.title.isEmpty());
        // Pressing the same card twice must give two separate stickers; a card adds and does not
        // toggle.
        ui.click(QStringLiteral("studioIconCard.2"));
        ui.click(QStringLiteral("studioIconCard.2"));
        QCOMPARE(draft.stickers().size(), 2);
        for (const EmojiStickerConfiguration& sticker : draft.stickers()) {
            QCOMPARE(sticker.assetPath, std::optional(third.imagePath));
            QCOMPARE(sticker.themeID, std::optional(QStringLiteral("animals")));
        }
        QCOMPARE(draft.selectedStickerID(), draft.stickers().last().id);
        // The mark follows the selected sticker, so it moves from the first card, marked by
        // default, to the card that was pressed.
        QTRY_VERIFY(ui.item(QStringLiteral("studioIconCard.2"))->property("isSelected").toBool());
        QTRY_COMPARE(text(ui, QStringLiteral("studioLayerCount")), QStringLiteral("2"));
        ui.grab(QStringLiteral("studio-layers-library-en-1600x1020"));

        // One undo per press: the count goes from 2 to 1 and then to 0.
        ui.model().undoStyleStep();
        QCOMPARE(draft.stickers().size(), 1);
        ui.model().undoStyleStep();
        QVERIFY(draft.stickers().isEmpty());
    }

    // Produces a window grab for each language and size with two emoji layers, the second one
    // selected, and checks the Chinese wording on the way.
    void isGrabbedInBothLanguages() {
        for (const bool chinese : {false, true}) {
            for (const QSize size : kGrabSizes) {
                InterfaceFixture ui(sectionsPage(chinese));
                StyleDraft& draft = ui.model().styleDraft();
                draft.setSelectedShape(FolderShapeOption::classic);
                draft.setSelectedDecoration(FolderDecorationOption::emoji);
                draft.setStickerSource(StyleStickerSource::systemEmoji);
                draft.setSystemEmoji(QStringLiteral("🌷"));
                const QList<EmojiStickerConfiguration> stickers{emojiSticker(QStringLiteral("🌷")),
                                                                emojiSticker(QStringLiteral("🐱"))};
                draft.setStickers(stickers);
                draft.setSelectedStickerID(stickers[1].id);
                QVERIFY(ui.show(size.width(), size.height()));
                reveal(ui, QStringLiteral("layer"));
                if (chinese) {
                    // In Chinese the count carries a measure word, where the English interface
                    // shows the bare number.
                    QCOMPARE(text(ui, QStringLiteral("studioLayerCount")), QStringLiteral("2 个"));
                    QCOMPARE(text(ui, QStringLiteral("studioEmojiField"), "placeholderText"),
                             QStringLiteral("输入或粘贴一个 emoji"));
                }
                // The returned image is used for the pixel check that follows, so the picture that
                // was grabbed is also the one that is tested.
                const QImage window = ui.grab(grabName(QStringLiteral("layers"), chinese, size));
                // A typed emoji reads in its colours, not in a font's monochrome glyph.
                QVERIFY(showsColourIn(window, ui.sceneRect(QStringLiteral("studioLayerChip.1"))));
            }
        }
    }
};

QB_REGISTER_TEST(StudioSectionLayersTest);
#include "tst_StudioSectionLayers.moc"
