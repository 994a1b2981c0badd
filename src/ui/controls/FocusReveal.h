#pragma once

#include <QObject>

class QQuickItem;

namespace qb {

// Scrolls every flickable around a control that took the keyboard focus just far enough that the
// control, with its focus ring, is in sight.
class FocusReveal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Room kept around the control, so its focus ring shows too.
    static constexpr double kMargin = 6;

    Q_INVOKABLE static void reveal(QQuickItem* item);
    // Scrolls as reveal() does so that `item` is in sight (a result that came in), and `alongside` (the
    // control that holds the focus) with it wherever both fit in a view.
    Q_INVOKABLE static void revealAlongside(QQuickItem* item, QQuickItem* alongside);

    // Something lies over the last `inset` of the flickable's height while more lies below (a
    // scroll cue): a control revealed at the bottom stops above it.
    Q_INVOKABLE static void keepClearAtEnd(QQuickItem* flickable, double inset);

    // The scroll position along one axis that shows [start, start + size] in a view of `viewSize`
    // now at `position`, clear of the last `endInset` of the view, moving as little as possible and
    // staying within the content [contentStart, contentStart + contentSize].
    static double scrolledPosition(double position, double viewSize, double start, double size,
                                   double contentStart, double contentSize, double endInset = 0);
};

} // namespace qb
