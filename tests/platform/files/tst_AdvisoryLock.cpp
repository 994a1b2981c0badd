/*
 * Makes several holders contend for one flock() on the test's temporary folder and checks the
 * state AdvisoryLock reports: held, busy or unsupported. Contenders open the folder separately,
 * since locks taken through one open would not exclude each other. Descriptors are declared before
 * the locks that use them, so they are closed after the locks end.
 */
#include "platform/files/AdvisoryLock.h"
#include "support/LockHeldElsewhere.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

using qb::AdvisoryLock;
using namespace std::chrono_literals;

namespace {

// A descriptor of its own on `path`; flock() sees two opens of one file as two holders.
class OpenFile {
public:
    explicit OpenFile(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // A copy would close the same descriptor number twice, and by then the number may belong to
    // another open.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

class AdvisoryLockTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void heldUntilItEndsThenFreeForTheNext() {
        const OpenFile first(m_dir.path());
        const OpenFile second(m_dir.path());
        {
            const AdvisoryLock lock(first.fd());
            QCOMPARE(lock.state(), AdvisoryLock::State::held);
            QVERIFY(lock.isHeld());
            const AdvisoryLock contender(second.fd(), 0ms);
            QCOMPARE(contender.state(), AdvisoryLock::State::busy);
            QVERIFY(!contender.isHeld());
        }
        // `first` is still open here, so closing a descriptor cannot have freed the lock: the end
        // of `lock` did.
        const AdvisoryLock next(second.fd(), 0ms);
        QCOMPARE(next.state(), AdvisoryLock::State::held);
    }

    // A holder that never lets go costs the bound, then the caller goes on without the lock.
    void anotherProcessHoldingItPastTheBoundLeavesItBusy() {
        qb::test::LockHeldElsewhere holder(m_dir.path());
        QVERIFY(holder.isHeld());
        const OpenFile folder(m_dir.path());
        QCOMPARE(AdvisoryLock(folder.fd(), 50ms).state(), AdvisoryLock::State::busy);
        holder.release();
        QCOMPARE(AdvisoryLock(folder.fd(), 0ms).state(), AdvisoryLock::State::held);
    }

    // A holder that lets go within the bound hands the lock over.
    void releasedWithinTheBoundIsHeld() {
        const OpenFile holding(m_dir.path());
        const OpenFile waiting(m_dir.path());
        auto holder = std::make_unique<AdvisoryLock>(holding.fd());
        QVERIFY(holder->isHeld());
        // The thread ends the lock through a reference to `holder`, so this thread leaves `holder`
        // alone until the join.
        std::thread releaser([&holder] {
            std::this_thread::sleep_for(50ms);
            holder.reset();
        });
        const AdvisoryLock lock(waiting.fd(), 10s);
        // Joined before the comparison, because a failing QCOMPARE returns and destroying a
        // joinable std::thread terminates the program.
        releaser.join();
        QCOMPARE(lock.state(), AdvisoryLock::State::held);
    }

    void descriptorThatTakesNoLockIsUnsupported_data() {
        QTest::addColumn<int>("fd");
        QTest::newRow("none") << -1;
        // Holds only while the test process has no descriptor 1000 open.
        QTest::newRow("closed") << 1000;
    }
    void descriptorThatTakesNoLockIsUnsupported() {
        QFETCH(int, fd);
        QCOMPARE(AdvisoryLock(fd, 1s).state(), AdvisoryLock::State::unsupported);
    }
};

QB_REGISTER_TEST(AdvisoryLockTest);
#include "tst_AdvisoryLock.moc"
