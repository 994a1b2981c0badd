#pragma once

#include <QLabel>
#include <QTimer>

class QAccessibleInterface;

namespace qb {

// A line of text that assistive tools hear whenever it says something new: an alert that comes into
// sight anew with each new text once the text has held still for a moment, so a sweep of the
// pointer is told where it rests rather than at every pixel.
class AnnouncedLabel : public QLabel {
    Q_OBJECT
    // A new text waits to be told.
    Q_PROPERTY(bool announcing READ isAnnouncing)
public:
    static constexpr int kRestMs = 150;

    explicit AnnouncedLabel(QWidget* parent = nullptr);

    void announce(const QString& text);
    bool isAnnouncing() const { return m_renewal.isActive(); }

    // Makes the label an alert to assistive tools; one of the factories the app installs at start.
    static QAccessibleInterface* accessibleFor(const QString& className, QObject* object);

private:
    void renew();

    QTimer m_renewal;
};

} // namespace qb
