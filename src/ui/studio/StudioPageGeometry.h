#pragma once

#include <QObject>

namespace qb {

// The Style Studio's layout: the page's two panels from the page width W, and the preview stage from
// the page height h. Where the row leaves the preview its minimum width, the panels stand side by
// side as tall as the page, each scrolling on its own; below that they stack, the editor above the
// preview, each as tall as its content, and the page scrolls up and down. It never scrolls sideways.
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
    // 14 when compact, else 18; between the panels, across or down.
    Q_INVOKABLE static double columnGap(double pageWidth);
    // The panels stand one above the other: side by side, the preview would be narrower than 620.
    Q_INVOKABLE static bool isStacked(double pageWidth);
    // Side by side, 0.3 W within 330...400; stacked, the whole width inside the padding.
    Q_INVOKABLE static double editorWidth(double pageWidth);
    // Side by side, what the editor leaves of the row; stacked, the whole width inside the padding.
    Q_INVOKABLE static double previewWidth(double pageWidth);
    // Where the preview panel stands, from the page's top left: beside the editor, or below it.
    Q_INVOKABLE static double previewX(double pageWidth);
    Q_INVOKABLE static double previewY(double pageWidth, double editorHeight);
    // A panel's height: the page's inside its padding side by side, its content's stacked.
    Q_INVOKABLE static double panelHeight(double pageWidth, double pageHeight, double contentHeight);
    // The height the page scrolls over: its own side by side, the stacked panels with the padding.
    Q_INVOKABLE static double scrollHeight(double pageWidth, double pageHeight, double editorHeight,
                                           double previewHeight);
    // The room kept at a foot for a "more below" cue: a side-by-side panel's, or the stacked page's.
    Q_INVOKABLE static double panelFoot(double pageWidth, double cueHeight);
    Q_INVOKABLE static double pageFoot(double pageWidth, double cueHeight);

    // The editor square's largest side: 0.46 h within 374...496.
    Q_INVOKABLE static double canvasSide(double pageHeight);
    // min(1.36 s, 620) and min(0.78 s, 386).
    Q_INVOKABLE static double stageWidth(double canvasSide);
    Q_INVOKABLE static double stageHeight(double canvasSide);
};

} // namespace qb
