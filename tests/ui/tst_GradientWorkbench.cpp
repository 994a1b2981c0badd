/*
 * Drives the gradient workbench with mouse input on a test page and checks three places against
 * each other: the texts shown, the home gradient in the model and its stored copy. Each test puts
 * a gradient in force with useGradient before the window is shown, then acts on items found by
 * object name. A drag lives in the session's draft until the button is released, so the drag tests
 * look at all sides before and after that moment. The last test only produces pictures of the
 * layouts.
 */
#include "InterfaceFixture.h"
#include "appmodel/records/StoredKeys.h"
#include "support/TestRegistry.h"
#include "ui/home/gradient/HomeGradientSession.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using qb::ColorSwatch;
using qb::HomeGradientConfiguration;
using qb::HomeGradientDirection;
using qb::HomeGradientSession;
using qb::HomeGradientStyle;
using qb::test::InterfaceFixture;

namespace {

// The macro has to be a string literal, as it is joined with the path at compile time. The page is
// read from the source tree, so these tests need that tree in place when they run.
InterfaceFixture::Options pageOptions(bool chinese) {
    InterfaceFixture::Options options;
    options.chinese = chinese;
    options.pageFile = QStringLiteral(QB_SOURCE_DIR "/tests/ui/pages/GradientWorkbenchPage.qml");
    return options;
}

// Four colours are the most a test here can ask for. The names are Chinese in both languages,
// since they are data of the gradient and not interface text.
const QList<ColorSwatch> kColors{
    {"雾玫瑰", "#D8A7B1"}, {"鼠尾草", "#9CAF88"}, {"暮蓝", "#5B6C8F"}, {"杏子", "#F2B880"}};

// Takes the first `colors` entries with equal weights, so two colours meet at 0.5. Keep the number
// within kColors: mid() stops at the end of the list, while the loop would go on adding weights.
HomeGradientConfiguration gradient(HomeGradientStyle style, int colors) {
    HomeGradientConfiguration configuration;
    configuration.style = style;
    configuration.direction = HomeGradientDirection::leftToRight;
    configuration.swatches = kColors.mid(0, colors);
    for (int i = 0; i < colors; ++i) {
        configuration.segmentWeights << 1.0;
    }
    return configuration.sanitized();
}

// Puts a gradient in force, as stored, in gradient colouring.
void useGradient(InterfaceFixture& ui, const HomeGradientConfiguration& configuration) {
    ui.model().home().setHomeGradientConfiguration(configuration);
    ui.model().useHomeGradientMode(false);
}

// Gives an empty string when nothing is stored under the key, so a comparison of before and after
// also works for a first write.
QString storedGradient(InterfaceFixture& ui) {
    return QString::fromUtf8(
        ui.defaults().data(qb::storedkeys::kHomeGradientConfiguration).value_or(QByteArray()));
}

// Looks below a named item because the child's name alone may not tell which row or segment is
// meant: segmentText is read inside segmentPercent0, bloomPercent inside bloomRow1. A missing item
// or child gives an empty text, so the caller's comparison fails with a readable message instead
// of a crash.
QString childText(InterfaceFixture& ui, const QString& objectName, const QString& child) {
    QQuickItem* item = ui.item(objectName);
    if (!item) {
        return {};
    }
    for (QQuickItem* found : item->findChildren<QQuickItem*>()) {
        if (found->objectName() == child) {
            return found->property("text").toString();
        }
    }
    return {};
}

} // namespace

class GradientWorkbenchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A boundary drag on the real bar: the percentages follow the pointer through the draft while the
    // model and its stored copy stay put; the release makes exactly one change to the home gradient.
    void boundaryDragCommitsOnceAtRelease() {
        InterfaceFixture ui(pageOptions(false));
        useGradient(ui, gradient(HomeGradientStyle::linear, 2));
        QVERIFY(ui.show(1600, 1020));
        HomeGradientSession* session = HomeGradientSession::of(ui.model());
        const QString storedBefore = storedGradient(ui);
        const QRectF bar = ui.sceneRect(QStringLiteral("distributionBar"));
        QVERIFY(bar.isValid());
        // The handle's centre travels between points 9 inside either end of the bar, hence 18 less
        // than its width. With two equal colours the boundary starts in the middle of that track.
        const double track = bar.width() - 18;
        const QPointF handle(bar.left() + 9 + 0.5 * track, bar.center().y());
        // Set up after useGradient, so the change made by the setup is not counted and the release
        // has to bring the count to exactly one.
        QSignalSpy modelChanges(&ui.model(), &qb::AppModel::homeGradientConfigurationChanged);

        QTest::mousePress(ui.window(), Qt::LeftButton, {}, handle.toPoint());
        QStringList seen;
        // Five moves of 4% of the track each: 50% becomes 54% after the first and 70% after the
        // fifth. The text is read after each move without waiting, so it has to follow the pointer
        // at once.
        for (int step = 1; step <= 5; ++step) {
            QTest::mouseMove(ui.window(), (handle + QPointF(step * 0.04 * track, 0)).toPoint());
            seen << childText(ui, QStringLiteral("segmentPercent0"), QStringLiteral("segmentText"));
        }
        QVERIFY(session->hasDraft());
        QCOMPARE(seen.first(), QStringLiteral("Left 54%"));
        QCOMPARE(seen.last(), QStringLiteral("Left 70%"));
        QCOMPARE(modelChanges.count(), 0);
        QCOMPARE(storedGradient(ui), storedBefore);
        // The draft is already at 70% here; the model still has the boundary it started with.
        QCOMPARE(ui.model().home().homeGradientConfiguration().boundaryLocations().first(), 0.5);

        // Released where the last move ended, 5 * 0.04 = 0.2 of the track from the start, so the
        // release itself adds no distance.
        QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, (handle + QPointF(0.2 * track, 0)).toPoint());
        QCOMPARE(modelChanges.count(), 1);
        QVERIFY(!session->hasDraft());
        const double committed = ui.model().home().homeGradientConfiguration().boundaryLocations().first();
        // Mouse positions are whole pixels, so the boundary can miss 0.7 by a fraction of a
        // pixel's share of the track. The slack allows for that and still stays near half a
        // percent.
        QVERIFY2(std::abs(committed - 0.7) < 0.006, qPrintable(QString::number(committed)));
        QVERIFY(storedGradient(ui) != storedBefore);
        QCOMPARE(childText(ui, QStringLiteral("segmentPercent0"), QStringLiteral("segmentText")),
                 QStringLiteral("Left 70%"));
    }

    // A bloom-size slider dragged past either end shows and commits the clamped spread; the model
    // changes only at release.
    void bloomSizeDragIsClamped_data() {
        QTest::addColumn<bool>("toRight");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<double>("spread");
        QTest::newRow("past the right end") << true << "92%" << 0.92;
        QTest::newRow("past the left end") << false << "28%" << 0.28;
    }
    void bloomSizeDragIsClamped() {
        QFETCH(bool, toRight);
        QFETCH(QString, percent);
        QFETCH(double, spread);
        InterfaceFixture ui(pageOptions(false));
        useGradient(ui, gradient(HomeGradientStyle::diffuse, 3));
        QVERIFY(ui.show(1600, 1020));
        HomeGradientSession* session = HomeGradientSession::of(ui.model());
        // Index 1 stands for the second of the three blooms throughout: in the slider, in the row
        // whose text is read and in diffuseSpreads.
        const QRectF slider = ui.sceneRect(QStringLiteral("bloomSlider1"));
        QVERIFY(slider.isValid());
        const QPoint start = slider.center().toPoint();
        // To the right the drag ends 40 outside the slider, to the left one pixel inside its edge,
        // where the lowest value is already expected.
        const QPoint end(int(toRight ? slider.right() + 40 : slider.left() + 1), start.y());
        QSignalSpy modelChanges(&ui.model(), &qb::AppModel::homeGradientConfigurationChanged);

        QTest::mousePress(ui.window(), Qt::LeftButton, {}, start);
        QTest::mouseMove(ui.window(), (start + end) / 2);
        QTest::mouseMove(ui.window(), end);
        QVERIFY(session->hasDraft());
        QCOMPARE(childText(ui, QStringLiteral("bloomRow1"), QStringLiteral("bloomPercent")), percent);
        QCOMPARE(modelChanges.count(), 0);
        QTest::mouseRelease(ui.window(), Qt::LeftButton, {}, end);

        QVERIFY(!session->hasDraft());
        QCOMPARE(modelChanges.count(), 1);
        // Compared with the limit itself and not within a slack as in the boundary drag: once
        // clamped, the spread no longer depends on which pixel the pointer reached.
        QCOMPARE(ui.model().home().homeGradientConfiguration().diffuseSpreads.at(1), spread);
        QCOMPARE(childText(ui, QStringLiteral("bloomRow1"), QStringLiteral("bloomPercent")), percent);
    }

    // The toolbar: the direction box only for linear gradients, the boxes' widths by language, and
    // a style chip that starts again from the first stop.
    void toolbarFollowsStyleAndLanguage_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<double>("directionWidth");
        QTest::addColumn<double>("styleWidth");
        QTest::newRow("english") << false << 184.0 << 152.0;
        QTest::newRow("chinese") << true << 118.0 << 118.0;
    }
    void toolbarFollowsStyleAndLanguage() {
        QFETCH(bool, chinese);
        QFETCH(double, directionWidth);
        QFETCH(double, styleWidth);
        InterfaceFixture ui(pageOptions(chinese));
        useGradient(ui, gradient(HomeGradientStyle::linear, 2));
        QVERIFY(ui.show(1600, 1020));
        // The two translated boxes have a least width and may grow with their text; the save box
        // is expected to be 178 wide in either language.
        QVERIFY(ui.sceneRect(QStringLiteral("directionGroup")).width() >= directionWidth);
        QVERIFY(ui.sceneRect(QStringLiteral("styleGroup")).width() >= styleWidth);
        QCOMPARE(ui.sceneRect(QStringLiteral("saveGroup")).width(), 178.0);

        // Moves the selection off the first stop, without which the reset to 0 after the style
        // change would prove nothing.
        ui.click(QStringLiteral("stopChip1"));
        HomeGradientSession* session = HomeGradientSession::of(ui.model());
        QCOMPARE(session->activeStopIndex(), 1);
        ui.click(QStringLiteral("styleDiffuse"));
        QCOMPARE(ui.model().home().homeGradientConfiguration().style, HomeGradientStyle::diffuse);
        QCOMPARE(session->selectedStopIndex(), 0);
        // Waits, as the box need not be gone by the time the click returns. The way back to linear
        // waits for it in the same manner.
        QTRY_VERIFY(!ui.isShown(QStringLiteral("directionGroup")));
        QVERIFY(ui.isShown(QStringLiteral("diffuseEditor")));
        ui.click(QStringLiteral("styleLinear"));
        QTRY_VERIFY(ui.isShown(QStringLiteral("directionGroup")));
    }

    // Saving and unsaving: the label follows the saved gradients.
    void saveButtonTogglesTheSavedGradient() {
        InterfaceFixture ui(pageOptions(false));
        useGradient(ui, gradient(HomeGradientStyle::linear, 2));
        QVERIFY(ui.show(1600, 1020));
        // The same item is read after each click, so its title has to change in place; a button
        // made anew would leave this pointer stale.
        QQuickItem* button = ui.item(QStringLiteral("saveGradientButton"));
        QCOMPARE(button->property("title").toString(), QStringLiteral("Save"));
        ui.click(QStringLiteral("saveGradientButton"));
        QCOMPARE(ui.model().collections().savedGradientPresets().size(), 1);
        QCOMPARE(button->property("title").toString(), QStringLiteral("Saved"));
        ui.click(QStringLiteral("saveGradientButton"));
        QVERIFY(ui.model().collections().savedGradientPresets().isEmpty());
        QCOMPARE(button->property("title").toString(), QStringLiteral("Save"));
    }

    // The swap keeps the selection on the same colour, now on the other side.
    void swapKeepsTheSelectedColour() {
        InterfaceFixture ui(pageOptions(false));
        useGradient(ui, gradient(HomeGradientStyle::linear, 2));
        QVERIFY(ui.show(1600, 1020));
        HomeGradientSession* session = HomeGradientSession::of(ui.model());
        // 5 is beyond the two stops and is brought back to the last one, index 1, which the hint
        // calls Right.
        session->selectStop(5);
        QCOMPARE(session->activeStopIndex(), 1);
        QCOMPARE(childText(ui, QStringLiteral("linearEditor"), QStringLiteral("hintText")),
                 QStringLiteral("Selected Right: click a palette or recent color to replace it."));
        ui.click(QStringLiteral("swapButton"));
        QCOMPARE(session->activeStopIndex(), 0);
        // The second colour now comes first and the active index went from 1 to 0 with it, so a
        // palette click would still replace the same colour.
        QCOMPARE(ui.model().home().homeGradientConfiguration().swatches.first(), kColors[1]);
    }

    // Both editors with two to four colours, both languages, wide and narrow.
    void grabs_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("colors");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        // Seven rows for each language, fourteen in all: linear with two to four colours, diffuse
        // with three and four, and one narrow window for each style. The tag has to be unique, as
        // it becomes part of the picture's name.
        for (const bool chinese : {false, true}) {
            const char* language = chinese ? "chinese" : "english";
            for (const int colors : {2, 3, 4}) {
                QTest::addRow("linear%d-%s", colors, language)
                    << int(HomeGradientStyle::linear) << colors << chinese << QSize(1600, 1020);
            }
            for (const int colors : {3, 4}) {
                QTest::addRow("diffuse%d-%s", colors, language)
                    << int(HomeGradientStyle::diffuse) << colors << chinese << QSize(1600, 1020);
            }
            QTest::addRow("linear2-%s-narrow", language)
                << int(HomeGradientStyle::linear) << 2 << chinese << QSize(900, 680);
            QTest::addRow("diffuse4-%s-narrow", language)
                << int(HomeGradientStyle::diffuse) << 4 << chinese << QSize(900, 680);
        }
    }
    void grabs() {
        QFETCH(int, style);
        QFETCH(int, colors);
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        InterfaceFixture ui(pageOptions(chinese));
        useGradient(ui, gradient(HomeGradientStyle(style), colors));
        // Selected before the window is shown, so each picture has the second stop active instead
        // of the first.
        HomeGradientSession::of(ui.model())->selectStop(1);
        QVERIFY(ui.show(size.width(), size.height()));
        // The row "linear2-english-narrow" gives "gradient-workbench-linear2-english-narrow". The
        // pictures are not compared with anything here; what this method checks itself is that the
        // window shows.
        ui.grab(QStringLiteral("gradient-workbench-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    }
};

QB_REGISTER_TEST(GradientWorkbenchTest);
#include "tst_GradientWorkbench.moc"
