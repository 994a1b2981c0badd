#pragma once

#include <QObject>

class QWindow;

namespace qb {

// Brings the application to the front the first time the window content is shown in a run: one
// raise-and-activate on a later turn of the loop. Later showings, of this or another window, change
// nothing.
class FirstAppearanceActivation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool hasPrimedMainWindow() const { return m_hasPrimedMainWindow; }
    int activationCount() const { return m_activationCount; }

    // The first top-level window that is an ordinary window: tool windows (such as the colour panel),
    // dialogs and popups are skipped. Null when there is none.
    static QWindow* firstOrdinaryWindow();

public Q_SLOTS:
    void windowContentShown();

private:
    bool m_hasPrimedMainWindow = false;
    int m_activationCount = 0;
};

} // namespace qb
