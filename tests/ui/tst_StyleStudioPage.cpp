/*
 * Drives the style studio page in a shown window and checks that its items agree with the AppModel
 * behind them. Each test builds its own InterfaceFixture, so no state passes from one to the next.
 * A test navigates the model to the page, shows the window, waits for a named item and then reads
 * properties or scene rectangles by object name. Items can be looked up once the page exists,
 * which is why the waits come before the checks. Layout tests take padding and gaps from
 * StudioPageGeometry, and tests with a _data partner run once per row.
 */
#include "InterfaceFixture.h"
#include "NarrowWindows.h"
#include "support/TestRegistry.h"
#include "ui/studio/StudioPageGeometry.h"

#include <QTest>

using namespace qb;
using qb::test::addNarrowWindowRows;
using qb::test::InterfaceFixture;

namespace {

// Counts direct children whose object name starts with "statusChip.", so helper items such as a
// Repeater, which is a child item too, are left out. A list that does not exist yet gives 0
// instead of a null access, which lets QTRY_COMPARE go on polling until the page has built it.
int chipCount(InterfaceFixture& ui, const QString& list) {
    const QQuickItem* flow = ui.item(list);
    int count = 0;
    for (const QQuickItem* child : flow ? flow->childItems() : QList<QQuickItem*>()) {
        count += child->objectName().startsWith(QStringLiteral("statusChip.")) ? 1 : 0;
    }
    return count;
}

} // namespace

class StyleStudioPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The page in both languages, wide and narrow, with a sticker selected and with a label selected.
    void grabs_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("labelSelected");
        // Two values in each of three loops give 2 x 2 x 2 = 8 rows. A tag reads like
        // "studio-chinese-900x680-label"; grabs() uses it as the picture's name, so two rows with
        // one tag would share a name.
        for (const bool chinese : {false, true}) {
            for (const QSize size : {QSize(1600, 1020), QSize(900, 680)}) {
                for (const bool label : {false, true}) {
                    const QString name =
                        QStringLiteral("studio-%1-%2x%3-%4")
                            .arg(chinese ? QStringLiteral("chinese") : QStringLiteral("english"))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(label ? QStringLiteral("label") : QStringLiteral("sticker"));
                    QTest::newRow(qPrintable(name)) << chinese << size << label;
                }
            }
        }
    }
    void grabs() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        QFETCH(bool, labelSelected);
        InterfaceFixture ui(InterfaceFixture::Options{chinese, {}, {}});
        AppModel& model = ui.model();
        // The whole draft is set up before the window is shown, so the page appears in its final
        // state and the picture needs no later change to settle.
        model.navigate(WorkspacePage::styleStudio);
        model.addStyleTextOverlay();
        model.updateCurrentShapeTitle(chinese ? QStringLiteral("项目文档") : QStringLiteral("Projects"));
        model.updateCurrentShapeTitlePosition(0.36, 0.45);
        model.setStyleSystemEmoji(QStringLiteral("\U0001F338"));
        // The update calls take no sticker id and rely on the sticker just added being the
        // selected one, so they must directly follow their own add. The first sticker ends at
        // (0.7, 0.45) turned by -12, the second at (0.3, 0.7) with scale 0.3.
        model.addSystemEmojiSticker();
        // Side by side with the label.
        model.updateStyleStickerPosition(0.7, 0.45);
        model.updateStyleStickerRotation(-12);
        model.addSystemEmojiSticker();
        model.updateStyleStickerPosition(0.3, 0.7);
        model.updateStyleStickerScale(0.3);
        // The last add leaves a sticker selected, so sticker rows need nothing more. The draft
        // holds a single label, which constFirst() returns; on an empty list that call would be
        // invalid, so the label has to be added earlier.
        if (labelSelected) {
            model.selectStyleTextOverlay(model.styleDraft().textOverlays().constFirst().id);
        }
        QVERIFY(ui.show(size.width(), size.height()));
        QTRY_VERIFY(ui.isShown(QStringLiteral("page.styleStudio")));
        // Which scale control is shown tells which kind of overlay is selected. Waiting for it
        // proves that the selection reached the editor before the picture is taken.
        QTRY_VERIFY(ui.isShown(labelSelected ? QStringLiteral("studio.labelScale")
                                             : QStringLiteral("studio.stickerScale")));
        QTest::qWait(50); // let the image providers deliver
        ui.grab(QString::fromLatin1(QTest::currentDataTag()));
    }

    // Undo and redo are enabled by their stacks; reset always is.
    void historyButtonsFollowTheStacks() {
        InterfaceFixture ui;
        AppModel& model = ui.model();
        model.navigate(WorkspacePage::styleStudio);
        QVERIFY(ui.show());
        QTRY_VERIFY(ui.isShown(QStringLiteral("studio.historyPanel")));
        // The sections above can push the panel below the window; scroll it into view first.
        QQuickItem* scroller = ui.item(QStringLiteral("studio.editorScroller"));
        QQuickItem* content = scroller->property("contentItem").value<QQuickItem*>();
        // Measured inside the content item, the panel's position does not change with scrolling
        // and can serve as contentY. It is held between 0 and the last scroll position: content
        // 1400 high in a 900 view with the panel at 700 gives min(700, 500) = 500. Content shorter
        // than the view makes lastY negative, and the outer max turns that into 0.
        const qreal panelY =
            ui.item(QStringLiteral("studio.historyPanel"))->mapToItem(content, QPointF()).y();
        const qreal lastY = scroller->property("contentHeight").toReal() - scroller->height();
        scroller->setProperty("contentY", std::max<qreal>(0, std::min(panelY, lastY)));
        // Runs the event loop so that whatever the jump sets off is done before buttons are read
        // and clicked.
        QTest::qWait(20);
        const auto enabled = [&](const char* name) {
            return ui.item(QString::fromLatin1(name))->isEnabled();
        };
        QVERIFY(!enabled("studio.undo"));
        QVERIFY(!enabled("studio.redo"));
        QVERIFY(enabled("studio.reset"));

        model.addStyleTextOverlay();
        // Read at once, without a retry, so the button has to follow the model within the call
        // that changed it.
        QVERIFY(enabled("studio.undo"));
        ui.click(QStringLiteral("studio.undo"));
        QVERIFY(model.styleDraft().textOverlays().isEmpty());
        QVERIFY(enabled("studio.redo"));
        ui.click(QStringLiteral("studio.redo"));
        QCOMPARE(model.styleDraft().textOverlays().size(), 1);

        // The redo click emptied the redo stack again. This undo puts a step back on it, so the
        // last check shows that reset clears the stack; without it the check would pass on a stack
        // that was already empty.
        model.undoStyleStep();
        ui.click(QStringLiteral("studio.reset"));
        QVERIFY(!enabled("studio.redo"));
    }

    // Two chips without a decoration, three with emoji stickers; the copies follow the draft and mode.
    void overviewFollowsTheDraft() {
        InterfaceFixture ui;
        AppModel& model = ui.model();
        model.navigate(WorkspacePage::styleStudio);
        QVERIFY(ui.show());
        // The first count is retried because the chips may arrive after the window. Once the
        // overview row is complete, the canvas row must already match it.
        QTRY_COMPARE(chipCount(ui, QStringLiteral("studio.overviewChips")), 2);
        QCOMPARE(chipCount(ui, QStringLiteral("studio.canvasChips")), 2);

        // addSystemEmojiSticker() takes no argument, so the emoji has to be chosen before the
        // call.
        model.setStyleSystemEmoji(QStringLiteral("\U0001F338"));
        model.addSystemEmojiSticker();
        QTRY_COMPARE(chipCount(ui, QStringLiteral("studio.overviewChips")), 3);
        QCOMPARE(chipCount(ui, QStringLiteral("studio.canvasChips")), 3);

        QCOMPARE(ui.text(QStringLiteral("studio.applyCopy")),
                 QStringLiteral("Apply in batch or save as a kit when ready."));
        // The mode lives in the workspace, not in the draft. Changing it alone must replace the
        // copy, while the sticker stays where it is.
        model.workspace().setMode(ActionMode::restore);
        QCOMPARE(ui.text(QStringLiteral("studio.applyCopy")),
                 QStringLiteral("Switch Home back to color mode before applying."));
    }

    // On a wide page both panels stand inside the page padding, equally tall, so their lower edges and
    // the editor's scroll hint stay on screen; the hint shows while more of the editor lies below.
    void sideBySidePanelsFitThePageAndTheEditorHintsAtMore() {
        InterfaceFixture ui;
        ui.model().navigate(WorkspacePage::styleStudio);
        QVERIFY(ui.show(1600, 1020));
        QTRY_VERIFY(ui.isShown(QStringLiteral("studio.editorPanel")));
        const QRectF page = ui.sceneRect(QStringLiteral("page.styleStudio"));
        // Worked out from the width the page really has, not from the window's 1600.
        const double padding = StudioPageGeometry::pagePadding(page.width());
        for (const QString& name :
             {QStringLiteral("studio.editorPanel"), QStringLiteral("studio.previewPanel")}) {
            const QRectF panel = ui.sceneRect(name);
            // Top and height together fix the lower edge as well. With a page 1000 high and
            // padding 20, the panel starts at 20, is 960 high and so ends at 980, again 20 from
            // the edge.
            QCOMPARE(panel.top(), page.top() + padding);
            QCOMPARE(panel.height(), page.height() - 2 * padding);
        }
        QCOMPARE(ui.sceneRect(QStringLiteral("studio.previewPanel")).right(), page.right() - padding);
        QVERIFY(!ui.isShown(QStringLiteral("studio.pageScrollHint")));

        QQuickItem* scroller = ui.item(QStringLiteral("studio.editorScroller"));
        // A precondition for the hint checks: at this window size the editor's content must be
        // taller than its view, or there would be nothing for the hint to announce.
        QVERIFY(scroller->property("contentHeight").toDouble() > scroller->height());
        QVERIFY(ui.isShown(QStringLiteral("studio.editorScrollHint")));
        QCOMPARE(ui.item(QStringLiteral("studio.editorScrollHint"))->property("cornerRadius").toDouble(),
                 26.0);
        // The hint has to cover the editor panel exactly, so the full rectangles are compared and
        // not just the lower edges.
        QCOMPARE(ui.sceneRect(QStringLiteral("studio.editorScrollHint")),
                 ui.sceneRect(QStringLiteral("studio.editorPanel")));
        // Content height less view height is the last scroll position, where nothing more lies
        // below and the hint must go.
        scroller->setProperty("contentY",
                              scroller->property("contentHeight").toDouble() - scroller->height());
        QTRY_VERIFY(!ui.isShown(QStringLiteral("studio.editorScrollHint")));
    }

    // Where the page is too narrow for the preview beside the editor (the 900 and 1100 windows), the
    // preview stands below the editor, both as wide as the page inside its padding and each showing all
    // of itself; the page scrolls up and down, never sideways, and scrolled down shows the batch apply
    // button, which opens the folder chooser.
    void narrowPageStacksThePreviewBelowTheEditor_data() { addNarrowWindowRows(); }
    void narrowPageStacksThePreviewBelowTheEditor() {
        QFETCH(QSize, size);
        QFETCH(bool, chinese);
        InterfaceFixture ui({.chinese = chinese});
        ui.model().navigate(WorkspacePage::styleStudio);
        QVERIFY(ui.show(size.width(), size.height()));
        QTRY_VERIFY(ui.isShown(QStringLiteral("studio.editorPanel")));
        const QRectF page = ui.sceneRect(QStringLiteral("page.styleStudio"));
        const double padding = StudioPageGeometry::pagePadding(page.width());
        const QRectF editor = ui.sceneRect(QStringLiteral("studio.editorPanel"));
        const QRectF preview = ui.sceneRect(QStringLiteral("studio.previewPanel"));
        for (const QRectF& panel : {editor, preview}) {
            QCOMPARE(panel.left(), page.left() + padding);
            QCOMPARE(panel.right(), page.right() - padding);
        }
        // The distance between the two panels must equal the gap exactly, which rules out both
        // overlap and leftover space.
        QCOMPARE(preview.top() - editor.bottom(), StudioPageGeometry::columnGap(page.width()));
        // Content as high as its view leaves the inner scrollers nothing to scroll. The page
        // scroller does all the moving here, which is why the editor's own hint must stay off.
        for (const char* name : {"studio.editorScroller", "studio.previewScroller"}) {
            QQuickItem* panel = ui.item(QString::fromLatin1(name));
            QCOMPARE(panel->property("contentHeight").toDouble(), panel->height());
        }
        QVERIFY(!ui.isShown(QStringLiteral("studio.editorScrollHint")));

        QQuickItem* scroller = ui.item(QStringLiteral("studio.pageScroller"));
        // Content exactly as wide as the view leaves no sideways range.
        QCOMPARE(scroller->property("contentWidth").toDouble(), scroller->width());
        QVERIFY(ui.isShown(QStringLiteral("studio.pageScrollHint")));
        QVERIFY(ui.isShown(QStringLiteral("studio.pageScrollBar")));
        scroller->setProperty("contentY",
                              scroller->property("contentHeight").toDouble() - scroller->height());
        QTRY_VERIFY(!ui.isShown(QStringLiteral("studio.pageScrollHint")));
        // Scene rectangles move with contentY, so the button is measured after the scroll.
        // contains() asks for the whole button inside the view, so the click further down lands on
        // something visible.
        const QRectF button = ui.sceneRect(QStringLiteral("studio.batchApply"));
        QVERIFY2(ui.sceneRect(QStringLiteral("studio.pageScroller")).contains(button),
                 qPrintable(QTest::toString(button)));
        QTest::qWait(100); // let the image providers deliver
        ui.grab(QStringLiteral("studio-stacked-end-%1-%2x%3")
                    .arg(chinese ? "zh" : "en")
                    .arg(size.width())
                    .arg(size.height()));
        ui.click(QStringLiteral("studio.batchApply"));
        QTRY_VERIFY(ui.folderPicker().isOpen());
    }

    // The header tile shows the draft's gradient while the default folder carries one, else the
    // colour dot; the stage's backdrop runs corner to corner.
    void headerTileAndStageBackdrop() {
        InterfaceFixture ui;
        AppModel& model = ui.model();
        model.useHomeGradientMode(false);
        model.announceStyleStudio();
        // Confirms that the setup reached the gradient state before any window exists. A failure
        // here points to the model, one further down to the tile.
        QVERIFY(model.isStyleDefaultGradientActive());
        QVERIFY(ui.show());
        QTRY_VERIFY(ui.isShown(QStringLiteral("studio.tileGradient")));
        QVERIFY(!ui.isShown(QStringLiteral("studio.tileColor")));
        // The tile has to receive the sanitized configuration, not the raw one of the draft. Going
        // through toJson() and toVariantMap() gives the expected value the same map type as the
        // item's property. The draft must carry a configuration here, since it is dereferenced
        // without a check.
        QCOMPARE(ui.item(QStringLiteral("studio.tileGradient"))->property("configuration").toMap(),
                 model.styleDraft()
                     .gradientConfiguration()
                     ->sanitized(model.presetSwatchValues())
                     .toJson()
                     .toVariantMap());
        QCOMPARE(ui.sceneRect(QStringLiteral("studio.tileGradient")).size(), QSizeF(30, 30));

        const QImage window = ui.grab(QStringLiteral("studio-gradient-tile-en-1600x1020"));
        const QRectF stage = ui.sceneRect(QStringLiteral("studio.stage"));
        // Scene coordinates serve directly as pixel positions, which needs a picture with one
        // pixel per scene unit. Both samples lie at mid height, 8 in from the left and right
        // edges, so a flat backdrop gives equal colours and fails.
        const QColor left = window.pixelColor(QPointF(stage.left() + 8, stage.center().y()).toPoint());
        const QColor right = window.pixelColor(QPointF(stage.right() - 8, stage.center().y()).toPoint());
        QVERIFY2(left != right, qPrintable(left.name() + QLatin1Char(' ') + right.name()));

        // The snapshot is asked for before the draft is edited. Picking the classic shape leaves
        // the default folder, so the tile must go back to the colour dot although the gradient
        // mode was not switched.
        model.recordStyleSnapshotIfNeeded();
        model.styleDraft().setSelectedShape(FolderShapeOption::classic);
        QTRY_VERIFY(ui.isShown(QStringLiteral("studio.tileColor")));
        QVERIFY(!ui.isShown(QStringLiteral("studio.tileGradient")));
    }

    // The Studio gives the same refresh advice as Home and the template library.
    void refreshAdviceIsTheSharedWording_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void refreshAdviceIsTheSharedWording() {
        QFETCH(bool, chinese);
        InterfaceFixture ui({.chinese = chinese});
        ui.model().navigate(WorkspacePage::styleStudio);
        QVERIFY(ui.show());
        // Waits for the item to exist, not to be visible, because the test merely reads a property
        // from it.
        QTRY_VERIFY(ui.item(QStringLiteral("studio.refreshHint")));
        QCOMPARE(ui.item(QStringLiteral("studio.refreshHint"))->property("copy").toString(),
                 ui.model().folderRefreshAdvice());
    }

    // A tap on the stage outside the editor square clears the selection and leaves the draft alone.
    void stageTapDeselects() {
        InterfaceFixture ui;
        AppModel& model = ui.model();
        model.navigate(WorkspacePage::styleStudio);
        model.addStyleTextOverlay();
        QVERIFY(ui.show());
        // Shows that the label is selected to begin with; otherwise the deselection check would
        // prove nothing.
        QTRY_VERIFY(ui.isShown(QStringLiteral("studio.labelScale")));
        // Counted after the label was added, so that step is included and any further one must
        // come from the tap.
        const qsizetype steps = model.undoHistory().undoCount();
        const QRectF stage = ui.sceneRect(QStringLiteral("studio.stage"));
        // Scene and window coordinates agree, so a stage at (500, 100) is clicked at (512, 112).
        // The press and release are delivered within the call, and the checks can follow without a
        // wait.
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, (stage.topLeft() + QPointF(12, 12)).toPoint());
        QVERIFY(!model.styleDraft().selectedTextID().has_value());
        QCOMPARE(model.undoHistory().undoCount(), steps);
        QCOMPARE(model.styleDraft().textOverlays().size(), 1);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output is included below, where the class
// definition is already known.
QB_REGISTER_TEST(StyleStudioPageTest);
#include "tst_StyleStudioPage.moc"
