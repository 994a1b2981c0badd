#include "ui/shell/AppEnding.h"

#include "platform/settings/UserDefaults.h"
#include "ui/UiLogging.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <cstdio>

namespace qb {

AppEnding::AppEnding(UserDefaults& defaults, EndProcess endProcess, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_endProcess(std::move(endProcess)) {}

void AppEnding::addFinishingStep(std::function<void()> step) {
    m_finishingSteps.push_back(std::move(step));
}

namespace {

// Qt Quick answers a window's hide by waiting for its render thread to finish the frame it draws
// and to let the window go. The process ends right after, so the window system is only told to
// take the window away, and Qt Quick is not.
class QuickHideSkipping : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Hide; }
};

} // namespace

void AppEnding::end(int exitCode) {
    QuickHideSkipping skipping;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        window->installEventFilter(&skipping);
        window->hide();
    }
    m_defaults.setLockBound(kSettingsLockBound);
    for (const auto& step : m_finishingSteps) {
        step();
    }
    m_defaults.writePending();
    qCInfo(qbUi) << "the app ends";
    std::fflush(nullptr);
    m_endProcess(exitCode);
}

} // namespace qb
