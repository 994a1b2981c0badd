/*
 * Carries a preview request to text and back, and renders it through the icon service. Reading is
 * strict about structure, but the colour text itself is only interpreted when the request is
 * rendered.
 */
#include "render/FolderPreviewRequest.h"

#include "model/Color.h"
#include "render/FolderIconService.h"

#include <QJsonDocument>

namespace qb {
namespace {

constexpr QLatin1StringView kColorKey("color");
constexpr QLatin1StringView kGradientKey("gradient");
constexpr QLatin1StringView kStyleKey("style");

} // namespace

QString FolderPreviewRequest::toText() const {
    QJsonObject object{{kColorKey, colorHex}, {kStyleKey, style.toJson()}};
    if (gradient) {
        object.insert(kGradientKey, gradient->toJson());
    }
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<FolderPreviewRequest> FolderPreviewRequest::fromText(const QString& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue color = object.value(kColorKey);
    // toObject() yields an empty object for a missing or mistyped value, so
    // FolderStyleConfiguration::fromJson decides whether that counts as a style.
    const auto style = FolderStyleConfiguration::fromJson(object.value(kStyleKey).toObject());
    if (!color.isString() || !style) {
        return std::nullopt;
    }
    FolderPreviewRequest request{color.toString(), std::nullopt, *style};
    // A missing gradient is normal and means a plain colour. One that is present but unreadable
    // rejects the whole request, rather than silently drawing the colour instead.
    if (object.contains(kGradientKey)) {
        request.gradient = HomeGradientConfiguration::fromJson(object.value(kGradientKey).toObject());
        if (!request.gradient) {
            return std::nullopt;
        }
    }
    return request;
}

QImage FolderPreviewRequest::render(FolderIconService& icons) const {
    if (gradient) {
        return icons.previewStyledSystemGradientIcon(*gradient, style);
    }
    return icons.previewIcon(colorFromHexOrSystemBlue(colorHex), style);
}

} // namespace qb
