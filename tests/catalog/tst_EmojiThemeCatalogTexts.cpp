/*
 * Checks the texts and pictures that EmojiThemeCatalog::load gives a theme: image titles, the JSON
 * title maps, covers, the representative image, subtitles and descriptions. Most tests put one
 * theme on disk and read it back through onlyTheme, so a row describes a folder and what should
 * come of it. Where the language matters, it has to be set before the load, because the texts are
 * made then and do not follow a later change. Files that could stall or flood the reader are tried
 * as title maps too.
 */
#include "ThemeLibraryFixture.h"
#include "catalog/EmojiThemeCatalog.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

using qb::EmojiThemeCatalog;
using qb::EmojiThemeCategory;
using qb::test::ThemeLibraryFixture;

namespace {

// Loads from disk on each call, in the language preferred at that moment. QVERIFY returns without
// a value and so does not fit a function like this one; a wrong number of themes gives a warning
// and an empty theme, which the caller then compares.
EmojiThemeCategory onlyTheme() {
    const QList<EmojiThemeCategory> themes = EmojiThemeCatalog::load(qb::test::themeLanguage());
    if (themes.size() != 1) {
        // size() has a platform-dependent type, so it is cast to the one that %lld reads.
        qWarning("expected one theme, got %lld", qlonglong(themes.size()));
        return {};
    }
    return themes.first();
}

// A missing path becomes a null text and shows up as a mismatch in the caller, where dereferencing
// the empty optional would be undefined.
QString fileNameOf(const std::optional<QString>& path) {
    return path ? QFileInfo(*path).fileName() : QString();
}

} // namespace

// The texts and pictures a theme shows: image titles, title maps, covers, representatives,
// subtitles and descriptions.
class EmojiThemeCatalogTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titlesImagesFromTheirFileNames_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        // A camera name tells nothing about the picture, so the title is made of the theme's title
        // and the image's position, padded to two digits. The theme's title is the one for the
        // language shown.
        QTest::newRow("camera name, Chinese") << "chinese"
                                              << "花园植物"
                                              << "IMG_1234_001.png"
                                              << "花园植物 01";
        QTest::newRow("camera name, English") << "english"
                                              << "花园植物"
                                              << "IMG_1234_001.png"
                                              << "Garden Botanicals 01";
        // Numbered titles of this theme use the short "Pink" in both languages, while the title of
        // the theme itself stays "Pink beauty".
        QTest::newRow("short theme title, Chinese") << "chinese"
                                                    << "Pink beauty"
                                                    << "IMG_0001.png"
                                                    << "Pink 01";
        QTest::newRow("short theme title, English") << "english"
                                                    << "Pink beauty"
                                                    << "IMG_0001.png"
                                                    << "Pink 01";
        QTest::newRow("copy suffix") << "english"
                                     << "T"
                                     << "Pink Tulip_copy.png"
                                     << "Pink Tulip";
        // The mark is removed together with the space before it, even inside a word: "Big Copycat"
        // loses " Copy", and "Big" and "cat" close up.
        QTest::newRow("copy anywhere, any case") << "english"
                                                 << "T"
                                                 << "Big Copycat.png"
                                                 << "Bigcat";
        QTest::newRow("Chinese copy marks") << "english"
                                            << "T"
                                            << "玫瑰_副本.png"
                                            << "玫瑰";
        QTest::newRow("underscores") << "english"
                                     << "T"
                                     << "my_cute_cat.png"
                                     << "my cute cat";
        // The camera prefix is matched with its case. IMG_0001 would be numbered, but here only
        // the underscore turns into a space.
        QTest::newRow("lower-case camera prefix stays") << "english"
                                                        << "T"
                                                        << "img_0001.png"
                                                        << "img 0001";
        QTest::newRow("chat image date") << "english"
                                         << "T"
                                         << "微信图片_20240501.png"
                                         << "T 01";
        QTest::newRow("screenshot") << "english"
                                    << "T"
                                    << "Screenshot 2024-05-01.png"
                                    << "T 01";
        // 猫 would do as a name, yet a file that starts with the screenshot mark is numbered
        // whatever follows it.
        QTest::newRow("Chinese screenshot") << "english"
                                            << "T"
                                            << "截屏 猫.png"
                                            << "T 01";
        // Sixteen hex digits count as a hash. The number in the title is the image's position, 1,
        // and not the 3 at the end of the file name.
        QTest::newRow("hash with number") << "english"
                                          << "T"
                                          << "a1b2c3d4e5f6a7b8_3.png"
                                          << "T 01";
        // Spaces do not hide a hash: three groups of four make twelve hex digits, and the image is
        // numbered.
        QTest::newRow("hash with spaces") << "english"
                                          << "T"
                                          << "a1b2 c3d4 e5f6.png"
                                          << "T 01";
        // All six characters are hex digits too, but so short a run is kept as a name, unlike the
        // twelve in the row above.
        QTest::newRow("short hex is a name") << "english"
                                             << "T"
                                             << "cafe01.png"
                                             << "cafe01";
        // Han numerals after the prefix are treated like digits, so 三五 is no name and the position
        // is used.
        QTest::newRow("Han numerals") << "english"
                                      << "T"
                                      << "IMG_三五.png"
                                      << "T 01";
        // Once the camera prefix and the copy mark are gone no name is left, and the numbered
        // title takes the place of a blank one.
        QTest::newRow("nothing left") << "english"
                                      << "T"
                                      << "IMG__副本.png"
                                      << "T 01";
        QTest::newRow("only the last extension goes") << "english"
                                                      << "T"
                                                      << "rose.min.png"
                                                      << "rose.min";
    }
    void titlesImagesFromTheirFileNames() {
        QFETCH(QString, language);
        QFETCH(QString, theme);
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        // Set before the load, which is when the titles are made.
        qb::test::setLanguagePreference(language);
        ThemeLibraryFixture library;
        library.addTheme(theme, {fileName});
        // value(0) gives an empty icon for an empty list, so an image that was not found fails the
        // comparison and does not index out of range.
        QCOMPARE(onlyTheme().items.value(0).title, expected);
    }

    void numbersImagesByPosition() {
        qb::test::setLanguagePreference("english");
        ThemeLibraryFixture library;
        QStringList files;
        for (int i = 1; i <= 100; ++i) {
            // A name of digits alone counts as no name, so these images get numbered titles.
            files << QString::number(i) + ".png";
        }
        library.addTheme("Pink beauty", files);
        const EmojiThemeCategory theme = onlyTheme();
        QCOMPARE(theme.items.size(), 100);
        QCOMPARE(theme.items[0].title, QStringLiteral("Pink 01"));
        QCOMPARE(theme.items[8].title, QStringLiteral("Pink 09"));
        QCOMPARE(theme.items[9].title, QStringLiteral("Pink 10"));
        // Index 9 holds 10.png only when names sort by number. In plain character order 10.png
        // would come right after 1.png, at index 1.
        QCOMPARE(QFileInfo(theme.items[9].imagePath).fileName(), QStringLiteral("10.png"));
        // Two digits are the least width, not a limit, so 100 is written in full.
        QCOMPARE(theme.items[99].title, QStringLiteral("Pink 100"));
        QCOMPARE(theme.subtitle, QStringLiteral("100 emoji icons"));
    }

    void readsTitleMaps_data() {
        QTest::addColumn<QByteArray>("displayNames"); // empty: no such file
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<QStringList>("expected"); // titles of IMG_0001.png and rose_red.png
        // Default-constructed and so null, which is what the test checks before it writes a file.
        // QByteArray("") is empty but not null and would make an empty file.
        const QByteArray none;
        const QByteArray namesMap = R"({"IMG_0001": "From names", "rose_red": "Rose"})";
        QTest::newRow("no map") << none << none << QStringList{"T 01", "rose red"};
        // The title keeps its spaces and underscore, unlike one made from a file name. This map
        // also shuts out names.json as a whole: rose_red has an entry there, yet it is titled from
        // its file as "rose red".
        QTest::newRow("display names used as they are")
            << QByteArray(R"({"IMG_0001": "  Sun_1  "})") << namesMap << QStringList{"  Sun_1  ", "rose red"};
        QTest::newRow("names alone") << none << namesMap << QStringList{"From names", "Rose"};
        // One value that is not text spoils the whole map. The good entry "Sun" is dropped with
        // it, and both titles come from names.json.
        QTest::newRow("number value spoils display names")
            << QByteArray(R"({"IMG_0001": "Sun", "rose_red": 3})") << namesMap
            << QStringList{"From names", "Rose"};
        QTest::newRow("display names not JSON")
            << QByteArray("{oops") << namesMap << QStringList{"From names", "Rose"};
        // Valid JSON, but not an object, so it counts as broken like the text that does not parse.
        QTest::newRow("display names an array")
            << QByteArray(R"(["Sun"])") << namesMap << QStringList{"From names", "Rose"};
        // null is not text either, so names.json is refused as well and both titles fall back to
        // the file names.
        QTest::newRow("both broken") << QByteArray("[]") << QByteArray(R"({"rose_red": null})")
                                     << QStringList{"T 01", "rose red"};
        // An empty title does not spoil the map: "Rose" is still taken from it, and only IMG_0001
        // falls back to its numbered title.
        QTest::newRow("empty entry passed over")
            << QByteArray(R"({"IMG_0001": "", "rose_red": "Rose"})") << none << QStringList{"T 01", "Rose"};
    }
    void readsTitleMaps() {
        QFETCH(QByteArray, displayNames);
        QFETCH(QByteArray, names);
        QFETCH(QStringList, expected);
        qb::test::setLanguagePreference("english");
        ThemeLibraryFixture library;
        library.addTheme("T", {"IMG_0001.png", "rose_red.png"});
        if (!displayNames.isNull()) {
            library.addFile("T/display_names.json", displayNames);
        }
        if (!names.isNull()) {
            library.addFile("T/names.json", names);
        }
        const EmojiThemeCategory theme = onlyTheme();
        // Guards the indexing below and shows that the JSON files in the theme folder do not
        // become items.
        QCOMPARE(theme.items.size(), 2);
        QCOMPARE((QStringList{theme.items[0].title, theme.items[1].title}), expected);
    }

    // Titles in the language shown come first, for images and for the theme; the other language's
    // map and a broken one leave the general maps and names in force.
    void readsTitlesOfTheLanguageShown_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("englishMap");  // display_names.en.json; empty: none
        QTest::addColumn<QByteArray>("themeTitles"); // theme_names.<language>.json; empty: none
        QTest::addColumn<QStringList>("expected");   // theme title, then the two image titles
        const QByteArray none;
        const QByteArray englishMap = R"({"IMG_0001": "Pink Heart"})";
        // The first map that reads is the map: an image it leaves out is titled from its file.
        QTest::newRow("English map in English")
            << "english" << englishMap << none << QStringList{"Pink beauty", "Pink Heart", "rose"};
        QTest::newRow("English map unread in Chinese")
            << "chinese" << englishMap << none << QStringList{"Pink beauty", "粉色爱心", "Rose"};
        // The number breaks the English map, so the general map is read in its place and its
        // Chinese title appears although English is shown.
        QTest::newRow("broken English map") << "english" << QByteArray(R"({"IMG_0001": 1})") << none
                                            << QStringList{"Pink beauty", "粉色爱心", "Rose"};
        QTest::newRow("theme title in Chinese")
            << "chinese" << none << QByteArray(R"({"Pink beauty": "粉色美人"})")
            << QStringList{"粉色美人", "粉色爱心", "Rose"};
        QTest::newRow("theme title in English")
            << "english" << englishMap << QByteArray(R"({"Pink beauty": "Pink Beauty"})")
            << QStringList{"Pink Beauty", "Pink Heart", "rose"};
        // An empty title counts as none, and the theme is called what it would be without the
        // file.
        QTest::newRow("empty theme title passed over")
            << "english" << none << QByteArray(R"({"Pink beauty": ""})")
            << QStringList{"Pink beauty", "粉色爱心", "Rose"};
    }
    void readsTitlesOfTheLanguageShown() {
        QFETCH(QString, language);
        QFETCH(QByteArray, englishMap);
        QFETCH(QByteArray, themeTitles);
        QFETCH(QStringList, expected);
        qb::test::setLanguagePreference(language);
        ThemeLibraryFixture library;
        library.addTheme("Pink beauty", {"IMG_0001.png", "rose.png"});
        // Written for each row as the general map. It gives "Rose" with a capital, while a title
        // made from rose.png is "rose", so the second image title tells which source was used.
        library.addFile("Pink beauty/display_names.json", R"({"IMG_0001": "粉色爱心", "rose": "Rose"})");
        if (!englishMap.isNull()) {
            library.addFile("Pink beauty/display_names.en.json", englishMap);
        }
        if (!themeTitles.isNull()) {
            // Theme titles lie in the theme root beside the theme folders and are keyed by folder
            // name. The file name follows the language of the row, so "chinese" writes
            // theme_names.zh.json.
            library.addFile(QStringLiteral("theme_names.%1.json").arg(language == "chinese" ? "zh" : "en"),
                            themeTitles);
        }
        const EmojiThemeCategory theme = onlyTheme();
        QCOMPARE(theme.items.size(), 2);
        QCOMPARE((QStringList{theme.title, theme.items[0].title, theme.items[1].title}), expected);
    }

    // A FIFO would block the scan and a device never end; like a huge file they count as broken.
    void specialFileAsTitleMapCountsAsBroken_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("past the size limit") << "huge";
    }
    void specialFileAsTitleMapCountsAsBroken() {
        QFETCH(QString, kind);
        qb::test::setLanguagePreference("english");
        ThemeLibraryFixture library;
        library.addTheme("T", {"IMG_0001.png", "rose_red.png"});
        // The map to fall back on. "From names" in the result shows that display_names.json was
        // refused, where reading it would have given "Sun".
        library.addFile("T/names.json", R"({"IMG_0001": "From names", "rose_red": "Rose"})");
        const QString displayNames = library.addFile("T/display_names.json", R"({"IMG_0001": "Sun"})");
        // addFile served to get the full path. The file itself has to go, because neither mkfifo
        // nor a link can be made under a name already taken.
        QVERIFY(QFile::remove(displayNames));
        if (kind == "fifo") {
            // mkfifo needs the name in the encoding of the file system. Mode 0600 lets the owner
            // read, so missing permission cannot be the reason the file is refused.
            QVERIFY(::mkfifo(QFile::encodeName(displayNames).constData(), 0600) == 0);
        } else if (kind == "device") {
            // Reading the device yields zero bytes without end, while its reported size is 0, so a
            // limit on the reported size would not stop a reader.
            QVERIFY(QFile::link("/dev/zero", displayNames));
        } else {
            QFile file(displayNames);
            // A valid map, so only the size can refuse it.
            const QByteArray spaces(qint64(9) * 1024 * 1024, ' ');
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The padding of 9 * 1024 * 1024 = 9437184 spaces stands before the closing brace,
            // where JSON allows white space. write returns the number of bytes written, or -1 on
            // failure, so the check also catches a disk that filled up during the padding.
            QVERIFY(file.write(R"({"IMG_0001": "Sun")" + spaces + "}") > spaces.size());
        }
        const EmojiThemeCategory theme = onlyTheme();
        QCOMPARE(theme.items.size(), 2);
        QCOMPARE((QStringList{theme.items[0].title, theme.items[1].title}),
                 (QStringList{"From names", "Rose"}));
    }

    void matchesCovers_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QStringList>("covers");
        QTest::addColumn<QString>("expected"); // cover file name, empty: none
        // This theme takes its cover under another name, 法式奶油, even when a cover with its own name
        // is there. The next row shows that its own name is not used as a fallback either.
        QTest::newRow("alias wins") << "法式浪漫" << QStringList{"法式浪漫.png", "法式奶油.png"}
                                    << "法式奶油.png";
        QTest::newRow("own name is not the alias") << "法式浪漫" << QStringList{"法式浪漫.png"} << "";
        QTest::newRow("exact") << "云朵奶油" << QStringList{"云朵奶油.jpg"} << "云朵奶油.jpg";
        // Both names contain the theme's, and the exact one is taken although the other was added
        // first.
        QTest::newRow("exact before containment")
            << "海盐蓝调" << QStringList{"海盐蓝调-封面.png", "海盐蓝调.png"} << "海盐蓝调.png";
        QTest::newRow("cover contains theme")
            << "海盐蓝调" << QStringList{"海盐蓝调-封面.png"} << "海盐蓝调-封面.png";
        // Containment works both ways. With case ignored and dashes treated like spaces, "sea-salt
        // blue" is the beginning of the theme's name.
        QTest::newRow("theme contains cover")
            << "Sea Salt Blue Deluxe" << QStringList{"sea-salt blue.webp"} << "sea-salt blue.webp";
        QTest::newRow("spaces, dashes and case")
            << "Sea-Salt" << QStringList{"sea salt.jpg"} << "sea salt.jpg";
        QTest::newRow("other themes' covers") << "云朵奶油" << QStringList{"粉色芭蕾.png", "Zeta.png"} << "";
        // With dashes and spaces disregarded nothing is left of these names. An empty text is
        // contained in any other, so without a rule for it such a cover would match each theme.
        QTest::newRow("blank cover name matches nothing")
            << "云朵奶油" << QStringList{"-.png", " .png"} << "";
        QTest::newRow("hidden cover") << "云朵奶油" << QStringList{".云朵奶油.png"} << "";
        QTest::newRow("no cover folder") << "云朵奶油" << QStringList{} << "";
    }
    void matchesCovers() {
        QFETCH(QString, theme);
        QFETCH(QStringList, covers);
        QFETCH(QString, expected);
        ThemeLibraryFixture library;
        library.addTheme(theme, {"a.png"});
        QString expectedPath;
        // addCover gives back the full path, which is kept for the cover the row expects. When
        // none is expected, expectedPath stays empty and is not compared.
        for (const QString& cover : covers) {
            const QString path = library.addCover(cover);
            if (cover == expected) {
                expectedPath = path;
            }
        }
        const EmojiThemeCategory loaded = onlyTheme();
        // Compared first, so that a cover found where the row expects none is a failure. The
        // condition below only keeps an empty optional from being dereferenced.
        QCOMPARE(loaded.coverImagePath.has_value(), !expected.isEmpty());
        if (loaded.coverImagePath) {
            QCOMPARE(*loaded.coverImagePath, expectedPath);
        }
    }

    void picksRepresentative_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        // The pinned file is chosen although a.png comes first in name order.
        QTest::newRow("pinned file present")
            << "法式浪漫" << QStringList{"a.png", "IMG_6828_024.png", "z.png"} << "IMG_6828_024.png";
        // Without the pinned file the first image in name order is taken: a9 comes before a10 by
        // number, though it was added last.
        QTest::newRow("pinned file missing")
            << "法式浪漫" << QStringList{"z.png", "b.png", "a10.png", "a9.png"} << "a9.png";
        // A pin belongs to its theme. Under "Zeta" the same file name means nothing special, and
        // b.png wins by order.
        QTest::newRow("another theme's pin") << "Zeta" << QStringList{"b.png", "IMG_6828_024.png"} << "b.png";
    }
    void picksRepresentative() {
        QFETCH(QString, theme);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        ThemeLibraryFixture library;
        library.addTheme(theme, files);
        const EmojiThemeCategory loaded = onlyTheme();
        QCOMPARE(fileNameOf(loaded.representativeIconPath), expected);
        // The dereference relies on the line above: a missing path gives an empty name there,
        // which no row expects, and QCOMPARE returns on a mismatch.
        QCOMPARE(QFileInfo(*loaded.representativeIconPath).absolutePath(), loaded.directoryPath);
    }

    void describesThemes_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("imageCount");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("description");
        const QString chineseDefault = "这组图标很适合拿来做桌面分类和风格统一。";
        const QString englishDefault = "A useful icon set for desktop grouping and a more consistent look.";
        const QString sweetWild = "High-contrast details for a bolder, more stylish desktop.";
        QTest::newRow("Chinese, one image") << "chinese"
                                            << "云朵奶油" << 1 << "云朵奶油"
                                            << "1 个 emoji 图标"
                                            << "奶白和云朵元素比较多，适合做轻一点、软一点的桌面。";
        QTest::newRow("English, one image")
            << "english"
            << "云朵奶油" << 1 << "Cloud Cream"
            << "1 emoji icon"
            << "Soft cream tones and cloud details for a light, gentle desktop.";
        QTest::newRow("Chinese, twelve images") << "chinese"
                                                << "Zeta" << 12 << "Zeta"
                                                << "12 个 emoji 图标" << chineseDefault;
        // This folder has an English title but no English sentence, so the description is the
        // general one.
        QTest::newRow("English title without a sentence") << "english"
                                                          << "雾紫梦境" << 2 << "Misty Violet Dream"
                                                          << "2 emoji icons" << englishDefault;
        QTest::newRow("second Chinese key") << "chinese"
                                            << "宫廷风" << 1 << "宫廷风"
                                            << "1 个 emoji 图标"
                                            << "雾紫和梦幻装饰比较多，适合做柔和梦幻的桌面。";
        // "Palace Dream" and "Sweet Wild", further down, are given the same sentence, so one
        // sentence can answer to several titles.
        QTest::newRow("second English key") << "english"
                                            << "Palace Dream" << 1 << "Palace Dream"
                                            << "1 emoji icon" << sweetWild;
        // Sentences belong to a language: the folder that has one in English gets the general
        // description in Chinese.
        QTest::newRow("English key unused in Chinese") << "chinese"
                                                       << "Palace Dream" << 1 << "Palace Dream"
                                                       << "1 个 emoji 图标" << chineseDefault;
        // The folder name is Chinese, and the sentence is found through the English title it is
        // translated to.
        QTest::newRow("translated title finds its sentence") << "english"
                                                             << "甜酷豹影" << 1 << "Sweet Wild"
                                                             << "1 emoji icon" << sweetWild;
        // No English title is known for this folder, so its own name stays as the title and the
        // general sentence is used.
        QTest::newRow("Chinese name in English") << "english"
                                                 << "蓝调" << 1 << "蓝调"
                                                 << "1 emoji icon" << englishDefault;
    }
    void describesThemes() {
        QFETCH(QString, language);
        QFETCH(QString, folder);
        QFETCH(int, imageCount);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, description);
        qb::test::setLanguagePreference(language);
        ThemeLibraryFixture library;
        QStringList files;
        // Only the number of files matters here, as the subtitle counts them.
        for (int i = 0; i < imageCount; ++i) {
            files << QStringLiteral("icon%1.png").arg(i);
        }
        library.addTheme(folder, files);
        const EmojiThemeCategory theme = onlyTheme();
        // The id is the folder name in both languages, even where the title is translated.
        QCOMPARE(theme.id, folder);
        QCOMPARE(theme.title, title);
        QCOMPARE(theme.subtitle, subtitle);
        QCOMPARE(theme.description, description);
    }

    void keepsTheLanguageOfItsLoad() {
        qb::test::setLanguagePreference("chinese");
        ThemeLibraryFixture library;
        library.addTheme("花园植物", {"IMG_0001.png"});
        const EmojiThemeCategory chinese = onlyTheme();
        qb::test::setLanguagePreference("english");
        // The theme loaded before the switch still holds its Chinese texts, since they were made
        // during its load.
        QCOMPARE(chinese.title, QStringLiteral("花园植物"));
        QCOMPARE(chinese.items.first().title, QStringLiteral("花园植物 01"));
        const EmojiThemeCategory english = onlyTheme();
        QCOMPARE(english.items.first().title, QStringLiteral("Garden Botanicals 01"));
        // Comparison takes in the texts, so one folder loaded in two languages gives unequal
        // themes. The ids of theme and image come from the folder name and the file path and stay
        // the same.
        QVERIFY(chinese != english);
        QCOMPARE(english.id, chinese.id);
        QCOMPARE(english.items.first().id, chinese.items.first().id);
        // Two loads of an unchanged folder in one language must hash alike, or equal themes would
        // be missed in a hash-based container.
        QCOMPARE(qHash(english), qHash(onlyTheme()));
    }
};

QB_REGISTER_TEST(EmojiThemeCatalogTextsTest);
#include "tst_EmojiThemeCatalogTexts.moc"
