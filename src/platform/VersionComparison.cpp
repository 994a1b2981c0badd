#include "platform/VersionComparison.h"

#include <QList>

namespace qb::versioncompare {
namespace {

enum class ChunkKind { number, text, separator };

struct Chunk {
    ChunkKind kind;
    QString text;
};

ChunkKind kindOf(QChar c) {
    if (c.isDigit()) {
        return ChunkKind::number;
    }
    if (c.isSpace() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_') ||
        c == QLatin1Char('+')) {
        return ChunkKind::separator;
    }
    return ChunkKind::text;
}

QList<Chunk> chunks(const QString& version) {
    QList<Chunk> result;
    for (const QChar c : version) {
        const ChunkKind kind = kindOf(c);
        // Each separator is a chunk of its own; digits and letters run together.
        if (!result.isEmpty() && result.last().kind == kind && kind != ChunkKind::separator) {
            result.last().text += c;
        } else {
            result.append({kind, QString(c)});
        }
    }
    return result;
}

int compareNumbers(const QString& lhs, const QString& rhs) {
    // Leading zeros carry no value; longer digit runs are larger, which also covers huge numbers.
    auto stripped = [](const QString& s) {
        qsizetype i = 0;
        while (i + 1 < s.size() && s[i] == QLatin1Char('0')) {
            ++i;
        }
        return s.mid(i);
    };
    const QString a = stripped(lhs);
    const QString b = stripped(rhs);
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b);
}

} // namespace

int compare(const QString& lhs, const QString& rhs) {
    const QList<Chunk> a = chunks(lhs);
    const QList<Chunk> b = chunks(rhs);
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i].kind != b[i].kind) {
            // A number outranks text (1.0.1 > 1.0b), and both outrank a separator.
            if (a[i].kind == ChunkKind::number) {
                return 1;
            }
            if (b[i].kind == ChunkKind::number) {
                return -1;
            }
            return a[i].kind == ChunkKind::text ? 1 : -1;
        }
        int result = 0;
        if (a[i].kind == ChunkKind::number) {
            result = compareNumbers(a[i].text, b[i].text);
        } else if (a[i].kind == ChunkKind::text) {
            result = a[i].text.compare(b[i].text);
        }
        if (result != 0) {
            return result < 0 ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    // The longer version decides by what follows: more numbers make it newer, a letter part
    // (a pre-release tag) makes it older.
    const bool lhsLonger = a.size() > b.size();
    const QList<Chunk>& longer = lhsLonger ? a : b;
    for (qsizetype i = common; i < longer.size(); ++i) {
        if (longer[i].kind == ChunkKind::separator) {
            continue;
        }
        const bool longerIsNewer = longer[i].kind == ChunkKind::number;
        return (longerIsNewer == lhsLonger) ? 1 : -1;
    }
    return 0;
}

} // namespace qb::versioncompare
