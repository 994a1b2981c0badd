#include "appmodel/AppModel.h"
#include "catalog/EmojiThemeCatalog.h"
#include "model/AppLanguage.h"
#include "platform/AppBundle.h"
#include "platform/Clock.h"
#include "platform/SystemLocale.h"
#include "platform/UserDefaults.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"
#include "ui/shell/MainWindow.h"

#include <QApplication>
#include <clocale>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "");
    QApplication::setApplicationName(QStringLiteral("Quenterbloom"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quenterbloom"));
    QApplication::setDesktopFileName(QString::fromLatin1(qb::AppBundle::bundleIdentifier));
    QApplication::setApplicationVersion(qb::AppBundle::shortVersion());

    // The composition root: every service is made here once and handed down.
    qb::UserDefaults& defaults = qb::UserDefaults::standard();
    const qb::SystemLocaleSettings system = qb::SystemLocale::current();
    qb::AppLanguage language(defaults, system);
    qb::SystemClock clock;
    qb::FolderIconService iconService;
    qb::AppModel model(qb::AppModelContext{defaults, language, clock, iconService,
                                           qb::EmojiAssetStore::shared(), system,
                                           [&language] { return qb::EmojiThemeCatalog::load(language); }});

    qb::MainWindow window;
    window.show();
    return app.exec();
}
