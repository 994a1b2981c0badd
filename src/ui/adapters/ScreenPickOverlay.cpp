/*
 * Shows a still picture of the screen and moves a pick point over it until the person picks a
 * colour or cancels. Pointer and arrow keys go through movePickPoint(), which keeps the point
 * inside the window, repaints what changed and has tellPickPoint() update the card and the
 * accessible description. Picking, cancelling and closing go through answer(), which hands the
 * result to the callback and closes the window.
 */
#include "ui/adapters/ScreenPickOverlay.h"

#include "ui/adapters/ScreenPickGuide.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qb {
namespace {

// The square drawn around the pick point and the swatch beside it, in the window's coordinates.
constexpr int kMarkRadius = 8;
constexpr int kSwatchSize = 28;
constexpr int kSwatchOffset = 14;

// All the mark and the swatch at `point` may cover, with their pens: what a move repaints.
QRect markedArea(const QPoint& point) {
    // The swatch ends 14 + 28 = 42 pixels from the point and the 2 more leave room for its pen.
    // The area reaches 44 to every side because the swatch may lie below right or above left of
    // the point.
    constexpr int kReach = kSwatchOffset + kSwatchSize + 2;
    return QRect(point - QPoint(kReach, kReach), point + QPoint(kReach, kReach));
}

int stepFor(const QKeyEvent& event) {
    return event.modifiers().testFlag(Qt::ShiftModifier) ? ScreenPickOverlay::kLargeStep : 1;
}

} // namespace

ScreenPickOverlay::ScreenPickOverlay(const QPixmap& shot, const ScreenPickWording& wording, Answer answer)
    : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_shot(shot)
    , m_image(shot.toImage())
    , m_wording(wording)
    , m_answer(std::move(answer))
    , m_guide(new ScreenPickGuide(wording, this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::CrossCursor);
    // Without tracking, move events would arrive only while a button is held down.
    setMouseTracking(true);
    setWindowTitle(wording.title);
    setAccessibleName(wording.title);
    setAccessibleDescription(m_wording.instructions);
}

std::optional<QColor> ScreenPickOverlay::colorAtPickPoint() const {
    // The point counts logical pixels, the image device pixels: at a ratio of 1.5 the point (101,
    // 40) becomes the pixel (152, 60). Where the picture has no such pixel there is no colour, and
    // a pick there answers like a cancel.
    const QPoint pixel = (QPointF(m_pickPoint) * m_shot.devicePixelRatio()).toPoint();
    if (!m_image.rect().contains(pixel)) {
        return std::nullopt;
    }
    return m_image.pixelColor(pixel);
}

void ScreenPickOverlay::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    // A pointer outside the window, as on another screen, would be clamped to an edge, so the
    // point starts in the middle instead.
    movePickPoint(rect().contains(pointer) ? pointer : rect().center());
    // Also where the point stays where it was: the card is placed for the window's size.
    tellPickPoint();
}

void ScreenPickOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), m_shot);
    // Black inside white: the mark shows on any colour, for a person following the keyboard.
    const QRect mark(m_pickPoint - QPoint(kMarkRadius, kMarkRadius), QSize(2 * kMarkRadius, 2 * kMarkRadius));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3));
    painter.drawRect(mark);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(mark);
    if (const std::optional<QColor> color = colorAtPickPoint()) {
        QRect swatch(m_pickPoint + QPoint(kSwatchOffset, kSwatchOffset), QSize(kSwatchSize, kSwatchSize));
        // In a window 800 wide with the point at x = 770, the swatch would span 784 to 811, past
        // the last column 799, so it moves to 729 to 756 on the other side of the point.
        if (!rect().contains(swatch)) {
            swatch.moveBottomRight(m_pickPoint - QPoint(kSwatchOffset, kSwatchOffset));
        }
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(*color);
        painter.drawRect(swatch);
    }
}

void ScreenPickOverlay::keyPressEvent(QKeyEvent* event) {
    const int step = stepFor(*event);
    switch (event->key()) {
    case Qt::Key_Escape:
        answer(std::nullopt);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        answer(colorAtPickPoint());
        return;
    case Qt::Key_Left:
        movePickPoint(m_pickPoint - QPoint(step, 0));
        return;
    case Qt::Key_Right:
        movePickPoint(m_pickPoint + QPoint(step, 0));
        return;
    case Qt::Key_Up:
        movePickPoint(m_pickPoint - QPoint(0, step));
        return;
    case Qt::Key_Down:
        movePickPoint(m_pickPoint + QPoint(0, step));
        return;
    default:
        event->ignore();
    }
}

void ScreenPickOverlay::mouseMoveEvent(QMouseEvent* event) {
    movePickPoint(event->position().toPoint());
}

void ScreenPickOverlay::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        answer(std::nullopt);
        return;
    }
    // The point follows the release first, so the pixel picked is the one under the pointer even
    // if no move event came before.
    movePickPoint(event->position().toPoint());
    answer(colorAtPickPoint());
}

void ScreenPickOverlay::closeEvent(QCloseEvent* event) {
    // Closing from outside counts as a cancel. After a pick this does nothing, as the callback has
    // already been taken.
    answer(std::nullopt);
    QDialog::closeEvent(event);
}

void ScreenPickOverlay::movePickPoint(const QPoint& point) {
    // The inner max() keeps the upper bound at 0 or more for a window without size, since
    // std::clamp needs its low bound not above its high one.
    const QPoint kept(std::clamp(point.x(), 0, std::max(0, width() - 1)),
                      std::clamp(point.y(), 0, std::max(0, height() - 1)));
    if (kept == m_pickPoint) {
        return;
    }
    const QRect before = markedArea(m_pickPoint);
    m_pickPoint = kept;
    // The old area is repainted too, or the previous mark and swatch would stay on the screen.
    update(QRegion(before) + markedArea(kept));
    tellPickPoint();
}

void ScreenPickOverlay::tellPickPoint() {
    const QString color = colorText();
    m_guide->showPickPoint(markedArea(m_pickPoint), color);
    const QString description =
        color.isEmpty() ? m_wording.instructions : m_wording.instructions + QLatin1Char(' ') + color;
    // Each setting tells a screen reader the description changed.
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
    }
}

void ScreenPickOverlay::answer(const std::optional<QColor>& color) {
    // The callback is taken out of the member before it runs. close() leads back here through
    // closeEvent(), finds it empty and stops, so one window answers at most once.
    if (Answer done = std::exchange(m_answer, nullptr)) {
        done(color);
        close();
    }
}

QString ScreenPickOverlay::colorText() const {
    const std::optional<QColor> color = colorAtPickPoint();
    return color ? m_wording.colorAt.arg(color->name().toUpper()) : QString();
}

} // namespace qb
