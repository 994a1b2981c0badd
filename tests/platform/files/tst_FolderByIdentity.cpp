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
};

QB_REGISTER_TEST(FolderByIdentityTest);
#include "tst_FolderByIdentity.moc"
