/*
 * Runs SoftwareUpdateService and UpdateCheckDialog against a loopback server that hands out an
 * update feed and a release file. Each test builds a Rig, chooses what is offered, then creates a
 * service, which makes a quiet check by itself once the event loop runs. Tests of the dialog wait
 * until that check is over, then press its buttons and follow its stages from checking to
 * downloaded, failed or upToDate. Texts are compared in English and, in several tests, in Chinese,
 * switched by a flag that the Rig shares with service and dialog.
 */
#include "appmodel/updates/SoftwareUpdateService.h"
#include "appmodel/updates/UpdateCheckDialog.h"
#include "platform/desktop/FileRevealer.h"
#include "platform/updates/Updater.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestRegistry.h"
#include "support/UpdateFeedFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;
using qb::test::LoopbackHttpServer;
using qb::test::UpdateFeedFixture;

namespace {

// 21 bytes repeated 100 times, so 2100 bytes in all.
const QByteArray kPayload = QByteArray("signed release bytes ").repeated(100);

// Notes the paths it is given instead of opening anything, so a test can check that a file was
// shown once, or not at all.
class RecordingRevealer : public FileRevealer {
public:
    void reveal(const QString& path) override { shown << path; }
    QStringList shown;
};

// Must be declared before the service and dialog that use it, so that it is destroyed after them:
// they hold its language callback, and the dialog is also given its revealer.
struct Rig {
    UpdateFeedFixture feed;
    LoopbackHttpServer server;
    QTemporaryDir downloads;
    bool chinese = false;
    RecordingRevealer revealer;

    // The callback captures this Rig and reads the flag when called, so a test can switch language
    // midway by setting chinese; the Rig must stay at the same address meanwhile.
    UpdateTextLanguage language() {
        return UpdateTextLanguage([this] { return chinese; });
    }
    // The installed build is 10, which decides what counts as newer: offers of 11 and 12 are
    // updates, an offer of 10 is not.
    QJsonObject info(const QString& feedPath = QStringLiteral("/appcast.xml")) const {
        return {{"SUFeedURL", server.url(feedPath).toString()},
                {"SUPublicEDKey", feed.publicKeyBase64()},
                {"CFBundleShortVersionString", "1.0"},
                {"CFBundleVersion", "10"}};
    }
    // The feed entry is always built from kPayload, whatever bytes are served. Passing other bytes
    // therefore yields a download that does not match its feed entry. The display version stays
    // 2.0 for each offer, so only the build number tells them apart.
    void offer(const QString& version, const QByteArray& served = kPayload) {
        server.serve(QStringLiteral("/r.zip"), served);
        server.serve(
            QStringLiteral("/appcast.xml"),
            feed.appcast({{version, QStringLiteral("2.0"), server.url(QStringLiteral("/r.zip")), kPayload}}));
    }
    std::unique_ptr<SoftwareUpdateService> service() {
        return std::make_unique<SoftwareUpdateService>(info(), downloads.path(), language());
    }
};

} // namespace

class SoftwareUpdateServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unconfiguredServiceHasNoUpdaterAndSaysSo_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("command");
        QTest::newRow("english")
            << false << "Enabled in Public Release"
            << "This test build does not include the update signing key yet. Public signed "
               "releases will enable updates automatically."
            << "Check for Updates...";
        QTest::newRow("chinese") << true << "正式发布后开启"
                                 << "当前测试包还没有写入更新签名公钥，正式签名发布包会自动开启。"
                                 << "检查更新...";
    }
    void unconfiguredServiceHasNoUpdaterAndSaysSo() {
        QFETCH(bool, chinese);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(QString, command);
        Rig rig;
        rig.chinese = chinese;
        QJsonObject info = rig.info();
        // The feed address stays valid, so the unusable key alone makes the service unconfigured.
        info[QStringLiteral("SUPublicEDKey")] = QStringLiteral("REPLACE_WITH_KEY");
        SoftwareUpdateService service(info, rig.downloads.path(), rig.language());
        QVERIFY(!service.isConfigured());
        QVERIFY(!service.updater());
        QVERIFY(!service.canCheckForUpdates());
        QCOMPARE(service.updateStatusTitle(), title);
        QCOMPARE(service.updateStatusDetail(), detail);
        QCOMPARE(service.checkForUpdatesTitle(), command);
        QCOMPARE(service.currentVersionText(), QStringLiteral("v1.0 (10)"));
        // No quiet check goes out either.
        QTest::qWait(50);
        // The feed is reachable at this path, so a count of zero means that no check was sent
        // rather than that one failed.
        QCOMPARE(rig.server.requestCount(QStringLiteral("/appcast.xml")), 0);

        RecordingRevealer revealer;
        UpdateCheckDialog dialog(service, revealer, rig.language());
        // With no updater behind the service, asking for a check must leave the dialog closed.
        dialog.checkForUpdates();
        QVERIFY(!dialog.isVisible());
    }

    // The quiet start-up check publishes the version; a later check that finds nothing clears it.
    void backgroundCheckPublishesThenClearsTheVersion() {
        Rig rig;
        rig.offer(QStringLiteral("11"));
        auto service = rig.service();
        QVERIFY(service->isConfigured());
        QCOMPARE(service->updateStatusTitle(), QStringLiteral("Update Channel Enabled"));
        QCOMPARE(service->updateStatusDetail(),
                 QStringLiteral("Checks for new versions from the official Quenterbloom channel."));
        // Attached before the event loop first turns, so it also catches the change made by the
        // start-up check.
        QSignalSpy versionChanged(service.get(), &SoftwareUpdateService::availableUpdateVersionChanged);
        QTRY_VERIFY(service->hasAvailableUpdate());
        QCOMPARE(service->availableUpdateVersionText(), QStringLiteral("2.0"));
        QCOMPARE(service->updateStatusTitle(), QStringLiteral("Update Available"));
        QCOMPARE(
            service->updateStatusDetail(),
            QStringLiteral("Quenterbloom 2.0 is available. Check for updates to download and install it."));
        // Nothing tells the service about the switch; the next reads of its texts must already
        // follow it.
        rig.chinese = true;
        QCOMPARE(service->updateStatusTitle(), QStringLiteral("发现新版本"));
        QCOMPARE(service->updateStatusDetail(),
                 QStringLiteral("发现 Quenterbloom 2.0，点击检查更新即可下载并安装。"));

        // Build 10 equals the installed one, so this feed offers nothing new although its display
        // version is still 2.0.
        rig.offer(QStringLiteral("10"));
        service->updater()->checkForUpdates();
        QTRY_VERIFY(!service->hasAvailableUpdate());
        // One change when 2.0 appeared and one when it was cleared.
        QCOMPARE(versionChanged.size(), 2);
        QCOMPARE(service->updateStatusTitle(), QStringLiteral("更新通道已开启"));
    }

    void failedCheckKeepsTheKnownVersion() {
        Rig rig;
        rig.offer(QStringLiteral("11"));
        auto service = rig.service();
        QTRY_VERIFY(service->hasAvailableUpdate());
        // Replaces the feed with a server error at the same path, so the next check ends without
        // an answer about versions.
        rig.server.serve(QStringLiteral("/appcast.xml"), {500, "down", {}});
        QSignalSpy failed(service->updater(), &Updater::checkFailed);
        service->updater()->checkForUpdates();
        QTRY_COMPARE(failed.size(), 1);
        // Only a check that succeeds and finds nothing may clear the version; a failed one proves
        // nothing about it.
        QVERIFY(service->hasAvailableUpdate());
    }

    void personsCheckDownloadsVerifiesAndShowsTheFile() {
        Rig rig;
        rig.offer(QStringLiteral("11"));
        auto service = rig.service();
        // Both conditions are needed: the quiet check must have found the version and also have
        // ended, since no new check can start while one is running.
        QTRY_VERIFY(service->canCheckForUpdates() && service->hasAvailableUpdate());
        UpdateCheckDialog dialog(*service, rig.revealer, rig.language());
        QSignalSpy canCheck(service.get(), &SoftwareUpdateService::canCheckForUpdatesChanged);

        dialog.checkForUpdates();
        // Compared without waiting, because the stage must change within the call itself, before a
        // reply can arrive.
        QCOMPARE(dialog.stage(), UpdateCheckDialog::Stage::checking);
        QVERIFY(!service->canCheckForUpdates());
        QCOMPARE(dialog.primaryButtonTitle(), QStringLiteral("Cancel"));
        QTRY_COMPARE(dialog.stage(), UpdateCheckDialog::Stage::updateAvailable);
        QVERIFY(service->canCheckForUpdates());
        // Checking becomes unavailable when the check starts and available again when it ends, so
        // at least two signals are due.
        QVERIFY(canCheck.size() >= 2);
        QVERIFY(dialog.detail().contains(QStringLiteral("2.0")));
        QVERIFY(dialog.detail().contains(QStringLiteral("v1.0 (10)")));
        QCOMPARE(dialog.primaryButtonTitle(), QStringLiteral("Download"));
        QCOMPARE(dialog.secondaryButtonTitle(), QStringLiteral("Later"));

        dialog.activatePrimary();
        QCOMPARE(dialog.stage(), UpdateCheckDialog::Stage::downloading);
        QTRY_COMPARE(dialog.stage(), UpdateCheckDialog::Stage::downloaded);
        // Comparing the whole list shows that the file was revealed exactly once.
        QCOMPARE(rig.revealer.shown, QStringList{dialog.downloadedPath()});
        QCOMPARE(QFileInfo(dialog.downloadedPath()).fileName(), QStringLiteral("r.zip"));
        rig.chinese = true;
        QCOMPARE(dialog.title(), QStringLiteral("更新已下载"));
        QCOMPARE(dialog.primaryButtonTitle(), QStringLiteral("好"));
        // The same button that started the download now closes the dialog, as its action depends
        // on the stage.
        dialog.activatePrimary();
        QVERIFY(!dialog.isVisible());
    }

    void tamperedDownloadIsDeletedAndReported_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::newRow("english") << false << "Update Failed"
                                 << "The downloaded file failed the signature check and was deleted.";
        QTest::newRow("chinese") << true << "更新失败"
                                 << "下载的文件未通过签名校验，已被删除。";
    }
    void tamperedDownloadIsDeletedAndReported() {
        QFETCH(bool, chinese);
        QFETCH(QString, title);
        QFETCH(QString, detail);
        Rig rig;
        rig.chinese = chinese;
        QByteArray tampered = kPayload;
        // Changes one byte and keeps the length at 2100, so a size comparison could not notice it.
        // Writing to the copy detaches it, which leaves kPayload intact.
        tampered[0] = '#';
        rig.offer(QStringLiteral("11"), tampered);
        auto service = rig.service();
        QTRY_VERIFY(service->canCheckForUpdates() && service->hasAvailableUpdate());
        UpdateCheckDialog dialog(*service, rig.revealer, rig.language());
        dialog.checkForUpdates();
        QTRY_COMPARE(dialog.stage(), UpdateCheckDialog::Stage::updateAvailable);
        dialog.activatePrimary();
        QTRY_COMPARE(dialog.stage(), UpdateCheckDialog::Stage::failed);
        QCOMPARE(dialog.title(), title);
        QCOMPARE(dialog.detail(), detail);
        QVERIFY(rig.revealer.shown.isEmpty());
        // Hidden files are listed too, so a leftover partial file under a dotted name would also
        // fail the test.
        QCOMPARE(QDir(rig.downloads.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void upToDateAndLaterCloseTheDialog() {
        Rig rig;
        rig.offer(QStringLiteral("10"));
        auto service = rig.service();
        QTRY_VERIFY(service->canCheckForUpdates());
        UpdateCheckDialog dialog(*service, rig.revealer, rig.language());
        dialog.checkForUpdates();
        QTRY_COMPARE(dialog.stage(), UpdateCheckDialog::Stage::upToDate);
        QCOMPARE(dialog.detail(), QStringLiteral("Quenterbloom v1.0 (10) is the newest version available."));
        QCOMPARE(dialog.secondaryButtonTitle(), QString());
        dialog.activatePrimary();
        QVERIFY(!dialog.isVisible());

        // The closed dialog is used again, so a second check must start afresh from the upToDate
        // stage.
        rig.offer(QStringLiteral("12"));
        dialog.checkForUpdates();
        QTRY_COMPARE(dialog.stage(), UpdateCheckDialog::Stage::updateAvailable);
        dialog.activateSecondary();
        QVERIFY(!dialog.isVisible());
        // Finding an update must not fetch it; the release is requested only after the primary
        // button is pressed.
        QCOMPARE(rig.server.requestCount(QStringLiteral("/r.zip")), 0);
    }

    void nonHttpsFeedIsRefusedWithItsOwnText() {
        Rig rig;
        QJsonObject info = rig.info();
        info[QStringLiteral("SUFeedURL")] = QStringLiteral("http://updates.example.invalid/appcast.xml");
        SoftwareUpdateService service(info, rig.downloads.path(), rig.language());
        // A usable key is enough to count as configured; the address is judged when a check is
        // made.
        QVERIFY(service.isConfigured());
        QTRY_VERIFY(service.canCheckForUpdates());
        UpdateCheckDialog dialog(service, rig.revealer, rig.language());
        dialog.checkForUpdates();
        // No waiting here: the refusal must come within the call, without a network round trip.
        QCOMPARE(dialog.stage(), UpdateCheckDialog::Stage::failed);
        QCOMPARE(dialog.detail(),
                 QStringLiteral("The update address is not a secure HTTPS address, so it was refused."));
        QVERIFY(!service.hasAvailableUpdate());
    }
};

QB_REGISTER_TEST(SoftwareUpdateServiceTest);
#include "tst_SoftwareUpdateService.moc"
