#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FileManagerNotice.h"
#include "platform/folders/FolderBatchJournal.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/OriginalIconRecord.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/FolderSnapshot.h"
#include "support/LockHeldElsewhere.h"
#include "support/TestRegistry.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Writer = qb::FolderIconWriter;
using qb::FolderBatchJournal;
using qb::test::folderSnapshot;
using qb::test::writeFile;

namespace {

// A journal as a batch killed halfway leaves it.
QString killedBatch(const QString& journals, const QStringList& folders) {
    QList<FolderBatchJournal::Entry> entries;
    for (const QString& folder : folders) {
        entries << FolderBatchJournal::Entry{folder, qb::FolderDescriptor(folder).identity()};
    }
    const auto journal = FolderBatchJournal::begin(journals, entries);
    return journal ? journal->path() : QString();
}

const QString kIconFile = QStringLiteral(".quenterbloom-icon-0123456789abcdef.png");

// While it lives, no file of this process grows past `bytes`: a write beyond fails (EFBIG), even
// for root, where permissions would not stop it.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_before.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_before{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_set = false;
};

} // namespace

// What a start does to the folders of batches that never ended, where gvfs keeps no metadata (the
// metadata is the bus tests' part): what is left of ours goes, and nothing that is not.
class FolderBatchStartTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_folders;
    QString m_journals;

private Q_SLOTS:
    void initTestCase() { qunsetenv("DBUS_SESSION_BUS_ADDRESS"); }
    void init() {
        m_journals = m_folders.path("batches");
        QDir(m_journals).removeRecursively();
    }

    // Killed after its picture and record were written, before `.directory`: neither stays.
    void anOrphanPictureAndRecordGo() {
        const QString folder = m_folders.make("Orphans");
        const QByteArray directoryFile = "[Desktop Entry]\nIcon=folder-green\n";
        QVERIFY(writeFile(QDir(folder).filePath(".directory"), directoryFile));
        QVERIFY(writeFile(QDir(folder).filePath("notes.txt"), "keep me"));
        const QStringList before = folderSnapshot(folder);
        QVERIFY(writeFile(QDir(folder).filePath(kIconFile), "png"));
        QVERIFY(writeFile(
            QDir(folder).filePath(".quenterbloom-original.json"),
            qb::OriginalIconRecord{directoryFile, std::nullopt, std::nullopt, std::nullopt}.toJson()));
        const QString journal = killedBatch(m_journals, {folder});
        QVERIFY(!journal.isEmpty());

        // A file manager showing it is told, or it keeps drawing the picture that went.
        const qb::ChangedFolders changed = Writer::prepareAtStart(m_journals).changed;
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().path, folder);
        QCOMPARE(changed.first().iconFileName, QString());
        QCOMPARE(folderSnapshot(folder), before);
        QVERIFY(!QFileInfo::exists(journal));
    }

    // Two batches killed on one folder, one applying and one taking ours off: the newer decides its
    // look at the next start, whichever journal the folder lists first, and the older one's entry goes.
    void theNewestKilledBatchOnAFolderDecidesItsLook_data() {
        QTest::addColumn<bool>("newerRestores");
        QTest::newRow("an older restore, a newer apply") << false;
        QTest::newRow("an older apply, a newer restore") << true;
    }
    void theNewestKilledBatchOnAFolderDecidesItsLook() {
        QFETCH(bool, newerRestores);
        const QString folder = m_folders.make(newerRestores ? "Newer restores" : "Newer applies");
        const QStringList plain = folderSnapshot(folder);
        QVERIFY(qb::test::setFolderIcon(qb::test::solidImage(Qt::darkCyan), folder));
        const QStringList styled = folderSnapshot(folder);
        const auto noted = [&](FolderBatchJournal::Change change) {
            return QList<FolderBatchJournal::Entry>{
                {folder, qb::FolderDescriptor(folder).identity(), change}};
        };
        using Change = FolderBatchJournal::Change;
        // Several of each, so the order the folder lists them in cannot hide the rule.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(FolderBatchJournal::begin(m_journals,
                                              noted(newerRestores ? Change::apply : Change::restore)));
        }
        QTest::qWait(2);
        QVERIFY(
            FolderBatchJournal::begin(m_journals, noted(newerRestores ? Change::restore : Change::apply)));

        Writer::prepareAtStart(m_journals);
        QCOMPARE(folderSnapshot(folder), newerRestores ? plain : styled);
        QVERIFY(QDir(m_journals).isEmpty(QDir::Files));
    }

    // A batch that begins a folder takes it over from an older journal nobody holds (left for a
    // later start): that start no longer undoes the newer batch. Other folders stay in it.
    void aNewBatchTakesItsFoldersOverFromOlderJournals() {
        const QString taken = m_folders.make("Taken over");
        const QString left = m_folders.make("Left in the older journal");
        QVERIFY(qb::test::setFolderIcon(qb::test::solidImage(Qt::darkRed), taken));
        QList<FolderBatchJournal::Entry> older;
        for (const QString& folder : {taken, left}) {
            older << FolderBatchJournal::Entry{folder, qb::FolderDescriptor(folder).identity(),
                                               FolderBatchJournal::Change::restore};
        }
        const QString olderPath = FolderBatchJournal::begin(m_journals, older)->path();
        QTest::qWait(2);
        const auto newer = FolderBatchJournal::begin(m_journals, {older.first()});
        QVERIFY(newer);
        QCOMPARE(FolderBatchJournal::takeOverFromOlder(*newer),
                 QList<FolderBatchJournal::Entry>{older.first()});
        const auto claimed = FolderBatchJournal::claimUnfinished(m_journals);
        QCOMPARE(claimed.size(), std::size_t(1));
        QCOMPARE(claimed.front()->path(), olderPath);
        QCOMPARE(claimed.front()->entries(), QList<FolderBatchJournal::Entry>{older.last()});
    }

    // A batch killed while beginning its journal leaves the part it was writing; nobody holds it,
    // and no folder was touched yet. One being written now, or a moment ago, stays.
    void aJournalKilledWhileBeginningGoes_data() {
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("removed");
        QTest::newRow("left a minute ago") << false << 61 << true;
        QTest::newRow("being written by a running batch") << true << 3600 << false;
        QTest::newRow("begun a moment ago") << false << 1 << false;
    }
    void aJournalKilledWhileBeginningGoes() {
        QFETCH(bool, held);
        QFETCH(int, ageSeconds);
        QFETCH(bool, removed);
        QVERIFY(QDir().mkpath(m_journals));
        const QString beginning = QDir(m_journals).filePath(".4242-0badf00d.tmp");
        QVERIFY(writeFile(beginning, R"({"folders":[{"path":"/nowhere"}]})"));
        QFile file(beginning);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
        const int holder = held ? ::open(QFile::encodeName(beginning).constData(), O_RDONLY | O_CLOEXEC) : -1;
        QVERIFY(!held || ::flock(holder, LOCK_EX | LOCK_NB) == 0);

        QVERIFY(Writer::prepareAtStart(m_journals).changed.isEmpty());
        QCOMPARE(QFileInfo::exists(beginning), !removed);
        if (holder >= 0) {
            ::close(holder);
        }
    }

    // A journal that cannot be rewritten without a finished folder keeps all of its folders: finishing
    // a finished folder again does no harm; forgetting one does.
    void aJournalThatCannotBeRewrittenKeepsItsFolders() {
        const QString first = m_folders.make("Kept first");
        const QString second = m_folders.make("Kept second");
        const QList<FolderBatchJournal::Entry> entries{{first, qb::FolderDescriptor(first).identity()},
                                                       {second, qb::FolderDescriptor(second).identity()}};
        const auto journal = FolderBatchJournal::begin(m_journals, entries);
        QVERIFY(journal);
        {
            const FileSizeLimit limit(8);
            QVERIFY(limit.isSet());
            QVERIFY(!journal->leave({entries.last()}));
        }
        journal->release();
        const auto left = FolderBatchJournal::claimUnfinished(m_journals);
        QCOMPARE(left.size(), size_t(1));
        QCOMPARE(left.front()->entries(), entries);
    }

    // Another copy's batch still running holds its journal: its folders are its own business.
    void aRunningCopysBatchIsLeftToIt() {
        const QString folder = m_folders.make("Another copy's");
        QVERIFY(writeFile(QDir(folder).filePath(".quenterbloom-write.tmp"), "being written"));
        const QStringList during = folderSnapshot(folder);
        const auto running =
            FolderBatchJournal::begin(m_journals, {{folder, qb::FolderDescriptor(folder).identity()}});
        QVERIFY(running);

        QVERIFY(Writer::prepareAtStart(m_journals).changed.isEmpty());
        QCOMPARE(folderSnapshot(folder), during);
        QVERIFY(QFileInfo::exists(running->path()));
        QVERIFY(running->leave(running->entries()));
        QVERIFY(!QFileInfo::exists(running->path()));
    }

    // A journal names a path; by the next start a folder on it may be a symlink somewhere else, or
    // another folder may stand there. Neither is touched.
    void aStartNeverFollowsALinkNorTouchesAnotherFolder_data() {
        QTest::addColumn<QString>("swap");
        QTest::newRow("a folder on its path swapped for a symlink") << "parent link";
        QTest::newRow("another folder in its place") << "folder";
    }
    void aStartNeverFollowsALinkNorTouchesAnotherFolder() {
        QFETCH(QString, swap);
        const QString parent = m_folders.make("Parent");
        const QString folder = QDir(parent).filePath("Journalled");
        QVERIFY(QDir().mkpath(folder));
        const QString journal = killedBatch(m_journals, {folder});
        const QString elsewhere = m_folders.path("Elsewhere");
        QDir(elsewhere).removeRecursively();
        if (swap == "parent link") {
            QVERIFY(QDir().rename(parent, elsewhere));
            QVERIFY(QFile::link(elsewhere, parent));
        } else {
            QVERIFY(QDir().rename(folder, m_folders.path("Moved away")));
            QVERIFY(QDir().mkpath(folder));
        }
        const QString reached = swap == "parent link" ? QDir(elsewhere).filePath("Journalled") : folder;
        QVERIFY(writeFile(QDir(reached).filePath(".quenterbloom-write.tmp"), "not ours to take"));
        const QStringList before = folderSnapshot(reached);

        QVERIFY(Writer::prepareAtStart(m_journals).changed.isEmpty());
        QCOMPARE(folderSnapshot(reached), before);
        QVERIFY(!QFileInfo::exists(journal));
        QFile::remove(parent);
        QDir(m_folders.path("Moved away")).removeRecursively();
    }

    // A folder another program holds is not waited for: it stays in the journal for a later start.
    void aBusyFolderWaitsForALaterStart() {
        const QString folder = m_folders.make("Busy");
        QVERIFY(writeFile(QDir(folder).filePath(".quenterbloom-write.tmp"), "half written"));
        const QString journal = killedBatch(m_journals, {folder});
        {
            qb::test::LockHeldElsewhere held(folder);
            QVERIFY(held.isHeld());
            QVERIFY(Writer::prepareAtStart(m_journals).changed.isEmpty());
            QVERIFY(QFileInfo::exists(QDir(folder).filePath(".quenterbloom-write.tmp")));
        }
        const auto left = FolderBatchJournal::claimUnfinished(m_journals);
        QCOMPARE(left.size(), size_t(1));
        QCOMPARE(left.front()->entries().size(), 1);
        QCOMPARE(left.front()->entries().first().path, folder);
    }

    // A journal of an earlier version, or any entry, that names a path only cannot prove the folder
    // there is the one its batch changed: a start touches such a folder only where the user owns it,
    // and takes from it only what its own `.directory` names as ours.
    void aPathOnlyEntryTakesOnlyWhatTheFolderNamesAsOurs_data() {
        QTest::addColumn<QString>("journal");   // "earlier": the earlier version's single journal
        QTest::addColumn<bool>("otherAccount"); // the folder belongs to another account
        QTest::addColumn<bool>("namedByDirectoryFile");
        QTest::addColumn<bool>("finished"); // our entry, its picture and the record went
        QTest::newRow("earlier journal, another account's folder") << "earlier" << true << true << false;
        QTest::newRow("path-only entry, another account's folder") << "entry" << true << true << false;
        QTest::newRow("path-only entry, own folder naming nothing of ours")
            << "entry" << false << false << false;
        QTest::newRow("path-only entry, own folder naming our picture") << "entry" << false << true << true;
    }
    void aPathOnlyEntryTakesOnlyWhatTheFolderNamesAsOurs() {
        QFETCH(QString, journal);
        QFETCH(bool, otherAccount);
        QFETCH(bool, namedByDirectoryFile);
        QFETCH(bool, finished);
        if (otherAccount && ::geteuid() != 0) {
            QSKIP("giving a folder to another account needs root");
        }
        const QString folder = m_folders.make("Known by its path");
        const QByteArray own = "[Desktop Entry]\nIcon=folder-green\n";
        const QString planted = QStringLiteral(".quenterbloom-icon-fedcba9876543210.png");
        QVERIFY(
            writeFile(QDir(folder).filePath(".directory"),
                      namedByDirectoryFile ? "[Desktop Entry]\nIcon=./" + kIconFile.toUtf8() + "\n" : own));
        QVERIFY(writeFile(QDir(folder).filePath(kIconFile), "png"));
        QVERIFY(writeFile(QDir(folder).filePath(planted), "named by nothing"));
        QVERIFY(writeFile(QDir(folder).filePath(".quenterbloom-write.tmp"), "named by nothing"));
        QVERIFY(writeFile(QDir(folder).filePath(".quenterbloom-original.json"),
                          qb::OriginalIconRecord{own, std::nullopt, std::nullopt, std::nullopt}.toJson()));
        QVERIFY(writeFile(QDir(folder).filePath("notes.txt"), "keep me"));
        if (otherAccount) {
            const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden)
                                      << QStringLiteral(".");
            for (const QString& name : names) {
                QVERIFY(::lchown(QFile::encodeName(QDir(folder).filePath(name)).constData(), 65534, 65534) ==
                        0);
            }
        }
        const QStringList before = folderSnapshot(folder);
        QVERIFY(QDir().mkpath(m_journals));
        const QString journalPath = journal == "earlier"
                                        ? QDir(m_folders.root()).filePath("unfinished-batch.json")
                                        : QDir(m_journals).filePath("1-0badcafe.batch.json");
        QVERIFY(writeFile(journalPath, journal == "earlier" ? R"({"folders":[")" + folder.toUtf8() + R"("]})"
                                                            : R"({"folders":[{"path":")" + folder.toUtf8() +
                                                                  R"(","change":"restore"}]})"));

        Writer::prepareAtStart(m_journals);
        if (!finished) {
            QCOMPARE(folderSnapshot(folder), before);
        } else {
            QCOMPARE(qb::test::readFile(QDir(folder).filePath(".directory")), own);
            for (const QString& gone : {kIconFile, QStringLiteral(".quenterbloom-original.json")}) {
                QVERIFY2(!QFileInfo::exists(QDir(folder).filePath(gone)), qPrintable(gone));
            }
            for (const QString& kept : {planted, QStringLiteral(".quenterbloom-write.tmp")}) {
                QVERIFY2(QFileInfo::exists(QDir(folder).filePath(kept)), qPrintable(kept));
            }
        }
        QVERIFY(!QFileInfo::exists(journalPath));
        QDir(folder).removeRecursively();
    }

    // A start makes whole some thousand folders of a journal; the rest wait in it for the next
    // start, so a huge journal never holds one start up for long.
    void aHugeJournalIsTakenInParts() {
        QList<FolderBatchJournal::Entry> entries;
        for (int i = 0; i < 25000; ++i) {
            entries << FolderBatchJournal::Entry{m_folders.path(QStringLiteral("gone %1").arg(i)),
                                                 qb::FileIdentity{dev_t(1), ino_t(i + 1)}};
        }
        const auto journal = FolderBatchJournal::begin(m_journals, entries);
        QVERIFY(journal);
        const QString path = journal->path();
        journal->release();
        const auto left = [&] {
            const QJsonDocument document = QJsonDocument::fromJson(qb::test::readFile(path));
            return document.object().value("folders").toArray().size();
        };
        Writer::prepareAtStart(m_journals);
        QCOMPARE(left(), 15000);
        Writer::prepareAtStart(m_journals);
        QCOMPARE(left(), 5000);
        Writer::prepareAtStart(m_journals);
        QVERIFY(!QFileInfo::exists(path));
    }

    // Only regular files of ours are journals: anything else under a journal's name goes, and what
    // a symlink there names is left alone.
    void whatIsNoJournalIsCleared() {
        QVERIFY(QDir().mkpath(QDir(m_journals).filePath("folder.batch.json/inside")));
        const QString named = m_folders.path("named by a link");
        QVERIFY(writeFile(named, "not ours"));
        QVERIFY(QFile::link(named, QDir(m_journals).filePath("link.batch.json")));
        QVERIFY(::mkfifo(QFile::encodeName(QDir(m_journals).filePath("fifo.batch.json")).constData(), 0600) ==
                0);
        QVERIFY(QFile::link("/nowhere", QDir(m_journals).filePath(".1-0badf00d.tmp")));

        QVERIFY(Writer::prepareAtStart(m_journals).changed.isEmpty());
        QCOMPARE(
            QDir(m_journals).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
        QCOMPARE(qb::test::readFile(named), QByteArray("not ours"));
    }

    // Where gvfs keeps metadata but no session bus reaches it, a start cannot make a folder's files
    // and metadata agree: it changes nothing and keeps the journal for a start that can.
    void withoutABusTheFoldersWaitForALaterStart() {
        const QString folder = m_folders.make("Waiting for a bus");
        const QByteArray own = "[Desktop Entry]\nIcon=folder-green\n";
        QVERIFY(writeFile(QDir(folder).filePath(".directory"),
                          "[Desktop Entry]\nIcon=./" + kIconFile.toUtf8() + "\n"));
        QVERIFY(writeFile(QDir(folder).filePath(kIconFile), "png"));
        QVERIFY(writeFile(QDir(folder).filePath(".quenterbloom-original.json"),
                          qb::OriginalIconRecord{own, std::nullopt, std::nullopt, std::nullopt}.toJson()));
        const QStringList before = folderSnapshot(folder);
        QList<FolderBatchJournal::Entry> entries{
            {folder, qb::FolderDescriptor(folder).identity(), FolderBatchJournal::Change::restore}};
        const auto journal = FolderBatchJournal::begin(m_journals, entries);
        QVERIFY(journal);
        const QString path = journal->path();
        journal->release();
        {
            // gvfs as installed on this machine, and no bus.
            const QByteArray modules = qgetenv("GIO_MODULE_DIR");
            qunsetenv("GIO_MODULE_DIR");
            QVERIFY(Writer::prepareAtStart(m_journals).changed.isEmpty());
            qputenv("GIO_MODULE_DIR", modules);
        }
        QCOMPARE(folderSnapshot(folder), before);
        QVERIFY(QFileInfo::exists(path));
        // Where gvfs keeps nothing, the files alone say it all.
        Writer::prepareAtStart(m_journals);
        QCOMPARE(qb::test::readFile(QDir(folder).filePath(".directory")), own);
        QVERIFY(!QFileInfo::exists(path));
    }
};

QB_REGISTER_TEST(FolderBatchStartTest);
#include "tst_FolderBatchStart.moc"
