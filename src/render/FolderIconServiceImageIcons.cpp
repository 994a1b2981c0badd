#include "render/FolderIconService.h"
#include "render/images/EmojiIconCanvas.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/qtconcurrenttask.h>

namespace qb {
namespace {

// A person is waiting for these; thumbnails for grids can wait behind them.
constexpr int kImageIconTaskPriority = 1;

} // namespace

std::optional<QImage> FolderIconService::previewEmojiIcon(const QString& path) {
    if (const QImage* cached = m_emojiCanvasCache.find(path)) {
        return *cached;
    }
    auto canvas = EmojiIconCanvas::canvasFromFile(path);
    if (canvas) {
        setEmojiCanvasCache(*canvas, path);
    }
    return canvas;
}

void FolderIconService::previewEmojiIconAsync(const QString& path, QObject* context,
                                              std::function<void(const std::optional<QImage>&)> done) {
    if (const QImage* cached = m_emojiCanvasCache.find(path)) {
        done(*cached);
        return;
    }
    // Only QImage crosses threads; the cache is touched on the GUI thread alone. Overlapping
    // requests for one path each decode, and the later result replaces the earlier in the cache.
    using Watcher = QFutureWatcher<std::optional<QImage>>;
    auto* watcher = new Watcher(m_imageIconTasks.get());
    QObject::connect(watcher, &Watcher::finished, m_imageIconTasks.get(),
                     [this, watcher, path, receiver = QPointer<QObject>(context), done = std::move(done)] {
                         watcher->deleteLater();
                         const std::optional<QImage> canvas = watcher->result();
                         if (canvas) {
                             setEmojiCanvasCache(*canvas, path);
                         }
                         if (receiver) {
                             done(canvas);
                         }
                     });
    watcher->setFuture(QtConcurrent::task(&EmojiIconCanvas::canvasFromFile)
                           .withArguments(path)
                           .withPriority(kImageIconTaskPriority)
                           .spawn());
}

void FolderIconService::setEmojiCanvasCache(const QImage& image, const QString& path) {
    m_emojiCanvasCache.insert(path, image);
}

} // namespace qb
