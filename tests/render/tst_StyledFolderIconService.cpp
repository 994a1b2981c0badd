/*
 * Checks how the icon service chooses between the tinted system folder and a drawn shape, and
 * where text and stickers appear. Styles built by one helper go through the service, and whole
 * images are compared, so a single differing pixel fails. The last test instead probes colours
 * along one row, because it is about which layer lies on top.
 */
#include "model/FolderStyleConfiguration.h"
#include "render/FolderIconService.h"
#include "support/SampleColours.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using qb::test::kRose;
using namespace qb;

namespace {

// Sets finishes on purpose: a test that expects them to be ignored would prove nothing with a
// plain style.
FolderStyleConfiguration drawnStyle(FolderShapeOption shape) {
    FolderStyleConfiguration style;
    style.shape = shape;
    style.material = FolderMaterialOption::glass;
    style.border = FolderBorderOption::fine;
    style.decoration = FolderDecorationOption::corner;
    style.usesSystemShape = false;
    return style;
}

// The centre of 0.5, 0.5 falls at (256, 256) on the icon, which is the row the layer test scans.
ShapeTextOverlayConfiguration centredLabel() {
    ShapeTextOverlayConfiguration label;
    label.text = QStringLiteral("■■■■");
    label.normalizedCenterX = 0.5;
    label.normalizedCenterY = 0.5;
    label.scale = 0.5;
    return label;
}

} // namespace

class StyledFolderIconServiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void systemShapedStylesGiveTheTintedSystemFolder_data() {
        QTest::addColumn<FolderStyleConfiguration>("style");
        FolderStyleConfiguration system = drawnStyle(FolderShapeOption::ticket);
        system.usesSystemShape = true;
        QTest::newRow("system shape over a drawn shape and finishes") << system;
        QTest::newRow("default folder shape, finishes ignored")
            << drawnStyle(FolderShapeOption::defaultFolder);
    }
    void systemShapedStylesGiveTheTintedSystemFolder() {
        QFETCH(FolderStyleConfiguration, style);
        qb::test::TestFolderIconService service;
        QCOMPARE(service.makeTintedIcon(kRose, style), service.makeSystemTintedIcon(kRose));
    }

    void drawnShapesIgnoreTheLayers() {
        qb::test::TestFolderIconService service;
        // Runs over the whole enum, so a newly added shape is covered without a change here. The
        // default folder is skipped because it gives the system folder.
        for (FolderShapeOption shape : allCases<FolderShapeOption>()) {
            if (shape == FolderShapeOption::defaultFolder) {
                continue;
            }
            FolderStyleConfiguration withLabel = drawnStyle(shape);
            withLabel.textOverlays = {centredLabel()};
            const QImage bare = service.stylizeIcon(kRose, drawnStyle(shape));
            QCOMPARE(service.stylizeIcon(kRose, withLabel), bare);
            // Without this check the comparison above would also pass if both styles fell back to
            // the system folder.
            QVERIFY(bare != service.makeSystemTintedIcon(kRose));
        }
    }

    void labelsLieOverStickers() {
        QTemporaryDir dir;
        // Pure green has no red or blue, so a sticker pixel can never be counted as white below.
        QImage green(64, 64, QImage::Format_ARGB32);
        green.fill(Qt::green);
        const QString path = dir.filePath(QStringLiteral("green.png"));
        QVERIFY(green.save(path));

        EmojiStickerConfiguration sticker;
        sticker.assetPath = path;
        sticker.normalizedCenterX = 0.5;
        sticker.normalizedCenterY = 0.5;
        sticker.scale = 0.46;
        FolderStyleConfiguration style = drawnStyle(FolderShapeOption::classic);
        style.emojiStickers = {sticker};
        style.textOverlays = {centredLabel()};

        qb::test::TestFolderIconService service;
        // Uses the preview, which draws labels and stickers on a drawn shape; stylizeIcon leaves
        // the label out, as the test above shows.
        const QImage icon = service.previewIcon(kRose, style);
        // The label's white glyphs cover the green sticker at the centre.
        int whiteOverSticker = 0;
        // Scans 152 pixels through the middle of the label. More than 40 must be near white, which
        // leaves room for gaps between glyphs and for blended edges.
        for (int x = 180; x < 332; ++x) {
            const QColor c = icon.pixelColor(x, 256);
            whiteOverSticker += c.red() > 220 && c.green() > 220 && c.blue() > 220 ? 1 : 0;
        }
        QVERIFY(whiteOverSticker > 40);
        QVERIFY(icon.pixelColor(256, 256 - 100).green() > 200); // sticker still shows around it
    }
};

QB_REGISTER_TEST(StyledFolderIconServiceTest);
#include "tst_StyledFolderIconService.moc"
