/*
 * Pins down how englishIconTitle turns a hyphenated artwork name into a title, one rule per data
 * row. Hyphens usually become spaces and words gain capitals, while the later rows cover names
 * that splitting and capitalising alone would get wrong.
 */
#include "EnglishTitles.h"
#include "support/TestRegistry.h"

#include <QTest>

using qb::themegen::englishIconTitle;

// The English titles of the shipped icons, made from their artwork names.
class ThemeGeneratorTitlesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titlesArtworkNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("two words") << "pink-heart"
                                   << "Pink Heart";
        QTest::newRow("one word") << "lipstick"
                                  << "Lipstick";
        // Only "of" stays small here; "With" is capitalised, so not every linking word counts as
        // short.
        QTest::newRow("short words inside stay small") << "face-with-tears-of-joy"
                                                       << "Face With Tears of Joy";
        QTest::newRow("short word first is capitalised") << "a-button"
                                                         << "A Button";
        // A word that starts with a digit keeps its letters as they are: "1st", not "1St".
        QTest::newRow("digits") << "1st-place-medal"
                                << "1st Place Medal";
        // The artwork name has no apostrophe, so the title has to supply it.
        QTest::newRow("possessive") << "womans-hat"
                                    << "Woman's Hat";
        QTest::newRow("joined word") << "t-shirt"
                                     << "T-Shirt";
        // Only the first two hyphens survive; the one before "monkey" becomes a space.
        QTest::newRow("joined words then another") << "see-no-evil-monkey"
                                                   << "See-No-Evil Monkey";
        QTest::newRow("joined words inside") << "upside-down-face"
                                             << "Upside-Down Face";
        // Unlike "See-No-Evil", the later parts stay lower case, so keeping the hyphens does not
        // by itself decide the capitals.
        QTest::newRow("joined name keeps its small words") << "fleur-de-lis"
                                                           << "Fleur-de-lis";
    }
    void titlesArtworkNames() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QCOMPARE(englishIconTitle(name), title);
    }
};

QB_REGISTER_TEST(ThemeGeneratorTitlesTest);
#include "tst_ThemeGeneratorTitles.moc"
