#pragma once

#include <QQuickItem>

class QPainter;

namespace qb {

// An item that draws itself with QPainter, for shapes and pictures Qt Quick has no item for. Like
// QQuickPaintedItem it paints one picture per change and shows it as a texture, but without
// QQuickPaintedItem's second copy of every picture under the software renderer: a large panel costs
// its pixels once. Call update() when what paint() draws changes; a change of size repaints.
class ScenePaintedItem : public QQuickItem {
    Q_OBJECT
public:
    explicit ScenePaintedItem(QQuickItem* parent = nullptr);

    // Draws in the item's coordinates on a clear picture of paintedArea().
    virtual void paint(QPainter* painter) = 0;

    // What the picture covers, in the item's coordinates: the item itself unless a subclass draws
    // past its edges.
    virtual QRectF paintedArea() const;

protected:
    // Sets a value paint() draws from and repaints; false when it already had that value.
    template <typename T> bool repaintOnChange(T& member, const T& value) {
        if (member == value) {
            return false;
        }
        member = value;
        update();
        return true;
    }

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
};

} // namespace qb
