/*
 * Turns a QImage into PNG bytes in memory through libpng. encode() converts the pixels and creates
 * the libpng structs, write() feeds them in row by row, and append() adds each piece of output to
 * the byte array that encode() owns. A libpng error during the write leaves by longjmp to the
 * setjmp in write(), so the bytes gathered so far are dropped and the caller gets an empty array.
 */
#include "platform/folders/PngEncoding.h"

#include "platform/PlatformLogging.h"

#include <csetjmp>
#include <memory>
#include <png.h>

namespace qb::PngEncoding {
namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// Nothing to push out, as the sink is memory.
void flush(png_structp) {}

void reportError(png_structp png, png_const_charp message) {
    qCWarning(qbPlatform) << "PNG encoding failed:" << message;
    // libpng requires its error callback not to return; this resumes at the setjmp in write() with
    // the value 1.
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

struct WriteStruct {
    png_structp png = nullptr;
    png_infop info = nullptr;
    // png_destroy_write_struct() accepts null pointers, so this also suits a creation that failed
    // half way.
    ~WriteStruct() { png_destroy_write_struct(&png, &info); }
};

// Everything libpng may jump out of is plain C; the objects it writes into live outside this frame.
bool write(WriteStruct& state, const QImage& rgba, QByteArray* sink) {
    if (setjmp(png_jmpbuf(state.png))) {
        return false;
    }
    png_set_write_fn(state.png, sink, &append, &flush);
    png_set_IHDR(state.png, state.info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(state.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(state.png, 6);
    png_write_info(state.png, state.info);
    for (int y = 0; y < rgba.height(); ++y) {
        png_write_row(state.png, rgba.constScanLine(y));
    }
    png_write_end(state.png, state.info);
    return true;
}

} // namespace

QByteArray encode(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    // PNG stores colours not multiplied by their alpha, in this byte order.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    WriteStruct state;
    state.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, &reportError, &ignoreWarning);
    state.info = state.png ? png_create_info_struct(state.png) : nullptr;
    // A failed png struct ends here too, since info is then null.
    if (!state.info) {
        return {};
    }
    const auto bytes = std::make_unique<QByteArray>();
    return write(state, rgba, bytes.get()) ? std::move(*bytes) : QByteArray();
}

} // namespace qb::PngEncoding
