#include "platform/desktop/SharedImageFaultIn.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <cstdint>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qb {
namespace {

struct Range {
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
};

bool isSharedMemory(const QByteArray& path) {
    return path.startsWith("/memfd:") || path.startsWith("/SYSV") || path.startsWith("/dev/shm/");
}

// Shared, writable shared-memory mappings of this process sized from `least` to `most` bytes.
std::vector<Range> sharedImagesSized(std::size_t least, std::size_t most) {
    std::vector<Range> found;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return found;
    }
    // Files under /proc report no size, so they are read whole rather than up to atEnd().
    const QList<QByteArray> lines = maps.readAll().split('\n');
    for (const QByteArray& line : lines) {
        // "from-to perms offset device inode path"
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "rw-s" || !isSharedMemory(fields.at(5))) {
            continue;
        }
        const QList<QByteArray> bounds = fields.at(0).split('-');
        bool fromRead = false;
        bool toRead = false;
        const Range range{std::uintptr_t(bounds.value(0).toULongLong(&fromRead, 16)),
                          std::uintptr_t(bounds.value(1).toULongLong(&toRead, 16))};
        const std::size_t size = range.to - range.from;
        if (fromRead && toRead && range.to > range.from && size >= least && size <= most) {
            found.push_back(range);
        }
    }
    return found;
}

} // namespace

SharedImageFaultIn::~SharedImageFaultIn() {
    stop();
}

void SharedImageFaultIn::start(std::size_t imageBytes) {
    stop();
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (imageBytes == 0) {
        return;
    }
    m_going = true;
    // The maps are read on the thread too: the caller is about to draw.
    m_thread = std::thread([this, imageBytes] {
        constexpr std::uintptr_t kStep = std::uintptr_t{256} << 10;
        for (const Range& image : sharedImagesSized(imageBytes, imageBytes + imageBytes / 4)) {
            for (std::uintptr_t end = image.to; end > image.from && m_going;) {
                const std::uintptr_t begin = end - image.from > kStep ? end - kStep : image.from;
                // A kernel without the advice (before Linux 5.14) refuses it: then nothing is done.
                if (madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) != 0) {
                    return;
                }
                end = begin;
            }
        }
    });
#else
    (void)imageBytes;
#endif
}

void SharedImageFaultIn::stop() {
    m_going = false;
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace qb
