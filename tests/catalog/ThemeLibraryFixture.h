#pragma once

#include "support/ScopedFilePermissionChecks.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

namespace qb {
class AppLanguage;
}

namespace qb::test {

// A resources folder in a temporary directory holding an emoji theme library, made active through
// AppBundle for the fixture's lifetime. Image files are empty: the catalogue never opens them.
class ThemeLibraryFixture {
public:
    ThemeLibraryFixture();
    ~ThemeLibraryFixture();
    ThemeLibraryFixture(const ThemeLibraryFixture&) = delete;
    ThemeLibraryFixture& operator=(const ThemeLibraryFixture&) = delete;

    QString resourcesPath() const { return m_dir.path(); }
    // <resources>/EmojiThemes/拆分结果_按色系, made on first use of addFile.
    QString rootPath() const;

    // A file at a path relative to the theme root; folders on the way are made.
    QString addFile(const QString& relativePath, const QByteArray& content = {});
    // A theme folder holding the given files.
    void addTheme(const QString& name, const QStringList& fileNames);
    QString addCover(const QString& fileName);
    void writeInfoDictionary(const QByteArray& json);

private:
    QTemporaryDir m_dir;
};

// Sets (or, with no value, unsets) an environment variable and puts the old state back on exit.
class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(const char* name, const std::optional<QByteArray>& value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    const char* m_name;
    std::optional<QByteArray> m_previous;
};

// The language the catalogue is read in: "chinese" or "english", stored as the preference of a store
// of the tests' own.
void setLanguagePreference(const QString& language);
const AppLanguage& themeLanguage();

} // namespace qb::test
