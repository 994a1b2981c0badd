#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace qb {

// The fonts the renderer and the interface draw with: Inter for Latin text, Noto Sans CJK SC for
// Chinese, Noto Color Emoji for emoji. Sizes are pixels (one icon point is one pixel).
class Typography {
public:
    static constexpr const char* latinFamily = "Inter";
    static constexpr const char* chineseFamily = "Noto Sans CJK SC";
    static constexpr const char* emojiFamily = "Noto Color Emoji";

    // Colour emoji glyphs are rasterised at no more than this size and scaled up from there: Qt 6.4
    // draws nothing for larger colour-bitmap glyphs in some paint paths.
    static constexpr int maxEmojiRasterSize = 128;

    static QFont uiFont(double pixelSize);
    static QFont boldUIFont(double pixelSize);
    static QFont emojiFont(double pixelSize);

    // Size of the text's box in `font`: its widest line by the height of its lines.
    static QSizeF measure(const QString& text, const QFont& font);

    // Size of the box of emoji text at `pixelSize`, as measured with the emoji font.
    static QSizeF measureEmoji(const QString& text, double pixelSize);
    // Draws emoji text filling `box` (the box measureEmoji gives, moved and scaled as wanted).
    static void drawEmoji(QPainter& painter, const QString& text, double pixelSize, const QRectF& box);
    // The emoji text rasterised at min(pixelSize, maxEmojiRasterSize), with room around the
    // measured box for glyph overhang; `box` receives where the measured box lies in the image.
    static QImage emojiImage(const QString& text, double pixelSize, QRectF* box = nullptr);
};

} // namespace qb
