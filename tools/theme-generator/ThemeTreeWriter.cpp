/*
 * Checks a manifest against the artwork and writes the theme folders it describes: stickers, title
 * maps, featured lists and covers. validate() is meant to run before write(), because write() does
 * not repeat its checks and starts by deleting the old tree. In write(), folders and JSON files
 * are made one after another while the images are queued as jobs, which run in parallel at the
 * end. Jobs return an error text, empty on success, and these texts are gathered in the caller's
 * list.
 */
#include "ThemeTreeWriter.h"

#include "CoverComposer.h"
#include "EnglishTitles.h"
#include "StickerRenderer.h"
#include "catalog/EmojiThemeTables.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentMap>

#include <functional>

namespace qb::themegen {

ThemeTreeWriter::ThemeTreeWriter(const ThemeManifest& manifest, const IconifySet& icons)
    : m_manifest(manifest)
    , m_icons(icons) {}

namespace tables = qb::EmojiThemeTables;

namespace {

// Replaces the file in one step, so a failed run never leaves half a document behind.
bool writeJsonFile(const QString& path, const QJsonDocument& document) {
    // QSaveFile writes to a temporary file and replaces the target in commit(). If opening or
    // writing fails, the chain stops before commit() and an existing file keeps its content.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(document.toJson(QJsonDocument::Indented)) >= 0 &&
           file.commit();
}

QString languageFileName(const char* stem, const char* code) {
    return QString::fromStdString(tables::languageFileName(stem, code));
}

} // namespace

QString ThemeTreeWriter::themeRootPath(const QString& resourcesDir) {
    return QDir(QDir(resourcesDir).filePath(QString::fromUtf8(tables::themesFolderName)))
        .filePath(QString::fromUtf8(tables::themeRootFolderName));
}

QString ThemeTreeWriter::coverStem(const QString& folderName) {
    // The stem is a string view, so the text passed to the table function stays in a named
    // variable until the copy is made. The length is passed along because a view need not end in a
    // zero byte.
    const std::string name = folderName.toStdString();
    const std::string_view stem = tables::coverStem(name);
    return QString::fromUtf8(stem.data(), qsizetype(stem.size()));
}

bool ThemeTreeWriter::validate(QStringList* errors) const {
    // The result depends on what this call adds, so problems already in the list do not make it
    // fail.
    const qsizetype before = errors->size();
    for (const ManifestTheme& theme : m_manifest.themes) {
        for (const char* skipped : tables::skippedFolderNames) {
            if (theme.folderName == QString::fromUtf8(skipped))
                errors->append(
                    QStringLiteral("%1: the catalogue never lists this folder").arg(theme.folderName));
        }
        for (const ManifestIcon& icon : theme.icons) {
            // The checks build on each other, and an icon is reported for the first one it fails:
            // the name must exist before its body can be searched, and the renderer is tried last.
            // svgProblems() ties this method to the main thread.
            if (!m_icons.contains(icon.emoji)) {
                errors->append(QStringLiteral("%1/%2: unknown emoji \"%3\"")
                                   .arg(theme.folderName, icon.fileName, icon.emoji));
            } else if (const QString feature = m_icons.unsupportedFeature(icon.emoji); !feature.isEmpty()) {
                errors->append(QStringLiteral("%1/%2: emoji \"%3\" uses %4, which the renderer cannot draw")
                                   .arg(theme.folderName, icon.fileName, icon.emoji, feature));
            } else if (const QStringList problems = svgProblems(m_icons.svgDocument(icon.emoji));
                       !problems.isEmpty()) {
                errors->append(QStringLiteral("%1/%2: emoji \"%3\" is not fully readable by the renderer: %4")
                                   .arg(theme.folderName, icon.fileName, icon.emoji, problems.join("; ")));
            }
        }
    }
    return errors->size() == before;
}

bool ThemeTreeWriter::write(const QString& resourcesDir, QStringList* errors) const {
    const QString rootPath = themeRootPath(resourcesDir);
    QDir root(rootPath);
    // Starting from an empty tree keeps icons and themes that were dropped from the manifest from
    // lingering. From here on a failure leaves the tree incomplete, since the old one is already
    // gone.
    if (root.exists() && !root.removeRecursively()) {
        errors->append(QStringLiteral("cannot clear %1").arg(rootPath));
        return false;
    }
    const QString coverPath = root.filePath(QString::fromUtf8(tables::coverFolderName));
    // mkpath() also creates the missing parents, so this brings back the root folder that was just
    // removed.
    if (!QDir().mkpath(coverPath)) {
        errors->append(QStringLiteral("cannot create %1").arg(coverPath));
        return false;
    }

    // Every image is an independent job; rendering dominates, so they run on all cores.
    std::vector<std::function<QString()>> jobs;
    for (const ManifestTheme& theme : m_manifest.themes) {
        const QString themePath = root.filePath(theme.folderName);
        // The early returns in this loop leave before the jobs are run, so no image is written in
        // those cases.
        if (!QDir().mkpath(themePath)) {
            errors->append(QStringLiteral("cannot create %1").arg(themePath));
            return false;
        }
        QJsonObject titles;
        QJsonObject englishTitles;
        QHash<QString, QString> emojiByFile;
        for (const ManifestIcon& icon : theme.icons) {
            // The key is the file name up to its last dot: "IMG_6825_019.png" gives
            // "IMG_6825_019", and "a.b.png" gives "a.b".
            titles.insert(QFileInfo(icon.fileName).completeBaseName(), icon.title);
            englishTitles.insert(QFileInfo(icon.fileName).completeBaseName(), englishIconTitle(icon.emoji));
            // Cover icons are listed by file name while the artwork is looked up by emoji name;
            // this map leads from one to the other.
            emojiByFile.insert(icon.fileName, icon.emoji);
            const QString path = QDir(themePath).filePath(icon.fileName);
            // The job owns copies of the emoji name and path because it runs after this loop has
            // ended. It uses m_icons through `this` for reading alone, so jobs can share it
            // without a lock.
            jobs.push_back([this, emoji = icon.emoji, path]() -> QString {
                const QImage image = renderSticker(m_icons.svgDocument(emoji), stickerSize, stickerInset);
                if (image.isNull() || !image.save(path, "PNG"))
                    return QStringLiteral("cannot render %1 into %2").arg(emoji, path);
                return {};
            });
        }
        if (!writeJsonFile(QDir(themePath).filePath(QStringLiteral("display_names.json")),
                           QJsonDocument(titles))) {
            errors->append(QStringLiteral("cannot write the titles of %1").arg(theme.folderName));
            return false;
        }
        if (!writeJsonFile(
                QDir(themePath).filePath(languageFileName(tables::languageTitleMapStem, tables::englishCode)),
                QJsonDocument(englishTitles))) {
            errors->append(QStringLiteral("cannot write the English titles of %1").arg(theme.folderName));
            return false;
        }
        if (!writeJsonFile(QDir(themePath).filePath(QString::fromUtf8(tables::featuredListFileName)),
                           QJsonDocument(QJsonArray::fromStringList(theme.featuredFiles)))) {
            errors->append(QStringLiteral("cannot write the featured icons of %1").arg(theme.folderName));
            return false;
        }

        // The documents keep the order of iconFiles, which composeCover() relies on to tell the
        // hero from its companions. They are built here, so the job needs neither the icon set nor
        // the map.
        QList<QByteArray> coverDocuments;
        for (const QString& file : theme.cover.iconFiles)
            coverDocuments.append(m_icons.svgDocument(emojiByFile.value(file)));
        const QString path = QDir(coverPath).filePath(coverStem(theme.folderName) + QStringLiteral(".png"));
        jobs.push_back([cover = theme.cover, coverDocuments, path]() -> QString {
            if (!composeCover(cover, coverDocuments).save(path, "PNG"))
                return QStringLiteral("cannot write the cover %1").arg(path);
            return {};
        });
    }

    // Writes one map from folder name to title for each language. A theme without a title in that
    // language is left out, and the file is written even if the map stays empty.
    for (const char* code : {tables::chineseCode, tables::englishCode}) {
        QJsonObject themeTitles;
        for (const ManifestTheme& theme : m_manifest.themes) {
            if (const QString title = theme.titles.value(QString::fromUtf8(code)); !title.isEmpty())
                themeTitles.insert(theme.folderName, title);
        }
        const QString path = root.filePath(languageFileName(tables::languageThemeTitleMapStem, code));
        if (!writeJsonFile(path, QJsonDocument(themeTitles))) {
            errors->append(QStringLiteral("cannot write %1").arg(path));
            return false;
        }
    }

    QMutex mutex;
    // blockingMap() returns after the last job has finished, which keeps `this`, the mutex and the
    // list valid for the jobs. Each job runs outside the lock, so the mutex guards just the append
    // and rendering stays parallel. The order of the messages can differ between runs.
    QtConcurrent::blockingMap(jobs, [&](const std::function<QString()>& job) {
        const QString error = job();
        if (!error.isEmpty()) {
            QMutexLocker lock(&mutex);
            errors->append(error);
        }
    });
    // The whole list counts here, unlike in validate(): true requires that it was empty on entry
    // and that no job failed.
    return errors->isEmpty();
}

} // namespace qb::themegen
