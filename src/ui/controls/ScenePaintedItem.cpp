#include "ui/controls/ScenePaintedItem.h"

#include "render/pixels/SerialPainting.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <cmath>

namespace qb {
namespace {

// Where one axis of a picture starting at `origin` is cut: of its pixels wholly between `from` and
// `to` (a pixel in from each end, clear of antialiased edges), three stay and the rest are left out,
// shown again by stretching the middle one of the three.
struct Cut {
    int stretched = 0;
    int leftOut = 0;
};

Cut cutBetween(double from, double to, double origin, qreal ratio) {
    const int first = int(std::ceil((from - origin) * ratio)) + 1;
    const int end = int(std::floor((to - origin) * ratio)) - 1;
    constexpr int kept = 3;
    if (end - first <= kept) {
        return {};
    }
    return {first + 1, end - first - kept};
}

// The software renderer draws a stretched piece through its slow transformed path, and snaps a
// whole picture to the pixel where it would resample a piece: it draws pictures whole.
bool cutsPictures(const QQuickWindow& window) {
    return window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

} // namespace

// A picture painted ahead of the item's synchronising, for the change it was started at.
struct ScenePaintedItem::Ahead {
    quint64 change = 0;
    qreal ratio = 1;
    bool cut = false;
    Picture picture;
    std::unique_ptr<pixels::PaintingAhead> painting;
};

ScenePaintedItem::ScenePaintedItem(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

ScenePaintedItem::~ScenePaintedItem() = default;

QRectF ScenePaintedItem::paintedArea() const {
    return QRectF(0, 0, width(), height());
}

QRectF ScenePaintedItem::uniformBand() const {
    return {};
}

void ScenePaintedItem::repaint() {
    ++m_change;
    update();
}

void ScenePaintedItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange) {
        return;
    }
    QObject::disconnect(m_beforeSync);
    QObject::disconnect(m_afterSync);
    if (QQuickWindow* window = data.window) {
        // Direct: both come on the thread that synchronises, while the GUI thread waits for it.
        m_beforeSync = connect(window, &QQuickWindow::beforeSynchronizing, this,
                               &ScenePaintedItem::paintAhead, Qt::DirectConnection);
        m_afterSync = connect(window, &QQuickWindow::afterSynchronizing, this,
                              &ScenePaintedItem::finishPaintingAhead, Qt::DirectConnection);
    }
    ++m_change;
}

void ScenePaintedItem::paintAhead() {
    QQuickWindow* shownIn = window();
    if (!shownIn || !isVisible() || m_change == m_shownChange || (m_ahead && m_ahead->change == m_change)) {
        return;
    }
    const QRectF area = paintedArea();
    if (area.width() <= 0 || area.height() <= 0) {
        return;
    }
    // One painting of this item at a time: paint() has it to itself.
    m_ahead.reset();
    auto ahead = std::make_unique<Ahead>();
    ahead->change = m_change;
    ahead->ratio = shownIn->effectiveDevicePixelRatio();
    ahead->cut = cutsPictures(*shownIn);
    // Allocated here, from the heap start-up has ready; cleared and painted on a pool thread.
    ahead->picture = blankPicture(ahead->ratio, ahead->cut);
    Picture* painted = &ahead->picture;
    ahead->painting = std::make_unique<pixels::PaintingAhead>([this, painted] { paintOn(*painted); });
    m_ahead = std::move(ahead);
}

// Painting ahead for an item the frame did not update ends with the synchronising all the same:
// the item may go once the GUI thread runs again.
void ScenePaintedItem::finishPaintingAhead() {
    if (m_ahead) {
        m_ahead->painting->wait();
    }
}

QSGNode* ScenePaintedItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    QQuickWindow* shownIn = window();
    const QRectF area = paintedArea();
    if (area.width() <= 0 || area.height() <= 0 || !shownIn) {
        m_ahead.reset();
        delete node;
        return nullptr;
    }
    auto* pictureNode = static_cast<StretchedPictureNode*>(node);
    if (!pictureNode) {
        pictureNode = new StretchedPictureNode;
    }
    const qreal ratio = shownIn->effectiveDevicePixelRatio();
    const bool cut = cutsPictures(*shownIn);
    Picture shown;
    const bool paintedAhead =
        m_ahead && m_ahead->change == m_change && m_ahead->ratio == ratio && m_ahead->cut == cut;
    if (paintedAhead) {
        m_ahead->painting->wait();
        shown = std::move(m_ahead->picture);
    }
    // Ends painting of an earlier change too, before this item paints again.
    m_ahead.reset();
    if (!paintedAhead) {
        shown = picture(ratio, cut);
    }
    m_shownChange = m_change;
    pictureNode->show(*shownIn, shown.image, shown.origin, shown.stretch);
    return pictureNode;
}

ScenePaintedItem::Picture ScenePaintedItem::picture(qreal ratio, bool cut) {
    Picture picture = blankPicture(ratio, cut);
    // Serially: split over Qt's pool, a glow or a panel wakes its threads for every shape.
    pixels::paintSerially([&] { paintOn(picture); });
    return picture;
}

ScenePaintedItem::Picture ScenePaintedItem::blankPicture(qreal ratio, bool cut) const {
    const QRectF area = paintedArea();
    // Whole device pixels from a whole pixel on: a fractional size is rounded up, not stretched over.
    const QPointF origin(std::floor(area.x() * ratio) / ratio, std::floor(area.y() * ratio) / ratio);
    const QSize pixels(int(std::ceil((area.right() - origin.x()) * ratio)),
                       int(std::ceil((area.bottom() - origin.y()) * ratio)));
    const QRectF band = cut ? uniformBand() : QRectF();
    const Cut columns = cutBetween(band.left(), band.right(), origin.x(), ratio);
    const Cut rows = cutBetween(band.top(), band.bottom(), origin.y(), ratio);
    QImage image(pixels - QSize(columns.leftOut, rows.leftOut), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return {image, origin, {columns.stretched, columns.leftOut, rows.stretched, rows.leftOut}};
}

void ScenePaintedItem::paintOn(Picture& picture) {
    const qreal ratio = picture.image.devicePixelRatio();
    picture.image.fill(Qt::transparent);
    m_paintSize = size() - QSizeF(picture.stretch.extraColumns / ratio, picture.stretch.extraRows / ratio);
    {
        QPainter painter(&picture.image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.translate(-picture.origin);
        paint(&painter);
    }
    m_paintSize = QSizeF();
}

void ScenePaintedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        repaint();
    }
}

} // namespace qb
