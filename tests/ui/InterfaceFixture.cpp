/*
 * Assembles the app's models around a temporary home and test doubles, and runs the real QML
 * interface on top of them. The constructor builds only the models; the engine and window come
 * with the first create() or show(), and reopen() replaces both while the models live on. Tests
 * then reach items by object name: item() searches the visual tree, and text, isShown, sceneRect
 * and click build on it. Before a window exists, nothing is found.
 */
#include "InterfaceFixture.h"

#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"
#include "support/TestArtifacts.h"
#include "support/TestFolderIconService.h"
#include "ui/InterfaceEngine.h"

#include <QDir>
#include <QQmlComponent>
#include <QSGRendererInterface>
#include <QTest>
#include <utility>

namespace qb::test {
namespace {

// One service, with its image store, serves all fixtures of the process, so whatever it keeps
// carries over from one test to the next.
TestFolderIconService& sharedIconService() {
    static TestFolderIconService service;
    return service;
}

} // namespace

InterfaceFixture::InterfaceFixture(Options options)
    : m_pageFile(options.pageFile)
    , m_urlInterceptor(options.urlInterceptor) {
    // QB_UI_TEST_OPENGL=1 leaves the scene graph to the platform, to run the tests on OpenGL (under
    // Xvfb with QT_QPA_PLATFORM=xcb) as well as on the software renderer.
    static const bool softwareRenderer = [] {
        // Qt wants the graphics API chosen before the first window sets up its scene graph. The
        // static runs this once per process, so changing the variable later has no effect, and any
        // value counts as set, even 0.
        if (!qEnvironmentVariableIsSet("QB_UI_TEST_OPENGL")) {
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        }
        return true;
    }();
    Q_UNUSED(softwareRenderer);
    m_defaults =
        std::make_unique<UserDefaults>(QDir(m_home.configHome()).filePath(QStringLiteral("defaults.json")));
    // Written before AppLanguage is built on these defaults, so the chosen language is there from
    // the start.
    m_defaults->setString(QStringLiteral("Quenterbloom.appLanguagePreference.v1"),
                          options.chinese ? QStringLiteral("chinese") : QStringLiteral("english"));
    // A fixed system locale keeps the results independent of the machine that runs the tests.
    const SystemLocaleSettings system{
        {QStringLiteral("en-US")}, QStringLiteral("en_US"), QStringLiteral("US")};
    m_language = std::make_unique<AppLanguage>(*m_defaults, system);
    // Asks m_language at each call instead of storing the answer, so texts follow a switch of
    // language during a test.
    const UpdateTextLanguage updateLanguage([this] { return m_language->usesChinese(); });
    m_updates = std::make_unique<SoftwareUpdateService>(
        options.info, m_home.path() + QStringLiteral("/Downloads"), updateLanguage);
    m_updateDialog = std::make_unique<UpdateCheckDialog>(*m_updates, m_revealer, updateLanguage);
    // Slots run in the order they were connected, so the service hears of a new language before
    // the dialog that is built on it.
    QObject::connect(m_language.get(), &AppLanguage::changed, m_updates.get(),
                     &SoftwareUpdateService::languageChanged);
    QObject::connect(m_language.get(), &AppLanguage::changed, m_updateDialog.get(),
                     &UpdateCheckDialog::languageChanged);
    m_secrets =
        std::make_unique<SecretStore>(QStringLiteral("org.quenterbloom.tests"), SecretStore::Backend::memory);
    m_accountSession = std::make_unique<AccountSessionStore>(*m_defaults, *m_secrets);
    m_accountService = std::make_unique<AccountService>(AccountServiceConfiguration::fromCandidates(
        {}, {},
        options.accountServiceURL.isEmpty() ? std::nullopt
                                            : std::optional(options.accountServiceURL.toString())));
    // Calling an empty std::function throws, so without a loader the model gets one that returns
    // no themes.
    auto loadThemes =
        options.loadEmojiThemes
            ? options.loadEmojiThemes
            : std::function<QList<EmojiThemeCategory>()>([] { return QList<EmojiThemeCategory>{}; });
    AppModelContext context{.defaults = *m_defaults,
                            .language = *m_language,
                            .clock = m_clock,
                            .iconService = sharedIconService(),
                            .imageStore = sharedIconService().images,
                            .system = system,
                            .loadEmojiThemes = loadThemes,
                            .windowHiding = {}};
    // These are the fixture's own members, so what a test does to them through the fixture reaches
    // the model.
    context.folderPicker = &m_folderPicker;
    context.imagePicker = &m_imagePicker;
    context.colorPanel = &m_colorPanel;
    context.screenColorSampler = &m_screenSampler;
    context.accountService = m_accountService.get();
    context.accountSession = m_accountSession.get();
    m_model = std::make_unique<AppModel>(context);
    m_shell = std::make_unique<ShellModel>(*m_model, *m_updates);
    // Has to happen before a window is shown, because the shell is told of the first frame later,
    // from create().
    if (!options.promptsForAccount) {
        m_shell->suppressInitialAccountPrompt();
    }
}

// The window goes before the engine that runs its bindings, and both go before the members are
// destroyed, so no binding outlives the models it reads. Deleting a null window is harmless.
InterfaceFixture::~InterfaceFixture() {
    delete m_window;
    m_engine.reset();
}

// Creates the window once and returns the same one afterwards. After a failure m_window stays
// null, so the next call tries again with a new engine.
QQuickWindow* InterfaceFixture::create() {
    if (!m_window) {
        m_engine = std::make_unique<QQmlEngine>();
        if (m_urlInterceptor) {
            // Added before anything is loaded, so the interceptor also sees the first URLs.
            m_engine->addUrlInterceptor(m_urlInterceptor);
        }
        interfaceengine::prepare(*m_engine, sharedIconService(), sharedIconService().images, m_engine.get());
        QObject* root = m_pageFile.isEmpty() ? createMainWindow() : createPage();
        // A page file must have a window as its root. Any other root is deleted, and the caller
        // gets null.
        m_window = qobject_cast<QQuickWindow*>(root);
        if (!m_window) {
            delete root;
        } else if (m_pageFile.isEmpty()) {
            // As the app does: the window content counts as shown once its first frame is.
            m_afterFirstFrame = std::make_unique<AfterFirstFrame>(*m_window);
            m_afterFirstFrame->add([this] { m_shell->windowContentAppeared(); });
        }
    }
    return m_window;
}

// Returns null if the window cannot be created, is not exposed in time or does not take the width,
// so callers can test one value.
QQuickWindow* InterfaceFixture::show(int width, int height) {
    if (!create()) {
        return nullptr;
    }
    m_window->resize(width, height);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window)) {
        return nullptr;
    }
    // The offscreen platform applies the size on a later turn of the loop.
    if (!QTest::qWaitFor([&] { return m_window->contentItem()->width() == width; }, 5000)) {
        return nullptr;
    }
    return m_window;
}

QQuickWindow* InterfaceFixture::reopen(int width, int height) {
    // AfterFirstFrame was built on the old window, so it is dropped first. The exchange clears
    // m_window before the delete, which makes show() create a new window over the same models.
    m_afterFirstFrame.reset();
    delete std::exchange(m_window, nullptr);
    return show(width, height);
}

QObject* InterfaceFixture::createMainWindow() {
    return interfaceengine::create(
        *m_engine, QStringLiteral("MainWindow"),
        {{QStringLiteral("appModel"), QVariant::fromValue<QObject*>(m_model.get())},
         {QStringLiteral("shell"), QVariant::fromValue<QObject*>(m_shell.get())},
         {QStringLiteral("updates"), QVariant::fromValue<QObject*>(m_updates.get())},
         {QStringLiteral("updateDialog"), QVariant::fromValue<QObject*>(m_updateDialog.get())}});
}

QObject* InterfaceFixture::createPage() {
    QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(m_pageFile));
    // Initial properties are set before the bindings are first evaluated, so the page never sees a
    // null appModel. It has to declare a property of that name.
    QObject* page = component.createWithInitialProperties(
        {{QStringLiteral("appModel"), QVariant::fromValue<QObject*>(m_model.get())}});
    if (!page) {
        qWarning() << "cannot create" << m_pageFile << component.errorString();
    }
    return page;
}

// Repeater and Loader items hang in the visual tree only, so the search walks child items.
QQuickItem* InterfaceFixture::directChild(QQuickItem* root, const QString& objectName) {
    // Looks one level down only, unlike findItem, which searches the whole tree.
    for (QQuickItem* item : root->childItems()) {
        if (item->objectName() == objectName) {
            return item;
        }
    }
    return nullptr;
}

// Depth first, starting with the root itself. When several items share a name, as a Repeater's
// often do, the first in child order wins, shown or not.
static QQuickItem* findItem(QQuickItem* root, const QString& objectName) {
    if (root->objectName() == objectName) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, objectName)) {
            return found;
        }
    }
    return nullptr;
}

QQuickItem* InterfaceFixture::item(const QString& objectName) const {
    return m_window ? findItem(m_window->contentItem(), objectName) : nullptr;
}

QString InterfaceFixture::text(const QString& objectName) const {
    const QQuickItem* found = item(objectName);
    // A missing item gives a text such as "<missing title>", so a failed comparison tells which
    // name was not found.
    return found ? found->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
}

bool InterfaceFixture::isShown(const QString& objectName) const {
    const QQuickItem* found = item(objectName);
    // isVisible() already takes hidden parents into account; the opacity is the item's own.
    return found && found->isVisible() && found->opacity() > 0;
}

QRectF InterfaceFixture::sceneRect(const QString& objectName) const {
    const QQuickItem* found = item(objectName);
    return found ? found->mapRectToScene(QRectF(0, 0, found->width(), found->height())) : QRectF();
}

void InterfaceFixture::click(const QString& objectName) {
    const QRectF rect = sceneRect(objectName);
    // Missing items and those without width or height fail here. QVERIFY2 returns from click()
    // only, so the calling test function runs on.
    QVERIFY2(rect.isValid(), qPrintable(objectName));
    // The click goes to the window at the item's centre, so whatever lies on top there receives
    // it.
    QTest::mouseClick(m_window, Qt::LeftButton, {}, rect.center().toPoint());
}

// Needs a window that has been created. The name "home" is saved as ui/home.png.
QImage InterfaceFixture::grab(const QString& name) {
    const QImage image = m_window->grabWindow();
    saveArtifact(image, QStringLiteral("ui/%1.png").arg(name));
    return image;
}

} // namespace qb::test
