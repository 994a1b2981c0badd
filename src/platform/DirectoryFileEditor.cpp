/*
 * Splits a `.directory` file into lines that remember whether a newline ended them, edits that
 * list and joins it again, so untouched lines come out byte for byte. Setting and reading the icon
 * look at the first `[Desktop Entry]` group only, while removal walks through all of them. What
 * setIcon() adds at an unterminated end, eraseLine() takes back, so the two must change together.
 * No state is kept between calls.
 */
#include "platform/DirectoryFileEditor.h"

#include <vector>

namespace qb::DirectoryFileEditor {
namespace {

constexpr QByteArrayView kGroupHeader = "[Desktop Entry]";
constexpr QByteArrayView kIconKey = "Icon";

struct Line {
    QByteArray text;   // without the line ending, but with a '\r' of a CRLF ending
    bool terminated{}; // followed by '\n'
};

// A final newline makes no empty last line: "a\nb" gives {a, true} and {b, false}, while "a\n"
// gives {a, true} alone. joinLines() relies on this to be the exact inverse.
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

// Trimming also drops the '\r' of a CRLF ending, so headers match in either style.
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
    // The first '=' splits the line and spaces around the key are ignored: "Icon = a=b" gives
    // "a=b".
    const qsizetype equals = text.indexOf('=');
    if (equals < 0 || text.left(equals).trimmed() != kIconKey) {
        return std::nullopt;
    }
    // An `Icon=` line without a value gives an empty value, not none, so setIcon() replaces it
    // instead of adding a second entry.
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

// Removing the unterminated last line also takes the line ending before it, which is how it was
// added, so the file keeps its missing final newline.
void eraseLine(std::vector<Line>& lines, size_t index) {
    const bool last = index + 1 == lines.size();
    const bool terminated = lines[index].terminated;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
    if (last && !terminated && index > 0) {
        lines[index - 1].terminated = false;
    }
}

// Takes the '\r' over from a neighbouring or replaced line, so a CRLF file does not end up with
// mixed endings.
QByteArray entryText(const QByteArray& value, const Line& styleSource) {
    QByteArray text = kIconKey.toByteArray() + '=' + value;
    if (styleSource.text.endsWith('\r')) {
        text += '\r';
    }
    return text;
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
            // The file stays unterminated: "a" becomes "a\n[Desktop Entry]\nIcon=v", which
            // removeIcon() turns back into "a" by erasing first the entry, then the bare header.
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
    // Blank lines that close the group stay below the new entry, which keeps the gap before the
    // next header. In a group without entries, the new one goes right under its header.
    size_t after = header;
    for (size_t i = header + 1; i < end; ++i) {
        if (!isBlank(lines[i])) {
            after = i;
        }
    }
    Line entry{entryText(value, lines[after]), true};
    // At an unterminated end the two lines swap roles: the old last line gains a newline and the
    // entry goes without, so the file still ends as it did.
    if (!lines[after].terminated) {
        lines[after].terminated = true;
        entry.terminated = false;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after + 1), entry);
    return joinLines(lines);
}

QByteArray removeIcon(const QByteArray& content, const std::function<bool(QByteArrayView)>& isOurs) {
    std::vector<Line> lines = splitLines(content);
    size_t header = 0;
    while (header < lines.size()) {
        if (!isOurGroupHeader(lines[header])) {
            ++header;
            continue;
        }
        bool removed = false;
        // The group's end is worked out anew on each pass because an erase moves it up. `i` then
        // stays put, as the next line has slid into its place.
        for (size_t i = header + 1; i < groupEnd(lines, header);) {
            const auto value = iconValue(lines[i]);
            if (value && isOurs(*value)) {
                eraseLine(lines, i);
                removed = true;
            } else {
                ++i;
            }
        }
        // A header that only our entry followed was added with it.
        if (removed && groupEnd(lines, header) == header + 1) {
            eraseLine(lines, header);
        } else {
            ++header;
        }
    }
    return joinLines(lines);
}

std::optional<QByteArray> icon(const QByteArray& content) {
    const std::vector<Line> lines = splitLines(content);
    for (size_t header = 0; header < lines.size(); ++header) {
        if (!isOurGroupHeader(lines[header])) {
            continue;
        }
        const size_t end = groupEnd(lines, header);
        for (size_t i = header + 1; i < end; ++i) {
            if (auto value = iconValue(lines[i])) {
                return value;
            }
        }
        // The search ends with the first group even if it has no entry, since that is the group
        // setIcon() would edit.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace qb::DirectoryFileEditor
