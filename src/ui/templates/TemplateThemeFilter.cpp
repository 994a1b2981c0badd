#include "ui/templates/TemplateThemeFilter.h"

#include "model/AppLanguage.h"

namespace qb::templatethemefilters {

using namespace Qt::Literals::StringLiterals;

const QList<TemplateThemeFilter>& allFilters() {
    static const QList<TemplateThemeFilter> filters{TemplateThemeFilter::all,     TemplateThemeFilter::dream,
                                                    TemplateThemeFilter::warm,    TemplateThemeFilter::fresh,
                                                    TemplateThemeFilter::texture, TemplateThemeFilter::ip};
    return filters;
}

QString rawValue(TemplateThemeFilter filter) {
    switch (filter) {
    case TemplateThemeFilter::all:
        return u"all"_s;
    case TemplateThemeFilter::dream:
        return u"dream"_s;
    case TemplateThemeFilter::warm:
        return u"warm"_s;
    case TemplateThemeFilter::fresh:
        return u"fresh"_s;
    case TemplateThemeFilter::texture:
        return u"texture"_s;
    case TemplateThemeFilter::ip:
        return u"ip"_s;
    }
    return {};
}

std::optional<TemplateThemeFilter> fromRawValue(const QString& raw) {
    for (TemplateThemeFilter filter : allFilters()) {
        if (rawValue(filter) == raw) {
            return filter;
        }
    }
    return std::nullopt;
}

QString title(TemplateThemeFilter filter, const AppLanguage& language) {
    switch (filter) {
    case TemplateThemeFilter::all:
        return language.text(u"全部"_s, u"All"_s);
    case TemplateThemeFilter::dream:
        return language.text(u"甜梦"_s, u"Sweet Dream"_s);
    case TemplateThemeFilter::warm:
        return language.text(u"暖调"_s, u"Warm"_s);
    case TemplateThemeFilter::fresh:
        return language.text(u"清爽"_s, u"Fresh"_s);
    case TemplateThemeFilter::texture:
        return language.text(u"质感"_s, u"Texture"_s);
    case TemplateThemeFilter::ip:
        return language.text(u"角色"_s, u"Characters"_s);
    }
    return {};
}

const QStringList& moodThemeIDs(TemplateThemeFilter filter) {
    static const QStringList dream{u"Pink beauty"_s, u"云朵奶油"_s,   u"粉色芭蕾"_s,
                                   u"雾紫梦境"_s,    u"洛可可梦境"_s, u"治愈食刻"_s};
    static const QStringList warm{u"棕暖米白"_s, u"焦糖摩卡"_s, u"落日橘光"_s, u"香槟暖金"_s};
    static const QStringList fresh{u"海盐蓝调"_s, u"森林橄榄"_s, u"花园植物"_s,
                                   u"夏日旅行"_s, u"居家疗愈"_s, u"元气赛场"_s};
    static const QStringList texture{u"暗夜摩登"_s, u"葡萄酒红"_s, u"办公日常"_s, u"美妆香氛"_s};
    static const QStringList none;
    switch (filter) {
    case TemplateThemeFilter::dream:
        return dream;
    case TemplateThemeFilter::warm:
        return warm;
    case TemplateThemeFilter::fresh:
        return fresh;
    case TemplateThemeFilter::texture:
        return texture;
    case TemplateThemeFilter::all:
    case TemplateThemeFilter::ip:
        break;
    }
    return none;
}

} // namespace qb::templatethemefilters
