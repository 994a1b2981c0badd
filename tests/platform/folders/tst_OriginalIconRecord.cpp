#include "platform/folders/OriginalIconRecord.h"
#include "platform/folders/OriginalMetadataEntry.h"
#include "support/TestRegistry.h"

#include <QTest>

using qb::FileIdentity;
using qb::OriginalIconRecord;
using qb::OriginalMetadataEntry;

// The folder's record carries the id of the account's entry; the entry knows the folder it was
// written for, and what the folder had.
class OriginalIconRecordTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An id that is not one we make reads as none; what the record holds to put back still counts.
    void anIdNotOfOursReadsAsNone_data() {
        QTest::addColumn<QByteArray>("idValue"); // JSON text; empty: no id key
        QTest::addColumn<QString>("expected");   // empty: none
        const QString id = "0123456789abcdef0123456789abcdef";
        QTest::newRow("an id") << QByteArray("\"" + id.toLatin1() + "\"") << id;
        QTest::newRow("none") << QByteArray() << "";
        QTest::newRow("a path") << QByteArray("\"../../.ssh/id_rsa\"") << "";
        QTest::newRow("upper case") << QByteArray("\"0123456789ABCDEF0123456789ABCDEF\"") << "";
        QTest::newRow("one digit short") << QByteArray("\"0123456789abcdef0123456789abcde\"") << "";
        QTest::newRow("a number") << QByteArray("1234") << "";
        QTest::newRow("null") << QByteArray("null") << "";
    }
    void anIdNotOfOursReadsAsNone() {
        QFETCH(QByteArray, idValue);
        QFETCH(QString, expected);
        const QByteArray json = "{\"version\":1,\"directoryFile\":\"W0Rlc2t0b3AgRW50cnldCg==\"" +
                                (idValue.isEmpty() ? QByteArray() : ",\"id\":" + idValue) + "}";
        const auto record = OriginalIconRecord::fromJson(json);
        QVERIFY(record);
        QCOMPARE(record->directoryFile, QByteArray("[Desktop Entry]\n"));
        QCOMPARE(record->id, expected.isEmpty() ? std::nullopt : std::optional(expected));
        QVERIFY(!record->isEmpty());
        if (record->id) {
            QCOMPARE(OriginalIconRecord::fromJson(record->toJson()), record);
        }
    }

    // The folder an entry was written for: the same file, or where its numbers changed (mounted
    // again, put back from a backup), the same path; a copy elsewhere is another folder.
    void anEntryKnowsItsFolder_data() {
        QTest::addColumn<bool>("sameFile");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isFor");
        QTest::newRow("the same folder") << true << "/data/Photos" << true;
        QTest::newRow("renamed") << true << "/data/Pictures" << true;
        QTest::newRow("mounted again") << false << "/data/Photos" << true;
        QTest::newRow("a copy") << false << "/data/Photos copy" << false;
    }
    void anEntryKnowsItsFolder() {
        QFETCH(bool, sameFile);
        QFETCH(QString, path);
        QFETCH(bool, isFor);
        const OriginalMetadataEntry entry{{QByteArray("[Desktop Entry]\r\nIcon=folder-red\xff\n"),
                                           "/pictures/theirs.png", std::nullopt, std::nullopt},
                                          true,
                                          OriginalIconRecord::newId(),
                                          FileIdentity{2049, 4294967301},
                                          "/data/Photos"};
        const auto read = OriginalMetadataEntry::fromJson(entry.toJson());
        QVERIFY(read);
        QCOMPARE(read->original, entry.original);
        QVERIFY(read->keepsDirectoryFile);
        QCOMPARE(read->id, entry.id);
        QCOMPARE(read->isFor(FileIdentity{2049, sameFile ? 4294967301u : 77u}, path), isFor);
        // An entry that knew there was no `.directory` says so.
        OriginalMetadataEntry without = entry;
        without.original.directoryFile.reset();
        const auto readWithout = OriginalMetadataEntry::fromJson(without.toJson());
        QVERIFY(readWithout && readWithout->keepsDirectoryFile && !readWithout->original.directoryFile);
        // An earlier version's entry names no folder, and keeps the metadata alone: it is found by the
        // folder's numbers alone, and says nothing of the folder's `.directory`.
        const auto earlier = OriginalMetadataEntry::fromJson(entry.original.toJson());
        QVERIFY(earlier && !earlier->folder && earlier->path.isEmpty());
        QVERIFY(!earlier->keepsDirectoryFile && !earlier->original.directoryFile);
        QCOMPARE(earlier->original.customIcon, entry.original.customIcon);
        QVERIFY(!earlier->isFor(FileIdentity{2049, 4294967301}, "/data/Photos"));
    }
};

QB_REGISTER_TEST(OriginalIconRecordTest);
#include "tst_OriginalIconRecord.moc"
