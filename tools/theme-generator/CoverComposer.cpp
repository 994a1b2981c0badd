/*
 * Builds one cover picture from a set of colours and a list of SVG stickers. composeCover paints
 * the background first, straight onto the image, then places the stickers by a fixed table of
 * slots, from the last slot to the first. Each sticker is rendered at its slot's size, and a
 * blurred shadow made from that rendering goes beneath it. Positions and sizes are fractions of
 * the cover, so the layout scales with it.
 */
#include "CoverComposer.h"

#include "StickerRenderer.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace qb::themegen {
namespace {

struct Slot {
    QPointF centre; // fractions of the cover size
    qreal size;     // fraction of the cover height
    qreal rotation; // degrees
};

// Hero first; the companions sit in the four corners, tilted a little so the set feels hand-placed.
constexpr Slot coverSlots[] = {
    {{0.50, 0.52}, 0.60, 0.0}, {{0.19, 0.30}, 0.30, -10.0}, {{0.81, 0.28}, 0.28, 9.0},
    {{0.20, 0.77}, 0.27, 7.0}, {{0.80, 0.75}, 0.32, -7.0},
};

// The colour comes by value, so its alpha can change here without touching the caller's. Both
// stops share one hue and only the alpha falls, to nothing exactly at the ellipse's edge, so no
// rim shows.
void paintGlow(QPainter& painter, QPointF centre, qreal radius, QColor color, qreal alpha) {
    QRadialGradient gradient(centre, radius);
    color.setAlphaF(alpha);
    gradient.setColorAt(0.0, color);
    color.setAlphaF(0.0);
    gradient.setColorAt(1.0, color);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

void paintSparkle(QPainter& painter, QPointF centre, qreal radius, const QColor& color) {
    // A four-pointed star: two thin diamonds crossed.
    QPainterPath path;
    // The control points lie this far from the centre on both axes and pull each side inwards. At
    // radius 100 they sit 22 out, while the tips reach 100.
    const qreal waist = radius * 0.22;
    path.moveTo(centre.x(), centre.y() - radius);
    path.quadTo(centre.x() + waist, centre.y() - waist, centre.x() + radius, centre.y());
    path.quadTo(centre.x() + waist, centre.y() + waist, centre.x(), centre.y() + radius);
    path.quadTo(centre.x() - waist, centre.y() + waist, centre.x() - radius, centre.y());
    path.quadTo(centre.x() - waist, centre.y() - waist, centre.x(), centre.y() - radius);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path);
}

// A blurred, tinted copy of the sticker's silhouette. Scaling down and up again is a cheap blur
// that is plenty for a soft shadow.
QImage shadowOf(const QImage& sticker, const QColor& tint) {
    // SourceIn replaces the colour but keeps the sticker's alpha, scaled by the tint's. It works
    // on a copy because the caller still draws the sticker itself.
    QImage silhouette = sticker.copy();
    {
        QPainter painter(&silhouette);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(silhouette.rect(), tint);
    }
    const QSize small = sticker.size() / 10;
    return silhouette.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(sticker.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void paintBackground(QPainter& painter, const ManifestCover& cover, const QRectF& area) {
    QLinearGradient base(area.topLeft(), area.bottomRight());
    base.setColorAt(0.0, cover.backgroundTop);
    base.setColorAt(1.0, cover.backgroundBottom);
    painter.fillRect(area, base);

    const qreal h = area.height();
    const qreal w = area.width();
    // Radii follow the height alone, so glows stay round whatever the cover's proportions.
    paintGlow(painter, {w * 0.12, h * 0.10}, h * 0.62, cover.accent, 0.38);
    paintGlow(painter, {w * 0.92, h * 0.95}, h * 0.70, cover.accent, 0.42);
    paintGlow(painter, {w * 0.50, h * 0.52}, h * 0.46, cover.halo, 0.70);
    paintGlow(painter, {w * 0.86, h * 0.06}, h * 0.26, Qt::white, 0.55);

    QColor sparkle(Qt::white);
    sparkle.setAlphaF(0.85);
    paintSparkle(painter, {w * 0.35, h * 0.16}, h * 0.030, sparkle);
    paintSparkle(painter, {w * 0.66, h * 0.87}, h * 0.036, sparkle);
    paintSparkle(painter, {w * 0.95, h * 0.48}, h * 0.024, sparkle);
    paintSparkle(painter, {w * 0.05, h * 0.55}, h * 0.022, sparkle);
    sparkle.setAlphaF(0.6);
    // The dots have no outline because paintSparkle left the painter without a pen.
    painter.setBrush(sparkle);
    for (const QPointF dot :
         {QPointF(0.41, 0.90), QPointF(0.62, 0.11), QPointF(0.09, 0.93), QPointF(0.97, 0.20)})
        painter.drawEllipse(QPointF(w * dot.x(), h * dot.y()), h * 0.008, h * 0.008);
}

} // namespace

// Document i goes to slot i, so the first is the hero. Documents beyond the slots are ignored, and
// a missing or unrenderable one leaves its slot empty.
QImage composeCover(const ManifestCover& cover, const QList<QByteArray>& svgDocuments) {
    QImage image(coverWidth, coverHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintBackground(painter, cover, image.rect());

    QColor shadowTint = cover.accent.darker(170);
    // Drawn at opacity 0.8, the shadow reaches at most 0.55 × 0.8 = 0.44 alpha.
    shadowTint.setAlphaF(0.55);
    // Companions first so the hero overlaps them where they meet.
    for (int i = int(std::size(coverSlots)) - 1; i >= 0; --i) {
        if (i >= svgDocuments.size())
            continue;
        const Slot& slot = coverSlots[i];
        const int side = qRound(slot.size * coverHeight);
        const QImage sticker = renderSticker(svgDocuments[i], side, 0);
        if (sticker.isNull())
            continue;
        const QPointF centre(slot.centre.x() * coverWidth, slot.centre.y() * coverHeight);
        painter.save();
        // Moving before rotating makes the sticker turn about its own centre, which is then the
        // origin.
        painter.translate(centre);
        painter.rotate(slot.rotation);
        painter.setOpacity(0.8);
        // The shadow drops by 6% of the side, 18 pixels for a side of 300, along the tilted axis.
        painter.drawImage(QPointF(-side / 2.0, -side / 2.0 + side * 0.06), shadowOf(sticker, shadowTint));
        painter.setOpacity(1.0);
        painter.drawImage(QPointF(-side / 2.0, -side / 2.0), sticker);
        painter.restore();
    }
    return image;
}

} // namespace qb::themegen
