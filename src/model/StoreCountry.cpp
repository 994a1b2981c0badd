/*
 * Works on ISO region codes, with ICU's country list deciding what is valid. Loose text is
 * repaired by normalizedCode, and both defaultCode and localizedName rely on it, so an unknown
 * region turns into fallbackCode instead of an error. sortedCodes names every code through
 * localizedName and then orders the codes by those names. The set of codes is built on first use
 * and shared by all the functions.
 */
#include "model/StoreCountry.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <memory>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

namespace qb::StoreCountry {
namespace {

const QSet<QString>& validCodes() {
    // Function-local static: initialised once, also under concurrent first use.
    static const QSet<QString> codes = [] {
        QSet<QString> set;
        // ICU ends this array with a null pointer, which stops the loop. The array belongs to ICU
        // and is not freed.
        for (const char* const* country = uloc_getISOCountries(); *country; ++country) {
            set.insert(QString::fromLatin1(*country));
        }
        return set;
    }();
    return codes;
}

// Both string types hold UTF-16, so the units are copied without conversion.
QString fromUnicodeString(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toUnicodeString(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

} // namespace

// An exact match against upper-case codes: "us" is refused, so callers change the case first.
bool isValidCode(const QString& code) {
    return validCodes().contains(code);
}

// An absent code becomes empty text, which is no region, and so gives the fallback. " cn " gives
// "CN"; "usa" becomes "USA", is not found and gives "US".
QString normalizedCode(const std::optional<QString>& code) {
    const QString candidate = code.value_or(QString()).trimmed().toUpper();
    return isValidCode(candidate) ? candidate : fallbackCode;
}

// The test ignores case, but the part is returned as written. In "zh-Hans-CN", "ZH" is no region
// and "Hans" is too long, so the result is "CN".
std::optional<QString> parseRegionCode(const QString& text) {
    static const QRegularExpression separators(QStringLiteral("[-_]"));
    for (const QString& part : text.split(separators)) {
        if (part.size() == 2 && isValidCode(part.toUpper())) {
            return part;
        }
    }
    return std::nullopt;
}

QString defaultCode(const SystemLocaleSettings& system) {
    // A region that is present settles the answer: if it is not valid the result is the fallback,
    // and the identifier and languages are not consulted.
    if (system.region) {
        return normalizedCode(system.region);
    }
    if (auto fromIdentifier = parseRegionCode(system.identifier.toUpper())) {
        return normalizedCode(fromIdentifier);
    }
    const QString firstLanguage =
        system.preferredLanguages.isEmpty() ? QString() : system.preferredLanguages.first();
    if (auto fromLanguage = parseRegionCode(firstLanguage.toUpper())) {
        return normalizedCode(fromLanguage);
    }
    return fallbackCode;
}

QString localizedName(const QString& code, bool usesChinese) {
    const QString normalized = normalizedCode(code);
    const icu::Locale displayLocale(usesChinese ? "zh_Hans_CN" : "en_US");
    const icu::Locale region("", normalized.toLatin1().constData());
    icu::UnicodeString name;
    region.getDisplayCountry(displayLocale, name);
    const QString result = fromUnicodeString(name);
    // ICU echoes the code when it has no name for it.
    return result.isEmpty() ? normalized : result;
}

QStringList sortedCodes(bool usesChinese, const QString& collationLocale) {
    struct Entry {
        QString code;
        icu::UnicodeString name;
    };
    std::vector<Entry> entries;
    for (const QString& code : validCodes()) {
        entries.push_back({code, toUnicodeString(localizedName(code, usesChinese))});
    }
    // Localised, case-insensitive comparison under the user's current locale.
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray localeName = collationLocale.toLatin1();
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale(localeName.constData()), status));
    if (U_SUCCESS(status) && collator) {
        // Secondary strength ignores case but still tells accented letters apart.
        collator->setStrength(icu::Collator::SECONDARY);
    }
    // A fixed starting order keeps ties stable from run to run.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.code < b.code; });
    // Being stable, this sort leaves equal names in the code order made above. Without a collator,
    // names are compared by case folding, with no locale rules.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (!collator) {
            return a.name.caseCompare(b.name, 0) < 0;
        }
        UErrorCode compareStatus = U_ZERO_ERROR;
        return collator->compare(a.name, b.name, compareStatus) == UCOL_LESS;
    });
    QStringList codes;
    for (const Entry& entry : entries) {
        codes << entry.code;
    }
    return codes;
}

} // namespace qb::StoreCountry
