/*
 * Opens real tooltips in a shown window and checks the text that reaches the screen. The first
 * test uses a small page of its own to show that markup stays plain text. The second hovers over
 * the eyedropper button in both languages and two window sizes, after scrollIntoWindow() has
 * brought the button into reach. Both find the popup by its object name and wait until it is open
 * before reading its content item.
 */
#include "InterfaceFixture.h"
#include "support/TestRegistry.h"

#include <QDebug>
#include <QQuickItem>
#include <QTest>

using qb::test::InterfaceFixture;

namespace {

// Scrolls every view around the item, the innermost first, until the item is inside each of them,
// as a person would.
void scrollIntoWindow(InterfaceFixture& ui, const QString& objectName) {
    // Climbs from the item through its parents. If there is no such item, the loop does not run
    // and nothing scrolls.
    for (QQuickItem* view = ui.item(objectName); view; view = view->parentItem()) {
        // Scrollable views are recognised by having both contentY and contentHeight, whatever
        // their type; other ancestors are passed over.
        if (!view->property("contentY").isValid() || !view->property("contentHeight").isValid()) {
            continue;
        }
        const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        // Measured anew for each view, because scrolling an inner one has already moved the item
        // in the scene.
        const QRectF target = ui.sceneRect(objectName);
        const double contentY = view->property("contentY").toDouble();
        if (target.bottom() > shown.bottom()) {
            // Scrolls by the overhang plus a margin of 8: an item ending at 700 in a view ending
            // at 600 moves contentY by 108. An item that sticks out at both ends is aligned by its
            // bottom.
            view->setProperty("contentY", contentY + target.bottom() - shown.bottom() + 8);
        } else if (target.top() < shown.top()) {
            view->setProperty("contentY", contentY - (shown.top() - target.top()) - 8);
        }
    }
}

} // namespace

// Tooltip texts come from catalogues and file names; markup in them is shown as typed, never read.
class ToolTipTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void markupInATooltipIsShownAsTyped() {
        InterfaceFixture::Options options;
        options.pageFile = QStringLiteral(QB_SOURCE_DIR "/tests/ui/pages/ToolTipMarkupPage.qml");
        InterfaceFixture ui(options);
        QQuickWindow* window = ui.show(800, 200);
        QVERIFY(window);
        QQuickItem* tip = ui.item(QStringLiteral("markupTip"));
        QVERIFY(tip);
        tip->setProperty("shown", true);
        QObject* popup = nullptr;
        // The lookup is part of the retried condition because the popup may not exist yet;
        // findChild() then gives null and the check runs again.
        QTRY_VERIFY((popup = window->findChild<QObject*>(QStringLiteral("toolTip"))) &&
                    popup->property("opened").toBool());
        auto* text = qvariant_cast<QQuickItem*>(popup->property("contentItem"));
        QVERIFY(text);
        // The expected text is read from the page itself, so the page can change its markup
        // without this test changing.
        const QString typed = tip->property("text").toString();
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(text->property("text").toString(), typed);
        // Read as markup, the line would end at <br>; as typed it is one line with every character.
        QCOMPARE(text->property("lineCount").toInt(), 1);
        ui.grab(QStringLiteral("tooltip-markup-as-typed"));
    }

    // A real tooltip in either language, in a wide window and a narrow one: its own text, all of it
    // inside the window.
    void theEyedropperTooltipReadsWholeInBothLanguages_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        for (const bool chinese : {false, true}) {
            for (const QSize size : {QSize(1600, 1020), QSize(900, 680)}) {
                // Gives four rows with names such as "zh 900x680".
                QTest::addRow("%s %dx%d", chinese ? "zh" : "en", size.width(), size.height())
                    << chinese << size;
            }
        }
    }
    void theEyedropperTooltipReadsWholeInBothLanguages() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        InterfaceFixture::Options options;
        options.chinese = chinese;
        InterfaceFixture ui(options);
        QQuickWindow* window = ui.show(size.width(), size.height());
        QVERIFY(window);
        scrollIntoWindow(ui, QStringLiteral("eyedropperButton"));
        const QRectF button = ui.sceneRect(QStringLiteral("eyedropperButton"));
        // The mouse can only reach the button if its centre is inside the window, so a failed
        // scroll shows up here and not as a tooltip that never opens.
        QVERIFY(QRectF(QPointF(), window->size()).contains(button.center()));
        // Two moves one pixel apart, so that the pointer also moves over the button and does not
        // merely land on it.
        QTest::mouseMove(window, button.center().toPoint() - QPoint(0, 1));
        QTest::mouseMove(window, button.center().toPoint());
        QObject* popup = nullptr;
        QTRY_VERIFY((popup = window->findChild<QObject*>(QStringLiteral("toolTip"))) &&
                    popup->property("opened").toBool());
        // Waits out any fade, so the picture below shows the finished tooltip.
        QTRY_COMPARE(popup->property("opacity").toDouble(), 1.0);
        QCOMPARE(popup->property("text").toString(),
                 chinese ? QStringLiteral("取色时会暂时隐藏窗口，完成后自动回来。")
                         : QStringLiteral("Quenterbloom hides while picking and returns automatically."));
        auto* background = qvariant_cast<QQuickItem*>(popup->property("background"));
        QVERIFY(background);
        // The bubble is measured by its background item, in scene coordinates, which start at the
        // window's top left corner like the rectangle it is compared with.
        const QRectF bubble = background->mapRectToScene(QRectF(QPointF(), background->size()));
        QVERIFY2(QRectF(QPointF(), window->size()).contains(bubble), qPrintable(QDebug::toString(bubble)));
        auto* text = qvariant_cast<QQuickItem*>(popup->property("contentItem"));
        QVERIFY(text);
        // Lying inside the window is not enough: a text cut short with an ellipsis would fit there
        // too.
        QVERIFY(!text->property("truncated").toBool());
        ui.grab(QStringLiteral("tooltip-eyedropper-%1-%2x%3")
                    .arg(chinese ? "zh" : "en")
                    .arg(size.width())
                    .arg(size.height()));
    }
};

QB_REGISTER_TEST(ToolTipTextTest);
#include "tst_ToolTipText.moc"
