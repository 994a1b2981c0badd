#include "InterfaceFixture.h"
#include "support/TestRegistry.h"
#include "ui/AfterFirstFrame.h"
#include "ui/InterfaceEngine.h"
#include "ui/controls/FirstFrameTypefaces.h"
#include "ui/controls/Symbols.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>
#include <functional>

using namespace qb;

namespace {

QString describedFont(const QFont& font) {
    return QStringLiteral("%1 %2 at %3 px").arg(font.family()).arg(font.weight()).arg(font.pixelSize());
}

// Every text and symbol the window has made, shown or not (each is laid out), by the typeface,
// weight and size it draws with.
QStringList shownFonts(QQuickWindow* window) {
    QStringList fonts;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        const QVariant font = item->property("font");
        if (font.metaType() == QMetaType::fromType<QFont>() && !item->property("text").toString().isEmpty()) {
            fonts.append(describedFont(font.value<QFont>()));
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    visit(window->contentItem());
    fonts.removeDuplicates();
    return fonts;
}

} // namespace

class FirstFrameTypefacesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The typefaces opened while the interface loads are those home's first frame draws with, in
    // either language: one the list misses is opened while the page is made, one too many for nothing.
    void theListIsWhatTheFirstFrameDraws_data() {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("en") << false;
        QTest::newRow("zh") << true;
    }
    void theListIsWhatTheFirstFrameDraws() {
        QFETCH(bool, chinese);
        test::InterfaceFixture::Options options;
        options.chinese = chinese;
        test::InterfaceFixture ui(options);
        QQuickWindow* window = ui.create();
        QVERIFY(window);
        AfterFirstFrame afterFirstFrame(*window);
        QStringList shown;
        afterFirstFrame.add([&] { shown = shownFonts(window); });
        QVERIFY(ui.show());
        QTRY_VERIFY(!shown.isEmpty());

        QStringList listed;
        for (const QFont& font : firstframetypefaces::fonts()) {
            listed.append(describedFont(font));
        }
        QStringList missing = shown;
        missing.removeIf([&](const QString& font) { return listed.contains(font); });
        QVERIFY2(missing.isEmpty(), qPrintable("not opened ahead: " + missing.join(", ")));
        QStringList unused = listed;
        unused.removeIf([&](const QString& font) { return shown.contains(font); });
        QVERIFY2(unused.isEmpty(), qPrintable("opened for nothing: " + unused.join(", ")));
    }

    // The main window can be loaded ahead; a type the module lacks cannot.
    void loadingStartsAheadOnlyForTypesOfTheModule() {
        test::InterfaceFixture ui;
        QQmlEngine& engine = *qmlEngine(ui.create());
        const std::unique_ptr<QQmlComponent> loading =
            interfaceengine::startLoading(engine, QStringLiteral("MainWindow"));
        QVERIFY(loading);
        QTRY_VERIFY(!loading->isLoading());
        QVERIFY2(loading->isReady(), qPrintable(loading->errorString()));
        QVERIFY(!interfaceengine::startLoading(engine, QStringLiteral("NoSuchWindow")));
    }
};

QB_REGISTER_TEST(FirstFrameTypefacesTest);
#include "tst_FirstFrameTypefaces.moc"
