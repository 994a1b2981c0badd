#pragma once

#include <QList>
#include <QObject>
#include <functional>

class QQuickWindow;

namespace qb {

// Holds back work that the window's first frame does not need until that frame has been shown, so
// start-up spends its time on what the user sees first. The work runs once, in the order added, on
// the GUI thread, on the loop turn after the first frame was swapped to the screen.
class AfterFirstFrame : public QObject {
    Q_OBJECT
public:
    explicit AfterFirstFrame(QQuickWindow& window, QObject* parent = nullptr);

    // Runs `work` after the first frame; at once when that frame has already been shown.
    void add(std::function<void()> work);

private:
    void frameSwapped();

    QList<std::function<void()>> m_work;
    bool m_shown = false;
};

} // namespace qb
