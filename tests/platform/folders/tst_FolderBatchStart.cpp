#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FileManagerNotice.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/folders/OriginalIconRecord.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/JournalFormat.h"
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
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <functional>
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
    if (!journal) {
        return {};
    }
    journal->release();
    return journal->path();
}

const QString kIconFile = QStringLiteral(".quenterbloom-icon-0123456789abcdef.png");

// Rewrites a journal as another program (or a person) might have left it.
void editJournal(const QString& path, const std::function<void(QJsonObject&)>& edit) {
    QJsonObject journal = QJsonDocument::fromJson(qb::test::readFile(path)).object();
    edit(journal);
    QVERIFY(writeFile(path, QJsonDocument(journal).toJson(QJsonDocument::Compact)));
}

bool setModified(const QString& path, const QDateTime& when) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime);
}

dev_t deviceOf(const QString& path) {
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_dev;
}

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
        QVERIFY(QDir(m_journals).entryList({"*.batch.json"}, QDir::Files).isEmpty());
    }

    // A damaged journal ranks by the order in its name, whatever its content lost; and the order every
    // copy draws from is found again where its counter was lost or damaged: a batch begun then is
    // newer than every journal there, a damaged one made by a clock that was ahead among them.
    void theOrderHoldsThroughDamage_data() {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("newestDamaged");
        QTest::addColumn<bool>("thenANewer");
        QTest::addColumn<int>("look");
        QTest::newRow("the newest journal damaged") << "kept" << true << false << int(Qt::darkBlue);
        QTest::newRow("the counter removed") << "removed" << false << true << int(Qt::darkGreen);
        QTest::newRow("the counter damaged") << "damaged" << false << true << int(Qt::darkGreen);
        QTest::newRow("the counter removed, the newest journal damaged, from a clock ahead")
            << "removed" << true << true << int(Qt::darkGreen);
    }
    void theOrderHoldsThroughDamage() {
        QFETCH(QString, counter);
        QFETCH(bool, newestDamaged);
        QFETCH(bool, thenANewer);
        QFETCH(int, look);
        const QString folder = m_folders.make("Ordered " + QString::fromLatin1(QTest::currentDataTag()));
        const QList<FolderBatchJournal::Entry> noted{
            {folder, qb::FolderDescriptor(folder).lastingIdentity()}};
        const auto begun = [&](Qt::GlobalColor colour) {
            const auto journal = FolderBatchJournal::begin(m_journals, noted, qb::test::encodedLook(colour));
            if (!journal) {
                return QString();
            }
            journal->release(); // as a batch killed before its end leaves it
            return journal->path();
        };
        QVERIFY(!begun(Qt::darkRed).isEmpty());
        const QString newest = begun(Qt::darkBlue);
        QVERIFY(!newest.isEmpty());
        if (newestDamaged) {
            editJournal(newest, [](QJsonObject& json) {
                json.insert("made",
                            double(QDateTime::currentDateTime().addDays(1).toMSecsSinceEpoch()) * 1000);
            });
            const QByteArray bytes = qb::test::readFile(newest);
            QVERIFY(writeFile(newest, bytes.first(bytes.indexOf("\"order\"")))); // cut short, its order lost
        }
        const QString order = QDir(m_journals).filePath(".order");
        if (counter == "removed") {
            QVERIFY(QFile::remove(order));
        } else if (counter == "damaged") {
            QVERIFY(writeFile(order, "\x01not a number"));
        }
        if (thenANewer) {
            QVERIFY(!begun(Qt::darkGreen).isEmpty());
        }

        Writer::prepareAtStart(m_journals);
        QVERIFY(qb::test::directoryIconEntry(folder).contains(
            qb::test::encodedLook(Qt::GlobalColor(look)).fileName.chopped(4)));
        QVERIFY(QDir(m_journals).entryList({"*.batch.json"}, QDir::Files).isEmpty());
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
        const auto olderJournal = FolderBatchJournal::begin(m_journals, older);
        QVERIFY(olderJournal);
        olderJournal->release();
        const QString olderPath = olderJournal->path();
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
            QVERIFY(!journal->leave({entries.last()}, FolderBatchJournal::Leaving::whole));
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
        QVERIFY(running->leave(running->entries(), FolderBatchJournal::Leaving::whole));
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
        // Another folder in its place is not the one noted; one reached only through a link waits.
        QCOMPARE(QFileInfo::exists(journal), swap == "parent link");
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
                                                 qb::FileIdentity{deviceOf(m_folders.root()), ino_t(i + 1)}};
        }
        const auto journal = FolderBatchJournal::begin(m_journals, entries);
        QVERIFY(journal);
        journal->release();
        const QString path = journal->path();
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

    // Whatever a batch may write, a start reads back: a batch of 80,000 folders, each noted as a batch
    // notes it (its drive's lasting name, the parent it is in), is read whole, its look with it. A
    // batch whose journal a start could not read back is refused before anything is written.
    void whatABatchMayWriteAStartReads() {
        const QString parent = m_folders.make("A batch of eighty thousand folders");
        const auto parentIdentity = qb::FolderDescriptor(parent).lastingIdentity();
        QVERIFY(parentIdentity);
        const auto noted = [&](qsizetype count, const QString& name) {
            QList<FolderBatchJournal::Entry> entries;
            for (qsizetype i = 0; i < count; ++i) {
                qb::FileIdentity identity = *parentIdentity;
                identity.inode = ino_t(1000000 + i);
                entries << FolderBatchJournal::Entry{
                    QDir(parent).filePath(name.arg(i, 5, 10, QLatin1Char('0'))), identity,
                    FolderBatchJournal::Change::apply, 0, parentIdentity};
            }
            return entries;
        };
        const auto look = qb::test::encodedLook(Qt::darkBlue);
        const auto journal = FolderBatchJournal::begin(m_journals, noted(80000, "Project folder %1"), look);
        QVERIFY(journal);
        journal->release();
        QVERIFY2(QFileInfo(journal->path()).size() > 16 * 1024 * 1024, "as large as the batch that was lost");
        {
            const auto claimed = FolderBatchJournal::claimUnfinished(m_journals);
            QCOMPARE(claimed.size(), std::size_t(1));
            QCOMPARE(claimed.front()->entries().size(), 80000);
            QVERIFY(claimed.front()->look());
        }
        QVERIFY(!QFileInfo::exists(QDir(m_journals).filePath("set-aside")));
        QVERIFY(QFile::remove(journal->path()));

        const QString longName = QString(3800, QLatin1Char('x')).replace(0, 2, QStringLiteral("%1"));
        errno = 0;
        QVERIFY(!FolderBatchJournal::begin(m_journals, noted(9000, longName), look));
        QCOMPARE(errno, E2BIG);
        QCOMPARE(QDir(m_journals).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral(".order")});
    }

    // A folder a start cannot reach (its parent renamed away, as a drive that is away) stays in its
    // journal, and the start after it is back finishes it in the look asked for; one removed, or
    // with another folder of its drive in its place, leaves, and what is there now is left alone.
    void aFolderOutOfReachWaitsForItsReturn_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("kept");
        QTest::newRow("its parent away, then back") << "parent away" << true;
        QTest::newRow("its parent swapped for a link, then back") << "parent linked" << true;
        QTest::newRow("removed") << "removed" << false;
        QTest::newRow("another folder in its place") << "replaced" << false;
    }
    void aFolderOutOfReachWaitsForItsReturn() {
        QFETCH(QString, meanwhile);
        QFETCH(bool, kept);
        const QString parent = m_folders.make("Vol");
        const QString folder = QDir(parent).filePath("Photos");
        QVERIFY(QDir().mkpath(folder));
        const auto look = qb::test::encodedLook(Qt::darkGreen);
        const auto journal =
            FolderBatchJournal::begin(m_journals, {{folder, qb::FolderDescriptor(folder).identity()}}, look);
        QVERIFY(journal);
        journal->release();
        const QString journalPath = journal->path();
        const QString away = m_folders.path("Vol away");
        if (meanwhile == "parent away" || meanwhile == "parent linked") {
            QVERIFY(QDir().rename(parent, away));
            if (meanwhile == "parent linked") {
                QVERIFY(QFile::link(m_folders.make("Elsewhere"), parent));
                QVERIFY(QDir().mkpath(m_folders.path("Elsewhere/Photos")));
            }
        } else if (meanwhile == "replaced") {
            // Made while the old one is still there, so it cannot take its inode number.
            const QString old = QDir(parent).filePath("Photos before");
            QVERIFY(QDir().rename(folder, old));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QDir(old).removeRecursively());
        } else {
            QVERIFY(QDir(folder).removeRecursively());
        }

        // A folder gone is given up, and told of.
        QCOMPARE(Writer::prepareAtStart(m_journals).gone, kept ? 0 : 1);
        QCOMPARE(QFileInfo::exists(journalPath), kept);
        if (!kept) {
            if (meanwhile == "replaced") {
                QVERIFY2(folderSnapshot(folder).isEmpty(), qPrintable(folderSnapshot(folder).join('|')));
            }
            return;
        }
        if (meanwhile == "parent linked") {
            QCOMPARE(folderSnapshot(m_folders.path("Elsewhere/Photos")), QStringList());
        }
        Writer::prepareAtStart(m_journals); // still away: still kept
        QVERIFY(QFileInfo::exists(journalPath));
        QFile::remove(parent);
        QVERIFY(QDir().rename(away, parent));
        Writer::prepareAtStart(m_journals);
        QVERIFY(qb::test::directoryIconEntry(folder).contains(look.fileName.chopped(4)));
        QVERIFY(!QFileInfo::exists(journalPath));
    }

    // A newer batch noted a folder before its parent was renamed, and never followed it; an older one
    // did, and noted where it went: the start finishes the folder there, in the newer look.
    void aFolderAnOlderJournalFollowedIsFinishedWhereItWent() {
        const QString parent = m_folders.make("Before");
        const QString folder = QDir(parent).filePath("Photos");
        QVERIFY(QDir().mkpath(folder));
        const auto identity = qb::FolderDescriptor(folder).identity();
        const QString renamed = m_folders.path("After");
        const QString there = QDir(renamed).filePath("Photos");
        const auto older =
            FolderBatchJournal::begin(m_journals, {{there, identity}}, qb::test::encodedLook(Qt::darkRed));
        const auto newer =
            FolderBatchJournal::begin(m_journals, {{folder, identity}}, qb::test::encodedLook(Qt::darkBlue));
        QVERIFY(older && newer);
        older->release();
        newer->release();
        QVERIFY(QDir().rename(parent, renamed));

        Writer::prepareAtStart(m_journals);
        QVERIFY(qb::test::directoryIconEntry(there).contains(
            qb::test::encodedLook(Qt::darkBlue).fileName.chopped(4)));
        QVERIFY(FolderBatchJournal::claimUnfinished(m_journals).empty());
    }

    // Out of reach for a month, a folder leaves its journal unfinished: a drive that long away is as
    // good as gone.
    void aFolderOutOfReachForAMonthLeaves_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("kept");
        QTest::newRow("29 days") << 29 << true;
        QTest::newRow("31 days") << 31 << false;
    }
    void aFolderOutOfReachForAMonthLeaves() {
        QFETCH(int, days);
        QFETCH(bool, kept);
        const QString parent = m_folders.make("Drive");
        const QString folder = QDir(parent).filePath("Pictures");
        QVERIFY(QDir().mkpath(folder));
        const auto journal =
            FolderBatchJournal::begin(m_journals, {{folder, qb::FolderDescriptor(folder).identity()}},
                                      qb::test::encodedLook(Qt::darkBlue));
        QVERIFY(journal);
        journal->release();
        const QString journalPath = journal->path();
        editJournal(journalPath, [days](QJsonObject& json) {
            QJsonArray folders = json.value("folders").toArray();
            QJsonObject first = folders.first().toObject();
            first.insert("unreachableSince",
                         double(QDateTime::currentDateTime().addDays(-days).toMSecsSinceEpoch() * 1000));
            folders[0] = first;
            json.insert("folders", folders);
        });
        QVERIFY(QDir().rename(parent, m_folders.path(QStringLiteral("Drive away %1").arg(days))));
        const Writer::StartMending mending = Writer::prepareAtStart(m_journals);
        QCOMPARE(QFileInfo::exists(journalPath), kept);
        // Given up, it is told of; kept, it still waits for the folder it was in.
        QCOMPARE(mending.unreachableTooLong, kept ? 0 : 1);
        QCOMPARE(mending.waitingForParent, kept ? 1 : 0);
    }

    // The newest batch asked for on a folder decides its look at a start, even where an older
    // journal could not let go of it (a full disk), or the clock was set back between the two.
    void theNewestLookHoldsWhateverTheOlderJournal_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("the older journal cannot be rewritten") << "full";
        QTest::newRow("the clock was set back between them") << "clock";
    }
    void theNewestLookHoldsWhateverTheOlderJournal() {
        QFETCH(QString, how);
        const QString folder = m_folders.make("Decided by the newest");
        const auto older = qb::test::encodedLook(Qt::darkRed);
        const auto newer = qb::test::encodedLook(Qt::darkYellow);
        QList<FolderBatchJournal::Entry> olderEntries{{folder, qb::FolderDescriptor(folder).identity()}};
        for (int i = 0; i < 300; ++i) {
            olderEntries << FolderBatchJournal::Entry{
                m_folders.path(QStringLiteral("gone %1").arg(i)),
                qb::FileIdentity{deviceOf(m_folders.root()), ino_t(i + 1)}};
        }
        const auto olderJournal = FolderBatchJournal::begin(m_journals, olderEntries, older);
        QVERIFY(olderJournal);
        const qint64 olderSize = QFileInfo(olderJournal->path()).size();
        const QString olderMade =
            QString::number(QJsonDocument::fromJson(qb::test::readFile(olderJournal->path()))
                                .object()
                                .value("made")
                                .toDouble(),
                            'f', 0);
        olderJournal->release(); // killed
        if (how == "full") {
            const FileSizeLimit limit(rlim_t(olderSize / 2));
            QVERIFY(limit.isSet());
            const auto newerJournal = FolderBatchJournal::begin(m_journals, {olderEntries.first()}, newer);
            QVERIFY(newerJournal);
            QVERIFY(FolderBatchJournal::takeOverFromOlder(*newerJournal).isEmpty());
            QVERIFY(qb::test::setFolderIcon(newer, folder));
            newerJournal->leave({olderEntries.first()}, FolderBatchJournal::Leaving::whole);
        } else {
            const auto newerJournal = FolderBatchJournal::begin(m_journals, {olderEntries.first()}, newer);
            QVERIFY(newerJournal);
            newerJournal->release(); // killed before it took the folder over
            const QString path = newerJournal->path();
            editJournal(path, [&](QJsonObject& json) { json.insert("made", olderMade.toDouble() - 3.6e9); });
        }
        Writer::prepareAtStart(m_journals);
        QVERIFY2(qb::test::directoryIconEntry(folder).contains(newer.fileName.chopped(4)),
                 qPrintable(qb::test::directoryIconEntry(folder)));
        QVERIFY(QDir(m_journals).entryList({"*.batch.json"}, QDir::Files).isEmpty());
    }

    // A journal that cannot be read whole is set aside, its bytes as they were, with a line in the
    // log, and told of once: what it still names whole is finished (the look too, where that part is
    // whole); one of no use at all is never acted on, and the folders it named are left as they are.
    void aJournalThatCannotBeReadIsSetAside_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("finished");
        QTest::newRow("cut short") << "cut short" << true;
        QTest::newRow("cut short in its folders") << "cut in folders" << false;
        QTest::newRow("far too large") << "too large" << false;
        QTest::newRow("no JSON at all") << "garbage" << false;
    }
    void aJournalThatCannotBeReadIsSetAside() {
        QFETCH(QString, damage);
        QFETCH(bool, finished);
        const QString folder = m_folders.make("Named by a damaged journal");
        const QStringList before = folderSnapshot(folder);
        const auto look = qb::test::encodedLook(Qt::darkMagenta);
        const auto journal =
            FolderBatchJournal::begin(m_journals, {{folder, qb::FolderDescriptor(folder).identity()}}, look);
        QVERIFY(journal);
        journal->release();
        const QString path = journal->path();
        const QByteArray bytes = qb::test::readFile(path);
        const QByteArray damaged = damage == "cut short"        ? bytes.chopped(3)
                                   : damage == "cut in folders" ? bytes.first(bytes.indexOf("\"path\""))
                                   : damage == "too large"
                                       ? bytes + QByteArray(qb::journal_format::kSizeLimit, ' ')
                                       : QByteArray("\x01not a journal");
        QVERIFY(writeFile(path, damaged));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read.*set aside"));
        QCOMPARE(Writer::prepareAtStart(m_journals).unreadable, 1);
        QVERIFY(!QFileInfo::exists(path));
        const QString aside = QDir(m_journals).filePath("set-aside/" + QFileInfo(path).fileName());
        QVERIFY(qb::test::readFile(aside) == damaged);
        if (finished) {
            QVERIFY(qb::test::directoryIconEntry(folder).contains(look.fileName.chopped(4)));
        } else {
            QCOMPARE(folderSnapshot(folder), before);
        }
        QCOMPARE(Writer::prepareAtStart(m_journals).unreadable, 0); // nothing more to say
        QVERIFY(FolderBatchJournal::claimUnfinished(m_journals).empty());
    }

    // Only the folders named in the damaged part of a journal are lost: those before and after it
    // are finished, in its look.
    void aDamagedEntryLosesOnlyItsFolder() {
        QStringList folders;
        QList<FolderBatchJournal::Entry> entries;
        for (const char* name : {"Before the damage", "Damaged", "After the damage"}) {
            folders << m_folders.make(name);
            entries << FolderBatchJournal::Entry{folders.last(),
                                                 qb::FolderDescriptor(folders.last()).identity()};
        }
        const QStringList damagedBefore = folderSnapshot(folders[1]);
        const auto look = qb::test::encodedLook(Qt::darkYellow);
        const auto journal = FolderBatchJournal::begin(m_journals, entries, look);
        QVERIFY(journal);
        journal->release();
        QByteArray bytes = qb::test::readFile(journal->path());
        const qsizetype second = bytes.indexOf("{", bytes.indexOf("}") + 1);
        QVERIFY(second > 0);
        bytes[second + 1] = '?'; // its first key's opening quote
        QVERIFY(writeFile(journal->path(), bytes));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read.*set aside"));
        const Writer::StartMending mending = Writer::prepareAtStart(m_journals);
        QCOMPARE(mending.unreadable, 1);
        QCOMPARE(mending.finished, 2);
        for (const QString& folder : {folders[0], folders[2]}) {
            QVERIFY2(qb::test::directoryIconEntry(folder).contains(look.fileName.chopped(4)),
                     qPrintable(folder));
        }
        QCOMPARE(folderSnapshot(folders[1]), damagedBefore);
        QVERIFY(FolderBatchJournal::claimUnfinished(m_journals).empty());
    }

    // What is set aside is kept for 30 days from when it was set aside, however old the journal was.
    void whatIsSetAsideIsKeptForItsTimeFromThen() {
        const QString aside = QDir(m_journals).filePath("set-aside");
        QVERIFY(QDir().mkpath(aside));
        const QString longAgo = QDir(aside).filePath("set aside long ago.batch.json");
        QVERIFY(writeFile(longAgo, "old"));
        QVERIFY(setModified(longAgo, QDateTime::currentDateTime().addDays(-31)));
        const auto damagedJournal = [&](const QString& name, int daysOld) {
            const QString path = QDir(m_journals).filePath(name);
            return writeFile(path, "{\"folders\":[") &&
                   setModified(path, QDateTime::currentDateTime().addDays(-daysOld));
        };
        QVERIFY(damagedJournal("000000000001-nobody-00000001.batch.json", 40));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read.*set aside"));
        Writer::prepareAtStart(m_journals);
        QVERIFY(!QFileInfo::exists(longAgo));
        const QString first = QDir(aside).filePath("000000000001-nobody-00000001.batch.json");
        QVERIFY(QFileInfo::exists(first));

        QVERIFY(damagedJournal("000000000002-nobody-00000002.batch.json", 1));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read.*set aside"));
        Writer::prepareAtStart(m_journals);
        QVERIFY(QFileInfo::exists(QDir(aside).filePath("000000000002-nobody-00000002.batch.json")));
        QVERIFY(QFileInfo::exists(first));
    }

    // A journal that cannot be set aside is never removed for it: it stays as it is, acted on by no
    // start and told of at each, until one can set it aside and finish what it still names.
    void aJournalThatCannotBeSetAsideStays() {
        const QString folder = m_folders.make("Named by a journal that stays");
        const QStringList before = folderSnapshot(folder);
        const auto look = qb::test::encodedLook(Qt::darkCyan);
        const auto journal =
            FolderBatchJournal::begin(m_journals, {{folder, qb::FolderDescriptor(folder).identity()}}, look);
        QVERIFY(journal);
        journal->release();
        const QByteArray damaged = qb::test::readFile(journal->path()).chopped(3);
        QVERIFY(writeFile(journal->path(), damaged));
        const QString blocker = QDir(m_journals).filePath("set-aside");
        QVERIFY(writeFile(blocker, "no folder"));

        for (int start = 0; start < 2; ++start) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stays as it is"));
            QCOMPARE(Writer::prepareAtStart(m_journals).unreadable, 1);
            QCOMPARE(qb::test::readFile(journal->path()), damaged);
            QCOMPARE(folderSnapshot(folder), before);
        }
        QVERIFY(QFile::remove(blocker));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read.*set aside"));
        QCOMPARE(Writer::prepareAtStart(m_journals).unreadable, 1);
        QVERIFY(qb::test::directoryIconEntry(folder).contains(look.fileName.chopped(4)));
        QVERIFY(!QFileInfo::exists(journal->path()));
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
        journal->release();
        const QString path = journal->path();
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
