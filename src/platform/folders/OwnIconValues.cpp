/*
 * Decides from its text alone whether an icon value is ours, and which icon file it stands for.
 * `Icon=` values come as an absolute theme path, a `./` name or a bare name; metadata values as a
 * bare name, a path or a file URL. The name patterns themselves are left to OwnFileNames.
 */
#include "platform/folders/OwnIconValues.h"

#include "platform/files/OwnFileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace qb::OwnIconValues {

bool isOurIconValue(QByteArrayView value) {
    const QString text = QString::fromUtf8(value);
    if (text.startsWith(QLatin1Char('/'))) {
        return OwnFileNames::isThemeFileName(QFileInfo(text).fileName());
    }
    return OwnFileNames::isIconFileName(text.startsWith(QLatin1String("./")) ? text.mid(2) : text) ||
           OwnFileNames::isEarlierThemeName(text);
}

QString iconFileOfEntry(const QString& value) {
    if (value.startsWith(QLatin1Char('/'))) {
        const QString themeFile = QFileInfo(value).fileName();
        // Drops the last four characters, the length of `.png`, to get from the theme file to the
        // icon file.
        return OwnFileNames::isThemeFileName(themeFile) ? themeFile.chopped(4) : QString();
    }
    if (value.startsWith(QLatin1String("./"))) {
        return OwnFileNames::isIconFileName(value.mid(2)) ? value.mid(2) : QString();
    }
    // Earlier versions named the theme icon of `.<name>.png`.
    const QString earlier = QLatin1Char('.') + value + QLatin1String(".png");
    // The value `a` is tried as `.a.png`; both the value and the name built from it must pass.
    return OwnFileNames::isEarlierThemeName(value) && OwnFileNames::isIconFileName(earlier) ? earlier
                                                                                            : QString();
}

bool isOurMetadataValue(const QString& value, const QString& folder) {
    QString path = value;
    const QUrl url(value);
    if (url.isLocalFile()) {
        path = url.toLocalFile();
    }
    const QFileInfo info(path);
    if (info.isRelative()) {
        return !path.contains(QLatin1Char('/')) && OwnFileNames::isIconFileName(path);
    }
    // cleanPath() settles `..` and doubled slashes by text: `/a/b/../c` matches the folder `/a/c`.
    // The folder itself is compared as given, so it must come in clean form.
    return OwnFileNames::isIconFileName(info.fileName()) && QDir::cleanPath(info.path()) == folder;
}

} // namespace qb::OwnIconValues
