/*
 * Checks the look of the interface at three levels: symbol names found in the sources must have
 * glyphs in the symbol font, theme tokens must hold fixed colours and fonts, and swatch text must
 * turn into the right colour and caption. The symbol test reads the source tree at run time, so
 * the directory in QB_SOURCE_DIR has to exist where the test runs. The theme test reaches the QML
 * singleton through a small inline component, while the swatch tests call plain C++ functions. The
 * tests share no state, so they can run in any order.
 */
#include "support/TestRegistry.h"
#include "ui/controls/SwatchLook.h"
#include "ui/controls/Symbols.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace qb;

namespace {

// Every symbol name the interface asks for: `symbol: "…"` in QML, Symbols::glyph("…") and the rail
// table in C++.
QSet<QString> symbolNamesInSources() {
    // The quote must follow the colon directly, so only a literal name is picked up. The word
    // boundary keeps longer property names that merely end in "symbol" out.
    const QRegularExpression qmlSymbol(QStringLiteral("\\bsymbol:\\s*\"([^\"]+)\""));
    // C++ asks by Symbols::glyph(...) with one or more literal names, or lists names in the rail table.
    const QRegularExpression glyphCall(QStringLiteral("Symbols::glyph\\(([^;{}]*)"));
    // Applied to the argument text that glyphCall captured, not to the whole file. A conditional
    // call such as glyph(on ? QStringLiteral("a") : QStringLiteral("b")) therefore yields both a
    // and b.
    const QRegularExpression literal(QStringLiteral("QStringLiteral\\(\"([^\"]+)\"\\)"));
    // Takes the first string after the page in a braced table row: {WorkspacePage::x, "name" gives
    // name.
    const QRegularExpression railEntry(QStringLiteral("\\{WorkspacePage::\\w+,\\s*\"([^\"]+)\""));
    QSet<QString> names;
    // Returns one capture group of each match, in text order and with repeats; the set the names
    // end up in removes the duplicates.
    auto collect = [&](const QRegularExpression& pattern, const QString& text, int group) {
        QStringList found;
        for (auto match = pattern.globalMatch(text); match.hasNext();) {
            found << match.next().captured(group);
        }
        return found;
    };
    // QB_SOURCE_DIR is a string literal that the preprocessor joins to the path. The UI tests are
    // scanned as well, so a symbol that only a test asks for needs a glyph too.
    for (const QString& root :
         {QStringLiteral(QB_SOURCE_DIR "/src/ui"), QStringLiteral(QB_SOURCE_DIR "/tests/ui")}) {
        QDirIterator files(root, {QStringLiteral("*.qml"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // An unreadable file is skipped without failing; the minimum count and the known names
            // checked by the caller catch a scan that came back nearly empty.
            if (!file.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QString text = QString::fromUtf8(file.readAll());
            if (file.fileName().endsWith(QLatin1String(".qml"))) {
                for (const QString& name : collect(qmlSymbol, text, 1)) {
                    names.insert(name);
                }
                continue;
            }
            for (const QString& call : collect(glyphCall, text, 1)) {
                for (const QString& name : collect(literal, call, 1)) {
                    names.insert(name);
                }
            }
            for (const QString& name : collect(railEntry, text, 1)) {
                names.insert(name);
            }
        }
    }
    return names;
}

// Returns an object whose "theme" property is the Theme singleton, or null after printing the QML
// errors. The caller owns the object and must keep the engine alive for as long as it is used.
std::unique_ptr<QObject> loadTheme(QQmlEngine& engine) {
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport Quenterbloom\nQtObject { readonly property QtObject theme: Theme }\n",
        QUrl());
    std::unique_ptr<QObject> holder(component.create());
    if (!holder) {
        qWarning() << component.errorString();
    }
    return holder;
}

} // namespace

class StudioLookTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySymbolNameUsedHasAGlyphInTheFont() {
        // The scan is checked before its result is used: a pattern that stopped matching would
        // leave an empty set, and the loop over it would pass without testing anything.
        const QSet<QString> used = symbolNamesInSources();
        QVERIFY2(used.size() >= 10, "the scan found too few symbol names; has the naming changed?");
        QVERIFY(used.contains(QStringLiteral("arrow.clockwise.circle.fill")));
        QVERIFY(used.contains(QStringLiteral("star")));
        QVERIFY(used.contains(QStringLiteral("person.crop.circle.badge.checkmark")));
        for (const QString& name : used) {
            QVERIFY2(Symbols::contains(name), qPrintable(QStringLiteral("no glyph for \"%1\"").arg(name)));
        }

        // QFontInfo reports the font that was really chosen, so a family that failed to load and
        // was replaced by a fallback is noticed here.
        QFont font(Symbols::fontFamily());
        QCOMPARE(QFontInfo(font).family(), Symbols::fontFamily());
        const QFontMetrics metrics(font);
        for (const QString& name : Symbols::names()) {
            const QString glyph = Symbols::glyph(name);
            // One UTF-16 unit per glyph means the unit is the whole code point, which is what lets
            // the next check pass at(0) to inFontUcs4.
            QCOMPARE(glyph.size(), 1);
            QVERIFY2(metrics.inFontUcs4(glyph.at(0).unicode()), qPrintable(name));
        }
        // The name sits in a variable on purpose: this file is scanned too, and a literal written
        // inside the glyph call would be collected as a used symbol and fail the first loop.
        const QString unknownName = QStringLiteral("no.such.symbol");
        QVERIFY(Symbols::glyph(unknownName).isEmpty());
    }

    // A few tokens per table: plain white at an alpha, the 0.9 soft accents, a typed font.
    void themeTokensMatchTheDesign() {
        // Declared before the holder so that it is destroyed after it.
        QQmlEngine engine;
        const auto holder = loadTheme(engine);
        QVERIFY(holder);
        const QObject* theme = holder->property("theme").value<QObject*>();
        QVERIFY(theme);
        // A token that does not exist reads as an invalid colour with zero red, green and blue,
        // which matches none of the rows below.
        auto color = [&](const char* name) { return theme->property(name).value<QColor>(); };
        struct Expected {
            const char* name;
            QColor value;
        };
        const Expected colors[] = {
            {"ink", QColor(0x2F, 0x29, 0x26)},
            {"insetBottom", QColor(0xEE, 0xE1, 0xD7)},
            {"lineStrong", QColor(0xCD, 0xBB, 0xB4)},
            {"lineSoft", QColor::fromRgbF(1, 1, 1, 0.64f)},
            {"innerHighlight", QColor::fromRgbF(1, 1, 1, 0.34f)},
            {"veilStrong", QColor::fromRgbF(1, 1, 1, 0.32f)},
            {"blushSoft", QColor::fromRgbF(0xEA / 255.f, 0xD4 / 255.f, 0xDC / 255.f, 0.9f)},
            {"champagneSoft", QColor::fromRgbF(0xE8 / 255.f, 0xDD / 255.f, 0xCA / 255.f, 0.9f)},
            {"shadow", QColor::fromRgbF(0x6E / 255.f, 0x5A / 255.f, 0x61 / 255.f, 0.12f)},
        };
        // The tolerance absorbs float rounding but is smaller than one 8-bit step, which is 1/255
        // or about 0.0039, so a channel that is off by one still fails.
        for (const Expected& expected : colors) {
            const QColor actual = color(expected.name);
            QVERIFY2(qAbs(actual.redF() - expected.value.redF()) < 1e-3 &&
                         qAbs(actual.greenF() - expected.value.greenF()) < 1e-3 &&
                         qAbs(actual.blueF() - expected.value.blueF()) < 1e-3 &&
                         qAbs(actual.alphaF() - expected.value.alphaF()) < 1e-3,
                     expected.name);
        }

        const QObject* typography = theme->property("typography").value<QObject*>();
        QVERIFY(typography);
        struct Font {
            const char* name;
            int pixelSize;
            QFont::Weight weight;
        };
        const Font fonts[] = {{"overline", 10, QFont::Medium},
                              {"pageTitle", 27, QFont::DemiBold},
                              {"sectionTitle", 16, QFont::Medium},
                              {"body", 13, QFont::Normal},
                              {"detail", 12, QFont::Normal}};
        for (const Font& expected : fonts) {
            // pixelSize() is -1 for a font sized in points, so a token has to set its size in
            // pixels to pass.
            const QFont font = typography->property(expected.name).value<QFont>();
            QCOMPARE(font.family(), QStringLiteral("Inter"));
            QCOMPARE(font.pixelSize(), expected.pixelSize);
            QCOMPARE(font.weight(), expected.weight);
        }
    }

    // Six hex digits parse in either case, with or without the hash. The "#ABC" row matters
    // because QColor itself would read it as #AABBCC, while here it must give the fallback 007AFF.
    void swatchColourFallsBackToSystemBlue_data() {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QColor>("color");
        QTest::newRow("plain") << "#B67A94" << QColor(0xB6, 0x7A, 0x94);
        QTest::newRow("lower case, no hash") << "b89e78" << QColor(0xB8, 0x9E, 0x78);
        QTest::newRow("garbage") << "not a colour" << QColor(0x00, 0x7A, 0xFF);
        QTest::newRow("too short") << "#ABC" << QColor(0x00, 0x7A, 0xFF);
        QTest::newRow("empty") << "" << QColor(0x00, 0x7A, 0xFF);
    }
    void swatchColourFallsBackToSystemBlue() {
        QFETCH(QString, hex);
        QFETCH(QColor, color);
        QCOMPARE(SwatchLook::color(hex).rgba(), color.rgba());
    }

    // The help text keeps the stored text, upper-cased, even when it does not parse.
    void swatchHelpText() {
        QCOMPARE(SwatchLook::helpText(QStringLiteral("玫瑰"), QStringLiteral("#b67a94")),
                 QStringLiteral("玫瑰 #B67A94"));
        QCOMPARE(SwatchLook::helpText(QStringLiteral("Odd"), QStringLiteral("zz#12")),
                 QStringLiteral("Odd ZZ#12"));
        QCOMPARE(SwatchLook::customCaption(true), QStringLiteral("自定义"));
        QCOMPARE(SwatchLook::customCaption(false), QStringLiteral("Custom"));
    }
};

QB_REGISTER_TEST(StudioLookTest);
#include "tst_StudioLook.moc"
