#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace qb {

// What carried a folder's icon before our first one: its `.directory` (a person's own `Icon=`, set
// in Dolphin say) and the icon metadata another tool had set. Kept in the folder itself, so a copy
// of the folder carries it too, and written before anything of ours replaces what it records.
struct OriginalIconRecord {
    std::optional<QByteArray> directoryFile; // its bytes; none when there was no `.directory`
    std::optional<QString> customIcon;       // metadata::custom-icon
    std::optional<QString> customIconName;   // metadata::custom-icon-name

    // Nothing to put back: no `.directory` and no metadata. Such a folder needs no record.
    bool isEmpty() const { return !directoryFile && !customIcon && !customIconName; }

    QByteArray toJson() const;
    // None for anything that is not a record of ours.
    static std::optional<OriginalIconRecord> fromJson(const QByteArray& json);

    bool operator==(const OriginalIconRecord&) const = default;
};

} // namespace qb
