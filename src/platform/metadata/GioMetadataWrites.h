#pragma once

#include "platform/files/FolderDescriptor.h"
#include "platform/metadata/GObjectPointer.h"
#include "platform/metadata/GioFileMetadata.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GFileInfo GFileInfo;

namespace qb {

class GioMetadataThread;
class GvfsMetadataRoutes;

// Metadata writes that do not hold up the file work of a batch: each answer from the metadata
// service takes a D-Bus round trip, and the service's own disk writes slow the fsyncs of a batch
// running beside it on a fast disk, least when they come in groups. So a batch queues its writes
// here, which go out in groups (kSentTogether, and the rest when asked for) on a thread of our own,
// and collects their answers, each write telling whether it landed. A failed write is logged, as
// GioFileMetadata::write() does.
// A write goes to a folder the batch holds open, and only while the path it was opened at still
// leads to it without a symlink, checked as the write goes out: metadata is kept by path, and a
// folder on the way swapped for a symlink would otherwise send it to another folder. A folder that
// left its path gets no metadata, and its write says so.
// Where GvfsMetadataRoutes names a folder's tree, the writes go straight to the service's Set call,
// keyed by the path's text, all at once; the first of each kind is sent alone and read back through
// GIO, and where GIO reads something else, that write is taken back and every write of its kind goes
// through GIO's own asynchronous call, which looks the path up itself when it comes to it. There the
// way to the folder is watched from just before the call until its answer (PathWatch), and so is
// every read back: a write during which it changed may have gone to another folder, so it counts as
// not landed (the caller writes again where the folder is), and where the path leads to another
// folder now that reads as the write left it, the write's values are taken off there (what that
// folder had before cannot be told).
// A service that goes away before it answers (killed or restarting) counts as one that stopped
// answering: its writes may or may not have landed, and a later start of it answers again.
// A service that stops answering costs one bound, counted from the last time it answered anything
// (or from the oldest question still open, where that came later), however many writes are on
// their way: then the service counts as silent for the life of this object, the writes under way
// are given up as unanswered (their answers, if any come, are ignored: a stopped service may still
// carry them out once it runs again) and later writes are not sent but fail at once. A session bus
// that goes away fails every write under way and later at once.
class GioMetadataWrites {
public:
    // How long a wait for answers lasts at most.
    static constexpr std::chrono::milliseconds kAnswerBound{2000};
    // Queued writes go out once there are this many: a long batch writes its metadata meanwhile.
    static constexpr qsizetype kSentTogether = 32;

    using WriteId = quint64;
    enum class Wait {
        no,   // only what has come in
        sent, // for every write sent so far
        all,  // for every write, the queued ones sent first
    };
    struct Answer {
        enum class State {
            landed,
            refused, // the service answered with an error of its own
            // No answer within the bound, the service went away before it answered (killed,
            // restarting), or not sent once the service was silent.
            unanswered,
            busGone, // the session bus went away before an answer came
            // Not sent: no path led to the folder any more; or sent through GIO while the way to it
            // changed, so it may have landed elsewhere (taken off where it is found) and not on it.
            folderGone,
        };
        State state = State::refused;
        QString sentTo; // the path it was written at; empty when it was not sent
        bool landed() const { return state == State::landed; }
    };

    // `treeFolder`: where the metadata service keeps its trees (GvfsMetadataRoutes).
    explicit GioMetadataWrites(const QString& treeFolder = {});
    // Waits for the writes still under way, within the bound.
    ~GioMetadataWrites();
    GioMetadataWrites(const GioMetadataWrites&) = delete;
    GioMetadataWrites& operator=(const GioMetadataWrites&) = delete;

    // Whether the service answers a question about the folder's device within the bound (starting
    // it where the bus can); false once it stopped answering.
    bool serviceAnswers(const QString& folderPath);
    // The same question without writes: whether the service, where a session bus reaches it, answers
    // within `bound` now.
    static bool serviceAnswersWithin(const QString& folderPath, std::chrono::milliseconds bound);
    // True once the service counts as silent, or the bus has gone.
    bool isSilent() const;
    // True once a write found the session bus gone: nothing reaches the service in this run.
    bool busIsGone() const;

    // The path's attributes, in the order asked. Outside the home folder GIO asks the service which
    // tree holds the path, so the read waits at most the bound; none when it ran out (the service
    // then counts as silent) or the service is silent already.
    std::optional<QList<std::optional<QString>>> read(const QString& path, const QStringList& attributes);
    // Whether the metadata at `path` reads as `changes` left it, through read(); none when the folder
    // left the path meanwhile, which tells nothing.
    std::optional<bool> readsBack(const QString& path, const QList<GioFileMetadata::Change>& changes,
                                  const FolderDescriptor& folder);
    // Up to `most` entries of the folder with the attributes of `query`, listed within the bound;
    // none when it ran out (the service then counts as silent) or the service is silent already.
    std::optional<std::vector<GObjectPtr<GFileInfo>>> list(const QString& folder, const QByteArray& query,
                                                           int most);
    // Takes the service as silent from now on (a wait elsewhere ran out).
    void giveUp();

    // Queues the changes to the open folder's metadata and returns without waiting for an answer.
    // A write to a folder (by the path it was opened at) with one still queued or under way is queued
    // after that one has its answer, so the later one wins.
    WriteId write(const FolderDescriptor& folder, const QList<GioFileMetadata::Change>& changes);
    // Writes the changes under exactly `path` on `device`, where a write of ours landed before the
    // folder left it: only straight to the service, which takes the path as it is. Not sent where
    // the service's tree for the path is not known.
    WriteId putBackAt(const QString& path, dev_t device, const QList<GioFileMetadata::Change>& changes);
    // Sends every queued write now.
    void send();
    // Sends the queued write of the folder opened at `path`, and returns once none is under way (or
    // the service counts as silent), so a read sees it.
    void settle(const QString& path);
    // The writes answered since the last call, each true where it landed, after waiting (within the
    // bound) as asked.
    QHash<WriteId, bool> takeAnswers(Wait wait);
    // The same, telling where each write went.
    QHash<WriteId, Answer> takeAnswersInFull(Wait wait);
    // Sends every queued write and waits for all answers; the folders (by the path they were opened
    // at) whose write failed or got no answer in time, of the writes not yet taken.
    QStringList finish();

private:
    struct Write;
    struct Answered {
        QString folderPath;
        Answer answer;
    };
    // The answers so far, after waiting as asked; each is taken once.
    QHash<WriteId, Answered> takeAnsweredWrites(Wait wait);
    // Call with m_mutex held.
    void answer(WriteId id, const QString& folderPath, Answer answer);
    void sendWrite(std::shared_ptr<Write> write);
    // Sends it straight to the service where its kind has been checked, or checks it first.
    void sendByRoute(std::shared_ptr<Write> write);
    bool waitForAnswer(WriteId id);
    static void start(const std::shared_ptr<Write>& write);
    static void answered(void* source, void* result, void* write);
    static void answeredDirectly(void* source, void* result, void* write);
    // What a call's error says of the write: none for a write given up already.
    std::optional<Answer::State> stateAfter(const GError* error) const;
    void done(WriteId id, Answer::State state, bool mayHaveStrayed = false);
    // A write through GIO that may have landed on another folder than the one it was meant for.
    struct Strayed {
        QString path;
        FileIdentity folder; // the one it was meant for
        QList<GioFileMetadata::Change> changes;
    };
    // Takes the write's values off the folder the path leads to now, where that is another folder
    // and reads as the write left it.
    void takeOffWhereStrayed(const Strayed& strayed);
    // Call with m_mutex held; false when the wait ran out and the service is now taken as silent.
    bool waitUntil(const std::function<bool()>& ready, std::unique_lock<std::mutex>& lock);
    // Call with m_mutex held: when the service counts as silent if nothing comes before.
    std::chrono::steady_clock::time_point silenceDeadline() const;
    // How long a read or listing asked now may wait for its answer.
    std::chrono::milliseconds boundNow() const;
    // Call with m_mutex held.
    void heardFromService();
    void giveUpLocked();
    // Call with m_mutex held: the answer of a write that is not sent now that the service is silent.
    Answer::State silentState() const;
    bool isUnderWay(const QString& folderPath) const;

    GDBusConnection* m_bus = nullptr;
    std::unique_ptr<GvfsMetadataRoutes> m_routes;
    QHash<QString, bool> m_checkedRoutes;        // Route::identity: true when GIO reads what was sent
    std::unique_ptr<GioMetadataThread> m_thread; // where every call is made and answered
    WriteId m_lastId = 0;
    std::vector<std::shared_ptr<Write>> m_queued; // not sent yet; only the caller's thread touches it
    mutable std::mutex m_mutex;
    std::condition_variable m_answered;
    QHash<WriteId, std::shared_ptr<Write>> m_underWay; // sent and not answered yet
    QHash<WriteId, Answered> m_answers;                // answered and not taken yet
    std::vector<Strayed> m_strayed;                    // to look at once answers are taken
    bool m_silent = false;
    bool m_busGone = false;
    // When the service last answered anything; with the oldest write still on its way, where the
    // service counts as silent.
    std::chrono::steady_clock::time_point m_lastHeard = std::chrono::steady_clock::now();
};

} // namespace qb
