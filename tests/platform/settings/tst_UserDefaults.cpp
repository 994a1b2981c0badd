#include "appmodel/records/StoredWriting.h"
#include "platform/settings/UserDefaults.h"
#include "support/FolderFixture.h"
#include "support/LockHeldElsewhere.h"
#include "support/ScopedFilePermissionChecks.h"
#include "support/TestRegistry.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using qb::UserDefaults;

class UserDefaultsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString storePath() const { return m_dir.filePath(QStringLiteral("Quenterbloom/defaults.json")); }
    QString storeFolder() const { return QFileInfo(storePath()).absolutePath(); }

    // What a file holds, read past the store, which takes in changes kept beside it.
    static QJsonObject jsonIn(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }
    static QString linkText(const QString& path) {
        char text[4096];
        const ssize_t length = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
        return length < 0 ? QString() : QFile::decodeName(QByteArray(text, length));
    }
    static mode_t permissionBits(const QString& path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
    // Far past what a child's loop of writes takes on a loaded machine.
    static constexpr std::chrono::seconds kChildBound{120};
    // How long a store waits for a lock the other process keeps taking in its own loop of writes.
    static constexpr std::chrono::seconds kLockedOutBound{60};

    // A forked child's wait status once it has ended; nothing, and the child killed, where it has not
    // within the bound.
    static std::optional<int> endOf(pid_t child) {
        const int ending = int(::syscall(SYS_pidfd_open, child, 0));
        bool ended = false;
        for (const QDeadlineTimer deadline(kChildBound); ending >= 0 && !ended && !deadline.hasExpired();) {
            pollfd watch{ending, POLLIN, 0};
            ended = ::poll(&watch, 1, int(deadline.remainingTime())) == 1;
        }
        if (ending >= 0) {
            ::close(ending);
        }
        if (!ended) {
            ::kill(child, SIGKILL);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return ended ? std::optional(status) : std::nullopt;
    }
    // Changes kept beside the file by stores that ended while the lock was held elsewhere.
    QStringList keptChangeFiles() const {
        return QDir(storeFolder())
            .entryList({QStringLiteral("defaults.json.waiting-*")}, QDir::Files | QDir::Hidden);
    }

private Q_SLOTS:
    void init() { QDir(m_dir.path()).removeRecursively(), QDir().mkpath(m_dir.path()); }

    void keepsEveryTypeAcrossReload() {
        const QByteArray bytes("\x00\x01"
                               "binary\xff",
                               9);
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

    // Behind a symlink the damaged file goes aside next to itself, so the link keeps naming the
    // settings (dotfiles kept in a repository, say).
    void unreadableFileIsMovedAsideNeverOverwritten_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("behindLink");
        QTest::newRow("truncated") << QByteArray(R"({"a": "b")") << false;
        QTest::newRow("not an object") << QByteArray(R"(["a"])") << false;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n", 8) << false;
        QTest::newRow("truncated, behind a symlink") << QByteArray(R"({"a": "b")") << true;
    }
    void unreadableFileIsMovedAsideNeverOverwritten() {
        QFETCH(QByteArray, content);
        QFETCH(bool, behindLink);
        QDir().mkpath(storeFolder());
        const QString damaged = behindLink ? m_dir.filePath("dotfiles/defaults.json") : storePath();
        QDir().mkpath(QFileInfo(damaged).absolutePath());
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        if (behindLink) {
            QVERIFY(QFile::link(damaged, storePath()));
        }

        UserDefaults store(storePath());
        QVERIFY(!store.contains("a"));
        QVERIFY(!store.movedAsidePath().isEmpty());
        QCOMPARE(QFileInfo(store.movedAsidePath()).absolutePath(), QFileInfo(damaged).absolutePath());
        store.setString("fresh", QStringLiteral("value"));

        QFile aside(store.movedAsidePath());
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), content);
        QCOMPARE(QFileInfo(storePath()).isSymLink(), behindLink);
        QCOMPARE(jsonIn(damaged).value("fresh").toString(), QStringLiteral("value"));
        QCOMPARE(UserDefaults(storePath()).string("fresh"), QStringLiteral("value"));
    }

    // The value stays in the store; the log says where and why the write failed.
    void failedWriteIsLoggedWithItsCause() {
        const QString blocker = m_dir.filePath(QStringLiteral("a file, not a folder"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        UserDefaults store(blocker + QStringLiteral("/defaults.json"));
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
            for (int i = 0;; ++i) {
                store.setString("big", QString(200000 + i, QLatin1Char('b')));
            }
        }
        QVERIFY(child > 0);
        // Killed once its writes are under way, in the middle of one of them.
        bool writing = false;
        for (const QDeadlineTimer deadline(kChildBound); !writing && !deadline.hasExpired();) {
            writing = jsonIn(storePath()).value("big").toString().startsWith(QLatin1Char('b'));
            QThread::msleep(5);
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        QVERIFY2(writing, "the child never wrote");

        UserDefaults reloaded(storePath());
        QVERIFY2(reloaded.movedAsidePath().isEmpty(), "the file was damaged by the interrupted write");
        const QString big = reloaded.string("big").value_or(QString());
        QVERIFY(big.size() >= 200000);
        QVERIFY(big.count(big.front()) == big.size());
    }

    // A FIFO would block the read and a device never end; like a huge file they count as unreadable.
    void specialFileInPlaceIsMovedAside_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("link to a folder") << "folder";
        QTest::newRow("links in a loop") << "loop";
        QTest::newRow("past the size limit") << "huge";
        QTest::newRow("link to another account's damaged file") << "theirs";
    }
    void specialFileInPlaceIsMovedAside() {
        QFETCH(QString, kind);
        QDir().mkpath(QFileInfo(storePath()).absolutePath());
        const QByteArray path = QFile::encodeName(storePath());
        if (kind == "fifo") {
            QVERIFY(::mkfifo(path.constData(), 0600) == 0);
        } else if (kind == "device") {
            QVERIFY(QFile::link("/dev/zero", storePath()));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(m_dir.filePath("a folder")));
            QVERIFY(QFile::link(m_dir.filePath("a folder"), storePath()));
        } else if (kind == "loop") {
            QVERIFY(QFile::link(storePath() + ".other", storePath()));
            QVERIFY(QFile::link(storePath(), storePath() + ".other"));
        } else if (kind == "theirs") {
            if (::geteuid() != 0) {
                QSKIP("giving a file to another account needs root");
            }
            QVERIFY(qb::test::writeFile(m_dir.filePath("theirs.json"), "not JSON"));
            QVERIFY(::chown(QFile::encodeName(m_dir.filePath("theirs.json")).constData(), 65534, 65534) == 0);
            QVERIFY(QFile::link(m_dir.filePath("theirs.json"), storePath()));
        } else {
            QFile file(storePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Valid JSON, so only the size can refuse it.
            const QByteArray spaces(qint64(65) * 1024 * 1024, ' ');
            QVERIFY(file.write("{\"a\": 1" + spaces + "}") == spaces.size() + 8);
        }
        UserDefaults store(storePath());
        // What was at the path goes aside, a link with it; what a link names is left alone.
        QVERIFY(!store.movedAsidePath().isEmpty());
        QCOMPARE(QFileInfo(store.movedAsidePath()).absolutePath(), storeFolder());
        QVERIFY(!QFileInfo(storePath()).isSymLink());
        store.setString("fresh", QStringLiteral("value"));
        QCOMPARE(UserDefaults(storePath()).string("fresh"), QStringLiteral("value"));
        if (kind == "folder") {
            QVERIFY(QDir(m_dir.filePath("a folder")).isEmpty());
        }
        if (kind == "theirs") {
            QCOMPARE(qb::test::readFile(m_dir.filePath("theirs.json")), QByteArray("not JSON"));
        }
    }

    // People keep dotfiles in a repository and link them: writes go to the file the link names,
    // replaced next to itself with its permissions, and the link stays as it was.
    void writesGoThroughSymlinksAndKeepThem_data() {
        QTest::addColumn<QStringList>("links"); // "<link> -> <target>"; "@" is the test folder
        QTest::addColumn<QString>("lands");
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("relative, same folder")
            << QStringList{"Quenterbloom/defaults.json -> real.json"} << "Quenterbloom/real.json" << true;
        QTest::newRow("absolute, into another folder")
            << QStringList{"Quenterbloom/defaults.json -> @/dotfiles/quenterbloom.json"}
            << "dotfiles/quenterbloom.json" << true;
        QTest::newRow("two links") << QStringList{"Quenterbloom/middle.json -> ../dotfiles/end.json",
                                                  "Quenterbloom/defaults.json -> middle.json"}
                                   << "dotfiles/end.json" << true;
        // `..` after a linked folder leads from where that folder really is.
        QTest::newRow("relative, from a linked folder")
            << QStringList{"Quenterbloom -> dotfiles/config/Quenterbloom",
                           "Quenterbloom/defaults.json -> ../../shared.json"}
            << "dotfiles/shared.json" << true;
        QTest::newRow("to a file not made yet")
            << QStringList{"Quenterbloom/defaults.json -> ../dotfiles/new.json"} << "dotfiles/new.json"
            << false;
    }
    void writesGoThroughSymlinksAndKeepThem() {
        QFETCH(QStringList, links);
        QFETCH(QString, lands);
        QFETCH(bool, targetExists);
        const QString target = m_dir.filePath(lands);
        QVERIFY(QDir().mkpath(m_dir.filePath("dotfiles/config/Quenterbloom")));
        if (targetExists) {
            QDir().mkpath(QFileInfo(target).absolutePath());
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(R"({"old": "kept"})") > 0);
            QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        }
        for (const QString& link : links) {
            const QStringList parts = link.split(" -> ");
            QDir().mkpath(QFileInfo(m_dir.filePath(parts[0])).absolutePath());
            const QByteArray to = QFile::encodeName(QString(parts[1]).replace("@", m_dir.path()));
            QVERIFY(::symlink(to.constData(), QFile::encodeName(m_dir.filePath(parts[0])).constData()) == 0);
        }
        const QString linkBefore = linkText(storePath());

        {
            UserDefaults store(storePath());
            store.setString("k", "v");
            QVERIFY(store.lastWriteSucceeded());
        }
        QCOMPARE(linkText(storePath()), linkBefore);
        const QFileInfo written(target);
        QVERIFY(written.isFile() && !written.isSymLink());
        QCOMPARE(jsonIn(target).value("k").toString(), QStringLiteral("v"));
        QCOMPARE(jsonIn(target).value("old").toString(), targetExists ? QStringLiteral("kept") : QString());
        if (targetExists) {
            QCOMPARE(permissionBits(target), mode_t(0640));
        }
        for (const QString& folder : {storeFolder(), written.absolutePath()}) {
            QCOMPARE(QDir(folder).entryList({"*.writing-*"}, QDir::Files | QDir::Hidden), QStringList());
        }
        QCOMPARE(UserDefaults(storePath()).string("k"), QStringLiteral("v"));
    }

    // A link into a folder that is gone (a repository not checked out yet) is neither followed into
    // a new folder nor replaced: the write fails and says so.
    void linkIntoAMissingFolderIsKept() {
        QDir().mkpath(storeFolder());
        QVERIFY(QFile::link(m_dir.filePath("gone/defaults.json"), storePath()));
        UserDefaults store(storePath());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(R"(could not write settings to .* : "no folder at .*gone")"));
        store.setString("k", "v");
        QVERIFY(!store.lastWriteSucceeded());
        QCOMPARE(store.string("k"), QStringLiteral("v"));
        QCOMPARE(linkText(storePath()), m_dir.filePath("gone/defaults.json"));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("gone")));
    }

    // Qt's parser drops U+FEFF at the start of a text, so it must not reach the file unescaped.
    void keepsTextsStartingWithAByteOrderMark() {
        const QString bom(QChar(0xFEFF));
        {
            UserDefaults store(storePath());
            store.setString("alone", bom);
            store.setString("leading", bom + "rose");
            store.setString("inside", "ro" + bom + "se");
            store.setString(bom + "key", "v");
            store.setStringList("list", {bom + "a", bom});
        }
        UserDefaults reloaded(storePath());
        QCOMPARE(reloaded.string("alone"), bom);
        QCOMPARE(reloaded.string("leading"), bom + "rose");
        QCOMPARE(reloaded.string("inside"), "ro" + bom + "se");
        QCOMPARE(reloaded.string(bom + "key"), QStringLiteral("v"));
        QCOMPARE(reloaded.stringList("list"), (QStringList{bom + "a", bom}));
    }

    // A write killed before its rename leaves its temporary behind; the next load clears such names
    // while it holds the lock, and only them: a person's own files beside the settings stay.
    void loadRemovesOnlyItsOwnLeftoverTemporaries() {
        const QString folder = QFileInfo(storePath()).absolutePath();
        QDir().mkpath(folder);
        // Changes being kept beside the file are written without the lock: only an old part is stale.
        const QString oldPart = "defaults.json.waiting-4242-0-1700000000000000.part";
        const auto sibling = [&](const QString& name) {
            QFile file(QDir(folder).filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write("{}") == 2 && file.flush() &&
                   (name != oldPart || file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                                        QFileDevice::FileModificationTime));
        };
        const QStringList ours{"defaults.json.writing-4242-1700000000000", oldPart};
        const QStringList theirs{"defaults.json",
                                 "defaults.json.backup",
                                 "defaults.json.Ab12Cd",
                                 "defaults.json.writing-notes",
                                 "defaults.json.waiting-notes",
                                 "defaults.json.waiting-4243-0-1700000000000000.part",
                                 "defaults.json.unreadable-20260101-000000-000",
                                 "other.json.writing-4242-1700000000000"};
        for (const QString& name : ours + theirs) {
            QVERIFY(sibling(name));
        }
        {
            // Another copy writing: its temporary may be in use, so nothing is removed.
            qb::test::LockHeldElsewhere writer(folder);
            QVERIFY(writer.isHeld());
            UserDefaults store(storePath());
            QVERIFY(QDir(folder).exists(ours.front()));
            QVERIFY(QDir(folder).exists(oldPart));
        }
        UserDefaults store(storePath());
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(left, [&] {
            QStringList sorted = theirs;
            sorted.sort();
            return sorted;
        }());
    }

    // Each store forgets the keys it has written, so a later write of another key cannot put back
    // its older value over the other store's newer one.
    void newestValueOfAKeySetByTwoStoresStays_data() {
        QTest::addColumn<bool>("firstRemoves");
        QTest::newRow("set, then set elsewhere") << false;
        QTest::newRow("removed, then set elsewhere") << true;
    }
    void newestValueOfAKeySetByTwoStoresStays() {
        QFETCH(bool, firstRemoves);
        UserDefaults first(storePath());
        UserDefaults second(storePath());
        if (firstRemoves) {
            first.remove("k");
        } else {
            first.setString("k", "from first");
        }
        second.setString("k", "from second");
        first.setString("j", "later");
        second.setBool("other", true);
        UserDefaults reloaded(storePath());
        QCOMPARE(reloaded.string("k"), QStringLiteral("from second"));
        QCOMPARE(reloaded.string("j"), QStringLiteral("later"));
    }

    // Another process keeps the settings lock: writes return without it, their values stay in the
    // store, and they reach the file once the lock comes free, by the retry or when the store ends.
    void writeWaitingForTheLockIsKeptAndLandsLater_data() {
        QTest::addColumn<bool>("closeStore");
        QTest::newRow("retried") << false;
        QTest::newRow("store closed") << true;
    }
    void writeWaitingForTheLockIsKeptAndLandsLater() {
        QFETCH(bool, closeStore);
        const QString folder = QFileInfo(storePath()).absolutePath();
        QDir().mkpath(folder);
        auto store = std::make_unique<UserDefaults>(storePath());
        store->setString("before", "written");
        qb::test::LockHeldElsewhere holder(folder);
        QVERIFY(holder.isHeld());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is held elsewhere; the changes wait for it"));
        store->setString("k", "waiting");
        store->setStringList("list", {"also", "waiting"});
        store->remove("before");
        QVERIFY(!store->lastWriteSucceeded());
        QCOMPARE(store->string("k"), QStringLiteral("waiting"));
        QVERIFY(!store->contains("before"));
        {
            const UserDefaults onDisk(storePath());
            QVERIFY(!onDisk.contains("k"));
            QCOMPARE(onDisk.string("before"), QStringLiteral("written"));
        }
        // The event loop runs on while the write waits.
        bool answered = false;
        QTimer::singleShot(0, this, [&answered] { answered = true; });
        QTRY_VERIFY(answered);

        holder.release();
        if (closeStore) {
            store.reset();
        } else {
            QTRY_VERIFY(store->lastWriteSucceeded());
        }
        const UserDefaults reloaded(storePath());
        QCOMPARE(reloaded.string("k"), QStringLiteral("waiting"));
        QCOMPARE(reloaded.stringList("list"), (QStringList{"also", "waiting"}));
        QVERIFY(!reloaded.contains("before"));
    }

    // A store that ends while another program keeps the lock does not wait for it: its changes are
    // kept beside the file, and whoever holds the lock next writes them.
    void changesWaitingAtTheEndAreKeptForTheNextHolder_data() {
        QTest::addColumn<QString>("nextHolder");
        QTest::newRow("the next start") << "start";
        QTest::newRow("the next start, lock still held") << "start while held";
        QTest::newRow("the other copy's next write") << "other copy";
    }
    void changesWaitingAtTheEndAreKeptForTheNextHolder() {
        QFETCH(QString, nextHolder);
        QDir().mkpath(storeFolder());
        auto otherCopy = std::make_unique<UserDefaults>(storePath());
        auto store = std::make_unique<UserDefaults>(storePath());
        store->setString("before", "written");
        auto holder = std::make_unique<qb::test::LockHeldElsewhere>(storeFolder());
        QVERIFY(holder->isHeld());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is held elsewhere; the changes wait for it"));
        store->setString("k", "waiting");
        store->setData("bytes", QByteArray("\x00\x01", 2));
        store->remove("before");
        store.reset();
        QVERIFY(!jsonIn(storePath()).contains("k"));
        QCOMPARE(keptChangeFiles().size(), 1);

        if (nextHolder == "other copy") {
            holder.reset();
            otherCopy->setBool("mine", true);
        } else {
            if (nextHolder == "start") {
                holder.reset();
            }
            otherCopy = std::make_unique<UserDefaults>(storePath());
            // Read at once, whether or not the lock lets them be written yet.
            QCOMPARE(otherCopy->string("k"), QStringLiteral("waiting"));
            QVERIFY(!otherCopy->contains("before"));
            if (holder) {
                QVERIFY(!jsonIn(storePath()).contains("k"));
                holder.reset();
                otherCopy->setBool("mine", true);
            }
        }
        const QJsonObject onDisk = jsonIn(storePath());
        QCOMPARE(onDisk.value("k").toString(), QStringLiteral("waiting"));
        QVERIFY(!onDisk.contains("before"));
        QCOMPARE(keptChangeFiles(), QStringList());
        const UserDefaults reloaded(storePath());
        QCOMPARE(reloaded.data("bytes"), QByteArray("\x00\x01", 2));
    }

    // A kept file that is damaged is set aside for the person, like the settings file itself.
    void unreadableKeptChangesAreMovedAside_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not JSON") << QByteArray("{ damaged");
        QTest::newRow("JSON of another form") << QByteArray(R"({"changes": {"k": "no time"}})");
    }
    void unreadableKeptChangesAreMovedAside() {
        QFETCH(QByteArray, content);
        QDir().mkpath(storeFolder());
        const QString kept = QDir(storeFolder()).filePath("defaults.json.waiting-4242-0-1700000000000000");
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();

        UserDefaults store(storePath());
        QVERIFY(!store.contains("k"));
        QCOMPARE(keptChangeFiles().size(), 1);
        QFile aside(QDir(storeFolder()).filePath(keptChangeFiles().front()));
        QVERIFY(aside.fileName().startsWith(kept + ".unreadable-"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), content);
    }

    // Changes of one key from several stores, some kept beside the file and some waiting in
    // memory, land newest last, whatever order the stores end or write in.
    // Steps: "lock", "unlock", "<store> open", "<store> set <value of k>", "<store> end",
    // "<store> retried" (its waiting write lands once the lock is free).
    void newestChangeOfAKeyWinsOverKeptOnes_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        QTest::newRow("kept, then changed by another copy")
            << QStringList{"b open", "lock", "a open", "a set older", "a end", "unlock", "b set newer"}
            << "newer";
        QTest::newRow("waiting in a copy, then a newer change kept")
            << QStringList{"b open",      "lock",  "b set older", "a open",
                           "a set newer", "a end", "unlock",      "b retried"}
            << "newer";
        QTest::newRow("two kept, the newer kept first")
            << QStringList{"lock",        "a open", "b open", "b set older",
                           "a set newer", "a end",  "b end",  "unlock"}
            << "newer";
        QTest::newRow("kept, then changed by the next start")
            << QStringList{"lock", "a open", "a set older", "a end", "unlock", "b open", "b set newer"}
            << "newer";
    }
    void newestChangeOfAKeyWinsOverKeptOnes() {
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        QDir().mkpath(storeFolder());
        std::map<QString, std::unique_ptr<UserDefaults>> stores;
        std::unique_ptr<qb::test::LockHeldElsewhere> holder;
        for (const QString& step : std::as_const(steps)) {
            const QStringList words = step.split(' ');
            if (step == "lock") {
                holder = std::make_unique<qb::test::LockHeldElsewhere>(storeFolder());
                QVERIFY(holder->isHeld());
            } else if (step == "unlock") {
                holder.reset();
            } else if (words[1] == "open") {
                stores[words[0]] = std::make_unique<UserDefaults>(storePath());
            } else if (words[1] == "set") {
                stores.at(words[0])->setString("k", words[2]);
            } else if (words[1] == "end") {
                stores.erase(words[0]);
            } else if (words[1] == "retried") {
                QTRY_VERIFY(stores.at(words[0])->lastWriteSucceeded());
            }
        }
        stores.clear();
        QCOMPARE(UserDefaults(storePath()).string("k"), expected);
        QCOMPARE(jsonIn(storePath()).value("k").toString(), expected);
    }

    // Two copies of the app each hold the file in memory; a write must not drop the other's keys.
    void storesOnOneFileKeepEachOthersChanges() {
        {
            UserDefaults first(storePath());
            first.setString("shared", "initial");
            first.setString("dropped", "initial");
        }
        UserDefaults first(storePath());
        UserDefaults second(storePath());
        first.setString("first", "1");
        second.setStringList("second", {"2"});
        first.remove("dropped");
        second.setString("shared", "from second");
        first.setBool("first.later", true);

        UserDefaults reloaded(storePath());
        QCOMPARE(reloaded.string("first"), QStringLiteral("1"));
        QCOMPARE(reloaded.stringList("second"), QStringList{"2"});
        QCOMPARE(reloaded.boolean("first.later"), true);
        QCOMPARE(reloaded.string("shared"), QStringLiteral("from second"));
        QVERIFY(!reloaded.contains("dropped"));
        // Each store keeps its own view; it does not take in the other's writes.
        QVERIFY(!first.contains("second"));
    }

    // Changes held together reach the file when the outermost scope ends, all of them, and are
    // read at once meanwhile.
    void changesHeldTogetherAreWrittenOnce() {
        UserDefaults store(storePath());
        store.setString("before", "written");
        {
            const UserDefaults::WriteTogether outer(store);
            store.setString("first", "1");
            {
                const UserDefaults::WriteTogether inner(store);
                store.setStringList("second", {"2"});
                store.remove("before");
            }
            QCOMPARE(store.string("first"), QStringLiteral("1"));
            QCOMPARE(UserDefaults(storePath()).string("before"), QStringLiteral("written"));
            QVERIFY(!UserDefaults(storePath()).contains("first"));
        }
        UserDefaults reloaded(storePath());
        QCOMPARE(reloaded.string("first"), QStringLiteral("1"));
        QCOMPARE(reloaded.stringList("second"), QStringList{"2"});
        QVERIFY(!reloaded.contains("before"));
        QVERIFY(store.lastWriteSucceeded());
    }

    // Writes from two processes at once: each read-merge-write must see the other's last one. On a
    // loaded machine one side may hold the lock past the other's bound; those changes then wait for
    // a retry, which needs an event loop neither side runs here, so each writes what still waits
    // before it is done, as the app does at its end.
    void concurrentWritersInTwoProcessesLoseNothing() {
        constexpr int kWrites = 150;
        QDir().mkpath(QFileInfo(storePath()).absolutePath());
        const pid_t child = fork();
        if (child == 0) {
            UserDefaults store(storePath());
            for (int i = 0; i < kWrites; ++i) {
                store.setNumber(QStringLiteral("child.%1").arg(i), i);
            }
            _exit(store.writePending(kLockedOutBound) && store.lastWriteSucceeded() ? 0 : 1);
        }
        QVERIFY(child > 0);
        UserDefaults store(storePath());
        for (int i = 0; i < kWrites; ++i) {
            store.setNumber(QStringLiteral("parent.%1").arg(i), i);
        }
        QVERIFY(store.writePending(kLockedOutBound));
        QVERIFY(store.lastWriteSucceeded());
        const std::optional<int> status = endOf(child);
        QVERIFY2(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0,
                 qPrintable(status ? QStringLiteral("wait status %1").arg(*status)
                                   : QStringLiteral("the writing child did not end")));

        UserDefaults reloaded(storePath());
        QStringList missing;
        for (int i = 0; i < kWrites; ++i) {
            for (const char* side : {"child", "parent"}) {
                const QString key = QStringLiteral("%1.%2").arg(QLatin1String(side)).arg(i);
                if (reloaded.number(key) != double(i)) {
                    missing << key;
                }
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    // A file damaged while the store is open is moved aside; the store's values start the new one.
    void fileDamagedWhileOpenIsMovedAsideAndRewritten() {
        UserDefaults store(storePath());
        store.setString("kept", "value");
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{ damaged");
        file.close();

        store.setString("new", "value");
        QVERIFY(!store.movedAsidePath().isEmpty());
        UserDefaults reloaded(storePath());
        QCOMPARE(reloaded.string("kept"), QStringLiteral("value"));
        QCOMPARE(reloaded.string("new"), QStringLiteral("value"));
    }

    // Nothing reaches a disk, and the store says so; only a store meant for a file is worth a warning
    // from the code that writes to it.
    void inMemoryStoreWritesNothing_data() {
        QTest::addColumn<bool>("byDesign");
        QTest::newRow("made without a file") << true;
        QTest::newRow("its file could not be moved aside") << false;
    }
    void inMemoryStoreWritesNothing() {
        QFETCH(bool, byDesign);
        QDir().mkpath(storeFolder());
        const QByteArray damaged("{ damaged");
        std::unique_ptr<UserDefaults> store;
        if (byDesign) {
            store = std::make_unique<UserDefaults>();
        } else {
            QFile file(storePath());
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(damaged) == damaged.size());
            file.close();
            QVERIFY(QFile::setPermissions(storeFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            const qb::test::ScopedFilePermissionChecks permissionChecks;
            store = std::make_unique<UserDefaults>(storePath());
        }
        QFile::setPermissions(storeFolder(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(store->isInMemoryByDesign(), byDesign);

        store->setNumber("n", 3);
        QCOMPARE(store->number("n"), 3.0);
        QVERIFY(!store->lastWriteSucceeded());
        if (byDesign) {
            QTest::failOnWarning(QRegularExpression("could not write"));
        } else {
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(R"(could not write "list" to ".*defaults\.json")"));
        }
        qb::storedwriting::writeJson(*store, "list", QStringList{"a"});
        QCOMPARE(store->data("list").has_value(), true);
        QFile file(storePath());
        QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(),
                 byDesign ? QByteArray() : damaged);
    }
};

QB_REGISTER_TEST(UserDefaultsTest);
#include "tst_UserDefaults.moc"
