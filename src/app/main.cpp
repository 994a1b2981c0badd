#include "account/AccountService.h"
#include "account/AccountSessionStore.h"
#include "appmodel/AppModel.h"
#include "appmodel/updates/SoftwareUpdateService.h"
#include "appmodel/updates/UpdateCheckDialog.h"
#include "catalog/EmojiThemeCatalog.h"
#include "model/AppLanguage.h"
#include "platform/Clock.h"
#include "platform/desktop/AppBundle.h"
#include "platform/desktop/EndingSignals.h"
#include "platform/desktop/SecretStore.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/files/FileSizeLimit.h"
#include "platform/folders/FileSystemNotifier.h"
#include "platform/metadata/GioSessionBus.h"
#include "platform/settings/UserDefaults.h"
#include "platform/text/QtTranslations.h"
#include "platform/text/SystemLocale.h"
#include "platform/text/WebFontFilter.h"
#include "platform/updates/Updater.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"
#include "render/images/ImageFileDecoder.h"
#include "render/pixels/SerialPainting.h"
#include "ui/AfterFirstFrame.h"
#include "ui/FirstFrameImage.h"
#include "ui/InterfaceEngine.h"
#include "ui/StartUpTrace.h"
#include "ui/UiLogging.h"
#include "ui/adapters/AppWindowHiding.h"
#include "ui/adapters/DialogColorPanel.h"
#include "ui/adapters/FileDialogFolderPicker.h"
#include "ui/adapters/FileDialogImagePicker.h"
#include "ui/adapters/FileManagerRevealer.h"
#include "ui/adapters/ScreenGrabColorSampler.h"
#include "ui/controls/FirstFrameTypefaces.h"
#include "ui/home/HomePagePresenter.h"
#include "ui/shell/AppEnding.h"
#include "ui/shell/FirstAppearanceActivation.h"
#include "ui/shell/ShellModel.h"
#include "ui/shell/WindowActivation.h"
#include "ui/shell/WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QUrl>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

// Start-up measures: what each buys on the way from exec to the first frame, and how to turn it off.
// tools/startup-timer (make startup-time) times the app against a bare Qt Quick window, both under a
// session bus as a desktop session runs them; compare two builds side by side with --app/--minimal.
// - Qt's libraries linked first (QB_FIRST_LOADED in src/app/CMakeLists.txt): the dynamic loader
//   finds most symbols in the first library it asks, about 5 ms. Off: drop that link option.
// - Web font files left out (webfonts::leaveOut, on a thread while Qt connects to the display):
//   FreeType no longer unpacks the symbol font's WOFF2, 17 ms. Off: remove the fontList thread.
// - The first frame's typefaces opened while QML's loader thread reads the interface
//   (interfaceengine::startLoading, firstframetypefaces::open), and Qt's pool threads started then
//   (pixels::startPoolThreads): work done in a wait. Off: remove those calls.
// - The home stage's folder picture rendered into the icon service's cache in the same wait
//   (HomePagePresenter::stageImage), rather than while the page is made. Off: remove that block.
// - Pictures of painted items and soft shadows painted once each, ahead over Qt's pool as the frame
//   synchronises (ui/controls ScenePaintedItem, SoftShadowItem); not switched here.
// - The image the window draws into and shares with the X server, faulted in on a thread of its
//   own as the first frame synchronises (faultInFirstFrameImage): the software frame step 48 -> 36 ms
//   under a session bus. Qt does not say where the image is, so mappings sized like it are read from
//   /proc/self/maps; faulting in writes no byte. Off: remove the call after markFirstFrame.
// - Other pages read when first shown (PageArea.qml), dialogs made when they open (FileLoader.qml).
// - No session bus call before the first frame: the Secret Service check and the colour portal's
//   connection are made on first use; the sign-in prompt, the preview warm-up and the folder
//   icons' preparation run after the frame (afterFirstFrame below). Off: run a step before the
//   window is shown instead.
int main(int argc, char** argv) {
    qb::startuptrace::mark("main");
    qb::file_size_limit::makeWritesPastItFail();
    // Before any library can open a bus connection of GLib's: a bus that goes away ends no batch.
    qb::GioSessionBus::keepRunningWhenClosed();
    // Before anything reads a picture, and before Qt takes the launcher's token from the environment.
    qb::ImageFileDecoder::installAllocationLimit();
    const QByteArray activationToken = qb::SingleInstance::activationTokenFromEnvironment();
    // Fontconfig reads its font list on a thread of its own while Qt connects to the display;
    // nothing asks for a font before the join.
    std::thread fontList(qb::webfonts::leaveOut);
    QApplication app(argc, argv);
    fontList.join();
    std::setlocale(LC_ALL, "");
    QApplication::setApplicationName(QStringLiteral("Quenterbloom"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quenterbloom"));
    QApplication::setDesktopFileName(QString::fromLatin1(qb::AppBundle::bundleIdentifier));
    QApplication::setApplicationVersion(qb::AppBundle::shortVersion());
    qb::startuptrace::mark("application");
    // One running copy per graphical session: a later start brings the running one's window to the
    // front and ends. When that copy does not answer (hung or stopped), this start opens a window of
    // its own; settings writes merge, so two copies are safe. The start-up timer's runs may share the
    // runtime folder with a copy the person has open, so they stay out of it.
    const bool timedStartUp = qEnvironmentVariableIsSet("QUENTERBLOOM_STARTUP_PROBE");
    qb::SingleInstance runningCopy(qb::SingleInstance::sessionScopedName(
        QString::fromLatin1(qb::AppBundle::bundleIdentifier), QProcessEnvironment::systemEnvironment()));
    if (!timedStartUp && !runningCopy.claim()) {
        if (runningCopy.handOver(activationToken)) {
            return 0;
        }
        qCWarning(qb::qbUi) << "the running copy did not answer; this start opens a window of its own";
    }
    qb::startuptrace::mark("single-instance");

    // The composition root: every service is made here once and handed down.
    qb::UserDefaults& defaults = qb::UserDefaults::standard();
    const qb::SystemLocaleSettings system = qb::SystemLocale::current();
    qb::AppLanguage language(defaults, system);
    // Qt's own texts (file dialogs, standard buttons) follow the language in force.
    qb::QtTranslations qtTranslations([&language] { return language.usesChinese(); });
    QObject::connect(&language, &qb::AppLanguage::changed, &qtTranslations,
                     &qb::QtTranslations::languageChanged);
    qb::startuptrace::mark("settings-language");
    qb::SystemClock clock;
    qb::EmojiAssetStore imageStore;
    qb::FileSystemNotifier notifier;
    qb::FolderIconService iconService(imageStore, notifier);
    iconService.prepareReferenceInBackground();
    qb::FileManagerRevealer revealer;
    const qb::UpdateTextLanguage updateLanguage([&language] { return language.usesChinese(); });
    qb::startuptrace::mark("icon-service");

    // The update service exists before the window and its model, so its quiet check starts first.
    qb::SoftwareUpdateService updates(qb::AppBundle::infoDictionary(),
                                      QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                                      updateLanguage);
    qb::UpdateCheckDialog updateDialog(updates, revealer, updateLanguage);
    QObject::connect(&language, &qb::AppLanguage::changed, &updates,
                     &qb::SoftwareUpdateService::languageChanged);
    QObject::connect(&language, &qb::AppLanguage::changed, &updateDialog,
                     &qb::UpdateCheckDialog::languageChanged);
    qb::startuptrace::mark("update-service");

    // The session token lives in the Secret Service (in memory only when none answers).
    qb::SecretStore secrets(QString::fromLatin1(qb::AppBundle::bundleIdentifier));
    qb::AccountSessionStore accountSession(defaults, secrets);
    qb::AccountService accountService(qb::AccountServiceConfiguration::current(defaults));
    qb::startuptrace::mark("account-service");

    qb::FileDialogImagePicker imagePicker;
    qb::FileDialogFolderPicker folderPicker;
    qb::DialogColorPanel colorPanel;
    qb::DesktopColorSampler screenColorSampler;
    qb::AppWindowHiding windowHiding;
    const qb::AppModelContext context{
        .defaults = defaults,
        .language = language,
        .clock = clock,
        .iconService = iconService,
        .imageStore = imageStore,
        .system = system,
        .loadEmojiThemes = [&language] { return qb::EmojiThemeCatalog::load(language); },
        .folderPicker = &folderPicker,
        .imagePicker = &imagePicker,
        .colorPanel = &colorPanel,
        .screenColorSampler = &screenColorSampler,
        .windowHiding = {[&windowHiding] { windowHiding.hide(); },
                         [&windowHiding] { windowHiding.restore(); }},
        .accountService = &accountService,
        .accountSession = &accountSession};
    qb::AppModel model(context);
    qb::startuptrace::mark("app-model");
    qb::ShellModel shell(model, updates);
    qb::startuptrace::mark("shell-model");
    // Queued: the key or menu item that asked finishes before the windows close.
    QObject::connect(&shell, &qb::ShellModel::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    // A logout, `kill`, a service manager, Ctrl+C or a closed terminal ends the app as Quit does.
    qb::EndingSignals endingSignals;
    QObject::connect(&endingSignals, &qb::EndingSignals::endRequested, &shell, &qb::ShellModel::quit);

    QQmlEngine engine;
    qb::interfaceengine::prepare(engine, iconService, imageStore, &app);
    qb::startuptrace::mark("qml-engine");
    // The loader thread reads the interface while the GUI thread, which would wait for it, opens
    // the typefaces the first frame draws with and has the pool's threads started for its pictures.
    const std::unique_ptr<QQmlComponent> loading =
        qb::interfaceengine::startLoading(engine, QStringLiteral("MainWindow"));
    qb::firstframetypefaces::open(language.usesChinese());
    qb::pixels::startPoolThreads();
    qb::startuptrace::mark("typefaces");
    // And renders the stage's folder picture into the icon service's cache, which the home page
    // would otherwise render as it is made.
    {
        qb::HomePagePresenter stage;
        stage.setAppModel(&model);
        stage.stageImage();
    }
    qb::startuptrace::mark("stage-image");
    std::unique_ptr<QObject> root(qb::interfaceengine::create(
        engine, QStringLiteral("MainWindow"),
        {{QStringLiteral("appModel"), QVariant::fromValue<QObject*>(&model)},
         {QStringLiteral("shell"), QVariant::fromValue<QObject*>(&shell)},
         {QStringLiteral("updates"), QVariant::fromValue<QObject*>(&updates)},
         {QStringLiteral("updateDialog"), QVariant::fromValue<QObject*>(&updateDialog)}}));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        return 1;
    }
    qb::FirstAppearanceActivation activation;
    QObject::connect(window, &QWindow::visibleChanged, &activation, [&activation](bool visible) {
        if (visible) {
            activation.windowContentShown();
        }
    });
    QObject::connect(
        &runningCopy, &qb::SingleInstance::activationRequested, window,
        [window](const QByteArray& token) { qb::windowactivation::bringToFront(window, token); });
    qb::AfterFirstFrame afterFirstFrame(*window);
    qb::startuptrace::markFirstFrame(*window);
    qb::faultInFirstFrameImage(*window);
    if (timedStartUp) {
        // For tools/startup-timer: report the first frame and leave without the teardown.
        afterFirstFrame.add([] {
            std::fputs("first-frame-shown\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        });
    }
    afterFirstFrame.add([] { qCInfo(qb::qbUi) << "the window's first frame is shown"; });
    // The sign-in prompt opens over the first frame rather than holding it back.
    afterFirstFrame.add([&shell] { shell.windowContentAppeared(); });
    afterFirstFrame.add([&model] { model.warmHomePreviewCache(); });
    afterFirstFrame.add([&model] { model.prepareFolderIcons(); });
    if (qEnvironmentVariableIsSet("QUENTERBLOOM_QUIT_PROBE")) {
        // For the quit test: quit as Ctrl+Q does once the window is up.
        afterFirstFrame.add([&shell] { shell.quit(); });
    }
    if (qEnvironmentVariableIsSet("QUENTERBLOOM_DROP_PROBE")) {
        // For the batch tests: drop the folders it lists (separated as in PATH) once the window is up.
        afterFirstFrame.add([&model] {
            QList<QUrl> folders;
            for (const QString& path : qEnvironmentVariable("QUENTERBLOOM_DROP_PROBE")
                                           .split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
                folders << QUrl::fromLocalFile(path);
            }
            model.handleDrop(folders);
        });
    }
    if (qEnvironmentVariableIsSet("QUENTERBLOOM_KEYCHAIN_PROBE")) {
        // For the bus test: ask the keychain once the window is up, as a sign-in's end does.
        afterFirstFrame.add([&secrets] {
            secrets.read(QStringLiteral("keychain-probe"),
                         [](const std::optional<QString>&) { qCInfo(qb::qbUi) << "the keychain answered"; });
        });
    }
    folderPicker.setParentWindow(window);
    imagePicker.setParentWindow(window);
    qb::WindowPlacement placement(defaults);
    placement.showAsLeft(*window);
    qb::startuptrace::mark("window-shown");
    qb::AppEnding ending(defaults, [](int exitCode) { std::_Exit(exitCode); });
    ending.addFinishingStep([&placement] { placement.save(); });
    // The batch under way stops at its next folder: no folder is left half changed.
    ending.addFinishingStep([&model] { model.finishFolderBatches(); });
    // A half-done download leaves no partial file behind.
    ending.addFinishingStep([&updates] {
        if (qb::Updater* updater = updates.updater()) {
            updater->cancel();
        }
    });
    const int result = app.exec();
    ending.end(result);
    return result;
}
