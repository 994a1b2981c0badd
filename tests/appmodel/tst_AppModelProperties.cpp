/*
 * Reads and writes AppModel by property name through Qt's meta-object system, so a missing,
 * renamed or silent property fails here and not in a page. One test walks the meta-object, a
 * table-driven one compares start values, and another writes texts and looks at the typed state
 * behind them. The last checks that a list model's rows follow a language change. Each test
 * function and each table row builds its own fixture, so no state passes between them.
 */
#include "support/AppModelFixture.h"
#include "support/TestRegistry.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

using namespace qb;

// What the interface sees: the published properties by name, as QML reads and writes them.
class AppModelPropertiesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPropertyNotifiesOrIsConstant() {
        test::AppModelFixture fixture;
        const QMetaObject* meta = fixture.model().metaObject();
        // Every face's properties, not only those AppModel declares itself.
        for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // A QML binding is evaluated again only on a notify signal, so a property with neither
            // mark would be read once and then go stale. The name serves as the failure message.
            QVERIFY2(property.hasNotifySignal() || property.isConstant(), property.name());
        }
    }

    void startValuesByName_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("page") << QByteArray("currentPage") << QVariant(QStringLiteral("home"));
        QTest::newRow("mode") << QByteArray("mode") << QVariant(QStringLiteral("colorize"));
        QTest::newRow("home mode") << QByteArray("homeColorApplicationMode")
                                   << QVariant(QStringLiteral("solid"));
        QTest::newRow("shape") << QByteArray("selectedShape") << QVariant(QStringLiteral("classic"));
        QTest::newRow("section") << QByteArray("selectedFavoritesSection")
                                 << QVariant(QStringLiteral("favorites"));
        QTest::newRow("language") << QByteArray("appLanguagePreference") << QVariant(QStringLiteral("auto"));
        // The preference stays "auto" while the language in force is already resolved, here to
        // English.
        QTest::newRow("in force") << QByteArray("effectiveAppLanguage")
                                  << QVariant(QStringLiteral("english"));
        QTest::newRow("country") << QByteArray("storeCountryCode") << QVariant(QStringLiteral("US"));
        QTest::newRow("headline") << QByteArray("headline")
                                  << QVariant(QStringLiteral("Drop folders to apply the current color"));
        QTest::newRow("badge") << QByteArray("selectedBadgeText")
                               << QVariant(QStringLiteral("Rose Ash · #B67A94"));
        // The dot asks startValuesByName for a second step: presetSwatches yields the list model,
        // and count is then read from that.
        QTest::newRow("preset count") << QByteArray("presetSwatches.count") << QVariant(33);
        QTest::newRow("recent colours") << QByteArray("recentUsedSwatches.count") << QVariant(1);
        QTest::newRow("no deletion") << QByteArray("hasPendingDeletion") << QVariant(false);
    }
    void startValuesByName() {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, expected);
        test::AppModelFixture fixture;
        QObject* object = &fixture.model();
        const QList<QByteArray> path = name.split('.');
        QVariant value = object->property(path.first());
        if (path.size() == 2) {
            // Only a property holding a RecordListModel* may stand before the dot: value() gives
            // null for another type, and the call would crash instead of failing.
            value = value.value<RecordListModel*>()->property(path.last());
        }
        QCOMPARE(value, expected);
    }

    // Writes from the pages: the pickers record an undo step first; unknown texts are ignored.
    void writesFromThePages() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        QSignalSpy derived(&model, &AppModel::derivedStateChanged);

        // setProperty returns true only for a declared property; an unknown name would become a
        // dynamic property and return false.
        QVERIFY(model.setProperty("mode", QStringLiteral("restore")));
        QCOMPARE(model.workspace().mode(), ActionMode::restore);
        QVERIFY(derived.count() > 0);
        model.setProperty("mode", QStringLiteral("sideways"));
        QCOMPARE(model.workspace().mode(), ActionMode::restore);

        model.setProperty("selectedShape", QStringLiteral("ticket"));
        QCOMPARE(model.styleDraft().selectedShape(), FolderShapeOption::ticket);
        QVERIFY(model.property("canUndoStyleStep").toBool());
        // One write made one undo step, so a single undo leads from ticket back to classic.
        model.undoStyleStep();
        QCOMPARE(model.property("selectedShape"), QVariant(QStringLiteral("classic")));

        model.setProperty("selectedFavoritesSection", QStringLiteral("colors"));
        QCOMPARE(model.favorites().selectedFavoritesSection(), FavoritesDisplaySection::colors);
    }

    // The home colour's display name in the row of a colour list follows the language.
    void listRowsFollowTheLanguage() {
        test::AppModelFixture fixture;
        AppModel& model = fixture.model();
        auto* list = model.property("recentUsedSwatches").value<RecordListModel*>();
        const int displayName = list->roleNames().key("displayName");
        QCOMPARE(list->data(list->index(0), displayName), QVariant(QStringLiteral("Rose Ash")));
        // The spy starts after the first read. The list has one row, so the switch must signal
        // exactly once.
        QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
        model.setAppLanguagePreference(QStringLiteral("chinese"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(list->data(list->index(0), displayName), QVariant(QStringLiteral("玫瑰灰")));
    }
};

// Q_OBJECT in a .cpp file needs its generated moc file included after the class.
QB_REGISTER_TEST(AppModelPropertiesTest);
#include "tst_AppModelProperties.moc"
