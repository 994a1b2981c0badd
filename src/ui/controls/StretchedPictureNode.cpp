#include "ui/controls/StretchedPictureNode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <array>

namespace qb {
namespace {

// A stretch of one axis: where it is in the picture and where it is shown, in pixels.
struct Span {
    int source = 0;
    int length = 0;
    int shownAt = 0;
    int shownLength = 0;
};

// The picture's pixels before the stretched one, that one widened by `extra`, and those after it.
std::array<Span, 3> spansOf(int length, int stretched, int extra) {
    if (extra <= 0) {
        return {Span{0, length, 0, length}, Span{}, Span{}};
    }
    return {Span{0, stretched, 0, stretched}, Span{stretched, 1, stretched, 1 + extra},
            Span{stretched + 1, length - stretched - 1, stretched + 1 + extra, length - stretched - 1}};
}

} // namespace

QList<StretchedPictureNode::Piece> StretchedPictureNode::pieces(QSize pictureSize, Stretch stretch) {
    QList<Piece> result;
    for (const Span& row : spansOf(pictureSize.height(), stretch.row, stretch.extraRows)) {
        for (const Span& column : spansOf(pictureSize.width(), stretch.column, stretch.extraColumns)) {
            if (row.length > 0 && column.length > 0) {
                result.append({QRect(column.source, row.source, column.length, row.length),
                               QRect(column.shownAt, row.shownAt, column.shownLength, row.shownLength)});
            }
        }
    }
    return result;
}

StretchedPictureNode::StretchedPictureNode() = default;

// The pieces borrow the texture, so they go first.
StretchedPictureNode::~StretchedPictureNode() {
    removePieces();
}

void StretchedPictureNode::removePieces() {
    while (QSGNode* piece = firstChild()) {
        removeChildNode(piece);
        delete piece;
    }
}

void StretchedPictureNode::show(QQuickWindow& window, const QImage& picture, QPointF origin,
                                Stretch stretch) {
    const QList<Piece> shown = pieces(picture.size(), stretch);
    if (childCount() != shown.size()) {
        removePieces();
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QSGImageNode* node = window.createImageNode();
            node->setOwnsTexture(false);
            node->setFiltering(QSGTexture::Linear);
            appendChildNode(node);
        }
    }
    // The software renderer's texture shares the picture's pixels; other renderers upload them.
    // The pieces stay and take the new texture, so renderers see a change, not new nodes; the old
    // texture goes once none shows it.
    std::unique_ptr<QSGTexture> texture(
        window.createTextureFromImage(picture, QQuickWindow::TextureHasAlphaChannel));
    const qreal ratio = picture.devicePixelRatio();
    QSGNode* child = firstChild();
    for (const Piece& piece : shown) {
        auto* node = static_cast<QSGImageNode*>(child);
        node->setTexture(texture.get());
        node->setSourceRect(piece.source);
        const QRectF rect = piece.shown.toRectF();
        node->setRect(QRectF(origin + rect.topLeft() / ratio, rect.size() / ratio));
        child = child->nextSibling();
    }
    m_texture = std::move(texture);
}

} // namespace qb
