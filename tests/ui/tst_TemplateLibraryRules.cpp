/*
 * Checks how the template library sorts themes into sections, filters and highlights them, picks
 * featured icons, and divides the page width. The helpers build made-up themes whose icons carry
 * numbers in their file names, so an expected order can be written as a list of integers.
 * rulesWith() turns a table of curated names into a rules object, catalogue() supplies themes in a
 * deliberately different order from the sidebar's, and ids() and numbers() reduce results to plain
 * lists. Table-driven tests get their rows from the slot of the same name ending in _data, which
 * Qt Test calls first.
 */
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"
#include "ui/templates/TemplateLibraryGeometry.h"
#include "ui/templates/TemplateLibraryRules.h"

#include <QTest>

using qb::EmojiThemeCategory;
using qb::EmojiThemeIcon;
using qb::TemplateLibraryRules;
using qb::TemplateThemeFilter;
using qb::test::LanguageFixture;

namespace {

// A theme whose icons are "<stem>_<n>.png", n = 1...count, in that order.
EmojiThemeCategory theme(const QString& id, int count, const QString& stem = QStringLiteral("IMG")) {
    EmojiThemeCategory category;
    // The id also serves as title and folder name, so the third icon of "Hero" lies at
    // /themes/Hero/IMG_3.png.
    category.id = id;
    category.title = id;
    category.directoryPath = QStringLiteral("/themes/") + id;
    for (int n = 1; n <= count; ++n) {
        const QString path = category.directoryPath + QStringLiteral("/%1_%2.png").arg(stem).arg(n);
        // The path is given twice, and numbers() relies on imagePath being one of the fields it
        // fills.
        category.items.append({path, QStringLiteral("%1 %2").arg(id).arg(n), path, id});
    }
    return category;
}

QStringList ids(const QList<EmojiThemeCategory>& themes) {
    QStringList result;
    for (const EmojiThemeCategory& t : themes) {
        result << t.id;
    }
    return result;
}

// The icon numbers of a list of icons made by theme().
QList<int> numbers(const QList<EmojiThemeIcon>& icons) {
    QList<int> result;
    for (const EmojiThemeIcon& icon : icons) {
        // Takes the last path part, cuts it at its first dot and keeps what follows the last
        // underscore: "/themes/Funny/IMG_12.png" becomes "IMG_12.png", "IMG_12", then 12. A name
        // without a number would yield 0, as toInt() does on failure.
        const QString stem = icon.imagePath.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        result << stem.section(QLatin1Char('_'), -1).toInt();
    }
    return result;
}

// Uses the default stem of theme(), so files({3}) names the third icon of such a theme. A number
// above the theme's count gives a name that none of its icons has.
QStringList files(std::initializer_list<int> numbers) {
    QStringList names;
    for (int n : numbers) {
        names << QStringLiteral("IMG_%1.png").arg(n);
    }
    return names;
}

// Two character themes, "Hero" exact-featured; curated names per theme from a table.
TemplateLibraryRules rulesWith(QHash<QString, QStringList> curated) {
    // The lambda holds its own copy of the table, so the rules stay usable after this function
    // returns. A theme that is not in the table gets an empty list, the same as having no curated
    // names.
    return TemplateLibraryRules({QStringLiteral("Hero"), QStringLiteral("Villain")}, {QStringLiteral("Hero")},
                                [curated](const EmojiThemeCategory& t) { return curated.value(t.id); });
}

// In catalogue order, unlike the sidebar's: a theme of every section, one of no mood set, one the
// sidebar does not list, and a repeated id.
QList<EmojiThemeCategory> catalogue() {
    // The two "Pink beauty" entries have 5 and 1 icons, so the icon count tells which of them a
    // lookup returned.
    return {theme(QStringLiteral("Villain"), 3),     theme(QStringLiteral("海盐蓝调"), 4),
            theme(QStringLiteral("Pink beauty"), 5), theme(QStringLiteral("花园植物"), 6),
            theme(QStringLiteral("Funny"), 2),       theme(QStringLiteral("Unlisted"), 1),
            theme(QStringLiteral("Hero"), 14),       theme(QStringLiteral("Pink beauty"), 1)};
}

} // namespace

class TemplateLibraryRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sectionsListTheirThemesInTheirOwnOrderUnderTheFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<QStringList>>("visible"); // per section, in section order
        QTest::addColumn<QString>("firstVisible");
        const QStringList none;
        // Within a section the order is the section's own: "Hero" comes before "Villain" although
        // the catalogue has them the other way round. "Unlisted" appears nowhere, even with no
        // filter narrowing the list.
        QTest::newRow("all") << "all"
                             << QList<QStringList>{{"花园植物"},
                                                   {"Pink beauty", "海盐蓝调", "Funny"},
                                                   {"Hero", "Villain"}}
                             << "花园植物";
        QTest::newRow("fresh") << "fresh" << QList<QStringList>{{"花园植物"}, {"海盐蓝调"}, none}
                               << "花园植物";
        QTest::newRow("dream") << "dream" << QList<QStringList>{none, {"Pink beauty"}, none} << "Pink beauty";
        QTest::newRow("ip") << "ip" << QList<QStringList>{none, none, {"Hero", "Villain"}} << "Hero";
        // When no theme passes, the sections are still there but empty, and the first visible
        // theme is absent.
        QTest::newRow("nothing passes") << "warm" << QList<QStringList>{none, none, none} << "";
    }
    void sectionsListTheirThemesInTheirOwnOrderUnderTheFilter() {
        QFETCH(QString, filter);
        QFETCH(QList<QStringList>, visible);
        QFETCH(QString, firstVisible);
        const LanguageFixture english;
        const TemplateLibraryRules rules = rulesWith({});
        // The optional is dereferenced unchecked, so each filter name in the table must be one
        // that fromRawValue() knows.
        const auto chosen = *qb::templatethemefilters::fromRawValue(filter);
        const QList<qb::TemplateSidebarSection> sections = rules.sidebarSections(english);
        QCOMPARE(sections.size(), 3);
        QList<QStringList> shown;
        for (const auto& section : sections) {
            // Sections that end up empty still add an empty list, which keeps the position in
            // shown equal to the section's index.
            shown << ids(rules.visibleThemes(section, catalogue(), chosen));
        }
        QCOMPARE(shown, visible);
        const auto first = rules.firstVisibleTheme(catalogue(), chosen, english);
        // No theme is turned into a null QString, which compares equal to the empty text in the
        // table.
        QCOMPARE(first ? first->id : QString(), firstVisible);
        // The first of two themes sharing an id wins.
        QCOMPARE(TemplateLibraryRules::themeLookup(catalogue()).value("Pink beauty").items.size(), 5);
    }

    void sectionTextsFollowTheLanguage() {
        LanguageFixture language;
        // One rules object serves both languages: the language is handed over with each call, so
        // texts must follow language.set() without the rules being rebuilt.
        const TemplateLibraryRules rules = rulesWith({});
        QCOMPARE(rules.sidebarSections(language)[1].title, QStringLiteral("Original Themes"));
        QCOMPARE(rules.sidebarSections(language)[2].caption,
                 QStringLiteral("Bring familiar characters onto the desktop"));
        // A count of one takes the singular in English.
        QCOMPARE(TemplateLibraryRules::themeCountSubtitle(1, language), QStringLiteral("1 icon"));
        QCOMPARE(qb::templatethemefilters::title(TemplateThemeFilter::ip, language),
                 QStringLiteral("Characters"));
        language.set(QStringLiteral("chinese"));
        QCOMPARE(rules.sidebarSections(language)[1].title, QStringLiteral("原创主题"));
        QCOMPARE(TemplateLibraryRules::themeCountSubtitle(24, language), QStringLiteral("24 个图标"));
        QCOMPARE(qb::templatethemefilters::title(TemplateThemeFilter::dream, language),
                 QStringLiteral("甜梦"));
    }

    void withoutCharacterThemesTheirSectionAndFilterAreAbsent() {
        const LanguageFixture english;
        // With no character themes given, the third section disappears, leaving two, and so does
        // the ip filter.
        const TemplateLibraryRules shipped({}, {}, {});
        QVERIFY(!shipped.showsAuthorizedIPCollections());
        QCOMPARE(shipped.sidebarSections(english).size(), 2);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(shipped.filterRows().last(),
                 (QList<TemplateThemeFilter>{TemplateThemeFilter::fresh, TemplateThemeFilter::texture}));
        QCOMPARE(rulesWith({}).filterRows().last().last(), TemplateThemeFilter::ip);
        // Raw values are case-sensitive: "warm" is a filter in the table above, "Warm" is none.
        QCOMPARE(qb::templatethemefilters::fromRawValue(QStringLiteral("Warm")), std::nullopt);
    }

    void highlightsTheSelectedElseTheCataloguesFirstTheme() {
        // A selected id is returned as it is, even when the catalogue has no such theme.
        QCOMPARE(TemplateLibraryRules::highlightedThemeID(QStringLiteral("Gone"), catalogue()),
                 QStringLiteral("Gone"));
        // Without a selection the catalogue's order decides, not the sidebar's, which would have
        // put "花园植物" first.
        QCOMPARE(TemplateLibraryRules::highlightedThemeID(std::nullopt, catalogue()),
                 QStringLiteral("Villain"));
        QCOMPARE(TemplateLibraryRules::highlightedThemeID(std::nullopt, {}), std::nullopt);
    }

    void featuresCuratedIconsFirst_data() {
        QTest::addColumn<QString>("themeID");
        QTest::addColumn<int>("iconCount");
        QTest::addColumn<QStringList>("curated");
        QTest::addColumn<QList<int>>("featured");
        // At most 12 icons are featured, so a full curated list of 12 leaves no room for others
        // and its order is kept.
        QTest::newRow("all curated present")
            << "Funny" << 20 << files({20, 3, 7, 1, 2, 4, 5, 6, 8, 9, 10, 11})
            << QList<int>{20, 3, 7, 1, 2, 4, 5, 6, 8, 9, 10, 11};
        // 99 and 98 are beyond the theme's 20 icons and drop out. 20 and 3 lead, then ten more
        // come from the front, skipping 3 because it is already there.
        QTest::newRow("missing names filled from the front")
            << "Funny" << 20 << files({20, 99, 3, 98}) << QList<int>{20, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("no curated list")
            << "Funny" << 15 << QStringList() << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        QTest::newRow("repeated name once")
            << "Funny" << 13 << files({5, 5, 6}) << QList<int>{5, 6, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12};
        // "Hero" is exact-featured in rulesWith(), so its three curated icons are not topped up to
        // 12.
        QTest::newRow("exact theme: curated only") << "Hero" << 14 << files({9, 8, 7}) << QList<int>{9, 8, 7};
        // If none of the curated names exists, even an exact theme falls back to its first 12
        // icons rather than showing nothing.
        QTest::newRow("exact theme without curated icons")
            << "Hero" << 14 << files({77}) << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        QTest::newRow("names match exactly")
            << "Funny" << 13 << QStringList{"img_1.png", "IMG_2.PNG", "IMG_3"}
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    }
    void featuresCuratedIconsFirst() {
        QFETCH(QString, themeID);
        QFETCH(int, iconCount);
        QFETCH(QStringList, curated);
        QFETCH(QList<int>, featured);
        const TemplateLibraryRules rules = rulesWith({{themeID, curated}});
        QCOMPARE(numbers(rules.featuredItems(theme(themeID, iconCount))), featured);
    }

    void featuresOnlyTheFirstIconOfASharedFileName() {
        EmojiThemeCategory doubled = theme(QStringLiteral("Funny"), 14);
        // Icon 6 now shares its file name with icon 2 but lies in another folder, so only the id
        // tells which of the two was featured.
        doubled.items[5].imagePath = QStringLiteral("/elsewhere/IMG_2.png");
        doubled.items[5].id = doubled.items[5].imagePath;
        const auto featured = rulesWith({{"Funny", files({2})}}).featuredItems(doubled);
        QCOMPARE(featured.first().id, doubled.items[1].id);
        QCOMPARE(featured.size(), 12);
    }

    void gridColumnsAdaptBetween110And140_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<double>("columnWidth");
        // A single column takes the whole width when there is less than 110, and stops growing at
        // 140.
        QTest::newRow("narrower than one column") << 90.0 << 1 << 90.0;
        QTest::newRow("one wide column stops at 140") << 200.0 << 1 << 140.0;
        // Two columns of 110 leave 12 for the gap between them: 2 * 110 + 12 = 232.
        QTest::newRow("exactly two") << 232.0 << 2 << 110.0;
        // Six columns would need 6 * 110 + 5 * 12 = 720, so five share 700 less four gaps: 652 / 5
        // = 130.4.
        QTest::newRow("five, shared") << 700.0 << 5 << 130.4;
        // Zero width still counts as one column, so the count stays at least 1.
        QTest::newRow("nothing") << 0.0 << 1 << 0.0;
    }
    void gridColumnsAdaptBetween110And140() {
        QFETCH(double, width);
        QFETCH(int, columns);
        QFETCH(double, columnWidth);
        QCOMPARE(qb::TemplateLibraryGeometry::gridColumnCount(width), columns);
        QCOMPARE(qb::TemplateLibraryGeometry::gridColumnWidth(width), columnWidth);
    }

    // The side columns, gaps and padding are the same at every width; the content column takes the
    // rest beside the apply panel down to its minimum, below which the apply panel stands in the
    // content column and that column takes all the sidebar leaves. The columns never run past the page.
    void sideColumnsKeepTheirWidths_data() {
        QTest::addColumn<double>("pageWidth");
        QTest::addColumn<bool>("stacked");
        QTest::addColumn<double>("contentWidth");
        QTest::newRow("wide") << 1300.0 << false << 1300.0 - 2 * 16 - 2 * 18 - 252 - 312;
        // 992 less padding 32, two gaps of 18, sidebar 252 and panel 312 leaves exactly 360, the
        // least the content column accepts beside the panel.
        QTest::newRow("just the minimum") << 992.0 << false << 360.0;
        // One unit less would leave 359, so the panel moves into the content column. Its width and
        // one gap are freed, and the content column jumps to 689.
        QTest::newRow("just below it") << 991.0 << true << 991.0 - 2 * 16 - 18 - 252;
        QTest::newRow("1100 window") << 940.0 << true << 940.0 - 2 * 16 - 18 - 252;
        QTest::newRow("narrowest window") << 750.0 << true << 750.0 - 2 * 16 - 18 - 252;
    }
    void sideColumnsKeepTheirWidths() {
        QFETCH(double, pageWidth);
        QFETCH(bool, stacked);
        QFETCH(double, contentWidth);
        using G = qb::TemplateLibraryGeometry;
        QCOMPARE(G::sidebarWidth(), 252.0);
        QCOMPARE(G::panelWidth(), 312.0);
        QCOMPARE(G::padding(), 16.0);
        QCOMPARE(G::columnSpacing(), 18.0);
        QCOMPARE(G::isStacked(pageWidth), stacked);
        QCOMPARE(G::contentWidth(pageWidth), contentWidth);
        // Adds the columns up again from the outside: stacked, the panel and its gap no longer
        // count towards the row.
        const double row = 252 + 18 + contentWidth + (stacked ? 0 : 18 + 312);
        QCOMPARE(row, pageWidth - 2 * 16);
        // Stacked, the content column still holds two columns of icons at the narrowest page.
        QVERIFY(G::gridColumnCount(contentWidth - 44) >= 2);
    }
};

QB_REGISTER_TEST(TemplateLibraryRulesTest);
#include "tst_TemplateLibraryRules.moc"
