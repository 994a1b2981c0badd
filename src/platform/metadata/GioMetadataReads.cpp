/*
 * Starts GIO's asynchronous queries and listings on the metadata thread while the caller waits on
 * a shared answer for at most its bound. What a call needs travels as a raw pointer through GIO's
 * callback data, and each callback takes it back into a unique_ptr. A listing goes from
 * enumerated() to askForMore() and listed(), which repeat batch by batch until the folder ends, an
 * error comes or enough entries are held.
 */
#include "platform/metadata/GioMetadataReads.h"

#include "platform/PlatformLogging.h"
#include "platform/metadata/GioAnswer.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataThread.h"

#include <QFile>
#include <memory>

namespace qb::GioMetadataReads {
namespace {

using Values = QList<std::optional<QString>>;
using Entries = std::vector<GObjectPtr<GFileInfo>>;
// Entries asked of GIO at a time while listing.
constexpr int kEntriesAtATime = 64;

// What a call's callback owns: its answer, and what it needs to make it.
struct Reading {
    // Shared with the waiting caller, so a callback that comes after the wait has ended still has
    // a valid answer to give to.
    std::shared_ptr<GioAnswer<Values>> answer;
    QString path;
    QStringList attributes;
};

struct Listing {
    std::shared_ptr<GioAnswer<Entries>> answer;
    QString folder;
    int most = 0;
    // Held here from batch to batch, as each further request is made on the same enumerator.
    GObjectPtr<GFileEnumerator> enumerator;
    Entries entries;
};

// Frees the error, so callers must not touch it afterwards. A cancelled call is not logged.
void logError(const char* what, const QString& path, GError* error) {
    if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) {
        qCWarning(qbPlatform) << what << path << ":" << error->message;
    }
    g_error_free(error);
}

void readAnswered(GObject* source, GAsyncResult* result, gpointer data) {
    const std::unique_ptr<Reading> reading(static_cast<Reading*>(data));
    GError* error = nullptr;
    const GObjectPtr<GFileInfo> info(g_file_query_info_finish(G_FILE(source), result, &error));
    if (error) {
        logError("could not read metadata of", reading->path, error);
    }
    // A failed read still gives one empty value per attribute, so the result always lines up with
    // the attributes asked.
    reading->answer->give(info ? GioFileMetadata::stringsOf(info.get(), reading->attributes)
                               : Values(reading->attributes.size()));
}

void askForMore(std::unique_ptr<Listing> listing);

void listed(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Listing> listing(static_cast<Listing*>(data));
    GError* error = nullptr;
    GList* infos = g_file_enumerator_next_files_finish(G_FILE_ENUMERATOR(source), result, &error);
    if (error) {
        logError("could not list", listing->folder, error);
    }
    // GIO gives a null list both at the end of the folder and on an error; either way the entries
    // gathered so far are the answer.
    const bool more = infos != nullptr;
    for (GList* item = infos; item; item = item->next) {
        listing->entries.emplace_back(static_cast<GFileInfo*>(item->data));
    }
    // Frees only the list's nodes: the references to the infos now belong to the entries.
    g_list_free(infos);
    // Counted after each batch: with a limit of 96, two full batches of 64 end the listing at 128
    // entries.
    if (!more || int(listing->entries.size()) >= listing->most) {
        listing->answer->give(std::move(listing->entries));
        return;
    }
    askForMore(std::move(listing));
}

void askForMore(std::unique_ptr<Listing> listing) {
    // Both pointers are fetched before the call, because arguments are evaluated in no fixed order
    // and release() leaves the unique_ptr null.
    GFileEnumerator* enumerator = listing->enumerator.get();
    GCancellable* cancellable = listing->answer->cancellable();
    g_file_enumerator_next_files_async(enumerator, kEntriesAtATime, G_PRIORITY_DEFAULT, cancellable, listed,
                                       listing.release());
}

void enumerated(GObject* source, GAsyncResult* result, gpointer data) {
    std::unique_ptr<Listing> listing(static_cast<Listing*>(data));
    GError* error = nullptr;
    listing->enumerator.reset(g_file_enumerate_children_finish(G_FILE(source), result, &error));
    if (!listing->enumerator) {
        logError("could not list", listing->folder, error);
        listing->answer->give({});
        return;
    }
    askForMore(std::move(listing));
}

} // namespace

std::optional<Values> read(GioMetadataThread& thread, const QString& path, const QStringList& attributes,
                           std::chrono::milliseconds bound) {
    auto answer = std::make_shared<GioAnswer<Values>>();
    // Captured by value: the caller may stop waiting and return before this runs or GIO answers.
    thread.run([answer, path, attributes] {
        const QByteArray query = attributes.join(QLatin1Char(',')).toUtf8();
        const GObjectPtr<GFile> file(g_file_new_for_path(QFile::encodeName(path).constData()));
        g_file_query_info_async(file.get(), query.constData(), G_FILE_QUERY_INFO_NONE, G_PRIORITY_DEFAULT,
                                answer->cancellable(), readAnswered, new Reading{answer, path, attributes});
    });
    return answer->wait(bound);
}

std::optional<Entries> list(GioMetadataThread& thread, const QString& folder, const QByteArray& query,
                            int most, std::chrono::milliseconds bound) {
    auto answer = std::make_shared<GioAnswer<Entries>>();
    thread.run([answer, folder, query, most] {
        const GObjectPtr<GFile> directory(g_file_new_for_path(QFile::encodeName(folder).constData()));
        g_file_enumerate_children_async(
            directory.get(), query.constData(), G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, G_PRIORITY_DEFAULT,
            answer->cancellable(), enumerated, new Listing{answer, folder, most, nullptr, {}});
    });
    return answer->wait(bound);
}

} // namespace qb::GioMetadataReads
