#include "EnglishTitles.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace qb::themegen {
namespace {

using namespace Qt::StringLiterals;

// Short words that stay in lower case inside a title.
const QStringList& minorWords() {
    static const QStringList words{u"a"_s,  u"an"_s, u"and"_s, u"as"_s, u"at"_s,  u"by"_s, u"for"_s,
                                   u"in"_s, u"of"_s, u"on"_s,  u"or"_s, u"the"_s, u"to"_s};
    return words;
}

// Names whose words the artwork set joins with the same dash as its word breaks, or spells without
// an apostrophe.
const QHash<QString, QString>& spelledNames() {
    static const QHash<QString, QString> names{
        {u"t-shirt"_s, u"T-Shirt"_s},         {u"fleur-de-lis"_s, u"Fleur-de-lis"_s},
        {u"see-no-evil"_s, u"See-No-Evil"_s}, {u"upside-down"_s, u"Upside-Down"_s},
        {u"womans"_s, u"Woman's"_s},          {u"mans"_s, u"Man's"_s},
    };
    return names;
}

QString capitalised(const QString& word) {
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1);
}

} // namespace

QString englishIconTitle(const QString& emojiName) {
    const QStringList parts = emojiName.trimmed().toLower().split(u'-', Qt::SkipEmptyParts);
    constexpr qsizetype kLongestJoined = 3;
    QStringList words;
    for (qsizetype i = 0; i < parts.size();) {
        // The longest run of parts that is one spelled name, else the part alone.
        qsizetype length = std::min(kLongestJoined, parts.size() - i);
        for (; length > 1 && !spelledNames().contains(parts.mid(i, length).join(u'-')); --length) {
        }
        const QString word = parts.mid(i, length).join(u'-');
        if (const auto spelled = spelledNames().constFind(word); spelled != spelledNames().constEnd())
            words << *spelled;
        else if (!words.isEmpty() && minorWords().contains(word))
            words << word;
        else
            words << capitalised(word);
        i += length;
    }
    return words.join(u' ');
}

} // namespace qb::themegen
