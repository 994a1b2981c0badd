/*
 * Shows one thumbnail, loading it through the store when the view is visible and its cache key
 * changes. Setters compare the key before and after a change; a new key starts a load, or waits
 * for showEvent while the view is hidden. loadImage ends in finishLoad, at once for a cached or
 * impossible picture and through a future watcher otherwise. Painting and the placeholder both ask
 * displayImage, so they agree on what is shown. A generation counter tells the current load from
 * outdated ones.
 */
#include "ui/controls/AsyncEmojiThumbnailView.h"

#include "render/images/EmojiAssetStore.h"

#include <QFutureWatcher>
#include <QPainter>

namespace qb {

AsyncEmojiThumbnailView::AsyncEmojiThumbnailView(EmojiAssetStore& store, std::optional<QString> path,
                                                 double maxPixel, ContentMode contentMode,
                                                 QWidget* placeholder, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
    , m_path(std::move(path))
    , m_maxPixel(maxPixel)
    , m_contentMode(contentMode)
    , m_placeholder(placeholder) {
    // setParent hides a widget, so refreshPlaceholder has to run after it to show the placeholder
    // again.
    if (m_placeholder) {
        m_placeholder->setParent(this);
        m_placeholder->setGeometry(rect());
    }
    refreshPlaceholder();
}

QString AsyncEmojiThumbnailView::cacheKey() const {
    // Without a path the key is still not empty, which is why callers test m_path as well.
    return EmojiAssetStore::thumbnailCacheKey(m_path.value_or(QStringLiteral("nil")), m_maxPixel)
        .value_or(QString());
}

std::optional<QImage> AsyncEmojiThumbnailView::displayImage() const {
    const QString key = cacheKey();
    if (m_loadedCacheKey == key && m_image) {
        return m_image;
    }
    if (!m_path || key.isEmpty()) {
        return std::nullopt;
    }
    // Lets a cached thumbnail show before loadImage has run, as in the first frame.
    return m_store.thumbnailCache().object(key);
}

void AsyncEmojiThumbnailView::setPath(std::optional<QString> path) {
    if (path == m_path) {
        return;
    }
    const QString previousKey = cacheKey();
    m_path = std::move(path);
    keyInputsChanged(previousKey);
}

void AsyncEmojiThumbnailView::setMaxPixel(double maxPixel) {
    // Taken before the member changes. Sizes 31.2 and 31.8 both round up to 32, so going from one
    // to the other keeps the key and starts no load.
    const QString previousKey = cacheKey();
    m_maxPixel = maxPixel;
    keyInputsChanged(previousKey);
}

void AsyncEmojiThumbnailView::setContentMode(ContentMode contentMode) {
    if (contentMode != m_contentMode) {
        m_contentMode = contentMode;
        update();
    }
}

void AsyncEmojiThumbnailView::keyInputsChanged(const QString& previousKey) {
    const QString key = cacheKey();
    if (key == previousKey) {
        return;
    }
    ++m_loadGeneration; // a load still on its way belongs to the old key, shown or not
    if (isVisible()) {
        loadImage(key);
    } else {
        // Forgetting the request makes showEvent load again. Otherwise, going from A to B and back
        // to A while hidden would leave A as the requested key although its load was orphaned
        // above, and no load would follow.
        m_requestedKey.reset();
    }
    refreshPlaceholder();
    update();
}

void AsyncEmojiThumbnailView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const QString key = cacheKey();
    if (m_requestedKey != key) {
        loadImage(key);
    }
    refreshPlaceholder();
}

void AsyncEmojiThumbnailView::loadImage(const QString& key) {
    m_requestedKey = key;
    ++m_loadGeneration; // whatever is still on its way belongs to another key
    if (m_loadedCacheKey == key && m_image) {
        return;
    }
    if (!m_path || key.isEmpty()) {
        finishLoad(key, std::nullopt);
        return;
    }
    auto& store = m_store;
    if (auto cached = store.thumbnailCache().object(key)) {
        finishLoad(key, std::move(cached));
        return;
    }
    if (m_loadedCacheKey != key) {
        // Never leave another file's picture on screen while this one loads.
        m_image.reset();
        refreshPlaceholder();
        update();
    }
    using Watcher = QFutureWatcher<std::optional<QImage>>;
    auto* watcher = new Watcher(this);
    // The generation is compared, not the key, because two loads can share a key after A, B, A.
    // Connecting before setFuture keeps the finished signal from being missed.
    connect(watcher, &Watcher::finished, this, [this, watcher, key, generation = m_loadGeneration] {
        watcher->deleteLater();
        if (generation == m_loadGeneration) {
            finishLoad(key, watcher->result());
        }
    });
    watcher->setFuture(store.loadThumbnail(*m_path, m_maxPixel));
}

void AsyncEmojiThumbnailView::finishLoad(const QString& key, std::optional<QImage> image) {
    // Picture and key are set before the refresh, since displayImage reads both. A load without a
    // picture records its key too.
    m_image = std::move(image);
    m_loadedCacheKey = key;
    refreshPlaceholder();
    update();
    Q_EMIT thumbnailLoaded(key);
}

void AsyncEmojiThumbnailView::refreshPlaceholder() {
    if (m_placeholder) {
        m_placeholder->setVisible(!displayImage());
    }
}

void AsyncEmojiThumbnailView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_placeholder) {
        m_placeholder->setGeometry(rect());
    }
}

void AsyncEmojiThumbnailView::paintEvent(QPaintEvent*) {
    const auto image = displayImage();
    if (!image || image->isNull()) {
        return;
    }
    const QSizeF bounds = size();
    QSizeF drawn = image->size();
    // A 100x50 picture in a 40x40 view is drawn 40x20 at (0, 10) for fit, and 80x40 at (-20, 0)
    // for fill, where the widget's edges cut off 20 on either side.
    drawn.scale(bounds,
                m_contentMode == ContentMode::fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    const QRectF target(QPointF((bounds.width() - drawn.width()) / 2, (bounds.height() - drawn.height()) / 2),
                        drawn);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, *image);
}

} // namespace qb
