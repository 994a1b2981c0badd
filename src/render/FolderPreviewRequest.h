#pragma once

#include "model/FolderStyleConfiguration.h"
#include "model/HomeGradientConfiguration.h"

#include <QImage>
#include <QString>
#include <optional>

namespace qb {

class FolderIconService;

// A folder preview described in full: a colour or a gradient, drawn in a style. As text it travels in
// an image address, so whoever shows the preview can have it rendered again when the bounded preview
// cache has let it go.
struct FolderPreviewRequest {
    // "#" and six hexadecimal digits; text that does not parse draws in system blue.
    QString colorHex;
    // When present it is drawn instead of the colour.
    std::optional<HomeGradientConfiguration> gradient;
    FolderStyleConfiguration style;

    // Compact JSON with "color", "style" and, for a gradient, "gradient".
    QString toText() const;
    // None for text that is not such JSON.
    static std::optional<FolderPreviewRequest> fromText(const QString& text);

    // Through the service's preview entry points: a cached preview is reused, a missing one rendered
    // and cached.
    QImage render(FolderIconService& icons) const;

    friend bool operator==(const FolderPreviewRequest&, const FolderPreviewRequest&) = default;
};

} // namespace qb
