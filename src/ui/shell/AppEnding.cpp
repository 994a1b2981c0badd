#include "ui/shell/AppEnding.h"

#include "platform/settings/UserDefaults.h"
#include "ui/UiLogging.h"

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

void AppEnding::end(int exitCode) {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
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
