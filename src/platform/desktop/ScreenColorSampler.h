#pragma once

#include <QColor>
#include <QObject>
#include <optional>

namespace qb {

// Picks one colour from anywhere on the screen. One pick at a time; every started pick ends with
// exactly one `finished`, carrying no colour when the user cancelled or no picker is available.
class ScreenColorSampler : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;

Q_SIGNALS:
    void finished(const std::optional<QColor>& color);
};

} // namespace qb
