/*
 * Follows a pointer dragging a boundary of the gradient bar. press picks a handle and freezes the
 * starting values, move works out the new boundary from them, and release ends the drag. Each
 * result then passes through showMove or finish, which clamp it again on the newest configuration,
 * update the live locations the handles are drawn at and signal the owner. The two steps are
 * separate because the configuration may be replaced while a drag is running.
 */
#include "ui/home/gradient/DistributionBarTracking.h"

#include <QJsonObject>
#include <cmath>

namespace qb {

double DistributionBarTracking::trackWidth(double barWidth) {
    const double track = barWidth - 2 * kInset;
    return track > 1 ? track : 1;
}

double DistributionBarTracking::handleX(double location, double barWidth) {
    // On a bar 218 wide the track is 200, so location 0.5 lies at 9 + 100 = 109.
    return kInset + location * trackWidth(barWidth);
}

std::optional<int> DistributionBarTracking::nearestBoundaryIndex(const QList<double>& locations, double x,
                                                                 double barWidth) {
    std::optional<int> candidate;
    double candidateDistance = 0;
    for (int i = 0; i < locations.size(); ++i) {
        const double distance = std::abs(handleX(locations[i], barWidth) - x);
        if (!candidate || distance < candidateDistance) {
            candidate = i;
            candidateDistance = distance;
        }
    }
    // The radius is checked only for the winner, so between two close handles the nearer one is
    // taken, not the first within reach.
    if (candidate && candidateDistance <= kPickRadius) {
        return candidate;
    }
    return std::nullopt;
}

void DistributionBarTracking::setConfiguration(const HomeGradientConfiguration& configuration) {
    // Compared before the assignment below, which would make the keys equal.
    const bool looksDifferent = configuration.cacheKey() != m_configuration.cacheKey();
    m_configuration = configuration;
    // A new gradient resets the handles, except during a drag, which keeps its own.
    if (looksDifferent && !isTracking()) {
        m_liveLocations = m_configuration.boundaryLocations();
        // Without old reports the next move is measured from the new configuration's own boundary.
        m_lastEmitted.clear();
    }
    Q_EMIT configurationChanged();
    Q_EMIT geometryChanged();
}

QVariantMap DistributionBarTracking::configurationValue() const {
    return m_configuration.toJson().toVariantMap();
}

void DistributionBarTracking::setConfigurationValue(const QVariantMap& value) {
    // A map that cannot be read as a configuration leaves the current one in place and sends no
    // signal.
    if (const auto configuration = HomeGradientConfiguration::fromJson(QJsonObject::fromVariantMap(value))) {
        setConfiguration(*configuration);
    }
}

void DistributionBarTracking::setWidth(double width) {
    if (width == m_width) {
        return;
    }
    m_width = width;
    Q_EMIT geometryChanged();
}

QList<double> DistributionBarTracking::displayedBoundaryLocations() const {
    const QList<double> boundaries = m_configuration.boundaryLocations();
    // The live list is empty until first filled, and a configuration set during a drag may have
    // another number of boundaries. Either way the sizes differ and the configuration's boundaries
    // are shown.
    return m_liveLocations.size() == boundaries.size() ? m_liveLocations : boundaries;
}

QVariantList DistributionBarTracking::handlePositions() const {
    QVariantList positions;
    for (double location : displayedBoundaryLocations()) {
        positions.append(handleX(location, m_width));
    }
    return positions;
}

void DistributionBarTracking::press(double x) {
    const QList<double> locations = displayedBoundaryLocations();
    const std::optional<int> index = nearestBoundaryIndex(locations, x, m_width);
    if (!index) {
        return;
    }
    m_activeIndex = index;
    m_dragStartX = x;
    m_dragStartBoundary = locations[*index];
    // A copy, so configurations arriving during the drag do not shift what it is measured from.
    m_dragBase = m_configuration;
    // Lets a release without any move commit the location the handle already had.
    m_currentBoundary = locations[*index];
    Q_EMIT trackingChanged();
}

void DistributionBarTracking::move(double x) {
    if (!m_activeIndex) {
        return;
    }
    const int index = *m_activeIndex;
    // Measured from the press every time, so rounding never adds up.
    const double target = m_dragStartBoundary + (x - m_dragStartX) / trackWidth(m_width);
    // From 0.40 on a track of 200, a pointer 30 to the right of the press aims at 0.55, before
    // clamping.
    const QList<double> updated = m_dragBase.updatingBoundary(index, target).boundaryLocations();
    if (index >= updated.size()) {
        return;
    }
    m_currentBoundary = updated[index];
    showMove(index, *m_currentBoundary);
}

void DistributionBarTracking::release() {
    if (!m_activeIndex) {
        return;
    }
    const int index = *m_activeIndex;
    const double location = m_currentBoundary.value_or(m_dragStartBoundary);
    // Cleared before finish signals anything: a configuration the owner sets in reply then counts
    // as outside the drag and resets the handles.
    m_activeIndex.reset();
    m_currentBoundary.reset();
    finish(index, location);
    Q_EMIT trackingChanged();
}

std::optional<double> DistributionBarTracking::clampedLocation(int index, double location) const {
    const HomeGradientConfiguration updated = m_configuration.updatingBoundary(index, location);
    const QList<double> boundaries = updated.boundaryLocations();
    // The newest configuration may have fewer boundaries than the one pressed on; the index then
    // fits nothing, and callers neither redraw nor report.
    if (index < 0 || index >= boundaries.size()) {
        return std::nullopt;
    }
    return boundaries[index];
}

void DistributionBarTracking::showMove(int index, double location) {
    const std::optional<double> value = clampedLocation(index, location);
    if (!value) {
        return;
    }
    m_liveLocations = m_configuration.updatingBoundary(index, location).boundaryLocations();
    Q_EMIT geometryChanged();
    const double last = m_lastEmitted.contains(index) ? m_lastEmitted.value(index)
                                                      : m_configuration.boundaryLocations().value(index);
    // The handle follows every move, but the owner does not: after 0.40, a move to 0.405 is only
    // drawn, while 0.412 is reported and becomes the new reference.
    if (std::abs(*value - last) >= kReportStep) {
        m_lastEmitted.insert(index, *value);
        Q_EMIT boundaryUpdated(index, *value);
    }
}

void DistributionBarTracking::finish(int index, double location) {
    const std::optional<double> value = clampedLocation(index, location);
    if (!value) {
        return;
    }
    m_liveLocations = m_configuration.updatingBoundary(index, location).boundaryLocations();
    // The next drag of this handle measures its first report from the configuration again.
    m_lastEmitted.remove(index);
    Q_EMIT geometryChanged();
    // Sent whatever the distance from the last report, so a final step below 0.01 still reaches
    // the owner before the commit.
    Q_EMIT boundaryUpdated(index, *value);
    Q_EMIT boundaryCommitted(index, *value);
}

} // namespace qb
