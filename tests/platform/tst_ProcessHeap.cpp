#include "platform/ProcessHeap.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The kernel's own word on whether the mapping that holds `address` may get huge pages.
std::optional<bool> hugePagesEligibleAt(const void* address) {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const auto where = reinterpret_cast<std::uintptr_t>(address);
    bool inside = false;
    // Files under /proc report no size, so they are read whole rather than up to atEnd().
    const QList<QByteArray> lines = smaps.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        // A mapping's own line starts "from-to "; its detail lines start "Name:".
        if (dash > 0 && space > dash && line[space - 1] != ':') {
            inside = where >= line.left(dash).toULongLong(nullptr, 16) &&
                     where < line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
        } else if (inside && line.startsWith("THPeligible:")) {
            return line.trimmed().endsWith('1');
        }
    }
    return std::nullopt;
}

bool kernelOffersHugePages() {
    QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    return mode.open(QIODevice::ReadOnly) && !mode.readAll().contains("[never]");
}

} // namespace

class ProcessHeapTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Once prepared, a picture-sized allocation comes from the advised heap, and a second call
    // leaves the heap usable.
    void pictureSizedAllocationsLandInTheAdvisedHeap() {
        if (!qb::processheap::prepareForStartUp()) {
            QSKIP("no glibc heap to advise here (another allocator or a sanitizer)");
        }
        if (!kernelOffersHugePages()) {
            QSKIP("transparent huge pages are off on this kernel");
        }
        constexpr std::size_t kPictureBytes = 1600 * 1020 * 4;
        const std::unique_ptr<char, decltype(&std::free)> picture(
            static_cast<char*>(std::malloc(kPictureBytes)), &std::free);
        QVERIFY(picture);
        // The advice starts at the first whole huge page, so the picture's middle is the part
        // sure to lie inside it.
        char* const middle = picture.get() + kPictureBytes / 2;
        *middle = 1;
        const std::optional<bool> eligible = hugePagesEligibleAt(middle);
        QVERIFY2(eligible.has_value(), "the allocation is in no mapping the kernel lists");
        QVERIFY(*eligible);
        qb::processheap::prepareForStartUp();
        const std::unique_ptr<char, decltype(&std::free)> next(static_cast<char*>(std::malloc(4096)),
                                                               &std::free);
        QVERIFY(next);
    }
};

QB_REGISTER_TEST(ProcessHeapTest);
#include "tst_ProcessHeap.moc"
