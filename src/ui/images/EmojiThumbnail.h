#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <optional>

namespace qb {

class EmojiAssetStore;

// The picture behind EmojiThumbnailView: the image store's thumbnail of a file at a requested pixel
// size. A thumbnail the store has already cached shows in the very first frame; otherwise the store
// makes it on the thread pool while the item is visible. The item never decodes a file itself, a
// result that arrives for a key it no longer shows is dropped, and a key that gave no picture is not
// asked for again.
class EmojiThumbnail : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(double maxPixel READ maxPixel WRITE setMaxPixel NOTIFY maxPixelChanged)
    Q_PROPERTY(ContentMode contentMode READ contentMode WRITE setContentMode NOTIFY contentModeChanged)
    Q_PROPERTY(QString cacheKey READ cacheKey NOTIFY cacheKeyChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY hasImageChanged)
public:
    // Fit: the whole picture inside the item, proportions kept. Fill: the item covered, proportions
    // kept; what lies beyond its edges is cut off.
    enum ContentMode { Fit, Fill };
    Q_ENUM(ContentMode)

    explicit EmojiThumbnail(QQuickItem* parent = nullptr);

    // Without a store the item asks the engine's image://thumb provider for its store when it first
    // needs one.
    void setStore(EmojiAssetStore* store) { m_store = store; }

    QString path() const { return m_path; }
    // An empty path means there is nothing to show but the placeholder.
    void setPath(const QString& path);
    double maxPixel() const { return m_maxPixel; }
    // A finite positive size; anything else shows only the placeholder.
    void setMaxPixel(double maxPixel);
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode contentMode);

    // The path (or "nil"), "-", and the ceiling of maxPixel: the image store's thumbnail key for a
    // present path. Empty when maxPixel is refused.
    QString cacheKey() const;
    // The picture shown now, if any.
    std::optional<QImage> displayImage() const;
    bool hasImage() const { return m_hasImage; }

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void pathChanged();
    void maxPixelChanged();
    void contentModeChanged();
    void cacheKeyChanged();
    void hasImageChanged();
    // A load for `key` has finished and its result (possibly no picture) is shown.
    void thumbnailLoaded(const QString& key);

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    EmojiAssetStore* store();
    bool wantsLoading() const;
    void keyInputsChanged(const QString& previousKey);
    void loadImage(const QString& key);
    void finishLoad(const QString& key, std::optional<QImage> image);
    void refreshShown();

    EmojiAssetStore* m_store = nullptr;
    QString m_path;
    double m_maxPixel = 64;
    ContentMode m_contentMode = Fit;

    std::optional<QImage> m_image;
    std::optional<QString> m_loadedCacheKey;
    // The key of the load started last; a new key starts a new load and orphans the old one.
    std::optional<QString> m_requestedKey;
    quint64 m_loadGeneration = 0;
    // What paint() draws, worked out on the item's thread.
    QImage m_shownImage;
    bool m_hasImage = false;
};

} // namespace qb
