#include "InterfaceFixture.h"
#include "KeyboardDriver.h"
#include "support/TestRegistry.h"
#include "ui/AfterFirstFrame.h"

#include <QQuickItem>
#include <QTest>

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
};

QB_REGISTER_TEST(FirstFrameContentTest);
#include "tst_FirstFrameContent.moc"
