/*
 * Turns the theme folders on disk into a sorted list of theme records. load finds the theme root,
 * lists the cover folder once, filters and sorts the folder names, then hands each name to
 * loadTheme, which reads the images, titles them and picks a representative and a cover. A folder
 * without images yields no theme and drops out there. The theme's title is settled before its
 * images are read, because numbered image titles and the description both depend on it.
 */
#include "catalog/EmojiThemeCatalog.h"

#include "catalog/CatalogLogging.h"
#include "catalog/EmojiThemeDescriptions.h"
#include "catalog/EmojiThemeIconNaming.h"
#include "catalog/EmojiThemeTables.h"
#include "model/AppLanguage.h"
#include "model/EnglishCount.h"
#include "platform/desktop/AppBundle.h"
#include "platform/files/RegularFile.h"
#include "platform/text/LocalizedStandardOrder.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <optional>

namespace qb {
namespace {

namespace tables = EmojiThemeTables;

// The length is passed along, so the view needs no terminating null. A const char* argument
// becomes a view first and must not be null.
QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

template <std::size_t N> QSet<QString> nameSet(const std::array<const char*, N>& names) {
    QSet<QString> set;
    for (const char* name : names) {
        set.insert(utf8(name));
    }
    return set;
}

// Turns the order table into a name-to-index lookup, so the sort in load need not search the table
// for each pair: "Pink beauty" gives 0, "云朵奶油" gives 1. Built on the first call and shared from
// then on.
const QHash<QString, int>& featuredPositions() {
    static const QHash<QString, int> positions = [] {
        QHash<QString, int> result;
        for (int i = 0; i < int(tables::featuredThemeOrder.size()); ++i) {
            result.insert(utf8(tables::featuredThemeOrder[i]), i);
        }
        return result;
    }();
    return positions;
}

// Hidden entries (dot files) are left out by not asking for them.
QFileInfoList listVisible(const QString& path, QDir::Filters kinds) {
    // Left unsorted because loadIcons and load put the names in their own order. A path that does
    // not exist gives an empty list, so a theme root without a cover folder needs no special case.
    return QDir(path).entryInfoList(kinds | QDir::NoDotAndDotDot | QDir::System, QDir::Unsorted);
}

QString resolvedRootPath() {
    const QString resources = AppBundle::resourcesPath();
    if (resources.isEmpty()) {
        return {};
    }
    // Made absolute because image paths are built from this root and serve as icon ids; a relative
    // one would change meaning with the working directory.
    const QDir resourcesDir(QFileInfo(resources).absoluteFilePath());
    const QString root = utf8(tables::themeRootFolderName);
    for (const QString& candidate :
         {resourcesDir.filePath(utf8(tables::themesFolderName) + QLatin1Char('/') + root),
          resourcesDir.filePath(root)}) {
        if (QFileInfo(candidate).isDir()) {
            return QDir::cleanPath(candidate);
        }
    }
    return {};
}

// A title map: a JSON object of texts; none when the file is missing or broken.
std::optional<QHash<QString, QString>> readTitleMap(const QString& path) {
    // A FIFO or device under the name would block or flood the read; it counts as broken.
    const auto file = regular_file::read(path);
    if (file.status != regular_file::ReadStatus::read) {
        // The maps are optional, so a missing file passes silently and only an unreadable one is
        // logged.
        if (file.status == regular_file::ReadStatus::unreadable) {
            qCWarning(qbCatalog) << "title map is no regular file, too large or not readable:" << path;
        }
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.bytes, &error);
    // Covers both a syntax error, which leaves a null document, and valid JSON of another kind,
    // such as an array.
    if (!document.isObject()) {
        qCWarning(qbCatalog) << "title map" << path << "is no JSON object:" << error.errorString();
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    QHash<QString, QString> titles;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // One value that is no string rejects the whole map: {"a": "x", "b": 3} gives nothing
        // rather than just "a", and loadTitleMap goes on to its next file.
        if (!it.value().isString()) {
            return std::nullopt;
        }
        titles.insert(it.key(), it.value().toString());
    }
    return titles;
}

QString languageCode(const AppLanguage& language) {
    return utf8(language.usesChinese() ? tables::chineseCode : tables::englishCode);
}

QString languageFileName(const char* stem, const AppLanguage& language) {
    return QString::fromStdString(tables::languageFileName(stem, languageCode(language).toStdString()));
}

// The first title map that reads as a JSON object of texts, the one in the language shown first; a
// broken one lets the next take over.
QHash<QString, QString> loadTitleMap(const QDir& folder, const AppLanguage& language) {
    // With English shown, the order is display_names.en.json, display_names.json, names.json.
    QStringList fileNames{languageFileName(tables::languageTitleMapStem, language)};
    for (const char* fileName : tables::titleMapFileNames) {
        fileNames << utf8(fileName);
    }
    for (const QString& fileName : fileNames) {
        if (std::optional<QHash<QString, QString>> titles = readTitleMap(folder.filePath(fileName))) {
            // Maps are not merged. The first one that reads is taken whole, even an empty object,
            // and stems it lacks are left to the other rules of iconTitle.
            return *titles;
        }
    }
    return {};
}

QList<EmojiThemeIcon> loadIcons(const QString& folderPath, const QString& folderName,
                                const QString& themeTitle, const LocalizedStandardOrder& order,
                                const AppLanguage& language) {
    static const QSet<QString> extensions = nameSet(tables::imageExtensions);
    const QDir folder(folderPath);
    QStringList fileNames;
    for (const QFileInfo& entry : listVisible(folderPath, QDir::Files)) {
        // Lowered because the table holds lower-case extensions, so "A.PNG" passes too.
        if (extensions.contains(entry.suffix().toLower())) {
            fileNames << entry.fileName();
        }
    }
    if (fileNames.isEmpty()) {
        return {};
    }
    // Sorted before titling, since the position becomes the number in the title of an image
    // without a usable name; in listing order those numbers would be arbitrary.
    std::sort(fileNames.begin(), fileNames.end(),
              [&](const QString& lhs, const QString& rhs) { return order.lessThan(lhs, rhs); });

    const QHash<QString, QString> overrides = loadTitleMap(folder, language);
    QList<EmojiThemeIcon> icons;
    icons.reserve(fileNames.size());
    for (int index = 0; index < fileNames.size(); ++index) {
        const QString& fileName = fileNames[index];
        // Cuts at the last dot only: "rose.v2.png" gives "rose.v2", which is the key looked up in
        // the title map. The extension test above ensures that there is a dot.
        const QString stem = fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
        const QString path = folder.filePath(fileName);
        icons.append(
            {path, EmojiThemeIconNaming::iconTitle(stem, index, themeTitle, overrides), path, folderName});
    }
    return icons;
}

// icons must not be empty, as its first element is read at once; loadTheme returns early for a
// theme without images. When the pinned file is not in the folder, the first image in sort order
// stands in.
QString representativeIconPath(const QList<EmojiThemeIcon>& icons, const QString& rootPath) {
    const QString& folderName = icons.first().categoryID;
    const std::string_view pinnedFile = tables::pinnedRepresentativeFile(folderName.toStdString());
    if (!pinnedFile.empty()) {
        const QString pinned = rootPath + QLatin1Char('/') + folderName + QLatin1Char('/') + utf8(pinnedFile);
        if (QFileInfo::exists(pinned)) {
            return pinned;
        }
    }
    return icons.first().imagePath;
}

// Makes spacing, hyphens and case irrelevant to the loose cover match: "Pink-Beauty 2" becomes
// "pinkbeauty2".
QString normalizedCoverName(QString text) {
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('-'));
    return text.toLower();
}

// Makes two passes, so that an exact stem anywhere in the list beats a loose match that comes
// before it.
std::optional<QString> matchingCoverPath(const QString& folderName, const QFileInfoList& covers) {
    const std::string name = folderName.toStdString();
    const QString target = utf8(tables::coverStem(name));
    for (const QFileInfo& cover : covers) {
        if (cover.completeBaseName() == target) {
            return cover.filePath();
        }
    }
    // An empty name would be contained in every other one and match anything.
    const QString wanted = normalizedCoverName(target);
    if (wanted.isEmpty()) {
        return std::nullopt;
    }
    for (const QFileInfo& cover : covers) {
        const QString stem = normalizedCoverName(cover.completeBaseName());
        // Either name may contain the other: for the wanted "pinkbeauty", both "pinkbeauty2" and
        // "pink" match. An empty stem is turned away because every string contains the empty one.
        if (!stem.isEmpty() && (stem.contains(wanted) || wanted.contains(stem))) {
            return cover.filePath();
        }
    }
    return std::nullopt;
}

std::optional<EmojiThemeCategory> loadTheme(const QString& rootPath, const QString& folderName,
                                            const QFileInfoList& covers, const LocalizedStandardOrder& order,
                                            const AppLanguage& language,
                                            const QHash<QString, QString>& themeTitles) {
    const bool chinese = language.usesChinese();
    const QString folderPath = rootPath + QLatin1Char('/') + folderName;
    const QString ownTitle = themeTitles.value(folderName);
    // A missing entry and an empty one both read as an empty string, so either falls back to the
    // built-in name.
    const QString title = ownTitle.isEmpty() ? language.localizedThemeName(folderName) : ownTitle;
    QList<EmojiThemeIcon> icons = loadIcons(folderPath, folderName, title, order, language);
    if (icons.isEmpty()) {
        return std::nullopt;
    }
    EmojiThemeCategory theme;
    // This and the count in the subtitle need the icons still in place, so both come before the
    // list is moved into theme.items.
    theme.representativeIconPath = representativeIconPath(icons, rootPath);
    theme.id = folderName;
    theme.title = title;
    theme.subtitle = chinese ? QString::number(icons.size()) + QStringLiteral(" 个 emoji 图标")
                             : englishCount(icons.size(), u"emoji icon", u"emoji icons");
    // Looked up by the title just chosen, not by the folder name, so a title from the map that has
    // no row of its own gets the general sentence.
    theme.description = emojiThemeDescription(title, chinese);
    theme.directoryPath = folderPath;
    theme.coverImagePath = matchingCoverPath(folderName, covers);
    theme.items = std::move(icons);
    return theme;
}

} // namespace

const QSet<QString>& EmojiThemeCatalog::unauthorizedIPFolderNames() {
    static const QSet<QString> none;
    return none;
}

bool EmojiThemeCatalog::canLoadUnauthorizedIPThemes() {
    // Only the exact values "0" and "1" decide here; "true" or an empty value falls through to the
    // info key.
    if (qEnvironmentVariableIsSet(unauthorizedIPEnvironmentVariable)) {
        const QByteArray value = qgetenv(unauthorizedIPEnvironmentVariable);
        if (value == "0") {
            return false;
        }
        if (value == "1") {
            return true;
        }
    }
    const QVariant info = AppBundle::infoValue(QString::fromLatin1(unauthorizedIPInfoKey));
    switch (info.typeId()) {
    case QMetaType::Bool:
        return info.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: {
        const double number = info.toDouble();
        // 0 gives false and 1 gives true; another number, such as 2, counts as true.
        if (number == 0 || number == 1) {
            return number == 1;
        }
        return true;
    }
    // An invalid variant lands here as well, so the themes are listed unless a setting says no.
    default:
        return true;
    }
}

QList<EmojiThemeCategory> EmojiThemeCatalog::load(const AppLanguage& language) {
    return load(language, unauthorizedIPFolderNames());
}

QList<EmojiThemeCategory> EmojiThemeCatalog::load(const AppLanguage& language,
                                                  const QSet<QString>& unauthorizedIPFolderNames) {
    const QString rootPath = resolvedRootPath();
    if (rootPath.isEmpty()) {
        return {};
    }
    const QFileInfoList covers =
        listVisible(rootPath + QLatin1Char('/') + utf8(tables::coverFolderName), QDir::AllEntries);
    const QFileInfoList entries = listVisible(rootPath, QDir::AllEntries);
    if (entries.isEmpty()) {
        return {};
    }

    static const QSet<QString> skipped = nameSet(tables::skippedFolderNames);
    // With an empty set there is nothing to withhold, and the short circuit skips the environment
    // and info lookups.
    const bool withholdBrandThemes = !unauthorizedIPFolderNames.isEmpty() && !canLoadUnauthorizedIPThemes();
    QStringList folderNames;
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (skipped.contains(name) || (withholdBrandThemes && unauthorizedIPFolderNames.contains(name))) {
            continue;
        }
        if (entry.isDir()) {
            folderNames << name;
        }
    }

    const LocalizedStandardOrder order;
    const QHash<QString, int>& featured = featuredPositions();
    // -1 marks a folder outside the featured table. Two featured folders compare by position, a
    // featured one goes before one that is not, and two others use the localized order. Comparing
    // a name with itself gives false, as std::sort requires.
    std::sort(folderNames.begin(), folderNames.end(), [&](const QString& lhs, const QString& rhs) {
        const int lhsPosition = featured.value(lhs, -1);
        const int rhsPosition = featured.value(rhs, -1);
        if (lhsPosition >= 0 && rhsPosition >= 0) {
            return lhsPosition < rhsPosition;
        }
        if (lhsPosition >= 0 || rhsPosition >= 0) {
            return lhsPosition >= 0;
        }
        return order.lessThan(lhs, rhs);
    });

    // Read once for all themes. A missing or broken map becomes an empty one, and the titles then
    // come from localizedThemeName.
    const QHash<QString, QString> themeTitles =
        readTitleMap(rootPath + QLatin1Char('/') +
                     languageFileName(tables::languageThemeTitleMapStem, language))
            .value_or(QHash<QString, QString>());
    QList<EmojiThemeCategory> themes;
    for (const QString& name : folderNames) {
        // A theme without images is skipped without a gap; appending in turn keeps the order
        // sorted above.
        if (std::optional<EmojiThemeCategory> theme =
                loadTheme(rootPath, name, covers, order, language, themeTitles)) {
            themes.append(std::move(*theme));
        }
    }
    return themes;
}

} // namespace qb
