#include "platform/metadata/GioMetadataWrites.h"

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

struct GioMetadataWrites::Write {
    GioMetadataWrites* owner;
    WriteId id;
    FolderDescriptor folder; // not open for a put-back, which goes to `sentTo` as it is
    QString folderPath;      // the path the folder was opened at: what callers name it by
    QList<GioFileMetadata::Change> changes;
    QString sentTo;
    dev_t device = 0;               // of a put-back
    GVariant* directCall = nullptr; // the Set call's parameters; none: through GIO
    GCancellable* cancellable = g_cancellable_new();
    std::chrono::steady_clock::time_point sentAt;

    Write(GioMetadataWrites* owner, WriteId id, FolderDescriptor folder, QString folderPath,
          QList<GioFileMetadata::Change> changes)
        : owner(owner)
        , id(id)
        , folder(std::move(folder))
        , folderPath(std::move(folderPath))
        , changes(std::move(changes)) {}
    ~Write() {
        if (directCall) {
            g_variant_unref(directCall);
        }
        g_object_unref(cancellable);
    }
    Write(const Write&) = delete;
    Write& operator=(const Write&) = delete;
};

namespace {

constexpr auto kMetadataPrefix = QLatin1String("metadata::");
// Each call's own time-out only backs up ours (GioMetadataWrites::kAnswerBound since the service was
// last heard from): a service that answers others in turn is slow, not silent.
constexpr int kCallTimeoutMs = int(10 * GioMetadataWrites::kAnswerBound.count());

using Clock = std::chrono::steady_clock;

bool isTimeOut(const GError* error) {
    return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NO_REPLY) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_TIMEOUT) ||
           g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_TIMED_OUT);
}

// The parameters of the metadata service's Set call: an attribute to remove is sent as a byte 0,
// as GIO sends it.
GVariant* setCallParameters(const GvfsMetadataRoutes::Route& route,
                            const QList<GioFileMetadata::Change>& changes) {
    GVariantBuilder data;
    g_variant_builder_init(&data, G_VARIANT_TYPE("a{sv}"));
    for (const auto& [attribute, value] : changes) {
        const QByteArray key = attribute.mid(kMetadataPrefix.size()).toUtf8();
        g_variant_builder_add(&data, "{sv}", key.constData(),
                              value ? g_variant_new_string(value->toUtf8().constData())
                                    : g_variant_new_byte(0));
    }
    return g_variant_ref_sink(
        g_variant_new("(^ay^aya{sv})", route.treeFile.constData(), route.key.constData(), &data));
}

// Taking back what a write put under a key GIO does not read: its attributes removed there again.
QList<GioFileMetadata::Change> removalOf(const QList<GioFileMetadata::Change>& changes) {
    QList<GioFileMetadata::Change> removal;
    for (const auto& [attribute, value] : changes) {
        if (value) {
            removal.append({attribute, std::nullopt});
        }
    }
    return removal;
}

QStringList attributesOf(const QList<GioFileMetadata::Change>& changes) {
    QStringList attributes;
    for (const auto& change : changes) {
        attributes << change.first;
    }
    return attributes;
}

} // namespace

GioMetadataWrites::GioMetadataWrites(const QString& treeFolder)
    : m_bus(GioSessionBus::shared())
    , m_routes(std::make_unique<GvfsMetadataRoutes>(m_bus, treeFolder))
    , m_thread(std::make_unique<GioMetadataThread>()) {}

GioMetadataWrites::~GioMetadataWrites() {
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
    if (m_routes->ask(folderPath, int(kAnswerBound.count())) == GvfsMetadataRoutes::Service::answers) {
        const std::lock_guard lock(m_mutex);
        heardFromService();
        return true;
    }
    const std::lock_guard lock(m_mutex);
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

Clock::time_point GioMetadataWrites::silenceDeadline() const {
    // Silent once a question has been open for the bound with nothing heard meanwhile.
    Clock::time_point oldest = Clock::time_point::max();
    for (const auto& write : m_underWay) {
        oldest = std::min(oldest, write->sentAt);
    }
    return std::max(m_lastHeard, oldest == Clock::time_point::max() ? m_lastHeard : oldest) + kAnswerBound;
}

std::chrono::milliseconds GioMetadataWrites::boundNow() const {
    const std::lock_guard lock(m_mutex);
    if (m_underWay.isEmpty()) {
        return kAnswerBound;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(silenceDeadline() - Clock::now());
    return std::clamp(left, std::chrono::milliseconds(0), kAnswerBound);
}

GioMetadataWrites::WriteId GioMetadataWrites::write(const FolderDescriptor& folder,
                                                    const QList<GioFileMetadata::Change>& changes) {
    const WriteId id = ++m_lastId;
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
    settle(folder.path());
    m_queued.push_back(std::make_shared<Write>(this, id, folder.duplicate(), folder.path(), changes));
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

void GioMetadataWrites::sendByRoute(std::shared_ptr<Write> write) {
    const bool puttingBack = !write->folder.isOpen();
    if (!puttingBack) {
        // Checked as it goes out: a folder on the way swapped for a symlink since the folder's files
        // were written would send the metadata to another folder.
        if (!write->folder.isStillAtPath()) {
            qCWarning(qbPlatform) << "the folder left" << write->folderPath
                                  << "; its metadata is not written";
            const std::lock_guard lock(m_mutex);
            answer(write->id, write->folderPath, {Answer::State::folderGone, {}});
            return;
        }
        write->sentTo = write->folderPath;
        write->device = write->folder.identity()->device;
    }
    const bool allMetadata =
        std::all_of(write->changes.cbegin(), write->changes.cend(),
                    [](const auto& change) { return change.first.startsWith(kMetadataPrefix); });
    const auto route = allMetadata ? m_routes->routeFor(write->sentTo, write->device) : std::nullopt;
    const auto checked = route ? m_checkedRoutes.constFind(route->identity) : m_checkedRoutes.cend();
    if (!route || (checked != m_checkedRoutes.cend() && !checked.value())) {
        if (puttingBack) {
            // GIO would look the path up, and it may lead elsewhere now.
            qCWarning(qbPlatform) << "metadata at" << write->sentTo
                                  << "is not put back: its tree is not known";
            const std::lock_guard lock(m_mutex);
            answer(write->id, write->folderPath, {Answer::State::failed, {}});
            return;
        }
        sendWrite(std::move(write));
        return;
    }
    write->directCall = setCallParameters(*route, write->changes);
    if (checked != m_checkedRoutes.cend() || puttingBack) {
        sendWrite(std::move(write));
        return;
    }
    // The first of its kind goes alone, and must read back through GIO.
    const WriteId id = write->id;
    const QString folderPath = write->folderPath;
    const QList<GioFileMetadata::Change> changes = write->changes;
    const QString sentTo = write->sentTo;
    FolderDescriptor folder = write->folder.duplicate();
    sendWrite(std::move(write));
    const bool landed = waitForAnswer(id);
    if (!landed && isSilent()) {
        return;
    }
    const std::optional<bool> holds = landed ? readsBack(sentTo, changes, folder) : std::optional(false);
    if (!holds || (!*holds && isSilent())) {
        return;
    }
    m_checkedRoutes.insert(route->identity, *holds);
    if (*holds) {
        return;
    }
    qCInfo(qbPlatform) << "metadata of" << route->identity << "goes through GIO: it read back otherwise";
    if (const auto removal = removalOf(changes); !removal.isEmpty()) {
        auto takeBack = std::make_shared<Write>(this, ++m_lastId, FolderDescriptor(), folderPath, removal);
        takeBack->directCall = setCallParameters(*route, removal);
        const WriteId takeBackId = takeBack->id;
        sendWrite(std::move(takeBack));
        waitForAnswer(takeBackId);
        const std::lock_guard lock(m_mutex);
        m_answers.remove(takeBackId);
    }
    // Written again through GIO under the first write's id, which its answer then tells.
    {
        const std::lock_guard lock(m_mutex);
        m_answers.remove(id);
    }
    auto again = std::make_shared<Write>(this, id, std::move(folder), folderPath, changes);
    again->sentTo = sentTo;
    sendWrite(std::move(again));
}

std::optional<bool> GioMetadataWrites::readsBack(const QString& path,
                                                 const QList<GioFileMetadata::Change>& changes,
                                                 const FolderDescriptor& folder) {
    QList<std::optional<QString>> wanted;
    for (const auto& change : changes) {
        wanted << change.second;
    }
    // GIO looks the path up: what it reads tells only while the path leads to the folder throughout.
    if (!folder.isAt(path)) {
        return std::nullopt;
    }
    const auto values = read(path, attributesOf(changes));
    if (!folder.isAt(path)) {
        return std::nullopt;
    }
    return values == wanted;
}

bool GioMetadataWrites::waitForAnswer(WriteId id) {
    std::unique_lock lock(m_mutex);
    waitUntil([&] { return !m_underWay.contains(id); }, lock);
    return m_answers.value(id).answer.landed();
}

void GioMetadataWrites::sendWrite(std::shared_ptr<Write> write) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_silent) {
            answer(write->id, write->folderPath, {silentState(), {}});
            return;
        }
        write->sentAt = Clock::now();
        m_underWay.insert(write->id, write);
    }
    m_thread->run([write] { start(write); });
}

namespace {

// What a call's callback owns: a share of its write, released where its answer comes.
template <typename Write> gpointer heldBy(const std::shared_ptr<Write>& write) {
    return new std::shared_ptr<Write>(write);
}
template <typename Write> std::shared_ptr<Write> takenFrom(gpointer data) {
    const std::unique_ptr<std::shared_ptr<Write>> held(static_cast<std::shared_ptr<Write>*>(data));
    return *held;
}

} // namespace

void GioMetadataWrites::start(const std::shared_ptr<Write>& write) {
    if (write->directCall) {
        g_dbus_connection_call(write->owner->m_bus, "org.gtk.vfs.Metadata", "/org/gtk/vfs/metadata",
                               "org.gtk.vfs.Metadata", "Set", write->directCall, nullptr,
                               G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs, write->cancellable,
                               reinterpret_cast<GAsyncReadyCallback>(&GioMetadataWrites::answeredDirectly),
                               heldBy(write));
        return;
    }
    // GIO looks the path up itself: it must lead to the folder when it is sent.
    if (!write->folder.isAt(write->sentTo)) {
        qCWarning(qbPlatform) << "the folder left" << write->sentTo << "before its metadata was sent";
        write->owner->done(write->id, Answer::State::failed);
        return;
    }
    const GObjectPtr<GFileInfo> info(GioFileMetadata::fileInfoFor(write->changes));
    const GObjectPtr<GFile> file(g_file_new_for_path(QFile::encodeName(write->sentTo).constData()));
    g_file_set_attributes_async(
        file.get(), info.get(), G_FILE_QUERY_INFO_NONE, G_PRIORITY_DEFAULT, write->cancellable,
        reinterpret_cast<GAsyncReadyCallback>(&GioMetadataWrites::answered), heldBy(write));
}

void GioMetadataWrites::answeredDirectly(void* source, void* result, void* data) {
    const std::shared_ptr<Write> write = takenFrom<Write>(data);
    GError* error = nullptr;
    GVariant* reply =
        g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), G_ASYNC_RESULT(result), &error);
    if (reply) {
        g_variant_unref(reply);
    }
    if (error && !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
        qCWarning(qbPlatform) << "could not write metadata of" << write->sentTo << ":" << error->message;
    }
    const std::optional<Answer::State> state = write->owner->stateAfter(error);
    g_clear_error(&error);
    if (state) {
        write->owner->done(write->id, *state);
    }
}

void GioMetadataWrites::answered(void* source, void* result, void* data) {
    const std::shared_ptr<Write> write = takenFrom<Write>(data);
    GFileInfo* unset = nullptr;
    GError* error = nullptr;
    const bool ok = g_file_set_attributes_finish(G_FILE(source), G_ASYNC_RESULT(result), &unset, &error);
    if (error && !g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
        qCWarning(qbPlatform) << "could not write metadata of" << write->sentTo << ":" << error->message;
    }
    std::optional<Answer::State> state = write->owner->stateAfter(ok ? nullptr : error);
    g_clear_error(&error);
    if (unset) {
        g_object_unref(unset);
    }
    if (state == Answer::State::landed && !write->folder.isAt(write->sentTo)) {
        qCWarning(qbPlatform) << "the folder left" << write->sentTo << "while its metadata was written";
        state = Answer::State::failed;
    }
    if (state) {
        write->owner->done(write->id, *state);
    }
}

std::optional<GioMetadataWrites::Answer::State> GioMetadataWrites::stateAfter(const GError* error) const {
    if (!error) {
        return Answer::State::landed;
    }
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
        return std::nullopt; // given up: it has its answer already
    }
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CLOSED) ||
        g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_DISCONNECTED) || GioSessionBus::isGone() ||
        (m_bus && g_dbus_connection_is_closed(m_bus))) {
        return Answer::State::busGone;
    }
    return isTimeOut(error) ? Answer::State::unanswered : Answer::State::failed;
}

void GioMetadataWrites::done(WriteId id, Answer::State state) {
    const std::lock_guard lock(m_mutex);
    // A write given up on keeps the answer it was given then.
    const auto underWay = m_underWay.find(id);
    if (underWay == m_underWay.end()) {
        return;
    }
    const Write& write = *underWay.value();
    answer(id, write.folderPath, {state, write.sentTo});
    m_underWay.erase(underWay);
    if (state == Answer::State::busGone) {
        qCWarning(qbPlatform) << "the session bus has gone; the metadata writes under way are given up";
        m_busGone = true;
        giveUpLocked();
    } else if (state == Answer::State::unanswered) {
        giveUpLocked();
    } else {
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
    for (auto& write : forFolder) {
        sendByRoute(std::move(write));
    }
    std::unique_lock lock(m_mutex);
    waitUntil([&] { return !isUnderWay(folderPath); }, lock);
}

QHash<GioMetadataWrites::WriteId, GioMetadataWrites::Answered>
GioMetadataWrites::takeAnsweredWrites(Wait wait) {
    if (wait == Wait::all) {
        send();
    }
    std::unique_lock lock(m_mutex);
    if (wait != Wait::no) {
        waitUntil([&] { return m_underWay.isEmpty(); }, lock);
    }
    return std::exchange(m_answers, {});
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
    for (const Answered& answered : takeAnsweredWrites(Wait::all)) {
        if (!answered.answer.landed()) {
            failed << answered.folderPath;
        }
    }
    failed.removeDuplicates();
    return failed;
}

} // namespace qb
