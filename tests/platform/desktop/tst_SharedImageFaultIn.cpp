#include "platform/desktop/SharedImageFaultIn.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstddef>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kImageBytes = std::size_t{1600} * 1000 * 4;

// A mapping the test made, unmapped and closed when it ends; empty when the system refused it.
class Mapping {
public:
    Mapping(int fd, std::size_t bytes, int flags)
        : m_bytes(bytes)
        , m_fd(fd) {
        if (m_fd >= 0 && ::ftruncate(m_fd, off_t(bytes)) != 0) {
            return;
        }
        void* const address = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, flags, m_fd, 0);
        m_address = address == MAP_FAILED ? nullptr : static_cast<char*>(address);
    }
    ~Mapping() {
        if (m_address) {
            ::munmap(m_address, m_bytes);
        }
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;

    bool valid() const { return m_address != nullptr; }
    char* address() const { return m_address; }
    // How many of the mapping's pages are in memory, found without touching them.
    std::size_t residentPages() const {
        std::vector<unsigned char> states(pages());
        if (::mincore(m_address, m_bytes, states.data()) != 0) {
            return 0;
        }
        std::size_t resident = 0;
        for (unsigned char state : states) {
            resident += state & 1;
        }
        return resident;
    }
    std::size_t pages() const {
        const std::size_t pageSize = std::size_t(::sysconf(_SC_PAGESIZE));
        return (m_bytes + pageSize - 1) / pageSize;
    }

private:
    std::size_t m_bytes;
    int m_fd;
    char* m_address = nullptr;
};

} // namespace

class SharedImageFaultInTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The shared-memory mapping sized like the image is faulted in whole; shared memory of another
    // size, private memory of the same size and a shared file on disk (whose pages a fault would
    // mark for writing back) are left as they are.
    void faultsInOnlySharedMemorySizedLikeTheImage() {
#if !defined(MADV_POPULATE_WRITE)
        QSKIP("these system headers have no MADV_POPULATE_WRITE");
#else
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Mapping image(::memfd_create("shared image", MFD_CLOEXEC), kImageBytes + 4096, MAP_SHARED);
        const Mapping larger(::memfd_create("shared other", MFD_CLOEXEC), 2 * kImageBytes, MAP_SHARED);
        const Mapping privateMemory(-1, kImageBytes, MAP_PRIVATE | MAP_ANONYMOUS);
        const QByteArray filePath = QFile::encodeName(dir.filePath(QStringLiteral("image.raw")));
        const Mapping file(::open(filePath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600), kImageBytes,
                           MAP_SHARED);
        QVERIFY(image.valid() && larger.valid() && privateMemory.valid() && file.valid());
        QCOMPARE(image.residentPages(), std::size_t{0});

        const Mapping probe(-1, 4096, MAP_PRIVATE | MAP_ANONYMOUS);
        if (::madvise(probe.address(), 4096, MADV_POPULATE_WRITE) != 0) {
            QSKIP("this kernel cannot fault pages in ahead (before Linux 5.14)");
        }

        qb::SharedImageFaultIn faultIn;
        faultIn.stop();
        faultIn.start(kImageBytes);
        QTRY_COMPARE_WITH_TIMEOUT(image.residentPages(), image.pages(), 10000);
        faultIn.stop();
        QCOMPARE(larger.residentPages(), std::size_t{0});
        QCOMPARE(privateMemory.residentPages(), std::size_t{0});
        QCOMPARE(file.residentPages(), std::size_t{0});
#endif
    }
};

QB_REGISTER_TEST(SharedImageFaultInTest);
#include "tst_SharedImageFaultIn.moc"
