/*
 * Tests the layers that lie over the pages: the deletion dialog and the language and region setup
 * sheet. No page button opens them here; a test sets the state behind a layer, a pending deletion
 * or a stored e-mail, and waits for the layer to reach full opacity. Clicks in the dialog are then
 * checked against the model and the stored defaults. Fades take time, so appearing and vanishing
 * are polled, while model changes are checked right after the click.
 */
#include "InterfaceFixture.h"
#include "appmodel/records/StoredKeys.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;
using qb::test::InterfaceFixture;

namespace {

// Builds a request whose message is too long for one line of the dialog, which the line count
// check relies on. Shortening the text could make that check fail.
DeletionConfirmation longRequest() {
    DeletionConfirmation request;
    request.title = QStringLiteral("Remove this colour?");
    request.message =
        QStringLiteral("The colour is removed from your saved colours. Folders that already wear it "
                       "keep their icons; only the entry in this list goes away.");
    request.confirmTitle = QStringLiteral("Remove");
    request.target = deletiontarget::SavedSwatch{};
    return request;
}

} // namespace

class OverlayLayersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A dialog is built only while its layer is on screen: none at start.
    void hiddenDialogsAreNotBuilt() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        for (const char* name : {"appMenu", "deletionSheet", "regionSetupSheet", "aboutDialog",
                                 "updateCheckDialog", "userAccountSheet", "accountProfileSheet"}) {
            // The name doubles as the failure message, so a failing run tells which dialog was
            // built too early.
            QVERIFY2(!ui.item(QLatin1String(name)), name);
        }
    }

    // The pending request shows over the page; the backdrop blocks clicks without closing; Cancel
    // clears the request through the model and the layer fades out, letting the dialog go.
    void deletionDialogShowsTheRequestAndCancels() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        QVERIFY(!ui.isShown(QStringLiteral("deletionLayer")));

        // Setting the request in the model is all it takes to show the layer; no asset or colour
        // has to exist.
        ui.model().deletions().setPendingDeletion(longRequest());
        QTRY_COMPARE(ui.item(QStringLiteral("deletionLayer"))->opacity(), 1.0);
        QCOMPARE(ui.item(QStringLiteral("deletionLayer"))->z(), 50.0);
        QCOMPARE(ui.sceneRect(QStringLiteral("deletionSheet")).width(), 420.0);
        QCOMPARE(ui.item(QStringLiteral("deletionTitle"))->property("text").toString(),
                 QStringLiteral("Remove this colour?"));
        // The long message wraps and is never cut.
        QVERIFY(ui.item(QStringLiteral("deletionMessage"))->property("lineCount").toInt() >= 2);
        QCOMPARE(ui.item(QStringLiteral("deletionCancelButton"))->property("title").toString(),
                 QStringLiteral("Cancel"));
        QCOMPARE(ui.item(QStringLiteral("deletionConfirmButton"))->property("title").toString(),
                 QStringLiteral("Remove"));
        ui.grab(QStringLiteral("deletion-en-1600x1020"));

        // A click on the dimmed window, here over the rail, leaves the dialog and the page alone.
        const QString pageBefore = ui.model().property("currentPage").toString();
        // The click is sent to the window at the rail entry's centre, so it lands on whatever lies
        // on top there. If the backdrop let it through, the current page would change and the
        // comparison below would fail.
        QTest::mouseClick(ui.window(), Qt::LeftButton, {},
                          ui.sceneRect(QStringLiteral("rail.templates")).center().toPoint());
        QVERIFY(ui.model().deletions().pendingDeletion().has_value());
        QCOMPARE(ui.model().property("currentPage").toString(), pageBefore);

        ui.click(QStringLiteral("deletionCancelButton"));
        // The request is gone at once, but the layer still has to fade. The sheet is looked up
        // last because it is let go only after the layer is hidden.
        QVERIFY(!ui.model().deletions().pendingDeletion().has_value());
        QTRY_VERIFY(!ui.isShown(QStringLiteral("deletionLayer")));
        QTRY_VERIFY(!ui.item(QStringLiteral("deletionSheet")));
    }

    // The setup sheet shows for a stored e-mail (a single space counts) until completed; the account
    // dialog hides it; a language pressed in it applies at once; Continue stores the completion.
    void setupSheetChoosesLanguageAndCompletes() {
        // The first option selects Chinese, so the later press on English is a real change of
        // language.
        InterfaceFixture ui(InterfaceFixture::Options{true, {}, {}});
        QVERIFY(ui.show());
        QVERIFY(!ui.isShown(QStringLiteral("regionSetupLayer")));
        // The e-mail is written while the window is already up, so the layer has to follow the
        // change and not just the value found at start.
        ui.defaults().setString(QLatin1String(ShellModel::kAccountEmailKey), QStringLiteral(" "));
        QTRY_COMPARE(ui.item(QStringLiteral("regionSetupLayer"))->opacity(), 1.0);
        QCOMPARE(ui.item(QStringLiteral("regionSetupLayer"))->z(), 70.0);
        QCOMPARE(ui.item(QStringLiteral("setupTitle"))->property("text").toString(),
                 QStringLiteral("选择语言与国家/地区"));

        // A pending deletion lies below the setup sheet.
        DeletionConfirmation request = longRequest();
        ui.model().deletions().setPendingDeletion(request);
        QTRY_COMPARE(ui.item(QStringLiteral("deletionLayer"))->opacity(), 1.0);
        QVERIFY(ui.item(QStringLiteral("deletionLayer"))->z() <
                ui.item(QStringLiteral("regionSetupLayer"))->z());
        ui.grab(QStringLiteral("setup-zh-1600x1020"));
        // Cancelled through the model because the dialog's own button lies beneath the setup
        // sheet, 50 against 70 in z order.
        ui.model().cancelPendingDeletion();

        // The account sheet only hides the setup layer. Closing it brings the layer back, since
        // the setup has not been completed yet.
        ui.shell().setUserAccountSheetPresented(true);
        QTRY_VERIFY(!ui.isShown(QStringLiteral("regionSetupLayer")));
        ui.shell().setUserAccountSheetPresented(false);
        QTRY_COMPARE(ui.item(QStringLiteral("regionSetupLayer"))->opacity(), 1.0);

        ui.click(QStringLiteral("language.english"));
        // No waiting here: the preference and the texts of the open sheet must have switched by
        // the time the click returns.
        QCOMPARE(ui.model().property("appLanguagePreference").toString(), QStringLiteral("english"));
        QCOMPARE(ui.item(QStringLiteral("setupTitle"))->property("text").toString(),
                 QStringLiteral("Choose Language & Country/Region"));
        QCOMPARE(ui.item(QStringLiteral("setupContinueButton"))->property("title").toString(),
                 QStringLiteral("Continue"));
        QVERIFY(ui.show(900, 680)); // the narrow window, for the grab
        ui.grab(QStringLiteral("setup-en-900x680"));

        // The list is ordered by English names now; choosing its first entry sets the country.
        const QVariantMap first = ui.shell().regionSetup()->countryOptions().constFirst().toMap();
        // The code identifies the row, whose item is named "country." plus the code, and it is
        // also what the model stores. The name is only for display.
        const QString code = first.value(QStringLiteral("code")).toString();
        ui.click(QStringLiteral("countryField"));
        // The rows show once the field has opened its list, so the click has to wait for the row.
        QTRY_VERIFY(ui.isShown(QStringLiteral("country.") + code));
        ui.click(QStringLiteral("country.") + code);
        QCOMPARE(ui.model().storeCountryCode(), code);
        QCOMPARE(ui.item(QStringLiteral("countryName"))->property("text").toString(),
                 first.value(QStringLiteral("name")).toString());

        ui.click(QStringLiteral("setupContinueButton"));
        QVERIFY(ui.model().hasCompletedRegionLanguageSetup());
        // Compared as an optional holding true, so a key that was never written fails just as a
        // stored false does. The language chosen earlier must survive the completion.
        QCOMPARE(ui.defaults().boolean(storedkeys::kRegionLanguageSetupCompleted), std::optional<bool>(true));
        QCOMPARE(ui.model().property("appLanguagePreference").toString(), QStringLiteral("english"));
        QTRY_VERIFY(!ui.isShown(QStringLiteral("regionSetupLayer")));
    }

    // Each row runs the test below once with its own language and size. English at 1600x1020 is
    // left out; deletionDialogShowsTheRequestAndCancels already grabs a picture under that name.
    void deletionDialogGrabs_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        QTest::newRow("zh wide") << true << QSize(1600, 1020);
        QTest::newRow("en narrow") << false << QSize(900, 680);
        QTest::newRow("zh narrow") << true << QSize(900, 680);
    }
    void deletionDialogGrabs() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        InterfaceFixture ui(InterfaceFixture::Options{chinese, {}, {}});
        QVERIFY(ui.show(size.width(), size.height()));
        DeletionConfirmation request = longRequest();
        // The request's texts are shown as given, so they are replaced here by hand. The Cancel
        // label is not part of the request and follows the app's language, which is why it is the
        // one compared below.
        if (chinese) {
            request.title = QStringLiteral("删除这个颜色？");
            request.message = QStringLiteral(
                "该颜色会从已保存的颜色中移除。已经使用它的文件夹保留图标，只移除列表中的这一项。");
            request.confirmTitle = QStringLiteral("删除");
        }
        ui.model().deletions().setPendingDeletion(request);
        QTRY_COMPARE(ui.item(QStringLiteral("deletionLayer"))->opacity(), 1.0);
        QCOMPARE(ui.item(QStringLiteral("deletionCancelButton"))->property("title").toString(),
                 chinese ? QStringLiteral("取消") : QStringLiteral("Cancel"));
        // The row "zh narrow" gives deletion-zh-900x680, for example.
        ui.grab(QStringLiteral("deletion-%1-%2x%3")
                    .arg(chinese ? QStringLiteral("zh") : QStringLiteral("en"))
                    .arg(size.width())
                    .arg(size.height()));
    }
};

QB_REGISTER_TEST(OverlayLayersTest);
#include "tst_OverlayLayers.moc"
