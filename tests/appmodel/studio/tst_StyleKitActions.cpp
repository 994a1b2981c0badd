/*
 * Checks how a studio draft is saved as a kit, how a kit is loaded back into the draft, and how
 * opening the studio treats the draft. Saving turns the draft into a preset at the front of the
 * list in collections(), which outlives a restart and holds at most twelve kits. Loading goes the
 * other way and overwrites the draft as one undoable step. Opening the studio from the home page
 * starts the draft afresh and empties its history, while opening it from the templates page leaves
 * both alone.
 */
#include "support/AppModelFixture.h"
#include "support/StickerSamples.h"
#include "support/TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <cmath>
#include <limits>

using namespace qb;
using qb::test::emojiSticker;

namespace {

// Starts from the default configuration so that only the colours differ. #112233 comes first, and
// the loading test expects exactly that colour as the draft's swatch.
HomeGradientConfiguration twoColorGradient() {
    HomeGradientConfiguration gradient = HomeGradientConfiguration::defaultConfiguration();
    gradient.swatches = {{QStringLiteral("A"), QStringLiteral("#112233")},
                         {QStringLiteral("B"), QStringLiteral("#445566")}};
    return gradient;
}

} // namespace

class StyleKitActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void savedKitCarriesTheDraftAndSurvivesARestart() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        StyleDraft& draft = model.styleDraft();
        // The hex is given in small letters on purpose: the saved kit holds it in capitals, as
        // #A1B2C3.
        draft.setSwatch({QStringLiteral("x"), QStringLiteral("#a1b2c3")});
        draft.setSelectedShape(FolderShapeOption::ticket);
        draft.setGradientConfiguration(twoColorGradient()); // not kept on another shape
        // A scale and a rotation that are no finite numbers must not end up in a saved kit. The
        // checks after the restart only ask for finite values, so the replacement itself is left
        // open.
        EmojiStickerConfiguration broken = emojiSticker(QStringLiteral("🐱"));
        broken.scale = std::numeric_limits<double>::quiet_NaN();
        broken.rotationDegrees = std::numeric_limits<double>::infinity();
        draft.setStickers({broken});

        model.saveCurrentStyleKit();
        QCOMPARE(model.statusMessage(), QStringLiteral("Saved the current style as Kit 1."));
        // Saving reads the draft without changing it, so there is nothing to undo.
        QCOMPARE(model.undoHistory().undoCount(), 0);

        // The kits are read through a new call to fixture.model() and not through the references
        // taken above, so that the result comes from what was stored.
        fixture.restart();
        const QList<StyleKitPreset> kits = fixture.model().collections().savedStyleKits();
        QCOMPARE(kits.size(), 1);
        QCOMPARE(kits[0].name, QStringLiteral("Kit 1"));
        QCOMPARE(kits[0].colorHex, QStringLiteral("#A1B2C3"));
        QCOMPARE(kits[0].shape, FolderShapeOption::ticket);
        QVERIFY(!kits[0].gradientConfiguration);
        QCOMPARE(kits[0].emojiStickers.size(), 1);
        QVERIFY(std::isfinite(kits[0].emojiStickers[0].scale));
        QVERIFY(std::isfinite(kits[0].emojiStickers[0].rotationDegrees));
    }

    void chineseNamesAndTheFullList() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model(); // the language is made with the model
        fixture.language().setPreference(AppLanguagePreference::chinese);
        model.saveCurrentStyleKit();
        QCOMPARE(model.collections().savedStyleKits().first().name, QStringLiteral("套装 1"));
        QCOMPARE(model.statusMessage(), QStringLiteral("已保存当前样式为 套装 1。"));

        fixture.language().setPreference(AppLanguagePreference::english);
        // One kit is there already, so eleven more fill the list to its limit of 12. New kits go
        // to the front, which makes the last entry the oldest.
        for (int i = 0; i < 11; ++i) {
            model.saveCurrentStyleKit();
        }
        const QUuid oldest = model.collections().savedStyleKits().last().id;
        // The number in the name is the count before saving plus one. The first extra save makes
        // 12 + 1 = 13 and pushes out the oldest kit; the count is 12 again, so the second is also
        // called Kit 13. Names are therefore not unique, and kits have to be told apart by id.
        model.saveCurrentStyleKit();
        model.saveCurrentStyleKit();
        const QList<StyleKitPreset>& kits = model.collections().savedStyleKits();
        QCOMPARE(kits.size(), 12);
        QCOMPARE(kits[0].name, QStringLiteral("Kit 13"));
        QCOMPARE(kits[1].name, QStringLiteral("Kit 13"));
        QVERIFY(
            std::none_of(kits.begin(), kits.end(), [&](const StyleKitPreset& k) { return k.id == oldest; }));
    }

    void loadingAKitCanBeUndone() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        StyleDraft& draft = model.styleDraft();
        draft.setSwatch({QStringLiteral("mine"), QStringLiteral("#010203")});
        draft.setSelectedShape(FolderShapeOption::ticket);

        StyleKitPreset kit;
        kit.id = QUuid::createUuid();
        kit.name = QStringLiteral("套装 4");
        // Differs from the gradient's first colour, so the check on the swatch shows which of the
        // two wins on the default folder.
        kit.colorHex = QStringLiteral("#ABCDEF");
        kit.shape = FolderShapeOption::defaultFolder;
        kit.gradientConfiguration = twoColorGradient();
        kit.emojiStickers = {emojiSticker(QStringLiteral("a")), emojiSticker(QStringLiteral("b")),
                             emojiSticker(QStringLiteral("c"))};
        model.collections().setSavedStyleKits({kit});

        model.applyStyleKit(kit.id.toString());
        QCOMPARE(model.workspace().currentPage(), WorkspacePage::styleStudio);
        QCOMPARE(model.statusMessage(),
                 QStringLiteral("Opened Kit 4.")); // the name as an English page shows it
        QVERIFY(draft.gradientConfiguration());
        QCOMPARE(draft.swatch().hex, QStringLiteral("#112233")); // the gradient's first colour
        QCOMPARE(draft.selectedStickerID(), kit.emojiStickers[2].id);
        QVERIFY(!draft.selectedTextID());

        // A single undo brings back the colour, the shape and the empty sticker list together, so
        // loading records one step before it changes anything.
        model.undoStyleStep();
        QCOMPARE(draft.swatch().name, QStringLiteral("mine"));
        QCOMPARE(draft.selectedShape(), FolderShapeOption::ticket);
        QVERIFY(draft.stickers().isEmpty());
    }

    void kitColourOnOtherShapesAndUnreadableColour() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        StyleDraft& draft = model.styleDraft();
        draft.setSwatch({QStringLiteral("mine"), QStringLiteral("#010203")});

        StyleKitPreset kit;
        kit.shape = FolderShapeOption::ticket;
        kit.gradientConfiguration = twoColorGradient(); // dropped: not the default shape
        // The missing # and the small letters are both put right on loading, giving #ABCDEF.
        kit.colorHex = QStringLiteral("abcdef");
        model.loadStyleKit(kit);
        QVERIFY(!draft.gradientConfiguration());
        QCOMPARE(draft.swatch(), (ColorSwatch{QStringLiteral("自定义颜色"), QStringLiteral("#ABCDEF")}));

        // An unreadable colour does not stop the kit from loading: the swatch stays as the
        // previous load left it, while the shape is still taken over.
        kit.colorHex = QStringLiteral("not a colour");
        kit.shape = FolderShapeOption::classic;
        model.loadStyleKit(kit);
        QCOMPARE(draft.swatch().hex, QStringLiteral("#ABCDEF"));
        QCOMPARE(draft.selectedShape(), FolderShapeOption::classic);
    }

    void studioFromHomeRestartsTheDraft() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        StyleDraft& draft = model.styleDraft();
        model.home().setHomeSwatch({QStringLiteral("home"), QStringLiteral("#334455")});
        model.home().setHomeColorApplicationMode(HomeColorApplicationMode::gradient);
        model.home().setHomeGradientConfiguration(twoColorGradient());

        // From another page the draft and its history stay.
        model.workspace().setCurrentPage(WorkspacePage::templates);
        // The edits after this go straight to the draft and record nothing, so this snapshot is
        // what gives the history a step that can be kept or lost.
        model.recordStyleSnapshotIfNeeded();
        draft.setSelectedShape(FolderShapeOption::ticket);
        draft.setStickers({emojiSticker(QStringLiteral("a"))});
        model.announceStyleStudio();
        QCOMPARE(draft.selectedShape(), FolderShapeOption::ticket);
        QVERIFY(model.canUndoStyleStep());
        // Opening the studio also loads the theme catalogue.
        QCOMPARE(fixture.themeLoads, 1);

        // The page is set back by hand because the model decides by the page it is on when the
        // studio is opened. From here the draft takes the home colour and gradient, and its shape
        // and stickers go back to their defaults.
        model.workspace().setCurrentPage(WorkspacePage::home);
        model.announceStyleStudio();
        QCOMPARE(model.workspace().currentPage(), WorkspacePage::styleStudio);
        QCOMPARE(draft.swatch().hex, QStringLiteral("#334455"));
        QCOMPARE(draft.gradientConfiguration(), std::optional(twoColorGradient()));
        QCOMPARE(draft.selectedShape(), FolderShapeOption::defaultFolder);
        QVERIFY(draft.stickers().isEmpty());
        // Both directions must be empty, or an undo could bring back a draft from before the
        // restart.
        QVERIFY(!model.canUndoStyleStep());
        QVERIFY(!model.canRedoStyleStep());
    }
};

QB_REGISTER_TEST(StyleKitActionsTest);
#include "tst_StyleKitActions.moc"
