/*
 * Drives the shape section of the studio page through its rendered cards and checks them against
 * the style draft in the model. Each test builds its own fixture, prepares the draft, shows the
 * page and then reads item properties or clicks, so no state passes between tests. Items are found
 * by object names built from a shape name. Effects on the draft are compared at once, while
 * effects on the page after a click or an undo are polled.
 */
#include "InterfaceFixture.h"
#include "StudioSectionsFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;
using qb::test::InterfaceFixture;
using namespace qb::test::studiosections;

namespace {

// The order matters: entry i is matched with title i in the test data and with card i in the
// layout checks, which index exactly four entries.
const QStringList kOfferedShapes{QStringLiteral("defaultFolder"), QStringLiteral("classic"),
                                 QStringLiteral("soft"), QStringLiteral("envelope")};

QString cardName(const QString& shape) {
    return QStringLiteral("studioShapeCard.") + shape;
}

// Reads the image property afresh on each call, so a polling check that calls it sees the preview
// change, while a stored result keeps the earlier picture.
QImage draftPreview(const InterfaceFixture& ui) {
    return ui.item(QStringLiteral("draftPreview"))->property("image").value<QImage>();
}

} // namespace

// Qt Test runs the private slots as test functions and pairs a slot with the one of the same name
// ending in _data. As the Q_OBJECT class is defined in a source file, the generated moc file has
// to be included after it.
class StudioSectionShapeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void offersFourShapesInOrder_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("english") << false
                                 << QStringList{QStringLiteral("Default"), QStringLiteral("Layered"),
                                                QStringLiteral("Document"), QStringLiteral("Note")};
        QTest::newRow("chinese") << true
                                 << QStringList{QStringLiteral("默认"), QStringLiteral("层叠"),
                                                QStringLiteral("文档"), QStringLiteral("便签")};
    }

    // Two rows of two, in the offered order, each with a drawn preview; the system, drawer and ticket
    // shapes are never offered.
    void offersFourShapesInOrder() {
        QFETCH(bool, chinese);
        QFETCH(QStringList, titles);
        InterfaceFixture ui(sectionsPage(chinese));
        QVERIFY(ui.show());
        QList<QRectF> cards;
        for (int i = 0; i < kOfferedShapes.size(); ++i) {
            QQuickItem* card = ui.item(cardName(kOfferedShapes[i]));
            // Ends the test before the property reads below could go through a null pointer.
            QVERIFY(card);
            QCOMPARE(card->property("title").toString(), titles[i]);
            QVERIFY(!card->property("icon").value<QImage>().isNull());
            cards << ui.sceneRect(cardName(kOfferedShapes[i]));
        }
        // Cards 0 and 1 share the top row, and 2 and 3 the bottom one. The strict comparison of
        // rows demands a gap between them, and the equal left edges of 0 and 2 make them a column.
        QCOMPARE(cards[0].top(), cards[1].top());
        QCOMPARE(cards[2].top(), cards[3].top());
        QVERIFY(cards[2].top() > cards[0].bottom());
        QCOMPARE(cards[0].left(), cards[2].left());
        for (const char* hidden : {"geometric", "drawer", "ticket"}) {
            QVERIFY(!ui.item(cardName(QString::fromLatin1(hidden))));
        }
    }

    // A draft loaded with a shape the section does not offer selects no card; a tap sets an offered
    // shape as one undoable step, and the preview follows.
    void tapSetsShapeAsOneUndoableStep() {
        InterfaceFixture ui(sectionsPage());
        StyleDraft& draft = ui.model().styleDraft();
        draft.setGradientConfiguration(std::nullopt);
        // Set before the page is shown, so the cards are first checked against a shape that has
        // none of its own.
        draft.setSelectedShape(FolderShapeOption::ticket);
        QVERIFY(ui.show());
        for (const QString& shape : kOfferedShapes) {
            QVERIFY(!ui.item(cardName(shape))->property("isSelected").toBool());
        }

        const QImage before = draftPreview(ui);
        ui.click(cardName(QStringLiteral("envelope")));
        QCOMPARE(draft.selectedShape(), FolderShapeOption::envelope);
        // The draft has already changed by now, but the card and preview may need turns of the
        // event loop, so they are polled.
        QTRY_VERIFY(ui.item(cardName(QStringLiteral("envelope")))->property("isSelected").toBool());
        QTRY_VERIFY(draftPreview(ui) != before);

        // Undoes exactly once: had the tap recorded two steps, the draft would not be back at
        // ticket here.
        ui.model().undoStyleStep();
        QCOMPARE(draft.selectedShape(), FolderShapeOption::ticket);
        QTRY_VERIFY(!ui.item(cardName(QStringLiteral("envelope")))->property("isSelected").toBool());
        // QImage equality compares content, so the preview has to return to the very same pixels,
        // not merely change again.
        QTRY_VERIFY(draftPreview(ui) == before);
    }

    // While a gradient is the base, the selected card is still tinted with the draft's solid colour,
    // and only the default folder's preview carries the gradient.
    void gradientBaseKeepsTheSolidAccent() {
        InterfaceFixture ui(sectionsPage());
        StyleDraft& draft = ui.model().styleDraft();
        HomeGradientConfiguration gradient;
        gradient.style = HomeGradientStyle::linear;
        gradient.direction = HomeGradientDirection::leftToRight;
        gradient.swatches = {{QStringLiteral("Coral"), QStringLiteral("#F08A7E")},
                             {QStringLiteral("Sky"), QStringLiteral("#7EB6F0")}};
        draft.setGradientConfiguration(gradient);
        // Gives the draft a solid colour beside the gradient, different from both gradient ends,
        // so the accent check below can tell which source was used.
        draft.setSwatch({QStringLiteral("Moss"), QStringLiteral("#8A9A5B")});
        draft.setSelectedShape(FolderShapeOption::defaultFolder);
        QVERIFY(ui.show());

        QQuickItem* selected = ui.item(cardName(QStringLiteral("defaultFolder")));
        QVERIFY(selected->property("isSelected").toBool());
        QCOMPARE(selected->property("accent").value<QColor>(), QColor(QStringLiteral("#8A9A5B")));
        // The gradient's left half is coral-red, the solid moss is green; both previews are compared
        // at the same point of the folder body.
        const QImage withGradient = selected->property("icon").value<QImage>();
        const QImage solid = ui.item(cardName(QStringLiteral("classic")))->property("icon").value<QImage>();
        QVERIFY(!withGradient.isNull() && !solid.isNull());
        // A quarter of the way across stays near the Coral end: an even mix of three parts #F08A7E
        // to one part #7EB6F0 has red about 212 and green 149. Near the Sky end green exceeds red,
        // so the check would fail there.
        const QColor gradientLeft =
            withGradient.pixelColor(withGradient.width() / 4, withGradient.height() / 2);
        QVERIFY2(gradientLeft.red() > gradientLeft.green(), qPrintable(gradientLeft.name()));
        // Moss #8A9A5B has green 154 over red 138, a gap of only 16, so the order of the channels
        // is tested rather than exact values.
        const QColor solidLeft = solid.pixelColor(solid.width() / 4, solid.height() / 2);
        QVERIFY2(solidLeft.green() > solidLeft.red(), qPrintable(solidLeft.name()));
    }

    void isGrabbedInBothLanguages() {
        for (const bool chinese : {false, true}) {
            for (const QSize size : kGrabSizes) {
                // A new fixture for each language and size keeps one grab's window and draft from
                // affecting the next.
                InterfaceFixture ui(sectionsPage(chinese));
                ui.model().styleDraft().setSelectedShape(FolderShapeOption::soft);
                QVERIFY(ui.show(size.width(), size.height()));
                reveal(ui, QStringLiteral("shape"));
                ui.grab(grabName(QStringLiteral("shape"), chinese, size));
            }
        }
    }
};

QB_REGISTER_TEST(StudioSectionShapeTest);
#include "tst_StudioSectionShape.moc"
