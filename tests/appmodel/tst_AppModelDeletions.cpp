/*
 * Runs the two-step removal of stored items: a request puts up a pending question with its texts,
 * and a confirm or cancel settles it. A table supplies eight kinds of item with their expected
 * texts in English and Chinese, and one loop takes them through asking, cancelling, confirming and
 * a restart. Imported assets have a test of their own because their removal also touches files and
 * the selection. The remaining tests cover a request that replaces another, a language switch in
 * between, and what is written to the stored settings.
 */
#include "appmodel/records/StoredKeys.h"
#include "model/JsonCoding.h"
#include "support/AppModelFixture.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace qb;

namespace {

namespace dt = deletiontarget;

const EmojiThemeIcon kStarIcon{"a/1", "Star", "/themes/a/star.png", "a"};
// The name is Chinese and the hex lower case on purpose: English texts are expected to say "Pearl
// Beige", Chinese ones keep the name, and the saved-colour message shows #DED1C6 in upper case.
const ColorSwatch kPearl{"珍珠米", "#ded1c6"};

// Has the id "a" that kStarIcon carries as its theme, and holds that icon as its single item.
EmojiThemeCategory themeA() {
    return {"a", "Sea", {}, {}, "/themes/a", {}, {}, {kStarIcon}};
}

// One kind of removable item: how it is put into the model, how to see that it is there, and the
// texts the dialog and the status line show for it.
struct Kind {
    // Joined with the language to mark which round of the loop failed, for example "recent icon
    // zh".
    const char* name;
    // Puts the item into the model and returns the target that names the same item, so the request
    // and the stored data cannot drift apart.
    std::function<DeletionTarget(AppModel&)> store;
    // Has to be true after store and false after a confirmed removal, before and after a restart.
    std::function<bool(AppModel&)> isStored;
    // The order matters: the first three entries are compared with the dialog and the entry at
    // index 3 with the status line.
    QStringList english; // title, message, confirm button, status after confirming
    QStringList chinese;
};

// Builds the table anew on every call, with new UUIDs. The lambdas capture by value because the
// local records are gone by the time the loop calls them.
QList<Kind> kinds() {
    const RecentGradientRecord gradient{
        QUuid::createUuid(), "Dawn", HomeGradientConfiguration::defaultConfiguration(), {}};
    const SavedGradientPreset preset{
        QUuid::createUuid(), "Dusk", HomeGradientConfiguration::defaultConfiguration(), {}, {}};
    const RecentStyleRecord style{
        QUuid::createUuid(), "#112233", std::nullopt, FolderShapeOption::classic, {}, {}, {}};
    StyleKitPreset kit;
    kit.id = QUuid::createUuid();
    kit.name = "Mine";
    // The reference return types are needed: with a deduced type these lambdas would return
    // copies, and the setters called on them would leave the model unchanged.
    const auto favorites = [](AppModel& m) -> FavoritesLibrary& { return m.favorites(); };
    const auto collections = [](AppModel& m) -> SavedCollections& { return m.collections(); };
    return {
        {"style kit",
         [=](AppModel& m) {
             // The list is set to this one item, so an empty list is enough to show that it was
             // removed. Most of the other kinds work the same way.
             collections(m).setSavedStyleKits({kit});
             return DeletionTarget(dt::StyleKit{kit});
         },
         [=](AppModel& m) { return !m.collections().savedStyleKits().isEmpty(); },
         {"Delete Custom Style?",
          "This style will be removed from saved items. Folders already using it will not change.", "Delete",
          "Deleted Mine."},
         {"删除自定义样式？", "这个样式会从收藏中移除；已应用到文件夹的图标不会被改动。", "删除",
          "已删除 Mine。"}},
        {"favourite theme",
         [=](AppModel& m) {
             // Favourites are stored as ids, while the target carries the whole theme, whose title
             // "Sea" goes into the texts.
             favorites(m).setFavoriteEmojiThemeIDs({"a"});
             return DeletionTarget(dt::FavoriteTheme{themeA()});
         },
         [](AppModel& m) { return !m.favorites().favoriteEmojiThemeIDs().isEmpty(); },
         {"Remove from Favorites?", "Sea will be removed from saved collections.", "Remove",
          "Removed Sea from Favorites."},
         {"移出收藏？", "会把 Sea 从收藏系列中移除。", "移除", "已将 Sea 移出收藏。"}},
        {"favourite icon",
         [=](AppModel& m) {
             favorites(m).setFavoriteEmojiIconIDs({kStarIcon.id});
             return DeletionTarget(dt::FavoriteIcon{kStarIcon});
         },
         [](AppModel& m) { return !m.favorites().favoriteEmojiIconIDs().isEmpty(); },
         {"Remove from Favorites?", "Star will be removed from saved icons.", "Remove",
          "Removed Star from Favorites."},
         {"移出收藏？", "会把 Star 从收藏图标中移除。", "移除", "已将 Star 移出收藏。"}},
        {"recent icon",
         [=](AppModel& m) {
             // The id is put in on both sides of another one. Since "b/2" may stay, the check
             // looks for the icon's id instead of an empty list, and it passes only when no copy
             // of that id is left.
             favorites(m).setRecentEmojiIconIDs({kStarIcon.id, "b/2", kStarIcon.id});
             return DeletionTarget(dt::RecentEmojiIcon{kStarIcon});
         },
         [](AppModel& m) { return m.favorites().recentEmojiIconIDs().contains(kStarIcon.id); },
         {"Clear Recent Item?", "This only clears the recent usage item. Folder icons will not change.",
          "Clear", "Cleared the recent item for Star."},
         {"清除使用记录？", "只会清除这条最近应用记录，不会改动文件夹图标。", "清除",
          "已清除 Star 的最近使用记录。"}},
        {"recent colour",
         [=](AppModel& m) {
             // Recently applied and saved colours are separate lists, so the same swatch can serve
             // both kinds with different texts.
             collections(m).setRecentAppliedSwatches({kPearl});
             return DeletionTarget(dt::RecentAppliedSwatch{kPearl});
         },
         [](AppModel& m) { return !m.collections().recentAppliedSwatches().isEmpty(); },
         {"Clear Recent Item?", "This only clears the recently applied color. Folder icons will not change.",
          "Clear", "Cleared the recent item for Pearl Beige."},
         {"清除使用记录？", "只会清除这个最近应用颜色，不会改动文件夹图标。", "清除",
          "已清除 珍珠米 的最近使用记录。"}},
        {"recent gradient",
         [=](AppModel& m) {
             collections(m).setRecentGradientRecords({gradient});
             return DeletionTarget(dt::RecentGradient{gradient});
         },
         [](AppModel& m) { return !m.collections().recentGradientRecords().isEmpty(); },
         {"Clear Recent Item?",
          "This only clears the recent usage item for Dawn. Folder icons will not change.", "Clear",
          "Cleared the recent item for Dawn."},
         {"清除使用记录？", "只会清除 Dawn 的最近应用记录，不会改动文件夹图标。", "清除",
          "已清除 Dawn 的最近使用记录。"}},
        {"recent style",
         [=](AppModel& m) {
             // A recent style has no name to show, so its texts are fixed and the status speaks of
             // the item in general.
             collections(m).setRecentStyleRecords({style});
             return DeletionTarget(dt::RecentStyle{style});
         },
         [](AppModel& m) { return !m.collections().recentStyleRecords().isEmpty(); },
         {"Clear Recent Item?", "This only clears the recent style item. Folder icons will not change.",
          "Clear", "Cleared the recent style item."},
         {"清除使用记录？", "只会清除这条最近应用样式，不会改动文件夹图标。", "清除",
          "已清除最近样式记录。"}},
        {"saved gradient",
         [=](AppModel& m) {
             collections(m).setSavedGradientPresets({preset});
             return DeletionTarget(dt::SavedGradient{preset});
         },
         [](AppModel& m) { return !m.collections().savedGradientPresets().isEmpty(); },
         {"Delete Saved Gradient?", "Dusk will be deleted from saved gradients.", "Delete", "Deleted Dusk."},
         {"删除收藏渐变？", "会从收藏渐变中删除 Dusk。", "删除", "已删除 Dusk。"}},
        {"saved colour",
         [=](AppModel& m) {
             // The one kind whose question shows the hex text as well as the name.
             collections(m).setSavedSwatches({kPearl});
             return DeletionTarget(dt::SavedSwatch{kPearl});
         },
         [](AppModel& m) { return !m.collections().savedSwatches().isEmpty(); },
         {"Delete Saved Color?", "Pearl Beige #DED1C6 will be deleted from saved colors.", "Delete",
          "Deleted Pearl Beige."},
         {"删除常用颜色？", "会从常用颜色中删除 珍珠米 #DED1C6。", "删除", "已删除 珍珠米。"}},
    };
}

// Gives title, message and confirm button in the order Kind uses, or an empty list when nothing is
// pending, so that a missing question shows up as a failed comparison instead of a read through an
// empty value.
QStringList dialogTexts(const AppModel& model) {
    const auto& pending = model.deletions().pendingDeletion();
    return pending ? QStringList{pending->title, pending->message, pending->confirmTitle} : QStringList();
}

// Writes a real PNG into the folder and returns the kind of file URL the image chooser hands over.
// The file lasts as long as the QTemporaryDir, so that has to outlive the import.
QUrl importablePicture(const QTemporaryDir& dir, const QString& name) {
    QImage image(24, 24, QImage::Format_ARGB32);
    // A QImage made from a size and format starts with undefined pixels, so it is filled before
    // saving.
    image.fill(Qt::darkCyan);
    image.save(dir.filePath(name), "PNG");
    return QUrl::fromLocalFile(dir.filePath(name));
}

} // namespace

class AppModelDeletionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each kind in both languages: the request only asks, cancelling keeps the item, confirming
    // removes it and says so.
    void everyKindAsksThenRemoves() {
        for (const bool chinese : {false, true}) {
            for (const Kind& kind : kinds()) {
                const QString where = QString::fromUtf8(kind.name) + (chinese ? " zh" : " en");
                // A new fixture for each kind and language keeps items and status texts of one
                // round out of the next.
                test::AppModelFixture fixture;
                AppModel& model = fixture.model();
                // Set before the request, because the dialog texts are made at that moment and do
                // not follow a later switch.
                model.setAppLanguagePreference(chinese ? AppLanguagePreference::chinese
                                                       : AppLanguagePreference::english);
                const QStringList& expected = chinese ? kind.chinese : kind.english;
                const DeletionTarget target = kind.store(model);

                model.requestDeletion(target);
                QVERIFY2(kind.isStored(model), qPrintable(where));
                QCOMPARE(dialogTexts(model), expected.mid(0, 3));
                model.cancelPendingDeletion();
                QVERIFY2(kind.isStored(model), qPrintable(where));

                // Cancelling dropped the first request, so confirming needs a new one.
                model.requestDeletion(target);
                model.confirmPendingDeletion();
                QVERIFY2(!kind.isStored(model), qPrintable(where));
                QVERIFY(!model.deletions().pendingDeletion());
                QCOMPARE(model.statusMessage(), expected[3]);

                // Stored too: a new run does not bring the item back.
                fixture.restart();
                QVERIFY2(!kind.isStored(fixture.model()), qPrintable(where));
            }
        }
    }

    void assetRemovalFollowsTheSelectionAndKeepsOutsideFiles() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        QTemporaryDir source;
        // Importing takes two steps: this call opens the chooser, and the fixture's picker then
        // answers with the chosen files.
        model.importCustomAssets();
        fixture.imagePicker.choose({importablePicture(source, "One.png"),
                                    importablePicture(source, "Two.png"),
                                    importablePicture(source, "Three.png")});
        // The list runs newest first while the first file chosen is the one selected, so the
        // selection starts at One, index 2.
        const QList<CustomAssetRecord> assets = model.favorites().customAssets(); // Three, Two, One
        QCOMPARE(model.favorites().selectedCustomAssetID(), assets[2].id);

        // Two is not selected, so removing it must delete its imported file and leave the
        // selection on One.
        model.requestDeletion(dt::CustomAsset{assets[1]});
        QCOMPARE(dialogTexts(model),
                 (QStringList{
                     "Delete Asset?",
                     "This removes it from My Assets and deletes the imported local file. Folders already "
                     "using it will not change.",
                     "Delete"}));
        model.confirmPendingDeletion();
        QCOMPARE(model.statusMessage(), QStringLiteral("Removed Two from My Assets."));
        QVERIFY(!QFile::exists(assets[1].imagePath));
        QCOMPARE(model.favorites().selectedCustomAssetID(), assets[2].id);

        // Now the selected asset itself goes, and the selection moves to Three, the one record
        // left.
        model.requestDeletion(dt::CustomAsset{assets[2]});
        model.confirmPendingDeletion();
        QCOMPARE(model.favorites().selectedCustomAssetID(), assets[0].id);

        // A record that points at a file of the user's own: the record goes, the file stays.
        const QString own = importablePicture(source, "own.png").toLocalFile();
        // Keeps the id of a real import and changes just the path, so the path decides whether the
        // file is deleted.
        CustomAssetRecord foreign = assets[0];
        foreign.imagePath = own;
        model.favorites().setCustomAssets({foreign});
        model.requestDeletion(dt::CustomAsset{foreign});
        model.confirmPendingDeletion();
        QVERIFY(model.favorites().customAssets().isEmpty());
        QVERIFY(QFile::exists(own));
    }

    void confirmingActsOnceOnTheLatestRequestInTheCurrentLanguage() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        const ColorSwatch otherName{"Pearl", kPearl.hex};
        // Pearl is stored twice around a swatch with the same hex but another name. Removing it
        // takes out both copies and leaves the other, since a match needs name and hex alike.
        model.collections().setRecentAppliedSwatches({kPearl, otherName, kPearl});
        model.collections().setSavedSwatches({kPearl});

        model.requestDeletion(dt::SavedSwatch{kPearl});
        // Replaces the pending request for the saved colour, which is why that colour is still
        // there at the end.
        model.requestDeletion(dt::RecentAppliedSwatch{kPearl});
        model.setAppLanguagePreference(AppLanguagePreference::chinese);
        QCOMPARE(dialogTexts(model)[0], QStringLiteral("Clear Recent Item?")); // made before the switch

        // Created after both requests, so it counts the signals of the two confirms alone. The
        // second confirm finds nothing pending and must not signal.
        QSignalSpy pending(&model, &AppModel::pendingDeletionChanged);
        model.confirmPendingDeletion();
        model.confirmPendingDeletion();
        QCOMPARE(pending.count(), 1);
        // The status is worded at confirm time and so is Chinese, although the question was still
        // in English.
        QCOMPARE(model.statusMessage(), QStringLiteral("已清除 珍珠米 的最近使用记录。"));
        QCOMPARE(model.collections().recentAppliedSwatches(), QList<ColorSwatch>{otherName});
        QCOMPARE(model.collections().savedSwatches(), QList<ColorSwatch>{kPearl});
    }

    void removingOneFavoriteWritesAllIdentifierLists() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        model.favorites().setFavoriteEmojiIconIDs({kStarIcon.id});
        model.favorites().setRecentEmojiIconIDs({kStarIcon.id});
        // Removes the stored copies behind the model's back while its lists in memory stay filled.
        // If the keys return after the removal below, that removal wrote these lists as well as
        // its own.
        fixture.defaults().remove(storedkeys::kFavoriteEmojiIcons);
        fixture.defaults().remove(storedkeys::kRecentEmojiIcons);

        // Gone already: nothing to remove, but the lists are written and the status still shows.
        model.requestDeletion(dt::FavoriteTheme{themeA()});
        model.confirmPendingDeletion();
        QCOMPARE(model.statusMessage(), QStringLiteral("Removed Sea from Favorites."));
        // The "missing" fallback keeps an absent key apart from a stored empty list; here the
        // empty list must really have been written.
        QCOMPARE(
            fixture.defaults().stringList(storedkeys::kFavoriteEmojiThemes).value_or(QStringList{"missing"}),
            QStringList());
        QCOMPARE(
            fixture.defaults().stringList(storedkeys::kFavoriteEmojiIcons).value_or(QStringList{"missing"}),
            QStringList{kStarIcon.id});
        QCOMPARE(
            fixture.defaults().stringList(storedkeys::kRecentEmojiIcons).value_or(QStringList{"missing"}),
            QStringList{kStarIcon.id});
    }
};

// The generated .moc below belongs after the class, because a Q_OBJECT class in a .cpp file is not
// compiled into the meta-object code elsewhere.
QB_REGISTER_TEST(AppModelDeletionsTest);
#include "tst_AppModelDeletions.moc"
