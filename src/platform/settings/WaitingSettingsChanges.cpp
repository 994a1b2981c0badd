/*
 * Carries setting changes from a store that ended without the lock over to the next store that
 * holds it, one JSON file per batch in the settings folder. keep() writes a batch, find() folds
 * every finished batch into one set, and discard() deletes the files that find() listed. The
 * caller writes the settings file between find() and discard(), so a crash in between leaves the
 * batches to be found again instead of losing them. File names are the only link between the
 * functions: a name that does not fit the full pattern is passed over.
 */
#include "platform/settings/WaitingSettingsChanges.h"

#include "platform/PlatformLogging.h"
#include "platform/files/FolderDescriptor.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/RegularFile.h"
#include "platform/settings/SettingsFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace qb::waiting_settings_changes {
namespace {

// `<settings file name>.waiting-<pid>-<count>-<µs since epoch>`; until it is whole, the same
// with `.part` after it.
const QLatin1String kInfix(".waiting-");
const QLatin1String kUnfinishedSuffix(".part");
// A file is kept in milliseconds; one unfinished for this long lost its writer.
constexpr std::chrono::minutes kUnfinishedAge{1};

// The paths beside the settings file named as kept changes, with `suffix` after the name.
QStringList keptPaths(const QString& settingsPath, const QString& suffix) {
    const QFileInfo settings(settingsPath);
    // The wildcard in the listing below is only a first sieve; this anchored pattern decides. With
    // an empty suffix, "defaults.json.waiting-12-0-1700" fits and the same name ending in ".part"
    // does not, which keeps half-written files out of find(). Escaping makes the dots literal.
    const QRegularExpression pattern(QStringLiteral("^%1%2[0-9]{1,10}-[0-9]{1,10}-[0-9]{1,20}%3$")
                                         .arg(QRegularExpression::escape(settings.fileName()),
                                              QRegularExpression::escape(kInfix),
                                              QRegularExpression::escape(suffix)));
    const QDir folder = settings.dir();
    QStringList paths;
    const QStringList names = folder.entryList({settings.fileName() + kInfix + QLatin1Char('*')},
                                               QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (pattern.match(name).hasMatch()) {
            paths << folder.filePath(name);
        }
    }
    return paths;
}

// Bytes that are not JSON give a null document, which is no object, so they end as nothing just as
// a top-level array does.
std::optional<SettingsChanges> parsed(const QByteArray& bytes) {
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    return document.isObject() ? settings_changes::fromJson(document.object()) : std::nullopt;
}

} // namespace

bool keep(const QString& settingsPath, const SettingsChanges& changes) {
    // Tells apart two batches that one process keeps within the same microsecond; the pid tells
    // processes apart, and the time covers a pid used again later.
    static std::atomic<int> kept{0};
    const QFileInfo settings(settingsPath);
    QDir().mkpath(settings.absolutePath());
    const FolderDescriptor folder(settings.absolutePath());
    const QString name = settings.fileName() + kInfix +
                         QStringLiteral("%1-%2-%3").arg(::getpid()).arg(kept++).arg(SettingsChange::nowUs());
    // The open check comes first, so the descriptor is used only when there is one; it also
    // catches a folder that mkpath could not make.
    if (!folder.isOpen() ||
        !NoFollowFile::replaceAt(folder.fd(), name,
                                 settings_files::jsonBytes(settings_changes::toJson(changes)),
                                 name + kUnfinishedSuffix)) {
        qCWarning(qbPlatform) << "settings: could not keep the waiting changes beside" << settingsPath;
        return false;
    }
    return true;
}

Found find(const QString& settingsPath) {
    Found found;
    for (const QString& path : keptPaths(settingsPath, QString())) {
        const auto file =
            regular_file::readAt(AT_FDCWD, QFile::encodeName(path), O_NOFOLLOW, settings_files::kSizeLimit);
        if (file.status == regular_file::ReadStatus::absent) {
            continue; // discarded meanwhile
        }
        const auto changes =
            file.status == regular_file::ReadStatus::read ? parsed(file.bytes) : std::nullopt;
        if (changes) {
            // Files are listed by name, and names begin with the pid, so a later file may hold
            // older changes. Merging by the time of each change makes the listing order
            // irrelevant.
            settings_changes::keepNewest(found.changes, *changes);
            found.files << path;
        } else {
            // The file stays out of found.files, so discard() will not delete it.
            const QString aside = settings_files::asidePath(path);
            qCWarning(qbPlatform) << "settings: kept changes in" << path << "are unreadable; moved aside:"
                                  << (QFile::rename(path, aside) ? aside : QStringLiteral("failed"));
        }
    }
    return found;
}

void discard(const QStringList& files) {
    for (const QString& path : files) {
        if (!QFile::remove(path)) {
            qCWarning(qbPlatform) << "settings: cannot remove kept changes already written:" << path;
        }
    }
}

void removeUnfinished(const QString& settingsPath) {
    // Writers take no lock, so a fresh unfinished file may still be in use. At 12:00:00 the limit
    // is 11:59:00: a file last modified at 11:59:30 stays, one from 11:58 goes.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(kUnfinishedAge).count());
    for (const QString& path : keptPaths(settingsPath, kUnfinishedSuffix)) {
        if (QFileInfo(path).lastModified().toUTC() < before) {
            QFile::remove(path);
        }
    }
}

} // namespace qb::waiting_settings_changes
