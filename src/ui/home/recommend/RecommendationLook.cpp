/*
 * Turns category chips and stored gradient configurations into the texts, colours and layout
 * decision of the recommendation cards. The functions are static and keep no state: language, mode
 * and data come in as arguments, except that templateCard reads the language from the application
 * model. Counts are summed from the chips at the time of the call.
 */
#include "ui/home/recommend/RecommendationLook.h"

#include "appmodel/AppModel.h"
#include "model/Color.h"

#include <QJsonObject>

namespace qb {
namespace {

// A null object, or one that is no AppModel, gives null, which the caller has to check. The
// pointer is not a copy of the language, so it must not be kept beyond the model's life.
const AppLanguage* languageOf(QObject* appModel) {
    const auto* model = qobject_cast<AppModel*>(appModel);
    return model ? &model->context().language : nullptr;
}

QString text(bool chinese, const QString& chineseText, const QString& englishText) {
    return chinese ? chineseText : englishText;
}

int totalCount(const QVariantList& categories) {
    int total = 0;
    for (const QVariant& category : categories) {
        total += category.toMap().value(QStringLiteral("count")).toInt();
    }
    return total;
}

} // namespace

// A section other than the two tested, including a misspelt one, gets the linear title.
QString RecommendationLook::sectionTitle(bool chinese, const QString& section) {
    if (section == QStringLiteral("diffuse")) {
        return text(chinese, QStringLiteral("推荐弥散"), QStringLiteral("Recommended Diffuse"));
    }
    if (section == QStringLiteral("palettes")) {
        return text(chinese, QStringLiteral("配色参考"), QStringLiteral("Color Reference"));
    }
    return text(chinese, QStringLiteral("推荐渐变"), QStringLiteral("Recommended Gradients"));
}

// Chips of 12 (selected) and 30 give "12/42". With no chip selected the first number is 0; with
// several, the last one wins.
QString RecommendationLook::countText(const QVariantList& categories) {
    int selected = 0;
    for (const QVariant& category : categories) {
        const QVariantMap chip = category.toMap();
        if (chip.value(QStringLiteral("isSelected")).toBool()) {
            selected = chip.value(QStringLiteral("count")).toInt();
        }
    }
    return QString::number(selected) + QLatin1Char('/') + QString::number(totalCount(categories));
}

QString RecommendationLook::paletteCaption(bool chinese, bool gradientActive,
                                           const QVariantList& categories) {
    const QString count = QString::number(totalCount(categories));
    if (gradientActive) {
        return count +
               text(chinese, QStringLiteral(" 组配色，点喜欢的颜色即可替换当前色位。"),
                    QStringLiteral(" palettes. Click any color to replace the selected gradient slot."));
    }
    return count + text(chinese, QStringLiteral(" 组配色，点喜欢的颜色即可换色。"),
                        QStringLiteral(" palettes. Click any color to apply it."));
}

QString RecommendationLook::featuredBadge(bool chinese) {
    return text(chinese, QStringLiteral("焦点配色"), QStringLiteral("Featured"));
}

QVariantMap RecommendationLook::templateCard(QObject* appModel, const QVariantMap& configuration) {
    const AppLanguage* language = languageOf(appModel);
    const auto gradient = HomeGradientConfiguration::fromJson(QJsonObject::fromVariantMap(configuration));
    // An unreadable configuration or a missing model gives an empty map, so a reader finds no
    // dots, caption or accent in it.
    if (!gradient || !language) {
        return {};
    }
    const bool diffuse = gradient->style == HomeGradientStyle::diffuse;
    QVariantList dots;
    // mid stops at the end of the list, so a diffuse gradient with two colours gives two dots.
    for (const ColorSwatch& swatch : gradient->swatches.mid(0, diffuse ? 3 : gradient->swatches.size())) {
        dots.append(colorFromHexOrSystemBlue(swatch.hex).toQColor());
    }
    return {{QStringLiteral("dots"), dots},
            {QStringLiteral("caption"),
             diffuse ? gradient->localizedBadgeText(*language) : gradient->localizedDetailText(*language)},
            {QStringLiteral("accent"), gradient->averageColor().toQColor()}};
}

// An exact fit counts: dots 40 wide and a caption of 100 need 146, so a row of 146 fits and one of
// 145 does not.
bool RecommendationLook::captionFitsBesideDots(double rowWidth, double dotsWidth, double captionWidth) {
    return dotsWidth + 6 + captionWidth <= rowWidth;
}

} // namespace qb
