// Draws the reference folder picture that system-shaped icons are recoloured from: a saturated blue
// folder with a back panel and tab, a lighter front panel and soft shading, 512 × 512 pixels.
// Everything is drawn here; no outside artwork is used.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

constexpr int kSide = 512;

QColor hsv(double hueDegrees, double saturation, double value, double alpha = 1.0) {
    return QColor::fromHsvF(float(hueDegrees / 360.0), float(saturation), float(value), float(alpha));
}

QPainterPath backPanelPath() {
    QPainterPath tab;
    tab.moveTo(38, 140);
    tab.lineTo(38, 100);
    tab.quadTo(38, 70, 68, 70);
    tab.lineTo(178, 70);
    tab.cubicTo(198, 70, 206, 76, 216, 86);
    tab.cubicTo(226, 96, 234, 100, 252, 100);
    tab.lineTo(252, 140);
    tab.closeSubpath();

    QPainterPath body;
    body.addRoundedRect(QRectF(38, 100, 436, 340), 26, 26);
    return body.united(tab).simplified();
}

// Slightly wider and lower than the back panel, so no back-panel edge shows along its sides.
QPainterPath frontPanelPath() {
    QPainterPath front;
    front.addRoundedRect(QRectF(34, 152, 444, 294), 24, 24);
    return front;
}

void fillBand(QPainter& painter, const QPainterPath& clip, double top, double bottom, const QColor& atTop,
              const QColor& atBottom) {
    QLinearGradient band(0, top, 0, bottom);
    band.setColorAt(0, atTop);
    band.setColorAt(1, atBottom);
    painter.save();
    painter.setClipPath(clip);
    painter.fillRect(QRectF(0, top, kSide, bottom - top), band);
    painter.restore();
}

QImage drawReferenceFolder() {
    QImage image(kSide, kSide, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QPainterPath back = backPanelPath();
    QLinearGradient backFill(0, 70, 0, 200);
    backFill.setColorAt(0, hsv(212, 0.76, 0.80));
    backFill.setColorAt(1, hsv(213, 0.80, 0.70));
    painter.fillPath(back, backFill);
    // A faint sheen along the top of the tab and back panel.
    fillBand(painter, back, 70, 96, hsv(0, 0, 1, 0.16), hsv(0, 0, 1, 0));
    // The front panel's soft shadow on the back panel.
    fillBand(painter, back, 126, 152, hsv(0, 0, 0, 0), hsv(0, 0, 0, 0.22));

    const QPainterPath front = frontPanelPath();
    QLinearGradient frontFill(0, 152, 0, 446);
    frontFill.setColorAt(0, hsv(210, 0.56, 0.98));
    frontFill.setColorAt(0.55, hsv(211, 0.60, 0.95));
    frontFill.setColorAt(1, hsv(213, 0.66, 0.88));
    painter.fillPath(front, frontFill);

    painter.save();
    painter.setClipPath(front);
    QRadialGradient sheen(QPointF(256, 200), 300);
    sheen.setColorAt(0, hsv(0, 0, 1, 0.14));
    sheen.setColorAt(1, hsv(0, 0, 1, 0));
    painter.fillRect(QRectF(0, 152, kSide, 294), sheen);
    painter.restore();

    // Light catching the front panel's top edge, and a little depth at its foot.
    fillBand(painter, front, 152, 164, hsv(0, 0, 1, 0.42), hsv(0, 0, 1, 0));
    fillBand(painter, front, 404, 446, hsv(0, 0, 0, 0), hsv(0, 0, 0, 0.08));
    painter.end();
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    if (!drawReferenceFolder().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
