/*
 * Rasterises SVG documents and gathers what the SVG renderer logs about them. renderSticker()
 * keeps its renderer, image and painter local, so calls can run in parallel. svgProblems() instead
 * swaps the process-wide message handler and uses the two file-level pointers, which is why it
 * must not overlap with itself.
 */
#include "StickerRenderer.h"

#include <QPainter>
#include <QSvgRenderer>

namespace qb::themegen {
namespace {

QStringList* collectedProblems = nullptr;
QtMessageHandler previousHandler = nullptr;

void collectSvgMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (collectedProblems && context.category && QByteArrayView(context.category).startsWith("qt.svg")) {
        collectedProblems->append(message);
        return;
    }
    // Messages of other categories still reach the handler that was active before.
    previousHandler(type, context, message);
}

} // namespace

QImage renderSticker(const QByteArray& svgDocument, int size, int inset) {
    QSvgRenderer renderer(svgDocument);
    if (!renderer.isValid())
        return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    const QSizeF viewBox = renderer.viewBoxF().size();
    const qreal side = size - 2.0 * inset;
    // The longer side of the view box fills the space between the insets and the shorter one is
    // centred. With size 256, inset 16 and a 128 x 64 view box, side is 224, scale 1.75, and the
    // target is 224 x 112 at (16, 72).
    const qreal scale = side / std::max(viewBox.width(), viewBox.height());
    const QSizeF drawn = viewBox * scale;
    const QRectF target((size - drawn.width()) / 2.0, (size - drawn.height()) / 2.0, drawn.width(),
                        drawn.height());

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // Some artwork keeps stray shapes outside its view box; the renderer would draw them.
    painter.setClipRect(target);
    renderer.render(&painter, target);
    return image;
}

QStringList svgProblems(const QByteArray& svgDocument) {
    QStringList problems;
    collectedProblems = &problems;
    previousHandler = qInstallMessageHandler(collectSvgMessages);
    {
        QSvgRenderer renderer(svgDocument);
        // The general text is added just when the renderer gave no message of its own, so a
        // specific complaint is not doubled.
        if (!renderer.isValid() && problems.isEmpty())
            problems.append(QStringLiteral("not a valid SVG document"));
        // Some links are only resolved while drawing.
        QImage probe(64, 64, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&probe);
        renderer.render(&painter);
    }
    // The renderer and painter are gone by now, so what they log to the end is still collected.
    // The pointer is cleared because it refers to a local list.
    qInstallMessageHandler(previousHandler);
    collectedProblems = nullptr;
    return problems;
}

} // namespace qb::themegen
