#include "platform/desktop/SharedImageFaultIn.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <cstdint>
#include <vector>

namespace qb {
namespace {

using Range = FaultingIn::Range;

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

void SharedImageFaultIn::start(std::size_t imageBytes) {
    if (imageBytes == 0) {
        m_faultingIn.stop();
        return;
    }
    // The maps are read on the thread too: the caller is about to draw.
    m_faultingIn.start([imageBytes] { return sharedImagesSized(imageBytes, imageBytes + imageBytes / 4); },
                       std::uintptr_t{256} << 10, FaultingIn::Order::fromEnd);
}

void SharedImageFaultIn::stop() {
    m_faultingIn.stop();
}

} // namespace qb
