/*
 * Checks how a saved kit or a recent style becomes the payload that a batch applies. The tests
 * build a source, pass it through makeStylePayload with presets and a language, and look at the
 * shape, the gradient and the names that come out. The language object is shared by all tests, so
 * a preference set in one stays set for those that run after it.
 */
#include "appmodel/folders/StylePayloads.h"
#include "model/AppLanguage.h"
#include "platform/settings/UserDefaults.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

namespace {

HomeGradientConfiguration damagedGradient() {
    HomeGradientConfiguration gradient;
    gradient.swatches = {{"A", "#AA0000"}}; // one colour: sanitising pads it from the presets
    return gradient;
}

// Colours that damagedGradient does not contain, so finding one in a payload shows that it came
// from the padding.
const QList<ColorSwatch> kPresets{{"P1", "#101010"}, {"P2", "#202020"}};

StyleKitPreset kit(FolderShapeOption shape) {
    StyleKitPreset kit;
    kit.name = QStringLiteral("珍珠米");
    kit.colorHex = "#DED1C6";
    kit.gradientConfiguration = damagedGradient();
    kit.shape = shape;
    kit.material = FolderMaterialOption::glass;
    kit.border = FolderBorderOption::dashed;
    kit.decoration = FolderDecorationOption::ribbon;
    kit.textOverlays = {ShapeTextOverlayConfiguration{}};
    return kit;
}

} // namespace

class StylePayloadsTest : public QObject {
    Q_OBJECT
    UserDefaults m_defaults;
    // Built from m_defaults, so it must be declared after it: members are initialised in the order
    // of their declaration.
    AppLanguage m_language{m_defaults, {{"en-US"}, "en_US", QStringLiteral("US")}};

private Q_SLOTS:
    void theDefaultShapeDrawsTheSystemFolderAndKeepsTheGradient() {
        // The value is a variant, and std::get throws if it holds another kind of payload, so a
        // wrong kind cannot pass unnoticed.
        const auto payload = std::get<FolderStyleBatchPayload>(
            stylepayloads::makeStylePayload(kit(FolderShapeOption::defaultFolder), kPresets, m_language)
                .value);
        // The drawing configuration has no default folder shape of its own: it says classic and
        // sets usesSystemShape. The payload's own shape still tells what was chosen.
        QCOMPARE(payload.configuration.shape, FolderShapeOption::classic);
        QVERIFY(payload.configuration.usesSystemShape);
        QCOMPARE(payload.shape, FolderShapeOption::defaultFolder);
        QVERIFY(payload.gradientConfiguration);
        QCOMPARE(*payload.gradientConfiguration, damagedGradient().sanitized(kPresets));
        QVERIFY(kPresets.contains(payload.gradientConfiguration->swatches.last()));
        QCOMPARE(payload.configuration.material, FolderMaterialOption::glass);
        QCOMPARE(payload.configuration.textOverlays.size(), 1);
    }

    void anOwnShapeDropsTheGradient() {
        const auto payload = std::get<FolderStyleBatchPayload>(
            stylepayloads::makeStylePayload(kit(FolderShapeOption::classic), kPresets, m_language).value);
        QVERIFY(!payload.gradientConfiguration);
        // Only this flag tells a chosen classic shape from the default folder, since
        // configuration.shape is classic in both cases.
        QVERIFY(!payload.configuration.usesSystemShape);
        QCOMPARE(payload.configuration.shape, FolderShapeOption::classic);
        QCOMPARE(payload.swatch, (ColorSwatch{QStringLiteral("珍珠米"), "#DED1C6"}));
    }

    void namesFollowTheLanguage() {
        m_language.setPreference(AppLanguagePreference::english);
        QCOMPARE(
            std::get<FolderStyleBatchPayload>(
                stylepayloads::makeStylePayload(kit(FolderShapeOption::soft), kPresets, m_language).value)
                .name,
            m_language.localizedKitName(QStringLiteral("珍珠米")));

        RecentStyleRecord record;
        record.colorHex = "#123456";
        record.shape = FolderShapeOption::defaultFolder;
        // A recent style has no name of its own, so the payload gets a general one in the current
        // language, and its swatch takes the same name.
        const auto recent = std::get<FolderStyleBatchPayload>(
            stylepayloads::makeStylePayload(record, kPresets, m_language).value);
        QCOMPARE(recent.name, QStringLiteral("Recent Style"));
        QCOMPARE(recent.swatch, (ColorSwatch{"Recent Style", "#123456"}));
        QVERIFY(recent.configuration.emojiStickers.isEmpty() && recent.configuration.textOverlays.isEmpty());
        // The default shape keeps a gradient but does not invent one: the record has none, so the
        // payload has none.
        QVERIFY(!recent.gradientConfiguration);
        m_language.setPreference(AppLanguagePreference::chinese);
        // The same record now gives a Chinese name, so the name is made with each payload and not
        // kept in the record.
        QCOMPARE(std::get<FolderStyleBatchPayload>(
                     stylepayloads::makeStylePayload(record, kPresets, m_language).value)
                     .name,
                 QStringLiteral("最近样式"));
    }
};

QB_REGISTER_TEST(StylePayloadsTest);
#include "tst_StylePayloads.moc"
