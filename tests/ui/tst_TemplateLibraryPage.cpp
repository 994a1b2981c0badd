/*
 * Works the template library page with clicks and drags and checks that the presenter, the
 * AppModel and the visible items agree. openLibrary() shows the window, enters the page through
 * the rail and returns the presenter found under the window, or null on failure, so callers check
 * it first. Targets that may be scrolled away are clicked through clickInList(), which calls
 * reveal() beforehand. Tests choose their catalogue through the fixture's options: the shipped
 * themes, a hand-made theme, or none. A presenter goes with its page and has to be looked up again
 * after the page is left and reopened.
 */
#include "FolderDrag.h"
#include "InterfaceFixture.h"
#include "NarrowWindows.h"
#include "appmodel/records/StoredKeys.h"
#include "catalog/EmojiThemeCatalog.h"
#include "catalog/FeaturedIconFiles.h"
#include "render/FolderIconService.h"
#include "support/FolderFixture.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"
#include "ui/controls/FocusKeeper.h"
#include "ui/controls/KeyGroup.h"
#include "ui/templates/TemplateLibraryGeometry.h"
#include "ui/templates/TemplateLibraryPresenter.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using qb::AppModel;
using qb::EmojiThemeCategory;
using qb::TemplateLibraryPresenter;
using qb::test::addNarrowWindowRows;
using qb::test::InterfaceFixture;

namespace {

// The shipped themes, as the app reads them from the generated theme folders.
InterfaceFixture::Options shippedThemes(bool chinese = false) {
    InterfaceFixture::Options options;
    options.chinese = chinese;
    // The flag is captured by value because the loader runs after this function has returned, when
    // a reference would dangle. The two language fixtures are static: the first call builds both,
    // whichever language it wants, and later tests reuse them.
    options.loadEmojiThemes = [chinese] {
        static qb::test::LanguageFixture english(QStringLiteral("english"));
        static qb::test::LanguageFixture simplifiedChinese(QStringLiteral("chinese"));
        return qb::EmojiThemeCatalog::load(chinese ? simplifiedChinese : english);
    };
    return options;
}

// Shows the main window and opens the template library through the rail, as a person would.
TemplateLibraryPresenter* openLibrary(InterfaceFixture& ui, int width = 1600, int height = 1020) {
    // Failures come back as null because QVERIFY holds a plain return and cannot be used in a
    // function that returns a value. Callers turn the null into a test failure themselves.
    if (!ui.show(width, height)) {
        return nullptr;
    }
    ui.click(QStringLiteral("rail.templates"));
    if (!QTest::qWaitFor([&] { return ui.isShown(QStringLiteral("page.templates")); })) {
        return nullptr;
    }
    // findChild() searches the window's object tree to any depth, so the place of the presenter
    // inside the page does not matter. It gives null when there is none.
    return ui.window()->findChild<TemplateLibraryPresenter*>();
}

// Scrolls the list holding the item until it is in view, as a person would before clicking it.
void reveal(InterfaceFixture& ui, const QString& objectName) {
    QQuickItem* item = ui.item(objectName);
    // Climbs from the item to the nearest Flickable, views derived from it included, that has more
    // content than height. One that shows all of its content is passed over, so a grid at full
    // height does not hide the column scroller around it. An unknown item makes the loop end at
    // once, and nothing is scrolled.
    for (QQuickItem* list = item ? item->parentItem() : nullptr; list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable") ||
            list->property("contentHeight").toReal() <= list->height()) {
            continue;
        }
        const auto* content = list->property("contentItem").value<QQuickItem*>();
        // Measured in content coordinates, the same scale as contentY, so the two can be compared
        // directly.
        const QPointF top = item->mapToItem(content, QPointF(0, 0));
        const qreal y = list->property("contentY").toReal();
        // An item that is even partly out of view is moved to 8 below the top edge. In a list 600
        // high at contentY 0, an item at 900 with height 50 ends at 950, past 600, so contentY
        // becomes 892. An item wholly in view leaves the list as it is.
        if (top.y() < y || top.y() + item->height() > y + list->height()) {
            list->setProperty("contentY", top.y() - 8);
            // Lets the list act on its new position before the caller aims a click at the item.
            QCoreApplication::processEvents();
        }
        // Stops at the first list that can scroll; lists further out are left alone.
        return;
    }
}

// Clicks an item of a scrolling list, scrolling it into view first.
void clickInList(InterfaceFixture& ui, const QString& objectName) {
    reveal(ui, objectName);
    ui.click(objectName);
}

// Keeps one name per icon in the given order, so the result can be compared with a list of file
// names. An icon without an image path gives an empty name and is not dropped.
QStringList fileNames(const QVariantList& icons) {
    QStringList names;
    for (const QVariant& icon : icons) {
        names << QFileInfo(icon.toMap().value(QStringLiteral("imagePath")).toString()).fileName();
    }
    return names;
}

// Flattens the sections into one list in display order. A theme that stands in two sections
// appears twice, so an exact comparison also catches double listings.
QStringList sectionThemeIDs(const TemplateLibraryPresenter& presenter) {
    QStringList ids;
    for (const QVariant& section : presenter.sections()) {
        for (const QVariant& theme : section.toMap().value(QStringLiteral("themes")).toList()) {
            ids << theme.toMap().value(QStringLiteral("id")).toString();
        }
    }
    return ids;
}

const EmojiThemeCategory& themeNamed(AppModel& model, const QString& id) {
    for (const EmojiThemeCategory& theme : model.themes().emojiThemes()) {
        if (theme.id == id) {
            return theme;
        }
    }
    // qFatal() ends the whole program, so the function needs no return value for an unknown id and
    // callers can use the reference without a check.
    qFatal("no theme %s", qPrintable(id));
}

} // namespace

class TemplateLibraryPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Takes the selection through three ways in: a sidebar row, a grid card and a featured button.
    // The model's ids are read after each click, and for the row and the card also the selected
    // property of the items, since a right model with a stale highlight would still mislead the
    // user.
    void selectsThemesAndIconsThroughSidebarAndGrid() {
        InterfaceFixture ui(shippedThemes());
        TemplateLibraryPresenter* presenter = openLibrary(ui);
        QVERIFY(presenter);
        AppModel& model = ui.model();
        QVERIFY(!model.themes().emojiThemes().isEmpty());
        // Nothing selected yet: the catalogue's first theme is shown and highlighted.
        const QString first = model.themes().emojiThemes().first().id;
        QCOMPARE(presenter->highlightedThemeID(), first);
        QCOMPARE(presenter->themeTitle(), model.themes().emojiThemes().first().title);

        const QString sea = QStringLiteral("海盐蓝调");
        clickInList(ui, QStringLiteral("templateThemeRow.") + sea);
        QCOMPARE(model.themes().selectedEmojiThemeID(), sea);
        const auto& seaIcons = themeNamed(model, sea).items;
        // Choosing a theme also chooses its first icon, so a theme picked by hand is not left
        // without an icon.
        QCOMPARE(model.themes().selectedEmojiIconID(), seaIcons.first().id);
        QCOMPARE(ui.item(QStringLiteral("templateThemeRow.") + sea)->property("selected").toBool(), true);
        // The row highlighted at the start has to lose its mark; checking the new row alone would
        // miss two lit rows.
        QCOMPARE(ui.item(QStringLiteral("templateThemeRow.") + first)->property("selected").toBool(), false);
        QCOMPARE(presenter->selectedThemeFilter(), qb::TemplateThemeFilter::all);

        // A grid card selects its icon only; the card and the featured button of that icon light up.
        const QString icon = seaIcons.at(2).id;
        clickInList(ui, QStringLiteral("templateIconCard.") + icon);
        QCOMPARE(model.themes().selectedEmojiIconID(), icon);
        QCOMPARE(model.themes().selectedEmojiThemeID(), sea);
        QVERIFY(ui.item(QStringLiteral("templateIconCard.") + icon)->property("selected").toBool());
        QVERIFY(!ui.item(QStringLiteral("templateIconCard.") + seaIcons.first().id)
                     ->property("selected")
                     .toBool());
        QCOMPARE(presenter->selectedIconTitle(), seaIcons.at(2).title);

        // The id comes from the presenter's own list, so the test does not depend on which files
        // are curated. It needs at least five entries.
        const QString featured =
            presenter->featuredItems().at(4).toMap().value(QStringLiteral("id")).toString();
        ui.click(QStringLiteral("templateFeatured.") + featured);
        QCOMPARE(model.themes().selectedEmojiIconID(), featured);
    }

    // Covers both outcomes of a filter change. "Funny" fails the warm filter, so the selection
    // moves to the first theme shown; a theme that passes the filter stays selected.
    void aFilterKeepsAPassingThemeElseSelectsTheFirstShown() {
        InterfaceFixture ui(shippedThemes());
        TemplateLibraryPresenter* presenter = openLibrary(ui);
        QVERIFY(presenter);
        AppModel& model = ui.model();
        clickInList(ui, QStringLiteral("templateThemeRow.Funny")); // in no mood set

        ui.click(QStringLiteral("templateFilter.warm"));
        QCOMPARE(presenter->selectedThemeFilter(), qb::TemplateThemeFilter::warm);
        // Fixes both the members and their order, because the first entry decides which theme gets
        // selected when the old one drops out.
        QCOMPARE(sectionThemeIDs(*presenter), (QStringList{"棕暖米白", "焦糖摩卡", "落日橘光", "香槟暖金"}));
        QCOMPARE(presenter->sections().size(), 1); // the picks section shows no warm theme
        QCOMPARE(model.themes().selectedEmojiThemeID(), QStringLiteral("棕暖米白"));
        QVERIFY(ui.item(QStringLiteral("templateFilter.warm"))->property("selected").toBool());
        QVERIFY(!ui.item(QStringLiteral("templateFilter.all"))->property("selected").toBool());

        // This theme is third of the four warm ones. Were the first always taken, the selection
        // would end on 棕暖米白 after the way through "all" and back, so the check below tells keeping
        // from reselecting.
        clickInList(ui, QStringLiteral("templateThemeRow.落日橘光"));
        ui.click(QStringLiteral("templateFilter.all"));
        ui.click(QStringLiteral("templateFilter.warm"));
        QCOMPARE(model.themes().selectedEmojiThemeID(), QStringLiteral("落日橘光"));
        // No character themes ship, so there is no character filter.
        QVERIFY(!ui.item(QStringLiteral("templateFilter.ip")));
    }

    // Follows a theme mark and an icon mark through the model, the button titles and the stored
    // defaults, then across a newly made page, and finally takes the theme mark back.
    void favouritesAreToggledAndKeptAcrossVisits() {
        InterfaceFixture ui(shippedThemes());
        TemplateLibraryPresenter* presenter = openLibrary(ui);
        QVERIFY(presenter);
        AppModel& model = ui.model();
        clickInList(ui, QStringLiteral("templateThemeRow.粉色芭蕾"));
        QCOMPARE(presenter->themeFavoriteTitle(), QStringLiteral("Save Theme"));
        ui.click(QStringLiteral("templateThemeFavorite"));
        QVERIFY(model.favorites().favoriteEmojiThemeIDs().contains(QStringLiteral("粉色芭蕾")));
        QCOMPARE(presenter->themeFavoriteTitle(), QStringLiteral("Saved"));
        QCOMPARE(presenter->themeFavoriteSymbol(), QStringLiteral("heart.fill"));

        // The icon id is optional and is dereferenced without a check. It is set here because the
        // theme click above also selected the theme's first icon.
        const QString icon = *model.themes().selectedEmojiIconID();
        ui.click(QStringLiteral("templateIconFavorite"));
        QVERIFY(model.favorites().favoriteEmojiIconIDs().contains(icon));
        QCOMPARE(presenter->iconFavoriteTitle(), QStringLiteral("Saved"));
        // A key that was never written reads as an empty list, so the check fails normally instead
        // of dereferencing an empty optional.
        QVERIFY(ui.defaults()
                    .stringList(qb::storedkeys::kFavoriteEmojiIcons)
                    .value_or(QStringList())
                    .contains(icon));
        QVERIFY(ui.defaults()
                    .stringList(qb::storedkeys::kFavoriteEmojiThemes)
                    .value_or(QStringList())
                    .contains(QStringLiteral("粉色芭蕾")));

        // A page made anew (home and back) shows the same selection and marks under the `all` filter.
        ui.click(QStringLiteral("templateFilter.dream"));
        ui.click(QStringLiteral("rail.favorites"));
        // Waits for the old page to go before returning. Otherwise the next wait could succeed on
        // that page, and the filter chosen just before leaving would still be set.
        QTRY_VERIFY(!ui.isShown(QStringLiteral("page.templates")));
        ui.click(QStringLiteral("rail.templates"));
        QTRY_VERIFY(ui.isShown(QStringLiteral("page.templates")));
        // The earlier pointer belongs to the page that was left, so it is replaced before its
        // first use here.
        presenter = ui.window()->findChild<TemplateLibraryPresenter*>();
        QCOMPARE(presenter->selectedThemeFilter(), qb::TemplateThemeFilter::all);
        QCOMPARE(presenter->themeTitle(), themeNamed(model, QStringLiteral("粉色芭蕾")).title);
        QCOMPARE(presenter->themeFavoriteTitle(), QStringLiteral("Saved"));
        QCOMPARE(presenter->iconFavoriteTitle(), QStringLiteral("Saved"));

        // A second click on the same button takes the mark away again, and the title must go back
        // with it.
        ui.click(QStringLiteral("templateThemeFavorite"));
        QVERIFY(!model.favorites().favoriteEmojiThemeIDs().contains(QStringLiteral("粉色芭蕾")));
        QCOMPARE(presenter->themeFavoriteTitle(), QStringLiteral("Save Theme"));
    }

    void theFeaturedStripShowsTheCuratedNamesInOrder() {
        InterfaceFixture ui(shippedThemes());
        TemplateLibraryPresenter* presenter = openLibrary(ui);
        QVERIFY(presenter);
        // Themes are selected through the presenter instead of by click, so the loop can cover the
        // whole catalogue without scrolling the sidebar for each one.
        for (const EmojiThemeCategory& theme : ui.model().themes().emojiThemes()) {
            presenter->selectTheme(theme.id);
            const QStringList curated = qb::featurediconfiles::curatedFileNames(theme.directoryPath);
            // Checked before the names are compared: two empty lists would also be equal, and the
            // comparison below would then pass without showing anything.
            QCOMPARE(curated.size(), 12);
            QVERIFY(presenter->showsFeaturedStrip());
            QCOMPARE(fileNames(presenter->featuredItems()), curated);
            // The grid holds all icons of the theme, including those in the strip, so its count
            // equals the full item count and not that count less 12.
            QCOMPARE(presenter->gridItems().size(), theme.items.size());
        }
    }

    void anEmptyCatalogueShowsOneLineAndNoApplyButton() {
        // Without options the fixture gives the model no themes. The page and its presenter must
        // still come up; the filter bar and the drop area stay, while the controls that need an
        // icon are hidden.
        InterfaceFixture ui;
        TemplateLibraryPresenter* presenter = openLibrary(ui);
        QVERIFY(presenter);
        QVERIFY(!presenter->hasTheme());
        QVERIFY(presenter->sections().isEmpty());
        QVERIFY(ui.isShown(QStringLiteral("templateEmptyCatalog")));
        QVERIFY(ui.isShown(QStringLiteral("templateFilterBar")));
        QVERIFY(ui.isShown(QStringLiteral("templateDropArea")));
        QVERIFY(!ui.isShown(QStringLiteral("templateApplyButton")));
        QVERIFY(!ui.isShown(QStringLiteral("templateRefreshHint")));
        QVERIFY(!ui.isShown(QStringLiteral("templateIconFavorite")));
        QCOMPARE(ui.item(QStringLiteral("templateSelectedIconTitle"))->property("text").toString(),
                 QStringLiteral("No icon selected"));
        ui.grab(QStringLiteral("templates-empty-en-1600x1020"));
    }

    void thePreviewFollowsTheSelectedIcon() {
        // Declared before the fixture and so destroyed after it, which keeps the picture files in
        // place for as long as the interface may read them.
        QTemporaryDir dir;
        QImage sticker(64, 64, QImage::Format_ARGB32);
        sticker.fill(QColor(QStringLiteral("#3C8DDE")));
        const QString good = dir.filePath(QStringLiteral("good.png"));
        QVERIFY(sticker.save(good));
        const QString broken = dir.filePath(QStringLiteral("broken.png"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file exists and has a picture's suffix, but its content cannot be decoded. That
        // tests a failed decode rather than a missing file.
        file.write("not a picture");
        file.close();
        InterfaceFixture::Options options;
        // Captures by reference, which works because the directory and both paths are locals that
        // outlive the fixture.
        options.loadEmojiThemes = [&] {
            EmojiThemeCategory theme;
            theme.id = theme.title = QStringLiteral("Funny");
            theme.directoryPath = dir.path();
            // The file path doubles as the icon's id, so the test can hand the same string to
            // selectIcon() and to the icon service.
            theme.items = {{good, QStringLiteral("Good"), good, theme.id},
                           {broken, QStringLiteral("Broken"), broken, theme.id}};
            return QList<EmojiThemeCategory>{theme};
        };
        InterfaceFixture ui(options);
        TemplateLibraryPresenter* presenter = openLibrary(ui);
        QVERIFY(presenter);
        AppModel& model = ui.model();
        presenter->selectIcon(good);
        // The same service produces the expected picture directly, so the comparison covers the
        // presenter's way of fetching it and not the drawing itself. The result is dereferenced,
        // so this file has to be decodable.
        const QImage expected = *model.context().iconService.previewEmojiIcon(good);
        QTRY_COMPARE(presenter->previewImage(), expected);
        // Too few icons for a strip; the grid holds both.
        QVERIFY(!presenter->showsFeaturedStrip());
        QCOMPARE(presenter->gridItems().size(), 2);

        presenter->selectIcon(broken);
        // QCOMPARE does not run the event loop, so this sees the state right after the selection.
        QCOMPARE(presenter->previewImage(), expected); // the last preview stays until the next is ready
        // When the icon cannot be drawn, the preview falls back to the model's style studio icon
        // instead of keeping the picture of the icon selected before.
        QTRY_COMPARE(presenter->previewImage(), model.styleStudioPreviewIcon());
        QCOMPARE(presenter->selectedIconTitle(), QStringLiteral("Broken"));
    }

    // A drag that carries a folder lights the drop area while it hovers, as the home stage does; a drag
    // of words passes by and lights nothing.
    void aFolderDragLightsTheDropArea() {
        InterfaceFixture ui(shippedThemes());
        QVERIFY(openLibrary(ui));
        const QString area = QStringLiteral("templateDropArea");
        // toAlignedRect() rounds outwards to whole pixels, so the edge of the area is included.
        // The same rectangle cuts both pictures, which makes them comparable.
        const QRect areaRect = ui.sceneRect(area).toAlignedRect();
        const QImage resting = ui.grab(QStringLiteral("templates-drop-resting-en-1600x1020")).copy(areaRect);

        // The drag gets a pointer to this data, so the data is declared first and, as a local, is
        // destroyed after the drag.
        QMimeData words;
        words.setText(QStringLiteral("just words"));
        qb::test::FolderDrag passing(ui, &words, area);
        passing.hover();
        QVERIFY(!ui.model().isDropTargeted());
        QVERIFY(!ui.isShown(QStringLiteral("templateDropGlow")));
        // Ends the first drag before the second begins, so a highlight seen later can come only
        // from the folder.
        passing.leave();

        qb::test::TemporaryFolders folders;
        QMimeData data;
        // A folder made on disk for this test gives the drag a URL that points to something real.
        data.setUrls({QUrl::fromLocalFile(folders.make(QStringLiteral("Alpha")))});
        qb::test::FolderDrag drag(ui, &data, area);
        drag.hover();
        QVERIFY(ui.model().isDropTargeted());
        QVERIFY(ui.isShown(QStringLiteral("templateDropGlow")));
        QCOMPARE(ui.item(QStringLiteral("templateDropOutline"))->property("strokeWidth").toReal(), 1.7);
        // The item checks above show that the glow is on; comparing pixels also shows that the
        // area looks different while targeted.
        QVERIFY(ui.grab(QStringLiteral("templates-drop-targeted-en-1600x1020")).copy(areaRect) != resting);
        drag.leave();
        QVERIFY(!ui.isShown(QStringLiteral("templateDropGlow")));
    }

    // Where the page is too narrow for three columns (a 900 or 1100 window), the sidebar keeps its width
    // and the content column takes the rest of the page; the apply panel stands in the content column,
    // below the featured icons and above the grid, and scrolls with them. Nothing runs past the page.
    void narrowPagesHoldTheApplyPanelInTheContentColumn_data() { addNarrowWindowRows(); }
    void narrowPagesHoldTheApplyPanelInTheContentColumn() {
        QFETCH(QSize, size);
        QFETCH(bool, chinese);
        InterfaceFixture ui(shippedThemes(chinese));
        QVERIFY(openLibrary(ui, size.width(), size.height()));
        const QRectF page = ui.sceneRect(QStringLiteral("page.templates"));
        const QRectF sidebar = ui.sceneRect(QStringLiteral("templateSidebar"));
        const QRectF content = ui.sceneRect(QStringLiteral("templateContent"));
        const QRectF panel = ui.sceneRect(QStringLiteral("templateApplyPanel"));
        // These distances fix the whole row. The content starts 16 + 252 + 18 = 286 from the
        // page's left edge and ends 16 before its right, so its width is the page's less 302: a
        // page 800 wide leaves 498.
        QCOMPARE(sidebar.left() - page.left(), 16.0);
        QCOMPARE(sidebar.top() - page.top(), 16.0);
        QCOMPARE(sidebar.width(), 252.0);
        QCOMPARE(content.left() - sidebar.right(), 18.0);
        QCOMPARE(page.right() - content.right(), 16.0);
        QVERIFY2(panel.left() >= content.left() && panel.right() <= content.right(),
                 qPrintable(QTest::toString(panel)));
        // This check and the next fix the vertical order: featured strip, apply panel, first grid
        // card. Each upper edge must lie strictly below the lower edge of the one before.
        QVERIFY(panel.top() > ui.sceneRect(QStringLiteral("templateFeaturedStrip")).bottom());
        const QString firstIcon =
            QStringLiteral("templateIconCard.") + ui.model().themes().emojiThemes().first().items.first().id;
        QVERIFY(ui.sceneRect(firstIcon).top() > panel.bottom());
        // The panel's own scroller must not exist at all here, not merely be hidden, since the
        // panel scrolls with the content column.
        QVERIFY(!ui.item(QStringLiteral("templateApplyScroll")));
        // Its controls are Tab stops of their own, not icons of the grid around them.
        QVERIFY(qb::KeyGroup::groupOf(qb::FocusKeeper::firstTabStop(
                    ui.item(QStringLiteral("templateApplyButton")))) == nullptr);

        // Scrolled into view with the icons, the apply button opens the folder chooser.
        clickInList(ui, QStringLiteral("templateApplyButton"));
        QTRY_VERIFY(ui.folderPicker().isOpen());
        ui.grab(QStringLiteral("templates-stacked-apply-%1-%2x%3")
                    .arg(chinese ? "zh" : "en")
                    .arg(size.width())
                    .arg(size.height()));
    }

    // The side apply panel's fade and chevron show only while more of it lies below: where it scrolls
    // (a wide window at the smallest height), at its start and not at its end; never where everything
    // fits. They sit at the panel's foot, below the scrolling content, so they cover none of its text.
    void applyPanelCueOnlyWhileMoreLiesBelow_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        // Gives 2 x 2 = 4 rows. Both sizes are wide enough for the side panel and differ in height
        // alone, so the height decides whether it scrolls.
        for (const bool chinese : {false, true}) {
            for (const QSize size : {QSize(1600, 680), QSize(1600, 1020)}) {
                QTest::newRow(qPrintable(QStringLiteral("templates-apply-cue-%1-%2x%3")
                                             .arg(chinese ? "zh" : "en")
                                             .arg(size.width())
                                             .arg(size.height())))
                    << chinese << size;
            }
        }
    }
    void applyPanelCueOnlyWhileMoreLiesBelow() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        InterfaceFixture ui(shippedThemes(chinese));
        QVERIFY(openLibrary(ui, size.width(), size.height()));
        QQuickItem* scroller = ui.item(QStringLiteral("templateApplyScroll"));
        QVERIFY(scroller);
        // The extra 1 absorbs fractions from the layout: content of 600.4 in a view of 600 still
        // counts as fitting.
        const bool scrolls = scroller->property("contentHeight").toReal() > scroller->height() + 1;
        // Ties the outcome to the row: 680 must scroll and 1020 must not. If the content grew or
        // shrank enough to change that, the test would fail here instead of quietly leaving one of
        // the two cases untested.
        QCOMPARE(scrolls, size.height() < 1000);
        QTRY_COMPARE(ui.isShown(QStringLiteral("templateApplyScrollHint")), scrolls);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The scrolling rows make two pictures, with "-start" and "-end" after the tag; a row
        // where everything fits makes one under the plain tag.
        ui.grab(tag + (scrolls ? QStringLiteral("-start") : QString()));
        // Where everything fits there is no end to scroll to, so the remaining checks apply to the
        // scrolling rows.
        if (!scrolls) {
            return;
        }
        // The chevron lies below the scrolling content, over none of it.
        QVERIFY(ui.sceneRect(QStringLiteral("templateApplyScrollCue")).top() >=
                ui.sceneRect(QStringLiteral("templateApplyScroll")).bottom() - 0.5);
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        QTRY_VERIFY(!ui.isShown(QStringLiteral("templateApplyScrollHint")));
        // The end shows the whole refresh hint, with the panel's margin below it.
        const QRectF hint = ui.sceneRect(QStringLiteral("templateRefreshHint"));
        const QRectF panel = ui.sceneRect(QStringLiteral("templateApplyScroll"));
        // With the view's lower edge at 700, the hint may reach down to 684.5 at most. The text
        // then ends clear of the edge and not just inside it.
        QVERIFY2(hint.bottom() <= panel.bottom() - 15.5, qPrintable(QTest::toString(hint)));
        ui.grab(tag + QStringLiteral("-end"));
    }

    void windowGrabs_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QSize>("size");
        // Two languages times three sizes give 6 rows, tagged like "zh-900x680".
        for (const bool chinese : {false, true}) {
            for (const QSize size : {QSize(1600, 1020), QSize(1100, 760), QSize(900, 680)}) {
                const QByteArray name = QByteArray(chinese ? "zh" : "en") + "-" +
                                        QByteArray::number(size.width()) + "x" +
                                        QByteArray::number(size.height());
                QTest::newRow(name.constData()) << chinese << size;
            }
        }
    }
    void windowGrabs() {
        QFETCH(bool, chinese);
        QFETCH(QSize, size);
        InterfaceFixture ui(shippedThemes(chinese));
        TemplateLibraryPresenter* presenter = openLibrary(ui, size.width(), size.height());
        QVERIFY(presenter);
        clickInList(ui, QStringLiteral("templateThemeRow.粉色芭蕾"));
        // The first featured icon is in view even in the narrowest content column.
        const QString icon = presenter->featuredItems().at(0).toMap().value(QStringLiteral("id")).toString();
        ui.click(QStringLiteral("templateFeatured.") + icon);
        QCOMPARE(ui.model().themes().selectedEmojiIconID(), icon);
        // The preview is not ready as soon as the icon is selected, so it is awaited before the
        // picture is taken.
        QTRY_VERIFY(presenter->hasPreview());
        // Let the thumbnails of the cells on screen arrive.
        QTRY_VERIFY_WITH_TIMEOUT(QThreadPool::globalInstance()->activeThreadCount() == 0, 10000);
        // An idle pool means the work is done, but results may still wait for the GUI thread to
        // take and paint them. This pause runs the event loop for that.
        QTest::qWait(200);
        ui.grab(QStringLiteral("templates-%1-%2x%3")
                    .arg(chinese ? QStringLiteral("zh") : QStringLiteral("en"))
                    .arg(size.width())
                    .arg(size.height()));
    }
};

// The moc output included below needs the complete class, so it stays at the end of the file.
QB_REGISTER_TEST(TemplateLibraryPageTest);
#include "tst_TemplateLibraryPage.moc"
