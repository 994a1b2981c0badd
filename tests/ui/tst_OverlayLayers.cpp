#include "InterfaceFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;
using qb::test::InterfaceFixture;

namespace {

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
    // The pending request shows over the page; the backdrop blocks clicks without closing; Cancel
    // clears the request through the model and the layer fades out.
    void deletionDialogShowsTheRequestAndCancels() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        QVERIFY(!ui.isShown(QStringLiteral("deletionLayer")));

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
        QTest::mouseClick(ui.window(), Qt::LeftButton, {},
                          ui.sceneRect(QStringLiteral("rail.templates")).center().toPoint());
        QVERIFY(ui.model().hasPendingDeletion());
        QCOMPARE(ui.model().property("currentPage").toString(), pageBefore);

        ui.click(QStringLiteral("deletionCancelButton"));
        QVERIFY(!ui.model().hasPendingDeletion());
        QTRY_VERIFY(!ui.isShown(QStringLiteral("deletionLayer")));
    }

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
        ui.grab(QStringLiteral("deletion-%1-%2x%3")
                    .arg(chinese ? QStringLiteral("zh") : QStringLiteral("en"))
                    .arg(size.width())
                    .arg(size.height()));
    }
};

QB_REGISTER_TEST(OverlayLayersTest);
#include "tst_OverlayLayers.moc"
