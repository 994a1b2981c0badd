#pragma once

#include <QObject>

class QWindow;

namespace qb {

// What the yellow and green lights of a dialog do to the window the dialog is drawn in. With no
// window they do nothing.
class WindowButtonActions : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE static void minimize(QWindow* window);
    // Maximised windows return to their normal size; others are maximised.
    Q_INVOKABLE static void zoom(QWindow* window);
};

} // namespace qb
