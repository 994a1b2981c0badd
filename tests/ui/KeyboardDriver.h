#pragma once

#include "ui/controls/FocusKeeper.h"

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>
#include <cstdlib>

namespace qb::test {

// Drives a window from the keyboard as a person would and reads what the focus shows.
struct KeyboardDriver {
    QQuickWindow* window;

    // One key, then a turn of the event loop so deferred focus moves have happened.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(window, key, modifiers);
        QTest::qWait(1);
    }

    QQuickItem* focused() const { return window->activeFocusItem(); }

    // The name of the control the focus is in: the nearest item, itself included, with a name.
    static QString controlName(const QQuickItem* item) { return FocusKeeper::controlName(item); }
    QString focusedName() const { return controlName(focused()); }

    static bool isInside(const QQuickItem* item, const QQuickItem* container) {
        for (; item; item = item->parentItem()) {
            if (item == container) {
                return true;
            }
        }
        return false;
    }

    // Presses Tab (or Shift+Tab) until the focus comes back round; the controls visited, in order.
    QList<QQuickItem*> round(bool forward = true, int limit = 300) const {
        QList<QQuickItem*> visited;
        for (int step = 0; step < limit; ++step) {
            press(forward ? Qt::Key_Tab : Qt::Key_Backtab);
            QQuickItem* item = focused();
            if (!item || visited.contains(item)) {
                break;
            }
            visited << item;
        }
        return visited;
    }
    static QStringList names(const QList<QQuickItem*>& items) {
        QStringList list;
        for (const QQuickItem* item : items) {
            list << controlName(item);
        }
        return list;
    }

    // Tabs on until the control with that name has the focus; false when a whole round passes.
    bool tabTo(const QString& name, int limit = 300) const {
        for (int step = 0; step < limit; ++step) {
            if (focusedName() == name) {
                return true;
            }
            press(Qt::Key_Tab);
        }
        return focusedName() == name;
    }

    // What assistive tools read for the item.
    static QString accessibleName(QQuickItem* item) {
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(item);
        return interface ? interface->text(QAccessible::Name) : QString();
    }

    // The focus ring drawn around the focused control, as it shows in a grab of the window: every
    // side of the ring has its colour at the ring's middle.
    static bool ringShowsIn(const QImage& grab, QQuickItem* item) {
        const QQuickItem* ring = item ? item->findChild<QQuickItem*>(QStringLiteral("focusRing")) : nullptr;
        if (!ring || !ring->isVisible()) {
            return false;
        }
        const QObject* border = ring->property("border").value<QObject*>();
        const QColor ringColor = border ? border->property("color").value<QColor>() : QColor();
        const QRectF rect = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
        const qreal dpr = grab.devicePixelRatio();
        // Edges fall between pixels: a pixel next to the point will do.
        const auto near = [&](QPointF point) {
            const QPoint centre = (point * dpr).toPoint();
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QColor seen = grab.pixelColor(centre + QPoint(dx, dy));
                    if (std::abs(seen.red() - ringColor.red()) <= 24 &&
                        std::abs(seen.green() - ringColor.green()) <= 24 &&
                        std::abs(seen.blue() - ringColor.blue()) <= 24) {
                        return true;
                    }
                }
            }
            return false;
        };
        const qreal inset = 1; // the middle of a ring 2 wide
        return near({rect.center().x(), rect.top() + inset}) &&
               near({rect.center().x(), rect.bottom() - inset}) &&
               near({rect.left() + inset, rect.center().y()}) &&
               near({rect.right() - inset, rect.center().y()});
    }
};

} // namespace qb::test
