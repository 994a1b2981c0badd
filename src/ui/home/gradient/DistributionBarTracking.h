#pragma once

#include "model/HomeGradientConfiguration.h"

#include <QHash>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace qb {

// The geometry, handle picking and drag reports of the gradient distribution bar, apart from any
// drawing. A location L sits at x = 9 + L × T on a bar of width W, T = W − 18 (at least 1). A press
// within 26 points of a handle drags it; the boundary moves by the pointer's offset from the press
// over T, clamped by the configuration's boundary margins. The owner hears of moves of at least 0.01
// from its last report, and at release once more, followed by the commit, with the same location.
class DistributionBarTracking : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap configuration READ configurationValue WRITE setConfigurationValue NOTIFY
                   configurationChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY geometryChanged)
    // The x of every handle as drawn now: the live locations during and after a drag, else the
    // configuration's boundaries.
    Q_PROPERTY(QVariantList handlePositions READ handlePositions NOTIFY geometryChanged)
    Q_PROPERTY(bool tracking READ isTracking NOTIFY trackingChanged)
public:
    static constexpr double kInset = 9;
    static constexpr double kPickRadius = 26;
    static constexpr double kReportStep = 0.01;

    using QObject::QObject;

    static double trackWidth(double barWidth);
    static double handleX(double location, double barWidth);
    // The handle nearest to x (lower index on a tie), if it is at most 26 points away.
    static std::optional<int> nearestBoundaryIndex(const QList<double>& locations, double x, double barWidth);

    const HomeGradientConfiguration& configuration() const { return m_configuration; }
    void setConfiguration(const HomeGradientConfiguration& configuration);
    QVariantMap configurationValue() const;
    void setConfigurationValue(const QVariantMap& value);
    double width() const { return m_width; }
    void setWidth(double width);
    QList<double> displayedBoundaryLocations() const;
    QVariantList handlePositions() const;
    bool isTracking() const { return m_activeIndex.has_value(); }

    // Pointer events in bar coordinates. A press away from every handle, and moves or releases
    // outside a drag, do nothing.
    Q_INVOKABLE void press(double x);
    Q_INVOKABLE void move(double x);
    Q_INVOKABLE void release();

Q_SIGNALS:
    void boundaryUpdated(int index, double location);
    void boundaryCommitted(int index, double location);
    void configurationChanged();
    void geometryChanged();
    void trackingChanged();

private:
    // The bar's side: clamps against the newest configuration and reports to the owner.
    void showMove(int index, double location);
    void finish(int index, double location);
    std::optional<double> clampedLocation(int index, double location) const;

    HomeGradientConfiguration m_configuration = HomeGradientConfiguration::defaultConfiguration();
    double m_width = 0;
    QList<double> m_liveLocations;
    QHash<int, double> m_lastEmitted;

    // The press: what the drag is measured from.
    std::optional<int> m_activeIndex;
    double m_dragStartX = 0;
    double m_dragStartBoundary = 0;
    HomeGradientConfiguration m_dragBase;
    std::optional<double> m_currentBoundary;
};

} // namespace qb
