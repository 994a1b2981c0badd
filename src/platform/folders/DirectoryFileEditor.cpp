#include "platform/folders/DirectoryFileEditor.h"

#include <optional>
#include <vector>

namespace qb::DirectoryFileEditor {
namespace {

constexpr QByteArrayView kGroupHeader = "[Desktop Entry]";
constexpr QByteArrayView kIconKey = "Icon";
// Written before our entry when the group was there before but empty, so that removing the entry
// keeps the header; a group without it was added together with the entry.
constexpr QByteArrayView kKeptGroupMarker = "# Quenterbloom icon; this group was empty before";

struct Line {
    QByteArray text;   // without the line ending, but with a '\r' of a CRLF ending
    bool terminated{}; // followed by '\n'
};

std::vector<Line> splitLines(const QByteArray& content) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype end = content.indexOf('\n', start);
        if (end < 0) {
            lines.push_back({content.mid(start), false});
            break;
        }
        lines.push_back({content.mid(start, end - start), true});
        start = end + 1;
    }
    return lines;
}

QByteArray joinLines(const std::vector<Line>& lines) {
    QByteArray content;
    for (const Line& line : lines) {
        content += line.text;
        if (line.terminated) {
            content += '\n';
        }
    }
    return content;
}

bool isGroupHeader(const Line& line) {
    return line.text.trimmed().startsWith('[');
}
bool isOurGroupHeader(const Line& line) {
    return line.text.trimmed() == kGroupHeader;
}
bool isBlank(const Line& line) {
    return line.text.trimmed().isEmpty();
}

// The value of an `Icon=` entry, or nothing for any other line. Localised keys (`Icon[de]`) and
// comments are no `Icon` entry.
std::optional<QByteArray> iconValue(const Line& line) {
    const QByteArray text = line.text.trimmed();
    if (text.startsWith('#')) {
        return std::nullopt;
    }
    const qsizetype equals = text.indexOf('=');
    if (equals < 0 || text.left(equals).trimmed() != kIconKey) {
        return std::nullopt;
    }
    return text.mid(equals + 1).trimmed();
}

// One past the last line of the group whose header is at `header`.
size_t groupEnd(const std::vector<Line>& lines, size_t header) {
    size_t end = header + 1;
    while (end < lines.size() && !isGroupHeader(lines[end])) {
        ++end;
    }
    return end;
}

// The text in the line-ending style of `styleSource`.
QByteArray styledText(QByteArray text, const Line& styleSource) {
    if (styleSource.text.endsWith('\r')) {
        text += '\r';
    }
    return text;
}

QByteArray entryText(const QByteArray& value, const Line& styleSource) {
    return styledText(kIconKey.toByteArray() + '=' + value, styleSource);
}

bool isKeptGroupMarker(const Line& line) {
    return line.text.trimmed() == kKeptGroupMarker;
}

// The line of the first `Icon` entry of the first `[Desktop Entry]` group.
std::optional<size_t> iconEntry(const std::vector<Line>& lines) {
    for (size_t header = 0; header < lines.size(); ++header) {
        if (!isOurGroupHeader(lines[header])) {
            continue;
        }
        const size_t end = groupEnd(lines, header);
        for (size_t i = header + 1; i < end; ++i) {
            if (iconValue(lines[i])) {
                return i;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

QByteArray setIcon(const QByteArray& content, const QByteArray& value) {
    std::vector<Line> lines = splitLines(content);
    size_t header = 0;
    while (header < lines.size() && !isOurGroupHeader(lines[header])) {
        ++header;
    }
    if (header == lines.size()) {
        QByteArray appended = content;
        const QByteArray group = kGroupHeader.toByteArray() + "\nIcon=" + value;
        if (appended.isEmpty() || appended.endsWith('\n')) {
            appended += group + '\n';
        } else {
            appended += '\n' + group;
        }
        return appended;
    }
    const size_t end = groupEnd(lines, header);
    for (size_t i = header + 1; i < end; ++i) {
        if (iconValue(lines[i])) {
            lines[i].text = entryText(value, lines[i]);
            return joinLines(lines);
        }
    }
    size_t after = header;
    for (size_t i = header + 1; i < end; ++i) {
        if (!isBlank(lines[i])) {
            after = i;
        }
    }
    std::vector<Line> inserted;
    if (after == header) {
        inserted.push_back({styledText(kKeptGroupMarker.toByteArray(), lines[header]), true});
    }
    inserted.push_back({entryText(value, lines[after]), true});
    if (!lines[after].terminated) {
        lines[after].terminated = true;
        inserted.back().terminated = false;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after + 1), inserted.begin(), inserted.end());
    return joinLines(lines);
}

QByteArray removeIcon(const QByteArray& content, const ValueTest& isOurs, const ValueTest& marksOurs) {
    const ValueTest& marks = marksOurs ? marksOurs : isOurs;
    const std::vector<Line> lines = splitLines(content);
    std::vector<Line> kept;
    kept.reserve(lines.size());
    // The `[Desktop Entry]` group being read: where its header went in `kept`, whether an entry of
    // ours was dropped from it, and whether its header stays whatever is left.
    struct Group {
        size_t header = 0;     // in `kept`
        size_t headerLine = 0; // in `lines`
        bool removed = false;
        bool keepHeader = false;
    };
    std::optional<Group> group;
    bool lastKept = false;
    // A header that only our entry followed was added with it.
    auto closeGroup = [&] {
        if (group && group->removed && !group->keepHeader && kept.size() == group->header + 1) {
            kept.pop_back();
        }
        group.reset();
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (isGroupHeader(line)) {
            closeGroup();
            if (isOurGroupHeader(line)) {
                group = Group{kept.size(), i};
            }
        } else if (group) {
            const auto value = iconValue(line);
            if (value && isOurs(*value)) {
                group->removed = true;
                continue;
            }
            // setIcon() writes the marker right under the header, followed by our entry; a line that
            // reads the same anywhere else is a person's own.
            const bool markerOfOurs =
                i == group->headerLine + 1 && isKeptGroupMarker(line) && i + 1 < lines.size() && [&] {
                    const auto next = iconValue(lines[i + 1]);
                    return next && isOurs(*next) && marks(*next);
                }();
            if (markerOfOurs) {
                group->keepHeader = true;
                continue;
            }
        }
        kept.push_back(line);
        lastKept = i + 1 == lines.size();
    }
    closeGroup();
    // Dropping the unterminated last line also drops the line ending before it, which is how it
    // was added, so the file keeps its missing final newline.
    if (!lastKept && !lines.empty() && !lines.back().terminated && !kept.empty()) {
        kept.back().terminated = false;
    }
    return joinLines(kept);
}

std::optional<QByteArray> restoreIcon(const QByteArray& content, const ValueTest& isOurs,
                                      const std::optional<QByteArray>& original, const ValueTest& marksOurs) {
    std::vector<Line> lines = splitLines(content);
    const auto entry = iconEntry(lines);
    if (!entry || !isOurs(*iconValue(lines[*entry]))) {
        return removeIcon(content, isOurs, marksOurs);
    }
    const QByteArray value = *iconValue(lines[*entry]);
    if (setIcon(original.value_or(QByteArray()), value) == content) {
        return original;
    }
    // Changed since (Dolphin rewrites the file with its view settings): only our entry is undone.
    if (original) {
        const std::vector<Line> originalLines = splitLines(*original);
        if (const auto originalEntry = iconEntry(originalLines)) {
            lines[*entry].text = originalLines[*originalEntry].text;
            return joinLines(lines);
        }
    }
    const QByteArray removed = removeIcon(content, isOurs, marksOurs);
    if (removed.isEmpty() && !original) {
        return std::nullopt;
    }
    return removed;
}

std::optional<QByteArray> icon(const QByteArray& content) {
    const std::vector<Line> lines = splitLines(content);
    const auto entry = iconEntry(lines);
    return entry ? iconValue(lines[*entry]) : std::nullopt;
}

} // namespace qb::DirectoryFileEditor
