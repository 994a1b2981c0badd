/*
 * Stores pairs of an icon file name and a folder, each with the folder's device and inode, as one
 * JSON file reached through the descriptor of the theme folder. Reading is strict: one entry that
 * fails its checks makes the whole file count as unreadable, so a partial list is never taken for
 * a full one. Setting aside is lenient instead: it collects what absolute folder paths it can,
 * then renames the file. Merging works on lists in memory, so its result reaches the disk only
 * through a later write.
 */
#include "platform/folders/UnlinkedFolderNotes.h"

#include "platform/PlatformLogging.h"
#include "platform/files/FileIdentityJson.h"
#include "platform/files/NoFollowFile.h"
#include "platform/files/OwnFileNames.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qb::UnlinkedFolderNotes {
namespace {

const QString kVersionKey = QStringLiteral("version");
const QString kNotesKey = QStringLiteral("notes");
const QString kIconKey = QStringLiteral("icon");
const QString kFolderKey = QStringLiteral("folder");
// Only this number is accepted by fromJson(); a larger one makes isOfLaterVersion() true.
constexpr int kVersion = 1;
const QString kSetAsideSuffix = QStringLiteral(".damaged");

// QJsonValue turns a wrong type or a missing key into an empty object or string, so a value that
// is no object ends at the checks below: its folder is empty and does not start with a slash.
std::optional<UnlinkedFolderNote> noteFromJson(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const QString icon = object.value(kIconKey).toString();
    const QString folder = object.value(kFolderKey).toString();
    const auto identity = FileIdentityJson::read(object);
    if (!OwnFileNames::isIconFileName(icon) || !folder.startsWith(QLatin1Char('/')) || !identity) {
        return std::nullopt;
    }
    return UnlinkedFolderNote{icon, folder, identity->device, identity->inode};
}

std::optional<QList<UnlinkedFolderNote>> fromJson(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    const QJsonObject object = document.object();
    // A missing version, or one that is no number, comes out of toInt() as 0 and never matches 1.
    // Text that is no JSON gives a null document, which isObject() refuses.
    if (!document.isObject() || object.value(kVersionKey).toInt() != kVersion ||
        !object.value(kNotesKey).isArray()) {
        return std::nullopt;
    }
    QList<UnlinkedFolderNote> notes;
    for (const QJsonValue& value : object.value(kNotesKey).toArray()) {
        const auto note = noteFromJson(value);
        if (!note) {
            return std::nullopt;
        }
        notes << *note;
    }
    return notes;
}

// An empty list still gives a full document, {"notes":[],"version":1} and a line break, which
// fromJson() reads back as no notes.
QByteArray toJson(const QList<UnlinkedFolderNote>& notes) {
    QJsonArray array;
    for (const UnlinkedFolderNote& note : notes) {
        QJsonObject object{{kIconKey, note.iconFileName}, {kFolderKey, note.folderPath}};
        FileIdentityJson::insert(object, {note.device, note.inode});
        array.append(object);
    }
    return QJsonDocument(QJsonObject{{kVersionKey, kVersion}, {kNotesKey, array}})
               .toJson(QJsonDocument::Compact) +
           '\n';
}

} // namespace

std::optional<QList<UnlinkedFolderNote>> read(int themeFolderFd) {
    const auto file = NoFollowFile::readEntryAt(themeFolderFd, OwnFileNames::themeNotesName);
    switch (file.status) {
    case regular_file::ReadStatus::absent:
        // An empty list, not std::nullopt: a theme folder without notes is a normal state, and
        // callers must be able to tell it from a file that could not be read.
        return QList<UnlinkedFolderNote>();
    case regular_file::ReadStatus::read:
        if (auto notes = fromJson(file.bytes)) {
            return notes;
        }
        break;
    case regular_file::ReadStatus::unreadable:
        break;
    }
    qCWarning(qbPlatform) << "cannot read the notes of folders naming theme icons:"
                          << OwnFileNames::themeNotesName;
    return std::nullopt;
}

bool write(int themeFolderFd, const QList<UnlinkedFolderNote>& notes) {
    // The theme lock keeps other writers of ours out: its one temporary will do.
    return NoFollowFile::replaceAt(themeFolderFd, OwnFileNames::themeNotesName, toJson(notes),
                                   OwnFileNames::lockedTemporaryName);
}

// Looks at the version alone, since a later format may hold notes that noteFromJson() would
// refuse. Version 2 gives true; version 1, a missing version (0) and a file that cannot be read
// give false.
bool isOfLaterVersion(int themeFolderFd) {
    const auto file = NoFollowFile::readEntryAt(themeFolderFd, OwnFileNames::themeNotesName);
    return file.status == regular_file::ReadStatus::read &&
           QJsonDocument::fromJson(file.bytes).object().value(kVersionKey).toInt() > kVersion;
}

QStringList setAside(int themeFolderFd) {
    QStringList folders;
    // The folders are collected before the rename, while the file still has its name, and they are
    // returned even when the rename fails.
    const auto file = NoFollowFile::readEntryAt(themeFolderFd, OwnFileNames::themeNotesName);
    if (file.status == regular_file::ReadStatus::read) {
        for (const QJsonValue& value :
             QJsonDocument::fromJson(file.bytes).object().value(kNotesKey).toArray()) {
            const QString folder = value.toObject().value(kFolderKey).toString();
            if (folder.startsWith(QLatin1Char('/'))) {
                folders << folder;
            }
        }
    }
    const QByteArray name = QFile::encodeName(OwnFileNames::themeNotesName);
    // What stands under this name has to go first, as renameat() cannot put a file in place of a
    // directory. The first call removes a file or a link, the second an empty directory; their
    // results are not looked at, because the rename reports what still blocks it.
    const QByteArray aside = QFile::encodeName(OwnFileNames::themeNotesName + kSetAsideSuffix);
    ::unlinkat(themeFolderFd, aside.constData(), 0);
    ::unlinkat(themeFolderFd, aside.constData(), AT_REMOVEDIR);
    if (::renameat(themeFolderFd, name.constData(), themeFolderFd, aside.constData()) != 0) {
        qCWarning(qbPlatform) << "cannot set the damaged notes aside:" << std::strerror(errno);
    }
    folders.removeDuplicates();
    return folders;
}

// Later notes win, within `added` too, and go to the end of the list: notes for A and B with a new
// one for A become B, then the new A.
void merge(QList<UnlinkedFolderNote>& notes, const QList<UnlinkedFolderNote>& added) {
    for (const UnlinkedFolderNote& note : added) {
        notes.removeIf([&](const UnlinkedFolderNote& known) { return known.isOfSameFolder(note); });
        notes << note;
    }
}

} // namespace qb::UnlinkedFolderNotes
