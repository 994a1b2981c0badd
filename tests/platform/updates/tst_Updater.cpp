/*
 * Runs the updater against a local HTTP server and a feed signed with a test key, from checking
 * for a newer version to verifying and keeping the downloaded file. A case sets up what the server
 * answers, starts a check or a download, and waits on signal spies for the outcome. Download cases
 * mostly parse a generated feed first and hand its first item to the updater, so parser and
 * downloader are tested together. Other cases call the feed parser alone with handwritten XML.
 */
#include "platform/updates/AppcastFeed.h"
#include "platform/updates/Updater.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestRegistry.h"
#include "support/UpdateFeedFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;
using qb::test::LoopbackHttpServer;
using qb::test::UpdateFeedFixture;

// Has to stand at global scope and ahead of the code that stores this type in a QVariant, as the
// table columns and value<UpdaterError>() do.
Q_DECLARE_METATYPE(qb::UpdaterError)

namespace {

// 29 bytes repeated 200 times give 5800, the size the length rows below are measured against.
const QByteArray kPayload = QByteArray("Quenterbloom release archive ").repeated(200);

// Each case builds its own, so no served path or downloaded file carries over. Declare it before
// the updater: the updater is then destroyed first, while the server and the folder still exist.
struct Rig {
    UpdateFeedFixture feed;
    LoopbackHttpServer server;
    QTemporaryDir downloads;

    std::unique_ptr<Updater> updater(const QString& currentVersion = QStringLiteral("10")) {
        return std::make_unique<Updater>(Updater::Settings{
            server.url(QStringLiteral("/appcast.xml")), feed.publicKey(), currentVersion, downloads.path()});
    }
    // The display text differs from the version compared: "11" is shown as "1.11", so a case can
    // tell which of the two it was given.
    UpdateFeedFixture::Release release(const QString& version,
                                       const QString& path = QStringLiteral("/r.tar.gz")) {
        return {version, QStringLiteral("1.") + version, server.url(path), kPayload};
    }
    // Hidden files are listed too, so a leftover partial download with a leading dot would not go
    // unnoticed.
    QStringList files() const { return QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

class UpdaterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the cases, so that signal spies can record arguments of this type.
    void initTestCase() { qRegisterMetaType<UpdaterError>(); }

    void checkReportsNewestVersionAboveOurs_data() {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("expected"); // empty: no update
        QTest::newRow("newer") << QStringList{"11"} << "1.11";
        QTest::newRow("same") << QStringList{"10"} << "";
        // As text "9" sorts after "10", so this row fails if versions are compared as strings
        // instead of numbers.
        QTest::newRow("older") << QStringList{"9"} << "";
        // The highest, 13, is neither first nor last, so picking by position gives the wrong
        // answer.
        QTest::newRow("newest of several, any order") << QStringList{"11", "13", "9", "12"} << "1.13";
        QTest::newRow("empty feed") << QStringList{} << "";
    }
    void checkReportsNewestVersionAboveOurs() {
        QFETCH(QStringList, offered);
        QFETCH(QString, expected);
        Rig rig;
        QList<UpdateFeedFixture::Release> releases;
        for (const QString& version : offered) {
            releases << rig.release(version);
        }
        rig.server.serve(QStringLiteral("/appcast.xml"), rig.feed.appcast(releases));
        auto updater = rig.updater();
        QSignalSpy found(updater.get(), &Updater::didFindValidUpdate);
        QSignalSpy notFound(updater.get(), &Updater::didNotFindUpdate);
        updater->checkForUpdatesInBackground();
        // The updater must be busy as soon as the call returns; the answer can only arrive once
        // the event loop runs in the wait below.
        QVERIFY(!updater->canCheckForUpdates());
        // Waiting for the sum ends on either outcome, so a wrong one fails at once instead of
        // after the timeout.
        QTRY_COMPARE(found.size() + notFound.size(), 1);
        QVERIFY(updater->canCheckForUpdates());
        if (expected.isEmpty()) {
            QCOMPARE(notFound.size(), 1);
            // This flag tells whether the person asked for the check. It is false for a background
            // check and true after checkForUpdates().
            QCOMPARE(notFound.first().at(0).toBool(), false);
        } else {
            const auto item = found.first().at(0).value<AppcastItem>();
            QCOMPARE(item.displayVersion, expected);
            QCOMPARE(found.first().at(1).toBool(), false);
        }
    }

    void goodDownloadIsVerifiedAndKept() {
        Rig rig;
        rig.server.serve(QStringLiteral("/r.tar.gz"), kPayload);
        auto updater = rig.updater();
        QSignalSpy finished(updater.get(), &Updater::downloadFinished);
        QSignalSpy failed(updater.get(), &Updater::downloadFailed);
        const auto items = appcast::parse(rig.feed.appcast({rig.release(QStringLiteral("11"))}));
        QVERIFY(items && items->size() == 1);
        updater->downloadUpdate(items->first());
        QTRY_COMPARE(finished.size() + failed.size(), 1);
        QCOMPARE(failed.size(), 0);
        const QString path = finished.first().at(0).toString();
        QCOMPARE(QFileInfo(path).absolutePath(), QDir(rig.downloads.path()).absolutePath());
        // Exactly one file, named after the last part of the address, also shows that no temporary
        // file stayed behind.
        QCOMPARE(rig.files(), QStringList{QStringLiteral("r.tar.gz")});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kPayload);
        // A downloaded file must not be executable for anyone.
        QCOMPARE(file.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther),
                 QFile::Permissions());
    }

    // Every broken download leaves nothing behind in the folder.
    void badDownloadsAreRefusedAndDeleted_data() {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<bool>("otherKey");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<UpdaterError>("error");
        QByteArray tampered = kPayload;
        // Replaces one byte and keeps the length, so only the signature can give the change away.
        tampered[10] = 'X';
        QTest::newRow("tampered") << tampered << false << qint64(-1) << UpdaterError::signatureInvalid;
        QTest::newRow("signed by another key")
            << kPayload << true << qint64(-1) << UpdaterError::signatureInvalid;
        // 5804 bytes arrive where 5800 were announced. The expected error is a failed download,
        // not a bad signature, so the length has to be judged first.
        QTest::newRow("longer than announced")
            << kPayload + "more" << false << qint64(kPayload.size()) << UpdaterError::downloadFailed;
        // Only 100 of the 5800 announced bytes arrive; a short body must not pass for a complete
        // one.
        QTest::newRow("shorter than announced")
            << kPayload.left(100) << false << qint64(kPayload.size()) << UpdaterError::downloadFailed;
    }
    void badDownloadsAreRefusedAndDeleted() {
        QFETCH(QByteArray, served);
        QFETCH(bool, otherKey);
        QFETCH(qint64, announced);
        QFETCH(UpdaterError, error);
        Rig rig;
        rig.server.serve(QStringLiteral("/r.tar.gz"), served);
        auto release = rig.release(QStringLiteral("11"));
        release.signedWithOtherKey = otherKey;
        release.length = announced;
        const auto items = appcast::parse(rig.feed.appcast({release}));
        auto updater = rig.updater();
        QSignalSpy finished(updater.get(), &Updater::downloadFinished);
        QSignalSpy failed(updater.get(), &Updater::downloadFailed);
        updater->downloadUpdate(items->first());
        QTRY_COMPARE(finished.size() + failed.size(), 1);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).value<UpdaterError>(), error);
        QCOMPARE(rig.files(), QStringList());
        // A refused download must leave the updater ready for another try.
        QVERIFY(updater->canCheckForUpdates());
    }

    void addressesOtherThanHttpsOrLoopbackAreRefused() {
        Rig rig;
        Updater updater({QUrl(QStringLiteral("http://updates.example.invalid/appcast.xml")),
                         rig.feed.publicKey(), QStringLiteral("10"), rig.downloads.path()});
        QSignalSpy failed(&updater, &Updater::checkFailed);
        updater.checkForUpdates();
        // Compared without waiting: the address is refused inside the call itself, before any
        // request goes out.
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).value<UpdaterError>(), UpdaterError::insecureAddress);
        QCOMPARE(failed.first().at(1).toBool(), true);

        AppcastItem item;
        item.version = QStringLiteral("11");
        // A loopback host is not enough by itself; the scheme has to be acceptable as well.
        item.url = QUrl(QStringLiteral("ftp://127.0.0.1/r.tar.gz"));
        QSignalSpy downloadFailed(&updater, &Updater::downloadFailed);
        updater.downloadUpdate(item);
        QCOMPARE(downloadFailed.size(), 1);
        QCOMPARE(downloadFailed.first().at(0).value<UpdaterError>(), UpdaterError::insecureAddress);
    }

    // The first address is loopback and allowed, so the refusal must come from checking the
    // redirect's target too. This needs a round trip to the server, hence the wait.
    void redirectToPlainHttpElsewhereIsRefused() {
        Rig rig;
        rig.server.serve(QStringLiteral("/appcast.xml"),
                         {302, {}, "http://updates.example.invalid/appcast.xml"});
        auto updater = rig.updater();
        QSignalSpy failed(updater.get(), &Updater::checkFailed);
        updater->checkForUpdates();
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).value<UpdaterError>(), UpdaterError::insecureAddress);
    }

    void hostileFeedsFailCleanly_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<UpdaterError>("error");
        QTest::newRow("not xml") << 200 << QByteArray("<rss><channel><item>") << UpdaterError::unreadableFeed;
        QTest::newRow("huge") << 200 << QByteArray(Updater::kMaxFeedBytes + 10, ' ')
                              << UpdaterError::unreadableFeed;
        // An error status is reported as a network failure, whatever the body holds.
        QTest::newRow("server error") << 500 << QByteArray("boom") << UpdaterError::network;
    }
    void hostileFeedsFailCleanly() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(UpdaterError, error);
        Rig rig;
        rig.server.serve(QStringLiteral("/appcast.xml"), {status, body, {}});
        auto updater = rig.updater();
        QSignalSpy failed(updater.get(), &Updater::checkFailed);
        QSignalSpy notFound(updater.get(), &Updater::didNotFindUpdate);
        updater->checkForUpdates();
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).value<UpdaterError>(), error);
        // A failed check must not also claim that there is no update, or the person would believe
        // they are up to date.
        QCOMPARE(notFound.size(), 0);
        QVERIFY(updater->canCheckForUpdates());
    }

    void feedItemsWithoutVersionOrAddressAreSkipped() {
        // The first item lacks a version, the second an address and the third an enclosure; only
        // the fourth has what is needed. "&#47;" is a slash once the XML is parsed. The length of
        // -3 must come out as 0.
        const QByteArray xml = R"(<rss xmlns:s="x"><channel>
            <item><enclosure url="https:&#47;&#47;a/x.tgz" length="5"/></item>
            <item><enclosure s:version="7"/></item>
            <item><title>no enclosure</title><s:version>8</s:version></item>
            <item><s:version>9</s:version><s:shortVersionString>2.0</s:shortVersionString>
                  <enclosure url="https:&#47;&#47;a/y.tgz" length="-3" s:edSignature="AAAA"/></item>
            </channel></rss>)";
        const auto items = appcast::parse(xml);
        QVERIFY(items);
        QCOMPARE(items->size(), 1);
        QCOMPARE(items->first().version, QStringLiteral("9"));
        QCOMPARE(items->first().displayVersion, QStringLiteral("2.0"));
        QCOMPARE(items->first().length, 0);
    }

    // A release's file is the enclosure directly in its item; the enclosures of delta updates, before
    // or after it, are other files.
    void deltaEnclosuresAreIgnored_data() {
        QTest::addColumn<QByteArray>("item");
        const QByteArray own = R"(<enclosure url="https:&#47;&#47;a.example/full.zip" length="500"
            s:version="12" s:shortVersionString="1.2" s:edSignature="AAAA"/>)";
        const QByteArray deltas = R"(<s:deltas>
            <enclosure url="https:&#47;&#47;a.example/delta-10.bin" length="40" s:version="12"
                s:deltaFrom="10" s:edSignature="BBBB"/>
            <enclosure url="https:&#47;&#47;a.example/delta-11.bin" length="30" s:version="12"
                s:deltaFrom="11" s:edSignature="CCCC"/></s:deltas>)";
        // The two orders work together: a parser that keeps the last enclosure fails this row, one
        // that keeps the first fails the next.
        QTest::newRow("deltas after") << "<item>" + own + deltas + "</item>";
        QTest::newRow("deltas before") << "<item>" + deltas + own + "</item>";
    }
    void deltaEnclosuresAreIgnored() {
        QFETCH(QByteArray, item);
        const auto items = appcast::parse(R"(<rss xmlns:s="x"><channel>)" + item + "</channel></rss>");
        QVERIFY(items);
        QCOMPARE(items->size(), 1);
        const AppcastItem& release = items->first();
        QCOMPARE(release.url, QUrl(QStringLiteral("https://a.example/full.zip")));
        QCOMPARE(release.length, 500);
        // The feed carries the signature as base64, while the item holds the decoded bytes.
        QCOMPARE(release.edSignature, QByteArray::fromBase64("AAAA"));
        QCOMPARE(release.version, QStringLiteral("12"));
        QCOMPARE(release.displayVersion, QStringLiteral("1.2"));
    }

    // The feed is unsigned: its version texts are cut like any outside message, and markup in them
    // stays text.
    void feedVersionTextsAreCut() {
        const QString longVersion = QStringLiteral("9").repeated(200000);
        const QString tagged = QStringLiteral("<b>9</b>");
        // Escaping makes the tags reach the parser as character data, so "<b>9</b>" must come back
        // literally and not as an element. The second item has no short version, so its display
        // text falls back to the long version and must be cut as well.
        const QByteArray xml = "<rss xmlns:s=\"x\"><channel><item><s:shortVersionString>" +
                               tagged.toHtmlEscaped().toUtf8() + "</s:shortVersionString>" +
                               "<enclosure url=\"https://a.example/r.zip\" s:version=\"" +
                               longVersion.toUtf8() + "\"/></item>" +
                               "<item><enclosure url=\"https://a.example/s.zip\" s:version=\"" +
                               longVersion.toUtf8() + "\"/></item></channel></rss>";
        const auto items = appcast::parse(xml);
        QVERIFY(items);
        QCOMPARE(items->size(), 2);
        QCOMPARE(items->at(0).displayVersion, tagged);
        QCOMPARE(items->at(0).version.size(), appcast::kMaximumTextLength);
        QCOMPARE(items->at(1).displayVersion.size(), appcast::kMaximumTextLength);
    }

    // Without a file name in the address the version names the file, but only its plain characters
    // reach the name.
    void versionNamesAFileOnlyWithSafeCharacters() {
        Rig rig;
        rig.server.serve(QStringLiteral("/releases/"), kPayload);
        auto updater = rig.updater();
        QSignalSpy finished(updater.get(), &Updater::downloadFinished);
        QSignalSpy failed(updater.get(), &Updater::downloadFailed);
        // The address ends in a slash and so offers no file name. In the version "../../evil/.."
        // each slash becomes "_" and the dots stay, giving ".._.._evil_..", which is a single name
        // and no longer a path.
        const auto items = appcast::parse(rig.feed.appcast(
            {{QStringLiteral("../../evil/.."), {}, rig.server.url(QStringLiteral("/releases/")), kPayload}}));
        QVERIFY(items && items->size() == 1);
        updater->downloadUpdate(items->first());
        QTRY_COMPARE(finished.size() + failed.size(), 1);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(rig.files(), QStringList{QStringLiteral("Quenterbloom-update-.._.._evil_..")});
        QCOMPARE(QFileInfo(finished.first().at(0).toString()).absolutePath(),
                 QDir(rig.downloads.path()).absolutePath());
    }

    void downloadNameStaysInsideTheFolder() {
        Rig rig;
        // Decoded, this reads "../../.evil name.sh". The folders and the leading dot are dropped
        // and the space becomes "_", which leaves "evil_name.sh".
        rig.server.serve(QStringLiteral("/..%2F..%2F.evil%20name.sh"), kPayload);
        rig.server.serve(QStringLiteral("/r.tar.gz"), kPayload);
        // Takes the name the second download would use. The new file must step aside as
        // "r-2.tar.gz", with the number ahead of the whole ".tar.gz" ending.
        QFile existing(QDir(rig.downloads.path()).filePath(QStringLiteral("r.tar.gz")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("the person's own file");
        existing.close();

        auto updater = rig.updater();
        QSignalSpy finished(updater.get(), &Updater::downloadFinished);
        for (const QString& path :
             {QStringLiteral("/..%2F..%2F.evil%20name.sh"), QStringLiteral("/r.tar.gz")}) {
            const auto items = appcast::parse(rig.feed.appcast({rig.release(QStringLiteral("11"), path)}));
            updater->downloadUpdate(items->first());
            // One updater serves both downloads, so the first has to finish before the next
            // begins. The wait relies on the updater counting as busy from the moment
            // downloadUpdate() returns.
            QTRY_VERIFY(updater->canCheckForUpdates());
        }
        QCOMPARE(finished.size(), 2);
        QStringList files = rig.files();
        // Sorts by character code to match the list below, where "-" comes before "."; the folder
        // listing may use another order.
        files.sort();
        QCOMPARE(files, (QStringList{"evil_name.sh", "r-2.tar.gz", "r.tar.gz"}));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("the person's own file"));
    }
};

QB_REGISTER_TEST(UpdaterTest);
#include "tst_Updater.moc"
