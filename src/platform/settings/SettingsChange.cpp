/*
 * Merges changes of settings keys by the time they were made, lays them over a JSON object, and
 * turns them into JSON and back. In UserDefaults, a write merges the changes found waiting with
 * the store's own through keepNewest(), then applyTo() puts the result over the values read from
 * disk. An undefined value marks a removed key throughout, in JSON as an entry without a value
 * field.
 */
#include "platform/settings/SettingsChange.h"

#include <chrono>

namespace qb {
namespace {

const QLatin1String kChangesKey("changes");
const QLatin1String kMadeAtKey("madeAtUs");
const QLatin1String kValueKey("value");

} // namespace

qint64 SettingsChange::nowUs() {
    // Wall-clock time, as the only clock that processes started at different times share.
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

namespace settings_changes {

void keepNewest(SettingsChanges& into, const SettingsChanges& from) {
    for (auto change = from.constBegin(); change != from.constEnd(); ++change) {
        const auto held = into.constFind(change.key());
        // With 100 held, a change made at 100 or 101 replaces it and one made at 99 does not.
        if (held == into.constEnd() || held->madeAtUs <= change->madeAtUs) {
            into.insert(change.key(), *change);
        }
    }
}

void applyTo(QJsonObject& values, const SettingsChanges& changes) {
    for (auto change = changes.constBegin(); change != changes.constEnd(); ++change) {
        // A JSON null is a value like others: it is set, not removed.
        if (change->value.isUndefined()) {
            values.remove(change.key());
        } else {
            values.insert(change.key(), change->value);
        }
    }
}

QJsonObject toJson(const SettingsChanges& changes) {
    QJsonObject entries;
    for (auto change = changes.constBegin(); change != changes.constEnd(); ++change) {
        // A double holds microseconds since the epoch exactly for the next 280 years.
        QJsonObject entry{{kMadeAtKey, double(change->madeAtUs)}};
        if (!change->value.isUndefined()) {
            entry.insert(kValueKey, change->value);
        }
        entries.insert(change.key(), entry);
    }
    return QJsonObject{{kChangesKey, entries}};
}

std::optional<SettingsChanges> fromJson(const QJsonObject& json) {
    const QJsonValue entries = json.value(kChangesKey);
    if (json.size() != 1 || !entries.isObject()) {
        return std::nullopt;
    }
    SettingsChanges changes;
    const QJsonObject object = entries.toObject();
    for (auto entry = object.constBegin(); entry != object.constEnd(); ++entry) {
        const QJsonObject fields = entry->toObject();
        const QJsonValue madeAt = fields.value(kMadeAtKey);
        // Counting the fields turns down unknown ones: a time plus a stray field makes 2 where 1
        // is expected. One bad entry rejects the whole document.
        const qsizetype expectedFields = fields.contains(kValueKey) ? 2 : 1;
        if (!entry->isObject() || !madeAt.isDouble() || fields.size() != expectedFields) {
            return std::nullopt;
        }
        // An absent value field reads as undefined, which restores the removal.
        changes.insert(entry.key(), SettingsChange{fields.value(kValueKey), qint64(madeAt.toDouble())});
    }
    return changes;
}

} // namespace settings_changes
} // namespace qb
