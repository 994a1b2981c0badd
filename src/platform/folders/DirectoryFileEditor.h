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

using ValueTest = std::function<bool(QByteArrayView)>;

// The content without the `Icon` entries of `[Desktop Entry]` groups whose value `isOurs` accepts.
// A group left with no lines at all loses its header too. The line setIcon() writes into a group
// that was empty goes with our entry where `marksOurs` accepts the entry under it (all of ours
// where not given); elsewhere a line that reads the same is a person's own.
QByteArray removeIcon(const QByteArray& content, const ValueTest& isOurs, const ValueTest& marksOurs = {});

// The content with our entry undone, or none where the file is to go. `original` is the file as it
// was before our first entry (none: there was no file). It comes back byte for byte where nothing
// else changed since; otherwise only our entry is undone, and the entry `original` had comes back.
std::optional<QByteArray> restoreIcon(const QByteArray& content, const ValueTest& isOurs,
                                      const std::optional<QByteArray>& original,
                                      const ValueTest& marksOurs = {});

// The value of the first `Icon` entry of the first `[Desktop Entry]` group.
std::optional<QByteArray> icon(const QByteArray& content);

} // namespace DirectoryFileEditor
} // namespace qb
