#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>

namespace qb {

// What carried a folder's icon before our first one: its `.directory` (a person's own `Icon=`, set
// in Dolphin say) and the icon metadata another tool had set. Kept in the account's store and, for
// copies of the folder, in the folder itself, written before anything of ours replaces what it
// records.
struct OriginalIconRecord {
    std::optional<QByteArray> directoryFile; // its bytes; none when there was no `.directory`
    std::optional<QString> customIcon;       // metadata::custom-icon
    std::optional<QString> customIconName;   // metadata::custom-icon-name
    // In the folder's file: the name of the account's private entry that keeps its metadata part.
    // Random, so it travels with the folder (a re-mount, another drive, a backup) and tells nobody
    // who may read the folder anything about it.
    std::optional<QString> id;

    // Nothing to put back: no `.directory` and no metadata. Such a folder needs no record.
    bool isEmpty() const { return !directoryFile && !customIcon && !customIconName; }

    QByteArray toJson() const;
    QJsonObject toObject() const;
    // None for anything that is not a record of ours. An id that is no id of ours reads as none.
    static std::optional<OriginalIconRecord> fromJson(const QByteArray& json);
    static std::optional<OriginalIconRecord> fromObject(const QJsonObject& object);

    // 128 bits from the system's cryptographic source, as 32 lowercase hex digits.
    static QString newId();
    static bool isId(const QString& text);

    bool operator==(const OriginalIconRecord&) const = default;
};

} // namespace qb
