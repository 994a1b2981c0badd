/*
 * Drives the colour tools with a fake sampler and a fake panel, and checks where a colour lands,
 * what the status line says and what is saved. The rig wires the tools to a fresh model and gives
 * them callbacks that append to one list of deliveries. A routing test sets the page and mode,
 * starts a pick or opens the panel, feeds a colour to the fake and compares that list. A screen
 * pick reaches the sampler only after a delay, so tests wait for it before answering.
 */
#include "appmodel/pickers/ColorTools.h"
#include "support/AppModelFixture.h"
#include "support/FakeColorPanel.h"
#include "support/FakeScreenColorSampler.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace qb;

namespace {

// Which setter a colour reached, with what.
struct Delivery {
    QString target;
    QString hex;
    // Stays -1 for the draft and home targets, which take no stop, so comparing a whole delivery
    // also shows that no stop was addressed.
    int index = -1;
    bool announce = false;
    friend bool operator==(const Delivery&, const Delivery&) = default;
};

// The colour tools over a fresh model, with the setters they end in recorded.
struct ColorToolsRig {
    test::AppModelFixture fixture;
    test::FakeColorPanel panel;
    test::FakeScreenColorSampler sampler;
    QList<Delivery> deliveries;
    int hides = 0;
    int restores = 0;
    // Declared last and so destroyed first, while the model, the fakes and the counters that its
    // callbacks use still exist.
    std::unique_ptr<ColorTools> tools;

    // The callbacks capture this, so the rig must stay at the address where it was built; the
    // tests keep it as a local variable.
    ColorToolsRig() {
        AppModel& model = fixture.model();
        tools = std::make_unique<ColorTools>(
            ColorTools::Parts{model.workspace(), model.home(), model.styleDraft(), model.collections(),
                              model.statusLine(), fixture.language(), model.presetSwatchValues(), &panel,
                              &sampler},
            ColorTools::Targets{
                [this](const QColor& c, bool a) {
                    deliveries.append({QStringLiteral("draft"), c.name(), -1, a});
                },
                [this](const QColor& c, bool a) {
                    deliveries.append({QStringLiteral("home"), c.name(), -1, a});
                },
                [this](const ColorSwatch& s, int i, bool a) {
                    // The swatch name becomes part of the target, so a data row can expect
                    // "stop:Custom Color". The hex is lowered to match QColor::name(), which the
                    // other two callbacks use and which writes lower case.
                    deliveries.append({QStringLiteral("stop:") + s.name, s.hex.toLower(), i, a});
                }},
            ColorTools::WindowHiding{[this] { ++hides; }, [this] { ++restores; }});
    }
    AppModel& model() { return fixture.model(); }
    void set(WorkspacePage page, HomeColorApplicationMode mode) {
        model().workspace().setCurrentPage(page);
        model().home().setHomeColorApplicationMode(mode);
    }
    // Starts a pick and waits until the sampler is asked.
    void startPick(std::optional<int> stop) {
        tools->sampleScreenColor(stop);
        // A colour fed to the fake before this point would come ahead of the start that it is
        // meant to answer.
        QTRY_COMPARE_WITH_TIMEOUT(sampler.starts(), 1, 5000);
    }
};

class ColorToolsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Three inputs decide the target. Style studio and templates go to the draft whatever the mode
    // and stop; the home page goes to a stop only in gradient mode with a stop given; the
    // remaining rows go to the home colour. "home solid with stop" shows that solid mode ignores
    // the stop, and "my assets" that a stop counts for nothing on that page even in gradient mode.
    void routing_data() {
        QTest::addColumn<WorkspacePage>("page");
        QTest::addColumn<HomeColorApplicationMode>("mode");
        QTest::addColumn<std::optional<int>>("stop");
        QTest::addColumn<QString>("target");
        using P = WorkspacePage;
        using M = HomeColorApplicationMode;
        // A typed empty optional, because the test data must match the column type exactly and a
        // bare std::nullopt has a type of its own.
        const std::optional<int> none;
        QTest::newRow("studio") << P::styleStudio << M::gradient << std::optional(1) << "draft";
        QTest::newRow("templates") << P::templates << M::solid << none << "draft";
        QTest::newRow("home gradient stop")
            << P::home << M::gradient << std::optional(2) << "stop:Custom Color";
        QTest::newRow("home gradient no stop") << P::home << M::gradient << none << "home";
        QTest::newRow("home solid with stop") << P::home << M::solid << std::optional(2) << "home";
        QTest::newRow("my assets") << P::myAssets << M::gradient << std::optional(0) << "home";
        QTest::newRow("favorites") << P::favorites << M::solid << none << "home";
    }

    // The sampler announces, the panel does not; both reach the same setter.
    void routing() {
        QFETCH(WorkspacePage, page);
        QFETCH(HomeColorApplicationMode, mode);
        QFETCH(std::optional<int>, stop);
        QFETCH(QString, target);
        ColorToolsRig rig;
        rig.set(page, mode);
        const bool draft = target == QStringLiteral("draft");
        // Only the row that targets a stop reads the optional, and that row has a value; the
        // others expect the -1 that the rig records.
        const int index = target.startsWith(QStringLiteral("stop")) ? *stop : -1;

        rig.startPick(stop);
        rig.sampler.pick(QColor(QStringLiteral("#102030")));
        // The draft is the exception to the announcing sampler: its setter gets false from a
        // screen pick too, hence !draft.
        QCOMPARE(rig.deliveries, (QList<Delivery>{{target, QStringLiteral("#102030"), index, !draft}}));

        // Emptied so that the next comparison sees the panel's delivery alone.
        rig.deliveries.clear();
        rig.tools->openColorPanel(stop);
        rig.panel.choose(QColor(QStringLiteral("#405060")));
        QCOMPARE(rig.deliveries, (QList<Delivery>{{target, QStringLiteral("#405060"), index, false}}));
    }

    void onePickAtATimeAndCancel() {
        ColorToolsRig rig;
        rig.startPick(std::nullopt);
        QCOMPARE(rig.hides, 1);
        // A picking window of our own is worded: titled, how to pick, and the colour at the point.
        QCOMPARE(rig.sampler.wording().title, QStringLiteral("Pick a Color from the Screen"));
        QVERIFY(rig.sampler.wording().instructions.contains(QStringLiteral("Enter")));
        QVERIFY(rig.sampler.wording().colorAt.contains(QStringLiteral("%1")));
        // Asks for a stop while the first pick has none. The request must be turned down with a
        // message, leaving the running pick and the hidden windows as they are.
        rig.tools->sampleScreenColor(1);
        QCOMPARE(rig.model().statusMessage(), QStringLiteral("The eyedropper is already active."));
        // Twice the show delay gives a wrongly scheduled second start time to happen, so the count
        // below would catch it.
        QTest::qWait(2 * ColorTools::kSamplerShowDelayMs);
        QCOMPARE(rig.sampler.starts(), 1); // the first pick keeps running, no second start
        QCOMPARE(rig.hides, 1);

        rig.sampler.cancel();
        QVERIFY(rig.deliveries.isEmpty());
        QCOMPARE(rig.model().statusMessage(),
                 QStringLiteral("Color picking was cancelled and the current color stayed the same."));
        // One restore for the one hide: a cancelled pick must bring the windows back just as a
        // finished one would need to.
        QCOMPARE(rig.restores, 1);
        QVERIFY(!rig.tools->isSampling());

        rig.startPick(std::nullopt); // idle again: a new pick starts
        QCOMPARE(rig.hides, 2);
    }

    // A picking window of our own is worded in the language in force when the pick starts: its
    // title, the keys that move, pick and cancel, and the colour at the pick point.
    void thePickingWindowIsWordedInTheLanguageInForce_data() {
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("colorAt");
        QTest::newRow("en") << false << "Pick a Color from the Screen"
                            << QStringList{"arrow keys", "Shift", "Enter", "Escape"}
                            << "Color at the pick point: %1";
        QTest::newRow("zh") << true << "从屏幕取色" << QStringList{"方向键", "Shift", "Enter", "Esc"}
                            << "取色点的颜色：%1";
    }
    void thePickingWindowIsWordedInTheLanguageInForce() {
        QFETCH(bool, chinese);
        QFETCH(QString, title);
        QFETCH(QStringList, keys);
        QFETCH(QString, colorAt);
        ColorToolsRig rig;
        // Set before the pick starts, since the wording is handed to the sampler at that moment.
        rig.fixture.language().setPreference(chinese ? AppLanguagePreference::chinese
                                                     : AppLanguagePreference::english);
        rig.startPick(std::nullopt);
        const ScreenPickWording& wording = rig.sampler.wording();
        QCOMPARE(wording.title, title);
        for (const QString& key : keys) {
            // Naming the key in the failure message tells which of the four is missing from the
            // instructions.
            QVERIFY2(wording.instructions.contains(key), qPrintable(key));
        }
        QCOMPARE(wording.colorAt, colorAt);
    }

    // The colour shown when the panel opens follows the page, the mode and the stop. With three
    // stops, index 7 shows the last (#333333) and -1 the first (#111111), so an index outside the
    // range is clamped. Without a stop the home colour #444444 shows even in gradient mode, and on
    // the studio page the draft's colour is used and stop 1 is ignored.
    void panelPresetsTheColourBeingEdited() {
        ColorToolsRig rig;
        HomeGradientConfiguration gradient = HomeGradientConfiguration::defaultConfiguration();
        gradient.swatches = {{QStringLiteral("a"), QStringLiteral("#111111")},
                             {QStringLiteral("b"), QStringLiteral("#222222")},
                             {QStringLiteral("c"), QStringLiteral("#333333")}};
        rig.model().home().setHomeGradientConfiguration(gradient);
        rig.model().home().setHomeSwatch({QStringLiteral("h"), QStringLiteral("#444444")});
        // "zz" cannot be read as a colour, which brings out the fallback for the draft.
        rig.model().styleDraft().setSwatch({QStringLiteral("d"), QStringLiteral("zz")});
        rig.set(WorkspacePage::home, HomeColorApplicationMode::gradient);

        rig.tools->openColorPanel(7);
        rig.tools->openColorPanel(-1);
        rig.tools->openColorPanel(std::nullopt);
        rig.set(WorkspacePage::styleStudio, HomeColorApplicationMode::gradient);
        rig.tools->openColorPanel(1);
        QCOMPARE(rig.panel.presented(), (QList<QColor>{QColor(0x333333), QColor(0x111111), QColor(0x444444),
                                                       QColor(0x007AFF)})); // unreadable draft: system blue
        QCOMPARE(rig.model().statusMessage(), QStringLiteral("The color panel is open."));

        // The stop index stays with the panel across a page change.
        rig.set(WorkspacePage::home, HomeColorApplicationMode::gradient);
        // The panel was opened with stop 1 on the studio page. The page is looked up when the
        // colour is chosen, so back on the home page in gradient mode the choice goes to a stop,
        // with the index kept since opening.
        rig.panel.choose(Qt::red);
        QCOMPARE(rig.deliveries.last().index, 1);
    }

    // Saved swatches stand newest first, at most eight, and a swatch counts as a duplicate only
    // when both name and hex match. Nine different ones are saved here: "a", "b" and then "0" to
    // "6". The list ends as 6, 5, 4, 3, 2, 1, 0, b, and "a", the oldest, is gone.
    void savingTheHomeColour() {
        ColorToolsRig rig;
        rig.model().collections().setSavedSwatches({});
        auto save = [&](const QString& name, const QString& hex) {
            rig.model().home().setHomeSwatch({name, hex});
            rig.tools->saveCurrentSwatch();
        };
        save(QStringLiteral("a"), QStringLiteral("#010101"));
        save(QStringLiteral("b"), QStringLiteral("#010101")); // same hex, other name: kept
        QCOMPARE(rig.model().collections().savedSwatches().size(), 2);
        QCOMPARE(rig.model().statusMessage(), QStringLiteral("Saved to your swatches."));
        save(QStringLiteral("b"), QStringLiteral("#010101"));
        QCOMPARE(rig.model().statusMessage(), QStringLiteral("This color is already in your swatches."));
        QCOMPARE(rig.model().collections().savedSwatches().size(), 2);
        for (int i = 0; i < 7; ++i) {
            // All seven share one hex and differ in name, so none of them is refused as a
            // duplicate.
            save(QString::number(i), QStringLiteral("#020202"));
        }
        const QList<ColorSwatch> saved = rig.model().collections().savedSwatches();
        QCOMPARE(saved.size(), 8);
        QCOMPARE(saved.first().name, QStringLiteral("6"));
        QCOMPARE(saved.last().name, QStringLiteral("b")); // "a" fell off
        rig.fixture.restart();
        // Equal lists after the restart show that the order and the dropped swatch were stored,
        // not just held in memory.
        QCOMPARE(rig.fixture.model().collections().savedSwatches(), saved);
    }
};

} // namespace

QB_REGISTER_TEST(ColorToolsTest);
#include "tst_ColorTools.moc"
