#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "Scrolling.h"
#include "support/FolderFixture.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

using qb::test::FilledWindow;
using qb::test::InterfaceFixture;
namespace scrolling = qb::test::scrolling;

namespace {

struct Difference {
    qsizetype pixels = 0;
    int largest = 0; // the largest difference of one channel
    QImage map;      // the differing pixels in red over a faint copy of the first picture
};

// A glyph of a text laid out again at the same place may land in another sub-pixel step of the font
// cache: a spot of differing pixels no larger than a glyph, inside a text. It is no stale paint.
constexpr int kGlyphSpot = 16;
// One or two levels of a channel are the rounding of a fractional position, not a different paint.
constexpr int kRounding = 2;

bool isGlyphSpot(const QRect& spot, const QList<QRectF>& texts) {
    return spot.width() <= kGlyphSpot && spot.height() <= kGlyphSpot &&
           std::any_of(texts.begin(), texts.end(),
                       [&](const QRectF& text) { return text.adjusted(-2, -2, 2, 2).contains(spot); });
}

// The rectangles of every text shown in the window.
QList<QRectF> textRects(QQuickItem* item) {
    QList<QRectF> rects;
    if (!item->isVisible() || item->opacity() <= 0) {
        return rects;
    }
    if (item->inherits("QQuickText")) {
        rects << item->mapRectToScene(item->boundingRect());
    }
    for (QQuickItem* child : item->childItems()) {
        rects << textRects(child);
    }
    return rects;
}

// The pixels that differ, less glyph spots inside the texts.
Difference compare(const QImage& first, const QImage& second, const QList<QRectF>& texts) {
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    QImage channels(a.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        uchar* line = channels.scanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            line[x] = std::max(
                {std::abs(qRed(lineA[x]) - qRed(lineB[x])), std::abs(qGreen(lineA[x]) - qGreen(lineB[x])),
                 std::abs(qBlue(lineA[x]) - qBlue(lineB[x])), std::abs(qAlpha(lineA[x]) - qAlpha(lineB[x]))});
        }
    }
    Difference difference;
    difference.map = a.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        auto* mapLine = reinterpret_cast<QRgb*>(difference.map.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            mapLine[x] = qRgba(qRed(mapLine[x]), qRed(mapLine[x]), qRed(mapLine[x]), 60);
        }
    }
    // Each spot of touching differing pixels, found from its first pixel.
    QImage seen(a.size(), QImage::Format_Grayscale8);
    seen.fill(0);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (channels.constScanLine(y)[x] <= kRounding || seen.constScanLine(y)[x]) {
                continue;
            }
            QList<QPoint> spot{QPoint(x, y)};
            seen.scanLine(y)[x] = 1;
            QRect bounds(x, y, 1, 1);
            for (qsizetype next = 0; next < spot.size(); ++next) {
                const QPoint point = spot[next];
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint near = point + QPoint(dx, dy);
                        if (a.rect().contains(near) &&
                            channels.constScanLine(near.y())[near.x()] > kRounding &&
                            !seen.constScanLine(near.y())[near.x()]) {
                            seen.scanLine(near.y())[near.x()] = 1;
                            spot << near;
                            bounds |= QRect(near, QSize(1, 1));
                        }
                    }
                }
            }
            if (isGlyphSpot(bounds, texts)) {
                continue;
            }
            for (const QPoint& point : spot) {
                reinterpret_cast<QRgb*>(difference.map.scanLine(point.y()))[point.x()] = qRgb(255, 0, 0);
                difference.largest =
                    std::max<int>(difference.largest, channels.constScanLine(point.y())[point.x()]);
            }
            difference.pixels += spot.size();
        }
    }
    return difference;
}

// The settled scene painted anew in every pixel and from the top of the scene graph down. A window
// shows partial repaints; to paint all of it without any item changing, the window content is held
// at its size while the window is widened by a pixel and narrowed again, each of which repaints the
// whole window. The content's opacity is moved and put back first, so the renderer takes every node's
// clip and opacity again from the top rather than keeping what it worked out for a part on its own.
QImage repaintedInFull(QQuickWindow* window, QQuickItem* content) {
    const QSize size = window->size();
    QQmlProperty::write(content, QStringLiteral("width"), size.width());
    QQmlProperty::write(content, QStringLiteral("height"), size.height());
    content->setOpacity(0.99);
    FilledWindow::settle(window);
    content->setOpacity(1);
    FilledWindow::resize(window, size.width() + 1, size.height());
    FilledWindow::resize(window, size.width(), size.height());
    return window->grabWindow();
}

// The window as it stands after what the test did (what the screen shows once the window is
// uncovered or resized), against a new window over the same model, its views scrolled the same way,
// painted in full.
void expectSameAsFromScratch(FilledWindow& filled, const QString& page, const QString& name) {
    QQuickWindow* window = filled.ui().window();
    // The status line clears itself after a few seconds; both pictures are taken without it.
    QTRY_VERIFY_WITH_TIMEOUT(filled.ui().model().statusMessage().isEmpty(), 15000);
    // Nothing hovered, so no tooltip or hover look stands in one picture only.
    QTest::mouseMove(window, QPoint(1, 1));
    FilledWindow::settle(window);
    const QImage shown = window->grabWindow();
    const QList<QPointF> positions = scrolling::positions(window);
    const QList<QRectF> texts = textRects(window->contentItem());
    qb::test::saveArtifact(shown, QStringLiteral("ui/repaint/%1-shown.png").arg(name));
    const QStringList beyond = scrolling::beyondTheirContent(window);
    QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(u'\n')));

    QQuickWindow* fresh = filled.ui().reopen(window->width(), window->height());
    QVERIFY(fresh);
    QVERIFY(filled.open(page));
    QVERIFY2(scrolling::restore(fresh, positions), "the new window has other views");
    FilledWindow::settle(fresh);
    QCOMPARE(scrolling::positions(fresh), positions);
    QTest::mouseMove(fresh, QPoint(1, 1));
    const QImage scratch = repaintedInFull(fresh, filled.ui().item(QStringLiteral("windowContent")));

    const Difference difference = compare(shown, scratch, texts);
    qb::test::saveArtifact(scratch, QStringLiteral("ui/repaint/%1-from-scratch.png").arg(name));
    if (difference.pixels > 0) {
        qb::test::saveArtifact(difference.map, QStringLiteral("ui/repaint/%1-difference.png").arg(name));
    }
    QVERIFY2(
        difference.pixels == 0,
        qPrintable(
            QStringLiteral("%1 pixels differ, by up to %2").arg(difference.pixels).arg(difference.largest)));
}

void addPagesInBothLanguages() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("chinese");
    for (const QString& page : FilledWindow::pageNames()) {
        for (const bool chinese : {false, true}) {
            QTest::addRow("%s-%s", qPrintable(page), chinese ? "zh" : "en") << page << chinese;
        }
    }
}

// The control of each page that opens a chooser: the image chooser on My Assets, else the folder
// chooser; an objectName ending in '.' names the first of several.
QString chooserButton(const QString& page) {
    static const QHash<QString, QString> buttons{
        {QStringLiteral("home"), QStringLiteral("stageClickArea")},
        {QStringLiteral("templates"), QStringLiteral("templateApplyButton")},
        {QStringLiteral("styleStudio"), QStringLiteral("studio.batchApply")},
        {QStringLiteral("myAssets"), QStringLiteral("assetImportButton")},
        {QStringLiteral("favorites"), QStringLiteral("favoriteApply.")}};
    return buttons.value(page);
}

QQuickItem* findShown(QQuickItem* root, const QString& name) {
    const bool prefix = name.endsWith(u'.');
    if (root->isVisible() && (prefix ? root->objectName().startsWith(name) : root->objectName() == name)) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = child->isVisible() ? findShown(child, name) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

class RepaintFromScratchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The cause alone: panel surfaces scrolled wholly out of a clipping view paint nothing outside it.
    void surfacesScrolledOutOfTheirViewPaintNothingOutsideIt() {
        InterfaceFixture ui(
            {.pageFile = QStringLiteral(QB_SOURCE_DIR "/tests/ui/pages/ScrolledSurfacesPage.qml")});
        QQuickWindow* window = ui.show(400, 400);
        QVERIFY(window);
        FilledWindow::settle(window);
        const QImage before = window->grabWindow();
        // Step by step, as a wheel scrolls: the first surface leaves the view upwards, over the band.
        for (int y = 30; y <= 150; y += 30) {
            ui.item(QStringLiteral("view"))->setProperty("contentY", y);
            FilledWindow::settle(window);
        }
        const QImage after = ui.grab(QStringLiteral("repaint/scrolled-surfaces"));
        const QRect band = ui.sceneRect(QStringLiteral("band")).toRect();
        QCOMPARE(after.copy(band), before.copy(band));
    }

    // Scrolled at the window's minimum size, then made larger.
    void afterScrollAndResize_data() { addPagesInBothLanguages(); }
    void afterScrollAndResize() {
        QFETCH(QString, page);
        QFETCH(bool, chinese);
        FilledWindow filled(chinese);
        QVERIFY(filled.showPage(page, 900, 680));
        QQuickWindow* window = filled.ui().window();
        scrolling::wheelDown(window, filled.page(page), 7);
        FilledWindow::settle(window);
        QVERIFY(FilledWindow::resize(window, 1100, 760));
        expectSameAsFromScratch(filled, page,
                                QStringLiteral("%1-%2-scrolled-resized").arg(page, chinese ? "zh" : "en"));
    }

    // Scrolled, then a chooser opened from the page answered: the batch or import changes the page
    // under the scrolled views.
    void afterAChooserCloses_data() { addPagesInBothLanguages(); }
    void afterAChooserCloses() {
        QFETCH(QString, page);
        QFETCH(bool, chinese);
        FilledWindow filled(chinese);
        InterfaceFixture& ui = filled.ui();
        QVERIFY(filled.showPage(page, 1600, 1020));
        QQuickWindow* window = ui.window();
        scrolling::wheelDown(window, filled.page(page), 7);
        FilledWindow::settle(window);

        QQuickItem* button = findShown(filled.page(page), chooserButton(page));
        QVERIFY(button);
        scrolling::reveal(button);
        FilledWindow::settle(window);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          button->mapToScene(button->boundingRect().center()).toPoint());
        if (page == u"myAssets") {
            QVERIFY(ui.imagePicker().isOpen());
            const qsizetype before = ui.model().favorites().customAssets().size();
            ui.imagePicker().choose(
                {filled.writePicture(QStringLiteral("Late Bloom.png"), QColor("#C58BE0"))});
            QCOMPARE(ui.model().favorites().customAssets().size(), before + 1);
        } else {
            QVERIFY(ui.folderPicker().isOpen());
            qb::test::TemporaryFolders folders;
            const QUrl folder = QUrl::fromLocalFile(folders.make(QStringLiteral("Chosen")));
            ui.folderPicker().choose({folder});
            QTRY_VERIFY(std::any_of(ui.model().workspace().recentFolders().begin(),
                                    ui.model().workspace().recentFolders().end(),
                                    [&](const qb::ProcessedFolder& done) { return done.url == folder; }));
        }
        expectSameAsFromScratch(filled, page,
                                QStringLiteral("%1-%2-after-chooser").arg(page, chinese ? "zh" : "en"));
    }

    // Scrolled at the window's minimum size, made larger, then the page's mode switched: the part the
    // switch builds anew comes up inside a view that is already scrolled.
    void afterAModeSwitch_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QStringList>("clicks");
        for (const bool chinese : {false, true}) {
            const char* language = chinese ? "zh" : "en";
            QTest::addRow("home-gradient-%s", language)
                << "home" << chinese << QStringList{"modeTile.gradient"};
            QTest::addRow("home-diffuse-%s", language)
                << "home" << chinese << QStringList{"modeTile.gradient", "styleDiffuse"};
            QTest::addRow("home-restore-%s", language)
                << "home" << chinese << QStringList{"modeToggleButton"};
            QTest::addRow("studio-emoji-%s", language)
                << "styleStudio" << chinese << QStringList{"studioEmojiTile"};
        }
    }
    void afterAModeSwitch() {
        QFETCH(QString, page);
        QFETCH(bool, chinese);
        QFETCH(QStringList, clicks);
        FilledWindow filled(chinese);
        QVERIFY(filled.showPage(page, 900, 680));
        QQuickWindow* window = filled.ui().window();
        scrolling::wheelDown(window, filled.page(page), 7);
        FilledWindow::settle(window);
        QVERIFY(FilledWindow::resize(window, 1000, 720));
        // Back up to the switch, with the views inside the page left scrolled.
        scrolling::wheel(window, scrolling::scrollableViews(filled.page(page)).first(), -7);
        for (const QString& name : clicks) {
            QQuickItem* control = findShown(filled.page(page), name);
            QVERIFY2(control, qPrintable(name));
            scrolling::reveal(control);
            FilledWindow::settle(window);
            QTest::mouseClick(window, Qt::LeftButton, {},
                              control->mapToScene(control->boundingRect().center()).toPoint());
            FilledWindow::settle(window);
        }
        expectSameAsFromScratch(
            filled, page,
            QStringLiteral("%1-%2-%3-switched").arg(page, chinese ? "zh" : "en", clicks.last()));
    }
};

QB_REGISTER_TEST(RepaintFromScratchTest, 4);
#include "tst_RepaintFromScratch.moc"
