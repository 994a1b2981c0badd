#include "InterfaceFixture.h"
#include "appmodel/home/HomeWorkbenchState.h"
#include "support/FolderFixture.h"
#include "support/ScopedFilePermissionChecks.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using qb::ActionMode;
using qb::test::InterfaceFixture;

namespace {

InterfaceFixture::Options workbenchGalleryOptions(bool chinese = false) {
    InterfaceFixture::Options options;
    options.chinese = chinese;
    options.pageFile = QStringLiteral(QB_SOURCE_DIR "/tests/ui/HomeWorkbenchGallery.qml");
    return options;
}

bool ringShown(InterfaceFixture& ui, const QString& swatch) {
    QQuickItem* ring = InterfaceFixture::directChild(ui.item(swatch), QStringLiteral("swatchRing"));
    return ring && ring->property("border").value<QObject*>()->property("color").value<QColor>().alpha() > 0;
}

} // namespace

class HomeWorkbenchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two colours with one hex but different names are two swatches: the stage strip draws both and
    // a click selects that one alone; the built-in colour of that hex is not selected by the other.
    void coloursSharingAHexSelectIndependently() {
        InterfaceFixture ui(workbenchGalleryOptions());
        QVERIFY(ui.show(1600, 1020));
        qb::AppModel& model = ui.model();
        const qb::ColorSwatch builtIn = model.presetSwatchValues().at(1);
        const qb::ColorSwatch custom{QStringLiteral("Rose"), builtIn.hex};
        model.selectSwatch(custom);
        model.selectSwatch(builtIn);
        QTRY_VERIFY(ui.isShown("stageSwatch1"));
        QTRY_VERIFY(ui.sceneRect("stageSwatch0") != ui.sceneRect("stageSwatch1"));
        QTRY_VERIFY(ringShown(ui, "stageSwatch0"));
        QVERIFY(!ringShown(ui, "stageSwatch1"));
        QVERIFY(ringShown(ui, "quickSwatch1"));

        ui.click("stageSwatch1");
        QCOMPARE(model.home().homeSwatch(), custom);
        // The chosen colour moved to the front of the recent colours.
        QTRY_VERIFY(ringShown(ui, "stageSwatch0"));
        QVERIFY(!ringShown(ui, "stageSwatch1"));
        QVERIFY(!ringShown(ui, "quickSwatch1"));

        ui.click("quickSwatch1");
        QCOMPARE(model.home().homeSwatch(), builtIn);
        QTRY_VERIFY(ringShown(ui, "quickSwatch1"));
        QVERIFY(!ringShown(ui, "stageSwatch1"));
    }

    // The tiles switch the model and drop the page's draft; the workbench below and the card follow.
    void modeTilesSwitchTheWorkbench() {
        InterfaceFixture ui(workbenchGalleryOptions());
        QVERIFY(ui.show(1600, 1020));
        QVERIFY(ui.isShown("solidWorkbench"));
        ui.model().homeWorkbench()->updateDraftBoundary(0, 0.3);

        ui.click("modeTile.gradient");
        QVERIFY(ui.model().isHomeGradientActive());
        QVERIFY(!ui.model().homeWorkbench()->hasDraft());
        QTRY_VERIFY(!ui.isShown("solidWorkbench"));
        QCOMPARE(ui.text("selectedCardCaption"), QString("Current Gradient"));
        QVERIFY(ui.isShown("selectedCardGradient"));

        ui.model().showStatus("marker");
        ui.click("modeTile.gradient");
        QCOMPARE(ui.model().statusMessage(), QString("marker"));

        ui.click("modeTile.solid");
        QVERIFY(!ui.model().isHomeGradientActive());
        QTRY_VERIFY(ui.isShown("solidWorkbench"));
        QCOMPARE(ui.text("selectedCardCaption"), QString("Current Tone"));
        QVERIFY(ui.isShown("selectedCardDot"));
    }

    // The card's plate draws the gradient the way it runs: across for a horizontal one, downwards for a
    // vertical one, in the first frame of a window that opens in gradient mode.
    void cardPlateFollowsTheGradientDirection_data() {
        QTest::addColumn<QString>("direction");
        QTest::newRow("left to right") << "leftToRight";
        QTest::newRow("top to bottom") << "topToBottom";
    }
    void cardPlateFollowsTheGradientDirection() {
        QFETCH(QString, direction);
        InterfaceFixture ui(workbenchGalleryOptions());
        ui.model().useHomeGradientMode(false);
        ui.model().updateHomeGradientDirection(direction);
        QVERIFY(ui.show(1600, 1020));
        QVERIFY(ui.isShown("selectedCardGradient"));
        const QImage window = ui.grab("home-selected-card-" + direction + "-en-1600x1020");
        const QRectF plate = ui.sceneRect("selectedCardGradient");
        const qreal dpr = window.devicePixelRatio();
        const auto pixel = [&](QPointF at) { return window.pixelColor((at * dpr).toPoint()); };
        const QPointF centre = plate.center();
        const bool across = pixel({plate.left() + 4, centre.y()}) != pixel({plate.right() - 4, centre.y()});
        const bool down = pixel({centre.x(), plate.top() + 3}) != pixel({centre.x(), plate.bottom() - 3});
        QCOMPARE(across, direction == u"leftToRight");
        QCOMPARE(down, direction == u"topToBottom");
    }

    // The restore toggle puts the model in restore mode: the primary action turns to restoring and the
    // solid tile shows selected even with a stored gradient.
    void restoreToggleThroughTheButton() {
        InterfaceFixture ui(workbenchGalleryOptions());
        QVERIFY(ui.show(1600, 1020));
        ui.model().useHomeGradientMode(false);
        ui.click("modeToggleButton");
        QCOMPARE(ui.model().workspace().mode(), ActionMode::restore);
        QTRY_COMPARE(ui.item("primaryActionButton")->property("title").toString(),
                     QString("Choose Folders to Restore"));
        QTRY_VERIFY(ui.isShown("solidWorkbench"));
        ui.click("modeToggleButton");
        QCOMPARE(ui.model().workspace().mode(), ActionMode::colorize);
        QTRY_COMPARE(ui.item("primaryActionButton")->property("title").toString(),
                     QString("Choose Folders to Apply"));
    }

    // Saving the home colour turns the button to "Saved" and disables it: a second click says nothing.
    void saveButtonTurnsToSaved() {
        InterfaceFixture ui(workbenchGalleryOptions());
        QVERIFY(ui.show(1600, 1020));
        ui.click("saveSwatchButton");
        QVERIFY(ui.model().collections().savedSwatches().contains(ui.model().home().homeSwatch()));
        QTRY_COMPARE(ui.item("saveSwatchButton")->property("title").toString(), QString("Saved"));
        QVERIFY(!ui.item("saveSwatchButton")->isEnabled());
        ui.model().showStatus("marker");
        ui.click("saveSwatchButton");
        QCOMPARE(ui.model().statusMessage(), QString("marker"));
        QCOMPARE(ui.model().collections().savedSwatches().size(), 1);
    }

    // In a narrow column the hint moves above the two buttons, which stay together.
    void actionsRowStacksWhenNarrow() {
        InterfaceFixture ui(workbenchGalleryOptions());
        QVERIFY(ui.show(900, 680));
        const QRectF wideHint = ui.sceneRect("solidSaveHint");
        const QRectF wideButtons = ui.sceneRect("solidActionButtons");
        QCOMPARE(wideHint.center().y(), wideButtons.center().y());
        QVERIFY(ui.show(420, 680));
        QTRY_VERIFY2(
            ui.sceneRect("solidActionButtons").top() >= ui.sceneRect("solidSaveHint").bottom(),
            qPrintable(QStringLiteral("row %1, hint %2, buttons %3")
                           .arg(ui.item("solidActionsRow")->width())
                           .arg(ui.item("solidSaveHint")->property("implicitWidth").toDouble())
                           .arg(ui.item("solidActionButtons")->property("implicitWidth").toDouble())));
        QCOMPARE(ui.sceneRect("saveSwatchButton").center().y(),
                 ui.sceneRect("eyedropperButton").center().y());
    }

    // Clicks on the scroll hint reach the panel underneath.
    void scrollHintPassesClicksThrough() {
        InterfaceFixture ui(workbenchGalleryOptions());
        QVERIFY(ui.show(1600, 1020));
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, ui.sceneRect("scrollHintCue").center().toPoint());
        QTRY_COMPARE(ui.window()->property("clicksUnderHint").toInt(), 1);
    }

    // A tap on a "Next" card leaves the home page for its destination.
    void nextCardsNavigate() {
        InterfaceFixture ui(workbenchGalleryOptions());
        QVERIFY(ui.show(1600, 1020));
        const QRectF templates = ui.sceneRect("progressCard.templates");
        const QRectF studio = ui.sceneRect("progressCard.styleStudio");
        QCOMPARE(templates.top(), studio.top());
        QVERIFY(studio.width() <= 220);
        ui.click("progressCard.styleStudio");
        QCOMPARE(ui.model().workspace().currentPage(), qb::WorkspacePage::styleStudio);
        ui.model().navigate(qb::WorkspacePage::home);
        ui.click("progressCard.templates");
        QCOMPARE(ui.model().workspace().currentPage(), qb::WorkspacePage::templates);
    }

    // A batch with a failure: the failed folder's tag is red and carries its message after a colon
    // (an English one in an English window), the others show their names; the header counts every
    // folder.
    void recentFoldersAfterABatchWithAFailure() {
        InterfaceFixture ui(workbenchGalleryOptions());
        QVERIFY(ui.show(1600, 1020));
        QVERIFY(!ui.isShown("recentFolders"));
        qb::test::TemporaryFolders folders;
        const QUrl first = QUrl::fromLocalFile(folders.make("First"));
        const QUrl locked = QUrl::fromLocalFile(folders.make("Locked"));
        const QUrl last = QUrl::fromLocalFile(folders.make("Last"));
        QVERIFY(QFile::setPermissions(locked.toLocalFile(), QFile::ReadOwner | QFile::ExeOwner));

        ui.click("primaryActionButton");
        QVERIFY(ui.folderPicker().isOpen());
        {
            const qb::test::ScopedFilePermissionChecks permissionChecks;
            ui.folderPicker().choose({first, locked, last});
            QTRY_COMPARE(ui.model().workspace().recentFolders().size(), 3);
        }
        QFile::setPermissions(locked.toLocalFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QTRY_VERIFY(ui.isShown("recentFolders"));

        const QList<qb::ProcessedFolder>& results = ui.model().workspace().recentFolders();
        QVERIFY(results[0].succeeded());
        QVERIFY(!results[1].succeeded());
        QVERIFY(results[2].succeeded());
        QCOMPARE(ui.item("recentFolderTag0")->property("title").toString(), QString("First"));
        QCOMPARE(ui.item("recentFolderTag1")->property("title").toString(),
                 QString("Locked: ") + *results[1].failureMessage);
        QCOMPARE(ui.item("recentFolderTag2")->property("title").toString(), QString("Last"));
        const QColor failedTint = ui.item("recentFolderTag1")->property("tint").value<QColor>();
        const QColor doneTint = ui.item("recentFolderTag0")->property("tint").value<QColor>();
        QVERIFY(failedTint.red() > failedTint.green());
        QCOMPARE(doneTint, QColor::fromRgbF(1, 1, 1, 0.82f));
        QCOMPARE(ui.item("recentFoldersHeader")->property("detailText").toString(), QString("3"));
    }

    // In restore mode the primary action asks for folders to restore and stays in restore mode;
    // cancelling the chooser changes nothing on the page.
    void primaryActionRestoresInRestoreMode() {
        InterfaceFixture ui(workbenchGalleryOptions());
        QVERIFY(ui.show(1600, 1020));
        ui.model().workspace().setMode(ActionMode::restore);
        ui.click("primaryActionButton");
        QVERIFY(ui.folderPicker().isOpen());
        QCOMPARE(ui.folderPicker().lastRequest().confirmText, QString("Batch Restore"));
        ui.folderPicker().cancel();
        QCOMPARE(ui.model().workspace().mode(), ActionMode::restore);
        QVERIFY(ui.model().workspace().recentFolders().isEmpty());
        QVERIFY(!ui.isShown("recentFolders"));
    }

    // The strip's custom-colour button opens the panel on the selected stop, clamped to the last stop
    // of the gradient; in solid mode on the home colour.
    void customColourButtonOpensThePanelOnTheEditedColour() {
        InterfaceFixture ui(workbenchGalleryOptions());
        QVERIFY(ui.show(1600, 1020));
        ui.click("stageCustomColorButton");
        QCOMPARE(ui.colorPanel().presented().size(), 1);
        QCOMPARE(ui.colorPanel().presented().last(), QColor(ui.model().home().homeSwatch().hex));

        ui.model().useHomeGradientMode(false);
        ui.model().homeWorkbench()->selectStop(3);
        ui.click("stageCustomColorButton");
        QCOMPARE(ui.colorPanel().presented().size(), 2);
        const qb::HomeGradientConfiguration gradient =
            ui.model().home().homeGradientConfiguration().sanitized(ui.model().presetSwatchValues());
        QCOMPARE(ui.colorPanel().presented().last(), QColor(gradient.swatches.at(1).hex));

        ui.click("selectedColorCard");
        QCOMPARE(ui.colorPanel().presented().size(), 3);
        QCOMPARE(ui.colorPanel().presented().last(), QColor(gradient.swatches.at(1).hex));
    }

    // Grabs for a person to look at: both languages, wide and narrow, with a batch that had a failure.
    void grabs_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        QTest::newRow("en wide") << false << QSize(1600, 1020);
        QTest::newRow("zh wide") << true << QSize(1600, 1020);
        QTest::newRow("en narrow") << false << QSize(900, 680);
        QTest::newRow("zh narrow") << true << QSize(900, 680);
    }
    void grabs() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        InterfaceFixture ui(workbenchGalleryOptions(chinese));
        for (int i = 0; i < 5; ++i) {
            ui.model().selectSwatch(ui.model().presetSwatchValues().at(i * 3));
        }
        ui.model().workspace().setRecentFolders(
            {{QUuid::createUuid(), QUrl::fromLocalFile("/home/user/Projects"), std::nullopt},
             {QUuid::createUuid(), QUrl::fromLocalFile("/home/user/Invoices 2026"), std::nullopt},
             {QUuid::createUuid(), QUrl::fromLocalFile("/home/user/Archive"),
              chinese ? QString("文件夹不存在") : QString("The folder no longer exists.")}},
            qb::FolderBatchLook::solidColor);
        QVERIFY(ui.show(size.width(), size.height()));
        const QString name = QStringLiteral("home-workbench-%1-%2x%3")
                                 .arg(chinese ? QStringLiteral("zh") : QStringLiteral("en"))
                                 .arg(size.width())
                                 .arg(size.height());
        QVERIFY(!ui.grab(name).isNull());
        ui.model().useHomeGradientMode(false);
        QVERIFY(!ui.grab(name + "-gradient").isNull());
    }
};

QB_REGISTER_TEST(HomeWorkbenchTest);
#include "tst_HomeWorkbench.moc"
