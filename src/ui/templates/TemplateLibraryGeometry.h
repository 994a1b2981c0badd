#pragma once

#include <QObject>

namespace qb {

// The template library's column widths and icon grid. The side columns, gaps and padding are the same
// at every width; below kCompactPageWidth the theme's favourite toggle shows only its heart, so the
// content column keeps room for its title. The content column takes the rest of the row. Where that
// would leave it narrower than kMinimumContentWidth beside the apply panel, the apply panel stands in
// the content column instead, below the theme's featured icons and above the grid, and the content
// column takes all the sidebar leaves. Nothing is ever wider than the page.
class TemplateLibraryGeometry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr double kCompactPageWidth = 1180;
    static constexpr double kSidebarWidth = 252;
    static constexpr double kPanelWidth = 312;
    static constexpr double kPadding = 16;
    static constexpr double kColumnSpacing = 18;
    static constexpr double kMinimumContentWidth = 360;

    static constexpr double kGridMinimumColumnWidth = 110;
    static constexpr double kGridMaximumColumnWidth = 140;
    static constexpr double kGridSpacing = 12;

    Q_INVOKABLE static bool isCompact(double pageWidth) { return pageWidth < kCompactPageWidth; }
    Q_INVOKABLE static double sidebarWidth() { return kSidebarWidth; }
    Q_INVOKABLE static double panelWidth() { return kPanelWidth; }
    Q_INVOKABLE static double padding() { return kPadding; }
    Q_INVOKABLE static double columnSpacing() { return kColumnSpacing; }
    // The apply panel stands in the content column: beside it, that column would be narrower than
    // kMinimumContentWidth.
    Q_INVOKABLE static bool isStacked(double pageWidth);
    // What is left for the content column of a page that wide, beside the apply panel or, stacked,
    // beside the sidebar alone.
    Q_INVOKABLE static double contentWidth(double pageWidth);
    // Adaptive columns of 110 to 140 with 12 between them: as many as fit, at least one.
    Q_INVOKABLE static int gridColumnCount(double width);
    Q_INVOKABLE static double gridColumnWidth(double width);
    Q_INVOKABLE static double gridSpacing() { return kGridSpacing; }
};

} // namespace qb
