#pragma once

#include "account/AccountService.h"
#include "account/AccountSessionStore.h"
#include "appmodel/AppModel.h"
#include "appmodel/updates/SoftwareUpdateService.h"
#include "appmodel/updates/UpdateCheckDialog.h"
#include "model/AppLanguage.h"
#include "platform/desktop/FileRevealer.h"
#include "platform/desktop/SecretStore.h"
#include "platform/settings/UserDefaults.h"
#include "support/FakeColorPanel.h"
#include "support/FakeFolderPicker.h"
#include "support/FakeImagePicker.h"
#include "support/FakeScreenColorSampler.h"
#include "support/IsolatedHome.h"
#include "support/ManualClock.h"
#include "ui/AfterFirstFrame.h"
#include "ui/shell/ShellModel.h"

#include <QJsonObject>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

namespace qb::test {

// The main window as the app builds it, on a real application model over a settings file in a
// temporary home, drawn by Qt Quick's software renderer (on OpenGL with QB_UI_TEST_OPENGL set). Items are
// found by objectName.
class InterfaceFixture {
public:
    struct Options {
        bool chinese = false;
        QJsonObject info{}; // the info dictionary the update service reads
        // A QML file (a Window taking `appModel`) shown instead of the main window, for test-only pages.
        QString pageFile{};
        // The emoji theme catalogue the model loads; none unless a test gives one.
        std::function<QList<EmojiThemeCategory>()> loadEmojiThemes{};
        // The account server the dialogs talk to; none by default (requests fail as unavailable).
        QUrl accountServiceURL{};
        // The window opens the sign-in dialog at start when no account is stored, as the app does.
        bool promptsForAccount = false;
        // Sees every address the engine reads QML from, from before the window is made.
        QQmlAbstractUrlInterceptor* urlInterceptor = nullptr;
    };

    explicit InterfaceFixture(Options options);
    InterfaceFixture()
        : InterfaceFixture(Options{}) {}
    ~InterfaceFixture();

    UserDefaults& defaults() { return *m_defaults; }
    AppLanguage& language() { return *m_language; }
    AppModel& model() { return *m_model; }
    ShellModel& shell() { return *m_shell; }
    SoftwareUpdateService& updates() { return *m_updates; }
    UpdateCheckDialog& updateDialog() { return *m_updateDialog; }
    QStringList& revealed() { return m_revealer.shown; }
    // The dialogs the model opens, answered by the test in the user's place.
    FakeFolderPicker& folderPicker() { return m_folderPicker; }
    FakeImagePicker& imagePicker() { return m_imagePicker; }
    FakeColorPanel& colorPanel() { return m_colorPanel; }
    FakeScreenColorSampler& screenSampler() { return m_screenSampler; }
    SecretStore& secrets() { return *m_secrets; }
    AccountSessionStore& accountSession() { return *m_accountSession; }

    // Builds the window without showing it, as the app does before its first frame.
    QQuickWindow* create();
    // Shows the window (built first if need be) at the given size and waits until it is drawn.
    QQuickWindow* show(int width = 1600, int height = 1020);
    QQuickWindow* window() const { return m_window; }
    // Closes the window and shows a new one over the same model, in the state the model keeps.
    QQuickWindow* reopen(int width, int height);

    QQuickItem* item(const QString& objectName) const;
    // The item's `text`, or a note naming it when there is no such item.
    QString text(const QString& objectName) const;
    // The direct child item of `root` with that name, for parts of a control that share names.
    static QQuickItem* directChild(QQuickItem* root, const QString& objectName);
    // True when the item exists and it and all its parents are visible.
    bool isShown(const QString& objectName) const;
    // A left click in the middle of the item.
    void click(const QString& objectName);
    // The item's rectangle in window coordinates.
    QRectF sceneRect(const QString& objectName) const;
    // Saves the window under test-artifacts/ui/<name>.png and returns the image.
    QImage grab(const QString& name);

private:
    QObject* createMainWindow();
    QObject* createPage();

    struct RecordingRevealer : FileRevealer {
        void reveal(const QString& path) override { shown << path; }
        QStringList shown;
    };

    IsolatedHome m_home;
    ManualClock m_clock;
    std::unique_ptr<UserDefaults> m_defaults;
    std::unique_ptr<AppLanguage> m_language;
    RecordingRevealer m_revealer;
    FakeFolderPicker m_folderPicker;
    FakeImagePicker m_imagePicker;
    FakeColorPanel m_colorPanel;
    FakeScreenColorSampler m_screenSampler;
    std::unique_ptr<SoftwareUpdateService> m_updates;
    std::unique_ptr<UpdateCheckDialog> m_updateDialog;
    std::unique_ptr<SecretStore> m_secrets;
    std::unique_ptr<AccountSessionStore> m_accountSession;
    std::unique_ptr<AccountService> m_accountService;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<ShellModel> m_shell;
    std::unique_ptr<QQmlEngine> m_engine;
    QString m_pageFile;
    QQmlAbstractUrlInterceptor* m_urlInterceptor = nullptr;
    QQuickWindow* m_window = nullptr;
    std::unique_ptr<AfterFirstFrame> m_afterFirstFrame;
};

} // namespace qb::test
