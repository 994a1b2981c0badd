#include "platform/desktop/EndingSignals.h"

#include "platform/PlatformLogging.h"

#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace qb {
namespace {

constexpr std::array kEndingSignals{SIGTERM, SIGINT, SIGHUP};

// Read by the handler, which may run on any thread: only a write may happen there.
std::atomic<int> writeEnd{-1};
std::array<struct sigaction, kEndingSignals.size()> previousActions{};
std::array<bool, kEndingSignals.size()> handled{};

void onEndingSignal(int signalNumber) {
    const int savedErrno = errno;
    const char number = char(signalNumber);
    // A full pipe already holds a request to end; a lost byte changes nothing.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd.load(std::memory_order_relaxed), &number, 1);
    errno = savedErrno;
}

} // namespace

EndingSignals::EndingSignals(QObject* parent)
    : QObject(parent) {
    Q_ASSERT(writeEnd.load() < 0);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(qbPlatform) << "ending signals: no pipe; they end the process as usual";
        return;
    }
    m_readEnd = ends[0];
    writeEnd.store(ends[1]);
    m_notifier = std::make_unique<QSocketNotifier>(m_readEnd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &EndingSignals::readSignals);
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    // Other threads' system calls go on as if nothing came.
    action.sa_flags = SA_RESTART;
    m_watching = true;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        const int signalNumber = kEndingSignals[i];
        if (::sigaction(signalNumber, nullptr, &previousActions[i]) != 0) {
            qCWarning(qbPlatform) << "ending signals: no handler for signal" << signalNumber;
            m_watching = false;
            continue;
        }
        // Whoever started the app asked for this one to pass it by: `nohup` for SIGHUP, a shell for
        // SIGINT of a background job.
        if (previousActions[i].sa_handler == SIG_IGN) {
            qCInfo(qbPlatform) << "signal" << signalNumber << "was ignored when the app started and stays so";
            continue;
        }
        if (::sigaction(signalNumber, &action, nullptr) != 0) {
            qCWarning(qbPlatform) << "ending signals: no handler for signal" << signalNumber;
            m_watching = false;
            continue;
        }
        handled[i] = true;
    }
}

EndingSignals::~EndingSignals() {
    if (m_readEnd < 0) {
        return;
    }
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        if (std::exchange(handled[i], false)) {
            ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
        }
    }
    m_notifier.reset();
    ::close(writeEnd.exchange(-1));
    ::close(m_readEnd);
}

void EndingSignals::readSignals() {
    char numbers[16];
    ssize_t count = 0;
    while ((count = ::read(m_readEnd, numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            qCInfo(qbPlatform) << "signal" << int(numbers[i]) << "asks the app to end";
            Q_EMIT endRequested(int(numbers[i]));
        }
    }
}

} // namespace qb
