/*
 * Compares the theme folders in the build's resources with the JSON manifest in the source tree,
 * using the same catalogue loader as the app. initTestCase reads both sides once, with the
 * language set to Chinese, and the tests then share the two lists without changing them. Themes
 * are matched by folder name against id, and icons by bare file name, because the manifest holds
 * no full paths. The last test checks no content: it draws the themes into sheets and saves them
 * for viewing.
 */
#include "ThemeLibraryFixture.h"
#include "catalog/EmojiThemeCatalog.h"
#include "catalog/EmojiThemeTables.h"
#include "catalog/FeaturedIconFiles.h"
#include "platform/desktop/AppBundle.h"
#include "support/TestArtifacts.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTest>

using qb::EmojiThemeCatalog;
using qb::EmojiThemeCategory;

namespace {

// The manifest's view of one theme. folder is matched against the catalogue's id, and featured
// keeps the manifest's order because the strip is compared in order.
struct ManifestTheme {
    QString folder;
    QStringList featured;
    QHash<QString, QString> titleByFile;
};

// A file that won't open and text that is not JSON both end as an empty list, since a failed parse
// gives an empty object. initTestCase turns that into a failure, as loops over no themes would
// otherwise pass.
QList<ManifestTheme> readManifest() {
    QFile file(QString::fromUtf8(QB_SOURCE_DIR "/resources/emoji-themes.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<ManifestTheme> themes;
    for (const QJsonValue& value :
         QJsonDocument::fromJson(file.readAll()).object().value("themes").toArray()) {
        const QJsonObject object = value.toObject();
        ManifestTheme theme{object.value("folder").toString(), {}, {}};
        for (const QJsonValue& name : object.value("featured").toArray())
            theme.featured << name.toString();
        // Keyed by file name: a name listed twice keeps its later title and counts once in the
        // size compared with the catalogue's items.
        for (const QJsonValue& icon : object.value("icons").toArray())
            theme.titleByFile.insert(icon.toObject().value("file").toString(),
                                     icon.toObject().value("title").toString());
        themes << theme;
    }
    return themes;
}

QString pinnedFileName(const QString& theme) {
    // The view must refer to storage that outlives this statement, because the temporary
    // std::string passed in is gone at its end. The length is passed on below since a view need
    // not end in a null character. A theme without a pin gives an empty name, which the caller
    // skips.
    const std::string_view file = qb::EmojiThemeTables::pinnedRepresentativeFile(theme.toStdString());
    return QString::fromUtf8(file.data(), qsizetype(file.size()));
}

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

// The share of pixels that are not fully transparent.
double drawnShare(const QImage& image) {
    // Rows are read as QRgb, so the image must have 32-bit pixels with alpha; the caller converts
    // it first. At 512 by 512 there are 262,144 pixels, so a share above 0.15 takes at least
    // 39,322 drawn ones.
    qsizetype drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            drawn += qAlpha(line[x]) > 0;
    }
    return double(drawn) / (double(image.width()) * image.height());
}

// One row per theme: its cover, then its curated strip, as the template page shows them.
QImage contactSheet(const QList<EmojiThemeCategory>& themes, const QList<ManifestTheme>& manifest) {
    constexpr int rowHeight = 178, coverWidth = 256, coverHeight = 160, icon = 92, gap = 8, labelWidth = 150;
    // Room for twelve icons: 150 + 256 + 12 * 100 + 16 = 1622 pixels. The cells start at x = 414
    // and step by 100, so the twelfth ends at 1606 and a thirteenth would be cut off at the edge.
    const int width = labelWidth + coverWidth + 12 * (icon + gap) + 2 * gap;
    QImage sheet(width, rowHeight * int(themes.size()), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor("#FAFAFA"));
    QPainter painter(&sheet);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    for (int row = 0; row < themes.size(); ++row) {
        const EmojiThemeCategory& theme = themes[row];
        const int top = row * rowHeight;
        painter.setPen(QColor("#333333"));
        painter.drawText(QRect(gap, top, labelWidth - gap, rowHeight), Qt::AlignVCenter | Qt::TextWordWrap,
                         theme.title);
        // Centred in the row, with (178 - 160) / 2 = 9 pixels above and below. The picture is
        // stretched to this rectangle whatever its own proportions, and a missing cover leaves the
        // space blank.
        const QRect coverRect(labelWidth, top + (rowHeight - coverHeight) / 2, coverWidth, coverHeight);
        painter.drawImage(coverRect, QImage(theme.coverImagePath.value_or(QString())));
        QHash<QString, QString> pathByFile;
        for (const qb::EmojiThemeIcon& item : theme.items)
            pathByFile.insert(fileName(item.imagePath), item.imagePath);
        // A theme that the manifest doesn't list still gets its row, with title and cover but no
        // strip.
        const auto entry = std::find_if(manifest.begin(), manifest.end(),
                                        [&](const ManifestTheme& m) { return m.folder == theme.id; });
        const QStringList featured = entry == manifest.end() ? QStringList() : entry->featured;
        for (int i = 0; i < featured.size(); ++i) {
            const QRect cell(labelWidth + coverWidth + gap + i * (icon + gap), top + (rowHeight - icon) / 2,
                             icon, icon);
            // White goes under each icon because the stickers are transparent. A featured name
            // with no matching item loads as a null image and draws nothing, so it shows up as an
            // empty white cell.
            painter.fillRect(cell, QColor("#FFFFFF"));
            painter.drawImage(cell, QImage(pathByFile.value(featured[i])));
        }
        painter.setPen(QColor("#E4E4E4"));
        painter.drawLine(0, top + rowHeight - 1, width, top + rowHeight - 1);
    }
    return sheet;
}

// The theme folders the build renders from resources/emoji-themes.json, read by the real catalogue.
class ShippedThemesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // The resources folder and the language both have to be set before the load below, which
        // takes its files from the one and its titles from the other.
        qb::AppBundle::setResourcesPath(QStringLiteral(QB_BUILD_RESOURCES_DIR));
        qb::test::setLanguagePreference(QStringLiteral("chinese"));
        m_manifest = readManifest();
        QVERIFY2(!m_manifest.isEmpty(), "the theme manifest is missing or empty");
        m_themes = EmojiThemeCatalog::load(qb::test::themeLanguage());
    }
    // The path is set through a static call and would outlast this object, so it is cleared at the
    // end.
    void cleanupTestCase() { qb::AppBundle::setResourcesPath({}); }

    void shipsExactlyTheManifestThemes() {
        QStringList loaded;
        for (const EmojiThemeCategory& theme : m_themes)
            loaded << theme.id;
        QStringList expected;
        for (const ManifestTheme& theme : m_manifest)
            expected << theme.folder;
        // Sorting leaves the order of themes out of the comparison, while a theme missing, added
        // or loaded twice still makes the lists differ.
        loaded.sort();
        expected.sort();
        QCOMPARE(loaded, expected);
    }

    void everyThemeHasCoverRepresentativeAndTitledIcons() {
        for (const ManifestTheme& entry : m_manifest) {
            const auto theme =
                std::find_if(m_themes.begin(), m_themes.end(),
                             [&](const EmojiThemeCategory& t) { return t.id == entry.folder; });
            // A failed check returns from the test at once, so the iterator is not dereferenced
            // below when the theme wasn't found. The same holds for the optional paths that
            // follow.
            QVERIFY2(theme != m_themes.end(), qPrintable(entry.folder));
            QVERIFY2(theme->coverImagePath && QFileInfo(*theme->coverImagePath).isFile(),
                     qPrintable(entry.folder));
            QVERIFY2(theme->representativeIconPath, qPrintable(entry.folder));
            if (const QString pinned = pinnedFileName(entry.folder); !pinned.isEmpty())
                QCOMPARE(fileName(*theme->representativeIconPath), pinned);

            // The count is compared before the titles because the map built next would merge two
            // items with the same file name and hide the extra one.
            QCOMPARE(theme->items.size(), entry.titleByFile.size());
            QHash<QString, QString> titleByFile;
            for (const qb::EmojiThemeIcon& item : theme->items)
                titleByFile.insert(fileName(item.imagePath), item.title);
            // Titles come from display_names.json, keyed by stem, never from numbered fallbacks.
            QCOMPARE(titleByFile, entry.titleByFile);
            // Each featured name must also be one of the theme's icons; otherwise the strip would
            // name a picture the catalogue does not offer.
            for (const QString& name : entry.featured)
                QVERIFY2(titleByFile.contains(name), qPrintable(entry.folder + QLatin1Char('/') + name));
            // The page reads the curated strip from the theme folder, as the manifest lists it.
            QCOMPARE(qb::featurediconfiles::curatedFileNames(theme->directoryPath), entry.featured);
        }
    }

    // Every theme and icon is named in the language shown: no Chinese on an English page, a Chinese
    // title for every theme on a Chinese one, and a sentence of its own for every theme.
    void titlesInBothLanguages() {
        const auto hasHan = [](const QString& text) {
            // Whole code points are needed here: rarer Han characters take two UTF-16 units, and
            // neither half has the Han script by itself.
            for (const char32_t c : text.toUcs4()) {
                if (QChar::script(c) == QChar::Script_Han)
                    return true;
            }
            return false;
        };
        const QString chineseDefault = QStringLiteral("这组图标很适合拿来做桌面分类和风格统一。");
        const QString englishDefault =
            QStringLiteral("A useful icon set for desktop grouping and a more consistent look.");
        for (const EmojiThemeCategory& theme : m_themes) {
            QVERIFY2(hasHan(theme.title), qPrintable(theme.title));
            QVERIFY2(theme.description != chineseDefault, qPrintable(theme.title));
        }
        // Relies on the catalogue's order as well as its titles: the same theme must come first
        // here and in the English list below.
        QCOMPARE(m_themes.first().title, QStringLiteral("粉色美人"));

        // The preference is shared, so Chinese is restored straight after the load and before the
        // first check. A failing check leaves the test at once and would otherwise hand English to
        // the tests after it.
        qb::test::setLanguagePreference(QStringLiteral("english"));
        const QList<EmojiThemeCategory> english = EmojiThemeCatalog::load(qb::test::themeLanguage());
        qb::test::setLanguagePreference(QStringLiteral("chinese"));
        QCOMPARE(english.size(), m_themes.size());
        for (const EmojiThemeCategory& theme : english) {
            QVERIFY2(!hasHan(theme.title), qPrintable(theme.title));
            // The one theme whose English title has no sentence of its own.
            if (theme.id != QStringLiteral("雾紫梦境"))
                QVERIFY2(theme.description != englishDefault, qPrintable(theme.title));
            for (const qb::EmojiThemeIcon& item : theme.items)
                QVERIFY2(!item.title.isEmpty() && !hasHan(item.title),
                         qPrintable(theme.id + u' ' + item.title));
        }
        QCOMPARE(english.first().title, QStringLiteral("Pink Beauty"));
        QCOMPARE(english.first().items.first().title, QStringLiteral("Pink Heart"));
    }

    void stickersAreTransparentSquares() {
        for (const EmojiThemeCategory& theme : m_themes) {
            for (const qb::EmojiThemeIcon& item : theme.items) {
                // The reader gets the size from the PNG header without decoding the pixels, which
                // keeps a pass over all icons quick. Only the representative below is decoded in
                // full.
                QImageReader reader(item.imagePath);
                QCOMPARE(reader.format(), QByteArray("png"));
                QCOMPARE(reader.size(), QSize(512, 512));
            }
            const QImage representative = QImage(theme.representativeIconPath.value_or(QString()))
                                              .convertToFormat(QImage::Format_ARGB32);
            // A missing or unreadable file gives a null image, which has no alpha channel, so the
            // test stops here before a pixel is read. The clear corner then shows that the
            // background is transparent, and the share below that the picture isn't blank.
            QVERIFY2(representative.hasAlphaChannel(), qPrintable(theme.id));
            QCOMPARE(qAlpha(representative.pixel(0, 0)), 0);
            QVERIFY2(drawnShare(representative) > 0.15, qPrintable(theme.id));
        }
    }

    void savesContactSheet() {
        // Eight themes per sheet keeps each picture legible.
        for (int first = 0, sheet = 1; first < m_themes.size(); first += 8, ++sheet) {
            const QImage image = contactSheet(m_themes.mid(first, 8), m_manifest);
            QVERIFY(
                qb::test::saveArtifact(image, QStringLiteral("catalog/shipped-themes-%1.png").arg(sheet)));
        }
    }

private:
    QList<ManifestTheme> m_manifest;
    // Loaded in Chinese. titlesInBothLanguages loads its English list separately and leaves this
    // one as it is.
    QList<EmojiThemeCategory> m_themes;
};

} // namespace

QB_REGISTER_TEST(ShippedThemesTest);
#include "tst_ShippedThemes.moc"
