/*
 * Checks the home page from its width arithmetic up to the window on screen: the stage and
 * overview, quick colours, folder drags, palette cards, next-step cards, recent-colour strip and
 * section texts. Most tests change the model of an InterfaceFixture and then look at the result in
 * two places, the items found by object name and a HomePagePresenter bound to that same model.
 * Presenter values are compared at once, while texts on screen are usually waited for first,
 * because bindings may settle later. The last test saves a picture of the page for each language,
 * state and window size.
 */
#include "FolderDrag.h"
#include "InterfaceFixture.h"
#include "platform/folders/FolderIconWriter.h"
#include "support/FolderFixture.h"
#include "support/TestRegistry.h"
#include "ui/controls/Symbols.h"
#include "ui/home/HomePageLayout.h"
#include "ui/home/HomePagePresenter.h"

#include <QFont>
#include <QMimeData>
#include <QTest>

using namespace qb;
using qb::test::FolderDrag;
using qb::test::InterfaceFixture;

namespace {

// The names of the items under `root` whose names start with `prefix`, in tree order.
QStringList namesStartingWith(QQuickItem* root, const QString& prefix) {
    // Walks the visual tree depth first, a parent before its children and siblings in childItems()
    // order. The tests compare this order with the order of the model, so gathering names any
    // other way would break them. The root itself counts too, and a name that occurs twice is
    // listed twice.
    QStringList names;
    if (root->objectName().startsWith(prefix)) {
        names << root->objectName();
    }
    for (QQuickItem* child : root->childItems()) {
        names << namesStartingWith(child, prefix);
    }
    return names;
}

// An empty path from the writer counts as no icon, so this asks about the folder on disk and not
// about what the model reports.
bool hasOurIcon(const QString& folder) {
    return !FolderIconWriter::iconFilePath(folder).isEmpty();
}

} // namespace

// Qt Test runs a slot once for each row of its _data twin. Except for layoutFollowsTheWidth, which
// needs no window, each test builds its own InterfaceFixture, so colours, mode and recent folders
// set in one row do not reach the next.
class HomePageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The side column takes 0.3 of the width, held between 324 and 376. So 1000 would give 300 and
    // is raised to 324, 1080 gives exactly 324, 1239 gives 371.7, and 1400 would give 420 and is
    // lowered to 376. The rows 1239 and 1240 stand on either side of the switch from compact to
    // wide, where the gap also goes from 10 to 12.
    void layoutFollowsTheWidth_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<double>("sidePanel");
        QTest::addColumn<double>("gap");
        QTest::newRow("1000 raises the side column") << 1000.0 << true << 324.0 << 10.0;
        QTest::newRow("1080 on the lower bound") << 1080.0 << true << 324.0 << 10.0;
        QTest::newRow("1100") << 1100.0 << true << 330.0 << 10.0;
        QTest::newRow("1239 still compact") << 1239.0 << true << 371.7 << 10.0;
        QTest::newRow("1240 wide") << 1240.0 << false << 372.0 << 12.0;
        QTest::newRow("1250") << 1250.0 << false << 375.0 << 12.0;
        QTest::newRow("1400 lowers the side column") << 1400.0 << false << 376.0 << 12.0;
    }
    void layoutFollowsTheWidth() {
        QFETCH(double, width);
        QFETCH(bool, compact);
        QFETCH(double, sidePanel);
        QFETCH(double, gap);
        QCOMPARE(homepagelayout::isCompact(width), compact);
        // QCOMPARE compares doubles with a small relative tolerance, so a product such as 371.7
        // need not match to the last bit.
        QCOMPARE(homepagelayout::sidePanelWidth(width), sidePanel);
        QCOMPARE(homepagelayout::cardGap(width), gap);
    }

    // Wide: the overview stands beside the stage; compact: below it.
    void overviewSitsBesideOrBelowTheStage_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("beside");
        QTest::newRow("1600") << 1600 << 1020 << true;
        QTest::newRow("1100") << 1100 << 760 << false;
    }
    void overviewSitsBesideOrBelowTheStage() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, beside);
        InterfaceFixture ui;
        QVERIFY(ui.show(width, height));
        const QRectF stage = ui.sceneRect(QStringLiteral("homeStage"));
        const QRectF overview = ui.sceneRect(QStringLiteral("overviewPanel"));
        QVERIFY(stage.isValid() && overview.isValid());
        // The two comparisons must flip together: beside means the overview starts right of the
        // stage and also above its bottom edge, below means it starts at or under that edge and
        // not to the right.
        QCOMPARE(overview.left() > stage.right(), beside);
        QCOMPARE(overview.top() >= stage.bottom(), !beside);
        QCOMPARE(ui.isShown(QStringLiteral("supportPanel")), beside);
        // The stage keeps this least height in both layouts, also when the overview takes room
        // below it.
        QVERIFY(stage.height() >= 206);
    }

    void stageAndOverviewFollowTheMode() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        // A presenter of the test's own, bound to the window's model. It gives access to values
        // that are awkward to read from items, such as the image identity, and it follows each
        // model change made below.
        HomePagePresenter presenter;
        presenter.setAppModel(&ui.model());
        QCOMPARE(presenter.stageImageIdentity(), QStringLiteral("home-solid-#B67A94"));
        QCOMPARE(ui.text(QStringLiteral("stageModeLabel")), QStringLiteral("Current Color"));
        QCOMPARE(ui.text(QStringLiteral("workbenchTitle")), QStringLiteral("Color Controls"));

        ui.model().useHomeGradientMode(false);
        QVERIFY(presenter.stageImageIdentity().startsWith(QStringLiteral("home-gradient-")));
        // This wait lets the page catch up with the new mode; the plain comparisons after it rely
        // on that.
        QTRY_COMPARE(ui.text(QStringLiteral("stageModeLabel")), QStringLiteral("Current Gradient"));
        QCOMPARE(ui.text(QStringLiteral("workbenchTitle")), QStringLiteral("Gradient Controls"));
        QVERIFY(ui.isShown(QStringLiteral("gradientWorkbenchCard")));
        QCOMPARE(presenter.modeChipTint(), QStringLiteral("champagneSoft"));

        // A drag in an editor: the stage follows the draft at the quicker resolution.
        ui.model().homeWorkbench()->updateDraftBoundary(0, 0.3);
        QVERIFY(presenter.stagePrefersInteractiveResolution());
        // The identity is built from the draft's cache key, so each change to the draft that
        // alters the key also gives the stage a new image identity before anything is committed.
        QCOMPARE(presenter.stageImageIdentity(),
                 QStringLiteral("home-gradient-") + ui.model().homeWorkbench()->draft()->previewCacheKey());

        // Restore wins over the gradient colour mode.
        ui.model().toggleMode();
        QCOMPARE(presenter.stageImageIdentity(), QStringLiteral("home-restore"));
        QTRY_COMPARE(ui.text(QStringLiteral("stageModeLabel")), QStringLiteral("Restore"));
        QCOMPARE(ui.text(QStringLiteral("stageHint")),
                 QStringLiteral(
                     "Drop folders or click the stage to restore. Single and batch are both supported."));
        QCOMPARE(presenter.stageModeSymbol(), QStringLiteral("arrow.uturn.backward.circle"));
        // The gradient mode chosen earlier is still set underneath, yet the workbench goes back to
        // its colour title while restore is on.
        QCOMPARE(ui.text(QStringLiteral("workbenchTitle")), QStringLiteral("Color Controls"));
        QCOMPARE(presenter.modeChipTitle(), QStringLiteral("Restore Mode"));
        QCOMPARE(presenter.primaryActionTitle(), QStringLiteral("Choose Folders to Restore"));
        QCOMPARE(presenter.modeToggleTitle(), QStringLiteral("Back to Color Mode"));
        QCOMPARE(presenter.safetySymbol(), QStringLiteral("arrow.uturn.backward.circle"));
        QCOMPARE(presenter.colorChipTitle(), ui.model().selectedBadgeText());
    }

    void quickSwatchesShowTheFirstEightRecentColours() {
        InterfaceFixture ui;
        HomePagePresenter presenter;
        presenter.setAppModel(&ui.model());
        QVariantList swatches = presenter.quickSwatches();
        // Before any colour is registered the list holds one entry, the current colour, and that
        // entry is marked as selected.
        QCOMPARE(swatches.size(), 1);
        QCOMPARE(swatches[0].toMap().value(QStringLiteral("hex")).toString(), QStringLiteral("#B67A94"));
        QVERIFY(swatches[0].toMap().value(QStringLiteral("isSelected")).toBool());

        // Qt reads up to two digits after the percent sign, so the marker here is %10 and the text
        // after it is 10. Index 3, padded to 03, gives #100310, a six-digit colour that differs
        // for each index. Ten entries are enough to pass the limit, and C9, registered last, has
        // to come first.
        for (int index = 0; index < 10; ++index) {
            ui.model().registerUsedSwatch({QStringLiteral("C%1").arg(index),
                                           QStringLiteral("#10%1010").arg(index, 2, 10, QLatin1Char('0'))});
        }
        swatches = presenter.quickSwatches();
        QCOMPARE(swatches.size(), HomePagePresenter::kQuickSwatchLimit);
        QCOMPARE(swatches[0].toMap().value(QStringLiteral("name")).toString(), QStringLiteral("C9"));

        // In gradient mode the colour of the selected stop is the one marked.
        ui.model().useHomeGradientMode(false);
        const ColorSwatch stop = ui.model().home().homeGradientConfiguration().swatches[1];
        // Registering the stop's colour puts it at the front, ahead of C9. Selecting stop 1 then
        // makes entry 0 the marked one, and entry 1 shows that the mark has not spread to a colour
        // that is merely recent.
        ui.model().registerUsedSwatch(stop);
        ui.model().homeWorkbench()->selectStop(1);
        swatches = presenter.quickSwatches();
        QVERIFY(swatches[0].toMap().value(QStringLiteral("isSelected")).toBool());
        QVERIFY(!swatches[1].toMap().value(QStringLiteral("isSelected")).toBool());
    }

    // Folders dragged onto the stage light it while they hover and get their icons once dropped.
    void droppedFoldersGetTheirIcons() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        test::TemporaryFolders folders;
        const QString first = folders.make(QStringLiteral("Alpha"));
        const QString second = folders.make(QStringLiteral("Beta"));
        const QString file = folders.path(QStringLiteral("notes.txt"));
        QVERIFY(test::writeFile(file, "plain"));

        QMimeData data;
        // The plain file stands between the two folders, so the test also shows that an unsuitable
        // entry does not end the batch: Beta, which comes after it, still gets its icon, and two
        // folders are counted, not three.
        data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(file), QUrl::fromLocalFile(second)});
        // The drag keeps to the mime data by pointer, so the data is declared first and outlives
        // it.
        FolderDrag drag(ui, &data, QStringLiteral("stagePreview"));
        drag.hover();
        QVERIFY(ui.model().isDropTargeted());
        ui.grab(QStringLiteral("home-drop-targeted-en-1600x1020"));
        drag.drop();
        QVERIFY(!ui.model().isDropTargeted());
        // The outcome may arrive after drop() has returned. Waiting for both folders to be listed
        // comes first, and only then are the icons and the message read.
        QTRY_COMPARE(ui.model().workspace().recentFolders().size(), 2);
        QVERIFY(hasOurIcon(first));
        QVERIFY(hasOurIcon(second));
        QVERIFY(ui.model().statusMessage().startsWith(QStringLiteral("Applied")));
    }

    // Only a drag that carries a file of this machine lights the stage and is taken; words and web
    // addresses pass by, and dropped they change nothing.
    void onlyADragWithALocalFileIsTaken_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<bool>("taken");
        // The temporary directory stands in for a folder because it exists on the machine running
        // the test. It is only hovered with and never dropped.
        const QString folder = QUrl::fromLocalFile(QDir::tempPath()).toString();
        QTest::newRow("words") << "just words" << QStringList{} << false;
        QTest::newRow("web address") << "" << QStringList{"https://example.org/folder"} << false;
        QTest::newRow("web address and a folder")
            << "" << QStringList{"https://example.org/folder", folder} << true;
        QTest::newRow("a folder") << "" << QStringList{folder} << true;
    }
    void onlyADragWithALocalFileIsTaken() {
        QFETCH(QString, text);
        QFETCH(QStringList, urls);
        QFETCH(bool, taken);
        InterfaceFixture ui;
        QVERIFY(ui.show());
        QMimeData data;
        // An empty column leaves its format out of the data altogether, so the words row carries
        // no address list at all, not an empty one.
        if (!text.isEmpty()) {
            data.setText(text);
        }
        if (!urls.isEmpty()) {
            data.setUrls(QUrl::fromStringList(urls));
        }
        FolderDrag drag(ui, &data, QStringLiteral("stagePreview"));
        drag.hover();
        QCOMPARE(ui.model().isDropTargeted(), taken);
        // A drag that is taken leaves without dropping, since a drop would start a batch on the
        // real temporary directory. Leaving must also put the light out again.
        if (taken) {
            drag.leave();
            QVERIFY(!ui.model().isDropTargeted());
            return;
        }
        drag.drop();
        QVERIFY(!ui.model().isDropTargeted());
        // Nothing is told either: a drag that was not taken gets no message when it is dropped.
        QCOMPARE(ui.model().statusMessage(), QString());
    }

    // The palette cards in sight are there for the first frame; those out of sight come after it,
    // each once and in the row's order.
    void paletteCardsOutOfSightWaitForTheFirstFrame() {
        InterfaceFixture ui;
        // The window is created but not yet shown, so the cards counted next are those that exist
        // before the first frame.
        QQuickWindow* window = ui.create();
        QVERIFY(window);
        const QString prefix = QStringLiteral("paletteCard_");
        const int paletteCount = ui.model().homeWorkbench()->property("secondaryPalettes").toList().size();
        // With only a few palettes all cards could be in sight, and there would be nothing left to
        // come later.
        QVERIFY(paletteCount > 4);
        const QStringList atStart = namesStartingWith(window->contentItem(), prefix);
        QVERIFY2(!atStart.isEmpty() && atStart.size() < paletteCount, qPrintable(atStart.join(' ')));

        QVERIFY(ui.show());
        QTRY_COMPARE(namesStartingWith(window->contentItem(), prefix).size(), paletteCount);
        QStringList expected;
        for (const QVariant& palette : ui.model().homeWorkbench()->property("secondaryPalettes").toList()) {
            expected << prefix + palette.toMap().value(QStringLiteral("id")).toString();
        }
        // Comparing whole lists catches a card made twice or put in the wrong place, which the
        // count above would not tell apart. The next line adds that the early cards are the
        // beginning of the row, not a selection from its middle.
        QCOMPARE(namesStartingWith(window->contentItem(), prefix), expected);
        QCOMPARE(expected.mid(0, atStart.size()), atStart);
    }

    // The "Next" block under the overview, in both layouts: its cards lead on, each with its arrow
    // symbol and an upper-case heading.
    void progressCardsLeadOn_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(1600, 1020);
        QTest::newRow("compact") << QSize(1100, 1020);
    }
    void progressCardsLeadOn() {
        QFETCH(QSize, size);
        InterfaceFixture ui;
        QVERIFY(ui.show(size.width(), size.height()));
        QVERIFY(ui.isShown(QStringLiteral("progressCard.templates")));
        QCOMPARE(ui.text(QStringLiteral("progressTitle")), QStringLiteral("Next"));
        QCOMPARE(ui.text(QStringLiteral("progressCardArrow")),
                 Symbols::glyph(QStringLiteral("arrow.right.circle.fill")));
        // The capitals are in the text itself here, unlike the title of the recent-colour strip,
        // which gets them from its font.
        QCOMPARE(ui.text(QStringLiteral("progressCardTitle")), QStringLiteral("TEMPLATES"));
        ui.click(QStringLiteral("progressCard.templates"));
        QCOMPARE(ui.model().workspace().currentPage(), WorkspacePage::templates);
        ui.model().navigate(WorkspacePage::home);
        // Going back home may take a moment to bring the cards back, so the second card is waited
        // for before it is clicked.
        QTRY_VERIFY(ui.item(QStringLiteral("progressCard.styleStudio")));
        ui.click(QStringLiteral("progressCard.styleStudio"));
        QCOMPARE(ui.model().workspace().currentPage(), WorkspacePage::styleStudio);
    }

    // The recent-colour strip is a band 42 high that pads its row by 10 at the sides: its title is an
    // upper-case overline, 12 before the colours, and the custom-colour button is a 28 tile at its end.
    void recentColorsStrip_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("title");
        QTest::newRow("en") << false << "Recent Colors";
        QTest::newRow("zh") << true << "最近使用";
    }
    void recentColorsStrip() {
        QFETCH(bool, chinese);
        QFETCH(QString, title);
        InterfaceFixture ui({.chinese = chinese});
        QVERIFY(ui.show());
        const QQuickItem* label = ui.item(QStringLiteral("recentColorsLabel"));
        QCOMPARE(label->property("text").toString(), title);
        const QFont font = label->property("font").value<QFont>();
        QCOMPARE(font.pixelSize(), 10);
        QCOMPARE(font.weight(), QFont::Medium);
        // Drawn in capitals, read in its own case.
        QCOMPARE(font.capitalization(), QFont::AllUppercase);
        // All distances are taken between scene rectangles, so they hold for what is laid out in
        // the window whatever the nesting of the items.
        QCOMPARE(ui.sceneRect(QStringLiteral("stageSwatch0")).left() -
                     ui.sceneRect(QStringLiteral("recentColorsLabel")).right(),
                 12.0);
        const QRectF band = ui.sceneRect(QStringLiteral("stageQuickPaletteStrip"));
        QCOMPARE(band.height(), 42.0);
        QCOMPARE(ui.sceneRect(QStringLiteral("recentColorsLabel")).left() - band.left(), 10.0);
        const QRectF custom = ui.sceneRect(QStringLiteral("stageCustomColorButton"));
        QCOMPARE(custom.size(), QSizeF(28, 28));
        QCOMPARE(band.right() - custom.right(), 10.0);
        // With a band of 42 and a tile of 28, equal centres leave 7 above and 7 below the button.
        QCOMPARE(custom.center().y(), band.center().y());
    }

    // The reference and template sections follow a switch of language or of colouring mode while
    // they are shown: titles, badge, captions.
    void recommendationTextsFollowTheLanguageAndMode() {
        InterfaceFixture ui;
        QVERIFY(ui.show());
        // The sections share the object name sectionTitle, so the search starts at the given
        // header. That header must exist when this is called, which is why the template header is
        // waited for before its title is read.
        const auto titleOf = [&](const QString& header) {
            return ui.item(header)
                ->findChild<QQuickItem*>(QStringLiteral("sectionTitle"))
                ->property("text")
                .toString();
        };
        const auto badge = [&] {
            return ui.item(QStringLiteral("featuredPalette"))->property("badge").toString();
        };
        QCOMPARE(titleOf(QStringLiteral("paletteHeader")), QStringLiteral("Color Reference"));
        QCOMPARE(badge(), QStringLiteral("Featured"));
        // Only the end of the caption is compared; how it begins is left open.
        QVERIFY(ui.text(QStringLiteral("paletteCaption"))
                    .endsWith(QStringLiteral("Click any color to apply it.")));

        ui.model().useHomeGradientMode(false);
        QTRY_VERIFY(ui.text(QStringLiteral("paletteCaption"))
                        .endsWith(QStringLiteral("Click any color to replace the selected gradient slot.")));
        QTRY_VERIFY(ui.isShown(QStringLiteral("templateHeader")));
        QCOMPARE(titleOf(QStringLiteral("templateHeader")), QStringLiteral("Recommended Gradients"));
        // With no card, value(0) gives an empty string and the check below stops the test. The
        // card is looked up by name at each reading, so the caption is that of the item present at
        // that moment.
        const QString card =
            namesStartingWith(ui.window()->contentItem(), QStringLiteral("templateCard_")).value(0);
        QVERIFY(!card.isEmpty());
        const auto cardCaption = [&] {
            return ui.item(card)->property("look").toMap().value(QStringLiteral("caption")).toString();
        };
        const QString englishCaption = cardCaption();

        ui.model().setAppLanguagePreference(QStringLiteral("chinese"));
        QTRY_COMPARE(titleOf(QStringLiteral("paletteHeader")), QStringLiteral("配色参考"));
        QCOMPARE(badge(), QStringLiteral("焦点配色"));
        QVERIFY(ui.text(QStringLiteral("paletteCaption"))
                    .endsWith(QStringLiteral("组配色，点喜欢的颜色即可替换当前色位。")));
        QCOMPARE(titleOf(QStringLiteral("templateHeader")), QStringLiteral("推荐渐变"));
        // The caption depends on the template that comes first, so the test asks only that it
        // changed with the language.
        QVERIFY(cardCaption() != englishCaption);

        ui.model().useHomeSolidColorMode(false);
        QTRY_VERIFY(ui.text(QStringLiteral("paletteCaption"))
                        .endsWith(QStringLiteral("组配色，点喜欢的颜色即可换色。")));
    }

    // Two languages, four states and three sizes make 24 rows. Each row's name is also the name of
    // its picture, for instance home-restore-after-apply-zh-900x680, so the names have to stay
    // distinct.
    void grabs_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QSize>("size");
        for (const bool chinese : {false, true}) {
            const QString language = chinese ? QStringLiteral("zh") : QStringLiteral("en");
            for (const QString& state : {QStringLiteral("solid"), QStringLiteral("gradient"),
                                         QStringLiteral("restore"), QStringLiteral("restore-after-apply")}) {
                for (const QSize size : {QSize(1600, 1020), QSize(1100, 760), QSize(900, 680)}) {
                    const QString name = QStringLiteral("home-%1-%2-%3x%4")
                                             .arg(state, language)
                                             .arg(size.width())
                                             .arg(size.height());
                    QTest::newRow(qPrintable(name)) << chinese << state << size;
                }
            }
        }
    }
    void grabs() {
        QFETCH(bool, chinese);
        QFETCH(QString, state);
        QFETCH(QSize, size);
        InterfaceFixture ui(InterfaceFixture::Options{.chinese = chinese});
        // The state is set before the window is shown, so the page opens in it and does not have
        // to change over. The solid state needs no step, being what the fixture starts with.
        if (state == QLatin1String("gradient")) {
            ui.model().useHomeGradientMode(false);
        } else if (state == QLatin1String("restore")) {
            ui.model().toggleMode();
        } else if (state == QLatin1String("restore-after-apply")) {
            // Three folders coloured, then restore mode: nothing was restored yet.
            QList<ProcessedFolder> coloured;
            // No batch runs here: the list of recent folders is filled in directly, as if three
            // folders had been coloured.
            for (const char* name : {"/tmp/A", "/tmp/B", "/tmp/C"}) {
                coloured.append(
                    {QUuid::createUuid(), QUrl::fromLocalFile(QLatin1String(name)), std::nullopt});
            }
            ui.model().workspace().setRecentFolders(coloured, FolderBatchLook::solidColor);
            ui.model().toggleMode();
        }
        QVERIFY(ui.show(size.width(), size.height()));
        QVERIFY(ui.isShown(QStringLiteral("page.home")));
        // The recent folders were coloured, not restored, so the headline must still invite a
        // restore and not report one as done.
        if (state == QLatin1String("restore-after-apply")) {
            QCOMPARE(ui.text(QStringLiteral("homeHeadline")),
                     chinese ? QStringLiteral("拖入文件夹，恢复默认图标")
                             : QStringLiteral("Drop folders to restore the default icon"));
        }
        ui.grab(QString::fromLatin1(QTest::currentDataTag()));
    }
};

QB_REGISTER_TEST(HomePageTest);
#include "tst_HomePage.moc"
