/*
 * Turns the manifest's JSON into ManifestTheme values and checks them along the way. After the
 * top-level shape is accepted, a problem is added to the shared error list and parsing goes on, so
 * one run reports as many mistakes as it can. The returned manifest can therefore hold incomplete
 * themes, and callers have to look at the error list before using it. These checks stay within the
 * manifest; whether an emoji name exists in the artwork set is tested by
 * ThemeTreeWriter::validate().
 */
#include "ThemeManifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace qb::themegen {
namespace {

// A missing key or a value that is not a string reads as empty text, which is no colour, so it is
// reported the same way as a misspelled one.
QColor colorValue(const QJsonObject& object, const char* key, const QString& context, QStringList* errors) {
    const QColor color = QColor::fromString(object.value(QLatin1String(key)).toString());
    if (!color.isValid())
        errors->append(QStringLiteral("%1: cover %2 is not a colour").arg(context, QLatin1String(key)));
    return color;
}

// A value that is not an array gives an empty list. Items that are not strings become empty
// strings and keep their place, so the count checks still see them.
QStringList stringList(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list.append(item.toString());
    return list;
}

// File names must stay inside the theme folder and be images the catalogue lists.
bool isPlainPngName(const QString& name) {
    // The suffix test is case-sensitive, so "a.PNG" is refused. More than four characters are
    // needed so that a stem remains, since the titles are keyed by it.
    return name.endsWith(QLatin1String(".png")) && name.size() > 4 && !name.startsWith(QLatin1Char('.')) &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

ManifestTheme parseTheme(const QJsonObject& object, QStringList* errors) {
    ManifestTheme theme;
    theme.folderName = object.value("folder").toString();
    // The messages start with the folder name; a theme without one still needs something to be
    // reported under.
    const QString context = theme.folderName.isEmpty() ? QStringLiteral("(unnamed theme)") : theme.folderName;
    if (theme.folderName.isEmpty() || theme.folderName.startsWith(QLatin1Char('.')) ||
        theme.folderName.contains(QLatin1Char('/')))
        errors->append(QStringLiteral("%1: folder name is missing or not a plain name").arg(context));

    // Titles are optional as a whole: without the object the loop does not run. A language that is
    // listed has to carry visible text.
    const QJsonObject titles = object.value("titles").toObject();
    for (auto it = titles.begin(); it != titles.end(); ++it) {
        if (!it.value().isString() || it.value().toString().trimmed().isEmpty())
            errors->append(QStringLiteral("%1: its %2 title is not a text").arg(context, it.key()));
        theme.titles.insert(it.key(), it.value().toString());
    }

    // Serves twice: it finds repeated names while the icons are read, and afterwards it is the
    // list that featured and cover names are checked against. The icons must therefore be parsed
    // before both.
    QSet<QString> fileNames;
    for (const QJsonValue& value : object.value("icons").toArray()) {
        const QJsonObject entry = value.toObject();
        ManifestIcon icon{entry.value("file").toString(), entry.value("emoji").toString(),
                          entry.value("title").toString()};
        if (!isPlainPngName(icon.fileName))
            errors->append(
                QStringLiteral("%1: \"%2\" is not a plain .png file name").arg(context, icon.fileName));
        if (fileNames.contains(icon.fileName))
            errors->append(QStringLiteral("%1: file name \"%2\" is used twice").arg(context, icon.fileName));
        // The title is trimmed just for this test and is stored as written.
        if (icon.emoji.isEmpty() || icon.title.trimmed().isEmpty())
            errors->append(
                QStringLiteral("%1: \"%2\" needs an emoji and a title").arg(context, icon.fileName));
        fileNames.insert(icon.fileName);
        theme.icons.append(icon);
    }
    // Both limits are allowed counts, so 16 and 36 icons pass while 15 and 37 do not.
    if (theme.icons.size() < ThemeManifest::minimumIcons || theme.icons.size() > ThemeManifest::maximumIcons)
        errors->append(QStringLiteral("%1: has %2 icons, wants %3 to %4")
                           .arg(context)
                           .arg(theme.icons.size())
                           .arg(ThemeManifest::minimumIcons)
                           .arg(ThemeManifest::maximumIcons));

    theme.featuredFiles = stringList(object.value("featured"));
    // Putting the names in a set drops repeats: twelve entries with one name used twice leave
    // eleven in the set, and the sizes differ.
    if (theme.featuredFiles.size() != ThemeManifest::featuredCount ||
        QSet<QString>(theme.featuredFiles.begin(), theme.featuredFiles.end()).size() !=
            theme.featuredFiles.size())
        errors->append(QStringLiteral("%1: the featured strip needs %2 distinct file names")
                           .arg(context)
                           .arg(ThemeManifest::featuredCount));
    for (const QString& name : theme.featuredFiles) {
        if (!fileNames.contains(name))
            errors->append(QStringLiteral("%1: featured \"%2\" is not one of its icons").arg(context, name));
    }

    const QJsonObject cover = object.value("cover").toObject();
    theme.cover.backgroundTop = colorValue(cover, "top", context, errors);
    theme.cover.backgroundBottom = colorValue(cover, "bottom", context, errors);
    theme.cover.accent = colorValue(cover, "accent", context, errors);
    // Without the key the white default of ManifestCover stays. A key that is present must hold a
    // valid colour like the others.
    if (cover.contains("halo"))
        theme.cover.halo = colorValue(cover, "halo", context, errors);
    theme.cover.iconFiles = stringList(cover.value("icons"));
    if (theme.cover.iconFiles.size() != ThemeManifest::coverIconCount)
        errors->append(
            QStringLiteral("%1: the cover needs %2 icons").arg(context).arg(ThemeManifest::coverIconCount));
    // Unlike the featured strip, the cover names are checked for number and membership but not for
    // repeats.
    for (const QString& name : theme.cover.iconFiles) {
        if (!fileNames.contains(name))
            errors->append(
                QStringLiteral("%1: cover icon \"%2\" is not one of its icons").arg(context, name));
    }
    return theme;
}

} // namespace

ThemeManifest ThemeManifest::fromJson(const QByteArray& json, QStringList* errors) {
    ThemeManifest manifest;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A document whose top level is an array yields an empty object, so the missing "themes" list
    // catches it as well. The parser's text in the message then reads as no error, because the
    // JSON itself was well formed.
    if (parseError.error != QJsonParseError::NoError || !document.object().value("themes").isArray()) {
        errors->append(QStringLiteral("the manifest is not a JSON object with a \"themes\" list (%1)")
                           .arg(parseError.errorString()));
        return manifest;
    }
    QSet<QString> folders;
    for (const QJsonValue& value : document.object().value("themes").toArray()) {
        ManifestTheme theme = parseTheme(value.toObject(), errors);
        // A repeated folder is reported and its theme is still appended. The folder names have to
        // differ because each becomes a directory in the written tree.
        if (folders.contains(theme.folderName))
            errors->append(QStringLiteral("%1: theme listed twice").arg(theme.folderName));
        folders.insert(theme.folderName);
        manifest.themes.append(theme);
    }
    return manifest;
}

} // namespace qb::themegen
