#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>

namespace qb {

// How the editor draws a text label: exactly as the folder icon renderer lays it out on its
// 512-point canvas, then scaled to the editor square, so the preview and the applied icon agree.
class StudioLabelMetrics : public QObject {
    Q_OBJECT
    Q_PROPERTY(double paddingX READ paddingX CONSTANT)
    Q_PROPERTY(double paddingY READ paddingY CONSTANT)
    Q_PROPERTY(double plateRadius READ plateRadius CONSTANT)
public:
    using QObject::QObject;

    static constexpr double kPaddingX = 10;
    static constexpr double kPaddingY = 6;
    static constexpr double kPlateRadius = 10;

    static double paddingX() { return kPaddingX; }
    static double paddingY() { return kPaddingY; }
    static double plateRadius() { return kPlateRadius; }

    // Editor points per icon point.
    Q_INVOKABLE static double canvasScale(double side);
    // The label font's pixel size on the icon canvas (the renderer's rule).
    Q_INVOKABLE static int fontPixelSize(double labelScale);
    // The plate around the text on the icon canvas: the text's size plus the padding.
    Q_INVOKABLE static QSizeF plateSize(const QString& text, double labelScale);
};

} // namespace qb
