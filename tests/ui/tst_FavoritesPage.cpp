#include "FavoritesSamples.h"
#include "InterfaceFixture.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace qb;
using qb::test::InterfaceFixture;
namespace samples = qb::test::favoritessamples;

class FavoritesPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void grabs() {
        for (const bool chinese : {false, true}) {
            InterfaceFixture ui({.chinese = chinese});
            samples::fillCollections(ui.model());
            QVERIFY(ui.show());
            ui.model().navigate(WorkspacePage::favorites);
            const QString language = chinese ? QStringLiteral("zh") : QStringLiteral("en");
            for (const QString section :
                 {QStringLiteral("favorites"), QStringLiteral("recent"), QStringLiteral("colors")}) {
                ui.model().setProperty("selectedFavoritesSection", section);
                QTest::qWait(200);
                ui.grab(QStringLiteral("favorites-%1-%2-1600x1020").arg(section, language));
            }
        }
    }
};

QB_REGISTER_TEST(FavoritesPageTest);
#include "tst_FavoritesPage.moc"
