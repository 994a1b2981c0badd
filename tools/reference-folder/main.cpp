// Draws the reference folder picture that system-shaped icons are recoloured from: a saturated blue
// folder with a back panel and tab, a lighter front panel and soft shading, 512 × 512 pixels. The
// application's own icon is the same folder in the interface's blush, written as scalable SVG.
// Everything is drawn here; no outside artwork is used.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <cstdio>

namespace {

constexpr int kSide = 512;

// How a drawing departs from the blue reference: hues turned, saturation scaled.
struct Tint {
    double hueShift = 0;
    double saturationScale = 1;
};

constexpr Tint kReferenceTint{};
constexpr Tint kAppIconTint{121, 0.62};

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

// Fills `area` within `shape`. SVG output has no clipping, so there the shape is cut instead; the
// raster picture keeps its clip so its pixels stay as they always were.
void fillWithin(QPainter& painter, const QPainterPath& shape, const QRectF& area, const QBrush& brush) {
    if (painter.paintEngine()->type() == QPaintEngine::SVG) {
        QPainterPath rect;
        rect.addRect(area);
        painter.fillPath(shape.intersected(rect), brush);
        return;
    }
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(area, brush);
    painter.restore();
}

void fillBand(QPainter& painter, const QPainterPath& clip, double top, double bottom, const QColor& atTop,
              const QColor& atBottom) {
    QLinearGradient band(0, top, 0, bottom);
    band.setColorAt(0, atTop);
    band.setColorAt(1, atBottom);
    fillWithin(painter, clip, QRectF(0, top, kSide, bottom - top), band);
}

void drawFolder(QPainter& painter, const Tint& tint) {
    const auto tinted = [&tint](double hue, double saturation, double value) {
        return hsv(hue + tint.hueShift, saturation * tint.saturationScale, value);
    };
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const QPainterPath back = backPanelPath();
    QLinearGradient backFill(0, 70, 0, 200);
    backFill.setColorAt(0, tinted(212, 0.76, 0.80));
    backFill.setColorAt(1, tinted(213, 0.80, 0.70));
    painter.fillPath(back, backFill);
    // A faint sheen along the top of the tab and back panel.
    fillBand(painter, back, 70, 96, hsv(0, 0, 1, 0.16), hsv(0, 0, 1, 0));
    // The front panel's soft shadow on the back panel.
    fillBand(painter, back, 126, 152, hsv(0, 0, 0, 0), hsv(0, 0, 0, 0.22));

    const QPainterPath front = frontPanelPath();
    QLinearGradient frontFill(0, 152, 0, 446);
    frontFill.setColorAt(0, tinted(210, 0.56, 0.98));
    frontFill.setColorAt(0.55, tinted(211, 0.60, 0.95));
    frontFill.setColorAt(1, tinted(213, 0.66, 0.88));
    painter.fillPath(front, frontFill);

    QRadialGradient sheen(QPointF(256, 200), 300);
    sheen.setColorAt(0, hsv(0, 0, 1, 0.14));
    sheen.setColorAt(1, hsv(0, 0, 1, 0));
    fillWithin(painter, front, QRectF(0, 152, kSide, 294), sheen);

    // Light catching the front panel's top edge, and a little depth at its foot.
    fillBand(painter, front, 152, 164, hsv(0, 0, 1, 0.42), hsv(0, 0, 1, 0));
    fillBand(painter, front, 404, 446, hsv(0, 0, 0, 0), hsv(0, 0, 0, 0.08));
}

bool writeReferencePicture(const QString& path) {
    QImage image(kSide, kSide, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawFolder(painter, kReferenceTint);
    painter.end();
    return image.save(path, "PNG");
}

bool writeAppIcon(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSide, kSide));
    svg.setViewBox(QRect(0, 0, kSide, kSide));
    svg.setTitle(QStringLiteral("Quenterbloom"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    drawFolder(painter, kAppIconTint);
    return painter.end();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <reference.png> <app-icon.svg>\n", argv[0]);
        return 2;
    }
    // The SVG writer records the painter's font, which needs an application; no window is opened.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (!writeReferencePicture(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    if (!writeAppIcon(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
