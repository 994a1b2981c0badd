/*
 * Keeps the list of folders a batch is working on as a small JSON object on disk. begin() has to
 * succeed before the first folder is touched, and end() may run only once nothing is left to clean
 * up, because the file is the sole record unfinished() can read.
 */
#include "platform/FolderBatchJournal.h"

#include "platform/NoFollowFile.h"
#include "platform/PlatformLogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace qb::FolderBatchJournal {
namespace {

const QString kFoldersKey = QStringLiteral("folders");

} // namespace

QString defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Quenterbloom/unfinished-batch.json");
}

bool begin(const QString& journalPath, const QStringList& folders) {
    if (!QDir().mkpath(QFileInfo(journalPath).path())) {
        return false;
    }
    const QJsonObject journal{{kFoldersKey, QJsonArray::fromStringList(folders)}};
    return NoFollowFile::replace(journalPath, QJsonDocument(journal).toJson(QJsonDocument::Compact));
}

void end(const QString& journalPath) {
    // Removal also fails when there is no journal, which is fine, so only a file that is still
    // there is worth a warning.
    if (!QFile::remove(journalPath) && QFileInfo::exists(journalPath)) {
        qCWarning(qbPlatform) << "could not remove the batch journal" << journalPath;
    }
}

QStringList unfinished(const QString& journalPath) {
    const auto bytes = NoFollowFile::read(journalPath);
    if (!bytes || bytes->isEmpty()) {
        return {};
    }
    QStringList folders;
    // Malformed JSON falls through as an empty object and an empty array, giving no folders.
    for (const QJsonValue& folder : QJsonDocument::fromJson(*bytes).object().value(kFoldersKey).toArray()) {
        if (folder.isString()) {
            folders << folder.toString();
        }
    }
    return folders;
}

} // namespace qb::FolderBatchJournal
