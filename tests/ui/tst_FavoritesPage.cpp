/*
 * Drives the favourites page in a real window: it fills a model with samples, opens the page,
 * finds items by object name, clicks them and compares the model and the visible items with what
 * is expected. FilledFavorites supplies the filled window, and addCardRows supplies one row per
 * kind of card, so the card tests cover the same nine groups. Redraws replace cards, so a section
 * change or a card click first goes through settle(), and a card is scrolled into view before it
 * is clicked. What appears or fades later is awaited with the QTRY macros.
 */
#include "FavoritesSamples.h"
#include "InterfaceFixture.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace qb;
using qb::test::InterfaceFixture;
namespace samples = qb::test::favoritessamples;

namespace {

// Declared ahead because showSection() below calls it.
void settle();

// The main window on the favourites page of a user with saved and recently applied items.
struct FilledFavorites {
    // The path is copied into the loader, and the samples go into the model before show() opens
    // the window.
    explicit FilledFavorites(bool chinese = false)
        : ui({.chinese = chinese,
              .loadEmojiThemes = [folder = pictures.path()] { return samples::themes(folder); }}) {
        samples::fillCollections(ui.model());
        samples::fillEmojiFavorites(ui.model(), samples::themes(pictures.path()));
    }
    // False when the window does not open or when the page item has not appeared within qWaitFor's
    // default time. Callers wrap it in QVERIFY so that no test goes on without a page.
    bool show(int width = 1600, int height = 1020) {
        if (!ui.show(width, height)) {
            return false;
        }
        ui.model().navigate(WorkspacePage::favorites);
        return QTest::qWaitFor([this] { return ui.item(QStringLiteral("page.favorites")) != nullptr; });
    }
    // Sets the section on the model instead of clicking a counter, then settles so that lookups by
    // name find the new section's cards.
    void showSection(const QString& section) {
        ui.model().setProperty("selectedFavoritesSection", section);
        settle();
    }

    // Must stay above ui: members are built in this order, and ui's initialiser already asks for
    // the folder's path. On the way out ui goes first, so the folder outlives the window that
    // shows its pictures.
    QTemporaryDir pictures;
    InterfaceFixture ui;
};

// Maps a group key, as used in the cards' object names, to the length of the list behind it. An
// unknown key gives -1, which fails a caller's check for more than 0 instead of passing for an
// empty group.
qsizetype groupSize(const AppModel& model, const QString& key) {
    const SavedCollections& c = model.collections();
    const QHash<QString, qsizetype> sizes{
        {QStringLiteral("customStyles"), c.savedStyleKits().size()},
        {QStringLiteral("savedCollections"), model.favoriteEmojiThemes().size()},
        {QStringLiteral("savedIcons"), model.favoriteEmojiIcons().size()},
        {QStringLiteral("appliedSolidColors"), c.recentAppliedSwatches().size()},
        {QStringLiteral("appliedGradients"), c.recentGradientRecords().size()},
        {QStringLiteral("appliedStyles"), c.recentStyleRecords().size()},
        {QStringLiteral("appliedIcons"), model.recentEmojiIcons().size()},
        {QStringLiteral("savedGradients"), c.savedGradientPresets().size()},
        {QStringLiteral("savedColors"), c.savedSwatches().size()}};
    return sizes.value(key, -1);
}

// Scrolls the favourites page until the item is inside the window.
void scrollIntoView(InterfaceFixture& ui, const QString& objectName) {
    QQuickItem* scroll = ui.item(QStringLiteral("favoritesScroll"));
    QVERIFY(scroll && ui.item(objectName));
    // Both rectangles are taken in scene coordinates, so their edges can be compared directly
    // although the items sit at different depths.
    const QRectF view = scroll->mapRectToScene(QRectF(0, 0, scroll->width(), scroll->height()));
    const QRectF target = ui.sceneRect(objectName);
    double contentY = scroll->property("contentY").toDouble();
    // Raising contentY moves the content up by the same amount. If the view ends at 900 and the
    // item at 950, contentY grows by 58 and the item then ends at 892, 8 inside the edge. An item
    // above the view is brought down the same way, and one already inside leaves contentY as it
    // was.
    if (target.bottom() > view.bottom()) {
        contentY += target.bottom() - view.bottom() + 8;
    } else if (target.top() < view.top()) {
        contentY -= view.top() - target.top() + 8;
    }
    scroll->setProperty("contentY", contentY);
}

// Cards replaced by a redraw go at the next turn of the loop; they must not be found instead.
void settle() {
    // The order matters: the first call lets the redraw run and queue the old cards for deletion,
    // the second carries those deletions out. processEvents() alone can leave deferred deletes
    // waiting, since they are tied to the return to an event loop.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Settling comes first so that the position is measured on the card that stays, and scrolling
// comes before the click so that the click falls inside the window.
void clickCard(InterfaceFixture& ui, const QString& objectName) {
    settle();
    scrollIntoView(ui, objectName);
    ui.click(objectName);
}

// Reads the number as the counter card displays it, not as the model holds it. The page must
// already be loaded, because the item is used without a null check.
QString statValue(const InterfaceFixture& ui, const QString& section) {
    return ui.item(QStringLiteral("favoritesStat.%1.value").arg(section))->property("text").toString();
}

// Shared by the four card tests. Each row names a section, one of its groups and the page that a
// click on the card opens; openedPage is fetched only by the test that opens cards. The group is a
// key of groupSize() as well as part of the button names, so the three have to agree.
void addCardRows() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("openedPage");
    QTest::newRow("kit") << "favorites"
                         << "customStyles"
                         << "styleStudio";
    QTest::newRow("favourite theme") << "favorites"
                                     << "savedCollections"
                                     << "templates";
    QTest::newRow("favourite icon") << "favorites"
                                    << "savedIcons"
                                    << "templates";
    QTest::newRow("applied colour") << "recent"
                                    << "appliedSolidColors"
                                    << "home";
    QTest::newRow("applied gradient") << "recent"
                                      << "appliedGradients"
                                      << "home";
    QTest::newRow("applied style") << "recent"
                                   << "appliedStyles"
                                   << "styleStudio";
    QTest::newRow("applied icon") << "recent"
                                  << "appliedIcons"
                                  << "templates";
    QTest::newRow("saved gradient") << "colors"
                                    << "savedGradients"
                                    << "home";
    // A saved colour is the one kind whose card leaves the user on the favourites page;
    // openingColours() checks what it changes instead.
    QTest::newRow("saved colour") << "colors"
                                  << "savedColors"
                                  << "favorites";
}

} // namespace

// Each test builds its own window and model, and a test with data rows does so again for every
// row, so a deletion or a page change in one row is not seen by the next.
class FavoritesPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Nothing saved or applied: the counters read 0, the favourites section stands empty, and its
    // button opens the template library with the catalogue loaded.
    void firstRunShowsTheEmptyFavourites() {
        // Declared before the fixture because the loader holds it by reference and must find it
        // alive whenever it is called.
        QTemporaryDir pictures;
        InterfaceFixture ui({.loadEmojiThemes = [&] { return samples::themes(pictures.path()); }});
        QVERIFY(ui.show());
        ui.model().navigate(WorkspacePage::favorites);
        // Waits for the page to appear; the plain checks after it rely on that.
        QTRY_VERIFY(ui.isShown(QStringLiteral("favoritesEmptyState")));
        for (const QString& section :
             {QStringLiteral("favorites"), QStringLiteral("colors"), QStringLiteral("recent")}) {
            QCOMPARE(statValue(ui, section), QStringLiteral("0"));
        }
        // No section was chosen, so this also pins down favourites as the one a new model starts
        // with.
        QVERIFY(ui.item(QStringLiteral("favoritesStat.favorites"))->property("isActive").toBool());
        QCOMPARE(ui.item(QStringLiteral("emptyStateTitle"))->property("text").toString(),
                 QStringLiteral("No saved items yet"));
        // Taken before the click: it shows that opening the page with no stored favourites loads
        // no catalogue, so the two themes found below can only come from the button.
        QVERIFY(ui.model().themes().emojiThemes().isEmpty());

        ui.click(QStringLiteral("emptyStateButton"));
        QCOMPARE(ui.model().property("currentPage").toString(), QStringLiteral("templates"));
        QCOMPARE(ui.model().themes().emojiThemes().size(), 2);
    }

    // Saved kits alone: the favourites section lists them, counts them and does not say it stands
    // empty; they never show on another section.
    void kitsWithoutFavourites() {
        // No theme loader is given, since kits come from the collections and need no catalogue.
        InterfaceFixture ui;
        samples::fillCollections(ui.model());
        QVERIFY(ui.show());
        ui.model().navigate(WorkspacePage::favorites);
        QTRY_VERIFY(ui.isShown(QStringLiteral("favoritesGroup.customStyles")));
        QVERIFY(!ui.isShown(QStringLiteral("favoritesEmptyState")));
        const qsizetype kits = ui.model().collections().savedStyleKits().size();
        // Guards the comparison below, which would also hold for samples without kits, with 0 on
        // both sides.
        QVERIFY(kits > 0);
        // No emoji favourites were filled in, so the kits are the whole count of the section.
        QCOMPARE(statValue(ui, QStringLiteral("favorites")), QString::number(kits));
        ui.grab(QStringLiteral("favorites-kits-only-en-1600x1020"));

        ui.click(QStringLiteral("favoritesStat.colors"));
        QCOMPARE(ui.model().property("selectedFavoritesSection").toString(), QStringLiteral("colors"));
        // Looks for the item itself, not its visibility: the group has to be gone, not just
        // hidden. The wait leaves time for its deferred deletion.
        QTRY_VERIFY(!ui.item(QStringLiteral("favoritesGroup.customStyles")));
        QVERIFY(ui.item(QStringLiteral("favoritesStat.colors"))->property("isActive").toBool());
        QVERIFY(ui.isShown(QStringLiteral("favoritesGroup.savedColors")));
    }

    // A delete button only asks; the item goes when the shell's dialog is confirmed, and stays when it
    // is cancelled.
    void deletingGoesThroughTheDialog_data() { addCardRows(); }
    void deletingGoesThroughTheDialog() {
        QFETCH(QString, section);
        QFETCH(QString, group);
        FilledFavorites page;
        QVERIFY(page.show());
        InterfaceFixture& ui = page.ui;
        page.showSection(section);
        // Taken before the first click as the reference for both rounds. Being above 0 also rules
        // out the -1 of an unknown key.
        const qsizetype before = groupSize(ui.model(), group);
        QVERIFY(before > 0);

        clickCard(ui, QStringLiteral("favoriteDelete.%1.0").arg(group));
        QVERIFY(ui.model().deletions().pendingDeletion().has_value());
        // The layer fades in, so its button is clicked only at full opacity.
        QTRY_COMPARE(ui.item(QStringLiteral("deletionLayer"))->opacity(), 1.0);
        ui.click(QStringLiteral("deletionCancelButton"));
        // The second round clicks a card under this layer, so the layer has to be gone first.
        QTRY_VERIFY(!ui.isShown(QStringLiteral("deletionLayer")));
        QCOMPARE(groupSize(ui.model(), group), before);

        // The same card again, now confirmed. A group of 3 must still hold 3 after the cancelled
        // round and hold 2 after this one.
        clickCard(ui, QStringLiteral("favoriteDelete.%1.0").arg(group));
        QTRY_COMPARE(ui.item(QStringLiteral("deletionLayer"))->opacity(), 1.0);
        ui.click(QStringLiteral("deletionConfirmButton"));
        // Compared without waiting: the item has to be gone from the model as soon as the
        // confirming click returns.
        QCOMPARE(groupSize(ui.model(), group), before - 1);
        QVERIFY(!ui.model().deletions().pendingDeletion().has_value());
    }

    // Batch Apply opens the folder chooser for that item; cancelling it drops the pending payload.
    void batchApplyOpensTheFolderChooser_data() { addCardRows(); }
    void batchApplyOpensTheFolderChooser() {
        QFETCH(QString, section);
        QFETCH(QString, group);
        FilledFavorites page;
        QVERIFY(page.show());
        InterfaceFixture& ui = page.ui;
        page.showSection(section);
        // Starts from another mode, so that finding "colorize" after the click shows that Batch
        // Apply switched it.
        ui.model().setProperty("mode", QStringLiteral("restore"));

        clickCard(ui, QStringLiteral("favoriteApply.%1.0").arg(group));
        // Exactly one request, so one click may not open the chooser twice. The payload has to be
        // pending while the chooser is still unanswered.
        QCOMPARE(ui.folderPicker().requests().size(), 1);
        QVERIFY(ui.model().pendingApplyPayload().has_value());
        QCOMPARE(ui.model().property("mode").toString(), QStringLiteral("colorize"));
        // The test answers the chooser itself. Cancelling has to clear the payload and must not
        // leave the page.
        ui.folderPicker().cancel();
        QVERIFY(!ui.model().pendingApplyPayload().has_value());
        QCOMPARE(ui.model().property("currentPage").toString(), QStringLiteral("favorites"));
    }

    // A click on a card outside its buttons opens the item where it is used.
    void openingTakesTheItemWhereItIsUsed_data() { addCardRows(); }
    void openingTakesTheItemWhereItIsUsed() {
        QFETCH(QString, section);
        QFETCH(QString, group);
        QFETCH(QString, openedPage);
        FilledFavorites page;
        QVERIFY(page.show());
        InterfaceFixture& ui = page.ui;
        page.showSection(section);

        clickCard(ui, QStringLiteral("favoriteOpen.%1.0").arg(group));
        QCOMPARE(ui.model().property("currentPage").toString(), openedPage);
        // The buttons lie on the same card, so these two checks make sure that the click reached
        // neither Delete nor Batch Apply.
        QVERIFY(!ui.model().deletions().pendingDeletion().has_value());
        QVERIFY(ui.folderPicker().requests().isEmpty());
    }

    // The gradient and the kit are taken in before the folders are chosen: a cancelled chooser leaves
    // them in place, without an announcement; the saved gradient's id goes with its payload.
    void cancelledBatchKeepsWhatItLoaded() {
        FilledFavorites page;
        QVERIFY(page.show());
        InterfaceFixture& ui = page.ui;
        AppModel& model = ui.model();

        // Copied before the click, so the comparison further down uses the kit as it was saved.
        // Card 0 stands for the first entry of the list.
        const StyleKitPreset kit = model.collections().savedStyleKits().first();
        clickCard(ui, QStringLiteral("favoriteApply.customStyles.0"));
        ui.folderPicker().cancel();
        QCOMPARE(model.styleDraft().gradientConfiguration(), kit.gradientConfiguration);
        // Loading the kit counts as a step in the style studio, so the user can go back to the
        // draft from before.
        QVERIFY(model.canUndoStyleStep());

        page.showSection(QStringLiteral("colors"));
        const SavedGradientPreset preset = model.collections().savedGradientPresets().first();
        clickCard(ui, QStringLiteral("favoriteApply.savedGradients.0"));
        // Points into the model's pending payload, so it has to be read before cancel() drops that
        // payload. get_if gives null when the payload holds another kind, which the next line
        // catches.
        const auto* payload = std::get_if<FolderApplyPayload::Gradient>(&model.pendingApplyPayload()->value);
        QVERIFY(payload);
        QCOMPARE(payload->presetID, std::optional(preset.id));
        ui.folderPicker().cancel();
        // All of this is read after the cancel: home keeps gradient mode and the preset's colours,
        // and no status message is left.
        QCOMPARE(model.property("homeColorApplicationMode").toString(), QStringLiteral("gradient"));
        QCOMPARE(model.home().homeGradientConfiguration().swatches, preset.configuration.swatches);
        QVERIFY(model.statusMessage().isEmpty());
    }

    // A saved colour becomes the home colour and the page stays; an applied one opens home in solid mode.
    void openingColours() {
        FilledFavorites page;
        QVERIFY(page.show());
        InterfaceFixture& ui = page.ui;
        AppModel& model = ui.model();
        model.useHomeGradientMode(false);

        page.showSection(QStringLiteral("colors"));
        // Uses the second card, so a page that took the first colour for every click would fail
        // here.
        clickCard(ui, QStringLiteral("favoriteOpen.savedColors.1"));
        QCOMPARE(model.home().homeSwatch().hex, model.collections().savedSwatches()[1].hex);
        QCOMPARE(model.property("currentPage").toString(), QStringLiteral("favorites"));

        page.showSection(QStringLiteral("recent"));
        // Follows directly on the saved colour, so home has to take over the applied colour as
        // well as change to solid mode.
        clickCard(ui, QStringLiteral("favoriteOpen.appliedSolidColors.0"));
        QCOMPARE(model.home().homeSwatch().hex, model.collections().recentAppliedSwatches()[0].hex);
        QCOMPARE(model.property("homeColorApplicationMode").toString(), QStringLiteral("solid"));
        QCOMPARE(model.property("currentPage").toString(), QStringLiteral("home"));
    }

    // Stored favourites are counted and shown from the catalogue, which the page loads when needed,
    // with the saved kits listed above them; switching the language redraws the texts and keeps counts
    // and section.
    void countsAndLanguage() {
        FilledFavorites page;
        QVERIFY(page.show());
        InterfaceFixture& ui = page.ui;
        const qsizetype kits = ui.model().collections().savedStyleKits().size();
        // The 3 are the sample emoji favourites, themes and icons together, which the section
        // counts along with the kits.
        QCOMPARE(statValue(ui, QStringLiteral("favorites")), QString::number(kits + 3));
        // Saved gradients and saved colours together; the 9 below adds up the four lists of
        // recently applied items.
        QCOMPARE(statValue(ui, QStringLiteral("colors")), QStringLiteral("5"));
        QCOMPARE(statValue(ui, QStringLiteral("recent")), QStringLiteral("9"));
        // Favourite themes are stored in the model but drawn from the catalogue, so this group can
        // show only once the page has loaded it.
        QVERIFY(ui.isShown(QStringLiteral("favoritesGroup.savedCollections")));

        ui.click(QStringLiteral("favoritesStat.recent"));
        QTRY_VERIFY(ui.isShown(QStringLiteral("favoritesScopeNote")));
        ui.model().setAppLanguagePreference(QStringLiteral("chinese"));
        // Waits for the redraw that follows the switch. The card button checked next must have
        // changed its text too, not just the counters.
        QTRY_COMPARE(ui.item(QStringLiteral("favoritesStat.recent"))->property("title").toString(),
                     QStringLiteral("最近使用"));
        QCOMPARE(ui.item(QStringLiteral("favoriteApply.appliedStyles.0"))->property("title").toString(),
                 QStringLiteral("批量应用"));
        QCOMPARE(ui.model().property("selectedFavoritesSection").toString(), QStringLiteral("recent"));
        QCOMPARE(statValue(ui, QStringLiteral("recent")), QStringLiteral("9"));
    }

    // The section area carries the scroll hint (corner radius 26) while more lies below its edge.
    void scrollHintShowsWhileMoreLiesBelow() {
        FilledFavorites page;
        // The small window makes the recent section taller than its scroll area; the check on
        // contentHeight below confirms this before the hint is looked for.
        QVERIFY(page.show(900, 680));
        page.showSection(QStringLiteral("recent"));
        InterfaceFixture& ui = page.ui;
        QQuickItem* scroll = ui.item(QStringLiteral("favoritesScroll"));
        QVERIFY(scroll->property("contentHeight").toDouble() > scroll->height());
        QTRY_VERIFY(ui.isShown(QStringLiteral("favoritesScrollHint")));
        QCOMPARE(ui.item(QStringLiteral("favoritesScrollHint"))->property("cornerRadius").toDouble(), 26.0);
        // Over the scroll area less the room it keeps at its sides for focus rings.
        const double ringRoom = scroll->property("ringRoom").toDouble();
        QVERIFY(ringRoom > 0);
        // Moves the left edge in and the right edge back by ringRoom, leaving top and bottom
        // alone. With a room of 6, an area from 0 to 800 leaves a hint from 6 to 794.
        QCOMPARE(ui.sceneRect(QStringLiteral("favoritesScrollHint")),
                 ui.sceneRect(QStringLiteral("favoritesScroll")).adjusted(ringRoom, 0, -ringRoom, 0));
        // Content height less view height is the lowest scroll position: content of 1500 in a view
        // of 500 ends at 1000. With nothing left below, the hint has to go.
        scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() - scroll->height());
        QTRY_VERIFY(!ui.isShown(QStringLiteral("favoritesScrollHint")));
    }

    // The full "Batch Apply" and the delete button stand 8 apart inside the card, in the narrowest
    // cards and the longer English label too.
    void actionButtonsStandApartInsideTheCard_data() { addCardRows(); }
    void actionButtonsStandApartInsideTheCard() {
        QFETCH(QString, section);
        QFETCH(QString, group);
        // English on purpose, for the longer button label.
        FilledFavorites page(false);
        QVERIFY(page.show(900, 680));
        page.showSection(section);
        const QString key = QStringLiteral("%1.0").arg(group);
        QTRY_VERIFY(page.ui.item(QStringLiteral("favoriteDelete.") + key));
        const QRectF apply = page.ui.sceneRect(QStringLiteral("favoriteApply.") + key);
        const QRectF remove = page.ui.sceneRect(QStringLiteral("favoriteDelete.") + key);
        // The 8 is a lower bound, with half a pixel allowed for fractional positions: when Apply
        // ends at 200, Delete may start at 207.5 or anywhere to the right of it.
        QVERIFY2(remove.left() >= apply.right() + 8 - 0.5,
                 qPrintable(QStringLiteral("apply ends at %1, delete starts at %2")
                                .arg(apply.right())
                                .arg(remove.left())));
        // The clickable area named favoriteOpen is a child of the card, so its parent gives the
        // card's own outline.
        QQuickItem* card = page.ui.item(QStringLiteral("favoriteOpen.") + key)->parentItem();
        const QRectF cardRect = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        // The smallest rectangle around both buttons has to lie within the card, which covers all
        // their edges in one check.
        QVERIFY(cardRect.contains(apply.united(remove)));
    }

    // Takes five pictures for each pair of language and window size, 20 in all: the three
    // sections, the recent section half scrolled, and the empty page. Section, language and size
    // go into the name, so no picture shares its name with another.
    void grabs() {
        for (const bool chinese : {false, true}) {
            const QString language = chinese ? QStringLiteral("zh") : QStringLiteral("en");
            for (const QSize size : {QSize(1600, 1020), QSize(900, 680)}) {
                const QString sizeText = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
                {
                    // The inner block closes this window before the empty one below is built.
                    FilledFavorites page(chinese);
                    QVERIFY(page.show(size.width(), size.height()));
                    for (const QString& section :
                         {QStringLiteral("favorites"), QStringLiteral("recent"), QStringLiteral("colors")}) {
                        page.showSection(section);
                        QTest::qWait(150); // thumbnails arrive from the thread pool
                        page.ui.grab(QStringLiteral("favorites-%1-%2-%3").arg(section, language, sizeText));
                    }
                    // Half way down the recent section.
                    page.showSection(QStringLiteral("recent"));
                    QQuickItem* scroll = page.ui.item(QStringLiteral("favoritesScroll"));
                    // Half of the scrollable distance: content of 1700 in a view of 700 gives 500.
                    // Content shorter than the view would give a negative offset, which max()
                    // turns into 0.
                    scroll->setProperty(
                        "contentY",
                        std::max(0.0, (scroll->property("contentHeight").toDouble() - scroll->height()) / 2));
                    QTest::qWait(150);
                    page.ui.grab(QStringLiteral("favorites-recent-scrolled-%1-%2").arg(language, sizeText));
                }
                // Has no samples filled in, so its favourites page shows the empty state.
                InterfaceFixture empty({.chinese = chinese});
                QVERIFY(empty.show(size.width(), size.height()));
                empty.model().navigate(WorkspacePage::favorites);
                QTRY_VERIFY(empty.isShown(QStringLiteral("favoritesEmptyState")));
                empty.grab(QStringLiteral("favorites-empty-%1-%2").arg(language, sizeText));
            }
        }
    }
};

QB_REGISTER_TEST(FavoritesPageTest);
#include "tst_FavoritesPage.moc"
