/*
 * Pins the exact text of the preview cache keys and shows which requests share one cached picture.
 * A style is turned into a key, an entry point puts a colour or gradient part in front of it, and
 * the cache lists its keys in the order they were stored. Sharing is proved with
 * QImage::cacheKey(), which matches when two images are the same shared data, not merely equal
 * pixels. Tests that read the cache create their own service, so entries from one cannot show up
 * in another.
 */
#include "render/FolderIconService.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

namespace {

// Border, decoration, stickers and labels keep their defaults. The tests expect this style to
// count as plain, so those defaults must themselves be plain.
FolderStyleConfiguration barePlainStyle() {
    FolderStyleConfiguration style;
    style.shape = FolderShapeOption::defaultFolder;
    style.material = FolderMaterialOption::none;
    style.usesSystemShape = true;
    return style;
}

HomeGradientConfiguration diffuseGradient() {
    HomeGradientConfiguration gradient;
    gradient.style = HomeGradientStyle::diffuse;
    gradient.swatches = {{"a", "#F05A3C"}, {"b", "#F6C343"}, {"c", "#4169E1"}};
    return gradient;
}

// The id and all numbers are fixed, so two stickers from here differ in nothing but the theme. The
// centre 0.6806 has a fourth decimal on purpose: the key shows it as 0.681.
EmojiStickerConfiguration sticker(const QString& theme) {
    EmojiStickerConfiguration sticker;
    sticker.id = QUuid(QStringLiteral("{6f1c2a3b-4d5e-4f60-8172-93a4b5c6d7e8}"));
    sticker.assetPath = QStringLiteral("themes/cloud/star.png");
    sticker.themeID = theme;
    sticker.normalizedCenterX = 0.6806;
    sticker.normalizedCenterY = 0.25;
    sticker.scale = 0.2;
    sticker.rotationDegrees = -12.5;
    return sticker;
}

} // namespace

class FolderIconServiceKeysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void styleKeyListsEveryPartInOrder() {
        FolderStyleConfiguration style;
        style.shape = FolderShapeOption::envelope;
        style.material = FolderMaterialOption::pearl;
        style.border = FolderBorderOption::doubleBorder;
        style.decoration = FolderDecorationOption::ribbon;
        style.usesSystemShape = false;
        // The two dashes at the end belong to the empty sticker list and the empty label list,
        // which keep their places in the key.
        QCOMPARE(FolderIconService::styleCacheKey(style),
                 QStringLiteral("envelope-pearl-double-ribbon-false--"));

        EmojiStickerConfiguration emoji;
        emoji.id = QUuid(QStringLiteral("{00000000-0000-4000-8000-00000000000a}"));
        emoji.systemEmoji = QStringLiteral("🌸");
        ShapeTextOverlayConfiguration label;
        label.id = QUuid(QStringLiteral("{00000000-0000-4000-8000-0000000000bc}"));
        label.text = QStringLiteral("Q1 报告");
        // In the key, fields are split by one bar and stickers by two. The first sticker has no
        // emoji, which leaves an empty field after its path; the second has no path, which leaves
        // one after its id. Ids are written in capitals without braces. The position, size and
        // angle of the second sticker and the numbers of the label are defaults, so changing a
        // default changes the expected text.
        style.emojiStickers = {sticker(QStringLiteral("cloud")), emoji};
        style.textOverlays = {label};
        QCOMPARE(FolderIconService::styleCacheKey(style),
                 QStringLiteral(
                     "envelope-pearl-double-ribbon-false-"
                     "6F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8|themes/cloud/star.png||0.681|0.250|0.200|-12.500"
                     "||00000000-0000-4000-8000-00000000000A||🌸|0.680|0.340|0.240|0.000"
                     "-00000000-0000-4000-8000-0000000000BC|Q1 报告|0.380|0.340|0.200"));
    }

    // The theme is left out of the key because the asset path already picks the picture. Both
    // stickers here have the same path, so a second entry would hold the same drawing.
    void stickersDifferingOnlyInThemeShareAKey() {
        FolderStyleConfiguration first = barePlainStyle();
        FolderStyleConfiguration second = barePlainStyle();
        first.emojiStickers = {sticker(QStringLiteral("cloud"))};
        second.emojiStickers = {sticker(QStringLiteral("ocean"))};
        QCOMPARE(FolderIconService::styleCacheKey(first), FolderIconService::styleCacheKey(second));
    }

    void recognisesPlainSystemStyle_data() {
        QTest::addColumn<FolderStyleConfiguration>("style");
        QTest::addColumn<bool>("plain");
        const FolderStyleConfiguration plain = barePlainStyle();
        QTest::newRow("plain") << plain << true;
        // Each changed row starts again from the plain style and alters one field, so a wrong
        // answer points to the field that was missed.
        FolderStyleConfiguration changed = plain;
        changed.shape = FolderShapeOption::classic;
        QTest::newRow("own shape") << changed << false;
        changed = plain;
        changed.material = FolderMaterialOption::glass;
        QTest::newRow("material") << changed << false;
        changed = plain;
        changed.border = FolderBorderOption::fine;
        QTest::newRow("border") << changed << false;
        changed = plain;
        changed.decoration = FolderDecorationOption::corner;
        QTest::newRow("decoration") << changed << false;
        changed = plain;
        changed.emojiStickers = {EmojiStickerConfiguration{}};
        QTest::newRow("sticker") << changed << false;
        changed = plain;
        changed.textOverlays = {ShapeTextOverlayConfiguration{}};
        QTest::newRow("label") << changed << false;
        changed = plain;
        changed.usesSystemShape = false;
        QTest::newRow("not system shape") << changed << false;
        // The style the app starts with is not the bare system folder, so it must not be sent down
        // the plain shortcut.
        QTest::newRow("app default style") << FolderStyleConfiguration::systemDefault() << false;
    }
    void recognisesPlainSystemStyle() {
        QFETCH(FolderStyleConfiguration, style);
        QFETCH(bool, plain);
        QCOMPARE(FolderIconService::isPlainSystemStyle(style), plain);
    }

    void plainSystemStyleSharesTheSystemEntry() {
        qb::test::TestFolderIconService service;
        const Color colour = *Color::fromHex(u"#4169E1");
        const QImage system = service.previewSystemIcon(colour);
        // A plain style adds nothing to the tinted system folder, so this call must find the entry
        // made by the line before and store none of its own.
        QCOMPARE(service.previewIcon(colour, barePlainStyle()).cacheKey(), system.cacheKey());
        QCOMPARE(service.previewCache().keysInInsertionOrder(), QList<QString>{"system-#4169E1"});
    }

    void entryPointsStoreUnderTheirPrefixes() {
        qb::test::TestFolderIconService service;
        // The lower case digits are deliberate: the keys below carry the colour as #F05A3C, so the
        // spelling of the input cannot split the cache.
        const Color colour = *Color::fromHex(u"#f05a3c");
        FolderStyleConfiguration layered = barePlainStyle();
        layered.material = FolderMaterialOption::frosted;
        const QString layeredKey = FolderIconService::styleCacheKey(layered);
        const HomeGradientConfiguration gradient = diffuseGradient();
        // The service repairs a gradient before it builds a key, so the expected keys must come
        // from the repaired copy as well.
        const HomeGradientConfiguration sanitized =
            gradient.sanitized(HomeGradientConfiguration::defaultSwatches());

        // The order of these five calls is the order of the keys expected below; moving one means
        // moving its key.
        service.previewSystemIcon(colour);
        service.previewIcon(colour, layered);
        const QImage full = service.previewSystemGradientIcon(gradient, false);
        const QImage interactive = service.previewSystemGradientIcon(gradient, true);
        service.previewStyledSystemGradientIcon(gradient, layered);
        QCOMPARE(service.previewCache().keysInInsertionOrder(),
                 (QList<QString>{"system-#F05A3C", "#F05A3C-" + layeredKey,
                                 "system-gradient-" + sanitized.previewCacheKey(),
                                 "system-gradient-interactive-" + sanitized.interactivePreviewCacheKey(),
                                 "system-gradient-style-" + sanitized.previewCacheKey() + "-" + layeredKey}));

        QCOMPARE(full.size(), QSize(512, 512));
        // The interactive picture has fewer pixels but fills the same space: its device pixel
        // ratio is 224 / 512 = 0.4375, and 224 / 0.4375 gives 512 again.
        QCOMPARE(interactive.size(), QSize(224, 224));
        QCOMPARE(interactive.deviceIndependentSize(), QSizeF(512, 512));

        // A plain style gives the full-resolution gradient entry itself.
        QCOMPARE(service.previewStyledSystemGradientIcon(gradient, barePlainStyle()).cacheKey(),
                 full.cacheKey());
        // Five calls stored five entries, and the sixth, with the plain style, was answered from
        // the third.
        QCOMPARE(service.previewCache().size(), 5);
    }

    // A shape of the app's own is drawn in one colour, so the gradient is reduced to its average
    // first. The key is then the one a solid colour would get, and asking for that solid colour
    // returns the same picture.
    void ownShapeWithAGradientUsesTheAverageColour() {
        qb::test::TestFolderIconService service;
        FolderStyleConfiguration style;
        style.shape = FolderShapeOption::ticket;
        style.usesSystemShape = false;
        const HomeGradientConfiguration gradient = diffuseGradient();
        const QImage icon = service.previewStyledSystemGradientIcon(gradient, style);
        const QString key = gradient.averageColor().hexRGB() + "-" + FolderIconService::styleCacheKey(style);
        QCOMPARE(service.previewCache().keysInInsertionOrder(), QList<QString>{key});
        QCOMPARE(service.previewIcon(gradient.averageColor(), style).cacheKey(), icon.cacheKey());
    }

    void damagedGradientIsKeyedByItsRepairedForm() {
        qb::test::TestFolderIconService service;
        HomeGradientConfiguration damaged = diffuseGradient();
        // Three swatches get two weights, one not a number and one negative, and two spreads. The
        // repair has to settle both the values and the list lengths before a key is made.
        damaged.segmentWeights = {std::nan(""), -1};
        damaged.diffuseSpreads = {5, 0};
        const QImage icon = service.previewSystemGradientIcon(damaged, false);
        const HomeGradientConfiguration repaired =
            damaged.sanitized(HomeGradientConfiguration::defaultSwatches());
        // This also needs the repair to be stable: the service repairs the already repaired
        // gradient once more, and must arrive at the same key.
        QCOMPARE(service.previewSystemGradientIcon(repaired, false).cacheKey(), icon.cacheKey());
    }
};

QB_REGISTER_TEST(FolderIconServiceKeysTest);
#include "tst_FolderIconServiceKeys.moc"
