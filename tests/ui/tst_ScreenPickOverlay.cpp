#include "appmodel/pickers/ScreenPickWords.h"
#include "model/AppLanguage.h"
#include "platform/settings/UserDefaults.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"
#include "ui/adapters/ScreenPickOverlay.h"
#include "ui/controls/AccessibleInterfaces.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QTest>

using qb::ScreenPickOverlay;

namespace {

constexpr QSize kScreen(240, 160);
constexpr QPoint kStart(60, 50);

// A screen whose every pixel names where it is: red is x, green is y (each modulo 256).
QPixmap namedPixels(QSize size = kScreen) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixelColor(x, y, QColor(x & 0xFF, y & 0xFF, 77));
        }
    }
    return QPixmap::fromImage(image);
}

const qb::ScreenPickWording kWording{QStringLiteral("Pick a Color from the Screen"),
                                     QStringLiteral("Move the arrow keys, then press Enter."),
                                     QStringLiteral("Color at the pick point: %1")};

// The overlay over the named pixels, its pick point at `start`, and what it answered.
struct PickRig {
    std::optional<std::optional<QColor>> answer;
    QPointer<ScreenPickOverlay> overlay;

    explicit PickRig(const qb::ScreenPickWording& wording = kWording, QSize screen = kScreen,
                     QPoint start = kStart) {
        overlay = new ScreenPickOverlay(namedPixels(screen), wording,
                                        [this](std::optional<QColor> color) { answer = color; });
        overlay->setGeometry(QRect(QPoint(0, 0), screen));
        overlay->show();
        QTest::mouseMove(overlay, start);
    }
    ~PickRig() { delete overlay; }
    QAccessibleInterface* accessible() const { return QAccessible::queryAccessibleInterface(overlay); }
};

QString hexAt(const QPoint& point) {
    return QColor(point.x() & 0xFF, point.y() & 0xFF, 77).name().toUpper();
}

// The wording the app gives the picking window in that language.
qb::ScreenPickWording wordingIn(bool chinese) {
    qb::UserDefaults defaults;
    qb::AppLanguage language(defaults, {{"en-US"}, "en_US", QStringLiteral("US")});
    language.setPreference(chinese ? qb::AppLanguagePreference::chinese : qb::AppLanguagePreference::english);
    return qb::screenPickWording(language);
}

// The overlay's guide shows inside the screen and leaves the mark around the pick point uncovered.
bool clearOfThePoint(const ScreenPickOverlay& overlay) {
    const QWidget* guide = overlay.findChild<QWidget*>(QStringLiteral("pickGuide"));
    constexpr int kMarkRadius = 8;
    return guide && guide->isVisible() && overlay.rect().contains(guide->geometry()) &&
           !guide->geometry()
                .adjusted(-kMarkRadius, -kMarkRadius, kMarkRadius, kMarkRadius)
                .contains(overlay.pickPoint());
}

// Counts the times a widget is shown, each of which tells assistive tools it came into sight.
struct ShowCounter : QObject {
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        shows += event->type() == QEvent::Show ? 1 : 0;
        return false;
    }
};

} // namespace

class ScreenPickOverlayTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QAccessible::setActive(true);
        // As the app does before its first window.
        qb::accessibleinterfaces::install();
    }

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

    // A sighted person is shown, in the language in force, what the window is and how to move,
    // pick and cancel, and the colour at the pick point, in a guide inside the screen that never
    // covers the pick point: brought under it, the guide moves to the other side.
    void theGuideShowsTheKeys_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("screen");
        for (const QSize screen : {QSize(1600, 1000), QSize(1366, 768)}) {
            for (const bool chinese : {false, true}) {
                QTest::addRow("%s-%dx%d", chinese ? "zh" : "en", screen.width(), screen.height())
                    << chinese << screen;
            }
        }
    }
    void theGuideShowsTheKeys() {
        QFETCH(bool, chinese);
        QFETCH(QSize, screen);
        const qb::ScreenPickWording wording = wordingIn(chinese);
        const QPoint start(screen.width() / 3, screen.height() / 2);
        PickRig rig(wording, screen, start);
        const QWidget* guide = rig.overlay->findChild<QWidget*>(QStringLiteral("pickGuide"));
        QVERIFY(guide);
        QVERIFY(clearOfThePoint(*rig.overlay));
        QCOMPARE(guide->property("title").toString(), wording.title);
        QCOMPARE(guide->property("instructions").toString(), wording.instructions);
        const auto* color = guide->findChild<QLabel*>(QStringLiteral("pickColor"));
        QVERIFY(color && color->isVisible() && guide->rect().contains(color->geometry()));
        QCOMPARE(color->text(), wording.colorAt.arg(hexAt(start)));
        const QString name = QStringLiteral("screen-pick/guide-%1-%2x%3")
                                 .arg(chinese ? "zh" : "en")
                                 .arg(screen.width())
                                 .arg(screen.height());
        qb::test::saveArtifact(rig.overlay->grab().toImage(), name + QStringLiteral(".png"));

        const QPoint under = guide->geometry().center();
        QTest::mouseMove(rig.overlay.data(), under);
        QCOMPARE(rig.overlay->pickPoint(), under);
        QVERIFY(clearOfThePoint(*rig.overlay));
        QCOMPARE(color->text(), wording.colorAt.arg(hexAt(under)));
        qb::test::saveArtifact(rig.overlay->grab().toImage(), name + QStringLiteral("-moved.png"));
    }

    // The colour under the pick point is told as it changes through an alert that comes into sight
    // anew, which screen readers announce, not only through the window's description.
    void theColourIsAnnouncedAsItChanges() {
        PickRig rig;
        QAccessibleInterface* window = rig.accessible();
        QVERIFY(window);
        QAccessibleInterface* alert = nullptr;
        for (int i = 0; i < window->childCount() && !alert; ++i) {
            QAccessibleInterface* child = window->child(i);
            for (int j = 0; child && j < child->childCount(); ++j) {
                if (child->child(j) && child->child(j)->role() == QAccessible::AlertMessage) {
                    alert = child->child(j);
                }
            }
        }
        QVERIFY(alert);
        QVERIFY(!alert->state().invisible);
        QCOMPARE(alert->text(QAccessible::Name), kWording.colorAt.arg(hexAt(kStart)));

        // The first colour is told once the window has shown it; the next change is told anew.
        QTRY_VERIFY(!alert->object()->property("announcing").toBool());
        ShowCounter counter;
        alert->object()->installEventFilter(&counter);
        QTest::keyClick(rig.overlay.data(), Qt::Key_Right);
        QTRY_COMPARE(counter.shows, 1);
        QCOMPARE(alert->text(QAccessible::Name), kWording.colorAt.arg(hexAt(kStart + QPoint(1, 0))));
        QVERIFY(!alert->state().invisible);
    }
};

QB_REGISTER_TEST(ScreenPickOverlayTest);
#include "tst_ScreenPickOverlay.moc"
