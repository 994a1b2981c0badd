/*
 * Paints stickers and text labels onto a transparent 512 × 512 icon and measures the extent,
 * centre, colour and alpha of what comes out. Configurations give centres as fractions of the icon
 * with y pointing up, while image rows run down, so the checks flip y before comparing. The
 * pictures that stickers load are written to a temporary folder by initTestCase, which Qt Test
 * runs before the other slots. The last slot renders whole folder icons through the service into a
 * gallery and asserts only that it was saved.
 */
#include "model/FolderStyleConfiguration.h"
#include "platform/text/Typography.h"
#include "render/FolderIconService.h"
#include "render/shapes/StickerLayer.h"
#include "render/shapes/TextLabelLayer.h"
#include "support/IconGallery.h"
#include "support/ImageProbes.h"
#include "support/TestArtifacts.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace qb;

namespace {

// The side of 512 is also built into colourAtYUp and the expected sizes in the tables, so it
// cannot change alone. The fill is needed because a new QImage holds uninitialised pixels.
QImage transparentIcon() {
    QImage image(512, 512, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Centre and scale are fractions of the icon: a scale of 0.2 asks for a side of 0.2 × 512 = 102.4.
// The picture and the emoji keep their defaults until a caller sets one.
EmojiStickerConfiguration placedSticker(double x, double y, double scale, double rotation) {
    EmojiStickerConfiguration sticker;
    sticker.normalizedCenterX = x;
    sticker.normalizedCenterY = y;
    sticker.scale = scale;
    sticker.rotationDegrees = rotation;
    return sticker;
}

// systemEmoji stays at its default. stickerWithNothingToShowLeavesNoTrace relies on that default
// drawing nothing when the picture cannot be loaded.
EmojiStickerConfiguration imageSticker(const QString& path, double x, double y, double scale,
                                       double rotation = 0) {
    EmojiStickerConfiguration sticker = placedSticker(x, y, scale, rotation);
    sticker.assetPath = path;
    return sticker;
}

EmojiStickerConfiguration emojiSticker(const QString& emoji, double x, double y, double scale,
                                       double rotation = 0) {
    EmojiStickerConfiguration sticker = placedSticker(x, y, scale, rotation);
    sticker.systemEmoji = emoji;
    return sticker;
}

ShapeTextOverlayConfiguration label(const QString& text, double x, double y, double scale) {
    ShapeTextOverlayConfiguration overlay;
    overlay.text = text;
    overlay.normalizedCenterX = x;
    overlay.normalizedCenterY = y;
    overlay.scale = scale;
    return overlay;
}

// The margins accept small changes from resampling. The alpha floor drops faintly covered edge
// pixels, so bounds measured with this can be a little smaller than the drawn shape, and the
// checks allow for that.
bool isRed(const QColor& c) {
    return c.alpha() > 200 && c.red() > 200 && c.green() < 60 && c.blue() < 60;
}
bool isBlue(const QColor& c) {
    return c.alpha() > 200 && c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

// Painter-space bounds of the pixels that match.
QRect boundsWhere(const QImage& image, const std::function<bool(const QColor&)>& match) {
    // A default QRect is null, and uniting with a null rectangle gives the other one, so the first
    // match sets the bounds. With no match the width and height stay 0.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (match(image.pixelColor(x, y))) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Row 511 is y 0 and row 0 is y 511. Fractions are cut off after the flip: y 460.8 gives 511 -
// 460.8 = 50.2, so row 50. The point must lie inside the icon, as pixelColor has no valid answer
// outside it.
QColor colourAtYUp(const QImage& image, QPointF yUp) {
    return image.pixelColor(int(yUp.x()), int(511 - yUp.y()));
}

} // namespace

class IconStickerLayersTest : public QObject {
    Q_OBJECT
    qb::EmojiAssetStore m_images;
    // Removes the folder and the pictures in it when the test object is destroyed, so the paths
    // below are good only for that long.
    QTemporaryDir m_dir;
    QString m_squarePath;  // solid red 100 × 100
    QString m_widePath;    // solid red 400 × 100
    QString m_twoTonePath; // red upper half, blue lower half, 120 × 120
    // Lies in m_dir, but nothing is ever written there, so loading it has to fail.
    QString m_missingPath;

    // The suffix of the name picks the file format. The names used are all .png, which is
    // lossless, so pure red and blue are read back unchanged.
    QString saveImage(const QString& name, const QImage& image) {
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    }

private Q_SLOTS:
    void initTestCase() {
        QImage square(100, 100, QImage::Format_ARGB32);
        square.fill(Qt::red);
        m_squarePath = saveImage(QStringLiteral("square.png"), square);
        QImage wide(400, 100, QImage::Format_ARGB32);
        wide.fill(Qt::red);
        m_widePath = saveImage(QStringLiteral("wide.png"), wide);
        QImage twoTone(120, 120, QImage::Format_ARGB32);
        twoTone.fill(Qt::blue);
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the image is saved.
        QPainter(&twoTone).fillRect(0, 0, 120, 60, Qt::red);
        m_twoTonePath = saveImage(QStringLiteral("two-tone.png"), twoTone);
        m_missingPath = m_dir.filePath(QStringLiteral("missing.png"));
    }

    // cacheKey identifies the pixel data an image holds, not how it looks. Equal keys therefore
    // show that the input itself came back, with no copy or repaint, and that an emoji or label of
    // nothing but whitespace counts as nothing.
    void nothingDrawableGivesTheSameImage() {
        const QImage icon = transparentIcon();
        EmojiStickerConfiguration blank;
        blank.assetPath = QString();
        blank.systemEmoji = QStringLiteral(" \n\t");
        QCOMPARE(layers::applyEmojiStickers({blank}, icon, m_images).cacheKey(), icon.cacheKey());
        QCOMPARE(layers::applyEmojiStickers({}, icon, m_images).cacheKey(), icon.cacheKey());
        QCOMPARE(layers::applyTextOverlays({label(QStringLiteral("  \n "), 0.5, 0.5, 0.2)}, icon).cacheKey(),
                 icon.cacheKey());
    }

    // The side is scale × 512, held between 51.2 (scale 0.1) and 235.52 (scale 0.46). The centre
    // is then kept at least half a side from each edge: at scale 0.2 the half is 51.2, so a centre
    // of (0, 1) moves to (51.2, 460.8), while (0.68, 0.34) at scale 0.24 stays at (348.16,
    // 174.08).
    void stickersAreClampedIntoTheIcon_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("centre"); // normalised, y up
        QTest::addColumn<double>("side");
        QTest::addColumn<QPointF>("drawnCentre"); // points, y up
        QTest::newRow("too small") << 0.05 << QPointF(0.5, 0.5) << 51.2 << QPointF(256, 256);
        QTest::newRow("too large") << 0.8 << QPointF(0.5, 0.5) << 235.52 << QPointF(256, 256);
        QTest::newRow("in range") << 0.24 << QPointF(0.68, 0.34) << 122.88 << QPointF(348.16, 174.08);
        QTest::newRow("top-left corner") << 0.2 << QPointF(0.0, 1.0) << 102.4 << QPointF(51.2, 460.8);
        QTest::newRow("past bottom-right") << 0.2 << QPointF(1.4, -0.3) << 102.4 << QPointF(460.8, 51.2);
    }
    void stickersAreClampedIntoTheIcon() {
        QFETCH(double, scale);
        QFETCH(QPointF, centre);
        QFETCH(double, side);
        QFETCH(QPointF, drawnCentre);
        const QImage result = layers::applyEmojiStickers(
            {imageSticker(m_squarePath, centre.x(), centre.y(), scale)}, transparentIcon(), m_images);
        // Held as a QRectF because its center() is the exact middle, where that of QRect is
        // rounded to a whole pixel.
        const QRectF red = boundsWhere(result, isRed);
        QVERIFY(std::abs(red.width() - side) <= 2);
        QVERIFY(std::abs(red.height() - side) <= 2);
        QVERIFY(std::abs(red.center().x() - drawnCentre.x()) <= 1.5);
        // Flipped with 512 and not 511, since this is a position between edges and not a pixel
        // index: the lower edge of the icon is 512 counted down and 0 counted up.
        QVERIFY(std::abs((512 - red.center().y()) - drawnCentre.y()) <= 1.5);
    }

    void wideImagesAreFittedIntoTheirBox() {
        // 200.0 / 512 is about 0.39, within the allowed scales, so the box is 200 on a side. A 400
        // × 100 picture fits it at half size, 200 × 50, and stays centred in height.
        const QImage result = layers::applyEmojiStickers({imageSticker(m_widePath, 0.5, 0.5, 200.0 / 512)},
                                                         transparentIcon(), m_images);
        const QRectF red = boundsWhere(result, isRed);
        QVERIFY(std::abs(red.width() - 200) <= 2);
        QVERIFY(std::abs(red.height() - 50) <= 2);
        QVERIFY(std::abs(red.center().y() - 256) <= 1.5);
    }

    // The picture is red on top, so the side on which red ends up tells the turn. A clockwise
    // quarter takes the top to the right, (1, 0), and 450° must land there too, as 450 - 360 = 90.
    void positiveRotationTurnsClockwiseAsSeen_data() {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QPointF>("redSide"); // unit direction, y up, in which the image's top now points
        QTest::newRow("upright") << 0.0 << QPointF(0, 1);
        QTest::newRow("quarter turn") << 90.0 << QPointF(1, 0);
        QTest::newRow("quarter turn back") << -90.0 << QPointF(-1, 0);
        QTest::newRow("half turn") << 180.0 << QPointF(0, -1);
        QTest::newRow("a turn and a quarter") << 450.0 << QPointF(1, 0);
    }
    void positiveRotationTurnsClockwiseAsSeen() {
        QFETCH(double, rotation);
        QFETCH(QPointF, redSide);
        const QImage result = layers::applyEmojiStickers(
            {imageSticker(m_twoTonePath, 0.5, 0.5, 0.3, rotation)}, transparentIcon(), m_images);
        const QPointF centre(256, 256);
        // The side is 0.3 × 512 = 153.6, and 0.3 of that is about 46. That lies well between the
        // colour boundary at the centre and the edge 76.8 away, so each probe hits one solid
        // colour.
        const double reach = 0.3 * 512 * 0.3;
        QVERIFY(isRed(colourAtYUp(result, centre + redSide * reach)));
        QVERIFY(isBlue(colourAtYUp(result, centre - redSide * reach)));
    }

    void shadowFallsBelowTheSticker() {
        const QImage result = layers::applyEmojiStickers({imageSticker(m_squarePath, 0.5, 0.5, 0.2)},
                                                         transparentIcon(), m_images);
        // The half side is 51.2. The probes 4 beyond the lower and upper edges must both find
        // shadow, with more of it below, so it is blurred outwards and also shifted down. At 40
        // below the edge it must have faded out completely.
        const double half = 0.2 * 512 / 2;
        const int below = colourAtYUp(result, {256, 256 - half - 4}).alpha();
        const int above = colourAtYUp(result, {256, 256 + half + 4}).alpha();
        QVERIFY(below > above);
        QVERIFY(above > 0);
        QCOMPARE(colourAtYUp(result, {256, 256 - half - 40}).alpha(), 0);
    }

    void emojiStickersDrawInColour_data() {
        QTest::addColumn<QString>("assetPath"); // empty: none
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("rotation");
        QTest::newRow("small") << QString() << 0.12 << 0.0;
        // 0.46 × 512 × 0.82 ≈ 193 px, above the size colour glyphs draw at directly.
        QTest::newRow("largest, turned") << QString() << 0.46 << 30.0;
        // The text only marks that a path is to be set; the slot puts in m_missingPath. The emoji
        // must then be drawn in place of the picture.
        QTest::newRow("image file missing") << QStringLiteral("missing") << 0.3 << 0.0;
    }
    void emojiStickersDrawInColour() {
        QFETCH(QString, assetPath);
        QFETCH(double, scale);
        QFETCH(double, rotation);
        EmojiStickerConfiguration sticker = emojiSticker(QStringLiteral("🍎"), 0.5, 0.5, scale, rotation);
        if (!assetPath.isEmpty()) {
            sticker.assetPath = m_missingPath;
        }
        const QImage result = layers::applyEmojiStickers({sticker}, transparentIcon(), m_images);
        // Taken from the layer's own function, so the threshold follows its limits on scale. At
        // scale 0.3 the side is 153.6 and at least 5899 colourful pixels are needed.
        const double side = layers::stickerSide(scale);
        // A good part of the box is covered by saturated colour.
        QVERIFY2(test::colourfulPixels(result) > side * side * 0.25,
                 qPrintable(QString::number(test::colourfulPixels(result))));
    }

    // The background is opaque and coloured, so even a shadow drawn for a sticker without content
    // would change it.
    void stickerWithNothingToShowLeavesNoTrace() {
        QImage icon = transparentIcon();
        icon.fill(QColor(30, 140, 200));
        const QImage result =
            layers::applyEmojiStickers({imageSticker(m_missingPath, 0.5, 0.5, 0.3)}, icon, m_images);
        // Images in different formats do not compare equal, so the result is brought back to the
        // input's format first. Only the pixels have to match here, not the cacheKey.
        QCOMPARE(result.convertToFormat(icon.format()), icon);
    }

    // The middle row is 0.1 × 512 × 0.58 = 29.696. By the same formula 0.02 would give about 5.9
    // and 0.5 about 148.5, which are held at 18 and 34.
    void labelFontSizeIsBounded_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("size");
        QTest::newRow("tiny") << 0.02 << 18.0;
        QTest::newRow("in range") << 0.1 << 29.696;
        QTest::newRow("huge") << 0.5 << 34.0;
    }
    void labelFontSizeIsBounded() {
        QFETCH(double, scale);
        QFETCH(double, size);
        QCOMPARE(layers::labelFontSize(scale), size);
    }

    void labelSitsOnAPlateAroundItsText() {
        const QString text = QStringLiteral("Docs");
        const QImage result = layers::applyTextOverlays({label(text, 0.5, 0.5, 0.1)}, transparentIcon());
        // Measured with the font size the layer reports for this scale, so the expected plate
        // follows whatever font is installed.
        const QSizeF textSize = Typography::measure(text, Typography::boldUIFont(layers::labelFontSize(0.1)));
        const QRect white =
            boundsWhere(result, [](const QColor& c) { return c.alpha() > 200 && c.lightness() > 200; });
        // Ink is narrower than the measured text, which includes the space around the glyphs, so
        // 0.7 of the width is enough.
        QVERIFY(white.width() > textSize.width() * 0.7);
        QVERIFY(std::abs(white.center().x() - 256) <= 4);
        // The plate reaches 10 beyond the text on each side and no further.
        const double plateHalf = textSize.width() / 2 + 10;
        // The probes sit 3 inside and 3 outside the expected plate edge, which leaves room for
        // antialiasing.
        QVERIFY(colourAtYUp(result, {256 - plateHalf + 3, 256}).alpha() > 0);
        QCOMPARE(colourAtYUp(result, {256 - plateHalf - 3, 256}).alpha(), 0);
        // Already clear 9 above the text, so the plate's vertical margin is smaller than the 10 it
        // has at the sides.
        QCOMPARE(colourAtYUp(result, {256, 256 + textSize.height() / 2 + 9}).alpha(), 0);
    }

    void labelsReachingPastTheEdgesAreCutOff() {
        // Longer than the icon is wide: its plate spans the whole row and the text stays on one line.
        const QString text = QStringLiteral("A label far too long for any folder icon to hold");
        // Scale 0.5 is held at font size 34, so a single line stays clear of the probe 40 above
        // the centre, where a block of wrapped lines would reach.
        const QImage wide = layers::applyTextOverlays({label(text, 0.5, 0.5, 0.5)}, transparentIcon());
        QVERIFY(colourAtYUp(wide, {1, 256}).alpha() > 0);
        QVERIFY(colourAtYUp(wide, {510, 256}).alpha() > 0);
        QCOMPARE(colourAtYUp(wide, {256, 256 + 40}).alpha(), 0);

        // Centred on the bottom-left corner: a quarter of the plate is left.
        const QImage corner =
            layers::applyTextOverlays({label(QStringLiteral("Hi"), 0, 0, 0.1)}, transparentIcon());
        // The first probe is just inside the corner and must hit the plate. The other two bound
        // what is left of it to less than 60 in height and 80 in width.
        QVERIFY(colourAtYUp(corner, {2, 2}).alpha() > 0);
        QCOMPARE(colourAtYUp(corner, {2, 60}).alpha(), 0);
        QCOMPARE(colourAtYUp(corner, {80, 2}).alpha(), 0);
    }

    void chineseAndLatinLabelsDrawRealGlyphs() {
        // Distinct characters give distinct pictures only when the font has them (no fallback boxes).
        const auto drawn = [](const QString& text) {
            return layers::applyTextOverlays({label(text, 0.5, 0.5, 0.1)}, transparentIcon());
        };
        QVERIFY(drawn(QStringLiteral("你")) != drawn(QStringLiteral("好")));
        QVERIFY(drawn(QStringLiteral("文件夹")) != drawn(QStringLiteral("收纳盒")));
        // QFontInfo reports the font that was really matched, where QFont would only repeat the
        // request, so a silent substitution fails here.
        QCOMPARE(QFontInfo(Typography::boldUIFont(20)).family(),
                 QString::fromLatin1(Typography::latinFamily));
        QVERIFY(QFontInfo(Typography::boldUIFont(20)).bold());
    }

    void savesGallery() {
        qb::test::TestFolderIconService service;
        // fromHex gives an optional. It can be dereferenced unchecked because the text is a fixed,
        // well-formed colour.
        const Color rose = *Color::fromHex(u"#B67A94");
        QList<QImage> icons;
        // Picture, emoji and label appear together at each angle, with the angle as the label's
        // text. The label itself is not turned.
        for (double rotation : {0.0, 30.0, 90.0, 180.0, -45.0}) {
            FolderStyleConfiguration style;
            style.usesSystemShape = false;
            style.shape = FolderShapeOption::classic;
            style.emojiStickers = {imageSticker(m_twoTonePath, 0.3, 0.7, 0.2, rotation),
                                   emojiSticker(QStringLiteral("🐱"), 0.68, 0.34, 0.3, rotation)};
            style.textOverlays = {label(QStringLiteral("%1°").arg(rotation), 0.4, 0.3, 0.06)};
            icons << service.previewIcon(rose, style);
        }
        FolderStyleConfiguration labels;
        labels.usesSystemShape = false;
        labels.shape = FolderShapeOption::soft;
        labels.material = FolderMaterialOption::glass;
        labels.emojiStickers = {emojiSticker(QStringLiteral("🎨"), 0.8, 0.8, 0.46)};
        labels.textOverlays = {label(QStringLiteral("设计稿"), 0.38, 0.34, 0.1),
                               label(QStringLiteral("Design"), 0.62, 0.3, 0.04)};
        icons << service.previewIcon(*Color::fromHex(u"#4169E1"), labels);
        // The one style here that leaves usesSystemShape at its default, so stickers and labels
        // are also seen on an icon that sets no shape.
        FolderStyleConfiguration system;
        system.emojiStickers = {emojiSticker(QStringLiteral("📁"), 0.5, 0.5, 0.46, -20)};
        system.textOverlays = {label(QStringLiteral("照片 Photos"), 0.5, 0.2, 0.08)};
        icons << service.previewIcon(*Color::fromHex(u"#2E9E6B"), system);
        QVERIFY(test::saveArtifact(test::iconGallery(icons, {.columns = 4, .cell = 384}),
                                   QStringLiteral("render/stickers-and-labels.png")));
    }
};

QB_REGISTER_TEST(IconStickerLayersTest);
#include "tst_IconStickerLayers.moc"
