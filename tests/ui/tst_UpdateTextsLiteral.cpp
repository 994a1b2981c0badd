/*
 * Offers an update whose version is HTML with an image tag, and checks that the interface shows it
 * letter by letter. A loopback server stands behind the image address and counts requests, so a
 * text item that read the markup would give itself away. The same version is followed through the
 * profile panel and then the update dialog.
 */
#include "InterfaceFixture.h"
#include "support/ReleaseFeed.h"
#include "support/TestRegistry.h"
#include "ui/shell/AccountLayer.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

using namespace qb;
using qb::test::InterfaceFixture;

namespace {

QByteArray tinyPng() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The feed is unsigned, so what it calls its version is outside text: shown as written, never as
// markup, and never a reason to fetch anything.
class UpdateTextsLiteralTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void markupInTheVersionIsShownAsWritten() {
        // Declared before the interface and so destroyed after it, which keeps the server alive as
        // long as the interface may call it.
        test::ReleaseFeed feed;
        test::LoopbackHttpServer& server = feed.server();
        // The image really exists at the address, so a fetch would succeed and be counted.
        server.serve(QStringLiteral("/t.png"), tinyPng());
        const QString version =
            QStringLiteral("<img src=\"%1\"><b>9</b>").arg(server.url(QStringLiteral("/t.png")).toString());
        // The offer is in place before the interface is built from feed.info().
        feed.offer(version);
        InterfaceFixture ui({.info = feed.info()});
        // An account is stored before the window is shown; openAccount() is then expected to lead
        // to the profile sheet.
        ui.accountSession().persist(AccountAuthResult{
            QStringLiteral("token-1"), QStringLiteral("2027-01-01"),
            AccountUser{QStringLiteral("u-1"), QStringLiteral("reader@example.com"), true, std::nullopt}});
        ui.model().completeRegionLanguageSetup();
        QVERIFY(ui.show());
        QTRY_COMPARE(ui.updates().availableUpdateVersionText(), version);

        // The profile's update panel, then the dialog of the person's own check.
        ui.shell().openAccount();
        QTRY_VERIFY(ui.isShown(QStringLiteral("accountProfileSheet")));
        QTRY_COMPARE(ui.item(QStringLiteral("accountLayer"))->opacity(), 1.0);
        ui.grab(QStringLiteral("update-markup-profile-en-1600x1020"));
        ui.shell().accountLayer()->close();
        // The layer must be gone before the dialog opens, so that the second picture shows the
        // dialog alone.
        QTRY_VERIFY(!ui.isShown(QStringLiteral("accountLayer")));
        ui.updateDialog().checkForUpdates();
        QTRY_COMPARE(ui.updateDialog().stage(), UpdateCheckDialog::Stage::updateAvailable);
        QTRY_VERIFY(ui.isShown(QStringLiteral("updateCheckDialog")));
        ui.grab(QStringLiteral("update-markup-dialog-en-1600x1020"));

        // Both texts are looked up after the account layer has closed, so the profile's item must
        // still exist then.
        for (const char* name : {"profileUpdateDetail", "updateDetail"}) {
            QQuickItem* detail = ui.item(QString::fromLatin1(name));
            QVERIFY2(detail, name);
            QVERIFY2(detail->property("text").toString().contains(version), name);
            QCOMPARE(detail->property("textFormat").toInt(), int(Qt::PlainText));
        }
        // Give a fetch the time it would take on loopback.
        QTest::qWait(500);
        QCOMPARE(server.requestCount(QStringLiteral("/t.png")), 0);
    }
};

QB_REGISTER_TEST(UpdateTextsLiteralTest);
#include "tst_UpdateTextsLiteral.moc"
