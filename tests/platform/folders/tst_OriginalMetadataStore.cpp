/*
 * Exercises the store on real folders below one temporary directory and checks the outcome on
 * disk: permission bits, full listings and file bytes, besides what the calls return. A key built
 * from a folder's two numbers becomes the file name of its entry, and a key built from an id uses
 * the id in the same way. Tests that open a store each take a path of their own, so no entry of
 * one shows up in another. Reads and writes must also refuse, without side effects, when the store
 * path is a link or the key is not valid.
 */
#include "platform/folders/OriginalIconRecord.h"
#include "platform/folders/OriginalMetadataStore.h"
#include "support/FolderFixture.h"
#include "support/OriginalIconFiles.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using qb::FileIdentity;
using qb::OriginalMetadataStore;
using qb::test::modeOf;
using Key = qb::OriginalMetadataStore::Key;
namespace regular_file = qb::regular_file;

// The account's own store of the icon metadata its folders had: readable by the account only, and
// never reached through a link.
class OriginalMetadataStoreTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The second number needs more than 32 bits, so an entry name that cut it short would not
    // match `2049-123456789012.json`.
    const Key m_folder = Key::ofFolder(FileIdentity{2049, 123456789012});

private Q_SLOTS:
    void anEntryIsTheAccountsOnly() {
        const QString path = m_dir.filePath("data/Quenterbloom/original-metadata");
        const OriginalMetadataStore store(path);
        QCOMPARE(store.read(m_folder).status, regular_file::ReadStatus::absent);
        // Nothing below the temporary directory exists yet, so this write has to make the whole
        // path, and the folders it makes on the way must be private too.
        QVERIFY(store.write(m_folder, "kept", true));
        const QString entry = QDir(path).filePath("2049-123456789012.json");
        QCOMPARE(modeOf(path), 0700);
        QCOMPARE(modeOf(m_dir.filePath("data")), 0700);
        QCOMPARE(modeOf(entry), 0600);
        QCOMPARE(store.read(m_folder).bytes, "kept");
        // Hidden files are listed as well, so a temporary file left behind by the write would fail
        // this.
        QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"2049-123456789012.json"});

        // A folder loosened since is made private again by the next write.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0755) == 0);
        QVERIFY(store.write(m_folder, "kept again", false));
        QCOMPARE(modeOf(path), 0700);
        QCOMPARE(modeOf(entry), 0600);

        // Stands for what a write killed midway leaves: the entry's name with a dot before it and
        // `.tmp` after it. Removing the entry must take this along, which the empty listing below
        // shows.
        QVERIFY(qb::test::writeFile(QDir(path).filePath(".2049-123456789012.json.tmp"), "killed write"));
        QVERIFY(store.remove(m_folder));
        QCOMPARE(store.read(m_folder).status, regular_file::ReadStatus::absent);
        QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        // Removing an entry that is already gone counts as success, so a caller may repeat it.
        QVERIFY(store.remove(m_folder));
    }

    void aLinkInPlaceOfTheStoreIsNeverFollowed() {
        const QString elsewhere = m_dir.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0755) == 0);
        // The link's target holds a file under exactly the name this key gives, so a store that
        // followed the link would read "planted" and not report the entry absent.
        QVERIFY(qb::test::writeFile(QDir(elsewhere).filePath("2049-123456789012.json"), "planted"));
        const QString path = m_dir.filePath("linked/original-metadata");
        QVERIFY(QDir().mkpath(m_dir.filePath("linked")));
        QVERIFY(QFile::link(elsewhere, path));
        const OriginalMetadataStore store(path);
        QCOMPARE(store.read(m_folder).status, regular_file::ReadStatus::absent);
        QVERIFY(!store.write(m_folder, "kept", true));
        QCOMPARE(qb::test::readFile(QDir(elsewhere).filePath("2049-123456789012.json")), "planted");
        // A write makes its folder 0700, so a mode still at 0755 shows that the refused write did
        // not reach through the link.
        QCOMPARE(modeOf(elsewhere), 0755);
    }

    // A record's id names an entry only when it is one we make: anything else, planted in a folder
    // by whoever may write there, reaches nothing in the store or beside it.
    void anIdNotOfOursNamesNothing_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("a path") << "../../../../home/owner/.bashrc";
        // This one has 32 characters, 10 of path and 22 of hex digits, so a check of the length
        // alone would let it through.
        QTest::newRow("a path as long as an id") << "../beside/0123456789abcdef012345";
        QTest::newRow("upper case") << "0123456789ABCDEF0123456789ABCDEF";
        QTest::newRow("too short") << "0123456789abcdef";
        QTest::newRow("empty") << "";
    }
    void anIdNotOfOursNamesNothing() {
        QFETCH(QString, id);
        // Each row gets a parent folder named after it, which keeps the listing below to that
        // row's single entry.
        const QString parent = m_dir.filePath(QString::fromUtf8(QTest::currentDataTag()));
        const QString path = QDir(parent).filePath("original-metadata");
        const OriginalMetadataStore store(path);
        QVERIFY(store.write(m_folder, "kept", true));
        QVERIFY(qb::test::writeFile(QDir(parent).filePath("beside.json"), "beside"));
        const Key key = Key::ofId(id);
        QVERIFY(!key.isValid());
        QCOMPARE(store.read(key).status, regular_file::ReadStatus::absent);
        QVERIFY(!store.write(key, "planted", true));
        QCOMPARE(qb::test::readFile(QDir(parent).filePath("beside.json")), "beside");
        QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"2049-123456789012.json"});

        // The counterpart: a freshly made id is valid and can be written, while a key made from
        // folder numbers does not pass for an id.
        const QString ours = qb::OriginalIconRecord::newId();
        QVERIFY(Key::ofId(ours).isValid() && Key::ofId(ours).isId() && !m_folder.isId());
        QVERIFY(store.write(Key::ofId(ours), "by id", true));
        QCOMPARE(modeOf(QDir(path).filePath(ours + ".json")), 0600);
    }

    // 128 bits from the system's source: no two alike, nothing in them but hex digits.
    void idsAreRandom() {
        QSet<QString> seen;
        for (int i = 0; i < 1000; ++i) {
            const QString id = qb::OriginalIconRecord::newId();
            QVERIFY2(qb::OriginalIconRecord::isId(id), qPrintable(id));
            // The set drops duplicates, so a single repeated id would leave fewer than 1000.
            seen.insert(id);
        }
        QCOMPARE(seen.size(), 1000);
    }
};

QB_REGISTER_TEST(OriginalMetadataStoreTest);
#include "tst_OriginalMetadataStore.moc"
