#include "platform/files/FolderDescriptor.h"
#include "platform/metadata/GioFileMetadata.h"
#include "platform/metadata/GioMetadataPrefetch.h"
#include "platform/metadata/GioMetadataWrites.h"
#include "support/FolderFixture.h"
#include "support/MetadataAccess.h"
#include "support/SeedRows.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <thread>
#include <unistd.h>

namespace Metadata = qb::GioFileMetadata;
using qb::test::gioValue;
using qb::test::makeFoldersIn;
using qb::test::numberedFolderNames;
using qb::test::writeFile;

// Under the private session bus: the metadata gvfs keeps, read ahead and written by us, as GIO reads
// it back.
class GioMetadataTest : public QObject {
    Q_OBJECT
    // Outside the home folder, where the metadata service asks which tree a device has.
    qb::test::TemporaryFolders m_folders{qb::test::TemporaryFolders::Place::elsewhere};

    QString makeFolder(const QString& name) { return m_folders.make(name); }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(qb::test::metadataAvailable(m_folders.root()),
                 "gvfs metadata should be reachable on the test bus");
    }

    void metadataReadAheadAgreesWithGio() {
        const QString parent = makeFolder("Read ahead");
        const QStringList names{"unset",     "picture", "theme name", "both", QString::fromUtf8("照片"),
                                "two\nlines"};
        const QStringList folders = makeFoldersIn(parent, names);
        QVERIFY(!folders.isEmpty());
        for (int i = 0; i < 40; ++i) { // others in the parent, listed too
            QVERIFY(writeFile(QDir(parent).filePath(QStringLiteral("file %1").arg(i)), "x"));
        }
        QVERIFY(qb::test::setMetadataString(folders[1], Metadata::customIconKey, "/srv/cover.png"));
        QVERIFY(qb::test::setMetadataString(folders[2], Metadata::customIconNameKey, "folder-music"));
        QVERIFY(Metadata::write(folders[3], {{Metadata::customIconKey, "cover.png"},
                                             {Metadata::customIconNameKey, "folder-red"}}));
        QVERIFY(
            qb::test::setMetadataString(folders[4], Metadata::customIconKey, QString::fromUtf8("封面.png")));
        QVERIFY(qb::test::setMetadataString(folders[5], Metadata::customIconNameKey, "folder-blue"));
        const QString alone = makeFolder("Alone");
        // At home too: there a single read costs no round trip, but its watch costs as much.
        const QString atHome = QDir::home().filePath("qb read ahead at home");
        QVERIFY(QDir().mkpath(atHome));
        const QString atHomeToo = QDir::home().filePath("qb read ahead at home too");
        QVERIFY(QDir().mkpath(atHomeToo));
        QVERIFY(qb::test::setMetadataString(atHome, Metadata::customIconKey, "cover.png"));
        const QStringList keys{Metadata::customIconKey, Metadata::customIconNameKey};

        qb::GioMetadataWrites lister;
        qb::GioMetadataPrefetch ahead(folders + QStringList{alone, atHome, atHomeToo}, keys, lister);
        const QStringList listed = folders + QStringList{atHome, atHomeToo};
        QCOMPARE(ahead.size(), listed.size());
        for (const QString& folder : listed) {
            const auto values = ahead.take(folder);
            QVERIFY2(values, qPrintable(folder));
            QCOMPARE(*values, Metadata::readStrings(folder, keys));
            QVERIFY(!ahead.take(folder)); // taken once: a later look reads afresh
        }
        QVERIFY(!ahead.take(alone));
        QDir(atHome).removeRecursively();
        QDir(atHomeToo).removeRecursively();
    }

    // A batch's writes go on together: when they are collected every folder holds its own value,
    // a folder written twice holds the later one, and a write that found no path to its folder (it
    // was removed) is named.
    void writesGoingOnTogetherAllLand() {
        QStringList folders;
        for (int i = 0; i < 24; ++i) {
            folders << makeFolder(QStringLiteral("Together %1").arg(i));
        }
        const QString missing = makeFolder("removed after it was opened");
        const qb::FolderDescriptor removed(missing);
        QVERIFY(removed.isOpen() && QDir(missing).removeRecursively());
        qb::GioMetadataWrites writes;
        for (const QString& folder : folders) {
            writes.write(qb::FolderDescriptor(folder),
                         {{Metadata::customIconKey, "first " + QFileInfo(folder).fileName()}});
        }
        writes.write(qb::FolderDescriptor(folders.first()),
                     {{Metadata::customIconKey, "later"}, {Metadata::customIconNameKey, "x"}});
        writes.write(removed, {{Metadata::customIconKey, "nowhere"}});
        // Queued until a group is full or the batch ends; a look at one path sends its write first.
        writes.settle(folders[1]);
        QCOMPARE(gioValue(folders[1], Metadata::customIconKey),
                 std::optional<QString>("first " + QFileInfo(folders[1]).fileName()));
        QCOMPARE(writes.finish(), QStringList{missing});
        QCOMPARE(gioValue(folders.first(), Metadata::customIconKey), std::optional<QString>("later"));
        QCOMPARE(gioValue(folders.first(), Metadata::customIconNameKey), std::optional<QString>("x"));
        for (const QString& folder : folders.mid(1)) {
            QCOMPARE(gioValue(folder, Metadata::customIconKey),
                     std::optional<QString>("first " + QFileInfo(folder).fileName()));
        }
        QCOMPARE(writes.finish(), QStringList());
    }

    // Sent straight to the metadata service, the writes land where GIO reads, in the home folder
    // and elsewhere; where the service keeps its trees somewhere else than assumed, the first write
    // reads back otherwise, and every write goes through GIO instead.
    void directWritesLandWhereGioReads_data() {
        QTest::addColumn<bool>("treesWhereAssumed");
        QTest::newRow("trees where gvfs keeps them") << true;
        QTest::newRow("trees assumed elsewhere") << false;
    }
    void directWritesLandWhereGioReads() {
        QFETCH(bool, treesWhereAssumed);
        const QString parent = makeFolder("Direct");
        const QString atHome = QDir::home().filePath("qb direct writes");
        const QStringList inHome = makeFoldersIn(atHome, numberedFolderNames(3));
        const QStringList folders = makeFoldersIn(parent, numberedFolderNames(6)) + inHome;
        QCOMPARE(folders.size(), 9);
        for (const QString& folder : inHome) {
            QVERIFY(qb::test::setMetadataString(folder, Metadata::customIconNameKey, "folder-red"));
        }
        const QTemporaryDir elsewhere;
        qb::GioMetadataWrites writes(treesWhereAssumed ? QString() : elsewhere.path());
        // Metadata stays by path: each row writes values of its own.
        const auto valueFor = [](const QString& folder) {
            return QString::fromUtf8(QTest::currentDataTag()) + " " + QFileInfo(folder).fileName();
        };
        for (const QString& folder : folders) {
            writes.write(qb::FolderDescriptor(folder), {{Metadata::customIconKey, valueFor(folder)},
                                                        {Metadata::customIconNameKey, std::nullopt}});
        }
        QCOMPARE(writes.finish(), QStringList());
        for (const QString& folder : folders) {
            QCOMPARE(gioValue(folder, Metadata::customIconKey), std::optional<QString>(valueFor(folder)));
            QCOMPARE(gioValue(folder, Metadata::customIconNameKey), std::nullopt);
        }
        QDir(atHome).removeRecursively();
    }

    // Through GIO, which looks a path up when it comes to it, with the folders' parent swapped for a
    // symlink to another folder (and left so) at a moment the seed picks while the writes go out:
    // whatever GIO wrote there is taken off again, so no folder of the other tree keeps our value.
    void writesThroughGioLeaveNothingOnAnotherFolder_data() {
        qb::test::addSeedRows("QB_GIO_SWAP_ROUNDS", "QB_GIO_SWAP_FIRST_SEED", 16);
    }
    void writesThroughGioLeaveNothingOnAnotherFolder() {
        QFETCH(quint32, seed);
        const QString place = makeFolder(QStringLiteral("Through GIO %1").arg(seed));
        const QString parent = QDir(place).filePath("Shared");
        const QString decoy = QDir(place).filePath("Decoy");
        const QStringList folders = makeFoldersIn(parent, numberedFolderNames(12));
        const QStringList decoys = makeFoldersIn(decoy, numberedFolderNames(12));
        QCOMPARE(decoys.size(), folders.size());
        for (const QString& folder : decoys) {
            QVERIFY(qb::test::setMetadataString(folder, Metadata::customIconKey, "theirs.png"));
        }
        // Trees assumed elsewhere: the first write reads back otherwise, and the others go through GIO.
        const QTemporaryDir elsewhere;
        qb::GioMetadataWrites writes(elsewhere.path());
        const QList<Metadata::Change> ours{{Metadata::customIconKey, "ours.png"}};
        writes.write(qb::FolderDescriptor(folders.first()), ours);
        writes.settle(folders.first());
        for (const QString& folder : folders.mid(1)) {
            writes.write(qb::FolderDescriptor(folder), ours);
        }
        const quint64 pause = QRandomGenerator(seed).bounded(quint64(3000));
        std::thread swap([&] {
            QThread::usleep(pause);
            ::rename(QFile::encodeName(parent).constData(),
                     QFile::encodeName(place + "/Shared away").constData());
            ::symlink(QFile::encodeName(decoy).constData(), QFile::encodeName(parent).constData());
        });
        writes.send();
        swap.join();
        writes.finish();
        QVERIFY(QFileInfo(parent).isSymLink());
        for (const QString& folder : decoys) {
            QVERIFY2(gioValue(folder, Metadata::customIconKey) != std::optional<QString>("ours.png"),
                     qPrintable(folder));
        }
    }
};

QB_REGISTER_TEST(GioMetadataTest);
#include "tst_GioMetadata.moc"
