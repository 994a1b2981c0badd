/*
 * Paints gradient fills into images in memory and probes their pixels, so no window is needed.
 * Small builders make a linear and a diffuse configuration, painted() renders one on a transparent
 * ground, and near() compares colours with some slack. The tests cover direction, the fallback for
 * unreadable colours, bloom radii and clipping at the corners. The last one also draws both
 * gradients in the three fill kinds on one sheet and saves it as a picture to look at.
 */
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"
#include "ui/controls/GradientFillPainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using qb::ColorSwatch;
using qb::HomeGradientConfiguration;
using qb::HomeGradientDirection;
using qb::HomeGradientStyle;
namespace fills = qb::gradientfills;

namespace {

// Three colours: bands of more than two colours hold their end colours pure.
HomeGradientConfiguration directedLinear(HomeGradientDirection direction,
                                         const QString& firstHex = "#D04040") {
    // Equal weights give no colour a larger share, and the pure ends let a test probe just inside
    // an edge and still expect the first or last colour. The first colour is a parameter so that a
    // test can pass in text that is no colour.
    HomeGradientConfiguration configuration;
    configuration.style = HomeGradientStyle::linear;
    configuration.direction = direction;
    configuration.swatches = {{"first", firstHex}, {"middle", "#80A080"}, {"last", "#3050C0"}};
    configuration.segmentWeights = {1, 1, 1};
    return configuration;
}

HomeGradientConfiguration diffuse() {
    HomeGradientConfiguration configuration;
    configuration.style = HomeGradientStyle::diffuse;
    configuration.swatches = {{"a", "#E8A0B0"}, {"b", "#A0C8E8"}, {"c", "#C8E0A0"}, {"d", "#F0D090"}};
    return configuration.sanitized();
}

QImage painted(const HomeGradientConfiguration& configuration, fills::FillKind kind, QSize size = {200, 50}) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Starting from transparent makes the alpha tell what the
    // fill covered, which fillsCoverTheirFrame relies on.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    fills::paint(painter, QRectF(QPointF(0, 0), size), configuration, kind);
    return image;
}

// Compares each channel on its own, so red, green and blue may each be off by up to the tolerance.
// Alpha is not looked at; coverage needs a check of its own.
bool near(const QColor& a, const QColor& b, int tolerance = 12) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class GradientPreviewFillTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A linear fill runs along its direction, from the first colour to the last; the compact fill
    // draws a linear gradient exactly as the general one.
    void linearFillsRunAlongTheirDirection_data() {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("left to right")
            << int(HomeGradientDirection::leftToRight) << QPoint(1, 25) << QPoint(198, 25);
        QTest::newRow("top to bottom")
            << int(HomeGradientDirection::topToBottom) << QPoint(100, 0) << QPoint(100, 49);
    }
    void linearFillsRunAlongTheirDirection() {
        QFETCH(int, direction);
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        const HomeGradientConfiguration configuration = directedLinear(HomeGradientDirection(direction));
        const QImage general = painted(configuration, fills::FillKind::general);
        QVERIFY(near(general.pixelColor(start), QColor("#D04040")));
        QVERIFY(near(general.pixelColor(end), QColor("#3050C0")));
        // Whole images are compared pixel for pixel, without the slack of near(), so a difference
        // in a single pixel fails.
        QCOMPARE(painted(configuration, fills::FillKind::compact), general);
    }

    // A colour text that does not parse is drawn in system blue.
    void unreadableColoursAreSystemBlue() {
        const QImage image = painted(directedLinear(HomeGradientDirection::leftToRight, "not a colour"),
                                     fills::FillKind::general);
        // The probe sits at the left end, where the unreadable first colour is drawn; the other
        // two colours are valid.
        QVERIFY(near(image.pixelColor(1, 25), QColor(0x00, 0x7A, 0xFF)));
    }

    // Blooms end at the larger side times the spread, with a floor in the template and compact fills.
    void bloomRadiiFollowTheLargerSide_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("spread");
        QTest::addColumn<double>("radius");
        // The frame is 200 by 50, so a spread of 0.5 gives 200 * 0.5 = 100 before a kind's own
        // reduction: 80 are expected here and 92 in the template fill.
        QTest::newRow("compact, wide frame") << int(fills::FillKind::compact) << 0.5 << 80.0;
        QTest::newRow("compact floor") << int(fills::FillKind::compact) << 0.28 << 76.0;
        QTest::newRow("template floor") << int(fills::FillKind::diffuseTemplate) << 0.3 << 84.0;
        QTest::newRow("template") << int(fills::FillKind::diffuseTemplate) << 0.5 << 92.0;
        // 200 * 0.28 = 56 is taken as it is. The compact fill is held at 76 for the same spread,
        // so this row fails if a floor reaches the general fill.
        QTest::newRow("general, no floor") << int(fills::FillKind::general) << 0.28 << 56.0;
    }
    void bloomRadiiFollowTheLargerSide() {
        QFETCH(int, kind);
        QFETCH(double, spread);
        QFETCH(double, radius);
        QCOMPARE(fills::bloomRadius(fills::FillKind(kind), spread, QSizeF(200, 50)), radius);
    }

    // A linear fill covers its whole frame (the diffuse pictures are tints meant to lie on a card),
    // and a corner radius clips every fill.
    void fillsCoverTheirFrame() {
        const HomeGradientConfiguration gradients[] = {directedLinear(HomeGradientDirection::leftToRight),
                                                       diffuse()};
        // Room for three columns and two rows of 200 by 50 fills with gaps of 10 all round: 640 by
        // 130. The last column starts at 430 and ends at 630.
        QImage sheet(3 * 210 + 10, 2 * 60 + 10, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        int row = 0;
        for (const HomeGradientConfiguration& configuration : gradients) {
            int column = 0;
            for (const auto kind :
                 {fills::FillKind::general, fills::FillKind::diffuseTemplate, fills::FillKind::compact}) {
                // Probed on a separate image, because on the white sheet a gap in the fill would
                // be opaque too. The probes are two opposite corners and the middle, painted
                // without a corner radius, which would cut the corners away.
                if (kind == fills::FillKind::general && configuration.style == HomeGradientStyle::linear) {
                    const QImage image = painted(configuration, kind);
                    for (const QPoint probe : {QPoint(0, 0), QPoint(199, 49), QPoint(100, 25)}) {
                        QCOMPARE(image.pixelColor(probe).alpha(), 255);
                    }
                }
                fills::paint(painter, QRectF(10 + column * 210, 10 + row * 60, 200, 50), configuration, kind,
                             12);
                ++column;
            }
            ++row;
        }
        // Painting has to be finished before the sheet's pixels are read and the image is saved.
        painter.end();
        // The rounded corner lets the sheet show through.
        QCOMPARE(sheet.pixelColor(10, 10), QColor(Qt::white));
        QVERIFY(qb::test::saveArtifact(sheet, QStringLiteral("ui/gradient-preview-fills.png")));
    }
};

QB_REGISTER_TEST(GradientPreviewFillTest);
#include "tst_GradientPreviewFill.moc"
