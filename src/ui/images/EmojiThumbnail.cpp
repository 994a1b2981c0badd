/*
 * Keeps the shown thumbnail in step with a key made from path and size. A changed key, completion,
 * or appearing in a window leads to loadImage(), which tries the item's own image, then the
 * store's cache, then an asynchronous load. finishLoad() records the outcome, and refreshShown()
 * sets the image that paint() draws. A generation counter ties each asynchronous result to the
 * load that asked for it.
 */
#include "ui/images/EmojiThumbnail.h"

#include "render/images/EmojiAssetStore.h"
#include "ui/UiLogging.h"
#include "ui/images/ThumbnailImageProvider.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QQmlEngine>

namespace qb {

EmojiThumbnail::EmojiThumbnail(QQuickItem* parent)
    : QQuickPaintedItem(parent) {}

EmojiAssetStore* EmojiThumbnail::store() {
    if (!m_store) {
        if (QQmlEngine* engine = qmlEngine(this)) {
            // The cast gives null both for a missing provider and for one of another type; m_store
            // then stays null and the next call looks again.
            if (auto* provider =
                    dynamic_cast<ThumbnailImageProvider*>(engine->imageProvider(QStringLiteral("thumb")))) {
                m_store = &provider->store();
            }
        }
        if (!m_store) {
            qCWarning(qbUi) << "thumbnail: no image store for" << m_path;
        }
    }
    return m_store;
}

QString EmojiThumbnail::cacheKey() const {
    return EmojiAssetStore::thumbnailCacheKey(m_path.isEmpty() ? QStringLiteral("nil") : m_path, m_maxPixel)
        .value_or(QString());
}

std::optional<QImage> EmojiThumbnail::displayImage() const {
    const QString key = cacheKey();
    // The item's own copy comes first, so the picture stays even after the store's cache has let
    // go of it.
    if (m_loadedCacheKey == key && m_image) {
        return m_image;
    }
    if (m_path.isEmpty() || key.isEmpty() || !m_store) {
        return std::nullopt;
    }
    return m_store->thumbnailCache().object(key);
}

void EmojiThumbnail::setPath(const QString& path) {
    if (path == m_path) {
        return;
    }
    const QString previousKey = cacheKey();
    m_path = path;
    Q_EMIT pathChanged();
    keyInputsChanged(previousKey);
}

void EmojiThumbnail::setMaxPixel(double maxPixel) {
    if (maxPixel == m_maxPixel) {
        return;
    }
    // Taken before the size changes, for comparison afterwards. The key rounds the size up, so
    // going from 63.2 to 64 changes maxPixel but neither the key nor the picture.
    const QString previousKey = cacheKey();
    m_maxPixel = maxPixel;
    Q_EMIT maxPixelChanged();
    keyInputsChanged(previousKey);
}

void EmojiThumbnail::setContentMode(ContentMode contentMode) {
    if (contentMode != m_contentMode) {
        m_contentMode = contentMode;
        Q_EMIT contentModeChanged();
        update();
    }
}

bool EmojiThumbnail::wantsLoading() const {
    // Until the component is complete, QML may still be setting path and maxPixel, and a load
    // could start for a half-set key.
    return isComponentComplete() && isVisible() && window();
}

void EmojiThumbnail::componentComplete() {
    QQuickPaintedItem::componentComplete();
    store();
    if (wantsLoading()) {
        loadImage(cacheKey());
    }
    refreshShown();
}

void EmojiThumbnail::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    if ((change == ItemVisibleHasChanged || change == ItemSceneChange) && wantsLoading()) {
        const QString key = cacheKey();
        if (m_requestedKey != key) {
            loadImage(key);
        }
        refreshShown();
    }
}

void EmojiThumbnail::keyInputsChanged(const QString& previousKey) {
    const QString key = cacheKey();
    if (key == previousKey) {
        return;
    }
    Q_EMIT cacheKeyChanged();
    ++m_loadGeneration; // a load still on its way belongs to the old key, shown or not
    if (wantsLoading()) {
        loadImage(key);
    } else {
        // Nothing loads while the item is hidden. With no requested key, itemChange() starts a
        // load once the item shows again, even if the key is back to an earlier value.
        m_requestedKey.reset();
    }
    refreshShown();
}

void EmojiThumbnail::loadImage(const QString& key) {
    m_requestedKey = key;
    ++m_loadGeneration; // whatever is still on its way belongs to another key
    if (m_loadedCacheKey == key && m_image) {
        return;
    }
    EmojiAssetStore* images = store();
    if (m_path.isEmpty() || key.isEmpty() || !images) {
        finishLoad(key, std::nullopt);
        return;
    }
    if (auto cached = images->thumbnailCache().object(key)) {
        // A cached thumbnail finishes within this call, so thumbnailLoaded() is emitted before
        // loadImage() returns.
        finishLoad(key, std::move(cached));
        return;
    }
    if (m_loadedCacheKey != key) {
        // Never leave another file's picture on screen while this one loads.
        m_image.reset();
        refreshShown();
    }
    using Watcher = QFutureWatcher<std::optional<QImage>>;
    auto* watcher = new Watcher(this);
    // The generation is compared rather than the key: after a change from A to B and back to A,
    // the first load for A has a matching key but an outdated generation.
    connect(watcher, &Watcher::finished, this, [this, watcher, key, generation = m_loadGeneration] {
        watcher->deleteLater();
        if (generation == m_loadGeneration) {
            finishLoad(key, watcher->result());
        }
    });
    watcher->setFuture(images->loadThumbnail(m_path, m_maxPixel));
}

void EmojiThumbnail::finishLoad(const QString& key, std::optional<QImage> image) {
    m_image = std::move(image);
    m_loadedCacheKey = key;
    refreshShown();
    Q_EMIT thumbnailLoaded(key);
}

void EmojiThumbnail::refreshShown() {
    // displayImage() is const and only reads m_store, so the store must be looked up first for a
    // cached thumbnail to be found.
    store();
    const auto image = displayImage();
    m_shownImage = image ? *image : QImage();
    const bool hasImage = !m_shownImage.isNull();
    if (hasImage != m_hasImage) {
        m_hasImage = hasImage;
        Q_EMIT hasImageChanged();
    }
    update();
}

void EmojiThumbnail::paint(QPainter* painter) {
    if (m_shownImage.isNull()) {
        return;
    }
    const QSizeF bounds = size();
    QSizeF drawn = m_shownImage.size();
    // A 200x100 picture in a 50x50 item is drawn 50x25 for Fit and 100x50 for Fill. The Fill
    // offset is then (50 - 100) / 2 = -25, which cuts both sides equally.
    drawn.scale(bounds, m_contentMode == Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    const QRectF target(QPointF((bounds.width() - drawn.width()) / 2, (bounds.height() - drawn.height()) / 2),
                        drawn);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_shownImage);
}

} // namespace qb
