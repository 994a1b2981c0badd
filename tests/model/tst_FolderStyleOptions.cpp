/*
 * Checks the enums behind the folder style choices: the order of their cases, their stored names,
 * their titles in English and Chinese, their JSON form and their hashing. Test rows carry enum
 * types as plain text, because a Qt Test column has a single type, and small dispatch functions
 * turn that text into the matching template call. The stored names are exact and independent of
 * language, whereas titles depend on the language object passed in.
 */
#include "model/AppLocalization.h"
#include "model/FolderStyleOptions.h"
#include "model/JsonCoding.h"
#include "support/LanguageFixture.h"
#include "support/TestRegistry.h"

#include <QSet>
#include <QStringList>
#include <QTest>

using namespace qb;

namespace {

// The texts follow the order of allCases, so comparing the joined list checks order and
// completeness together with the spelling.
template <typename Enum> QStringList rawValuesOf() {
    QStringList texts;
    for (const Enum value : allCases<Enum>()) {
        texts << rawValue(value);
    }
    return texts;
}

// Any kind not matched above the last line falls through to the favourites sections, which is how
// the "favorites" row gets there. A new enum needs its branch before that line, or its row is
// compared with the wrong list.
QStringList rawValuesOfKind(const QString& kind) {
    if (kind == u"shape") {
        return rawValuesOf<FolderShapeOption>();
    }
    if (kind == u"material") {
        return rawValuesOf<FolderMaterialOption>();
    }
    if (kind == u"border") {
        return rawValuesOf<FolderBorderOption>();
    }
    if (kind == u"decoration") {
        return rawValuesOf<FolderDecorationOption>();
    }
    if (kind == u"stickerSource") {
        return rawValuesOf<StyleStickerSource>();
    }
    return rawValuesOf<FavoritesDisplaySection>();
}

// Unknown raw text yields a marker that matches no expected title, so a misspelt row fails with a
// readable message instead of dereferencing an empty optional.
template <typename Enum> QString titleOfRaw(const QString& raw, const AppLanguage& language) {
    const auto value = fromRawValue<Enum>(raw);
    return value ? title(*value, language) : QStringLiteral("<no case>");
}

// Here the fall-through is the sticker source, unlike in rawValuesOfKind. Favourites sections have
// no branch, so a title row for them would end in the "<no case>" marker.
QString titleOfKind(const QString& kind, const QString& raw, const AppLanguage& language) {
    if (kind == u"shape") {
        return titleOfRaw<FolderShapeOption>(raw, language);
    }
    if (kind == u"material") {
        return titleOfRaw<FolderMaterialOption>(raw, language);
    }
    if (kind == u"border") {
        return titleOfRaw<FolderBorderOption>(raw, language);
    }
    if (kind == u"decoration") {
        return titleOfRaw<FolderDecorationOption>(raw, language);
    }
    return titleOfRaw<StyleStickerSource>(raw, language);
}

} // namespace

class FolderStyleOptionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pins the full list of stored names in order. Adding, renaming or moving a case has
    // to be matched here, and a renamed case would no longer read from JSON saved under its old
    // name.
    void listsEveryCaseInOrder_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("shape") << "shape"
                               << "defaultFolder,classic,soft,geometric,envelope,drawer,ticket";
        QTest::newRow("material") << "material"
                                  << "none,frosted,pearl,paper,glass,acrylic,fabric";
        QTest::newRow("border") << "border"
                                << "none,fine,double,dashed,embossed,shadow";
        QTest::newRow("decoration") << "decoration"
                                    << "none,flower,emoji,badge,ribbon,sticker,corner";
        QTest::newRow("sticker source") << "stickerSource"
                                        << "library,systemEmoji";
        QTest::newRow("favourites section") << "favorites"
                                            << "favorites,recent,colors";
    }
    void listsEveryCaseInOrder() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QCOMPARE(rawValuesOfKind(kind).join(u','), expected);
    }

    // Reading does no trimming and no case folding, and it does not accept titles: "Layered" is
    // what users see for classic, yet it is refused.
    void readsOnlyExactCaseNames_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::newRow("case name") << "classic" << true;
        QTest::newRow("capitalised") << "Classic" << false;
        QTest::newRow("title text") << "Layered" << false;
        QTest::newRow("padded") << " classic" << false;
        // Empty text gives no value; it does not stand for a "none" or default case.
        QTest::newRow("empty") << "" << false;
    }
    void readsOnlyExactCaseNames() {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        const auto shape = fromRawValue<FolderShapeOption>(text);
        QCOMPARE(shape.has_value(), reads);
        // The only accepted row is "classic", so the expected case can be fixed here. Another
        // accepted name would need a column for its case.
        if (shape) {
            QCOMPARE(*shape, FolderShapeOption::classic);
        }
    }

    // Several rows are chosen because the title cannot be guessed from the stored name, such as
    // geometric shown as "System" and classic as "Layered". That guards against building titles
    // from raw names.
    void titlesFollowTheLanguageInForce_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("geometric shape") << "shape"
                                         << "geometric"
                                         << "System" << QString::fromUtf8("系统");
        QTest::newRow("classic shape") << "shape"
                                       << "classic"
                                       << "Layered" << QString::fromUtf8("层叠");
        QTest::newRow("acrylic material") << "material"
                                          << "acrylic"
                                          << "Acrylic" << QString::fromUtf8("亚克力");
        QTest::newRow("double border") << "border"
                                       << "double"
                                       << "Double Border" << QString::fromUtf8("双描边");
        QTest::newRow("shadow border") << "border"
                                       << "shadow"
                                       << "Shadow Edge" << QString::fromUtf8("描边阴影");
        QTest::newRow("emoji decoration") << "decoration"
                                          << "emoji"
                                          << "Emoji Icons" << QString::fromUtf8("Emoji 图标");
        QTest::newRow("corner decoration") << "decoration"
                                           << "corner"
                                           << "Corner Tag" << QString::fromUtf8("角标");
        QTest::newRow("system emoji source") << "stickerSource"
                                             << "systemEmoji"
                                             << "System Emoji" << QString::fromUtf8("系统 Emoji");
    }
    void titlesFollowTheLanguageInForce() {
        QFETCH(QString, kind);
        QFETCH(QString, raw);
        QFETCH(QString, english);
        QFETCH(QString, chinese);
        // The fixture is passed wherever an AppLanguage is expected, and it starts in English.
        qb::test::LanguageFixture language(QStringLiteral("english"));
        QCOMPARE(titleOfKind(kind, raw, language), english);
        // The same object is switched and asked again, so a title kept from the first call would
        // fail the second comparison.
        language.set(QStringLiteral("chinese"));
        QCOMPARE(titleOfKind(kind, raw, language), chinese);
    }

    // Enums are written to JSON as their raw text, never as an index. Decoding therefore refuses
    // the number 1 as well as unknown names and names in the wrong case.
    void codesAsRawTextInJson() {
        QCOMPARE(toJsonValue(StyleStickerSource::systemEmoji), QJsonValue(QStringLiteral("systemEmoji")));
        QCOMPARE(toJsonValue(FolderBorderOption::doubleBorder), QJsonValue(QStringLiteral("double")));
        QCOMPARE(JsonCoding<FolderMaterialOption>::decode(QStringLiteral("frosted")),
                 std::optional(FolderMaterialOption::frosted));
        QVERIFY(!JsonCoding<FolderMaterialOption>::decode(QStringLiteral("velvet")));
        QVERIFY(!JsonCoding<FolderMaterialOption>::decode(QStringLiteral("Frosted")));
        QVERIFY(!JsonCoding<FolderMaterialOption>::decode(1));
    }

    void hashesEqualCasesAlike() {
        // Classic is listed twice, so three values go in and two remain. This needs both qHash and
        // equality to agree for the enum.
        const QSet<FolderShapeOption> shapes{FolderShapeOption::classic, FolderShapeOption::classic,
                                             FolderShapeOption::ticket};
        QCOMPARE(shapes.size(), 2);
        QVERIFY(shapes.contains(FolderShapeOption::ticket));
    }
};

QB_REGISTER_TEST(FolderStyleOptionsTest);
#include "tst_FolderStyleOptions.moc"
