#pragma once

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace qb::test {

// A square of one colour, the picture the folder icon tests put on folders.
inline QImage solidImage(QColor color, int side = 32) {
    QImage image(side, side, QImage::Format_RGBA8888_Premultiplied);
    image.fill(color);
    return image;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The file's bytes, or empty when it cannot be read.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Folders made afresh under one temporary root that lives as long as the fixture: in the home folder,
// as a person's own folders are, or elsewhere (the temporary folder), as shared places are.
class TemporaryFolders {
public:
    enum class Place { home, elsewhere };
    explicit TemporaryFolders(Place place = Place::home)
        : m_root(place == Place::home ? QDir::home().filePath(QStringLiteral("folders-XXXXXX"))
                                      : QDir::temp().filePath(QStringLiteral("qb-folders-XXXXXX"))) {}

    QString root() const { return m_root.path(); }
    QString path(const QString& name) const { return m_root.filePath(name); }
    // An empty folder of that name (whatever was there before is removed); empty on failure.
    QString make(const QString& name) const {
        const QString folder = path(name);
        QDir(folder).removeRecursively();
        return QDir().mkpath(folder) ? folder : QString();
    }

private:
    QTemporaryDir m_root;
};

// Folders of these names in `parent`, made if need be; empty when one cannot be made.
inline QStringList makeFoldersIn(const QString& parent, const QStringList& names) {
    QStringList folders;
    for (const QString& name : names) {
        folders << QDir(parent).filePath(name);
        if (!QDir().mkpath(folders.last())) {
            return {};
        }
    }
    return folders;
}

inline QStringList numberedFolderNames(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("Folder %1").arg(i);
    }
    return names;
}

} // namespace qb::test
