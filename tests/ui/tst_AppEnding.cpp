#include "platform/settings/UserDefaults.h"
#include "support/LockHeldElsewhere.h"
#include "support/TestRegistry.h"
#include "ui/shell/AppEnding.h"

#include <QFileInfo>
#include <QHash>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <atomic>
#include <optional>

using qb::AppEnding;
using qb::UserDefaults;

namespace {

// A task of Qt's thread pool that runs until let go (or a minute has passed).
class RunningTask {
public:
    RunningTask() {
        QThreadPool::globalInstance()->start([this] {
            m_started.release();
            m_letGo.tryAcquire(1, 60000);
            m_finished = true;
        });
        m_started.acquire();
    }
    ~RunningTask() {
        m_letGo.release();
        QThreadPool::globalInstance()->waitForDone();
    }
    bool finished() const { return m_finished; }

private:
    QSemaphore m_started;
    QSemaphore m_letGo;
    std::atomic<bool> m_finished = false;
};

// Counts the events of some types that reach a window.
class EventCount : public QObject {
public:
    explicit EventCount(QObject& watched) { watched.installEventFilter(this); }
    int of(QEvent::Type type) const { return m_counts.value(type); }
    bool eventFilter(QObject*, QEvent* event) override {
        ++m_counts[event->type()];
        return false;
    }

private:
    QHash<QEvent::Type, int> m_counts;
};

// What the process looked like when the ending ended it.
struct EndSeen {
    std::optional<int> exitCode;
    bool taskFinished = false;
    bool lockHeldElsewhere = false;
};

class AppEndingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The window goes first; the finishing steps run in order and the settings change that waited
    // for its lock is written once the lock is free, or kept beside the file for the lock's next
    // holder where another holder keeps it.
    // The process ends while Qt's thread pool still runs a task and the other holder still keeps the
    // lock: nothing the app leaves running holds up its end.
    void endsAfterTheFinishingStepsWithoutWaitingForWhatStillRuns_data() {
        QTest::addColumn<bool>("lockFreeAtEnd");
        QTest::newRow("lock free again") << true;
        QTest::newRow("lock kept elsewhere") << false;
    }
    void endsAfterTheFinishingStepsWithoutWaitingForWhatStillRuns() {
        QFETCH(bool, lockFreeAtEnd);
        QTemporaryDir folder;
        const QString settingsPath = folder.filePath(QStringLiteral("defaults.json"));
        UserDefaults defaults(settingsPath);
        defaults.setString(QStringLiteral("written"), QStringLiteral("before"));
        qb::test::LockHeldElsewhere holder(folder.path());
        QVERIFY(holder.isHeld());
        defaults.setLockBound(std::chrono::milliseconds(0));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is held elsewhere; the changes wait for it"));
        defaults.setString(QStringLiteral("waiting"), QStringLiteral("at the end"));
        if (lockFreeAtEnd) {
            holder.release();
        }

        QQuickWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const EventCount events(window);
        const RunningTask task;
        QStringList steps;
        EndSeen seen;
        AppEnding ending(defaults, [&](int exitCode) {
            seen = {exitCode, task.finished(), holder.isHeld()};
        });
        ending.addFinishingStep([&] { steps << (window.isVisible() ? "first, window shown" : "first"); });
        ending.addFinishingStep([&] { steps << "second"; });
        ending.end(3);

        QCOMPARE(seen.exitCode, 3);
        QCOMPARE(steps, (QStringList{"first", "second"}));
        // Off the screen, without Qt Quick's hide, which waits for the frame its render thread draws.
        QCOMPARE(events.of(QEvent::Hide), 0);
        QVERIFY(!seen.taskFinished);
        QCOMPARE(seen.lockHeldElsewhere, !lockFreeAtEnd);
        holder.release();
        const UserDefaults next(settingsPath);
        QCOMPARE(next.string(QStringLiteral("written")), QStringLiteral("before"));
        QCOMPARE(next.string(QStringLiteral("waiting")), QStringLiteral("at the end"));
    }
};

} // namespace

QB_REGISTER_TEST(AppEndingTest);
#include "tst_AppEnding.moc"
