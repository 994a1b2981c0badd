#include "model/AppLocalization.h"

#include <QRegularExpression>
#include <array>

namespace qb::AppLocalization {
namespace {

struct NamePair {
    const char* chinese;
    const char* english;
};

constexpr std::array<NamePair, 35> kSwatchNames{{
    {"珍珠米", "Pearl Beige"},      {"玫瑰灰", "Rose Ash"},       {"柔象牙", "Soft Ivory"},
    {"暖雾灰", "Warm Mist Gray"},   {"影紫灰", "Shadow Mauve"},   {"香槟灰", "Champagne Gray"},
    {"雾蓝", "Mist Blue"},          {"晴空蓝", "Sky Blue"},       {"香槟黄", "Champagne Yellow"},
    {"珊瑚粉", "Coral Pink"},       {"樱花粉", "Sakura Pink"},    {"杏桃橘", "Apricot Orange"},
    {"奶油黄", "Cream Yellow"},     {"薄荷绿", "Mint Green"},     {"莓果粉", "Berry Pink"},
    {"雾灰", "Mist Gray"},          {"番茄红", "Tomato Red"},     {"橘子汽水", "Orange Soda"},
    {"向日黄", "Sunflower Yellow"}, {"草地绿", "Grass Green"},    {"湖水蓝", "Lake Blue"},
    {"薰衣草", "Lavender"},         {"石墨灰", "Graphite Gray"},  {"霓虹红", "Neon Red"},
    {"热橙", "Hot Orange"},         {"芒果黄", "Mango Yellow"},   {"荧光绿", "Neon Green"},
    {"皇家蓝", "Royal Blue"},       {"晶紫", "Crystal Violet"},   {"炭灰", "Charcoal Gray"},
    {"深石墨", "Deep Graphite"},    {"云朵粉", "Cloud Pink"},     {"雾粉", "Mist Pink"},
    {"自定义颜色", "Custom Color"}, {"最近样式", "Recent Style"},
}};

constexpr std::array<NamePair, 21> kThemeNames{{
    {"云朵奶油", "Cloud Cream"},   {"暗夜摩登", "Night Moderne"},  {"法式浪漫", "French Romance"},
    {"棕暖米白", "Warm Beige"},    {"焦糖摩卡", "Caramel Mocha"},  {"雾紫梦境", "Misty Violet Dream"},
    {"海盐蓝调", "Sea Salt Blue"}, {"落日橘光", "Sunset Glow"},    {"美妆香氛", "Beauty & Fragrance"},
    {"森林橄榄", "Forest Olive"},  {"香槟暖金", "Champagne Gold"}, {"洛可可梦境", "Rococo Dream"},
    {"粉色芭蕾", "Pink Ballet"},   {"居家疗愈", "Cozy Healing"},   {"花园植物", "Garden Botanicals"},
    {"治愈食刻", "Comfort Bites"}, {"元气赛场", "Energy Arena"},   {"办公日常", "Office Everyday"},
    {"葡萄酒红", "Wine Red"},      {"甜酷豹影", "Sweet Wild"},     {"夏日旅行", "Summer Trip"},
}};

template <std::size_t N>
const NamePair* findPair(const std::array<NamePair, N>& table, const QString& name, bool byChinese) {
    for (const NamePair& pair : table) {
        if (name == QString::fromUtf8(byChinese ? pair.chinese : pair.english)) {
            return &pair;
        }
    }
    return nullptr;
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

} // namespace

AppLanguagePreference resolveLanguage(const QString& storedPreference, const QStringList& preferredLanguages,
                                      const QString& localeIdentifier) {
    if (storedPreference == QLatin1String("chinese")) {
        return AppLanguagePreference::chinese;
    }
    if (storedPreference == QLatin1String("english")) {
        return AppLanguagePreference::english;
    }
    const QString firstLanguage =
        preferredLanguages.isEmpty() ? QString() : preferredLanguages.first().toLower();
    if (firstLanguage.startsWith(QLatin1String("zh"))) {
        return AppLanguagePreference::chinese;
    }
    if (localeIdentifier.toUpper().contains(QLatin1String("CN"))) {
        return AppLanguagePreference::chinese;
    }
    return AppLanguagePreference::english;
}

QString localizedSwatchName(const QString& name, AppLanguagePreference language) {
    const bool chinese = language == AppLanguagePreference::chinese;
    // In English look the Chinese name up, and the other way round.
    if (const NamePair* pair = findPair(kSwatchNames, name, !chinese)) {
        return QString::fromUtf8(chinese ? pair->chinese : pair->english);
    }
    return name;
}

QString localizedThemeName(const QString& name, AppLanguagePreference language) {
    if (language == AppLanguagePreference::chinese) {
        return name;
    }
    if (const NamePair* pair = findPair(kThemeNames, name, true)) {
        return QString::fromUtf8(pair->english);
    }
    return name;
}

QString localizedKitName(const QString& name, AppLanguagePreference language) {
    if (language == AppLanguagePreference::chinese) {
        return name;
    }
    static const QRegularExpression kitPattern(QStringLiteral("^套装\\s*(\\d+)$"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    if (!kitPattern.match(name).hasMatch()) {
        return name;
    }
    QString rest = name;
    rest.remove(QStringLiteral("套装"));
    return QStringLiteral("Kit ") + trimSpaces(rest);
}

} // namespace qb::AppLocalization
