#include "InterfaceFixture.h"
#include "support/TestRegistry.h"

#include <QQuickItem>
#include <QTest>

using qb::test::InterfaceFixture;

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
        QTRY_VERIFY((popup = window->findChild<QObject*>(QStringLiteral("toolTip"))) &&
                    popup->property("opened").toBool());
        auto* text = qvariant_cast<QQuickItem*>(popup->property("contentItem"));
        QVERIFY(text);
        const QString typed = tip->property("text").toString();
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        QCOMPARE(text->property("text").toString(), typed);
        // Read as markup, the line would end at <br>; as typed it is one line with every character.
        QCOMPARE(text->property("lineCount").toInt(), 1);
        ui.grab(QStringLiteral("tooltip-markup-as-typed"));
    }
};

QB_REGISTER_TEST(ToolTipTextTest);
#include "tst_ToolTipText.moc"
