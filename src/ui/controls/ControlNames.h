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
    // The button that unfolds a result too long for its place, or folds it again.
    Q_INVOKABLE static QString resultLength(bool isUnfolded, bool usesChinese);
    // The button that closes a result that stays until it is closed.
    Q_INVOKABLE static QString dismissResult(bool usesChinese);
    // A control that stands once for each item of a list (every card's Delete) or repeats one elsewhere
    // on the page (a recent colour that the grid has too): what it does or where it stands, and its
    // item, so no two controls are called alike. The action alone where there is no item.
    Q_INVOKABLE static QString forItem(const QString& action, const QString& item, bool usesChinese);
    // What a control in a row or grid of like controls adds to its description: Tab passes the row
    // whole, the arrow keys move inside it.
    Q_INVOKABLE static QString arrowKeysMove(bool usesChinese);
};

} // namespace qb
