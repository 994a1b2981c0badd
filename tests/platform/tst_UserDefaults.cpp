/*
 * Exercises a JSON-backed settings store through real files: a case writes with one store object,
 * then opens a second on the same path, so what it reads back has been on disk. The cases also
 * cover values of the wrong type, files that cannot be parsed, failed writes and a process killed
 * while writing. They share one temporary folder, which is emptied before each case runs.
 */
#include "platform/UserDefaults.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using qb::UserDefaults;

class UserDefaultsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // The subfolder does not exist when a case begins, so the store's first write has to create
    // it.
    QString storePath() const { return m_dir.filePath(QStringLiteral("Quenterbloom/defaults.json")); }

private Q_SLOTS:
    void init() { QDir(m_dir.path()).removeRecursively(), QDir().mkpath(m_dir.path()); }

    void keepsEveryTypeAcrossReload() {
        const QByteArray bytes("\x00\x01binary\xff", 10);
        {
            UserDefaults store(storePath());
            store.setString("s", QStringLiteral("玫瑰灰"));
            store.setBool("b", true);
            store.setNumber("n", 0.58);
            store.setStringList("l", {"a", "", "b"});
            store.setData("d", bytes);
            store.setData("empty", QByteArray());
            QVERIFY(store.lastWriteSucceeded());
        }
        UserDefaults reloaded(storePath());
        QCOMPARE(reloaded.string("s"), QStringLiteral("玫瑰灰"));
        QCOMPARE(reloaded.boolean("b"), true);
        QCOMPARE(reloaded.number("n"), 0.58);
        QCOMPARE(reloaded.stringList("l"), (QStringList{"a", "", "b"}));
        QCOMPARE(reloaded.data("d"), bytes);
        // An empty value must come back as present but empty; a lost key would give an empty
        // optional, which does not equal an empty byte array.
        QCOMPARE(reloaded.data("empty"), QByteArray());
        QVERIFY(!reloaded.string("missing"));
    }

    void wrongTypeReadsAsMissing() {
        UserDefaults store(storePath());
        store.setString("key", QStringLiteral("text"));
        QVERIFY(!store.boolean("key"));
        QVERIFY(!store.number("key"));
        QVERIFY(!store.stringList("key"));
        QVERIFY(!store.data("key"));
        store.setStringList("list", {"x"});
        QVERIFY(!store.string("list"));
        // A list with a non-text element is no string list.
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Bytes are looked up under "$data" as base64. The space and "!" are outside that
        // alphabet, so the entry must read as missing rather than as partly decoded bytes.
        file.write(R"({"mixed": ["a", 1], "fakeData": {"$data": "not base64!"}})");
        file.close();
        UserDefaults reloaded(storePath());
        QVERIFY(!reloaded.stringList("mixed"));
        QVERIFY(!reloaded.data("fakeData"));
    }

    void signalsEveryChangeAndRemoves() {
        UserDefaults store(storePath());
        QSignalSpy spy(&store, &UserDefaults::valueChanged);
        store.setBool("flag", false);
        store.remove("flag");
        // Setting a flag to false on an empty store counts as a change, since absent and false
        // differ; the removal adds the second signal.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("flag"));
        QVERIFY(!store.contains("flag"));
        QVERIFY(!UserDefaults(storePath()).contains("flag"));
    }

    void copiesAValueOfAnyType() {
        UserDefaults store(storePath());
        store.setStringList("list", {"a", "b"});
        store.setData("bytes", QByteArray("\x00\x01", 2));
        QVERIFY(store.copyValue("list", "list.copy"));
        QVERIFY(store.copyValue("bytes", "bytes.copy"));
        QVERIFY(!store.copyValue("missing", "missing.copy"));
        QVERIFY(!store.contains("missing.copy"));
        UserDefaults reloaded(storePath());
        QCOMPARE(reloaded.stringList("list.copy"), (QStringList{"a", "b"}));
        QCOMPARE(reloaded.data("bytes.copy"), QByteArray("\x00\x01", 2));
    }

    void unreadableFileIsMovedAsideNeverOverwritten_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray(R"({"a": "b")");
        // This is valid JSON, but a store needs an object at the top level, so it is treated like
        // damage.
        QTest::newRow("not an object") << QByteArray(R"(["a"])");
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n", 8);
    }
    void unreadableFileIsMovedAsideNeverOverwritten() {
        QFETCH(QByteArray, content);
        QDir().mkpath(QFileInfo(storePath()).absolutePath());
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        UserDefaults store(storePath());
        // The truncated row does contain "a", yet nothing may be salvaged from a file that fails
        // to parse.
        QVERIFY(!store.contains("a"));
        QVERIFY(!store.movedAsidePath().isEmpty());
        store.setString("fresh", QStringLiteral("value"));

        QFile aside(store.movedAsidePath());
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), content);
        QCOMPARE(UserDefaults(storePath()).string("fresh"), QStringLiteral("value"));
    }

    // The value stays in the store; the log says where and why the write failed.
    void failedWriteIsLoggedWithItsCause() {
        // A regular file stands where the parent folder should be, so the write fails even for a
        // user whom permissions would not stop.
        const QString blocker = m_dir.filePath(QStringLiteral("a file, not a folder"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        UserDefaults store(blocker + QStringLiteral("/defaults.json"));
        // Must be set before the write. The case also fails if no such warning comes, and "\S"
        // demands a cause that is not blank.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                R"(could not write settings to ".*a file, not a folder/defaults\.json" : "\S.*")"));
        store.setBool("kept", true);
        QVERIFY(!store.lastWriteSucceeded());
        QCOMPARE(store.boolean("kept"), true);
    }

    void writeKilledMidwayLeavesAReadableFile() {
        {
            UserDefaults store(storePath());
            store.setString("big", QString(200000, QLatin1Char('a')));
        }
        const pid_t child = fork();
        if (child == 0) {
            UserDefaults store(storePath());
            // The child never leaves this loop, so it cannot return into the test runner; only the
            // kill ends it.
            for (int i = 0;; ++i) {
                store.setString("big", QString(200000 + i, QLatin1Char('b')));
            }
        }
        // Has to come before kill(): a failed fork gives -1, and kill(-1, ...) signals every
        // process the user may signal.
        QVERIFY(child > 0);
        QTest::qWait(150);
        kill(child, SIGKILL);
        // Reaps the child and makes sure it is gone before the file is read.
        waitpid(child, nullptr, 0);

        UserDefaults reloaded(storePath());
        QVERIFY2(reloaded.movedAsidePath().isEmpty(), "the file was damaged by the interrupted write");
        const QString big = reloaded.string("big").value_or(QString());
        QVERIFY(big.size() >= 200000);
        // One repeated letter means one whole write: all "a" from before the fork or all "b" from
        // the child. A mixture would be a torn file. The size check above keeps front() off an
        // empty string.
        QVERIFY(big.count(big.front()) == big.size());
    }

    void inMemoryStoreWritesNothing() {
        UserDefaults store;
        store.setNumber("n", 3);
        QCOMPARE(store.number("n"), 3.0);
        QVERIFY(!QFile::exists(storePath()));
    }
};

QB_REGISTER_TEST(UserDefaultsTest);
#include "tst_UserDefaults.moc"
