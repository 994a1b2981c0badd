#include "platform/PlatformLogging.h"
#include "platform/files/PathWatch.h"
#include "platform/metadata/GObjectPointer.h"
#include "platform/metadata/GioMetadataThread.h"
#include "platform/metadata/GioMetadataWrite.h"
#include "platform/metadata/GioServiceReplies.h"
#include "platform/metadata/GioSessionBus.h"
#include "platform/metadata/GvfsMetadataRoutes.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <fcntl.h>
#include <gio/gio.h>
#include <sys/stat.h>

// How a write reaches the metadata service: straight to its Set call where the folder's tree is known
// and checked, else through GIO's own call, and what the answer says.
namespace qb {

namespace {

constexpr auto kMetadataPrefix = QLatin1String("metadata::");
// Each call's own time-out only backs up ours (GioMetadataWrites::kAnswerBound since the service was
// last heard from): a service that answers others in turn is slow, not silent.
constexpr int kCallTimeoutMs = int(10 * GioMetadataWrites::kAnswerBound.count());

using Clock = std::chrono::steady_clock;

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

// A value naming an entry of the folder may be the folder's own: a look of ours on it too.
bool namesItsOwnEntry(const FolderDescriptor& folder, const QList<GioFileMetadata::Change>& changes) {
    return std::any_of(changes.cbegin(), changes.cend(), [&](const GioFileMetadata::Change& change) {
        struct stat entry {};
        return change.second && !change.second->contains(QLatin1Char('/')) &&
               ::fstatat(folder.fd(), QFile::encodeName(*change.second).constData(), &entry,
                         AT_SYMLINK_NOFOLLOW) == 0;
    });
}

QStringList attributesOf(const QList<GioFileMetadata::Change>& changes) {
    QStringList attributes;
    for (const auto& change : changes) {
        attributes << change.first;
    }
    return attributes;
}

} // namespace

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
            answer(write->id, write->folderPath, {Answer::State::folderGone, {}});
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
    // GIO looks the path up: what it reads tells only where the path led to the folder throughout.
    PathWatch watch(folder, path);
    if (!watch.ledThere()) {
        return std::nullopt;
    }
    const auto values = read(path, attributesOf(changes));
    if (!watch.ledThereThroughout(folder)) {
        return std::nullopt;
    }
    return values == wanted;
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
    // GIO looks the path up itself when it comes to it: the path must lead to the folder when it is
    // sent, and all along until the answer, which the watch tells then.
    write->watch = std::make_unique<PathWatch>(write->folder, write->sentTo);
    if (!write->watch->ledThere()) {
        qCWarning(qbPlatform) << "the folder left" << write->sentTo << "before its metadata was sent";
        write->owner->done(write->id, Answer::State::folderGone);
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
    // Where the way changed meanwhile, GIO looked up another path than the one checked: what it
    // wrote may have gone to another folder (and not to ours), and an error it met tells nothing of
    // the service.
    const bool wayChanged = (state == Answer::State::landed || state == Answer::State::refused) &&
                            !write->watch->ledThereThroughout(write->folder);
    const bool mayHaveStrayed = wayChanged && state == Answer::State::landed;
    if (wayChanged) {
        qCWarning(qbPlatform) << "the way to" << write->sentTo << "changed while its metadata was written";
        state = Answer::State::folderGone;
    }
    if (state) {
        write->owner->done(write->id, *state, mayHaveStrayed);
    }
}

void GioMetadataWrites::takeOffWhereStrayed(const Strayed& strayed) {
    // The folder a symlink on the way leads to now is where the write may have gone.
    const QString leadsTo = QFileInfo(strayed.path).canonicalFilePath();
    const FolderDescriptor other =
        leadsTo.isEmpty() ? FolderDescriptor() : FolderDescriptor::openExactly(leadsTo);
    const QList<GioFileMetadata::Change> removal = removalOf(strayed.changes);
    if (!other.isOpen() || other.identity() == strayed.folder || removal.isEmpty() ||
        namesItsOwnEntry(other, strayed.changes) ||
        !readsBack(leadsTo, strayed.changes, other).value_or(false)) {
        return;
    }
    // What it had before cannot be told: ours is taken off.
    qCWarning(qbPlatform) << "metadata meant for" << strayed.path << "landed on" << leadsTo
                          << "; it is taken off there";
    sendByRoute(std::make_shared<Write>(this, ++m_lastId, other.duplicate(), leadsTo, removal));
}

std::optional<GioMetadataWrites::Answer::State> GioMetadataWrites::stateAfter(const GError* error) const {
    if (!error) {
        return Answer::State::landed;
    }
    switch (GioServiceReplies::replyTo(error, m_bus)) {
    case GioServiceReplies::Reply::cancelled:
        return std::nullopt; // given up: it has its answer already
    case GioServiceReplies::Reply::busGone:
        return Answer::State::busGone;
    case GioServiceReplies::Reply::unanswered:
        return Answer::State::unanswered;
    case GioServiceReplies::Reply::refused:
        break;
    }
    return Answer::State::refused;
}

} // namespace qb
