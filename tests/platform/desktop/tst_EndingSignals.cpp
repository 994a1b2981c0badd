#include "platform/desktop/EndingSignals.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>
#include <csignal>

namespace {

using Disposition = void (*)(int);

Disposition dispositionOf(int signalNumber) {
    struct sigaction current {};
    ::sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

// Puts the signal's disposition back as it was, whatever the test left.
class KeptDisposition {
public:
    explicit KeptDisposition(int signalNumber)
        : m_signal(signalNumber) {
        ::sigaction(m_signal, nullptr, &m_before);
    }
    ~KeptDisposition() { ::sigaction(m_signal, &m_before, nullptr); }
    KeptDisposition(const KeptDisposition&) = delete;
    KeptDisposition& operator=(const KeptDisposition&) = delete;

private:
    int m_signal;
    struct sigaction m_before {};
};

} // namespace

// Each ending signal comes to the GUI thread as a request to end, and what the signals did before
// is put back at the end; one that was ignored when the watch began (SIGHUP under `nohup`, SIGINT of
// a background job) stays ignored and asks for nothing, while the others are still watched.
class EndingSignalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anIgnoredSignalStaysIgnored_data() {
        QTest::addColumn<int>("ignored");
        QTest::addColumn<int>("watched");
        QTest::newRow("SIGHUP under nohup") << SIGHUP << SIGTERM;
        QTest::newRow("SIGINT of a background job") << SIGINT << SIGHUP;
        QTest::newRow("SIGTERM") << SIGTERM << SIGINT;
    }
    void anIgnoredSignalStaysIgnored() {
        QFETCH(int, ignored);
        QFETCH(int, watched);
        const KeptDisposition keptIgnored(ignored);
        const KeptDisposition keptWatched(watched);
        std::signal(ignored, SIG_IGN);
        std::signal(watched, SIG_DFL);
        {
            qb::EndingSignals endingSignals;
            QVERIFY(endingSignals.isWatching());
            QSignalSpy requests(&endingSignals, &qb::EndingSignals::endRequested);
            QVERIFY(dispositionOf(ignored) == SIG_IGN);
            // Ignored, the signal neither ends this process nor asks for an end; had it been
            // caught, its request would come first, as the pipe keeps the order.
            QCOMPARE(::raise(ignored), 0);
            QCOMPARE(::raise(watched), 0);
            QTRY_COMPARE(requests.size(), 1);
            QCOMPARE(requests.first().first().toInt(), watched);
        }
        QVERIFY(dispositionOf(ignored) == SIG_IGN);
        QVERIFY(dispositionOf(watched) == SIG_DFL);
    }
};

QB_REGISTER_TEST(EndingSignalsTest);
#include "tst_EndingSignals.moc"
