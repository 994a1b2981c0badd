#pragma once

#include "platform/settings/SettingsChange.h"

#include <QString>
#include <QStringList>

namespace qb {

// Changes that could not have the settings lock when their store ended, kept durably in files
// beside the settings file until whoever next holds the lock takes them in. Each such file is
// written whole under a name of its own and renamed into place, so keeping and reading need no
// lock; taking them into the settings file and discarding them does.
namespace waiting_settings_changes {

// Writes `changes` to a new file beside the settings file at `settingsPath`. False, after a
// warning, when they could not be written.
bool keep(const QString& settingsPath, const SettingsChanges& changes);

struct Found {
    SettingsChanges changes; // the newest change of each key
    QStringList files;       // where they were found
};
// Every change kept beside the settings file. A kept file that cannot be read is moved aside.
Found find(const QString& settingsPath);

// Call holding the settings lock, once the changes found are in the settings file.
void discard(const QStringList& files);

// Call holding the settings lock: removes files that a writer killed midway left unfinished.
void removeUnfinished(const QString& settingsPath);

} // namespace waiting_settings_changes
} // namespace qb
