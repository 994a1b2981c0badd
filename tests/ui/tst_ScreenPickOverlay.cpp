#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"
#include "ui/adapters/ScreenPickOverlay.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

using qb::ScreenPickOverlay;

namespace {

constexpr QSize kScreen(240, 160);
constexpr QPoint kStart(60, 50);

// A screen whose every pixel names where it is: red is x, green is y.
QPixmap namedPixels() {
    QImage image(kScreen, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixelColor(x, y, QColor(x, y, 77));
        }
    }
    return QPixmap::fromImage(image);
}

const qb::ScreenPickWording kWording{QStringLiteral("Pick a Color from the Screen"),
                                     QStringLiteral("Move the arrow keys, then press Enter."),
                                     QStringLiteral("Color at the pick point: %1")};

// The overlay over the named pixels, its pick point at kStart, and what it answered.
struct PickRig {
    std::optional<std::optional<QColor>> answer;
    QPointer<ScreenPickOverlay> overlay;

    PickRig() {
        overlay = new ScreenPickOverlay(namedPixels(), kWording,
                                        [this](std::optional<QColor> color) { answer = color; });
        overlay->setGeometry(QRect(QPoint(0, 0), kScreen));
        overlay->show();
        QTest::mouseMove(overlay, kStart);
    }
    ~PickRig() { delete overlay; }
    QAccessibleInterface* accessible() const { return QAccessible::queryAccessibleInterface(overlay); }
};

QString hexAt(const QPoint& point) {
    return QColor(point.x(), point.y(), 77).name().toUpper();
}

} // namespace

class ScreenPickOverlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }

    // The keyboard picks as the pointer does: the arrows move the pick point by one pixel, ten with
    // Shift, never off the screen; Enter or Space picks the pixel under it, Escape picks nothing.
    void theKeyboardPicks_data() {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QPoint>("picked"); // (-1, -1): cancelled
        const auto shifted = [](Qt::Key key) { return QKeyCombination(Qt::ShiftModifier, key); };
        QTest::newRow("Enter where it starts") << QList<QKeyCombination>{Qt::Key_Return} << kStart;
        QTest::newRow("right twice, down, Enter")
            << QList<QKeyCombination>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Enter}
            << kStart + QPoint(2, 1);
        QTest::newRow("Shift+left, up, Space")
            << QList<QKeyCombination>{shifted(Qt::Key_Left), Qt::Key_Up, Qt::Key_Space}
            << kStart + QPoint(-ScreenPickOverlay::kLargeStep, -1);
        QList<QKeyCombination> pastTheEdge(10, shifted(Qt::Key_Left));
        pastTheEdge << Qt::Key_Return;
        QTest::newRow("held past the left edge") << pastTheEdge << QPoint(0, kStart.y());
        QTest::newRow("Escape after moving")
            << QList<QKeyCombination>{Qt::Key_Right, Qt::Key_Escape} << QPoint(-1, -1);
    }
    void theKeyboardPicks() {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QPoint, picked);
        PickRig rig;
        QCOMPARE(rig.overlay->pickPoint(), kStart);
        for (const QKeyCombination key : keys) {
            QTest::keyClick(rig.overlay.data(), key.key(), key.keyboardModifiers());
        }
        QVERIFY(rig.answer.has_value());
        if (picked == QPoint(-1, -1)) {
            QVERIFY(!rig.answer->has_value());
        } else {
            QVERIFY(rig.answer->has_value());
            QCOMPARE(rig.answer->value().name().toUpper(), hexAt(picked));
        }
        QTRY_VERIFY(!rig.overlay); // it closes itself once answered
    }

    // The pointer picks the pixel it is released over; another button cancels.
    void thePointerPicks() {
        {
            PickRig rig;
            QTest::mouseClick(rig.overlay.data(), Qt::LeftButton, {}, QPoint(100, 30));
            QVERIFY(rig.answer && rig.answer->has_value());
            QCOMPARE(rig.answer->value().name().toUpper(), hexAt(QPoint(100, 30)));
        }
        PickRig rig;
        QTest::mouseClick(rig.overlay.data(), Qt::RightButton, {}, QPoint(100, 30));
        QVERIFY(rig.answer && !rig.answer->has_value());
    }

    // A screen reader meets a dialog with the picking window's title, told how to pick and the colour
    // at the pick point, which follows the keys.
    void aScreenReaderIsToldHowToPick() {
        PickRig rig;
        QAccessibleInterface* window = rig.accessible();
        QVERIFY(window);
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(window->text(QAccessible::Name), kWording.title);
        QString description = window->text(QAccessible::Description);
        QVERIFY2(description.startsWith(kWording.instructions), qPrintable(description));
        QVERIFY2(description.endsWith(kWording.colorAt.arg(hexAt(kStart))), qPrintable(description));
        QTest::keyClick(rig.overlay.data(), Qt::Key_Down);
        description = window->text(QAccessible::Description);
        QVERIFY2(description.endsWith(kWording.colorAt.arg(hexAt(kStart + QPoint(0, 1)))),
                 qPrintable(description));
        qb::test::saveArtifact(rig.overlay->grab().toImage(), QStringLiteral("screen-pick/overlay.png"));
    }
};

QB_REGISTER_TEST(ScreenPickOverlayTest);
#include "tst_ScreenPickOverlay.moc"
