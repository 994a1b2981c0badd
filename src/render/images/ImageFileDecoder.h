#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace qb {

// Decodes image files through QImageReader: the image's orientation is applied, colours are brought
// to sRGB, and the result is RGBA8888 premultiplied. Files the reader refuses, including those whose
// decoding would allocate more than the reader's allocation limit, give no image, and so do paths
// that name no regular file (a FIFO would block the read). Safe on any thread.
class ImageFileDecoder {
public:
    // Memory one decode may allocate, in MiB. Big enough for a 8000 × 8000 picture.
    static constexpr int kAllocationLimitMiB = 256;
    // The reader's allocation limit is one setting for the whole process, read by decodes on every
    // thread. It is set once, here, before the first decode; every QImageReader user calls this
    // instead of setting a limit of its own.
    static void installAllocationLimit();

    // The whole picture at its own size.
    static std::optional<QImage> decode(const QString& path);
    // The picture scaled down so that its longer side is at most maxLongestSide pixels (never
    // enlarged). maxLongestSide must be at least 1.
    static std::optional<QImage> decodeFitting(const QString& path, int maxLongestSide);

    // The size of `size` scaled down to fit a square of `maxLongestSide`, each side at least 1.
    static QSize fittingSize(QSize size, int maxLongestSide);
};

} // namespace qb
