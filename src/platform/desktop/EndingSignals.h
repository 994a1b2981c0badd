#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;

namespace qb {

// SIGTERM, SIGINT and SIGHUP (a logout, `kill`, a service manager, Ctrl+C or a closed terminal) end
// the app the way Quit does, so a batch under way stops at a folder boundary instead of leaving a
// folder half changed. The handler only writes the signal's number into a pipe; the GUI thread
// reads it and says so by `endRequested`. While one of these exists the signals no longer end the
// process by themselves; its end puts back what they did before. A signal ignored when it was made
// (SIGHUP under `nohup`, SIGINT of a background job) stays ignored. One at a time.
class EndingSignals : public QObject {
    Q_OBJECT

public:
    explicit EndingSignals(QObject* parent = nullptr);
    ~EndingSignals() override;
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    // False when the pipe or a handler could not be set up: those signals then do what they did
    // before. Signals left ignored on purpose do not count.
    bool isWatching() const { return m_watching; }

Q_SIGNALS:
    // On the GUI thread, once for each signal that came.
    void endRequested(int signalNumber);

private:
    void readSignals();

    int m_readEnd = -1;
    bool m_watching = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace qb
