#pragma once

#include "platform/folders/DirectoryFileEditor.h"
#include "platform/folders/OwnIconValues.h"
#include "support/FolderBatchRun.h"
#include "support/PrivateBus.h"
#include "support/RefusingMetadataService.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <memory>
#include <optional>

namespace qb::test {

// The gvfs processes running for a store (each fault scenario's own) whose name starts with `named`
// (ending it with a newline asks for that name exactly).
inline QList<pid_t> gvfsProcessesOf(const QString& dataHome, const QByteArray& named = "gvfsd") {
    const QByteArray marker = "XDG_DATA_HOME=" + dataHome.toUtf8();
    QList<pid_t> services;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int process = pid.toInt(&number);
        if (!number) {
            continue;
        }
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(marker)) {
            continue;
        }
        QFile command(QStringLiteral("/proc/%1/comm").arg(pid));
        if (command.open(QIODevice::ReadOnly) && command.readAll().startsWith(named)) {
            services << pid_t(process);
        }
    }
    return services;
}

// The gvfs metadata services running for a store: each fault scenario's own.
inline QList<pid_t> metadataServicesOf(const QString& dataHome) {
    return gvfsProcessesOf(dataHome);
}

// Whether the process has ended: gone, or a zombie nobody has waited for yet.
inline bool hasEnded(pid_t process) {
    QFile status(QStringLiteral("/proc/%1/stat").arg(process));
    // "PID (name) STATE ...": the name may hold anything but ends at the last parenthesis.
    const QByteArray line = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return line.isEmpty() || line.mid(line.lastIndexOf(')') + 1).trimmed().startsWith('Z');
}

// Ends them, and waits (bounded) until they are gone, so their bus names are free.
inline void killServicesOf(const QString& dataHome) {
    const QList<pid_t> services = metadataServicesOf(dataHome);
    for (const pid_t service : services) {
        ::kill(service, SIGCONT);
        ::kill(service, SIGKILL);
    }
    const QDeadlineTimer deadline(5000);
    for (const pid_t service : services) {
        while (!hasEnded(service) && !deadline.hasExpired()) {
            QThread::msleep(5);
        }
    }
}

// The look a whole folder shows, as the tool's `state` reads it: its index in `lookNames` (the icon
// file names of the looks asked for), -1 for none of ours; none where it is mixed or shows a look
// none of them gives.
inline std::optional<int> lookShown(const QJsonObject& state, const QStringList& lookNames) {
    if (!state.value("mixed").toString().isEmpty()) {
        return std::nullopt;
    }
    const QByteArray directoryFile =
        QByteArray::fromBase64(state.value("directoryFile").toString().toLatin1());
    const auto entry = DirectoryFileEditor::icon(directoryFile);
    const QString shown = entry && OwnIconValues::isOurIconValue(*entry)
                              ? OwnIconValues::iconFileOfEntry(QString::fromUtf8(*entry))
                              : QString();
    if (shown.isEmpty()) {
        return -1;
    }
    for (int look = 0; look < lookNames.size(); ++look) {
        if (shown.startsWith(lookNames[look].chopped(4))) {
            return look;
        }
    }
    return std::nullopt;
}

// The icon file name a batch of each colour gives, as the tool says.
inline QStringList lookNamesOf(const QStringList& colours) {
    FolderBatchRun looks(QStringList{QStringLiteral("look")} + colours);
    looks.finish();
    return looks.allLines();
}

// What is wrong with `folder` showing `look`: empty where it is one of `expected`.
inline QString lookNotExpected(const QString& folder, int look, const QSet<int>& expected) {
    if (expected.contains(look)) {
        return {};
    }
    QStringList looks;
    for (const int asked : expected) {
        looks << QString::number(asked);
    }
    return QStringLiteral("%1 shows look %2, not one of %3; ").arg(folder).arg(look).arg(looks.join(','));
}

// One fault scenario's world: a home of its own, a session bus of its own, the folders' parents.
class FaultWorld {
public:
    FaultWorld() {
        for (const QString& folder :
             {QStringLiteral("home/.local/share"), QStringLiteral("home/.config"),
              QStringLiteral("home/.cache"), QStringLiteral("runtime"), QStringLiteral("elsewhere")}) {
            QDir().mkpath(m_root.filePath(folder));
        }
        QFile::setPermissions(m_root.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("HOME"), m_root.filePath("home"));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath("home/.config"));
        m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.filePath("home/.cache"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_root.filePath("runtime"));
        m_environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        startBus();
    }
    ~FaultWorld() {
        m_bus.reset();
        killServicesOf(dataHome());
    }

    QString root() const { return m_root.path(); }
    QString dataHome() const { return m_root.filePath("home/.local/share"); }
    QString journalFolder() const { return dataHome() + QStringLiteral("/Quenterbloom/batches"); }
    QString parent(int index) const {
        return index == 0 ? m_root.filePath("home/Folders") : m_root.filePath("elsewhere/Shared folders");
    }
    QString renamedParent(int index) const { return parent(index) + QStringLiteral(" renamed"); }
    qint64 busPid() const { return m_bus->processId(); }
    // How a copy of the app runs here; `fileSizeLimit` stands for a full disk.
    FolderBatchRun::Setting setting(std::optional<rlim_t> fileSizeLimit = std::nullopt) const {
        QProcessEnvironment environment = m_environment;
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->address());
        FolderBatchRun::Setting setting;
        setting.environment = environment;
        setting.fileSizeLimit = fileSizeLimit;
        return setting;
    }
    // A bus in place of one that went away; whatever served the old one goes first.
    void startBus() {
        m_bus.reset();
        killServicesOf(dataHome());
        m_bus = std::make_unique<PrivateBus>(m_environment);
    }
    // gvfs's main daemon on this world's bus (not its metadata service); 0 where none runs.
    pid_t gvfsMainDaemon() const { return gvfsProcessesOf(dataHome(), "gvfsd\n").value(0); }
    // Whatever stopped the metadata service, it goes on.
    void continueServices() const {
        for (const pid_t service : metadataServicesOf(dataHome())) {
            ::kill(service, SIGCONT);
        }
    }
    QStringList run(const QStringList& arguments) const {
        return FolderBatchRun(arguments, setting()).finish();
    }
    // A start with a service in the metadata service's place that refuses every write; false where
    // it could not take the place.
    bool startWithRefusingService() const {
        killServicesOf(dataHome());
        // The bus lets go of the name a moment after its owner is gone.
        const QDeadlineTimer deadline(5000);
        auto refusing = std::make_unique<RefusingMetadataService>(setting().environment.value());
        while (!refusing->isReady() && !deadline.hasExpired()) {
            refusing.reset();
            QThread::msleep(20);
            refusing = std::make_unique<RefusingMetadataService>(setting().environment.value());
        }
        return refusing->isReady() && run({QStringLiteral("start")}).isEmpty();
    }
    // The folders' states (the tool's `state`), one JSON object each.
    QList<QJsonObject> states(const QStringList& folders) const {
        FolderBatchRun reading(QStringList{QStringLiteral("state")} + folders, setting());
        QList<QJsonObject> states;
        if (reading.waitForEnd(60000)) {
            for (const QString& line : reading.allLines()) {
                states << QJsonDocument::fromJson(line.toUtf8()).object();
            }
        }
        return states;
    }
    bool gioSet(const QString& path, const QString& attribute, const QString& value) const {
        QProcess gio;
        gio.setProcessEnvironment(setting().environment.value());
        gio.start(QStringLiteral("gio"), {QStringLiteral("set"), path, attribute, value});
        return gio.waitForFinished(20000) && gio.exitCode() == 0;
    }
    // Whether a batch journal is left: something unfinished, or under way.
    bool hasJournals() const {
        return !QDir(journalFolder()).entryList({QStringLiteral("*.batch.json")}, QDir::Files).isEmpty();
    }
    // The folders the journals left name, as they note them.
    QList<QJsonObject> journalEntries() const {
        QList<QJsonObject> entries;
        const QDir folder(journalFolder());
        for (const QString& name : folder.entryList({QStringLiteral("*.batch.json")}, QDir::Files)) {
            for (const QJsonValue& entry : journal(folder.filePath(name)).value("folders").toArray()) {
                entries << entry.toObject();
            }
        }
        return entries;
    }
    // The journals left, each with what it holds, to read beside a failure.
    QString journalsText() const {
        QStringList texts;
        const QDir folder(journalFolder());
        for (const QString& name : folder.entryList({QStringLiteral("*.batch.json")}, QDir::Files)) {
            texts << name + QStringLiteral(": ") +
                         QString::fromUtf8(
                             QJsonDocument(journal(folder.filePath(name)).value("folders").toArray())
                                 .toJson(QJsonDocument::Compact));
        }
        return texts.join(QStringLiteral("; "));
    }
    // As a clock stepped back between two runs leaves it: the journal made first says it was made a
    // day from now. False where no journal is left.
    bool stepClockBack() const {
        QString oldest;
        double oldestMade = 0;
        const QDir folder(journalFolder());
        for (const QString& name : folder.entryList({QStringLiteral("*.batch.json")}, QDir::Files)) {
            const double made = journal(folder.filePath(name)).value("made").toDouble();
            if (oldest.isEmpty() || made < oldestMade) {
                oldest = folder.filePath(name);
                oldestMade = made;
            }
        }
        if (oldest.isEmpty()) {
            return false;
        }
        QJsonObject stepped = journal(oldest);
        stepped.insert(QStringLiteral("made"),
                       double(QDateTime::currentDateTimeUtc().addDays(1).toMSecsSinceEpoch()) * 1000);
        QFile file(oldest);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(QJsonDocument(stepped).toJson(QJsonDocument::Compact)) > 0;
    }

private:
    static QJsonObject journal(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }

    QTemporaryDir m_root{QDir::temp().filePath(QStringLiteral("qb-faults-XXXXXX"))};
    QProcessEnvironment m_environment;
    std::unique_ptr<PrivateBus> m_bus;
};

} // namespace qb::test
