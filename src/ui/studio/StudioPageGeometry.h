#pragma once

#include <QObject>

namespace qb {

// The Style Studio's layout: the page's two columns from the page width W, and the preview stage from
// the page height h.
class StudioPageGeometry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr double kCompactBelowWidth = 1500;
    static constexpr double kMinimumPreviewWidth = 620;

    // W < 1500.
    Q_INVOKABLE static bool isCompact(double pageWidth);
    // 16 when compact, else 22, on all four edges.
    Q_INVOKABLE static double pagePadding(double pageWidth);
    // 14 when compact, else 18.
    Q_INVOKABLE static double columnGap(double pageWidth);
    // 0.3 W within 330...400.
    Q_INVOKABLE static double editorWidth(double pageWidth);
    // What is left of the row, at least 620; below that the row scrolls sideways.
    Q_INVOKABLE static double previewWidth(double pageWidth);
    Q_INVOKABLE static double rowWidth(double pageWidth);

    // The editor square's largest side: 0.46 h within 374...496.
    Q_INVOKABLE static double canvasSide(double pageHeight);
    // min(1.36 s, 620) and min(0.78 s, 386).
    Q_INVOKABLE static double stageWidth(double canvasSide);
    Q_INVOKABLE static double stageHeight(double canvasSide);
};

} // namespace qb
