#pragma once

#include <QObject>
#include <QString>

namespace qb {

// What assistive tools call the controls that are drawn with a symbol only and carry no text or
// tooltip of their own, in the language in force.
class ControlNames : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The header's button that opens the application menu.
    Q_INVOKABLE static QString menu(bool usesChinese);
    // The eye button of a password field, by what pressing it does.
    Q_INVOKABLE static QString passwordVisibility(bool isVisible, bool usesChinese);
    // The delete button of a saved or recent item.
    Q_INVOKABLE static QString remove(bool usesChinese);
};

} // namespace qb
