#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace qb {

class EmojiAssetStore;

// Shows the thumbnail of a picture file at a requested pixel size. A thumbnail the image store has
// already cached is shown in the very first frame; otherwise the caller's placeholder shows while the
// store makes it on the thread pool. The view never decodes a file itself, and a result that arrives
// for a path or size it no longer shows is dropped.
class AsyncEmojiThumbnailView : public QWidget {
    Q_OBJECT
public:
    // fit: the whole picture inside the view, proportions kept. fill: the view covered, proportions
    // kept; what lies beyond the view's edges is cut off by the view.
    enum class ContentMode { fit, fill };
    Q_ENUM(ContentMode)

    // The view takes ownership of the placeholder (may be null: then nothing shows while loading).
    // Thumbnails come from `store`, which outlives the view.
    AsyncEmojiThumbnailView(EmojiAssetStore& store, std::optional<QString> path, double maxPixel,
                            ContentMode contentMode, QWidget* placeholder = nullptr,
                            QWidget* parent = nullptr);

    const std::optional<QString>& path() const { return m_path; }
    double maxPixel() const { return m_maxPixel; }
    ContentMode contentMode() const { return m_contentMode; }
    QWidget* placeholder() const { return m_placeholder; }

    void setPath(std::optional<QString> path);
    // A finite positive size; anything else shows only the placeholder.
    void setMaxPixel(double maxPixel);
    void setContentMode(ContentMode contentMode);

    // The path (or "nil"), "-", and the ceiling of maxPixel: the image store's thumbnail key for a
    // present path. Empty when maxPixel is refused.
    QString cacheKey() const;
    // The picture shown now, if any.
    std::optional<QImage> displayImage() const;

Q_SIGNALS:
    // A load for `key` has finished and its result (possibly no picture) is shown.
    void thumbnailLoaded(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void keyInputsChanged(const QString& previousKey);
    void loadImage(const QString& key);
    void finishLoad(const QString& key, std::optional<QImage> image);
    void refreshPlaceholder();

    EmojiAssetStore& m_store;
    std::optional<QString> m_path;
    double m_maxPixel;
    ContentMode m_contentMode;
    QPointer<QWidget> m_placeholder;

    std::optional<QImage> m_image;
    std::optional<QString> m_loadedCacheKey;
    // The key of the load started last; a new key starts a new load and orphans the old one.
    std::optional<QString> m_requestedKey;
    quint64 m_loadGeneration = 0;
};

} // namespace qb
