/*
 * Redirects the process environment to folders under a temporary root. An instance saves the
 * current values, points the variables at its own root and writes the saved values back on
 * destruction, so nested instances must end in reverse order. The environment is shared by the
 * whole process.
 */
#include "support/IsolatedHome.h"

#include "platform/settings/UserDefaults.h"

#include <QDir>

namespace qb::test {
namespace {

// What an instance saves and restores; a variable added to the layout in pointAt() must be added
// here too, or its change outlasts the instance.
const char* const kVariables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                  "XDG_CACHE_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR"};

void pointAt(const QString& root) {
    const QDir dir(root);
    const std::pair<const char*, const char*> layout[] = {{"HOME", "home"},
                                                          {"XDG_CONFIG_HOME", "home/.config"},
                                                          {"XDG_DATA_HOME", "home/.local/share"},
                                                          {"XDG_CACHE_HOME", "home/.cache"},
                                                          {"XDG_STATE_HOME", "home/.local/state"},
                                                          {"XDG_RUNTIME_DIR", "runtime"}};
    for (const auto& [variable, relative] : layout) {
        const QString path = dir.filePath(QString::fromLatin1(relative));
        QDir().mkpath(path);
        // Owner-only access, which the XDG base directory rules demand of the runtime folder.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
    }
}

} // namespace

IsolatedHome::IsolatedHome() {
    for (const char* variable : kVariables) {
        m_previous[variable] = qgetenv(variable);
    }
    // Comes after the saving loop, which would otherwise record the temporary paths.
    pointAt(m_dir.path());
}

IsolatedHome::~IsolatedHome() {
    for (const auto& [variable, value] : m_previous) {
        qputenv(variable.constData(), value);
    }
}

QString IsolatedHome::configHome() const {
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
}
QString IsolatedHome::dataHome() const {
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
}

void IsolatedHome::installForProcess() {
    // Static, so the folder lasts until the process exits; a repeated call points back at the same
    // one.
    static QTemporaryDir processHome;
    pointAt(processHome.path());
}

} // namespace qb::test
