#include "platform/files/FolderDescriptor.h"
#include "platform/folders/FolderIconWriter.h"
#include "platform/journal/FolderBatchJournal.h"
#include "platform/journal/JournalCopies.h"
#include "platform/journal/JournalFormat.h"
#include "support/FolderFixture.h"
#include "support/FolderIconWriting.h"
#include "support/FolderSnapshot.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using qb::FolderBatchJournal;

// What a journal relies on beside its folders: one holder at a time, a running copy's lock never taken
// from it, a look trusted only where its picture is the one its name says, and never more written than
// a start reads back.
class FolderBatchJournalTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_folders;
    QString m_journals;

    QList<FolderBatchJournal::Entry> notedFolder(const QString& name) const {
        const QString folder = m_folders.make(name);
        return {{folder, qb::FolderDescriptor(folder).lastingIdentity()}};
    }

private Q_SLOTS:
    void initTestCase() { qunsetenv("DBUS_SESSION_BUS_ADDRESS"); }
    void init() {
        m_journals = m_folders.path("batches");
        QDir(m_journals).removeRecursively();
    }

    // A journal a start took is held by it: nobody takes it a second time meanwhile.
    void aJournalHasOneHolderAtATime() {
        const auto begun = FolderBatchJournal::begin(m_journals, notedFolder("Held"));
        QVERIFY(begun);
        begun->release();
        const auto first = FolderBatchJournal::claimAt(begun->path());
        QVERIFY(first);
        QVERIFY(!FolderBatchJournal::claimAt(begun->path()));
        QVERIFY(FolderBatchJournal::claimUnfinished(m_journals).empty());
    }

    // Tidying the copies' locks leaves a running copy's alone, so its journals stay its own.
    void aRunningCopysLockOutlivesATidy() {
        const QString copy = qb::JournalCopies::ownName(m_journals);
        QVERIFY(!copy.isEmpty());
        FolderBatchJournal::listUnfinished(m_journals);
        QVERIFY(qb::JournalCopies::isRunning(m_journals, copy));
        QCOMPARE(qb::JournalCopies::ownName(m_journals), copy);
    }

    // A look whose picture is not the one its name says is not put on anything: the folder is made
    // whole as it is.
    void aLookWithAnotherPictureThanItsNameIsNotTrusted() {
        const auto noted = notedFolder("Damaged look");
        const QStringList before = qb::test::folderSnapshot(noted.first().path);
        const auto begun = FolderBatchJournal::begin(m_journals, noted, qb::test::encodedLook(Qt::darkCyan));
        QVERIFY(begun);
        begun->release();
        QFile file(begun->path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        QJsonObject look = json.value("look").toObject();
        look.insert("png", QString::fromLatin1(qb::test::encodedLook(Qt::darkRed).pngBytes.toBase64()));
        json.insert("look", look);
        QVERIFY(qb::test::writeFile(begun->path(), QJsonDocument(json).toJson(QJsonDocument::Compact)));

        qb::FolderIconWriter::prepareAtStart(m_journals);
        QCOMPARE(qb::test::folderSnapshot(noted.first().path), before);
        QVERIFY(QDir(m_journals).entryList({"*.batch.json"}, QDir::Files).isEmpty());
    }

    // A rewrite that would make a journal larger than a start reads (folders noted where they moved,
    // under far longer paths) is refused: the journal keeps what it had, readable.
    void aRewriteNeverPassesWhatAStartReads() {
        const QString parent = m_folders.make("Long names");
        const auto identity = qb::FolderDescriptor(parent).lastingIdentity();
        QVERIFY(identity);
        QList<FolderBatchJournal::Entry> entries;
        qb::FolderMoves moves;
        for (int i = 0; i < 10000; ++i) {
            qb::FileIdentity folder = *identity;
            folder.inode = ino_t(1000000 + i);
            const QString name = QStringLiteral("%1 ").arg(i) + QString(3000, QLatin1Char('a'));
            entries << FolderBatchJournal::Entry{QDir(parent).filePath(name), folder};
            moves << qb::FolderMove{folder, entries.last().path,
                                    QDir(parent).filePath(name + QString(4000, 'b'))};
        }
        const auto journal = FolderBatchJournal::begin(m_journals, entries);
        QVERIFY(journal);
        QVERIFY(!journal->noteMoves(moves));
        QCOMPARE(journal->entries(), entries);
        QVERIFY(QFileInfo(journal->path()).size() <= qb::journal_format::kSizeLimit);
        journal->release();
        const auto claimed = FolderBatchJournal::claimUnfinished(m_journals);
        QCOMPARE(claimed.size(), std::size_t(1));
        QCOMPARE(claimed.front()->entries().size(), entries.size());
    }
};

QB_REGISTER_TEST(FolderBatchJournalTest);
#include "tst_FolderBatchJournal.moc"
