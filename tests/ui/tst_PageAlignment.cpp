#include "FilledWindow.h"
#include "InterfaceFixture.h"
#include "support/TestRegistry.h"

#include <QQuickWindow>
#include <QTest>

using qb::test::FilledWindow;
using qb::test::InterfaceFixture;

namespace {

void addWindowSizes() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("1600x1020") << 1600 << 1020;
    QTest::newRow("1100x760") << 1100 << 760;
    QTest::newRow("900x680") << 900 << 680;
}

bool openPage(InterfaceFixture& ui, const QString& page, int width, int height) {
    if (!ui.show(width, height)) {
        return false;
    }
    if (page != u"home") {
        ui.click(QStringLiteral("rail.") + page);
    }
    return QTest::qWaitFor([&] { return ui.item(QStringLiteral("page.") + page) != nullptr; });
}

} // namespace

// Where the pages stand against the page card and the navigation rail, in the numbers of the layout.
class PageAlignmentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Carded pages fill the page area from the rail's top; the home page has no card and pads its own
    // cards by 10 on every side, so its first card stands 10 below the rail's top.
    void pagesAgainstTheRail_data() { addWindowSizes(); }
    void pagesAgainstTheRail() {
        QFETCH(int, width);
        QFETCH(int, height);
        InterfaceFixture ui;
        QVERIFY(openPage(ui, QStringLiteral("home"), width, height));
        const QRectF rail = ui.sceneRect(QStringLiteral("navigationRail"));
        const QRectF area = ui.sceneRect(QStringLiteral("pageArea"));
        QCOMPARE(area.top(), rail.top());
        const QRectF homeCard = ui.sceneRect(QStringLiteral("homePreviewCard"));
        QCOMPARE(homeCard.top(), rail.top() + 10);
        QCOMPARE(homeCard.left(), area.left() + 10);
        QCOMPARE(homeCard.right(), area.right() - 10);

        for (const QString& page : {QStringLiteral("templates"), QStringLiteral("styleStudio"),
                                    QStringLiteral("myAssets"), QStringLiteral("favorites")}) {
            ui.click(QStringLiteral("rail.") + page);
            QTRY_VERIFY(ui.item(QStringLiteral("page.") + page));
            QCOMPARE(ui.sceneRect(QStringLiteral("pageCard")), area);
        }
    }

    // My Assets centres its content, max(320, w - 44) wide, in the card and pads it by 18: the hint
    // strip keeps 40 from both edges of the card and the empty state stands in the card's middle. The
    // favourites page pads by 18 only.
    void collectionPagesAgainstTheirCard_data() { addWindowSizes(); }
    void collectionPagesAgainstTheirCard() {
        QFETCH(int, width);
        QFETCH(int, height);
        InterfaceFixture ui;
        QVERIFY(openPage(ui, QStringLiteral("myAssets"), width, height));
        const QRectF card = ui.sceneRect(QStringLiteral("pageCard"));
        const QRectF strip = ui.sceneRect(QStringLiteral("myAssetsHintStrip"));
        QCOMPARE(strip.left() - card.left(), 40.0);
        QCOMPARE(card.right() - strip.right(), 40.0);
        QVERIFY(ui.isShown(QStringLiteral("myAssetsEmptyState")));
        QCOMPARE(ui.sceneRect(QStringLiteral("myAssetsEmptyState")).center().x(), card.center().x());
        // Centred items snap to whole pixels.
        QVERIFY(qAbs(ui.sceneRect(QStringLiteral("emptyStateTitle")).center().x() - card.center().x()) <=
                0.5);

        ui.click(QStringLiteral("rail.favorites"));
        QTRY_VERIFY(ui.item(QStringLiteral("page.favorites")));
        const QRectF favoritesStrip = ui.sceneRect(QStringLiteral("favoritesHintStrip"));
        QCOMPARE(favoritesStrip.left() - card.left(), 18.0);
        QCOMPARE(card.right() - favoritesStrip.right(), 18.0);
    }

    // With imported pictures the two panels span the same centred content.
    void myAssetsPanelsAgainstTheCard_data() { addWindowSizes(); }
    void myAssetsPanelsAgainstTheCard() {
        QFETCH(int, width);
        QFETCH(int, height);
        FilledWindow filled(false);
        QVERIFY(filled.showPage(QStringLiteral("myAssets"), width, height));
        InterfaceFixture& ui = filled.ui();
        const QRectF card = ui.sceneRect(QStringLiteral("pageCard"));
        const QRectF panels = ui.sceneRect(QStringLiteral("myAssetsPanels"));
        QCOMPARE(panels.left() - card.left(), 40.0);
        QCOMPARE(card.right() - panels.right(), 40.0);
    }
};

QB_REGISTER_TEST(PageAlignmentTest);
#include "tst_PageAlignment.moc"
