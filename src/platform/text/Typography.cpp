/*
 * Builds the fonts and measures and draws text with them. Emoji take a detour: they are drawn into
 * an image at a capped whole pixel size, and that image is then scaled into the wanted box.
 * measureEmoji() and emojiImage() share the same raster size and measure(), which keeps the box
 * and the picture in agreement.
 */
#include "platform/text/Typography.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace qb {

namespace {

QFont fontWithFamilies(const QStringList& families, double pixelSize, QFont::Weight weight) {
    QFont font;
    font.setFamilies(families);
    // Qt takes only whole pixel sizes above zero: 12.5 becomes 13, and 0.3 rounds to 0 and is
    // raised to 1.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Order matters: a glyph comes from the first family that has it, so Latin letters inside Chinese
// text keep the Latin font.
QStringList uiFamilies() {
    return {QString::fromLatin1(Typography::latinFamily), QString::fromLatin1(Typography::chineseFamily),
            QString::fromLatin1(Typography::emojiFamily)};
}

int emojiRasterSize(double pixelSize) {
    return std::clamp(int(std::lround(pixelSize)), 1, Typography::maxEmojiRasterSize);
}

} // namespace

QFont Typography::uiFont(double pixelSize) {
    return fontWithFamilies(uiFamilies(), pixelSize, QFont::Normal);
}

QFont Typography::boldUIFont(double pixelSize) {
    return fontWithFamilies(uiFamilies(), pixelSize, QFont::Bold);
}

QFont Typography::emojiFont(double pixelSize) {
    return fontWithFamilies({QString::fromLatin1(emojiFamily)}, pixelSize, QFont::Normal);
}

QSizeF Typography::measure(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    double width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    // The last line adds its height without the gap after it: with height 20 and line spacing 24,
    // three lines give 20 + 2 * 24 = 68. Empty text counts as one line of zero width.
    return {width, metrics.height() + metrics.lineSpacing() * double(lines.size() - 1)};
}

QSizeF Typography::measureEmoji(const QString& text, double pixelSize) {
    // Measured at the raster size and scaled, so the box matches the drawn image exactly.
    const int rasterSize = emojiRasterSize(pixelSize);
    // At 256 pixels the raster size is 128 and the factor 2; at 12.4 it is 12, and the factor
    // makes up the lost fraction.
    return measure(text, emojiFont(rasterSize)) * (pixelSize / rasterSize);
}

QImage Typography::emojiImage(const QString& text, double pixelSize, QRectF* box) {
    const int rasterSize = emojiRasterSize(pixelSize);
    const QFont font = emojiFont(rasterSize);
    const QSizeF measured = measure(text, font);
    // A quarter of the raster size, rounded up: 32 for 128, 3 for 10.
    const int margin = (rasterSize + 3) / 4;
    QImage image(int(std::ceil(measured.width())) + 2 * margin,
                 int(std::ceil(measured.height())) + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF textBox(margin, margin, measured.width(), measured.height());
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop, text);
    painter.end();
    if (box) {
        *box = textBox;
    }
    return image;
}

void Typography::drawEmoji(QPainter& painter, const QString& text, double pixelSize, const QRectF& box) {
    QRectF imageBox;
    const QImage image = emojiImage(text, pixelSize, &imageBox);
    // Empty text has a box of zero width, which the scales below would divide by.
    if (imageBox.isEmpty()) {
        return;
    }
    // Map the image so that its measured box lands on `box`; the overhang margin scales along.
    const double sx = box.width() / imageBox.width();
    const double sy = box.height() / imageBox.height();
    // With a box at x 100 and 300 wide, and an image box at x 32 and 150 wide, the scale is 2 and
    // the image starts at 100 - 64 = 36, so its inner box begins at 100.
    const QRectF target(box.x() - imageBox.x() * sx, box.y() - imageBox.y() * sy, image.width() * sx,
                        image.height() * sy);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

} // namespace qb
