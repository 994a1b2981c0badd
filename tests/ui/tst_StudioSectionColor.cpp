/*
 * Drives the colour section of the studio through a window and checks that the style draft and the
 * visible items agree. A window test builds its own InterfaceFixture, puts the draft into a
 * starting state, shows the window and then clicks items by object name. The draft and the undo
 * history belong to the fixture's model, so they do not carry over from one test to the next.
 * After most clicks the draft is compared at once, while item properties that follow it are polled
 * with QTRY macros. The eyedropper title rule is tested as a plain function without a window.
 */
#include "InterfaceFixture.h"
#include "StudioSectionsFixture.h"
#include "StudioThemeFixture.h"
#include "support/TestRegistry.h"
#include "ui/controls/SwatchLook.h"
#include "ui/studio/sections/StudioColorPresenter.h"

#include <QTest>

using namespace qb;
using qb::test::InterfaceFixture;
using namespace qb::test::studiosections;

namespace {

// Two stops of equal share, running left to right. The gradient card is expected to describe
// exactly this as "Two-color gradient · Horizontal", so changing the style, the direction or the
// number of swatches changes that text.
HomeGradientConfiguration twoColorGradient() {
    HomeGradientConfiguration gradient;
    gradient.style = HomeGradientStyle::linear;
    gradient.direction = HomeGradientDirection::leftToRight;
    gradient.swatches = {{QStringLiteral("Coral"), QStringLiteral("#F08A7E")},
                         {QStringLiteral("Sky"), QStringLiteral("#7EB6F0")}};
    // One weight per swatch, in the same order, adding up to 1.
    gradient.segmentWeights = {0.5, 0.5};
    return gradient;
}

// A missing item counts as not selected, so a negative answer says nothing about whether the item
// exists.
bool isSelected(const InterfaceFixture& ui, const QString& objectName) {
    const QQuickItem* item = ui.item(objectName);
    return item && item->property("isSelected").toBool();
}

} // namespace

class StudioSectionColorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A solid draft: the eight first built-in colours, the colour card and the eyedropper; no gradient
    // card, no saved colours and no quick access while those lists are empty. A colour click is one
    // undoable step.
    void solidDraftPicksBuiltInColours() {
        InterfaceFixture ui(sectionsPage());
        StyleDraft& draft = ui.model().styleDraft();
        // An empty optional is what makes the draft solid.
        draft.setGradientConfiguration(std::nullopt);
        // The first preset is chosen so that tile 0 starts out selected and the click on tile 2
        // has to move the mark.
        draft.setSwatch(ui.model().presetSwatchValues().at(0));
        QVERIFY(ui.show());

        QVERIFY(!ui.isShown(QStringLiteral("studioGradientCard")));
        QVERIFY(ui.isShown(QStringLiteral("studioFeaturedSwatches")));
        QVERIFY(ui.isShown(QStringLiteral("studioColorTools")));
        QVERIFY(!ui.isShown(QStringLiteral("studioSavedColors")));
        QVERIFY(!ui.isShown(QStringLiteral("studioQuickAccess")));
        // Indices start at zero, so tile 7 is the eighth and last; a lookup for tile 8 must find
        // nothing.
        QVERIFY(ui.item(QStringLiteral("studioFeaturedSwatch.7")));
        QVERIFY(!ui.item(QStringLiteral("studioFeaturedSwatch.8")));
        QVERIFY(isSelected(ui, QStringLiteral("studioFeaturedSwatch.0")));

        // A copy, because draft is a reference to the live object and changes with the click.
        const ColorSwatch before = draft.swatch();
        const ColorSwatch third = ui.model().presetSwatchValues().at(2);
        ui.click(QStringLiteral("studioFeaturedSwatch.2"));
        QCOMPARE(draft.swatch(), third);
        // Waits for the item to follow the draft. Once the new tile is marked, the old one can be
        // checked without waiting.
        QTRY_VERIFY(isSelected(ui, QStringLiteral("studioFeaturedSwatch.2")));
        QVERIFY(!isSelected(ui, QStringLiteral("studioFeaturedSwatch.0")));
        // The card shows its hex in upper case whatever case the preset uses, hence the
        // conversion.
        QCOMPARE(text(ui, QStringLiteral("studioCustomColorCard"), "hex"), third.hex.toUpper());

        ui.model().undoStyleStep();
        QCOMPARE(draft.swatch(), before);
        QTRY_VERIFY(isSelected(ui, QStringLiteral("studioFeaturedSwatch.0")));
    }

    // With the default folder the gradient is the base: only its card shows, and "Use Solid" drops it
    // in one undoable step. With another shape the card offers the default folder back and the
    // solid tools stay; a colour then keeps the gradient.
    void gradientCardSwitchesBetweenGradientAndSolid() {
        InterfaceFixture ui(sectionsPage());
        StyleDraft& draft = ui.model().styleDraft();
        // The gradient and the default folder are both needed for the gradient to be the base; the
        // second half of the test keeps the gradient and changes just the shape.
        draft.setGradientConfiguration(twoColorGradient());
        draft.setSelectedShape(FolderShapeOption::defaultFolder);
        QVERIFY(ui.show());

        QVERIFY(ui.isShown(QStringLiteral("studioGradientCard")));
        QVERIFY(!ui.isShown(QStringLiteral("studioFeaturedSwatches")));
        QVERIFY(!ui.isShown(QStringLiteral("studioColorTools")));
        QCOMPARE(text(ui, QStringLiteral("studioGradientBadge")),
                 QStringLiteral("Two-color gradient · Horizontal"));
        QCOMPARE(text(ui, QStringLiteral("studioGradientCardButton"), "title"), QStringLiteral("Use Solid"));
        ui.grab(QStringLiteral("studio-color-gradient-en-1600x1020"));

        // Removes the gradient from the draft itself, so the solid tools come back and the card
        // has nothing left to show.
        ui.click(QStringLiteral("studioGradientCardButton"));
        QVERIFY(!draft.gradientConfiguration());
        QTRY_VERIFY(ui.isShown(QStringLiteral("studioFeaturedSwatches")));
        QVERIFY(!ui.isShown(QStringLiteral("studioGradientCard")));
        ui.model().undoStyleStep();
        QVERIFY(draft.gradientConfiguration());
        QTRY_VERIFY(ui.isShown(QStringLiteral("studioGradientCard")));

        // The shape is set straight on the draft instead of by a click, so the snapshot is taken
        // here, while the draft still has the default folder.
        ui.model().recordStyleSnapshotIfNeeded();
        draft.setSelectedShape(FolderShapeOption::classic);
        QTRY_VERIFY(ui.isShown(QStringLiteral("studioFeaturedSwatches")));
        QVERIFY(ui.isShown(QStringLiteral("studioGradientCard")));
        QCOMPARE(text(ui, QStringLiteral("studioGradientCopy")),
                 QStringLiteral("Switch back to the default folder to keep using this gradient."));
        QCOMPARE(text(ui, QStringLiteral("studioGradientCardButton"), "title"),
                 QStringLiteral("Default Folder"));

        // Unlike "Use Solid", picking a colour under another shape changes the swatch and leaves
        // the stored gradient in place, ready for a return to the default folder.
        ui.click(QStringLiteral("studioFeaturedSwatch.4"));
        QCOMPARE(draft.swatch(), ui.model().presetSwatchValues().at(4));
        QVERIFY(draft.gradientConfiguration());

        // The same button now has its other role: it sets the shape and does not touch the
        // gradient. With the default folder back the gradient is the base again, which hides the
        // solid tools, and one undo restores the classic shape.
        ui.click(QStringLiteral("studioGradientCardButton"));
        QCOMPARE(draft.selectedShape(), FolderShapeOption::defaultFolder);
        QTRY_VERIFY(!ui.isShown(QStringLiteral("studioFeaturedSwatches")));
        ui.model().undoStyleStep();
        QCOMPARE(draft.selectedShape(), FolderShapeOption::classic);
    }

    // Saved colours are selected by name and hex together: the same hex under another name is not
    // the draft's colour.
    void savedColoursMatchByNameAndHex() {
        InterfaceFixture ui(sectionsPage());
        StyleDraft& draft = ui.model().styleDraft();
        draft.setGradientConfiguration(std::nullopt);
        const ColorSwatch preset = ui.model().presetSwatchValues().at(1);
        draft.setSwatch(preset);
        // "Mine" repeats the hex of preset 1 under another name. Matching by hex alone would mark
        // both featured tile 1 and saved tile 0.
        ui.model().collections().setSavedSwatches(
            {{QStringLiteral("Mine"), preset.hex}, {QStringLiteral("Moss"), QStringLiteral("#8A9A5B")}});
        QVERIFY(ui.show());

        QVERIFY(ui.isShown(QStringLiteral("studioSavedColors")));
        QVERIFY(isSelected(ui, QStringLiteral("studioFeaturedSwatch.1")));
        QVERIFY(!isSelected(ui, QStringLiteral("studioSavedSwatch.0")));

        ui.click(QStringLiteral("studioSavedSwatch.1"));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(draft.swatch(), (ColorSwatch{QStringLiteral("Moss"), QStringLiteral("#8A9A5B")}));
        QTRY_VERIFY(isSelected(ui, QStringLiteral("studioSavedSwatch.1")));
        QVERIFY(!isSelected(ui, QStringLiteral("studioFeaturedSwatch.1")));
    }

    // Six newest kits show; a kit fills the draft (material and border included) and one undo brings
    // the earlier draft back.
    void kitChipsOpenKitsAsOneUndoableStep() {
        InterfaceFixture ui(sectionsPage());
        StyleDraft& draft = ui.model().styleDraft();
        draft.setGradientConfiguration(std::nullopt);
        draft.setSelectedShape(FolderShapeOption::defaultFolder);
        QList<StyleKitPreset> kits;
        // Seven kits for six chips, so the last one must be left out. Names count down from "Kit
        // 7" at index 0 to "Kit 1" at index 6, which puts the newest first: chips 0 to 5 stand for
        // Kit 7 to Kit 2. Just the first has an unreadable colour; the chip clicked later has a
        // real one.
        for (int i = 0; i < 7; ++i) {
            StyleKitPreset kit;
            kit.id = QUuid::createUuid();
            kit.name = QStringLiteral("Kit %1").arg(7 - i);
            kit.colorHex = i == 0 ? QStringLiteral("not a colour") : QStringLiteral("#C48A6A");
            kit.shape = FolderShapeOption::envelope;
            kit.material = FolderMaterialOption::pearl;
            kit.border = FolderBorderOption::dashed;
            kits << kit;
        }
        ui.model().collections().setSavedStyleKits(kits);
        QVERIFY(ui.show());

        QVERIFY(ui.isShown(QStringLiteral("studioQuickAccess")));
        QVERIFY(ui.item(QStringLiteral("studioKitChip.5")));
        QVERIFY(!ui.item(QStringLiteral("studioKitChip.6")));
        // An unreadable kit colour tints its chip with the system blue.
        const QColor tint = ui.item(QStringLiteral("studioKitChip.0"))->property("tint").value<QColor>();
        // The expected blue comes from another unreadable text, so the fallback value is not
        // repeated here. name() gives #rrggbb, which leaves alpha out of the comparison.
        QCOMPARE(tint.name(), SwatchLook::color(QStringLiteral("nonsense")).name());

        // A snapshot compares the draft as a whole, so the check after the undo also covers fields
        // that are not named in this test.
        const StyleDraftSnapshot before = draft.snapshot();
        ui.click(QStringLiteral("studioKitChip.1"));
        QCOMPARE(draft.selectedShape(), FolderShapeOption::envelope);
        QCOMPARE(draft.selectedMaterial(), FolderMaterialOption::pearl);
        QCOMPARE(draft.selectedBorder(), FolderBorderOption::dashed);
        QVERIFY(ui.model().canUndoStyleStep());
        ui.model().undoStyleStep();
        QCOMPARE(draft.snapshot(), before);
    }

    // Six of ten recent icons show; a chip adds its icon as a sticker of its own theme with the emoji
    // decoration; undo takes the sticker away first and then the rest, back to the earlier draft.
    void recentIconChipsAddStickers() {
        // Declared before the interface so that it is destroyed after it, since the options carry
        // a loader taken from it.
        qb::test::StudioThemeFixture themes;
        InterfaceFixture::Options options = sectionsPage();
        options.loadEmojiThemes = themes.loader();
        InterfaceFixture ui(options);
        ui.model().ensureEmojiThemesLoaded();
        const QList<EmojiThemeIcon>& animals = themes.themes()[1].items;
        // Icons are registered in list order and the newest comes first, so chip 0 is the last
        // animal, and of the ten, chip 5 is the one at index 4.
        for (const EmojiThemeIcon& icon : animals) {
            ui.model().registerRecentEmojiIcon(icon);
        }
        StyleDraft& draft = ui.model().styleDraft();
        // The decoration and theme both start different from what the chip should set, so the
        // checks after the click prove that the click changed them.
        draft.setSelectedDecoration(FolderDecorationOption::none);
        draft.setEmojiThemeID(QStringLiteral("flowers"));
        QVERIFY(ui.show());
        QVERIFY(ui.isShown(QStringLiteral("studioQuickAccess")));
        QVERIFY(ui.item(QStringLiteral("studioRecentIconChip.5")));
        QVERIFY(!ui.item(QStringLiteral("studioRecentIconChip.6")));

        const StyleDraftSnapshot before = draft.snapshot();
        ui.click(QStringLiteral("studioRecentIconChip.0"));
        QCOMPARE(draft.stickers().size(), 1);
        // The path is optional in the sticker, and QCOMPARE needs the same type on both sides.
        QCOMPARE(draft.stickers().first().assetPath, std::optional(animals.last().imagePath));
        QCOMPARE(draft.selectedDecoration(), FolderDecorationOption::emoji);
        QCOMPARE(draft.emojiThemeID(), std::optional(QStringLiteral("animals")));
        ui.model().undoStyleStep();
        QVERIFY(draft.stickers().isEmpty());
        // The click may leave more than one step behind. The first undo has removed the sticker;
        // this loop takes back the rest without depending on how many steps there are.
        while (ui.model().canUndoStyleStep()) {
            ui.model().undoStyleStep();
        }
        QCOMPARE(draft.snapshot(), before);
    }

    // On the Style Studio the colour card opens the panel at the draft colour and the eyedropper
    // samples into the draft; each colour is one undoable step.
    void colourPanelAndEyedropperSetTheDraftColour() {
        InterfaceFixture ui(sectionsPage());
        StyleDraft& draft = ui.model().styleDraft();
        draft.setGradientConfiguration(std::nullopt);
        draft.setSwatch({QStringLiteral("Moss"), QStringLiteral("#8A9A5B")});
        // Done before the window is shown, so the section is already on the current page when the
        // card and the eyedropper are clicked.
        ui.model().navigate(WorkspacePage::styleStudio);
        QVERIFY(ui.show());

        ui.click(QStringLiteral("studioCustomColorCard"));
        // The list holds the colours the panel was opened with. A single entry proves that it
        // opened once and started from the draft colour.
        QCOMPARE(ui.colorPanel().presented(), QList<QColor>{QColor(QStringLiteral("#8A9A5B"))});
        ui.colorPanel().choose(QColor(QStringLiteral("#336699")));
        QCOMPARE(draft.swatch().hex.toUpper(), QStringLiteral("#336699"));
        QTRY_COMPARE(text(ui, QStringLiteral("studioCustomColorCard"), "hex"), QStringLiteral("#336699"));

        ui.click(QStringLiteral("studioEyedropperButton"));
        // Sampling may begin after the click has returned. A colour is picked only once the
        // sampler has started, and the draft is polled because the result can arrive later too.
        QTRY_COMPARE(ui.screenSampler().starts(), 1);
        ui.screenSampler().pick(QColor(QStringLiteral("#CC8844")));
        QTRY_COMPARE(draft.swatch().hex.toUpper(), QStringLiteral("#CC8844"));

        // Two colours were set, so two undos walk back from #CC8844 to #336699 and then to the
        // starting #8A9A5B.
        ui.model().undoStyleStep();
        QCOMPARE(draft.swatch().hex.toUpper(), QStringLiteral("#336699"));
        ui.model().undoStyleStep();
        QCOMPARE(draft.swatch().hex.toUpper(), QStringLiteral("#8A9A5B"));
    }

    // The eyedropper drops its title only where the colour card would otherwise cut its texts.
    void eyedropperKeepsItsTitleWhileTheCardReadsWhole_data() {
        QTest::addColumn<double>("rowWidth");
        QTest::addColumn<bool>("keepsTitle");
        // A card of 80 beside a 110 wide eyedropper, 10 apart, needs 64 for its hex: 264 in all.
        QTest::newRow("room to spare") << 300.0 << true;
        // Exactly enough counts as enough: 264 - 110 - 10 - 80 leaves 64, the width of the widest
        // text. At 263 just 63 is left and the title goes.
        QTest::newRow("just room") << 264.0 << true;
        QTest::newRow("a pixel short") << 263.0 << false;
    }
    void eyedropperKeepsItsTitleWhileTheCardReadsWhole() {
        QFETCH(double, rowWidth);
        QFETCH(bool, keepsTitle);
        QCOMPARE(StudioColorPresenter::eyedropperKeepsTitle(rowWidth, 110, 80, 40, 64), keepsTitle);
        // The two text widths are swapped: the wider one decides, whichever of the two it is.
        QCOMPARE(StudioColorPresenter::eyedropperKeepsTitle(rowWidth, 110, 80, 64, 40), keepsTitle);
    }

    // Every text of the section in Chinese, and the window grabs a person looks at.
    void showsChineseTextsAndIsGrabbedInBothLanguages() {
        // A fresh fixture for each language and size keeps the passes independent and gives each
        // its own window.
        for (const bool chinese : {false, true}) {
            for (const QSize size : kGrabSizes) {
                InterfaceFixture ui(sectionsPage(chinese));
                StyleDraft& draft = ui.model().styleDraft();
                draft.setGradientConfiguration(twoColorGradient());
                // With a gradient and a shape other than the default folder, the gradient card and
                // the solid tools show together, so one grab covers both.
                draft.setSelectedShape(FolderShapeOption::classic);
                ui.model().collections().setSavedSwatches(
                    {{QStringLiteral("Mine"), QStringLiteral("#D98BA0")},
                     {QStringLiteral("Moss"), QStringLiteral("#8A9A5B")}});
                StyleKitPreset kit;
                kit.id = QUuid::createUuid();
                // The stored name stays Chinese in both passes, while the chip shows it in the
                // interface language: "套装 1" in Chinese and "Kit 1" in English.
                kit.name = QStringLiteral("套装 1");
                kit.colorHex = QStringLiteral("#C48A6A");
                ui.model().collections().setSavedStyleKits({kit});
                QVERIFY(ui.show(size.width(), size.height()));
                reveal(ui, QStringLiteral("color"));
                if (chinese) {
                    QCOMPARE(text(ui, QStringLiteral("studioGradientCardButton"), "title"),
                             QStringLiteral("默认文件夹"));
                    QCOMPARE(text(ui, QStringLiteral("studioEyedropperButton"), "title"),
                             QStringLiteral("取色器"));
                    QCOMPARE(text(ui, QStringLiteral("studioCustomColorCard"), "caption"),
                             QStringLiteral("自定义"));
                    QCOMPARE(text(ui, QStringLiteral("studioKitChip.0"), "displayName"),
                             QStringLiteral("套装 1"));
                } else {
                    QCOMPARE(text(ui, QStringLiteral("studioKitChip.0"), "displayName"),
                             QStringLiteral("Kit 1"));
                }
                // The name is built from the language and the size, the two things that differ
                // between passes.
                ui.grab(grabName(QStringLiteral("color"), chinese, size));
            }
        }
    }
};

QB_REGISTER_TEST(StudioSectionColorTest);
#include "tst_StudioSectionColor.moc"
