#include "render/pixels/PixelBounds.h"

#include <cstdint>
#include <vector>

// Built with -O3 so both OR-reductions below vectorise.

namespace qb::pixels {
namespace {

// ARGB32 words hold alpha in their top byte; RGBA8888 keeps it in the last byte in memory.
std::uint32_t alphaMask(QImage::Format format) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    Q_UNUSED(format);
    return 0xFF000000u;
#else
    return format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied ? 0xFF000000u
                                                                                            : 0x000000FFu;
#endif
}

// The first and last index whose entry has a bit of `mask`, as a span; empty when none has.
std::pair<int, int> extent(const std::vector<std::uint32_t>& entries, std::uint32_t mask) {
    int first = 0;
    int last = int(entries.size()) - 1;
    while (first <= last && !(entries[first] & mask)) {
        ++first;
    }
    while (last >= first && !(entries[last] & mask)) {
        --last;
    }
    return {first, last};
}

QRect rectOf(std::pair<int, int> columns, std::pair<int, int> rows) {
    if (columns.first > columns.second || rows.first > rows.second) {
        return {};
    }
    return QRect(QPoint(columns.first, rows.first), QPoint(columns.second, rows.second));
}

} // namespace

PixelBounds pixelBounds(const QImage& image) {
    if (image.isNull() || image.depth() != 32) {
        return {};
    }
    const int width = image.width();
    const int height = image.height();
    // Every column's and every row's pixels ORed together.
    std::vector<std::uint32_t> columns(std::size_t(width), 0);
    std::vector<std::uint32_t> rows(std::size_t(height), 0);
    std::uint32_t* __restrict columnBits = columns.data();
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* __restrict pixel =
            reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::uint32_t rowBits = 0;
        for (int x = 0; x < width; ++x) {
            columnBits[x] |= pixel[x];
            rowBits |= pixel[x];
        }
        rows[std::size_t(y)] = rowBits;
    }
    const std::uint32_t alpha = alphaMask(image.format());
    return {rectOf(extent(columns, alpha), extent(rows, alpha)),
            rectOf(extent(columns, 0xFFFFFFFFu), extent(rows, 0xFFFFFFFFu))};
}

} // namespace qb::pixels
