/*
 * Builds a throw-away emoji theme library on disk and points AppBundle at it, so that the
 * catalogue under test reads these files. The other helpers that fill the library go through
 * addFile, except writeInfoDictionary, which writes beside the theme root. Environment variables
 * are changed by a scoped object, while the language is kept in one object shared by the whole
 * process.
 */
#include "ThemeLibraryFixture.h"

#include "catalog/EmojiThemeTables.h"
#include "platform/desktop/AppBundle.h"
#include "support/LanguageFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qb::test {

ThemeLibraryFixture::ThemeLibraryFixture() {
    AppBundle::setResourcesPath(m_dir.path());
}

ThemeLibraryFixture::~ThemeLibraryFixture() {
    AppBundle::setResourcesPath({});
}

QString ThemeLibraryFixture::rootPath() const {
    return QDir(m_dir.path())
        .filePath(QString::fromUtf8(EmojiThemeTables::themesFolderName) + QLatin1Char('/') +
                  QString::fromUtf8(EmojiThemeTables::themeRootFolderName));
}

QString ThemeLibraryFixture::addFile(const QString& relativePath, const QByteArray& content) {
    const QString path = QDir(rootPath()).filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too. qFatal ends the process, so no test goes on with a
    // half-built library.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        qFatal("cannot write fixture file %s", qPrintable(path));
    }
    return path;
}

void ThemeLibraryFixture::addTheme(const QString& name, const QStringList& fileNames) {
    QDir().mkpath(QDir(rootPath()).filePath(name));
    for (const QString& fileName : fileNames) {
        addFile(name + QLatin1Char('/') + fileName);
    }
}

QString ThemeLibraryFixture::addCover(const QString& fileName) {
    return addFile(QString::fromUtf8(EmojiThemeTables::coverFolderName) + QLatin1Char('/') + fileName);
}

void ThemeLibraryFixture::writeInfoDictionary(const QByteArray& json) {
    QFile file(QDir(m_dir.path()).filePath(QStringLiteral("app-info.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) {
        qFatal("cannot write app-info.json");
    }
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char* name, const std::optional<QByteArray>& value)
    : m_name(name) {
    // Absent and set-but-empty are kept apart: m_previous stays without a value only for an absent
    // variable, which the destructor then unsets again.
    if (qEnvironmentVariableIsSet(name)) {
        m_previous = qgetenv(name);
    }
    if (value) {
        qputenv(name, *value);
    } else {
        qunsetenv(name);
    }
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    if (m_previous) {
        qputenv(m_name, *m_previous);
    } else {
        qunsetenv(m_name);
    }
}

namespace {
LanguageFixture& languageFixture() {
    // Made on first use and kept until the process ends, so a preference set by one test is still
    // there for the next.
    static LanguageFixture fixture;
    return fixture;
}
} // namespace

void setLanguagePreference(const QString& language) {
    languageFixture().set(language);
}

const AppLanguage& themeLanguage() {
    return languageFixture();
}

} // namespace qb::test
