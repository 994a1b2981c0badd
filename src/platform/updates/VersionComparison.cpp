#include "platform/updates/VersionComparison.h"

#include <QList>
#include <QStringView>

namespace qb::versioncompare {
namespace {

// Each version becomes a list of parts, compared one by one as if every list ended in an end
// marker ranked between text and numbers. Ranking parts by one fixed rule keeps the order total.
enum class Rank { text, end, number };

struct Part {
    Rank rank;
    QStringView text; // a number's digits without leading zeros
};

bool isSeparator(QChar c) {
    return c.isSpace() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_') ||
           c == QLatin1Char('+');
}

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isZero(const Part& part) {
    return part.rank == Rank::number && part.text.isEmpty();
}

QList<Part> parts(const QString& version) {
    QList<Part> result;
    qsizetype i = 0;
    while (i < version.size()) {
        if (isSeparator(version[i])) {
            ++i;
            continue;
        }
        const bool number = isDigit(version[i]);
        const qsizetype start = i;
        while (i < version.size() && !isSeparator(version[i]) && isDigit(version[i]) == number) {
            ++i;
        }
        QStringView run = QStringView(version).mid(start, i - start);
        if (number) {
            while (!run.isEmpty() && run.front() == QLatin1Char('0')) {
                run = run.mid(1);
            }
            // Zeros that end a run of numbers say nothing: 1.0 is 1.0.0 is 1, and 1.0b is 1b.
        } else {
            while (!result.isEmpty() && isZero(result.last())) {
                result.removeLast();
            }
        }
        result.append({number ? Rank::number : Rank::text, run});
    }
    while (!result.isEmpty() && isZero(result.last())) {
        result.removeLast();
    }
    return result;
}

int compareParts(const Part& a, const Part& b) {
    if (a.rank != b.rank) {
        return a.rank < b.rank ? -1 : 1;
    }
    if (a.rank == Rank::number) {
        // Longer digit runs are larger, which also covers numbers too large for any integer type.
        if (a.text.size() != b.text.size()) {
            return a.text.size() < b.text.size() ? -1 : 1;
        }
        return a.text.compare(b.text);
    }
    return a.text.compare(b.text, Qt::CaseInsensitive);
}

} // namespace

int compare(const QString& lhs, const QString& rhs) {
    const QList<Part> a = parts(lhs);
    const QList<Part> b = parts(rhs);
    const Part end{Rank::end, {}};
    const qsizetype length = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < length; ++i) {
        const int result = compareParts(i < a.size() ? a[i] : end, i < b.size() ? b[i] : end);
        if (result != 0) {
            return result < 0 ? -1 : 1;
        }
    }
    return 0;
}

} // namespace qb::versioncompare
