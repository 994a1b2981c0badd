/*
 * Loads a QML page of sample controls through the interface fixture and checks how they react and
 * measure: the press feedback of buttons, the sizes and fallback colour of swatches, and the whole
 * page in two languages at two sizes. Each test builds its own fixture from the shared options and
 * shows the window before it looks items up by name. Inner parts such as a button's shape or a
 * swatch's ring are then found as direct children of those items and read through their QML
 * properties.
 */
#include "InterfaceFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using qb::test::InterfaceFixture;

namespace {

InterfaceFixture::Options galleryOptions(bool chinese) {
    InterfaceFixture::Options options;
    options.chinese = chinese;
    // The macro has to expand to a string literal, since it is joined to the path at compile time.
    // The page is therefore named by its place in the source tree.
    options.pageFile = QStringLiteral(QB_SOURCE_DIR "/tests/ui/ControlsGallery.qml");
    return options;
}

} // namespace

class ControlsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only pressing changes a button: it shrinks and its fill fades while held, and returns on release.
    void buttonsChangeOnlyWhilePressed_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("pressedScale");
        QTest::newRow("primary") << "gallery.primary" << 0.985;
        QTest::newRow("compact") << "gallery.compact" << 0.99;
    }
    void buttonsChangeOnlyWhilePressed() {
        QFETCH(QString, button);
        QFETCH(double, pressedScale);
        InterfaceFixture ui(galleryOptions(false));
        QVERIFY(ui.show(1600, 1150));
        QQuickItem* item = ui.item(button);
        QVERIFY(item);
        QQuickItem* shape = InterfaceFixture::directChild(item, QStringLiteral("buttonShape"));
        QVERIFY(shape);
        // Read before the pointer arrives, so the hover and release checks compare with the
        // untouched fill.
        const QColor restingFill = shape->property("color").value<QColor>();
        const QPoint centre = ui.sceneRect(button).center().toPoint();

        QTest::mouseMove(ui.window(), centre);
        QCOMPARE(item->scale(), 1.0);
        QCOMPARE(shape->property("color").value<QColor>(), restingFill);

        QTest::mousePress(ui.window(), Qt::LeftButton, {}, centre);
        // Waits for the scale to arrive, so the shrink may take time. The fill is then read at
        // once and must already be fainter; only a lower alpha is asked for, not an exact one.
        QTRY_COMPARE(item->scale(), pressedScale);
        QVERIFY(shape->property("color").value<QColor>().alphaF() < restingFill.alphaF());

        QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(item->scale(), 1.0);
        // Not retried: the fill has to be back by the time the scale is 1.0 again.
        QCOMPARE(shape->property("color").value<QColor>(), restingFill);
    }

    // Selection never moves the layout; a swatch that does not parse shows system blue.
    void swatchButtonsKeepTheirSizeAndFallBackToBlue() {
        InterfaceFixture ui(galleryOptions(false));
        QVERIFY(ui.show(1600, 1150));
        const QSizeF selectedStage = ui.sceneRect(QStringLiteral("gallery.stageSwatch0")).size();
        QCOMPARE(selectedStage, QSizeF(30, 30));
        // Two swatches of each kind are measured, so a selection mark that took up room would show
        // as a difference within the pair.
        QCOMPARE(ui.sceneRect(QStringLiteral("gallery.stageSwatch1")).size(), selectedStage);
        QCOMPARE(ui.sceneRect(QStringLiteral("gallery.compactSwatch1")).size(), QSizeF(40, 40));
        QCOMPARE(ui.sceneRect(QStringLiteral("gallery.compactSwatch0")).size(), QSizeF(40, 40));

        for (const QString& name :
             {QStringLiteral("gallery.stageSwatch5"), QStringLiteral("gallery.compactSwatch5")}) {
            QQuickItem* dot = InterfaceFixture::directChild(ui.item(name), QStringLiteral("swatchDot"));
            QVERIFY(dot);
            QCOMPARE(dot->property("color").value<QColor>(), QColor(0x00, 0x7A, 0xFF));
        }
        QQuickItem* ring = InterfaceFixture::directChild(ui.item(QStringLiteral("gallery.stageSwatch1")),
                                                         QStringLiteral("swatchRing"));
        // The border is a grouped property, so it is read as an object first and its colour
        // second. Alpha 0 means the ring exists here but draws nothing.
        QCOMPARE(ring->property("border").value<QObject*>()->property("color").value<QColor>().alpha(), 0);
    }

    // Grabs for a person to look at: both languages, wide and narrow.
    void grabs_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        QTest::newRow("en wide") << false << QSize(1600, 1150);
        QTest::newRow("zh wide") << true << QSize(1600, 1150);
        QTest::newRow("en narrow") << false << QSize(560, 1700);
        QTest::newRow("zh narrow") << true << QSize(560, 1700);
    }
    void grabs() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        InterfaceFixture ui(galleryOptions(chinese));
        QVERIFY(ui.show(size.width(), size.height()));
        // Language and size are both in the name, for example controls-gallery-zh-560x1700, so the
        // four rows give four different names.
        const QString name = QStringLiteral("controls-gallery-%1-%2x%3")
                                 .arg(chinese ? QStringLiteral("zh") : QStringLiteral("en"))
                                 .arg(size.width())
                                 .arg(size.height());
        const QImage image = ui.grab(name);
        QVERIFY(!image.isNull());
        // The hint strip wraps its long text and grows instead of cutting it.
        QQuickItem* hint = ui.item(QStringLiteral("hintText"));
        QVERIFY(hint);
        // The implicit height is what the wrapped text needs; an item lower than that would cut
        // lines off.
        QVERIFY(hint->height() >= hint->implicitHeight());
        QVERIFY(hint->property("lineCount").toInt() >= 2);
    }
};

// The .moc include has to stay below the class, because a Q_OBJECT class declared in a .cpp gets
// its meta-object code from there.
QB_REGISTER_TEST(ControlsGalleryTest);
#include "tst_ControlsGallery.moc"
