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

using qb::test::FilledWindow;
using qb::test::InterfaceFixture;
namespace scrolling = qb::test::scrolling;

namespace {

struct Difference {
    qsizetype pixels = 0;
    int largest = 0; // the largest difference of one channel
    QImage map;      // the differing pixels in red over a faint copy of the first picture
};

Difference compare(const QImage& first, const QImage& second) {
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    Difference difference;
    difference.map = a.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        auto* mapLine = reinterpret_cast<QRgb*>(difference.map.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int channel = std::max(
                {std::abs(qRed(lineA[x]) - qRed(lineB[x])), std::abs(qGreen(lineA[x]) - qGreen(lineB[x])),
                 std::abs(qBlue(lineA[x]) - qBlue(lineB[x])), std::abs(qAlpha(lineA[x]) - qAlpha(lineB[x]))});
            mapLine[x] = channel > 0 ? qRgb(255, 0, 0)
                                     : qRgba(qRed(mapLine[x]), qRed(mapLine[x]), qRed(mapLine[x]), 60);
            if (channel > 0) {
                ++difference.pixels;
                difference.largest = std::max(difference.largest, channel);
            }
        }
    }
    return difference;
}

// The settled scene painted anew in every pixel. A window shows partial repaints; to paint all of it
// without any item changing, the window content is held at its size while the window is widened by
// a pixel and narrowed again, each of which repaints the whole window.
QImage repaintedInFull(QQuickWindow* window, QQuickItem* content) {
    const QSize size = window->size();
    QQmlProperty::write(content, QStringLiteral("width"), size.width());
    QQmlProperty::write(content, QStringLiteral("height"), size.height());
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

    const Difference difference = compare(shown, scratch);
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
};

QB_REGISTER_TEST(RepaintFromScratchTest);
#include "tst_RepaintFromScratch.moc"
