/*
 * Drives the My Assets page through a real window and checks what a user would see and what the
 * model keeps. The presenter's layout numbers are tested directly, without a window. The other
 * tests build an InterfaceFixture, bring up the page with showMyAssets, click the empty state's
 * button and then answer the image chooser, either with a cancel or with the list from
 * importedFiles. After that they compare the page's items with the records in the model's
 * favorites. State the page reaches with a delay is polled with the QTRY macros, while plain
 * checks cover what must hold at once.
 */
#include "ImportPicture.h"
#include "InterfaceFixture.h"
#include "render/FolderIconService.h"
#include "support/FolderFixture.h"
#include "support/TestRegistry.h"
#include "ui/assets/MyAssetsPresenter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace qb;
using qb::test::InterfaceFixture;
using qb::test::writeImportPicture;

namespace {

// Returns false if the window can't be shown or the page's root item does not appear before
// qWaitFor times out (5 seconds by default). Callers wrap it in QVERIFY, so a test stops there
// instead of looking up items of a page that isn't up.
bool showMyAssets(InterfaceFixture& ui, int width = 1600, int height = 1020) {
    if (!ui.show(width, height)) {
        return false;
    }
    ui.model().navigate(WorkspacePage::myAssets);
    return QTest::qWaitFor([&] { return ui.item(QStringLiteral("page.myAssets")) != nullptr; });
}

// Two pictures and a file that only pretends to be one, chosen in the image chooser.
QList<QUrl> importedFiles(const QTemporaryDir& folder) {
    // The name ends in .png but the bytes are plain text, so an importer that went by the
    // extension alone would take it. If the file can't be opened for writing, its path still goes
    // into the list.
    const QString broken = QDir(folder.path()).filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("not a picture at all");
    }
    // The broken file stands between the two good ones, so an import that stopped at the first
    // failure would keep one picture instead of two.
    return {QUrl::fromLocalFile(
                writeImportPicture(folder.path(), QStringLiteral("Sunny Meadow.png"), QColor("#F2A65A"))),
            QUrl::fromLocalFile(broken),
            QUrl::fromLocalFile(
                writeImportPicture(folder.path(), QStringLiteral("night-owl.jpg"), QColor("#3A3F58")))};
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each as a test, so a new slot
// needs no listing. Because Q_OBJECT is used in a .cpp file, the .moc include at the end has to
// stay.
class MyAssetsPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void geometry() {
        // These two lines pin the breakpoint: 1139 is the last compact width and 1140 the first
        // regular one. The grid widths below are read on the same two sides of it.
        QVERIFY(MyAssetsPresenter::isCompact(1139));
        QVERIFY(!MyAssetsPresenter::isCompact(1140));
        QCOMPARE(MyAssetsPresenter::gridItemWidths(1139).value(QStringLiteral("minimum")).toDouble(), 124.0);
        QCOMPARE(MyAssetsPresenter::gridItemWidths(1140).value(QStringLiteral("maximum")).toDouble(), 180.0);
        // Contents never shrink below 320, so a page of 200 still gets 320. At 1000 the width is
        // 956, which leaves 44 to share between both sides, 22 each.
        QCOMPARE(MyAssetsPresenter::contentWidth(200), 320.0);
        QCOMPARE(MyAssetsPresenter::contentWidth(1000), 956.0);
        // The content stands centred in the page, and scrolls from its leading edge where it is wider.
        QCOMPARE(MyAssetsPresenter::contentLeft(1000), 22.0);
        QCOMPARE(MyAssetsPresenter::scrollWidth(1000), 1000.0);
        // Centring 320 in 200 would give a left edge of -60; it is held at 0, and the scroll width
        // grows to 320 so that the right part can be reached.
        QCOMPARE(MyAssetsPresenter::contentLeft(200), 0.0);
        QCOMPARE(MyAssetsPresenter::scrollWidth(200), 320.0);
    }

    // Without imported images only the empty state shows, and its button opens the image chooser.
    void emptyPageImports() {
        // Each language gets its own fixture, so no request or record carries over from the first
        // pass to the second.
        for (const bool chinese : {false, true}) {
            InterfaceFixture ui({.chinese = chinese});
            QVERIFY(showMyAssets(ui));
            QVERIFY(ui.isShown(QStringLiteral("myAssetsEmptyState")));
            QVERIFY(!ui.isShown(QStringLiteral("myAssetsPanels")));
            QCOMPARE(ui.text(QStringLiteral("emptyStateTitle")),
                     chinese ? QStringLiteral("还没有导入自己的素材")
                             : QStringLiteral("No personal assets imported yet"));
            ui.grab(QStringLiteral("myassets-empty-%1-1600x1020").arg(chinese ? "zh" : "en"));
            ui.click(QStringLiteral("emptyStateButton"));
            QCOMPARE(ui.imagePicker().requests().size(), 1);
            // Cancelling must leave the model as it was: no record appears from a chooser that
            // returned nothing.
            ui.imagePicker().cancel();
            QVERIFY(ui.model().favorites().customAssets().isEmpty());
        }
    }

    // Import two pictures and a broken file, pick one, apply it to a folder, then remove it through
    // the deletion dialog.
    void importSelectApplyAndRemove() {
        // Declared before the fixture, so it is destroyed after it and the source pictures stay on
        // disk as long as the interface exists.
        QTemporaryDir pictures;
        qb::test::TemporaryFolders folders;
        InterfaceFixture ui;
        QVERIFY(showMyAssets(ui));
        AppModel& model = ui.model();

        ui.click(QStringLiteral("emptyStateButton"));
        ui.imagePicker().choose(importedFiles(pictures));
        // Three files went in and two records come out; broken.png is dropped without stopping the
        // rest. This is checked without waiting, so the import has to finish within choose().
        QCOMPARE(model.favorites().customAssets().size(), 2);
        QTRY_VERIFY(ui.isShown(QStringLiteral("myAssetsPanels")));
        QVERIFY(!ui.isShown(QStringLiteral("myAssetsEmptyState")));
        QCOMPARE(ui.text(QStringLiteral("assetCount")), QStringLiteral("2 items"));
        // Both records are taken by value. The list shrinks later in the test, and the copies
        // still give the id, title and image path of the removed asset.
        const CustomAssetRecord first = model.favorites().customAssets()[0];
        const CustomAssetRecord second = model.favorites().customAssets()[1];
        QCOMPARE(ui.text(QStringLiteral("selectedAssetTitle")),
                 model.favorites().selectedCustomAsset()->title);

        // A click on the other card selects it and its preview follows.
        const QString otherCard = model.favorites().selectedCustomAsset()->id == first.id
                                      ? QStringLiteral("assetCard.1")
                                      : QStringLiteral("assetCard.0");
        // Card numbers follow the order of the records: if the first is selected, the other card
        // is assetCard.1 and the expected record is the second.
        const CustomAssetRecord other = otherCard.endsWith(u'1') ? second : first;
        // The grid places its cards when the window is next drawn.
        QTRY_VERIFY(!ui.sceneRect(QStringLiteral("assetCard.0"))
                         .intersects(ui.sceneRect(QStringLiteral("assetCard.1"))));
        ui.click(otherCard);
        QCOMPARE(model.favorites().selectedCustomAsset()->id, other.id);
        QCOMPARE(ui.text(QStringLiteral("selectedAssetTitle")), other.title);
        // The expected image comes from the same icon service and path, so the comparison covers
        // the whole picture and not just its size. It is polled because the preview may arrive
        // after the selection has changed.
        const QImage expectedPreview = *model.context().iconService.previewEmojiIcon(other.imagePath);
        QTRY_COMPARE(ui.item(QStringLiteral("assetPreview"))->property("image").value<QImage>(),
                     expectedPreview);
        ui.grab(QStringLiteral("myassets-filled-en-1600x1020"));

        // Batch Apply asks for folders; the chosen one receives the selected picture.
        const QString folder = folders.make(QStringLiteral("Holiday"));
        ui.click(QStringLiteral("assetBatchApplyButton"));
        QCOMPARE(ui.folderPicker().requests().size(), 1);
        ui.folderPicker().choose({QUrl::fromLocalFile(folder)});
        // Either the folder's name or the digit 1 in the status message is enough, so the exact
        // wording is left open.
        QTRY_VERIFY(model.statusMessage().contains(QStringLiteral("Holiday")) ||
                    model.statusMessage().contains(QStringLiteral("1")));

        // Removing asks first; confirming deletes the record and its copy, and selects the first left.
        ui.click(QStringLiteral("assetRemoveButton"));
        // Full opacity means the fade-in is over, so the confirm button is clicked on a settled
        // dialog. The count of 2 below shows that asking alone removes nothing.
        QTRY_COMPARE(ui.item(QStringLiteral("deletionLayer"))->opacity(), 1.0);
        QCOMPARE(model.favorites().customAssets().size(), 2);
        ui.click(QStringLiteral("deletionConfirmButton"));
        QCOMPARE(model.favorites().customAssets().size(), 1);
        QVERIFY(!QFile::exists(other.imagePath));
        QCOMPARE(model.favorites().selectedCustomAsset()->id, model.favorites().customAssets()[0].id);
        QTRY_COMPARE(ui.text(QStringLiteral("assetCount")), QStringLiteral("1 item"));

        // The last one gone, the empty state returns.
        QTRY_VERIFY(!ui.isShown(QStringLiteral("deletionLayer")));
        ui.click(QStringLiteral("assetRemoveButton"));
        QTRY_COMPARE(ui.item(QStringLiteral("deletionLayer"))->opacity(), 1.0);
        ui.click(QStringLiteral("deletionConfirmButton"));
        QTRY_VERIFY(ui.isShown(QStringLiteral("myAssetsEmptyState")));
    }

    // The page carries the scroll hint (corner radius 30) while more lies below the window's edge.
    void scrollHintShowsWhileMoreLiesBelow() {
        QTemporaryDir pictures;
        InterfaceFixture ui;
        // The small window matters: at this height the filled page is taller than the view, while
        // the empty state fits and shows no hint.
        QVERIFY(showMyAssets(ui, 900, 680));
        QVERIFY(!ui.isShown(QStringLiteral("myAssetsScrollHint")));
        ui.click(QStringLiteral("emptyStateButton"));
        ui.imagePicker().choose(importedFiles(pictures));
        QTRY_VERIFY(ui.isShown(QStringLiteral("myAssetsPanels")));
        QTRY_VERIFY(ui.isShown(QStringLiteral("myAssetsScrollHint")));
        QCOMPARE(ui.item(QStringLiteral("myAssetsScrollHint"))->property("cornerRadius").toDouble(), 30.0);
        QQuickItem* scroll = ui.item(QStringLiteral("myAssetsScroll"));
        // The furthest scroll position is the content height less the visible height: content of
        // 1000 in a view of 600 ends at 400. There nothing lies below, so the hint has to go.
        scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() - scroll->height());
        QTRY_VERIFY(!ui.isShown(QStringLiteral("myAssetsScrollHint")));
    }

    // Takes pictures in both languages and both window sizes, eight in all, and compares none of
    // them. Each name carries language and size, such as myassets-en-900x680, so no run overwrites
    // another.
    void grabs() {
        for (const bool chinese : {false, true}) {
            for (const QSize size : {QSize(1600, 1020), QSize(900, 680)}) {
                QTemporaryDir pictures;
                InterfaceFixture ui({.chinese = chinese});
                QVERIFY(showMyAssets(ui, size.width(), size.height()));
                ui.click(QStringLiteral("emptyStateButton"));
                ui.imagePicker().choose(importedFiles(pictures));
                QTRY_VERIFY(ui.isShown(QStringLiteral("myAssetsPanels")));
                QTest::qWait(150); // thumbnails arrive from the thread pool
                ui.grab(QStringLiteral("myassets-%1-%2x%3")
                            .arg(chinese ? "zh" : "en")
                            .arg(size.width())
                            .arg(size.height()));
                QQuickItem* scroll = ui.item(QStringLiteral("myAssetsScroll"));
                // Half of the furthest position, so the picture shows the page with content cut
                // off both above and below.
                scroll->setProperty("contentY",
                                    (scroll->property("contentHeight").toDouble() - scroll->height()) / 2);
                QTest::qWait(100);
                ui.grab(QStringLiteral("myassets-scrolled-%1-%2x%3")
                            .arg(chinese ? "zh" : "en")
                            .arg(size.width())
                            .arg(size.height()));
            }
        }
    }
};

QB_REGISTER_TEST(MyAssetsPageTest);
#include "tst_MyAssetsPage.moc"
