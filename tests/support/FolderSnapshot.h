#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace qb::test {

// Every entry of a folder (hidden ones too) with its kind, permissions and bytes, sorted by name,
// so two states of a folder can be compared byte for byte. Sub-folders are listed but not entered.
inline QStringList folderSnapshot(const QString& folder) {
    QStringList entries;
    const QFileInfoList infos = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : infos) {
        QByteArray description = QByteArray::number(int(info.permissions()), 16) + ' ';
        if (info.isSymLink()) {
            description += "link to " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            description += "folder";
        } else if (!info.isFile()) {
            description += "special file"; // never opened: a FIFO would block
        } else {
            QFile file(info.filePath());
            description += file.open(QIODevice::ReadOnly) ? "file " + file.readAll() : "unreadable";
        }
        entries << info.fileName() + QStringLiteral(": ") +
                       QString::fromUtf8(description.toPercentEncoding(" =[]#./-_"));
    }
    return entries;
}

} // namespace qb::test
