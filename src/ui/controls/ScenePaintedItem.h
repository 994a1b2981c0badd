#pragma once

#include "ui/controls/StretchedPictureNode.h"

#include <QImage>
#include <QQuickItem>
#include <memory>

class QPainter;

namespace qb {

// An item that draws itself with QPainter, for shapes and pictures Qt Quick has no item for. Like
// QQuickPaintedItem it paints one picture per change and shows it as a texture, but without
// QQuickPaintedItem's second copy of every picture under the software renderer: a large panel costs
// its pixels once, and a picture with a uniform band (a shadow) only its edges. Pictures due for a
// frame are painted ahead as the frame's synchronising starts, all at once over Qt's pool, so
// paint() may run on a pool thread while the item's window waits for its scene. Call repaint() when
// what paint() draws changes; a change of size repaints.
class ScenePaintedItem : public QQuickItem {
    Q_OBJECT
public:
    explicit ScenePaintedItem(QQuickItem* parent = nullptr);
    ~ScenePaintedItem() override;

    // Draws in the item's coordinates on a clear picture of paintedArea(), for a size of paintSize().
    virtual void paint(QPainter* painter) = 0;

    // What the picture covers, in the item's coordinates: the item itself unless a subclass draws
    // past its edges.
    virtual QRectF paintedArea() const;

    // The picture for a device pixel ratio, painted whole or, with `cut`, without what its uniform
    // band lets the stretch show again; its top left corner goes at `origin` (item coordinates).
    struct Picture {
        QImage image;
        QPointF origin;
        StretchedPictureNode::Stretch stretch;
    };
    Picture picture(qreal ratio, bool cut);

protected:
    // Item coordinates between which the picture does not change: from left() to right() every
    // column is alike, from top() to bottom() every row. All but a few of those columns and rows are
    // then left out of the picture paint() draws (which moves what lies past the band in by as
    // much) and the rest stretched over them. paintedArea() must follow the item's right and bottom
    // edges past the band. None unless a subclass says so.
    virtual QRectF uniformBand() const;

    // The size paint() draws for: the item's, less what a uniform band leaves out.
    QSizeF paintSize() const { return m_paintSize.isValid() ? m_paintSize : size(); }

    // Paints the picture anew for the next frame.
    void repaint();

    // Sets a value paint() draws from, repaints and emits `changed`; nothing when it already had
    // that value.
    template <typename T, typename Item>
    void repaintOnChange(T& member, const T& value, void (Item::*changed)()) {
        if (member == value) {
            return;
        }
        member = value;
        repaint();
        Q_EMIT(static_cast<Item*>(this)->*changed)();
    }

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    struct Ahead;

    Picture blankPicture(qreal ratio, bool cut) const;
    void paintOn(Picture& picture);
    void paintAhead();
    void finishPaintingAhead();

    QSizeF m_paintSize; // set only while a cut picture is painted
    // Counts repaints; the picture shown is of m_shownChange.
    quint64 m_change = 1;
    quint64 m_shownChange = 0;
    std::unique_ptr<Ahead> m_ahead;
    QMetaObject::Connection m_beforeSync;
    QMetaObject::Connection m_afterSync;
};

} // namespace qb
