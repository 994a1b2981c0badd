/*
 * Serves the main window's page, header, rail, account and menu state to the views, mostly derived
 * on each read from the app model, the stored settings and the language in force. The constructor
 * turns changes in those sources into this class's own signals, on which bound properties are read
 * again. Only a little is kept here: the state of the account and About dialogs, and whether the
 * window's content and the first sign-in prompt have been shown. Actions run the other way, from
 * the views into the model or, for quitting, out through a signal.
 */
#include "ui/shell/ShellModel.h"

#include "account/AccountService.h"
#include "appmodel/AppModel.h"
#include "appmodel/home/HomeWorkbenchState.h"
#include "appmodel/updates/SoftwareUpdateService.h"
#include "model/AppLanguage.h"
#include "model/WorkspacePageTitles.h"
#include "platform/settings/UserDefaults.h"
#include "ui/UiLogging.h"
#include "ui/controls/ControlNames.h"
#include "ui/controls/Symbols.h"
#include "ui/shell/AccountLayer.h"

#include <QVariantMap>
#include <array>

namespace qb {
namespace {

struct RailEntry {
    WorkspacePage page;
    const char* symbol;
};

// The order here is both the order of the rail's buttons and the meaning of the index
// activateRailEntry takes, so moving an entry changes both together.
const std::array<RailEntry, 4> kRailEntries{{
    {WorkspacePage::templates, "square.grid.2x2"},
    {WorkspacePage::styleStudio, "paintbrush.pointed"},
    {WorkspacePage::myAssets, "photo.stack"},
    {WorkspacePage::favorites, "star"},
}};

} // namespace

ShellModel::ShellModel(AppModel& model, SoftwareUpdateService& updates, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_updates(updates)
    , m_regionSetup(new RegionLanguageSetup(model, *this, this)) {
    connect(&m_model, &AppModel::currentPageChanged, this, &ShellModel::pageChanged);
    // Page titles, rail titles and the account entry's text are translated too, but their
    // properties notify through other signals; textsChanged alone would leave them in the old
    // language.
    connect(&m_model.context().language, &AppLanguage::changed, this, [this] {
        Q_EMIT textsChanged();
        Q_EMIT pageChanged();
        Q_EMIT accountChanged();
    });
    connect(&m_model, &AppModel::derivedStateChanged, this, &ShellModel::pipChanged);
    // A drag on the home gradient changes only the workbench's draft.
    connect(m_model.homeWorkbench(), &HomeWorkbenchState::changed, this, &ShellModel::pipChanged);
    // The e-mail is not cached, so a change to its key is the cue to read it again. The region
    // setup listens to accountChanged as well, since its sheet needs a stored e-mail.
    connect(&m_model.context().defaults, &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == QLatin1String(kAccountEmailKey)) {
            Q_EMIT accountChanged();
        }
    });
    const AppModelContext& context = m_model.context();
    // One service without the other counts as none: m_accountLayer then stays null, and users of
    // accountLayer must expect that.
    if (context.accountService && context.accountSession) {
        m_accountLayer = new AccountLayer(m_model, m_updates, *this, *context.accountService,
                                          *context.accountSession, this);
    } else {
        qCWarning(qbUi) << "shell: no account services were handed in; the account dialogs stay empty";
    }
}

QString ShellModel::text(const QString& chinese, const QString& english) const {
    return m_model.context().language.text(chinese, english);
}

WorkspacePage ShellModel::currentPage() const {
    return m_model.workspace().currentPage();
}

QString ShellModel::currentPageName() const {
    return rawValue(currentPage());
}

QString ShellModel::currentPageTitle() const {
    const WorkspacePage page = currentPage();
    // Home shows the app's name here, while homeButtonTitle uses the page's own title.
    return page == WorkspacePage::home ? QStringLiteral("Quenterbloom")
                                       : title(page, m_model.context().language);
}

QVariantList ShellModel::railEntries() const {
    QVariantList entries;
    const WorkspacePage current = currentPage();
    for (const RailEntry& entry : kRailEntries) {
        entries.append(QVariantMap{
            {QStringLiteral("page"), rawValue(entry.page)},
            {QStringLiteral("glyph"), Symbols::glyph(QLatin1String(entry.symbol))},
            {QStringLiteral("title"), title(entry.page, m_model.context().language)},
            {QStringLiteral("active"), entry.page == current},
        });
    }
    return entries;
}

void ShellModel::activateRailEntry(int index) {
    // The lower bound must be checked before the cast to size_t below, which would turn -1 into a
    // huge index.
    if (index < 0 || index >= int(kRailEntries.size())) {
        return;
    }
    const WorkspacePage page = kRailEntries[size_t(index)].page;
    if (page == WorkspacePage::styleStudio) {
        // Loads the catalogue and, from Home, carries the home colour into the draft.
        m_model.announceStyleStudio();
        // This entry never reaches navigate below; any page change is left to the model call
        // above.
        return;
    }
    // Of the entries left, templates and favorites ask for the emoji themes before the page
    // changes, and myAssets goes straight there.
    if (page != WorkspacePage::myAssets) {
        m_model.ensureEmojiThemesLoaded(false);
    }
    navigate(page);
}

void ShellModel::goHome() {
    navigate(WorkspacePage::home);
}

void ShellModel::navigate(WorkspacePage page) {
    // Changing to the page already shown changes nothing.
    m_model.workspace().setCurrentPage(page);
}

QString ShellModel::appSubtitle() const {
    return text(QStringLiteral("Linux 文件夹设计工具"), QStringLiteral("A Linux folder design studio"));
}

QString ShellModel::homeButtonTitle() const {
    return title(WorkspacePage::home, m_model.context().language);
}

QString ShellModel::homeButtonGlyph() {
    return Symbols::glyph(QStringLiteral("chevron.left"));
}

QString ShellModel::accountEmail() const {
    // A missing key and a stored empty string both come out as an empty string, which the rest of
    // the class takes as having no account.
    return m_model.context().defaults.string(QLatin1String(kAccountEmailKey)).value_or(QString());
}

QString ShellModel::accountEntryTitle() const {
    const QString email = accountEmail();
    return email.isEmpty() ? text(QStringLiteral("登录 / 注册"), QStringLiteral("Sign In")) : email;
}

QString ShellModel::accountGlyph() const {
    return Symbols::glyph(hasAccountEmail() ? QStringLiteral("person.crop.circle.badge.checkmark")
                                            : QStringLiteral("person.crop.circle"));
}

void ShellModel::setUserAccountSheetPresented(bool presented) {
    // Views can write this property as well as read it, so an unchanged value emits nothing and a
    // two-way binding cannot echo.
    if (presented == m_isUserAccountSheetPresented) {
        return;
    }
    m_isUserAccountSheetPresented = presented;
    Q_EMIT accountSheetChanged();
}

void ShellModel::openAccount() {
    // Mode and flag share one signal, so both are set before it goes out. Unlike the setter, this
    // emits even when the sheet is already open.
    m_userAccountSheetMode = QStringLiteral("signIn");
    m_isUserAccountSheetPresented = true;
    Q_EMIT accountSheetChanged();
}

void ShellModel::windowContentAppeared() {
    // The flag rises and signals once, but the prompt check below runs on each call until the
    // prompt has been used up: an e-mail stored at the first call and gone by a later one still
    // lets the prompt open then.
    if (!m_hasWindowContentAppeared) {
        m_hasWindowContentAppeared = true;
        Q_EMIT windowContentAppearedChanged();
    }
    if (m_didPresentInitialAccountPrompt || !accountEmail().isEmpty() || !hasAccountServer()) {
        return;
    }
    // Marked before openAccount, whose signal can run connected slots at once; a nested call then
    // stops at the check above.
    m_didPresentInitialAccountPrompt = true;
    openAccount();
}

bool ShellModel::hasAccountServer() const {
    // A missing service and a service without a base URL both count as having no server.
    const AccountService* service = m_model.context().accountService;
    return service && service->configuration().baseURL.has_value();
}

bool ShellModel::pipShowsGradient() const {
    return m_model.isHomeGradientActive();
}

QVariantMap ShellModel::pipGradient() const {
    // The map is empty while the solid colour is in force, so a view should check pipShowsGradient
    // before it looks up keys.
    if (!pipShowsGradient()) {
        return {};
    }
    return m_model.homeWorkbench()->effectiveGradient().toJson().toVariantMap();
}

QColor ShellModel::pipColor() const {
    return m_model.selectedColor();
}

QColor ShellModel::pipBackdropColor() const {
    QColor color = m_model.homeAccentColor();
    // Scales the accent's own alpha rather than replacing it: an accent at alpha 0.5 gives 0.07.
    color.setAlphaF(color.alphaF() * 0.14f);
    return color;
}

void ShellModel::presentAbout() {
    m_isAboutPresented = true;
    Q_EMIT aboutChanged();
}

void ShellModel::quit() {
    // With "the app ends", the log shows how long the quit took.
    qCInfo(qbUi) << "quit asked for";
    // Nothing is closed here; ending the app is up to whoever is connected to this signal.
    Q_EMIT quitRequested();
}

void ShellModel::dismissAbout() {
    m_isAboutPresented = false;
    Q_EMIT aboutChanged();
}

QString ShellModel::menuGlyph() {
    return Symbols::glyph(QStringLiteral("ellipsis.circle"));
}

QString ShellModel::menuName() const {
    return ControlNames::menu(m_model.context().language.usesChinese());
}

QString ShellModel::aboutMenuTitle() const {
    return text(QStringLiteral("关于 Quenterbloom"), QStringLiteral("About Quenterbloom"));
}

QString ShellModel::quitMenuTitle() const {
    return text(QStringLiteral("退出 Quenterbloom"), QStringLiteral("Quit Quenterbloom"));
}

// The version as the profile's update panel shows it ("v1.2 (34)"), which already says what it is.
QString ShellModel::aboutDetail() const {
    return m_updates.currentVersionText();
}

QString ShellModel::artworkNotice() const {
    return text(
        QStringLiteral(
            "主题贴纸图案来自 Noto Emoji，版权归 Google Inc. 所有，依 Apache License 2.0 授权使用。"),
        QStringLiteral("Theme sticker artwork from Noto Emoji, Copyright Google Inc., licensed under the "
                       "Apache License, Version 2.0."));
}

QString ShellModel::aboutDescription() const {
    // Built from the two getters, so the spoken text stays in step with what they return.
    return aboutDetail() + QLatin1Char('\n') + artworkNotice();
}

QString ShellModel::closeButtonTitle() const {
    return text(QStringLiteral("好"), QStringLiteral("OK"));
}

QString ShellModel::cancelButtonTitle() const {
    return text(QStringLiteral("取消"), QStringLiteral("Cancel"));
}

QString ShellModel::closeLightTitle() const {
    return text(QStringLiteral("关闭"), QStringLiteral("Close"));
}

QString ShellModel::minimizeLightTitle() const {
    return text(QStringLiteral("最小化窗口"), QStringLiteral("Minimize Window"));
}

QString ShellModel::zoomLightTitle() const {
    return text(QStringLiteral("缩放窗口"), QStringLiteral("Zoom Window"));
}

} // namespace qb
