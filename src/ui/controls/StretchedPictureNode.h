#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSGNode>
#include <memory>

class QQuickWindow;
class QSGTexture;

namespace qb {

// Shows a picture that was painted narrower and shorter than it is shown: one column and one row of
// it are stretched over the pixels left out, the rest is shown pixel for pixel. The pieces share
// one texture, so a large shadow costs its corners, not its area.
class StretchedPictureNode : public QSGNode {
public:
    // Where the picture is stretched, in its own pixels: column `column` is widened by `extraColumns`
    // and row `row` by `extraRows`. With no extra pixels the picture is shown as it is.
    struct Stretch {
        int column = 0;
        int extraColumns = 0;
        int row = 0;
        int extraRows = 0;
    };

    // A piece of the picture and where it is shown, both in the picture's pixels.
    struct Piece {
        QRect source;
        QRect shown;
    };
    static QList<Piece> pieces(QSize pictureSize, Stretch stretch);

    StretchedPictureNode();
    ~StretchedPictureNode() override;

    // Shows `picture` with its top left corner at `origin` (item coordinates), a pixel of it over
    // 1 / its device pixel ratio.
    void show(QQuickWindow& window, const QImage& picture, QPointF origin, Stretch stretch);

private:
    void removePieces();

    std::unique_ptr<QSGTexture> m_texture;
};

} // namespace qb
