/*
 * Checks that names on favourites cards follow the app language and do not stay in the one in
 * force when the item was saved. The test saves every shipped theme and icon, a gradient and a kit
 * in one language, switches the model to the other, and then reads the cards from a
 * FavoritesPresenter without opening the page. The expected titles come from ShippedTitles, which
 * loads the catalogue a second time in the target language, apart from the model under test.
 */
#include "InterfaceFixture.h"
#include "catalog/EmojiThemeCatalog.h"
#include "model/LinearGradientTemplates.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"
#include "ui/favorites/FavoritesPresenter.h"

#include <QTest>

using namespace qb;
using qb::test::InterfaceFixture;

namespace {

AppLanguagePreference languageOf(bool chinese) {
    return chinese ? AppLanguagePreference::chinese : AppLanguagePreference::english;
}

// The cards of one group of the section shown, or none.
QVariantList cardsOf(const FavoritesPresenter& presenter, const QString& group) {
    // groups() covers only the section now selected, so a group of another section gives an empty
    // list. Callers select the section first and check the size before they use the cards.
    for (const QVariant& shown : presenter.groups()) {
        const QVariantMap values = shown.toMap();
        if (values.value(QStringLiteral("key")).toString() == group) {
            return values.value(QStringLiteral("items")).toList();
        }
    }
    return {};
}

// Titles of the shipped themes and their icons as the catalogue gives them in one language.
struct ShippedTitles {
    QHash<QString, QString> themes; // by folder name
    QHash<QString, QString> icons;  // by path
    qsizetype iconCount = 0;

    explicit ShippedTitles(bool chinese) {
        // A language of its own, so the expected titles do not depend on the model's switch having
        // worked.
        const test::LanguageFixture language(chinese ? QStringLiteral("chinese") : QStringLiteral("english"));
        for (const EmojiThemeCategory& theme : EmojiThemeCatalog::load(language)) {
            themes.insert(theme.id, theme.title);
            for (const EmojiThemeIcon& icon : theme.items) {
                icons.insert(icon.id, icon.title);
            }
            // Adds up the lists instead of taking the size of the hash, where two icons with the
            // same id would merge into one. The comparison with the number of cards would show
            // such a loss.
            iconCount += theme.items.size();
        }
    }
};

} // namespace

class FavoritesPresenterTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every shipped theme and icon saved or applied with one language in force, and every name the
    // app gave a kit or a gradient then, reads in the other language after a switch.
    void namesFollowALanguageSwitch_data() {
        QTest::addColumn<bool>("chosenInChinese");
        QTest::newRow("chosen in English, shown in Chinese") << false;
        QTest::newRow("chosen in Chinese, shown in English") << true;
    }
    void namesFollowALanguageSwitch() {
        QFETCH(bool, chosenInChinese);
        const bool shownInChinese = !chosenInChinese;
        // The loader needs the language of the fixture that is still being built, so it reaches it
        // through this pointer, held by reference. The pointer is null until the line after the
        // constructor, so the catalogue must not be loaded before that.
        InterfaceFixture* fixture = nullptr;
        InterfaceFixture ui({.chinese = chosenInChinese, .loadEmojiThemes = [&fixture] {
                                 return EmojiThemeCatalog::load(fixture->language());
                             }});
        fixture = &ui;
        AppModel& model = ui.model();
        // Loads the catalogue while the first language is in force; the ids collected below come
        // from it.
        model.ensureEmojiThemesLoaded(false);
        QSet<QString> themeIDs;
        QStringList iconIDs;
        for (const EmojiThemeCategory& theme : model.themes().emojiThemes()) {
            themeIDs.insert(theme.id);
            for (const EmojiThemeIcon& icon : theme.items) {
                iconIDs.append(icon.id);
            }
        }
        // Themes and icons are stored by id alone, so their titles have to be looked up when the
        // cards are built.
        model.favorites().setFavoriteEmojiThemeIDs(themeIDs);
        model.favorites().setFavoriteEmojiIconIDs(QSet<QString>(iconIDs.begin(), iconIDs.end()));
        model.favorites().setRecentEmojiIconIDs(iconIDs);
        const auto mistMint = lineargradienttemplates::withID(QStringLiteral("mist-mint"), ui.language());
        // The template's title is handed over as text in the first language. That makes it the
        // harder case: the saved preset starts from a finished name, not from an id as the icons
        // do. It has to be applied before the next line saves the current gradient.
        model.applyHomeGradientTemplate(mistMint->configuration, mistMint->title);
        model.saveCurrentHomeGradientPreset();
        model.saveCurrentStyleKit();

        // The switch comes after everything is saved and before the presenter exists, so the cards
        // are built in the second language from items stored in the first.
        model.setAppLanguagePreference(languageOf(shownInChinese));
        FavoritesPresenter presenter;
        presenter.setAppModel(&model);
        const ShippedTitles shipped(shownInChinese);
        // Guards against a catalogue that loads empty or in part, with which the loops below would
        // compare little or nothing.
        QVERIFY(shipped.iconCount > 400);
        QStringList leftOver;
        // Notes a wrong name and carries on, so that one run reports all of them. An entry gives
        // the card's id, the field, the text shown and the text wanted.
        const auto expect = [&](const QVariantMap& card, const char* key, const QString& wanted) {
            const QString shown = card.value(QString::fromLatin1(key)).toString();
            if (shown != wanted) {
                leftOver << QStringLiteral("%1 %2: %3, not %4")
                                .arg(card.value(QStringLiteral("id")).toString(), QString::fromLatin1(key),
                                     shown, wanted);
            }
        };
        // Read before any section is selected, so it relies on favourites being the section a new
        // model starts with.
        const QVariantList themes = cardsOf(presenter, QStringLiteral("savedCollections"));
        QCOMPARE(themes.size(), shipped.themes.size());
        for (const QVariant& card : themes) {
            expect(card.toMap(), "title",
                   shipped.themes.value(card.toMap().value(QStringLiteral("id")).toString()));
        }
        const QVariantList kits = cardsOf(presenter, QStringLiteral("customStyles"));
        QCOMPARE(kits.size(), 1);
        expect(kits.first().toMap(), "title",
               shownInChinese ? QStringLiteral("套装 1") : QStringLiteral("Kit 1"));
        for (const QString& group : {QStringLiteral("savedIcons"), QStringLiteral("appliedIcons")}) {
            // Saved icons are listed under favourites and applied ones under recent, so the
            // section has to change before cardsOf() can find the group.
            model.favorites().setSelectedFavoritesSection(group == u"savedIcons"
                                                              ? FavoritesDisplaySection::favorites
                                                              : FavoritesDisplaySection::recent);
            const QVariantList icons = cardsOf(presenter, group);
            QCOMPARE(icons.size(), shipped.iconCount);
            for (const QVariant& shown : icons) {
                const QVariantMap card = shown.toMap();
                const QString id = card.value(QStringLiteral("id")).toString();
                expect(card, "title", shipped.icons.value(id));
                // The card's theme name is checked by way of the icon: its id leads to its
                // category in the model, and the category's id to the title in the target
                // language.
                expect(card, "themeName", shipped.themes.value(model.themes().iconWithID(id)->categoryID));
            }
        }
        // Saved gradients are listed in the colours section alone. Their cards carry the text
        // under "name", where the other cards checked here use "title".
        model.favorites().setSelectedFavoritesSection(FavoritesDisplaySection::colors);
        const QVariantList gradients = cardsOf(presenter, QStringLiteral("savedGradients"));
        QCOMPARE(gradients.size(), 1);
        expect(gradients.first().toMap(), "name",
               shownInChinese ? QStringLiteral("晨雾米 × 薄荷水青")
                              : QStringLiteral("Mist Cream × Mint Mist"));
        // Gives the full number of wrong names but prints only the first 20, since a failed switch
        // could leave hundreds.
        QVERIFY2(leftOver.isEmpty(),
                 qPrintable(QString::number(leftOver.size()) + QStringLiteral(" left over:\n") +
                            leftOver.mid(0, 20).join(QLatin1Char('\n'))));
    }
};

QB_REGISTER_TEST(FavoritesPresenterTest);
#include "tst_FavoritesPresenter.moc"
