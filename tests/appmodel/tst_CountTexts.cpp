/*
 * Checks that the texts naming a number of folders or stickers read correctly in Chinese and
 * English, with a singular noun for one. Small factories wrap functions with different parameters
 * into one callable that takes just a count and a language, so a single table can hold them
 * together. The data method fills that table, and the test method then calls the row's callable
 * twice, switching a shared language object in between.
 */
#include "appmodel/folders/ApplyRecording.h"
#include "appmodel/workspace/DerivedTexts.h"
#include "model/AppLanguage.h"
#include "platform/settings/UserDefaults.h"
#include "support/TestRegistry.h"

#include <QTest>
#include <functional>

using namespace qb;

namespace {

using CountText = std::function<QString(int count, const AppLanguage& language)>;

// Copies the three choices into the callable, because it runs later, when the data method that
// picked them has already returned.
CountText headline(ActionMode mode, HomeColorApplicationMode homeMode, HomeGradientStyle style) {
    return [=](int count, const AppLanguage& language) {
        return derivedtexts::headline(mode, homeMode, style, count, language);
    };
}

// The capture by value copies the object behind the reference. The payloads are locals of the data
// method, so capturing the reference itself would leave it dangling by the time a row runs.
CountText payloadMessage(const FolderApplyPayload& payload) {
    return [=](int count, const AppLanguage& language) {
        return applyrecording::successMessage(payload, count, language);
    };
}

CountText pageMessage(const PageApplyState& state) {
    return [=](int count, const AppLanguage& language) {
        return applyrecording::pageSuccessMessage(state, count, language);
    };
}

// Fills just the fields that the rows have in common. Rows about a draft gradient or a custom
// image set their extra field on the returned state before wrapping it, since the wrapper takes a
// copy.
PageApplyState pageState(WorkspacePage page,
                         HomeColorApplicationMode homeMode = HomeColorApplicationMode::solid,
                         ActionMode mode = ActionMode::colorize) {
    PageApplyState state;
    state.mode = mode;
    state.currentPage = page;
    state.homeColorApplicationMode = homeMode;
    return state;
}

} // namespace

// Lets Qt Test store the callable in a table column and fetch it again. The macro has to stand
// outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(CountText)

// Every text that shows a count, at one and at more: English says "1 folder", Chinese reads as before.
class CountTextsTest : public QObject {
    Q_OBJECT
    UserDefaults m_defaults;
    // Built from m_defaults, so it must stay declared after it: members are initialised in order
    // of declaration.
    AppLanguage m_language{m_defaults, {{"en-US"}, "en_US", QStringLiteral("US")}};

private Q_SLOTS:
    // Qt Test finds this table by the method name plus "_data", so both methods must be renamed
    // together. Values are streamed in the order in which the columns are added.
    void countsReadInTheSingularForOne_data() {
        QTest::addColumn<CountText>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");

        const auto solid = HomeColorApplicationMode::solid;
        const auto gradient = HomeColorApplicationMode::gradient;
        const auto linear = HomeGradientStyle::linear;
        QTest::newRow("headline, restore")
            << headline(ActionMode::restore, solid, linear) << 1 << "已恢复 1 个文件夹的默认图标"
            << "Restored the default icon on 1 folder";
        QTest::newRow("headline, solid")
            << headline(ActionMode::colorize, solid, linear) << 1 << "已给 1 个文件夹换色"
            << "Updated the color on 1 folder";
        // The partner of the row above: the English noun turns from "folder" to "folders", while
        // the Chinese sentence changes just its number.
        QTest::newRow("headline, solid, two")
            << headline(ActionMode::colorize, solid, linear) << 2 << "已给 2 个文件夹换色"
            << "Updated the color on 2 folders";
        QTest::newRow("headline, linear")
            << headline(ActionMode::colorize, gradient, linear) << 1 << "已给 1 个文件夹应用渐变"
            << "Applied the gradient to 1 folder";
        QTest::newRow("headline, diffuse")
            << headline(ActionMode::colorize, gradient, HomeGradientStyle::diffuse) << 1
            << "已给 1 个文件夹应用弥散渐变"
            << "Applied the diffuse gradient to 1 folder";

        // The swatch carries a Chinese name, yet the English sentence expects "Tomato Red", so
        // these rows also cover translation of the colour name.
        const FolderApplyPayload tomato{ColorSwatch{QStringLiteral("番茄红"), QStringLiteral("#E5533D")}};
        QTest::newRow("saved colour")
            << payloadMessage(tomato) << 1 << "已成功把 番茄红 批量应用到 1 个文件夹。"
            << "Applied Tomato Red to 1 folder in a batch.";
        QTest::newRow("saved colour, two")
            << payloadMessage(tomato) << 2 << "已成功把 番茄红 批量应用到 2 个文件夹。"
            << "Applied Tomato Red to 2 folders in a batch.";
        // With a gradient configuration and the system shape, the message is expected to speak of
        // a gradient style. The kit's own name stays "Kit" in both languages.
        FolderStyleBatchPayload kit;
        kit.name = QStringLiteral("Kit");
        kit.gradientConfiguration = HomeGradientConfiguration::defaultConfiguration();
        kit.configuration.usesSystemShape = true;
        QTest::newRow("gradient style kit")
            << payloadMessage(FolderApplyPayload{kit}) << 1 << "已成功把 Kit 渐变样式批量应用到 1 个文件夹。"
            << "Applied the Kit gradient style to 1 folder in a batch.";

        // Here more than the last noun depends on the count: "the original icon for 1 folder"
        // becomes "original icons for 2 folders".
        const PageApplyState restore = pageState(WorkspacePage::home, solid, ActionMode::restore);
        QTest::newRow("restored") << pageMessage(restore) << 1 << "已成功批量恢复 1 个文件夹的原始图标。"
                                  << "Restored the original icon for 1 folder in a batch.";
        QTest::newRow("restored, two") << pageMessage(restore) << 2 << "已成功批量恢复 2 个文件夹的原始图标。"
                                       << "Restored original icons for 2 folders in a batch.";
        QTest::newRow("home gradient") << pageMessage(pageState(WorkspacePage::home, gradient)) << 1
                                       << "已成功把当前渐变批量应用到 1 个文件夹。"
                                       << "Applied the current gradient to 1 folder in a batch.";
        // The home mode stays solid here; the gradient in the message comes from the style draft's
        // own configuration.
        PageApplyState studio = pageState(WorkspacePage::styleStudio);
        studio.styleDraftGradientConfiguration = HomeGradientConfiguration::defaultConfiguration();
        QTest::newRow("Style Studio gradient")
            << pageMessage(studio) << 1 << "已成功把当前渐变样式批量应用到 1 个文件夹。"
            << "Applied the current gradient style to 1 folder in a batch.";
        PageApplyState assets = pageState(WorkspacePage::myAssets);
        assets.selectedCustomAsset = CustomAssetRecord{QUuid::createUuid(), "Logo", "/tmp/logo.png", {}};
        QTest::newRow("My Assets image") << pageMessage(assets) << 1 << "已把 Logo 批量应用到 1 个文件夹。"
                                         << "Applied Logo to 1 folder.";

        // Fixes the decoration to emoji, so that a count of stickers fits the same signature as
        // the counts of folders.
        const CountText stickers = [](int count, const AppLanguage& language) {
            return derivedtexts::decorationBadge(FolderDecorationOption::emoji, count, language);
        };
        QTest::newRow("drawn stickers") << stickers << 1 << "1 个 Emoji"
                                        << "1 emoji icon";
        QTest::newRow("drawn stickers, two") << stickers << 2 << "2 个 Emoji"
                                             << "2 emoji icons";
    }
    // Runs once per row. The language object outlives a row and is left on English, so the
    // preference must be set before each reading. A failed Chinese comparison leaves the method at
    // once, and the English text of that row is then not checked.
    void countsReadInTheSingularForOne() {
        QFETCH(CountText, text);
        QFETCH(int, count);
        m_language.setPreference(AppLanguagePreference::chinese);
        QTEST(text(count, m_language), "chinese");
        m_language.setPreference(AppLanguagePreference::english);
        QTEST(text(count, m_language), "english");
    }
};

QB_REGISTER_TEST(CountTextsTest);
#include "tst_CountTexts.moc"
