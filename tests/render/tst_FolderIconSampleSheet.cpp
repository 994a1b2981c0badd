/*
 * Renders a spread of folder icons and saves them as two contact sheets to be looked at. The icons
 * come from one service and gather in a list in a fixed order: untinted sources, clear colours,
 * neutrals, then gradients. The assertions cover just the icon size and the saving; halos, fringes
 * and banding are left to the eye.
 */
#include "render/FolderIconService.h"
#include "support/IconGallery.h"
#include "support/TestArtifacts.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

class FolderIconSampleSheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void savesColourAndNeutralSamples() {
        qb::test::TestFolderIconService service;
        QList<QImage> icons{service.baseFolderIcon(), service.systemTintSourceIcon()};
        // fromHex yields an optional that is dereferenced directly, so a literal added here must
        // be a valid colour.
        for (const char* hex : {"#B67A94", "#F05A3C", "#FF8A3D", "#F6C343", "#7BC96F", "#2E9E6B", "#3FB6C6",
                                "#4169E1", "#6A4CD6", "#C36BD9", "#F49AC1", "#8B1E3F"}) {
            icons << service.previewSystemIcon(*Color::fromHex(QString::fromLatin1(hex)));
        }
        for (const char* hex :
             {"#FFFFFF", "#F6F1E7", "#D9D6D2", "#9A9A9A", "#5A5A5F", "#222222", "#000000", "#B3A394"}) {
            icons << service.previewSystemIcon(*Color::fromHex(QString::fromLatin1(hex)));
        }
        HomeGradientConfiguration linear = HomeGradientConfiguration::defaultConfiguration();
        // Drawn before linear is modified, so the sheet shows the default gradient next to the
        // three-swatch one that runs top to bottom.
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
            // Measured in device-independent units, so an image with a higher pixel ratio still
            // counts as 512 by 512.
            QCOMPARE(icon.deviceIndependentSize(), QSizeF(512, 512));
        }
        // Every icon over light and again over dark, so dark halos and light fringes both show.
        QVERIFY(test::saveArtifact(
            test::iconGallery(
                icons,
                {.columns = 8, .cell = 160, .margin = 8, .backdrop = test::GalleryBackdrop::lightThenDark}),
            QStringLiteral("render/folder-icon-samples.png")));

        // Four icons at full size, for a close look at edges and gradient banding.
        const QList<QImage> closeUps{
            service.previewSystemIcon(*Color::fromHex(u"#F05A3C")),
            service.previewSystemIcon(*Color::fromHex(u"#FFFFFF")),
            service.previewSystemGradientIcon(HomeGradientConfiguration::defaultConfiguration(), false),
            service.previewSystemGradientIcon(diffuse, false)};
        QVERIFY(test::saveArtifact(test::iconGallery(closeUps, {.columns = 2, .cell = 512}),
                                   QStringLiteral("render/folder-icon-edges.png")));
    }
};

QB_REGISTER_TEST(FolderIconSampleSheetTest);
#include "tst_FolderIconSampleSheet.moc"
