/*
 * Takes a fresh snapshot of Qt's system locale on each call, leaving the region unset when the
 * locale names no territory.
 */
#include "platform/text/SystemLocale.h"

#include <QLocale>

namespace qb {

SystemLocaleSettings SystemLocale::current() {
    const QLocale system = QLocale::system();
    SystemLocaleSettings settings;
    settings.preferredLanguages = system.uiLanguages();
    settings.identifier = system.name();
    if (system.territory() != QLocale::AnyTerritory) {
        settings.region = QLocale::territoryToCode(system.territory());
    }
    return settings;
}

} // namespace qb
