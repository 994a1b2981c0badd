/*
 * Checks what is recorded and what is said after folders were changed: the list of recording
 * steps, and the success sentence in Chinese and in English. It does so from two starting points,
 * a payload that carries what was applied and a page state from which that has to be worked out.
 * Expected steps are written as short text lines; `describe` turns the real steps into the same
 * form, so a failed comparison can be read. Both tests share one language object and set it before
 * each sentence, so no row depends on the language the row before it left.
 */
#include "appmodel/folders/ApplyRecording.h"
#include "model/AppLanguage.h"
#include "platform/settings/UserDefaults.h"
#include "support/TestRegistry.h"

#include <QTest>

// The test tables hold these two types as columns, and QtTest stores and fetches columns by meta
// type. The macro specialises a template of Qt's, so it has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(qb::FolderApplyPayload)
Q_DECLARE_METATYPE(qb::PageApplyState)

using namespace qb;
using namespace qb::applyrecording;

namespace {

// Joins the lambdas' call operators into one visitor, so std::visit picks the lambda by the step's
// type. Without a catch-all, a new kind of step does not compile here until it gets a text. There
// is no deduction guide: building it from braces relies on C++20.
template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };

// Every lambda must return the same type for std::visit, which is why the fixed text is a
// QStringLiteral and not a bare literal.
QString describe(const Step& step) {
    return std::visit(Overloaded{
                          [](const UsedSwatch& s) { return "used " + s.swatch.hex; },
                          [](const AppliedSwatch& s) { return "applied " + s.swatch.hex; },
                          [](const GradientRecord& s) {
                              // Only the first colour stands for the gradient, so a difference in
                              // the later colours or the weights does not show in this line. A
                              // gradient without a name reads "named -".
                              return "gradient " + s.configuration.swatches.first().hex + " named " +
                                     s.name.value_or("-");
                          },
                          [](const TouchSavedGradient&) { return QStringLiteral("touch preset"); },
                          [](const StyleRecord& s) {
                              // The hex is written as recorded, with no change of case: the upper
                              // case the style rows expect has to come from the code under test.
                              return "style " + s.record.colorHex +
                                     (s.record.gradientConfiguration ? " with gradient" : "");
                          },
                          [](const EmojiIcon& s) { return "emoji " + s.icon.id; },
                      },
                      step);
}

// Keeps the order, so the rows check the sequence and the number of steps too.
QStringList describe(const QList<Step>& steps) {
    QStringList lines;
    for (const Step& step : steps) {
        lines << describe(step);
    }
    return lines;
}

// Three colours that can't be confused, so a row shows the order they were recorded in. The
// weights are replaced along with the swatches, to keep one weight for each colour.
HomeGradientConfiguration threeColours() {
    HomeGradientConfiguration gradient = HomeGradientConfiguration::defaultConfiguration();
    gradient.swatches = {{"A", "#AA0000"}, {"B", "#00BB00"}, {"C", "#0000CC"}};
    gradient.segmentWeights = {1, 1, 1};
    return gradient;
}

const EmojiThemeIcon kCloudStar{"/themes/cloud/star.png", "Star", "/themes/cloud/star.png", "cloud"};

// The common start of the page rows, with mode and page left at their defaults, which the home
// rows rely on. The home and draft swatches differ in name and colour, so a result tells which was
// read. A gradient is set even where the page is solid: the solid row thereby shows that it is
// left out.
PageApplyState homeState() {
    PageApplyState state;
    state.homeSwatch = {QStringLiteral("玫瑰灰"), QStringLiteral("#B67A94")};
    state.styleDraftSwatch = {QStringLiteral("自定义颜色"), QStringLiteral("#12ab34")};
    state.homeGradientConfiguration = threeColours();
    return state;
}

} // namespace

class ApplyRecordingTest : public QObject {
    Q_OBJECT
    UserDefaults m_defaults;
    // Built from `m_defaults`, so it has to be declared after it: members are constructed in the
    // order of their declaration.
    AppLanguage m_language{m_defaults, {{"en-US"}, "en_US", QStringLiteral("US")}};

private Q_SLOTS:
    void payloadsRecordAndDescribeWhatWasApplied_data() {
        QTest::addColumn<FolderApplyPayload>("payload");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");

        // The payload carries the Chinese name only; the English one is found when the sentence is
        // made.
        QTest::newRow("swatch, name localised in English")
            << FolderApplyPayload{ColorSwatch{QStringLiteral("玫瑰灰"), "#B67A94"}}
            << QStringList{"used #B67A94", "applied #B67A94"} << "已成功把 玫瑰灰 批量应用到 3 个文件夹。"
            << "Applied Rose Ash to 3 folders in a batch.";
        // All "used" steps come before all "applied" ones. Each group runs backwards, so the
        // gradient's first colour, #AA0000, is the last one recorded in it.
        QTest::newRow("saved gradient: colours last to first, then the record and the preset")
            << FolderApplyPayload{FolderApplyPayload::Gradient{QUuid::createUuid(), "Dawn", threeColours()}}
            << QStringList{"used #0000CC",
                           "used #00BB00",
                           "used #AA0000",
                           "applied #0000CC",
                           "applied #00BB00",
                           "applied #AA0000",
                           "gradient #AA0000 named Dawn",
                           "touch preset"}
            << "已成功把 Dawn 批量应用到 3 个文件夹。"
            << "Applied Dawn to 3 folders in a batch.";
        // A style gives a single step and no "used" or "applied" colour of its own.
        FolderStyleBatchPayload gradientStyle;
        gradientStyle.name = "Kit";
        gradientStyle.swatch = {"Kit", "#abcdef"};
        gradientStyle.gradientConfiguration = threeColours();
        gradientStyle.configuration.usesSystemShape = true;
        QTest::newRow("gradient style, hex recorded in upper case")
            << FolderApplyPayload{gradientStyle} << QStringList{"style #ABCDEF with gradient"}
            << "已成功把 Kit 渐变样式批量应用到 3 个文件夹。"
            << "Applied the Kit gradient style to 3 folders in a batch.";
        // Two things change against the row above: the gradient goes and a shape comes. The
        // sentence then names plain "Kit".
        FolderStyleBatchPayload shapedStyle = gradientStyle;
        shapedStyle.gradientConfiguration.reset();
        shapedStyle.shape = FolderShapeOption::envelope;
        QTest::newRow("shaped style") << FolderApplyPayload{shapedStyle} << QStringList{"style #ABCDEF"}
                                      << "已成功把 Kit 批量应用到 3 个文件夹。"
                                      << "Applied Kit to 3 folders in a batch.";
        QTest::newRow("icon with a recent icon")
            << FolderApplyPayload{FolderApplyPayload::EmojiAsset{"Star", kCloudStar.imagePath, kCloudStar}}
            << QStringList{"emoji " + kCloudStar.id} << "已成功把 Star 批量应用到 3 个文件夹。"
            << "Applied Star to 3 folders in a batch.";
        // Having nothing to record does not silence the sentence.
        QTest::newRow("cover icon without a recent icon")
            << FolderApplyPayload{FolderApplyPayload::EmojiAsset{
                   "Cloud Cover Icon", kCloudStar.imagePath, {}}}
            << QStringList{} << "已成功把 Cloud Cover Icon 批量应用到 3 个文件夹。"
            << "Applied Cloud Cover Icon to 3 folders in a batch.";
    }
    void payloadsRecordAndDescribeWhatWasApplied() {
        QFETCH(FolderApplyPayload, payload);
        QFETCH(QStringList, steps);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        QCOMPARE(describe(forPayload(payload, 3, {})), steps);
        // With no folder changed, nothing may be recorded, whatever the payload.
        QVERIFY(forPayload(payload, 0, {}).isEmpty());
        m_language.setPreference(AppLanguagePreference::chinese);
        QCOMPARE(successMessage(payload, 3, m_language), chinese);
        m_language.setPreference(AppLanguagePreference::english);
        QCOMPARE(successMessage(payload, 3, m_language), english);
    }

    void pagesRecordAndDescribeWhatTheyShowed_data() {
        QTest::addColumn<PageApplyState>("state");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");

        // The studio page would record a style by itself, so the empty list shows that the restore
        // mode is looked at before the page.
        PageApplyState restore = homeState();
        restore.mode = ActionMode::restore;
        restore.currentPage = WorkspacePage::styleStudio;
        QTest::newRow("restore, on any page")
            << restore << QStringList{} << "已成功批量恢复 2 个文件夹的原始图标。"
            << "Restored original icons for 2 folders in a batch.";
        PageApplyState solid = homeState();
        QTest::newRow("home, solid") << solid << QStringList{"used #B67A94", "applied #B67A94"}
                                     << "已成功把 玫瑰灰 批量应用到 2 个文件夹。"
                                     << "Applied Rose Ash to 2 folders in a batch.";
        // Unlike a saved gradient, this one has no name and no preset to touch.
        PageApplyState gradient = homeState();
        gradient.homeColorApplicationMode = HomeColorApplicationMode::gradient;
        QTest::newRow("home, gradient") << gradient
                                        << QStringList{"used #0000CC",
                                                       "used #00BB00",
                                                       "used #AA0000",
                                                       "applied #0000CC",
                                                       "applied #00BB00",
                                                       "applied #AA0000",
                                                       "gradient #AA0000 named -"}
                                        << "已成功把当前渐变批量应用到 2 个文件夹。"
                                        << "Applied the current gradient to 2 folders in a batch.";
        PageApplyState templates = homeState();
        templates.currentPage = WorkspacePage::templates;
        templates.selectedEmojiIcon = kCloudStar;
        QTest::newRow("templates with an icon")
            << templates << QStringList{"emoji " + kCloudStar.id} << "已成功把 Star 批量应用到 2 个文件夹。"
            << "Applied Star to 2 folders in a batch.";
        // A row keeps its own copy of the state, so the same variable can be changed for the next
        // row.
        templates.selectedEmojiIcon.reset();
        QTest::newRow("templates without an icon: the home colour, nothing recorded")
            << templates << QStringList{} << "已成功把 玫瑰灰 批量应用到 2 个文件夹。"
            << "Applied Rose Ash to 2 folders in a batch.";
        PageApplyState assets = homeState();
        assets.currentPage = WorkspacePage::myAssets;
        assets.selectedCustomAsset = CustomAssetRecord{QUuid::createUuid(), "Logo", "/tmp/logo.png", {}};
        QTest::newRow("my assets: no list, no \"in a batch\"")
            << assets << QStringList{} << "已把 Logo 批量应用到 2 个文件夹。"
            << "Applied Logo to 2 folders.";
        // The colour comes from the draft swatch, not the home one: #12ab34 is recorded as
        // #12AB34.
        PageApplyState studio = homeState();
        studio.currentPage = WorkspacePage::styleStudio;
        studio.selectedShape = FolderShapeOption::defaultFolder;
        studio.styleDraftGradientConfiguration = threeColours();
        QTest::newRow("studio, default shape with gradient")
            << studio << QStringList{"style #12AB34 with gradient"}
            << "已成功把当前渐变样式批量应用到 2 个文件夹。"
            << "Applied the current gradient style to 2 folders in a batch.";
        // The draft gradient is still set in the state here; the shape alone makes both the record
        // and the sentence drop it.
        studio.selectedShape = FolderShapeOption::classic;
        QTest::newRow("studio, classic shape keeps no draft gradient")
            << studio << QStringList{"style #12AB34"} << "已成功把 自定义颜色 批量应用到 2 个文件夹。"
            << "Applied Custom Color to 2 folders in a batch.";
        PageApplyState favorites = homeState();
        favorites.currentPage = WorkspacePage::favorites;
        QTest::newRow("favourites") << favorites << QStringList{} << "已成功把 玫瑰灰 批量应用到 2 个文件夹。"
                                    << "Applied Rose Ash to 2 folders in a batch.";
    }
    void pagesRecordAndDescribeWhatTheyShowed() {
        QFETCH(PageApplyState, state);
        QFETCH(QStringList, steps);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        // `forPage` takes no folder count, unlike `forPayload`; the 2 goes into the sentences
        // only.
        QCOMPARE(describe(forPage(state)), steps);
        m_language.setPreference(AppLanguagePreference::chinese);
        QCOMPARE(pageSuccessMessage(state, 2, m_language), chinese);
        m_language.setPreference(AppLanguagePreference::english);
        QCOMPARE(pageSuccessMessage(state, 2, m_language), english);
    }
};

QB_REGISTER_TEST(ApplyRecordingTest);
#include "tst_ApplyRecording.moc"
