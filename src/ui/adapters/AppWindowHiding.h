#pragma once

#include <QList>
#include <QPointer>
#include <QWindow>

namespace qb {

// Hides the application's visible ordinary windows for a screen pick and brings them back after it,
// the first of them in front. Tool windows and dialogs (such as the colour panel) stay.
class AppWindowHiding {
public:
    void hide();
    // Does nothing, and does not raise the application, when nothing was hidden.
    void restore();

private:
    QList<QPointer<QWindow>> m_hidden;
};

} // namespace qb
