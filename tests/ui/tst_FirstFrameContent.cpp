#include "InterfaceFixture.h"
#include "KeyboardDriver.h"
#include "support/TestRegistry.h"
#include "ui/AfterFirstFrame.h"

#include <QQmlAbstractUrlInterceptor>
#include <QQuickItem>
#include <QTest>
#include <algorithm>

using namespace qb;

namespace {

// The items under `root`, itself included, that carry the name.
int namedItems(const QQuickItem* root, const QString& name) {
    int count = root->objectName() == name ? 1 : 0;
    for (const QQuickItem* child : root->childItems()) {
        count += namedItems(child, name);
    }
    return count;
}

// The QML files an engine reads, by the address it reads them from.
class ReadFiles : public QQmlAbstractUrlInterceptor {
public:
    QUrl intercept(const QUrl& url, DataType type) override {
        if (type == QmlFile) {
            m_read << url.toString();
        }
        return url;
    }
    bool contains(const QString& fileName) const {
        return std::any_of(m_read.begin(), m_read.end(),
                           [&](const QString& url) { return url.endsWith(u'/' + fileName); });
    }

private:
    QStringList m_read;
};

} // namespace

// What the window holds when its first frame is shown: what that frame draws, and not what only a
// later use of the window needs.
class FirstFrameContentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // No control has had the keyboard yet, so no focus ring is made; the first control to take the
    // focus gets its ring, and shows it.
    void focusRingsAreMadeOnFirstFocus() {
        test::InterfaceFixture ui;
        QQuickWindow* window = ui.create();
        QVERIFY(window);
        AfterFirstFrame afterFirstFrame(*window);
        int ringsAtFirstFrame = -1;
        afterFirstFrame.add(
            [&] { ringsAtFirstFrame = namedItems(window->contentItem(), QStringLiteral("focusRing")); });
        QVERIFY(ui.show());
        QTRY_VERIFY(ringsAtFirstFrame >= 0);
        QCOMPARE(ringsAtFirstFrame, 0);

        const test::KeyboardDriver keys{window};
        keys.press(Qt::Key_Tab);
        QVERIFY(keys.focused());
        QCOMPARE(namedItems(window->contentItem(), QStringLiteral("focusRing")), 1);
        QVERIFY(test::KeyboardDriver::ringShowsIn(window->grabWindow(), keys.focused()));
    }

    // A start in the solid tools reads none of the gradient workbench's files; the gradient mode
    // then has its workbench whole in the card, and a start in the gradient mode shows it at once.
    void theGradientWorkbenchIsReadWhenAskedFor() {
        ReadFiles read;
        {
            test::InterfaceFixture ui({.urlInterceptor = &read});
            QVERIFY(ui.show());
            QVERIFY(ui.isShown(QStringLiteral("solidColorWorkbench")));
            QVERIFY(read.contains(QStringLiteral("HomePaletteWorkbenchContent.qml")));
            QVERIFY(!read.contains(QStringLiteral("GradientWorkbench.qml")));

            ui.model().useHomeGradientMode(false);
            QTRY_VERIFY(ui.isShown(QStringLiteral("gradientWorkbench")));
            QVERIFY(read.contains(QStringLiteral("GradientWorkbench.qml")));
            const QRectF card = ui.sceneRect(QStringLiteral("gradientWorkbenchCard"));
            const QRectF workbench = ui.sceneRect(QStringLiteral("gradientWorkbench"));
            QVERIFY(workbench.height() > 100);
            QCOMPARE(card.adjusted(10, 10, -10, -10), workbench);
            ui.grab(QStringLiteral("first-frame-gradient-workbench-made-later"));
        }
        test::InterfaceFixture ui;
        ui.model().useHomeGradientMode(false);
        QQuickWindow* window = ui.create();
        QVERIFY(window);
        AfterFirstFrame afterFirstFrame(*window);
        QRectF atFirstFrame;
        afterFirstFrame.add([&] { atFirstFrame = ui.sceneRect(QStringLiteral("gradientWorkbench")); });
        QVERIFY(ui.show());
        QTRY_VERIFY(!atFirstFrame.isNull());
        QVERIFY(atFirstFrame.height() > 100);
        QCOMPARE(ui.sceneRect(QStringLiteral("gradientWorkbench")), atFirstFrame);
    }
};

QB_REGISTER_TEST(FirstFrameContentTest);
#include "tst_FirstFrameContent.moc"
