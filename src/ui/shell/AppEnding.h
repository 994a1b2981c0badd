#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <vector>

namespace qb {

class UserDefaults;

// How the app ends once its event loop has: its windows go at once, the work that must outlast the
// process is finished, and the process ends there. Taking the scene, the QML engine, the caches and
// Qt's worker threads apart one by one only hands back memory the system takes back at once; it held
// the process for seconds after the window had gone in a long session, and its waits (Qt's thread
// pool finishes every task it was given first) have no bound.
class AppEnding : public QObject {
    Q_OBJECT

public:
    // How long the settings lock is waited for while the app ends: another copy keeps it for a few
    // milliseconds, and a holder that keeps it longer must not hold up the quit.
    static constexpr std::chrono::milliseconds kSettingsLockBound{200};

    using EndProcess = std::function<void(int exitCode)>;

    // `endProcess` ends the process without its teardown (std::_Exit); tests pass their own.
    explicit AppEnding(UserDefaults& defaults, EndProcess endProcess, QObject* parent = nullptr);

    // Work whose result must outlast the process (writing the window's place, taking back a
    // half-done download, stopping a folder batch at a folder boundary), run in the order added.
    // Each must end within a bound of its own, so the process ends within about 3 s of the quit
    // whatever a disk or service does: the folder batch's step (or the start's mending) waits for
    // the folder under way and the metadata answers still open at most FolderBatchJobs::kFinishBound
    // (2.5 s), then leaves what a hung disk or service cut to the journals for the next start; the
    // settings wait at most kSettingsLockBound.
    void addFinishingStep(std::function<void()> step);

    // Takes every window off the screen, runs the finishing steps, writes the settings changes
    // still waiting for their lock, and ends the process with the exit code.
    void end(int exitCode);

private:
    UserDefaults& m_defaults;
    EndProcess m_endProcess;
    std::vector<std::function<void()>> m_finishingSteps;
};

} // namespace qb
