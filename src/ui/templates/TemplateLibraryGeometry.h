#pragma once

#include <QObject>

namespace qb {

// The template library's column widths and icon grid, from the width of the whole page. Below
// kCompactPageWidth the side columns, gaps and padding narrow and the theme's favourite toggle shows
// only its heart, so the content column keeps room for its title and a column of cards.
class TemplateLibraryGeometry : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr double kCompactPageWidth = 1180;
    static constexpr double kSidebarWidth = 252;
    static constexpr double kCompactSidebarWidth = 204;
    static constexpr double kPanelWidth = 312;
    static constexpr double kCompactPanelWidth = 240;
    static constexpr double kPadding = 16;
    static constexpr double kCompactPadding = 12;
    static constexpr double kColumnSpacing = 18;
    static constexpr double kCompactColumnSpacing = 14;

    static constexpr double kGridMinimumColumnWidth = 110;
    static constexpr double kGridMaximumColumnWidth = 140;
    static constexpr double kGridSpacing = 12;

    Q_INVOKABLE static bool isCompact(double pageWidth) { return pageWidth < kCompactPageWidth; }
    Q_INVOKABLE static double sidebarWidth(double pageWidth);
    Q_INVOKABLE static double panelWidth(double pageWidth);
    Q_INVOKABLE static double padding(double pageWidth);
    Q_INVOKABLE static double columnSpacing(double pageWidth);
    // Adaptive columns of 110 to 140 with 12 between them: as many as fit, at least one.
    Q_INVOKABLE static int gridColumnCount(double width);
    Q_INVOKABLE static double gridColumnWidth(double width);
    Q_INVOKABLE static double gridSpacing() { return kGridSpacing; }
};

} // namespace qb
