/*
 * Lays out and paints the card shown over a picking window. For each pick point it sets the colour
 * label's text, then takes the card's width from the parent, its height from the wrapped texts and
 * its place from the area to keep clear. Painting runs the same layout again at the card's current
 * width, so the drawn texts line up with the colour label, a child widget that paints itself.
 */
#include "ui/adapters/ScreenPickGuide.h"

#include "ui/adapters/AnnouncedLabel.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace qb {
namespace {

constexpr int kPadding = 16;
constexpr int kGap = 8;
constexpr int kTitlePixels = 16;
constexpr int kTextPixels = 13;
constexpr qreal kCornerRadius = 14;
// Light text on a dark card reads over whatever the screen shows.
const QColor kCard(24, 24, 28, 230);
const QColor kInk(255, 255, 255);
const QColor kSoftInk(255, 255, 255, 210);

QFont sized(const QFont& base, int pixels, bool bold) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

int wrappedHeight(const QFont& font, int width, const QString& text) {
    // The height of 10,000 is only room to wrap in; the result is the height the text takes up.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 10'000), Qt::TextWordWrap, text).height();
}

} // namespace

ScreenPickGuide::ScreenPickGuide(const ScreenPickWording& wording, QWidget* parent)
    : QWidget(parent)
    , m_wording(wording)
    , m_color(new AnnouncedLabel(this)) {
    setObjectName(QStringLiteral("pickGuide"));
    // The pointer picks through the card.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_color->setObjectName(QStringLiteral("pickColor"));
    m_color->setFont(sized(font(), kTextPixels, true));
    QPalette palette = m_color->palette();
    palette.setColor(QPalette::WindowText, kInk);
    m_color->setPalette(palette);
}

void ScreenPickGuide::showPickPoint(const QRect& keptClear, const QString& colorText) {
    m_color->announce(colorText);
    const QWidget* screen = parentWidget();
    if (!screen) {
        return;
    }
    const int width = widthOn(screen->width());
    const Layout layout = layoutAt(width);
    setGeometry(placedOn(screen->rect(), QSize(width, layout.height), keptClear));
    m_color->setGeometry(layout.color);
}

int ScreenPickGuide::widthOn(int screenWidth) {
    // A screen 1920 wide gives 560, one 400 wide gives 400 - 48 = 352, and one under 48 gives 0
    // instead of a negative width.
    return std::max(0, std::min(kWidestWidth, screenWidth - 2 * kMargin));
}

QRect ScreenPickGuide::placedOn(const QRect& screen, const QSize& size, const QRect& keptClear) {
    const int x = screen.left() + (screen.width() - size.width()) / 2;
    const QRect top(QPoint(x, screen.top() + kMargin), size);
    if (!top.intersects(keptClear)) {
        return top;
    }
    // QRect's bottom() is the last row inside, hence the + 1. On a screen 1080 high starting at 0,
    // a card 120 high gets its top at 1079 + 1 - 24 - 120 = 936, which leaves 24 below it.
    return QRect(QPoint(x, screen.bottom() + 1 - kMargin - size.height()), size);
}

ScreenPickGuide::Layout ScreenPickGuide::layoutAt(int width) const {
    const int textWidth = std::max(0, width - 2 * kPadding);
    Layout layout;
    // Blocks are stacked downwards from the padding. With heights of 20, 34 and 16 they start at
    // 16, 44 and 86, and the card is 86 + 16 + 16 = 118 high.
    int y = kPadding;
    const QFont title = sized(font(), kTitlePixels, true);
    layout.title = QRect(kPadding, y, textWidth, wrappedHeight(title, textWidth, m_wording.title));
    y += layout.title.height() + kGap;
    const QFont text = sized(font(), kTextPixels, false);
    layout.instructions =
        QRect(kPadding, y, textWidth, wrappedHeight(text, textWidth, m_wording.instructions));
    y += layout.instructions.height() + kGap;
    // The colour gets a single line whatever its text, so the card keeps its height as the colour
    // changes.
    layout.color = QRect(kPadding, y, textWidth, QFontMetrics(m_color->font()).height());
    layout.height = y + layout.color.height() + kPadding;
    return layout;
}

void ScreenPickGuide::paintEvent(QPaintEvent*) {
    const Layout layout = layoutAt(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.fillPath(card, kCard);
    painter.setPen(kInk);
    painter.setFont(sized(font(), kTitlePixels, true));
    painter.drawText(layout.title, Qt::TextWordWrap, m_wording.title);
    painter.setPen(kSoftInk);
    painter.setFont(sized(font(), kTextPixels, false));
    painter.drawText(layout.instructions, Qt::TextWordWrap, m_wording.instructions);
}

} // namespace qb
