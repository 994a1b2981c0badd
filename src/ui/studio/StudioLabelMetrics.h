#pragma once

#include <QObject>
#include <QSizeF>
#include <QString>

namespace qb {

// How the editor draws a text label: exactly as the folder icon renderer lays it out on its
// 512-point canvas, then scaled to the editor square, so the preview and the applied icon agree.
// Drawing, handles and hit-testing all take the plate from here.
class StudioLabelMetrics : public QObject {
    Q_OBJECT
    Q_PROPERTY(double paddingX READ paddingX CONSTANT)
    Q_PROPERTY(double paddingY READ paddingY CONSTANT)
    Q_PROPERTY(double plateRadius READ plateRadius CONSTANT)
public:
    using QObject::QObject;

    static double paddingX();
    static double paddingY();
    static double plateRadius();

    // Editor points per icon point.
    Q_INVOKABLE static double canvasScale(double side);
    // The label font's pixel size on the icon canvas (the renderer's rule).
    Q_INVOKABLE static int fontPixelSize(double labelScale);
    // The plate around the text on the icon canvas: the renderer's plate, at least one character
    // wide so that an empty label stays visible and can be picked.
    Q_INVOKABLE static QSizeF plateSize(const QString& text, double labelScale);
    // The same plate in editor points, in an editor square of `side`.
    Q_INVOKABLE static QSizeF drawnPlateSize(const QString& text, double labelScale, double side);
};

} // namespace qb
