#pragma once

#include "platform/desktop/ScreenColorSampler.h"

#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <functional>
#include <optional>

namespace qb {

class ScreenPickGuide;

// The picking window where no portal picks: the screen as it was at the start, full screen. The
// pointer or the arrow keys (with Shift, ten steps at a time) move the pick point; a click, Enter or
// Space picks the pixel under it; Escape, another button or closing the window cancels. A card on
// the screen shows the same and the colour at the pick point; a screen reader meets a dialog named
// by its title, told how to pick, and hears the colour as it changes.
class ScreenPickOverlay : public QDialog {
    Q_OBJECT
public:
    using Answer = std::function<void(std::optional<QColor>)>;

    static constexpr int kLargeStep = 10;

    ScreenPickOverlay(const QPixmap& shot, const ScreenPickWording& wording, Answer answer);

    // In the window's own coordinates.
    QPoint pickPoint() const { return m_pickPoint; }
    std::optional<QColor> colorAtPickPoint() const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void movePickPoint(const QPoint& point);
    // Tells the pick point on the card and in the window's description.
    void tellPickPoint();
    void answer(const std::optional<QColor>& color);
    QString colorText() const;

    QPixmap m_shot;
    QImage m_image;
    ScreenPickWording m_wording;
    Answer m_answer;
    QPoint m_pickPoint;
    ScreenPickGuide* m_guide;
};

} // namespace qb
