/*
 * Installs the build into a temporary prefix with CMake and examines the result from outside, as a
 * user's system would meet it. The tests share that one prefix and depend on their order:
 * initTestCase fills it, the middle ones inspect the files, run the validators and start the app,
 * and the last one uninstalls. External programs go through run(), except the app itself, which
 * has to be watched while it is running.
 */
#include "catalog/EmojiThemeCatalog.h"
#include "platform/desktop/AppBundle.h"
#include "render/images/ReferenceFolderIcon.h"
#include "support/LanguageFixture.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Must stay above the paths built from it: globals in one file are initialised in the order they
// are written. The paths are relative to the prefix, and installed() makes them absolute.
const QString kAppId = QStringLiteral(QB_APP_ID);
const QString kDesktopEntry = QStringLiteral("share/applications/%1.desktop").arg(kAppId);
const QString kMetainfo = QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId);
const QString kIcon = QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId);
const QString kExecutable = QStringLiteral("bin/quenterbloom");
const QString kDataFolder = QStringLiteral("share/quenterbloom");

struct Run {
    int exitCode = -1;
    QString output;
};

// Waits up to five minutes by default. A program that can't be started, takes too long or crashes
// gives -1, so callers need only compare with 0. Output and errors are merged, and whatever
// arrived before a failure is kept for the message.
Run run(const QString& program, const QStringList& arguments, int timeoutMs = 300000) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        // Waits for the killed child to end, so that QProcess isn't destroyed while it is still
        // running.
        process.waitForFinished();
        return {-1, QString::fromLocal8Bit(process.readAll())};
    }
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

// Every file under the folder, relative to it.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    // Without Hidden and System, dotfiles and broken links would be passed over and a stray one
    // could go unnoticed. Folders are not listed, so empty ones left by an uninstall don't count.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(folder).relativeFilePath(it.next());
    }
    return files;
}

} // namespace

class DesktopInstallTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_prefix;

    QString installed(const QString& relative) const { return m_prefix.filePath(relative); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_prefix.isValid());
        const Run install =
            run(QStringLiteral(QB_CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(QB_BUILD_DIR),
                                                   QStringLiteral("--prefix"), m_prefix.path()});
        // When this fails, Qt Test skips the remaining tests, so none of them runs against a
        // half-filled prefix.
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    // The executable, its data, the desktop entry, the icon and the metadata, in their XDG places;
    // nothing of the build comes along.
    void installsTheAppAndOnlyItsData() {
        for (const QString& file :
             {kExecutable, kDataFolder + QStringLiteral("/app-info.json"),
              kDataFolder + QStringLiteral("/FolderReference.png"), kDesktopEntry, kIcon, kMetainfo}) {
            QVERIFY2(QFileInfo(installed(file)).isFile(), qPrintable(file));
        }
        QVERIFY(QFileInfo(installed(kExecutable)).isExecutable());
        QVERIFY(QFileInfo(installed(kDataFolder + QStringLiteral("/EmojiThemes"))).isDir());

        // The first half matches a whole path component, the second an ending.
        // "share/x/CMakeFiles/y.txt" and "lib/b.o" match, but "Makefile.txt" doesn't, because the
        // name must be followed by a slash or the end.
        const QRegularExpression buildFile(QStringLiteral(
            R"((^|/)(CMakeFiles|CMakeCache\.txt|Makefile|cmake_install\.cmake|install_manifest\.txt)($|/)|\.(cmake|ninja|stamp|o|a)$)"));
        const QStringList files = filesUnder(m_prefix.path());
        for (const QString& file : files) {
            // Two checks are needed: the first lets through whatever lies in the data folder, so a
            // build file copied there is caught only by the second.
            QVERIFY2(file == kExecutable || file == kDesktopEntry || file == kIcon || file == kMetainfo ||
                         file.startsWith(kDataFolder + QLatin1Char('/')),
                     qPrintable(file));
            QVERIFY2(!buildFile.match(file).hasMatch(), qPrintable(file));
        }

        // The icon is a picture a desktop can draw at any size; the grab is for a person to look at.
        QImageReader icon(installed(kIcon));
        QCOMPARE(icon.format(), QByteArray("svg"));
        // Set before read() so that the drawing is rendered at 256 pixels rather than enlarged
        // from its own size.
        icon.setScaledSize(QSize(256, 256));
        const QImage drawn = icon.read();
        QVERIFY2(!drawn.isNull(), qPrintable(icon.errorString()));
        QVERIFY(qb::test::saveArtifact(drawn, QStringLiteral("install/app-icon-256.png")));
    }

    // The entry starts the installed executable by its full path and names the installed icon.
    void desktopEntryStartsTheInstalledApp() {
        QFile entry(installed(kDesktopEntry));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(entry.readAll());
        // The line breaks on both sides pin down the whole line, so a TryExec line or extra
        // arguments after the path would not match. The path must be in quotes.
        QVERIFY2(text.contains(QStringLiteral("\nExec=\"%1\"\n").arg(installed(kExecutable))),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\nIcon=%1\n").arg(kAppId)));
        QVERIFY(text.contains(QStringLiteral("\nComment[zh_CN]=")));
    }

    void desktopEntryAndMetadataValidate() {
        // Both validators must be on the machine: a missing one makes run() return -1 and the test
        // fail. The --no-net option keeps appstreamcli from checking web addresses, so the result
        // doesn't depend on a connection.
        const Run entry = run(QStringLiteral("desktop-file-validate"), {installed(kDesktopEntry)});
        QVERIFY2(entry.exitCode == 0, qPrintable(entry.output));
        const Run metadata =
            run(QStringLiteral("appstreamcli"),
                {QStringLiteral("validate"), QStringLiteral("--no-net"), installed(kMetainfo)});
        QVERIFY2(metadata.exitCode == 0, qPrintable(metadata.output));
    }

    // Started offscreen from another folder, with no hint where its data is, the installed app reads
    // its data from the installed folder: the artwork it draws with, and the themes that folder holds.
    void installedAppFindsItsData() {
        QTemporaryDir home;
        QTemporaryDir elsewhere;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Inherited values could change the outcome: the first may point to another data folder,
        // the second reaches the user's own session, and the third can reshape the log lines
        // searched below.
        for (const char* name :
             {"QUENTERBLOOM_RESOURCES_DIR", "DBUS_SESSION_BUS_ADDRESS", "QT_MESSAGE_PATTERN"}) {
            environment.remove(QString::fromLatin1(name));
        }
        environment.insert(QStringLiteral("HOME"), home.path());
        // Setting HOME alone is not enough, since an XDG variable inherited from the user's
        // session takes precedence over the default under HOME.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
            environment.insert(QString::fromLatin1(name), home.filePath(QString::fromLatin1(name)));
        }
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("run")));
        // The XDG rules require the runtime folder to be open to its owner alone, and Qt warns
        // about other permissions.
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        // Turns on the debug messages of the qb categories. The two lines awaited below would be
        // missing if they were off, and the wait would run to its limit.
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qb.*.debug=true"));

        QProcess app;
        app.setProcessEnvironment(environment);
        app.setWorkingDirectory(elsewhere.path());
        app.start(installed(kExecutable), {});
        QVERIFY(app.waitForStarted());
        QString log;
        // The raw string needs its own delimiter because the pattern itself contains a closing
        // bracket followed by a quote, which would end a plain one.
        const QRegularExpression resources(QStringLiteral(R"re(resources folder: "([^"]+)")re"));
        const QRegularExpression artwork(QStringLiteral(R"re(reference folder artwork: "([^"]+)")re"));
        const bool found = QTest::qWaitFor(
            [&] {
                // Output comes in pieces that may split a line, so it is collected and the whole
                // log is searched again each time. Both lines must have appeared before the wait
                // ends early; the limit is one minute.
                log += QString::fromLocal8Bit(app.readAllStandardError());
                return resources.match(log).hasMatch() && artwork.match(log).hasMatch();
            },
            60000);
        // The app is stopped before the result is checked, so a failure doesn't leave it running.
        // It gets ten seconds to quit before it is killed.
        app.terminate();
        if (!app.waitForFinished(10000)) {
            app.kill();
            app.waitForFinished();
        }
        QVERIFY2(found, qPrintable(log));

        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link, which would make two names of one folder differ.
        const QString dataFolder = QDir(installed(kDataFolder)).canonicalPath();
        const QString usedFolder = resources.match(log).captured(1);
        QCOMPARE(QDir(usedFolder).canonicalPath(), dataFolder);
        QCOMPARE(QFileInfo(artwork.match(log).captured(1)).canonicalFilePath(),
                 QDir(dataFolder).filePath(QStringLiteral("FolderReference.png")));

        // The themes, read the way the app reads them, from the folder it named.
        qb::AppBundle::setResourcesPath(usedFolder);
        qb::test::LanguageFixture language;
        const QList<qb::EmojiThemeCategory> themes = qb::EmojiThemeCatalog::load(language);
        QVERIFY(qb::loadReferenceFolderIcon().has_value());
        qb::AppBundle::setResourcesPath(QString());
        QVERIFY(!themes.isEmpty());
        for (const qb::EmojiThemeCategory& theme : themes) {
            QVERIFY2(theme.directoryPath.startsWith(dataFolder), qPrintable(theme.directoryPath));
            QVERIFY(!theme.items.isEmpty());
            QVERIFY(QFileInfo(theme.items.first().imagePath).isFile());
        }
    }

    // Uninstalling takes away everything the install put down, and nothing else.
    void uninstallRemovesWhatWasInstalled() {
        // Placed in a folder the install also uses, so an uninstall that cleared the folder
        // instead of its own files would take this one too.
        const QString neighbour = installed(QStringLiteral("share/applications/other.desktop"));
        QFile other(neighbour);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        // CMake wants -D definitions ahead of -P, or the script would not see PREFIX.
        const Run uninstall = run(QStringLiteral(QB_CMAKE_COMMAND),
                                  {QStringLiteral("-DPREFIX=") + m_prefix.path(), QStringLiteral("-P"),
                                   QStringLiteral(QB_BUILD_DIR "/uninstall.cmake")});
        QVERIFY2(uninstall.exitCode == 0, qPrintable(uninstall.output));
        QCOMPARE(filesUnder(m_prefix.path()),
                 QStringList{QStringLiteral("share/applications/other.desktop")});
    }
};

QB_REGISTER_TEST(DesktopInstallTest);
#include "tst_DesktopInstall.moc"
