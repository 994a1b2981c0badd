#include "platform/files/FolderByIdentity.h"
#include "platform/files/FolderDescriptor.h"
#include "support/FolderFixture.h"
#include "support/ScopedFilePermissionChecks.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using qb::FolderByIdentity::Search;

// A folder is looked for in its parent by what it is, whatever its name: found under a new name, told
// absent only from a whole read of the parent, and never taken for absent where the parent cannot be
// read through.
class FolderByIdentityTest : public QObject {
    Q_OBJECT
    qb::test::TemporaryFolders m_folders;

private Q_SLOTS:
    void aFolderIsFoundUnderItsNewNameOrToldAbsent_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("search");
        QTest::newRow("renamed") << "renamed" << int(Search::found);
        QTest::newRow("renamed, another made under its name") << "name taken" << int(Search::found);
        QTest::newRow("moved to another parent") << "moved" << int(Search::absent);
        QTest::newRow("removed") << "removed" << int(Search::absent);
        QTest::newRow("renamed in a parent it may not search") << "unsearchable" << int(Search::cannotTell);
        QTest::newRow("renamed in a parent it may not read") << "unreadable" << int(Search::cannotTell);
    }
    void aFolderIsFoundUnderItsNewNameOrToldAbsent() {
        QFETCH(QString, meanwhile);
        QFETCH(int, search);
        const QString parent = m_folders.make("Parent " + meanwhile);
        const QString folder = QDir(parent).filePath("A");
        QVERIFY(QDir().mkpath(folder));
        const auto identity = qb::FolderDescriptor(folder).identity();
        QVERIFY(identity);
        const QString renamed = QDir(parent).filePath("A renamed");
        if (meanwhile == "moved") {
            QVERIFY(QDir().rename(folder, QDir(m_folders.make("Elsewhere")).filePath("A")));
        } else if (meanwhile == "removed") {
            QVERIFY(QDir(folder).removeRecursively());
        } else {
            QVERIFY(QDir().rename(folder, renamed));
        }
        if (meanwhile == "name taken") {
            QVERIFY(QDir().mkpath(folder));
        }
        const qb::FolderDescriptor opened = qb::FolderDescriptor::openExactly(parent);
        QVERIFY(opened.isOpen());
        if (meanwhile.startsWith("un")) {
            QVERIFY(QFile::setPermissions(parent, meanwhile == "unsearchable"
                                                      ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      : QFileDevice::ExeOwner | QFileDevice::WriteOwner));
        }

        qb::FolderByIdentity::Found found;
        {
            const qb::test::ScopedFilePermissionChecks permissionsBind;
            found = qb::FolderByIdentity::findIn(opened, parent, *identity);
        }
        QFile::setPermissions(parent,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(int(found.search), search);
        QCOMPARE(found.folder.isOpen(), search == int(Search::found));
        if (found.folder.isOpen()) {
            QCOMPARE(found.folder.path(), renamed);
            QVERIFY(found.folder.is(*identity));
        }
    }

    // A read of the parent that a change crossed is not trusted to have seen every entry: the folder
    // moved in as it was read (past the read, as a rename can be) is found by reading again, and a
    // parent that changes at every read is never taken to hold no such folder.
    void aParentChangedAsItIsReadIsReadAgain_data() {
        QTest::addColumn<bool>("changesEachRead");
        QTest::addColumn<int>("search");
        QTest::newRow("the folder moved in as the parent was read") << false << int(Search::found);
        QTest::newRow("the parent changed at every read") << true << int(Search::cannotTell);
    }
    void aParentChangedAsItIsReadIsReadAgain() {
        QFETCH(bool, changesEachRead);
        QFETCH(int, search);
        const QString parent = m_folders.make(changesEachRead ? "Busy parent" : "Parent moved into");
        const QString away = QDir(m_folders.make("Away " + QString::number(changesEachRead))).filePath("A");
        QVERIFY(QDir().mkpath(away));
        const auto identity = qb::FolderDescriptor(away).identity();
        QVERIFY(identity);
        const qb::FolderDescriptor opened = qb::FolderDescriptor::openExactly(parent);
        QVERIFY(opened.isOpen());
        const QString movedIn = QDir(parent).filePath("A moved in");
        int reads = 0;
        const auto meanwhile = [&] {
            ++reads;
            if (changesEachRead) {
                QVERIFY(QDir(parent).mkdir("Made at read " + QString::number(reads)));
            } else if (reads == 1) {
                QVERIFY(QDir().rename(away, movedIn));
            }
        };
        const qb::FolderByIdentity::Found found =
            qb::FolderByIdentity::findIn(opened, parent, *identity, meanwhile);
        QCOMPARE(int(found.search), search);
        if (!changesEachRead) {
            QCOMPARE(found.folder.path(), movedIn);
        }
    }
};

QB_REGISTER_TEST(FolderByIdentityTest);
#include "tst_FolderByIdentity.moc"
