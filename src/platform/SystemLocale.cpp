/*
 * Reports the system's language and region settings, or a substitute set through setOverride().
 * The substitute is shared by the whole process, so every access to overrideSlot() must hold
 * overrideMutex(); callers get a copy.
 */
#include "platform/SystemLocale.h"

#include <QLocale>
#include <mutex>

namespace qb {
namespace {

std::mutex& overrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<SystemLocaleSettings>& overrideSlot() {
    static std::optional<SystemLocaleSettings> slot;
    return slot;
}

} // namespace

SystemLocaleSettings SystemLocale::current() {
    {
        std::lock_guard lock(overrideMutex());
        if (overrideSlot()) {
            return *overrideSlot();
        }
    }
    const QLocale system = QLocale::system();
    SystemLocaleSettings settings;
    settings.preferredLanguages = system.uiLanguages();
    settings.identifier = system.name();
    // Without a known territory, region keeps its initial value. A system locale of en_GB gives
    // "GB".
    if (system.territory() != QLocale::AnyTerritory) {
        settings.region = QLocale::territoryToCode(system.territory());
    }
    return settings;
}

void SystemLocale::setOverride(const SystemLocaleSettings& settings) {
    std::lock_guard lock(overrideMutex());
    overrideSlot() = settings;
}

void SystemLocale::clearOverride() {
    std::lock_guard lock(overrideMutex());
    overrideSlot().reset();
}

} // namespace qb
