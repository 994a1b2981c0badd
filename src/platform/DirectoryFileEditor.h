#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <optional>

namespace qb {

// Line-preserving edits of the `Icon=` entry in a `.directory` file's `[Desktop Entry]` group.
// Every other line keeps its bytes, its order and its line ending, so removing an entry that
// setIcon() added gives back the file as it was.
namespace DirectoryFileEditor {

// The content with `Icon=<value>` in the first `[Desktop Entry]` group: an existing `Icon` entry
// there is replaced, else one is added after the group's last entry; without such a group, one is
// appended to the end.
QByteArray setIcon(const QByteArray& content, const QByteArray& value);

// The content without the `Icon` entries of `[Desktop Entry]` groups whose value `isOurs` accepts.
// A group left with no lines at all loses its header too.
QByteArray removeIcon(const QByteArray& content, const std::function<bool(QByteArrayView)>& isOurs);

// The content with our entry undone, or none where the file is to go. `original` is the file as it
// was before our first entry (none: there was no file). It comes back byte for byte where nothing
// else changed since; otherwise only our entry is undone, and the entry `original` had comes back.
std::optional<QByteArray> restoreIcon(const QByteArray& content,
                                      const std::function<bool(QByteArrayView)>& isOurs,
                                      const std::optional<QByteArray>& original);

// The value of the first `Icon` entry of the first `[Desktop Entry]` group.
std::optional<QByteArray> icon(const QByteArray& content);

} // namespace DirectoryFileEditor
} // namespace qb
