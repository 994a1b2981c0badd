/*
 * Checks a soft shadow from its geometry to its pixels. The first tests compare the layer
 * rectangles and the painted area with numbers worked out by hand. The last paints the same shadow
 * whole and cut, lays the cut picture out again through the pieces of StretchedPictureNode, and
 * expects identical images. That ties the painting of the cut picture to the way it is divided: a
 * change to one without the other shows up here.
 */
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"
#include "ui/controls/SoftShadowItem.h"

#include <QPainter>
#include <QTest>

using qb::SoftShadowItem;
using qb::StretchedPictureNode;

namespace {

// What the scene shows of a cut picture, put together on the CPU piece by piece.
QImage shownStretched(const qb::ScenePaintedItem::Picture& cut, QSize wholeSize) {
    QImage pieces = cut.image;
    // At ratio 1 one image pixel is one painter unit, so the piece rectangles can be used as they
    // are. The caller's picture keeps its own ratio, since setting it detaches this copy.
    pieces.setDevicePixelRatio(1);
    QImage shown(wholeSize, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    // Source mode replaces pixels, alpha included. Blending could alter the translucent values,
    // and the comparison is exact.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const StretchedPictureNode::Piece& piece :
         StretchedPictureNode::pieces(pieces.size(), cut.stretch)) {
        painter.drawImage(piece.shown, pieces, piece.source);
    }
    return shown;
}

} // namespace

class SoftShadowItemTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each layer spreads a quarter of the blur radius more, centred on the shape moved down; its
    // corners follow half its spread and stop at half its height.
    void layers_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("cornerRadius");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("offsetY");
        QTest::addColumn<QRectF>("innermost");
        QTest::addColumn<double>("innermostCorner");
        QTest::addColumn<QRectF>("outermost");
        QTest::addColumn<double>("outermostCorner");
        // Worked through: the shape moves down by 2, the innermost spread is 8 / 4 = 2, so 1 on
        // each side, and the corner becomes 20 + 1 = 21. The outermost spreads the full 8, so 4 on
        // each side and a corner of 24.
        QTest::newRow("panel") << QSizeF(300, 200) << 20.0 << 8.0 << 2.0 << QRectF(-1, 1, 302, 202) << 21.0
                               << QRectF(-4, -2, 308, 208) << 24.0;
        QTest::newRow("capsule") << QSizeF(100, 20) << 10.0 << 8.0 << 2.0 << QRectF(-1, 1, 102, 22) << 11.0
                                 << QRectF(-4, -2, 108, 28) << 14.0;
        // The corner would be 30.5 inside and 32 outside, but the layers are 11 and 14 high, which
        // limits it to 5.5 and 7.
        QTest::newRow("corners past half the height")
            << QSizeF(40, 10) << 30.0 << 4.0 << 1.0 << QRectF(-0.5, 0.5, 41, 11) << 5.5
            << QRectF(-2, -1, 44, 14) << 7.0;
        // Without blur nothing spreads, so the innermost and outermost layers coincide.
        QTest::newRow("no blur") << QSizeF(50, 50) << 6.0 << 0.0 << 3.0 << QRectF(0, 3, 50, 50) << 6.0
                                 << QRectF(0, 3, 50, 50) << 6.0;
    }
    void layers() {
        QFETCH(QSizeF, size);
        QFETCH(double, cornerRadius);
        QFETCH(double, radius);
        QFETCH(double, offsetY);
        QFETCH(QRectF, innermost);
        QFETCH(double, innermostCorner);
        QFETCH(QRectF, outermost);
        QFETCH(double, outermostCorner);
        const auto layers = SoftShadowItem::layers(size, cornerRadius, radius, offsetY);
        // The order matters: the innermost layer comes first and the outermost last.
        QCOMPARE(layers.front().rect, innermost);
        QCOMPARE(layers.front().cornerRadius, innermostCorner);
        QCOMPARE(layers.back().rect, outermost);
        QCOMPARE(layers.back().cornerRadius, outermostCorner);
    }

    // The picture reaches past the item to the outermost layer, and follows the item's properties.
    void pictureCoversEveryLayer() {
        SoftShadowItem shadow;
        shadow.setSize(QSizeF(120, 60));
        shadow.setCornerRadius(12);
        shadow.setRadius(10);
        shadow.setOffsetY(4);
        // Radius 10 adds 5 on each side, giving 130 by 70, and the top is 4 - 5 = -1. With no
        // offset it is -5.
        QCOMPARE(shadow.paintedArea(), QRectF(-5, -1, 130, 70));
        shadow.setOffsetY(0);
        QCOMPARE(shadow.paintedArea(), QRectF(-5, -5, 130, 70));
    }

    // Shown stretched, a shadow painted without most of its straight middle is the shadow painted
    // whole, to the pixel; shapes without a straight middle that way are not cut that way.
    void cutPicturesShowTheWholeShadow_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("cornerRadius");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("offsetY");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("cutAcross");
        QTest::addColumn<bool>("cutDown");
        QTest::newRow("panel") << QSizeF(300, 200) << 20.0 << 8.0 << 2.0 << 1.0 << true << true;
        QTest::newRow("panel, ratio 2") << QSizeF(300, 200) << 20.0 << 8.0 << 2.0 << 2.0 << true << true;
        QTest::newRow("fractional, ratio 1.5")
            << QSizeF(210.5, 90.25) << 9.0 << 10.0 << 3.0 << 1.5 << true << true;
        // Corners of 14 use up the whole height of 28, so only the width has a straight stretch to
        // shorten.
        QTest::newRow("capsule") << QSizeF(160, 28) << 14.0 << 8.0 << 2.0 << 1.0 << true << false;
        QTest::newRow("narrower than its corners")
            << QSizeF(22, 150) << 12.0 << 6.0 << 2.0 << 1.0 << false << true;
        QTest::newRow("unblurred") << QSizeF(120, 80) << 6.0 << 0.0 << 3.0 << 1.0 << true << true;
        QTest::newRow("round") << QSizeF(140, 120) << 60.0 << 20.0 << 0.0 << 1.0 << true << false;
        // A side of 8 with corners of 3 leaves only 2 straight, and no cut is expected either way.
        QTest::newRow("tiny") << QSizeF(8, 8) << 3.0 << 6.0 << 2.0 << 1.0 << false << false;
    }
    void cutPicturesShowTheWholeShadow() {
        QFETCH(QSizeF, size);
        QFETCH(double, cornerRadius);
        QFETCH(double, radius);
        QFETCH(double, offsetY);
        QFETCH(double, ratio);
        QFETCH(bool, cutAcross);
        QFETCH(bool, cutDown);
        SoftShadowItem shadow;
        shadow.setSize(size);
        shadow.setCornerRadius(cornerRadius);
        shadow.setRadius(radius);
        shadow.setOffsetY(offsetY);
        shadow.setColor(QColor(0x6E, 0x5A, 0x61, 200));
        const auto whole = shadow.picture(ratio, false);
        const auto cut = shadow.picture(ratio, true);
        QCOMPARE(cut.origin, whole.origin);
        // A picture counts as cut only when it is more than 8 pixels smaller, so a false flag
        // still allows a small difference.
        QCOMPARE(cut.image.width() < whole.image.width() - 8, cutAcross);
        QCOMPARE(cut.image.height() < whole.image.height() - 8, cutDown);
        QImage wholeImage = whole.image;
        wholeImage.setDevicePixelRatio(1);
        const QImage shown = shownStretched(cut, wholeImage.size());
        // Turns the row's name into a file name: "panel, ratio 2" becomes "panel-ratio-2".
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').remove(',');
        // Saved before the compare, so the picture is there to look at when the compare fails.
        qb::test::saveArtifact(shown, QStringLiteral("ui/shadows/%1-cut-shown.png").arg(name));
        QCOMPARE(shown, wholeImage);
    }
};

QB_REGISTER_TEST(SoftShadowItemTest);
#include "tst_SoftShadowItem.moc"
