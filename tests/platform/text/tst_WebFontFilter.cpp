#include "platform/text/WebFontFilter.h"
#include "support/TestRegistry.h"

#include <QStringList>
#include <QTest>
#include <fontconfig/fontconfig.h>

namespace {

// The files fontconfig lists for `family`, or for every family when it is empty.
QStringList fontFiles(const char* family = nullptr) {
    FcPattern* pattern =
        family ? FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr) : FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    QStringList files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
            files.append(QString::fromUtf8(reinterpret_cast<const char*>(file)));
        }
    }
    if (fonts) {
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

bool isWebFont(const QString& file) {
    return file.endsWith(QLatin1String(".woff")) || file.endsWith(QLatin1String(".woff2"));
}

} // namespace

class WebFontFilterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The symbol font's package installs it as TrueType, WOFF and WOFF2; once the filter is in place
    // fontconfig offers the TrueType file alone, and no other web font file either.
    void symbolFontKeepsItsTrueTypeFileOnly() {
        const QStringList before = fontFiles("Material Icons");
        if (!std::any_of(before.begin(), before.end(), isWebFont)) {
            QSKIP("no web font file of the symbol font is installed here");
        }
        qb::webfonts::leaveOut();
        const QStringList after = fontFiles("Material Icons");
        QCOMPARE(after.size(), 1);
        QVERIFY2(after.first().endsWith(QLatin1String(".ttf")), qPrintable(after.first()));
        const QStringList all = fontFiles();
        QVERIFY(all.size() > after.size());
        QVERIFY2(std::none_of(all.begin(), all.end(), isWebFont), qPrintable(all.join(u'\n')));
    }
};

QB_REGISTER_TEST(WebFontFilterTest);
#include "tst_WebFontFilter.moc"
