#pragma once

#include <QObject>
#include <QPointF>

namespace qb {

// The pointer arithmetic of the Style Studio editor. View points have their origin at the editor
// square's top-left corner with y downwards; normalised points run from 0 to 1 with y upwards.
class StudioGestureMath : public QObject {
    Q_OBJECT
    Q_PROPERTY(double moveDistance READ moveDistance CONSTANT)
    Q_PROPERTY(double tapDistance READ tapDistance CONSTANT)
    Q_PROPERTY(double handleDragDistance READ handleDragDistance CONSTANT)
public:
    using QObject::QObject;

    static constexpr double kStickerCenterMin = 0.1;
    static constexpr double kStickerCenterMax = 0.9;
    static constexpr double kTextCenterMin = 0.12;
    static constexpr double kTextCenterMax = 0.88;
    static constexpr double kStickerScaleMin = 0.1;
    static constexpr double kStickerScaleMax = 0.46;
    static constexpr double kTextScaleMin = 0.1;
    static constexpr double kTextScaleMax = 0.4;
    // Points of diagonal travel that change the scale by 1.
    static constexpr double kStickerScaleTravel = 600;
    static constexpr double kTextScaleTravel = 700;
    // A drag moves an item only beyond this travel; a release within the tap distance selects.
    static constexpr double kMoveDistance = 2;
    static constexpr double kTapDistance = 4;
    // The rotate and scale handles start their drags after this travel.
    static constexpr double kHandleDragDistance = 10;
    // How far the sticker handles sit beyond the sticker's edges.
    static constexpr double kStickerHandleInset = 16;

    static double moveDistance() { return kMoveDistance; }
    static double tapDistance() { return kTapDistance; }
    static double handleDragDistance() { return kHandleDragDistance; }

    Q_INVOKABLE static QPointF viewPoint(double normalizedX, double normalizedY, double side);
    Q_INVOKABLE static QPointF normalizedPoint(QPointF viewPoint, double side);
    Q_INVOKABLE static double distance(QPointF from, QPointF to);

    // The item's normalised centre after the pointer travelled `translation` from the press, the
    // item's centre having been at `anchor` (view points); clamped to the item's range.
    Q_INVOKABLE static QPointF draggedStickerCenter(QPointF anchor, QPointF translation, double side);
    Q_INVOKABLE static QPointF draggedTextCenter(QPointF anchor, QPointF translation, double side);

    // The scale after the handle travelled (dx, dy) from the press: right and down enlarge.
    Q_INVOKABLE static double stickerScale(double anchorScale, QPointF travel);
    Q_INVOKABLE static double textScale(double anchorScale, QPointF travel);

    // The turn after the pointer moved from `start` to `current` around `center`: the swept angle in
    // degrees (clockwise on screen positive) added to `anchorDegrees`; not wrapped.
    Q_INVOKABLE static double rotation(double anchorDegrees, QPointF center, QPointF start, QPointF current);

    // A sticker handle's centre: corner (cornerX, cornerY), each -1 or 1, of the square of half side
    // 0.5 scale side + 16 around the sticker centre, turned with the sticker.
    Q_INVOKABLE static QPointF stickerHandlePoint(QPointF center, double scale, double rotationDegrees,
                                                  double side, int cornerX, int cornerY);

private:
    static QPointF draggedCenter(QPointF anchor, QPointF translation, double side, double low, double high);
};

} // namespace qb
