#pragma once

#include <QColor>
#include <QObject>

namespace qb {

// The one shared colour panel. It stays open while the user keeps choosing and reports every change;
// presetting the colour it shows is never reported as a change.
class ColorPanel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Shows the panel in front, preset to `color`.
    virtual void present(const QColor& color) = 0;

Q_SIGNALS:
    // The user changed the colour; sent continuously while dragging.
    void colorChanged(const QColor& color);
};

} // namespace qb
