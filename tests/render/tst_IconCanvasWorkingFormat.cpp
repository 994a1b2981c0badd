/*
 * Draws the same icon twice, once on a canvas in kIconPixelFormat and once on one in
 * IconCanvas::kWorkingFormat, and accepts no difference in any channel. The slot crosses six
 * drawers with three styles and four colours, which makes 72 pairs. Drawers are held as plain
 * function pointers, so one helper can build the canvas, run the drawer and take the image. The
 * first pair that differs ends the slot with a message naming the drawer, the colour and the
 * pixel.
 */
#include "render/pixels/IconBitmap.h"
#include "render/shapes/FolderShapeDrawers.h"
#include "render/shapes/IconCanvas.h"
#include "support/ReferenceColorTransfer.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

// Drawn icons are painted in ARGB32 and converted once at the end. They must come out byte for byte as
// they did when painted in the renderer's RGBA order, shadows included.

namespace {

using Drawer = void (*)(IconCanvas&, const Color&, const FolderStyleConfiguration&);

FolderStyleConfiguration styleWith(FolderMaterialOption material, FolderBorderOption border,
                                   FolderDecorationOption decoration) {
    FolderStyleConfiguration style;
    style.usesSystemShape = false;
    style.material = material;
    style.border = border;
    style.decoration = decoration;
    return style;
}

// The format is the one the canvas paints in. What takeImage() returns may differ from it: the
// slot expects kIconPixelFormat even from a canvas in the working format.
QImage drawn(Drawer drawer, const Color& colour, const FolderStyleConfiguration& style,
             QImage::Format format) {
    IconCanvas canvas(format);
    drawer(canvas, colour, style);
    return canvas.takeImage();
}

} // namespace

class IconCanvasWorkingFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawnIconsMatchTheRgbaCanvas() {
        const QList<std::pair<const char*, Drawer>> drawers = {
            {"stacked", shapes::drawStackedFolder},
            {"office docs", shapes::drawOfficeDocsFolder},
            {"design card", shapes::drawSystemDesignCard},
            {"daily memo", shapes::drawDailyMemoFolder},
            {"shared pocket", shapes::drawSharedPocketFolder},
            {"pocket sleeve", shapes::drawPocketSleeveFolder},
        };
        const QList<FolderStyleConfiguration> styles = {
            styleWith(FolderMaterialOption::frosted, FolderBorderOption::none, FolderDecorationOption::none),
            styleWith(FolderMaterialOption::glass, FolderBorderOption::shadow,
                      FolderDecorationOption::ribbon),
            styleWith(FolderMaterialOption::fabric, FolderBorderOption::dashed,
                      FolderDecorationOption::corner),
        };
        // The first two colours have clearly different red and blue, so swapped channels would
        // show. White and the near-black cannot show that, but they put the channels near the ends
        // of their range.
        const QList<Color> colours = {Color::fromRgb255(0xE0, 0x45, 0x7B),
                                      Color::fromRgb255(0x3A, 0x86, 0xE0), Color{1, 1, 1},
                                      Color{0.1, 0.1, 0.12}};
        for (const auto& [name, drawer] : drawers) {
            for (const FolderStyleConfiguration& style : styles) {
                for (const Color& colour : colours) {
                    const QImage expected = drawn(drawer, colour, style, kIconPixelFormat);
                    const QImage actual = drawn(drawer, colour, style, IconCanvas::kWorkingFormat);
                    // Checked before the pixels, so that an image left in the working format fails
                    // as a wrong format and not as a colour difference.
                    QCOMPARE(actual.format(), kIconPixelFormat);
                    QPoint where;
                    const int difference = test::maxChannelDifference(actual, expected, &where);
                    QVERIFY2(difference == 0,
                             qPrintable(QStringLiteral("%1 in %2: channels differ by %3 at (%4, %5)")
                                            .arg(name, colour.hexRGB())
                                            .arg(difference)
                                            .arg(where.x())
                                            .arg(where.y())));
                }
            }
        }
    }
};

QB_REGISTER_TEST(IconCanvasWorkingFormatTest);
#include "tst_IconCanvasWorkingFormat.moc"
