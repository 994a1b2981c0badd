#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <optional>

namespace qb {

// What a picking window of our own tells the person, in the language in force: its title, and how
// to pick by pointer or keyboard. `colorAt` holds "%1" for the colour under the pick point.
struct ScreenPickWording {
    QString title;
    QString instructions;
    QString colorAt;
};

// Picks one colour from anywhere on the screen. One pick at a time; every started pick ends with
// exactly one `finished`, carrying no colour when the user cancelled or no picker is available.
class ScreenColorSampler : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start(const ScreenPickWording& wording) = 0;

Q_SIGNALS:
    void finished(const std::optional<QColor>& color);
};

} // namespace qb
