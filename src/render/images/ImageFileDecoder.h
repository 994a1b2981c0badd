#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace qb {

// Decodes image files through QImageReader: the image's orientation is applied, colours are brought
// to sRGB, and the result is RGBA8888 premultiplied. Files the reader refuses give no image, and so
// do paths that name no regular file (a FIFO would block the read) and pictures larger than the
// pixel budget. Only PNG, JPEG, WebP, GIF and BMP are decoded, whatever the file's name says; ICNS
// only for the app's own artwork. Safe on any thread.
class ImageFileDecoder {
public:
    // Memory one decode may allocate, in MiB: Qt's image allocation limit, for the whole process.
    static constexpr int kAllocationLimitMiB = 256;
    // Memory a decode may take, estimated from the picture's stored size in its header before
    // decoding: 4 bytes a pixel, 8 for WebP, whose decoder keeps a copy of its own. Decoders read
    // every pixel and several hold the whole picture whatever size is asked for (WebP, BMP,
    // progressive JPEG), so this bounds a decode's memory and time, scaled or not, for every
    // format. Room for a 48 MP (8000 × 6000) photo, or a 24 MP WebP.
    static constexpr qint64 kDecodeByteBudget = 200'000'000;
    // Sets the allocation limit; main calls it before anything reads a picture, and every decode
    // calls it too, so tests and tools get the same limit. No QImageReader user sets a limit of its
    // own: it is one setting, read by decodes on every thread.
    static void installAllocationLimit();

    // The whole picture at its own size.
    static std::optional<QImage> decode(const QString& path);
    // The picture scaled down so that its longer side is at most maxLongestSide pixels (never
    // enlarged). maxLongestSide must be at least 1.
    static std::optional<QImage> decodeFitting(const QString& path, int maxLongestSide);
    // The app's own artwork, by its file name in the resources folder: the one way into Qt's ICNS
    // reader, which a small hostile file can make ask for gigabytes. No path a person chose
    // reaches it.
    static std::optional<QImage> decodeBundledArtwork(const QString& fileName);

    // The size of `size` scaled down to fit a square of `maxLongestSide`, each side at least 1.
    static QSize fittingSize(QSize size, int maxLongestSide);
};

} // namespace qb
