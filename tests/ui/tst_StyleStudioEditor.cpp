#include "InterfaceFixture.h"
#include "KeyboardDriver.h"
#include "support/TestRegistry.h"
#include "ui/studio/StudioGestureMath.h"
#include "ui/studio/StudioLabelMetrics.h"

#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

using namespace qb;
using qb::test::InterfaceFixture;
using qb::test::KeyboardDriver;

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1020;

// The studio with an emoji sticker and a text label when asked, the last added selected.
void openStudio(InterfaceFixture& ui, bool withSticker, bool withLabel) {
    AppModel& model = ui.model();
    model.navigate(WorkspacePage::styleStudio);
    if (withSticker) {
        model.setStyleSystemEmoji(QStringLiteral("\U0001F338"));
        model.addSystemEmojiSticker();
    }
    if (withLabel) {
        model.addStyleTextOverlay();
    }
}

QRectF squareRect(InterfaceFixture& ui) {
    return ui.sceneRect(QStringLiteral("studio.editorSquare"));
}

// A model point of the square in window coordinates.
QPoint windowPoint(InterfaceFixture& ui, double x, double y) {
    const QRectF square = squareRect(ui);
    return (square.topLeft() + StudioGestureMath::viewPoint(x, y, square.width())).toPoint();
}

// A pointer move with the left button held.
void moveHeld(QQuickWindow* window, QPoint to) {
    QMouseEvent move(QEvent::MouseMove, QPointF(to), window->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
}

// Press, move in small steps and release, as a hand would.
void drag(QQuickWindow* window, QPoint from, QPoint to) {
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
        moveHeld(window, from + (to - from) * step / kSteps);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
}

QPoint centreOf(InterfaceFixture& ui, const QString& objectName) {
    return ui.sceneRect(objectName).center().toPoint();
}

const EmojiStickerConfiguration& onlySticker(InterfaceFixture& ui) {
    return ui.model().styleDraft().stickers().constFirst();
}

// The bounding box of the pixels that differ between two images of the same size.
QRect differingPixels(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    QRect box;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            const int difference = std::abs(qAlpha(p) - qAlpha(q)) + std::abs(qRed(p) - qRed(q)) +
                                   std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            if (difference > 6) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace

class StyleStudioEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Moving, scaling and turning the sticker each write the model once, at the release; after an
    // undo the handles stand where the model's values put them.
    void gesturesRecordOneStepEachAndHandlesFollowUndo() {
        InterfaceFixture ui;
        openStudio(ui, true, false);
        QVERIFY(ui.show(kWidth, kHeight));
        QTRY_VERIFY(ui.isShown(QStringLiteral("studio.stickerScale")));
        AppModel& model = ui.model();
        const EmojiStickerConfiguration before = onlySticker(ui);
        const double side = squareRect(ui).width();
        const qsizetype steps = model.undoHistory().undoCount();

        // Move 60 left and 40 up.
        const QPoint centre = windowPoint(ui, before.normalizedCenterX, before.normalizedCenterY);
        drag(ui.window(), centre, centre + QPoint(-60, -40));
        QCOMPARE(model.undoHistory().undoCount(), steps + 1);
        QVERIFY(std::abs(onlySticker(ui).normalizedCenterX - (before.normalizedCenterX - 60 / side)) < 0.01);
        QVERIFY(std::abs(onlySticker(ui).normalizedCenterY - (before.normalizedCenterY + 40 / side)) < 0.01);

        // Scale: 30 right and 30 down add 60/600.
        const QPoint scaleHandle = centreOf(ui, QStringLiteral("studio.stickerScale"));
        drag(ui.window(), scaleHandle, scaleHandle + QPoint(30, 30));
        QCOMPARE(model.undoHistory().undoCount(), steps + 2);
        QVERIFY(std::abs(onlySticker(ui).scale - (before.scale + 0.1)) < 1e-6);

        // Turn: a quarter circle clockwise around the sticker centre.
        const QPointF pivot =
            windowPoint(ui, onlySticker(ui).normalizedCenterX, onlySticker(ui).normalizedCenterY);
        const QPoint rotateHandle = centreOf(ui, QStringLiteral("studio.stickerRotate"));
        const QPointF arm = QPointF(rotateHandle) - pivot;
        QTest::mousePress(ui.window(), Qt::LeftButton, {}, rotateHandle);
        for (int step = 1; step <= 9; ++step) {
            const double angle = qDegreesToRadians(10.0 * step);
            const QPointF turned(arm.x() * std::cos(angle) - arm.y() * std::sin(angle),
                                 arm.x() * std::sin(angle) + arm.y() * std::cos(angle));
            moveHeld(ui.window(), (pivot + turned).toPoint());
        }
        const double turnedBy = [&] {
            const double angle = qDegreesToRadians(90.0);
            const QPointF end(arm.x() * std::cos(angle) - arm.y() * std::sin(angle),
                              arm.x() * std::sin(angle) + arm.y() * std::cos(angle));
            QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, (pivot + end).toPoint());
            return onlySticker(ui).rotationDegrees;
        }();
        QCOMPARE(model.undoHistory().undoCount(), steps + 3);
        QVERIFY2(std::abs(turnedBy - 90) < 2, qPrintable(QString::number(turnedBy)));

        // A click on the rotate or scale handle changes nothing.
        ui.click(QStringLiteral("studio.stickerRotate"));
        ui.click(QStringLiteral("studio.stickerScale"));
        QCOMPARE(model.undoHistory().undoCount(), steps + 3);

        model.undoStyleStep();
        const EmojiStickerConfiguration undone = onlySticker(ui);
        QCOMPARE(undone.rotationDegrees, 0.0);
        const QPointF expected =
            QPointF(squareRect(ui).topLeft()) +
            StudioGestureMath::stickerHandlePoint(
                StudioGestureMath::viewPoint(undone.normalizedCenterX, undone.normalizedCenterY, side),
                undone.scale, undone.rotationDegrees, side, 1, 1);
        QTRY_VERIFY2(StudioGestureMath::distance(ui.sceneRect(QStringLiteral("studio.stickerScale")).center(),
                                                 expected) < 1,
                     "the scale handle stays at the undone place");

        // The next scale starts from the undone values, not from the drafts before the undo.
        const QPoint handle = centreOf(ui, QStringLiteral("studio.stickerScale"));
        drag(ui.window(), handle, handle + QPoint(-30, 0));
        QCOMPARE(onlySticker(ui).rotationDegrees, 0.0);
        QVERIFY(std::abs(onlySticker(ui).scale - (undone.scale - 0.05)) < 1e-6);

        ui.grab(QStringLiteral("studio-editor-after-gestures"));
    }

    // Presses away from the selected item grab nothing; a short release selects what lies under it,
    // a long one does nothing.
    void pressesOutsideTheSelectionSelectOnlyOnTap() {
        InterfaceFixture ui;
        openStudio(ui, true, true);
        QVERIFY(ui.show(kWidth, kHeight));
        AppModel& model = ui.model();
        QTRY_VERIFY(ui.isShown(QStringLiteral("studio.labelScale")));
        const EmojiStickerConfiguration sticker = onlySticker(ui);
        const QPoint onSticker = windowPoint(ui, sticker.normalizedCenterX, sticker.normalizedCenterY);
        const qsizetype steps = model.undoHistory().undoCount();

        drag(ui.window(), onSticker, onSticker + QPoint(30, 0));
        QCOMPARE(model.undoHistory().undoCount(), steps);
        QCOMPARE(onlySticker(ui).normalizedCenterX, sticker.normalizedCenterX);
        QVERIFY(model.styleDraft().selectedTextID().has_value());

        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, onSticker);
        QCOMPARE(model.styleDraft().selectedStickerID(), std::optional<QUuid>(sticker.id));
        QVERIFY(!model.styleDraft().selectedTextID().has_value());

        // An empty corner of the square clears both selections.
        QTest::mouseClick(ui.window(), Qt::LeftButton, {}, windowPoint(ui, 0.03, 0.97));
        QVERIFY(!model.styleDraft().selectedStickerID().has_value());
        QCOMPARE(model.undoHistory().undoCount(), steps);
    }

    // A tap just clear of a label's drawn plate reaches the sticker there; a tap on the plate still
    // selects the label.
    void tapBesideALabelReachesTheStickerThere() {
        InterfaceFixture ui;
        openStudio(ui, true, true);
        AppModel& model = ui.model();
        model.updateCurrentShapeTitle(QStringLiteral("Docs"));
        model.updateCurrentShapeTitlePosition(0.4, 0.5);
        const ShapeTextOverlayConfiguration label = model.styleDraft().textOverlays().constFirst();
        model.deselectStyleSelection();
        QVERIFY(ui.show(kWidth, kHeight));
        const QString labelName =
            QStringLiteral("studio.label.") + label.id.toString(QUuid::WithoutBraces).toUpper();
        QTRY_VERIFY(ui.isShown(labelName));
        const QRectF plate = ui.sceneRect(labelName);
        const QRectF square = squareRect(ui);

        // A small sticker whose left edge stands 6 points right of the plate.
        constexpr double kScale = 0.1;
        const QPointF stickerCentre(plate.right() + 6 + kScale * square.width() / 2, plate.center().y());
        model.selectStyleSticker(onlySticker(ui).id);
        model.updateStyleStickerScale(kScale);
        model.updateStyleStickerPosition((stickerCentre.x() - square.left()) / square.width(),
                                         1 - (stickerCentre.y() - square.top()) / square.width());
        model.deselectStyleSelection();

        QTest::mouseClick(ui.window(), Qt::LeftButton, {},
                          QPoint(qRound(plate.right() + 8), qRound(plate.center().y())));
        QCOMPARE(model.styleDraft().selectedStickerID(), std::optional<QUuid>(onlySticker(ui).id));
        QVERIFY(!model.styleDraft().selectedTextID().has_value());

        QTest::mouseClick(ui.window(), Qt::LeftButton, {},
                          QPoint(qRound(plate.right() - 3), qRound(plate.center().y())));
        QCOMPARE(model.styleDraft().selectedTextID(), std::optional<QUuid>(label.id));
        ui.grab(QStringLiteral("studio-editor-label-beside-sticker"));
    }

    // The field keeps what the model keeps: 18 user-perceived characters.
    void labelFieldShowsTheStoredEighteenCharacters_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        QTest::newRow("chinese") << QStringLiteral("春夏秋冬东南西北前后左右上下内外里面多")
                                 << QStringLiteral("春夏秋冬东南西北前后左右上下内外里面");
        QTest::newRow("emoji sequences count once") << family.repeated(20) << family.repeated(18);
        QTest::newRow("short text unchanged") << QStringLiteral("Docs") << QStringLiteral("Docs");
    }
    void labelFieldShowsTheStoredEighteenCharacters() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        InterfaceFixture ui;
        openStudio(ui, false, true);
        QVERIFY(ui.show(kWidth, kHeight));
        ui.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(ui.window()));
        // A tap on the label gives its field the keyboard.
        QTRY_VERIFY(ui.isShown(QStringLiteral("studio.selectedLabel")));
        ui.click(QStringLiteral("studio.selectedLabel"));
        QQuickItem* field = nullptr;
        QTRY_VERIFY((field = ui.item(QStringLiteral("studio.labelField"))) && field->hasActiveFocus());

        field->setProperty("text", QString());
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QCoreApplication::sendEvent(field, &commit);

        QCOMPARE(ui.model().styleDraft().textOverlays().constFirst().text, stored);
        QCOMPARE(field->property("text").toString(), stored);
    }

    // Add Text from the keyboard: the new label's field takes the keyboard with its default text
    // selected, so typing replaces it; the field is a named text field in the accessibility tree and
    // a Tab stop of the page, which a round of Tab comes back to.
    void aNewLabelIsTypedOverFromTheKeyboard_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << false << QStringLiteral("Label Text");
        QTest::newRow("zh") << true << QStringLiteral("标签文字");
    }
    void aNewLabelIsTypedOverFromTheKeyboard() {
        QFETCH(bool, chinese);
        QFETCH(QString, name);
        QAccessible::setActive(true);
        InterfaceFixture ui({.chinese = chinese});
        ui.model().navigate(WorkspacePage::styleStudio);
        QVERIFY(ui.show(kWidth, kHeight));
        ui.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(ui.window()));
        KeyboardDriver keys{ui.window()};
        QVERIFY(keys.tabTo(QStringLiteral("studioAddTextButton")));
        keys.press(Qt::Key_Space);
        QTRY_COMPARE(keys.focusedName(), QStringLiteral("studio.labelField"));
        QQuickItem* field = keys.focused();
        const QString defaultText = ui.model().styleDraft().textOverlays().constFirst().text;
        QVERIFY(!defaultText.isEmpty());
        QCOMPARE(field->property("selectedText").toString(), defaultText);

        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(field);
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::EditableText);
        QCOMPARE(node->text(QAccessible::Name), name);
        QVERIFY(node->state().focusable && node->state().focused);
        QVERIFY(KeyboardDriver::ringShowsIn(
            ui.grab(QStringLiteral("studio-editor-new-label-%1").arg(chinese ? "zh" : "en")), field));

        QTest::keyClick(ui.window(), 'A');
        QTest::keyClick(ui.window(), 'B');
        QCOMPARE(ui.model().styleDraft().textOverlays().constFirst().text, QStringLiteral("AB"));

        const QList<QQuickItem*> round = keys.round();
        QVERIFY2(!round.isEmpty() && round.last() == field,
                 qPrintable(KeyboardDriver::names(round).join(u' ')));
    }

    // The label in the editor covers the same part of the folder as on the icon the renderer makes.
    void labelSitsWhereTheRenderedIconPutsIt() {
        InterfaceFixture ui;
        openStudio(ui, false, true);
        AppModel& model = ui.model();
        model.updateCurrentShapeTitle(QStringLiteral("Design 2026"));
        model.updateSelectedStyleTextScale(0.3);
        model.deselectStyleSelection();
        QVERIFY(ui.show(kWidth, kHeight));
        const QString labelID =
            model.styleDraft().textOverlays().constFirst().id.toString(QUuid::WithoutBraces).toUpper();
        QTRY_VERIFY(ui.isShown(QStringLiteral("studio.label.") + labelID));

        const QRect rendered =
            differingPixels(model.styleStudioPreviewIcon(),
                            model.styleStudioBasePreviewRequest().render(model.context().iconService));
        QVERIFY(rendered.isValid());
        const QRectF square = squareRect(ui);
        const double toEditor = square.width() / 512.0;
        const QRectF expected(square.left() + rendered.left() * toEditor,
                              square.top() + rendered.top() * toEditor, rendered.width() * toEditor,
                              rendered.height() * toEditor);
        const QRectF drawn = ui.sceneRect(QStringLiteral("studio.label.") + labelID);
        const double tolerance = 3;
        QVERIFY2(std::abs(drawn.left() - expected.left()) < tolerance &&
                     std::abs(drawn.right() - expected.right()) < tolerance &&
                     std::abs(drawn.top() - expected.top()) < tolerance &&
                     std::abs(drawn.bottom() - expected.bottom()) < tolerance,
                 qPrintable(QStringLiteral("editor %1,%2 %3x%4; icon %5,%6 %7x%8")
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
    }

    // A colour change renders a new picture for the stage; until it is ready the stage keeps showing
    // the one before, never an empty frame.
    void stageKeepsItsPictureUntilTheNextIsReady() {
        InterfaceFixture ui;
        openStudio(ui, false, false);
        ui.model().selectStyleDraftSwatch(ColorSwatch{QStringLiteral("ink"), QStringLiteral("#2B3A55")});
        QVERIFY(ui.show(kWidth, kHeight));
        QQuickItem* stage = ui.item(QStringLiteral("studio.basePreview"));
        QVERIFY(stage);
        QTRY_VERIFY(stage->property("hasPicture").toBool());
        const QString darkSource = stage->property("shownSource").toString();
        // Below the label plate of the shape, on the folder's own colour.
        const QRectF square = squareRect(ui);
        const QPoint folderBody = (square.center() + QPointF(0, 0.12 * square.height())).toPoint();
        const QRgb dark = ui.grab(QStringLiteral("studio-stage-dark")).pixel(folderBody);

        ui.model().selectStyleDraftSwatch(ColorSwatch{QStringLiteral("sun"), QStringLiteral("#F6C343")});
        // No turn of the loop yet: the new picture cannot be there, the old one must be.
        QCOMPARE(ui.window()->grabWindow().pixel(folderBody), dark);
        QCOMPARE(stage->property("shownSource").toString(), darkSource);

        QTRY_VERIFY(stage->property("shownSource").toString() != darkSource);
        QVERIFY(stage->property("hasPicture").toBool());
        const QRgb light = ui.grab(QStringLiteral("studio-stage-light")).pixel(folderBody);
        QVERIFY2(qGray(light) > qGray(dark) + 60,
                 qPrintable(QStringLiteral("%1 %2").arg(qGray(dark)).arg(qGray(light))));
    }
};

QB_REGISTER_TEST(StyleStudioEditorTest);
#include "tst_StyleStudioEditor.moc"
