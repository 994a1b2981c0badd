#pragma once

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <optional>

namespace qb {

// A change of one settings key that may not have reached the settings file yet: the new value
// (undefined when the key was removed) and when it was made, so that changes of one key made in
// several processes are put in order.
struct SettingsChange {
    QJsonValue value;
    qint64 madeAtUs = 0; // microseconds since the epoch

    static qint64 nowUs();
};

using SettingsChanges = QHash<QString, SettingsChange>;

namespace settings_changes {

// Takes each change of `from` whose key `into` has no change for, or only an older one (a tie goes
// to `from`).
void keepNewest(SettingsChanges& into, const SettingsChanges& from);
// Puts the changes over `values`: sets the keys set, drops the keys removed.
void applyTo(QJsonObject& values, const SettingsChanges& changes);

QJsonObject toJson(const SettingsChanges& changes);
// Nothing when `json` is not in the form toJson() gives.
std::optional<SettingsChanges> fromJson(const QJsonObject& json);

} // namespace settings_changes
} // namespace qb
