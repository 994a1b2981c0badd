/*
 * Turns names the app gave in one language into the language asked for, by recognising them in
 * their stored form and leaving the rest as they are. Colours are looked up through
 * builtincolornames, themes in a table here, kits and asset titles by pattern. Gradient names
 * build on the colours: a stored name is split and checked against what its colours could have
 * been called, then written anew. The functions change no stored data, and what they share is
 * constant tables and patterns built on first use.
 */
#include "model/AppLocalization.h"

#include "model/BuiltInColorNames.h"
#include "model/HomeGradientConfiguration.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace qb::AppLocalization {
namespace {

struct NamePair {
    const char* chinese;
    const char* english;
};

// The size is part of the type: a 22nd pair needs a larger number to compile, and a number too
// large leaves entries with null pointers.
constexpr std::array<NamePair, 21> kThemeNames{{
    {"云朵奶油", "Cloud Cream"},   {"暗夜摩登", "Night Moderne"},  {"法式浪漫", "French Romance"},
    {"棕暖米白", "Warm Beige"},    {"焦糖摩卡", "Caramel Mocha"},  {"雾紫梦境", "Misty Violet Dream"},
    {"海盐蓝调", "Sea Salt Blue"}, {"落日橘光", "Sunset Glow"},    {"美妆香氛", "Beauty & Fragrance"},
    {"森林橄榄", "Forest Olive"},  {"香槟暖金", "Champagne Gold"}, {"洛可可梦境", "Rococo Dream"},
    {"粉色芭蕾", "Pink Ballet"},   {"居家疗愈", "Cozy Healing"},   {"花园植物", "Garden Botanicals"},
    {"治愈食刻", "Comfort Bites"}, {"元气赛场", "Energy Arena"},   {"办公日常", "Office Everyday"},
    {"葡萄酒红", "Wine Red"},      {"甜酷豹影", "Sweet Wild"},     {"夏日旅行", "Summer Trip"},
}};

// Anything but chinese counts as English here, automatic included, so callers pass a language that
// is already resolved.
bool inChinese(AppLanguagePreference language) {
    return language == AppLanguagePreference::chinese;
}

// Spaces of every kind and tabs, but not line breaks.
bool isTrimmableSpace(QChar c) {
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

QString trimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmableSpace(text.at(begin))) {
        ++begin;
    }
    while (end > begin && isTrimmableSpace(text.at(end - 1))) {
        --end;
    }
    return text.mid(begin, end - begin);
}

// A kit name as the app makes it in one language ("套装", optional white space, decimal digits and
// nothing else), in the other: `to`, a space and the digits.
QString renamedKit(const QString& name, const QString& from, const QString& to) {
    // Compiled once, for the two words that `from` may be. Another word would get a default
    // expression from value(), whose empty pattern matches any name.
    static const QHash<QString, QRegularExpression> patterns = [] {
        QHash<QString, QRegularExpression> result;
        for (const QString& word : {QStringLiteral("套装"), QStringLiteral("Kit")}) {
            result.insert(word, QRegularExpression(QStringLiteral("^") + word + QStringLiteral("\\s*(\\d+)$"),
                                                   QRegularExpression::UseUnicodePropertiesOption));
        }
        return result;
    }();
    // Names already in the target language end here too, so "套装3" stays without a space in
    // Chinese.
    if (!patterns.value(from).match(name).hasMatch()) {
        return name;
    }
    QString rest = name;
    // Removes each occurrence, but the match has shown that the word stands only at the start: "套装
    // 3" leaves " 3", which becomes "Kit 3".
    rest.remove(from);
    return to + QLatin1Char(' ') + trimSpaces(rest);
}

QString summarySeparator(const HomeGradientConfiguration& configuration) {
    return configuration.style == HomeGradientStyle::diffuse ? QStringLiteral(" · ") : QStringLiteral(" × ");
}

// mid() stops at the end of the list, so a gradient with a single colour is summarised by that one
// name, without a separator.
QList<ColorSwatch> summarisedColors(const HomeGradientConfiguration& configuration) {
    return configuration.swatches.mid(0, configuration.style == HomeGradientStyle::diffuse ? 3 : 2);
}

// Every name a colour was shown with in a summary: as stored, in either language, and as earlier
// versions translated it (by the label table alone).
QStringList namesShownFor(const ColorSwatch& swatch) {
    QStringList names{swatch.name};
    for (const AppLanguagePreference language :
         {AppLanguagePreference::chinese, AppLanguagePreference::english}) {
        // This and the next line differ when a shipped colour shares a preset's name but not its
        // hex: the first finds the colour's own name, the second the preset's.
        names << localizedSwatchName(swatch, language);
        names << builtincolornames::labelName(swatch.name, inChinese(language)).value_or(swatch.name);
    }
    return names;
}

// Relies on the same separator and colour count as gradientSummary; changing either helper makes
// summaries stored before unrecognisable. Each part is checked on its own, so the parts may be in
// different languages.
bool isSummaryOf(const QString& name, const HomeGradientConfiguration& configuration) {
    const QList<ColorSwatch> colors = summarisedColors(configuration);
    const QStringList parts = name.split(summarySeparator(configuration));
    if (colors.isEmpty() || parts.size() != colors.size()) {
        return false;
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (!namesShownFor(colors[i]).contains(parts[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

AppLanguagePreference resolveLanguage(const QString& storedPreference, const QStringList& preferredLanguages,
                                      const QString& localeIdentifier) {
    if (storedPreference == QLatin1String("chinese")) {
        return AppLanguagePreference::chinese;
    }
    if (storedPreference == QLatin1String("english")) {
        return AppLanguagePreference::english;
    }
    // Only the first language counts: with "en-US" before "zh-Hans" and the locale "en_US", the
    // result is English.
    const QString firstLanguage =
        preferredLanguages.isEmpty() ? QString() : preferredLanguages.first().toLower();
    if (firstLanguage.startsWith(QLatin1String("zh"))) {
        return AppLanguagePreference::chinese;
    }
    // Reached when the first language is not Chinese; "en_CN" still gives Chinese.
    if (localeIdentifier.toUpper().contains(QLatin1String("CN"))) {
        return AppLanguagePreference::chinese;
    }
    return AppLanguagePreference::english;
}

QString localizedSwatchName(const ColorSwatch& swatch, AppLanguagePreference language) {
    if (const std::optional<QString> name = builtincolornames::nameOf(swatch, inChinese(language))) {
        return *name;
    }
    // No shipped colour has this name and hex, so the name alone decides: "雾蓝" with an edited hex
    // still becomes "Mist Blue".
    return builtincolornames::labelName(swatch.name, inChinese(language)).value_or(swatch.name);
}

QString localizedThemeName(const QString& name, AppLanguagePreference language) {
    if (inChinese(language)) {
        return name;
    }
    for (const NamePair& pair : kThemeNames) {
        if (name == QString::fromUtf8(pair.chinese)) {
            return QString::fromUtf8(pair.english);
        }
    }
    return name;
}

QString localizedKitName(const QString& name, AppLanguagePreference language) {
    return inChinese(language) ? renamedKit(name, QStringLiteral("Kit"), QStringLiteral("套装"))
                               : renamedKit(name, QStringLiteral("套装"), QStringLiteral("Kit"));
}

QString localizedAssetTitle(const QString& title, AppLanguagePreference language) {
    static const QRegularExpression fallbackTitle(QStringLiteral("^Asset ([0-9]{2,})$"));
    const QRegularExpressionMatch match = fallbackTitle.match(title);
    // The digits are kept as text, so "Asset 07" becomes "素材 07" with its zero; "Asset 7" has too
    // few digits to match.
    return inChinese(language) && match.hasMatch() ? QStringLiteral("素材 ") + match.captured(1) : title;
}

QString gradientSummary(const HomeGradientConfiguration& configuration, AppLanguagePreference language) {
    QStringList names;
    for (const ColorSwatch& swatch : summarisedColors(configuration)) {
        names.append(localizedSwatchName(swatch, language));
    }
    return names.join(summarySeparator(configuration));
}

QString localizedGradientName(const QString& name, const HomeGradientConfiguration& configuration,
                              AppLanguagePreference language) {
    return isSummaryOf(name, configuration) ? gradientSummary(configuration, language) : name;
}

} // namespace qb::AppLocalization
