/*
 * Goes through all the colours in the preset, palette and gradient template tables and checks that
 * a name stored in one language is shown in the other after a switch. The helpers read each table
 * twice, once per language, and pair the entries by position, so the two readings must agree in
 * order and length. The tests then take one side as what was stored, translate it and compare it
 * with the other side, for single swatches and for gradients named by their colours. The last test
 * checks the name table itself for names that contradict each other.
 */
#include "model/AppLocalization.h"
#include "model/BuiltInColorNames.h"
#include "model/BuiltInPalettes.h"
#include "model/DiffuseGradientTemplates.h"
#include "model/LinearGradientTemplates.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QRegularExpression>
#include <QTest>

using namespace qb;
namespace loc = AppLocalization;

namespace {

// One colour as a table hands it out in each language.
struct Shipped {
    ColorSwatch english;
    ColorSwatch chinese;
    QString where;

    const ColorSwatch& in(bool inChinese) const { return inChinese ? chinese : english; }
};

// Returns nothing and fills a list passed in because QCOMPARE needs a void function. When the
// sizes differ it leaves only this helper and adds no pairs, so the total checked by the caller's
// test comes out short as well.
void addPairs(QList<Shipped>& list, const QList<ColorSwatch>& english, const QList<ColorSwatch>& chinese,
              const QString& where) {
    QCOMPARE(english.size(), chinese.size());
    for (qsizetype i = 0; i < english.size(); ++i) {
        list.append({english[i], chinese[i], where});
    }
}

// Every colour the app ships, read from the tables the pages read.
QList<Shipped> shippedColors() {
    // Two fixtures live side by side, one for each language, so every table can be read in both
    // without switching a shared setting.
    const test::LanguageFixture english(QStringLiteral("english"));
    const test::LanguageFixture chinese(QStringLiteral("chinese"));
    QList<Shipped> list;
    for (const BuiltInSwatch& color : builtincolornames::presetColors()) {
        list.append({color.in(false), color.in(true), QStringLiteral("preset")});
    }
    const auto palettesEnglish = builtinpalettes::all(english);
    const auto palettesChinese = builtinpalettes::all(chinese);
    // The English count also indexes the Chinese list, which relies on both languages having the
    // same templates in the same order.
    for (qsizetype i = 0; i < palettesEnglish.size(); ++i) {
        addPairs(list, palettesEnglish[i].swatches, palettesChinese[i].swatches, palettesEnglish[i].id);
    }
    const auto linearEnglish = lineargradienttemplates::all(english);
    const auto linearChinese = lineargradienttemplates::all(chinese);
    for (qsizetype i = 0; i < linearEnglish.size(); ++i) {
        addPairs(list, linearEnglish[i].configuration.swatches, linearChinese[i].configuration.swatches,
                 linearEnglish[i].id);
    }
    const auto diffuseEnglish = diffusegradienttemplates::all(english);
    const auto diffuseChinese = diffusegradienttemplates::all(chinese);
    for (qsizetype i = 0; i < diffuseEnglish.size(); ++i) {
        addPairs(list, diffuseEnglish[i].configuration.swatches, diffuseChinese[i].configuration.swatches,
                 diffuseEnglish[i].id);
    }
    return list;
}

// A name of the other language: Han characters on an English page, Latin letters on a Chinese one.
bool readsInTheOtherLanguage(const QString& shown, bool inChinese) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    // One character of the other script is enough, so a half-translated summary such as "Mist
    // Cream × 薄荷水青" is caught on an English page. The separators × and · belong to neither
    // pattern.
    return (inChinese ? latin : han).match(shown).hasMatch();
}

AppLanguagePreference languageOf(bool inChinese) {
    return inChinese ? AppLanguagePreference::chinese : AppLanguagePreference::english;
}

struct LinearAndDiffuse {
    QList<HomeGradientConfiguration> english;
    QList<HomeGradientConfiguration> chinese;
};

LinearAndDiffuse templateGradients() {
    const test::LanguageFixture english(QStringLiteral("english"));
    const test::LanguageFixture chinese(QStringLiteral("chinese"));
    LinearAndDiffuse gradients;
    // Elements of a braced list are const, so the pairs hold pointers, through which the result
    // lists can still be filled.
    for (const auto& [language, list] :
         {std::pair{&english, &gradients.english}, {&chinese, &gradients.chinese}}) {
        // Linear templates go in before diffuse ones for both languages, so one index means the
        // same template in either list: 0 to 16 linear, 17 to 35 diffuse.
        for (const auto& linear : lineargradienttemplates::all(*language)) {
            list->append(linear.configuration);
        }
        for (const auto& diffuse : diffusegradienttemplates::all(*language)) {
            list->append(diffuse.configuration);
        }
    }
    return gradients;
}

} // namespace

class BuiltInColorNamesTest : public QObject {
    Q_OBJECT

    static void addDirections() {
        // Both language tests use these two rows, so each runs once in each direction.
        QTest::addColumn<bool>("chosenInChinese");
        QTest::newRow("chosen in English, shown in Chinese") << false;
        QTest::newRow("chosen in Chinese, shown in English") << true;
    }

private Q_SLOTS:
    // Every shipped colour chosen on a page of one language, as stored then, reads in the other
    // language after a switch: none is left in the language it was chosen in.
    void everyShippedColourFollowsTheLanguage_data() { addDirections(); }
    void everyShippedColourFollowsTheLanguage() {
        QFETCH(bool, chosenInChinese);
        const bool shownInChinese = !chosenInChinese;
        const QList<Shipped> shipped = shippedColors();
        // Presets, 43 palettes of five, 17 linear templates of two, and the diffuse templates' 66
        // make 348 entries. Colours found in several tables are counted each time. A new colour in
        // a table has to be added here too, and an empty table cannot pass unnoticed.
        QCOMPARE(shipped.size(), 33 + 43 * 5 + 17 * 2 + 66);
        // Failures are gathered and reported after the loop, so one run lists all the names that
        // are wrong and not just the first.
        QStringList leftOver;
        QStringList notItsName;
        for (const Shipped& color : shipped) {
            const ColorSwatch& chosen = color.in(chosenInChinese);
            const QString shown = loc::localizedSwatchName(chosen, languageOf(shownInChinese));
            // A colour stored under a name that another table gives the same hex may show that
            // table's name for it.
            QStringList names;
            for (const Shipped& other : shipped) {
                // Name and hex must both match. The entry always matches itself, so names holds at
                // least its own translation, and more where another table has the same swatch.
                if (other.in(chosenInChinese) == chosen) {
                    names << other.in(shownInChinese).name;
                }
            }
            const QString seen =
                QStringLiteral("%1 %2 (%3) shown as %4").arg(chosen.name, chosen.hex, color.where, shown);
            // A name still in the wrong language goes into this list only, not into the second one
            // as well, so each entry is reported under one heading.
            if (readsInTheOtherLanguage(shown, shownInChinese)) {
                leftOver << seen;
            } else if (!names.contains(shown)) {
                notItsName << seen;
            }
        }
        QVERIFY2(leftOver.isEmpty(),
                 qPrintable(QString::number(leftOver.size()) + QStringLiteral(" left over:\n") +
                            leftOver.join(QLatin1Char('\n'))));
        QVERIFY2(notItsName.isEmpty(), qPrintable(notItsName.join(QLatin1Char('\n'))));
    }

    // A gradient named by its colours on a page of one language is named by them in the other.
    void everyTemplateGradientsSummaryFollowsTheLanguage_data() { addDirections(); }
    void everyTemplateGradientsSummaryFollowsTheLanguage() {
        QFETCH(bool, chosenInChinese);
        const bool shownInChinese = !chosenInChinese;
        const LinearAndDiffuse gradients = templateGradients();
        const QList<HomeGradientConfiguration>& chosen =
            chosenInChinese ? gradients.chinese : gradients.english;
        const QList<HomeGradientConfiguration>& other =
            chosenInChinese ? gradients.english : gradients.chinese;
        QCOMPARE(chosen.size(), 17 + 19);
        QStringList leftOver;
        for (qsizetype i = 0; i < chosen.size(); ++i) {
            // This is the name as it would have been saved on a page of the first language. The
            // next line translates it with the same configuration, whose swatches still carry
            // their names in that first language.
            const QString stored = loc::gradientSummary(chosen[i], languageOf(chosenInChinese));
            const QString shown = loc::localizedGradientName(stored, chosen[i], languageOf(shownInChinese));
            // Translating the stored summary must give the same text as writing the summary afresh
            // in the new language.
            QCOMPARE(shown, loc::gradientSummary(chosen[i], languageOf(shownInChinese)));
            if (readsInTheOtherLanguage(shown, shownInChinese)) {
                leftOver << stored + QStringLiteral(" shown as ") + shown;
            }
            // The name a template's own colours are given in that language, but for a colour that a
            // preset names otherwise.
            const QString expected = loc::gradientSummary(other[i], languageOf(shownInChinese));
            // Chosen in Chinese, 珍珠米 #DED1C6 comes back in English under the preset's name, Pearl
            // Beige, while the template's own English name for it is another, so such a summary
            // may differ from the expected one.
            QVERIFY2(shown == expected || shown.contains(QStringLiteral("Pearl Beige")),
                     qPrintable(shown + QStringLiteral(" is not ") + expected));
        }
        QVERIFY2(leftOver.isEmpty(), qPrintable(leftOver.join(QLatin1Char('\n'))));
    }

    // Names shared between tables: the hex decides, and a preset keeps its own English name where a
    // template names the same colour otherwise.
    void tablesAgreeOnEveryNameAndHex() {
        // Keys are a name in one language with the hex added, such as 珍珠米#DED1C6, and values are
        // the name in the other language. The same name with another hex is thus a separate entry
        // and no contradiction.
        QHash<QString, QString> english;
        QHash<QString, QString> chinese;
        QStringList disagreeing;
        for (const BuiltInSwatch& color : builtincolornames::all()) {
            const QString hex = QString::fromLatin1(color.hex);
            const QString zh = QString::fromUtf16(color.chinese) + hex;
            const QString en = QString::fromUtf16(color.english) + hex;
            // Each entry is compared with the latest one of the same key, as insert() below
            // replaces the value. An entry that repeats an earlier one exactly is accepted.
            if (english.contains(zh) && english.value(zh) != QString::fromUtf16(color.english)) {
                disagreeing << zh + QStringLiteral(": ") + english.value(zh) + QStringLiteral(" / ") +
                                   QString::fromUtf16(color.english);
            }
            if (chinese.contains(en) && chinese.value(en) != QString::fromUtf16(color.chinese)) {
                disagreeing << en;
            }
            english.insert(zh, QString::fromUtf16(color.english));
            chinese.insert(en, QString::fromUtf16(color.chinese));
        }
        // The one contradiction allowed. Its text also fixes the order of the table: the entry
        // with Pearl Beige comes before the one with Pearl. Nothing is reported from English to
        // Chinese, since the two English names make different keys that both lead to 珍珠米.
        QCOMPARE(disagreeing, QStringList{QStringLiteral("珍珠米#DED1C6: Pearl Beige / Pearl")});
        QCOMPARE(loc::localizedSwatchName({QStringLiteral("珍珠米"), QStringLiteral("#DED1C6")},
                                          AppLanguagePreference::english),
                 QStringLiteral("Pearl Beige"));
        // The template's name is still recognised when it was the one stored, so both English
        // names lead back to the same Chinese one.
        QCOMPARE(loc::localizedSwatchName({QStringLiteral("Pearl"), QStringLiteral("#DED1C6")},
                                          AppLanguagePreference::chinese),
                 QStringLiteral("珍珠米"));
    }
};

QB_REGISTER_TEST(BuiltInColorNamesTest);
#include "tst_BuiltInColorNames.moc"
