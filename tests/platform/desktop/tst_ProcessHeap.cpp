#include "platform/desktop/ProcessHeap.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kGlibcHeap = false;
#elif defined(__GLIBC__)
constexpr bool kGlibcHeap = true;
#else
constexpr bool kGlibcHeap = false;
#endif

constexpr std::size_t kPictureBytes = 1600 * 1020 * 4;

using Allocation = std::unique_ptr<char, decltype(&std::free)>;

Allocation allocate(std::size_t bytes) {
    Allocation block(static_cast<char*>(std::malloc(bytes)), &std::free);
    if (block) {
        block.get()[bytes / 2] = 1;
    }
    return block;
}

// The kernel's flags for the mapping that holds `address` ("hg": advised for huge pages), and
// whether that mapping is the brk heap.
struct Mapping {
    QList<QByteArray> flags;
    bool isHeap = false;
};

std::optional<Mapping> mappingAt(const void* address) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const auto where = reinterpret_cast<std::uintptr_t>(address);
    std::optional<Mapping> found;
    // Files under /proc report no size, so they are read whole rather than up to atEnd().
    const QList<QByteArray> lines = smaps.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        // A mapping's own line starts "from-to "; its detail lines start "Name:".
        if (dash > 0 && space > dash && line[space - 1] != ':') {
            if (found) {
                return found;
            }
            if (where >= line.left(dash).toULongLong(nullptr, 16) &&
                where < line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16)) {
                found = Mapping{{}, line.trimmed().endsWith("[heap]")};
            }
        } else if (found && line.startsWith("VmFlags:")) {
            found->flags = line.mid(8).simplified().split(' ');
        }
    }
    return found;
}

#if defined(__GLIBC__)
// Whether the page that holds `address` is in memory, without touching it.
bool resident(const void* address) {
    const auto pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    void* page = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(address) & ~(pageSize - 1));
    unsigned char state = 0;
    return mincore(page, pageSize, &state) == 0 && (state & 1);
}
#endif

} // namespace

class ProcessHeapTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        if (!kGlibcHeap) {
            QSKIP("no glibc heap to tune here (another allocator or a sanitizer)");
        }
        if (!QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"))) {
            QSKIP("this kernel has no transparent huge pages");
        }
    }

    // During start-up a picture-sized allocation comes from the heap, in the region advised for huge
    // pages, and the heap beyond it is faulted in before anything touches it; once start-up is over,
    // the heap's free top has gone back and a large picture is mapped on its own, as glibc does by
    // default.
    void tuningHoldsForStartUpOnly() {
        QVERIFY(qb::processheap::prepareForStartUp());
        qb::processheap::faultInAhead();
        {
            const Allocation picture = allocate(kPictureBytes);
            QVERIFY(picture);
            // The advice starts at the first whole huge page, so the picture's middle is the part
            // sure to lie inside it.
            const std::optional<Mapping> mapping = mappingAt(picture.get() + kPictureBytes / 2);
            QVERIFY2(mapping, "the allocation is in no mapping the kernel lists");
            QVERIFY(mapping->isHeap);
            QVERIFY2(mapping->flags.contains("hg"), mapping->flags.join(' ').constData());
            // Free heap this test never writes to, well inside what start-up fills.
            const char* ahead = picture.get() + 4 * kPictureBytes;
            QCOMPARE(mappingAt(ahead)->isHeap, true);
            QTRY_VERIFY_WITH_TIMEOUT(resident(ahead), 10000);
        }
        QVERIFY(mallinfo2().keepcost >= std::size_t{32} << 20);

        qb::processheap::finishStartUp();
        QVERIFY2(mallinfo2().keepcost < std::size_t{1} << 20,
                 QByteArray::number(qulonglong(mallinfo2().keepcost)));
        // Larger than anything freed before, so no free chunk of the heap can serve it.
        const Allocation picture = allocate(2 * kPictureBytes);
        QVERIFY(picture);
        const std::optional<Mapping> mapping = mappingAt(picture.get() + kPictureBytes);
        QVERIFY(mapping);
        QVERIFY(!mapping->isHeap);
        QVERIFY(!mapping->flags.contains("hg"));
    }
};

QB_REGISTER_TEST(ProcessHeapTest);
#include "tst_ProcessHeap.moc"
