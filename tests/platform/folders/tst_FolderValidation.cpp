/*
 * Checks which URLs the folder validation accepts and which failure it reports for the others. One
 * setup step builds a temporary tree whose permission bits and symlinks stand for the cases, and
 * the table-driven test then looks its rows up in that tree by name. An empty optional means the
 * folder is accepted.
 */
#include "platform/folders/FolderValidation.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using Problem = qb::FolderChangeFailure;

namespace {
constexpr uid_t kNobody = 65534;
} // namespace

// Lets the optional travel through QVariant, which the test table's columns and QFETCH rely on.
Q_DECLARE_METATYPE(std::optional<Problem>)

class FolderValidationTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_root;

    QString path(const QString& name) const { return m_root.filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        // Root may write anywhere, so the permission cases are checked as nobody, who is "other" here
        // and, with the group root still in force, "group" too.
        const auto modes = std::vector<std::pair<QString, int>>{
            {"", 0755}, {"Writable", 0777}, {"Read-only", 0555}, {"No search", 0666}, {"file.txt", 0666}};
        QVERIFY(QDir().mkdir(path("Writable")) && QDir().mkdir(path("Read-only")) &&
                QDir().mkdir(path("No search")));
        QFile file(path("file.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An explicit chmod is unaffected by the umask: with 022, mkdir alone would leave 0755
        // where 0777 is wanted. The empty name selects the root itself, which QTemporaryDir
        // creates as 0700, so nobody could not reach anything inside.
        for (const auto& [name, mode] : modes) {
            QVERIFY(::chmod(QFile::encodeName(name.isEmpty() ? m_root.path() : path(name)).constData(),
                            mode) == 0);
        }
        QVERIFY(QFile::link(path("Writable"), path("Link to folder")));
        QVERIFY(QFile::link(path("gone"), path("Dangling link")));
    }

    void problemWith_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<Problem>>("expected");
        QTest::newRow("writable folder") << "Writable" << std::optional<Problem>();
        QTest::newRow("symlink to a folder") << "Link to folder" << std::optional<Problem>();
        QTest::newRow("regular file") << "file.txt" << std::optional(Problem::missingFolder);
        QTest::newRow("missing path") << "gone" << std::optional(Problem::missingFolder);
        QTest::newRow("dangling symlink") << "Dangling link" << std::optional(Problem::missingFolder);
        QTest::newRow("read-only folder") << "Read-only" << std::optional(Problem::notWritable);
        QTest::newRow("folder without search permission")
            << "No search" << std::optional(Problem::notWritable);
    }
    void problemWith() {
        QFETCH(QString, name);
        QFETCH(std::optional<Problem>, expected);
        const QUrl url = QUrl::fromLocalFile(path(name));
        // Without root the user owns the tree, and the owner bits give the same answers: 0555
        // lacks write, 0666 lacks search.
        const bool asRoot = ::geteuid() == 0;
        if (asRoot) {
            QVERIFY(::seteuid(kNobody) == 0);
        }
        const auto result = qb::FolderValidation::problemWith(url);
        // Root is restored before comparing, because a failing QCOMPARE returns at once and would
        // leave later tests running as nobody.
        if (asRoot) {
            QVERIFY(::seteuid(0) == 0);
        }
        QCOMPARE(result, expected);
    }

    void onlyLocalFileURLsAreFolders() {
        QCOMPARE(qb::FolderValidation::problemWith(QUrl("https://example.com/folder")),
                 Problem::missingFolder);
        QCOMPARE(qb::FolderValidation::problemWith(QUrl()), Problem::missingFolder);
    }
};

QB_REGISTER_TEST(FolderValidationTest);
#include "tst_FolderValidation.moc"
