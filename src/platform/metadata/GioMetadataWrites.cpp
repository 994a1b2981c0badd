/*
 * Carries metadata changes from the queue to their answers. write() queues them and send() passes
 * each to sendByRoute(), while putBackAt() skips the queue; done() then moves a write from
 * m_underWay to m_answers and wakes the waits, and takeAnsweredWrites() hands each answer out
 * once. The queue and the id counter are used without a lock, so writes must come from one thread,
 * while m_mutex guards the state that answers change. One silence deadline, moved on as the
 * service answers, bounds the waits; once it passes, giveUpLocked() answers everything under way
 * and later calls fail at once.
 */
#include "platform/metadata/GioMetadataWrites.h"

#include "platform/metadata/GioMetadataWrite.h"

#include "platform/PlatformLogging.h"
#include "platform/metadata/GObjectPointer.h"
#include "platform/metadata/GioMetadataReads.h"
#include "platform/metadata/GioMetadataThread.h"
#include "platform/metadata/GioSessionBus.h"
#include "platform/metadata/GvfsMetadataRoutes.h"

#include <QFile>
#include <algorithm>
#include <gio/gio.h>

namespace qb {
namespace {

using Clock = std::chrono::steady_clock;

} // namespace

GioMetadataWrites::GioMetadataWrites(const QString& treeFolder)
    : m_bus(GioSessionBus::shared())
    , m_routes(std::make_unique<GvfsMetadataRoutes>(m_bus, treeFolder))
    , m_thread(std::make_unique<GioMetadataThread>()) {}

GioMetadataWrites::~GioMetadataWrites() {
    // The list of failed folders is dropped here, so a caller that wants it calls finish() itself
    // beforehand.
    finish();
    // The thread goes before the bus it calls on.
    m_thread.reset();
    if (m_bus) {
        g_object_unref(m_bus);
    }
}

bool GioMetadataWrites::serviceAnswers(const QString& folderPath) {
    if (isSilent()) {
        return false;
    }
    // Asked without holding m_mutex, so that answers to writes can be recorded during the wait;
    // the lock is taken only to note the outcome.
    if (m_routes->ask(folderPath, int(kAnswerBound.count())) == GvfsMetadataRoutes::Service::answers) {
        const std::lock_guard lock(m_mutex);
        heardFromService();
        return true;
    }
    const std::lock_guard lock(m_mutex);
    // Set before giving up, because giveUpLocked() reads this flag to choose between busGone and
    // unanswered for the writes under way.
    m_busGone = m_busGone || GioSessionBus::isGone();
    giveUpLocked();
    return false;
}

bool GioMetadataWrites::serviceAnswersWithin(const QString& folderPath, std::chrono::milliseconds bound) {
    if (GioFileMetadata::availability() != GioFileMetadata::Availability::writes) {
        return false;
    }
    GDBusConnection* bus = GioSessionBus::shared();
    if (!bus) {
        return false;
    }
    // The routes object is a temporary that ends with this statement, before the bus reference is
    // dropped below.
    const bool answers =
        GvfsMetadataRoutes(bus).ask(folderPath, int(bound.count())) == GvfsMetadataRoutes::Service::answers;
    g_object_unref(bus);
    return answers;
}

std::optional<QList<std::optional<QString>>> GioMetadataWrites::read(const QString& path,
                                                                     const QStringList& attributes) {
    if (isSilent()) {
        return std::nullopt;
    }
    // The home tree needs no question to the service: read here at once.
    if (GvfsMetadataRoutes::isInHomeTree(path)) {
        return GioFileMetadata::readStrings(path, attributes);
    }
    auto values = GioMetadataReads::read(*m_thread, path, attributes, boundNow());
    if (!values) {
        qCWarning(qbPlatform) << "the metadata service did not answer a read of" << path;
        giveUp();
        return values;
    }
    const std::lock_guard lock(m_mutex);
    heardFromService();
    return values;
}

std::optional<std::vector<GObjectPtr<GFileInfo>>> GioMetadataWrites::list(const QString& folder,
                                                                          const QByteArray& query, int most) {
    if (isSilent()) {
        return std::nullopt;
    }
    auto entries = GioMetadataReads::list(*m_thread, folder, query, most, boundNow());
    if (!entries) {
        qCWarning(qbPlatform) << "the metadata service did not answer a listing of" << folder;
        giveUp();
        return entries;
    }
    const std::lock_guard lock(m_mutex);
    heardFromService();
    return entries;
}

void GioMetadataWrites::giveUp() {
    const std::lock_guard lock(m_mutex);
    giveUpLocked();
}

void GioMetadataWrites::giveUpLocked() {
    // Only the first call has an effect, so a wait that runs out and a failed answer may both lead
    // here.
    if (m_silent) {
        return;
    }
    m_silent = true;
    const Answer::State state = silentState();
    for (auto it = m_underWay.cbegin(); it != m_underWay.cend(); ++it) {
        g_cancellable_cancel(it.value()->cancellable);
        answer(it.key(), it.value()->folderPath, {state, it.value()->sentTo});
    }
    // Their answers, if any come, change nothing; each write is freed by its own answer.
    m_underWay.clear();
    // Every wait ends now: m_silent stops the loop in waitUntil(), and the writes waited for have
    // left m_underWay.
    m_answered.notify_all();
}

bool GioMetadataWrites::isSilent() const {
    const std::lock_guard lock(m_mutex);
    return m_silent;
}

bool GioMetadataWrites::busIsGone() const {
    const std::lock_guard lock(m_mutex);
    return m_busGone;
}

void GioMetadataWrites::heardFromService() {
    m_lastHeard = Clock::now();
}

// For example, with the last answer at 1.0 s and the oldest open write sent at 1.5 s, the deadline
// is 3.5 s; an answer to another write at 2.0 s moves it to 4.0 s.
Clock::time_point GioMetadataWrites::silenceDeadline() const {
    // Silent once a question has been open for the bound with nothing heard meanwhile.
    Clock::time_point oldest = Clock::time_point::max();
    for (const auto& write : m_underWay) {
        oldest = std::min(oldest, write->sentAt);
    }
    // With nothing under way, oldest is still max(), and adding the bound to that would overflow,
    // so m_lastHeard stands in for it.
    return std::max(m_lastHeard, oldest == Clock::time_point::max() ? m_lastHeard : oldest) + kAnswerBound;
}

std::chrono::milliseconds GioMetadataWrites::boundNow() const {
    const std::lock_guard lock(m_mutex);
    // With nothing under way, m_lastHeard may lie far back without the service having missed a
    // question, so the full bound applies.
    if (m_underWay.isEmpty()) {
        return kAnswerBound;
    }
    // A read shares the silence already running for open writes: 1500 ms into it, 500 ms are left.
    // Rounding up keeps a last fraction of a millisecond from becoming zero, and the clamp turns a
    // deadline already passed into zero.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(silenceDeadline() - Clock::now());
    return std::clamp(left, std::chrono::milliseconds(0), kAnswerBound);
}

GioMetadataWrites::WriteId GioMetadataWrites::write(const FolderDescriptor& folder,
                                                    const QList<GioFileMetadata::Change>& changes) {
    const WriteId id = ++m_lastId;
    // Nothing is sent in these cases, yet the id still gets an answer, so a later take reports it.
    // Silence outranks a closed folder, and an empty list of changes to an open folder counts as
    // landed.
    if (isSilent() || !folder.isOpen() || changes.isEmpty()) {
        const std::lock_guard lock(m_mutex);
        using State = Answer::State;
        answer(id, folder.path(),
               {m_silent           ? silentState()
                : !folder.isOpen() ? State::folderGone
                                   : State::landed,
                {}});
        return id;
    }
    // Waits if an earlier write to this path has no answer yet, at most until the service counts
    // as silent. It also means that m_queued holds no more than one write for a path.
    settle(folder.path());
    m_queued.push_back(std::make_shared<Write>(this, id, folder.duplicate(), folder.path(), changes));
    // The 32nd queued write sends the whole group; a smaller one stays until send(), settle() for
    // its folder, or a take with Wait::all.
    if (qsizetype(m_queued.size()) >= kSentTogether) {
        send();
    }
    return id;
}

GioMetadataWrites::WriteId GioMetadataWrites::putBackAt(const QString& path, dev_t device,
                                                        const QList<GioFileMetadata::Change>& changes) {
    const WriteId id = ++m_lastId;
    if (isSilent() || changes.isEmpty()) {
        const std::lock_guard lock(m_mutex);
        answer(id, path, {m_silent ? silentState() : Answer::State::landed, {}});
        return id;
    }
    auto write = std::make_shared<Write>(this, id, FolderDescriptor(), path, changes);
    write->sentTo = path;
    write->device = device;
    // Goes out at once, without settling earlier writes named by the same path.
    sendByRoute(std::move(write));
    return id;
}

void GioMetadataWrites::send() {
    for (auto& write : std::exchange(m_queued, {})) {
        sendByRoute(std::move(write));
    }
}

void GioMetadataWrites::answer(WriteId id, const QString& folderPath, Answer answer) {
    m_answers.insert(id, {folderPath, std::move(answer)});
}

bool GioMetadataWrites::waitForAnswer(WriteId id) {
    std::unique_lock lock(m_mutex);
    // Also returns when the service falls silent; the write then has its answer from
    // giveUpLocked(). An id without an entry yields a default Answer, which is refused and so
    // reads as not landed. The answer stays in m_answers for the next take.
    waitUntil([&] { return !m_underWay.contains(id); }, lock);
    return m_answers.value(id).answer.landed();
}

void GioMetadataWrites::done(WriteId id, Answer::State state, bool mayHaveStrayed) {
    const std::lock_guard lock(m_mutex);
    // A write given up on keeps the answer it was given then.
    const auto underWay = m_underWay.find(id);
    if (underWay == m_underWay.end()) {
        return;
    }
    // Refers to the object held by the map entry, so everything needed is read before the erase,
    // which may drop the last reference.
    const Write& write = *underWay.value();
    if (mayHaveStrayed) {
        // A write passed with mayHaveStrayed must have a folder that yields an identity, since the
        // optional is dereferenced here.
        m_strayed.push_back({write.sentTo, *write.folder.identity(), write.changes});
    }
    answer(id, write.folderPath, {state, write.sentTo});
    // Erased before giveUpLocked() can run, which would otherwise cancel this write and answer it
    // a second time.
    m_underWay.erase(underWay);
    if (state == Answer::State::busGone) {
        qCWarning(qbPlatform) << "the session bus has gone; the metadata writes under way are given up";
        m_busGone = true;
        giveUpLocked();
    } else if (state == Answer::State::unanswered) {
        giveUpLocked();
    } else {
        // A refusal counts too: an error from the service is still an answer, and moves the
        // deadline on.
        heardFromService();
    }
    m_answered.notify_all();
}

GioMetadataWrites::Answer::State GioMetadataWrites::silentState() const {
    return m_busGone ? Answer::State::busGone : Answer::State::unanswered;
}

bool GioMetadataWrites::waitUntil(const std::function<bool()>& ready, std::unique_lock<std::mutex>& lock) {
    while (!m_silent && !ready()) {
        // The deadline moves on while the service answers other writes.
        if (!m_answered.wait_until(lock, silenceDeadline(), ready) && Clock::now() >= silenceDeadline()) {
            qCWarning(qbPlatform) << "the metadata service did not answer within" << kAnswerBound.count()
                                  << "ms; its writes are given up for this batch";
            giveUpLocked();
        }
    }
    return ready();
}

bool GioMetadataWrites::isUnderWay(const QString& folderPath) const {
    // Needs m_mutex held. Queued writes are not seen here, which is why settle() sends them before
    // it waits.
    return std::any_of(m_underWay.cbegin(), m_underWay.cend(),
                       [&](const std::shared_ptr<Write>& write) { return write->folderPath == folderPath; });
}

void GioMetadataWrites::settle(const QString& folderPath) {
    std::vector<std::shared_ptr<Write>> forFolder;
    std::erase_if(m_queued, [&](std::shared_ptr<Write>& write) {
        if (write->folderPath != folderPath) {
            return false;
        }
        forFolder.push_back(std::move(write));
        return true;
    });
    // Sent only once the erase is over, so that m_queued is whole again when sendByRoute() runs.
    for (auto& write : forFolder) {
        sendByRoute(std::move(write));
    }
    std::unique_lock lock(m_mutex);
    waitUntil([&] { return !isUnderWay(folderPath); }, lock);
}

QHash<GioMetadataWrites::WriteId, GioMetadataWrites::Answered>
GioMetadataWrites::takeAnsweredWrites(Wait wait) {
    QHash<WriteId, Answered> answers;
    for (;;) {
        if (wait == Wait::all) {
            send();
        }
        std::vector<Strayed> strayed;
        {
            std::unique_lock lock(m_mutex);
            if (wait != Wait::no) {
                waitUntil([&] { return m_underWay.isEmpty(); }, lock);
            }
            // Answers and strays leave under one lock, as done() records them under one, so both
            // halves of a write come out in the same round. The strays are then handled unlocked,
            // which leaves done() free to record further answers.
            answers.insert(std::exchange(m_answers, {}));
            strayed = std::exchange(m_strayed, {});
        }
        // What it sends to take values off is waited for as well.
        for (const Strayed& write : strayed) {
            takeOffWhereStrayed(write);
        }
        // A round that found strays is followed by another, until one finds none. With Wait::no
        // there is a single round, and answers that come in later are left for the next take.
        if (strayed.empty() || wait == Wait::no) {
            return answers;
        }
    }
}

QHash<GioMetadataWrites::WriteId, bool> GioMetadataWrites::takeAnswers(Wait wait) {
    QHash<WriteId, bool> answers;
    const auto answered = takeAnsweredWrites(wait);
    for (auto it = answered.cbegin(); it != answered.cend(); ++it) {
        answers.insert(it.key(), it.value().answer.landed());
    }
    return answers;
}

QHash<GioMetadataWrites::WriteId, GioMetadataWrites::Answer> GioMetadataWrites::takeAnswersInFull(Wait wait) {
    QHash<WriteId, Answer> answers;
    const auto answered = takeAnsweredWrites(wait);
    for (auto it = answered.cbegin(); it != answered.cend(); ++it) {
        answers.insert(it.key(), it.value().answer);
    }
    return answers;
}

QStringList GioMetadataWrites::finish() {
    QStringList failed;
    // QHash has no fixed order, so the folders do not come out in the order they were written.
    for (const Answered& answered : takeAnsweredWrites(Wait::all)) {
        if (!answered.answer.landed()) {
            failed << answered.folderPath;
        }
    }
    failed.removeDuplicates();
    return failed;
}

} // namespace qb
