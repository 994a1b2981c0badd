#include "render/FolderIconService.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"

#include <QPainter>
#include <QTest>

using namespace qb;

namespace {

constexpr int kCell = 160;

// Lays icons out on a light and a dark strip so edges show against both.
QImage sheetOf(const QList<QImage>& icons, int columns) {
    const int rows = int((icons.size() + columns - 1) / columns);
    QImage sheet(columns * kCell, rows * kCell * 2, QImage::Format_RGBA8888_Premultiplied);
    sheet.fill(QColor(0xF4, 0xF4, 0xF2));
    QPainter painter(&sheet);
    painter.fillRect(QRect(0, rows * kCell, sheet.width(), rows * kCell), QColor(0x2B, 0x2B, 0x30));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < icons.size(); ++i) {
            const QRectF cell((i % columns) * kCell + 8, (pass * rows + i / columns) * kCell + 8, kCell - 16,
                              kCell - 16);
            painter.drawImage(cell, icons[i]);
        }
    }
    painter.end();
    return sheet;
}

} // namespace

class FolderIconSampleSheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savesColourAndNeutralSamples() {
        FolderIconService service;
        QList<QImage> icons{service.baseFolderIcon(), service.systemTintSourceIcon()};
        for (const char* hex : {"#B67A94", "#F05A3C", "#FF8A3D", "#F6C343", "#7BC96F", "#2E9E6B", "#3FB6C6",
                                "#4169E1", "#6A4CD6", "#C36BD9", "#F49AC1", "#8B1E3F"}) {
            icons << service.previewSystemIcon(*Color::fromHex(QString::fromLatin1(hex)));
        }
        for (const char* hex :
             {"#FFFFFF", "#F6F1E7", "#D9D6D2", "#9A9A9A", "#5A5A5F", "#222222", "#000000", "#B3A394"}) {
            icons << service.previewSystemIcon(*Color::fromHex(QString::fromLatin1(hex)));
        }
        HomeGradientConfiguration linear = HomeGradientConfiguration::defaultConfiguration();
        icons << service.previewSystemGradientIcon(linear, false);
        linear.swatches = {{"a", "#F05A3C"}, {"b", "#F6C343"}, {"c", "#3FB6C6"}};
        linear.direction = HomeGradientDirection::topToBottom;
        icons << service.previewSystemGradientIcon(linear, false);
        HomeGradientConfiguration diffuse;
        diffuse.style = HomeGradientStyle::diffuse;
        diffuse.swatches = {{"a", "#F49AC1"}, {"b", "#6A4CD6"}, {"c", "#3FB6C6"}, {"d", "#F6C343"}};
        icons << service.previewSystemGradientIcon(diffuse, false);
        icons << service.previewSystemGradientIcon(diffuse, true);
        for (const QImage& icon : icons) {
            QCOMPARE(icon.deviceIndependentSize(), QSizeF(512, 512));
        }
        QVERIFY(test::saveArtifact(sheetOf(icons, 8), QStringLiteral("render/folder-icon-samples.png")));

        // Four icons at full size on the dark strip, for a close look at edges and gradient banding.
        QImage closeUp(1024, 1024, QImage::Format_RGBA8888_Premultiplied);
        closeUp.fill(QColor(0x2B, 0x2B, 0x30));
        QPainter painter(&closeUp);
        painter.drawImage(QRectF(0, 0, 512, 512), service.previewSystemIcon(*Color::fromHex(u"#F05A3C")));
        painter.drawImage(QRectF(512, 0, 512, 512), service.previewSystemIcon(*Color::fromHex(u"#FFFFFF")));
        painter.drawImage(
            QRectF(0, 512, 512, 512),
            service.previewSystemGradientIcon(HomeGradientConfiguration::defaultConfiguration(), false));
        painter.drawImage(QRectF(512, 512, 512, 512), service.previewSystemGradientIcon(diffuse, false));
        painter.end();
        QVERIFY(test::saveArtifact(closeUp, QStringLiteral("render/folder-icon-edges.png")));
    }
};

QB_REGISTER_TEST(FolderIconSampleSheetTest);
#include "tst_FolderIconSampleSheet.moc"
