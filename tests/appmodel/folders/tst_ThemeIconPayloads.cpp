/*
 * Checks which picture and which recorded icon result from applying the cover of an emoji theme.
 * Small themes built by the helpers go through coverIconApply row by row, and the payload is
 * unpacked and compared with the expected image path and recent icon. A theme with neither a
 * representative nor items is checked apart, because it gives no result to unpack.
 */
#include "appmodel/folders/ThemeIconPayloads.h"
#include "model/AppLanguage.h"
#include "platform/settings/UserDefaults.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;

namespace {

EmojiThemeIcon item(const QString& name) {
    return {"/themes/cloud/" + name, name, "/themes/cloud/" + name, "cloud"};
}

EmojiThemeCategory payloadTheme(std::optional<QString> representative, QList<EmojiThemeIcon> items) {
    EmojiThemeCategory category;
    category.id = "cloud";
    category.title = "Cloud";
    category.representativeIconPath = std::move(representative);
    category.items = std::move(items);
    return category;
}

} // namespace

class ThemeIconPayloadsTest : public QObject {
    Q_OBJECT
    UserDefaults m_defaults;
    // Built from m_defaults, so it has to stay declared after it: members are initialised in
    // declaration order.
    AppLanguage m_language{m_defaults, {{"en-US"}, "en_US", QStringLiteral("US")}};

private Q_SLOTS:
    void coverIconPicksItsPictureAndTheIconToRecord() {
        m_language.setPreference(AppLanguagePreference::english);
        struct Case {
            const char* name;
            EmojiThemeCategory theme;
            QString imagePath;
            std::optional<QString> recentIconID;
        };
        // The image follows the representative when there is one, but the recorded icon must be
        // one of the items. With cover.png over a.png and b.png, the image is cover.png and a.png
        // is recorded.
        const QList<Case> cases{
            {"representative matches the second item",
             payloadTheme("/themes/cloud/b.png", {item("a.png"), item("b.png")}), "/themes/cloud/b.png",
             "/themes/cloud/b.png"},
            {"representative matches no item",
             payloadTheme("/themes/cover.png", {item("a.png"), item("b.png")}), "/themes/cover.png",
             "/themes/cloud/a.png"},
            {"no representative: the first item", payloadTheme(std::nullopt, {item("a.png"), item("b.png")}),
             "/themes/cloud/a.png", "/themes/cloud/a.png"},
            {"no items", payloadTheme("/themes/cover.png", {}), "/themes/cover.png", std::nullopt},
        };
        for (const Case& c : cases) {
            const auto apply = themeiconpayloads::coverIconApply(c.theme, m_language);
            // A failed check leaves the slot here, so the dereference below needs no guard of its
            // own.
            QVERIFY2(apply, c.name);
            const auto& asset = std::get<FolderApplyPayload::EmojiAsset>(apply->payload.value);
            QCOMPARE(asset.name, QStringLiteral("Cloud Cover Icon"));
            QCOMPARE(asset.imagePath, c.imagePath);
            QCOMPARE(asset.recentIcon ? std::optional(asset.recentIcon->id) : std::nullopt, c.recentIconID);
            // Holds for the row without items too, where both sides are empty.
            QCOMPARE(apply->selectedIcon, asset.recentIcon);
        }
        QVERIFY(!themeiconpayloads::coverIconApply(payloadTheme(std::nullopt, {}), m_language));
    }
};

QB_REGISTER_TEST(ThemeIconPayloadsTest);
#include "tst_ThemeIconPayloads.moc"
