#pragma once

#include "platform/desktop/ScreenColorSampler.h"

#include <QWidget>

namespace qb {

class AnnouncedLabel;

// The picking window's card for a sighted person: its title, how to move, pick and cancel, and the
// colour at the pick point, which assistive tools hear as it changes. The card keeps clear of the
// pick point and lets the pointer through to the window.
class ScreenPickGuide : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString instructions READ instructions CONSTANT)
public:
    static constexpr int kMargin = 24;
    static constexpr int kWidestWidth = 560;

    ScreenPickGuide(const ScreenPickWording& wording, QWidget* parent);

    QString title() const { return m_wording.title; }
    QString instructions() const { return m_wording.instructions; }

    // Tells the colour at the pick point and places the card on the parent clear of `keptClear`.
    void showPickPoint(const QRect& keptClear, const QString& colorText);

    // The card's width on a screen that wide.
    static int widthOn(int screenWidth);
    // Centred at the top of the screen, or at its foot where the top would cover `keptClear`.
    static QRect placedOn(const QRect& screen, const QSize& size, const QRect& keptClear);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The rectangles of the title and the instructions, and the card's height, at the card's width.
    struct Layout {
        QRect title;
        QRect instructions;
        QRect color;
        int height = 0;
    };
    Layout layoutAt(int width) const;

    ScreenPickWording m_wording;
    AnnouncedLabel* m_color;
};

} // namespace qb
