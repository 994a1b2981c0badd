/*
 * Works out what the account dialog shows from the model, the update service and the session
 * store, keeping no copy of its own. The constructor joins the signals of these sources into the
 * single changed signal, which makes bound properties read their getters again. The texts are
 * picked at each call, so they follow the language without being rebuilt.
 */
#include "appmodel/account/AccountProfileState.h"

#include "account/AccountSessionStore.h"
#include "appmodel/AppModel.h"
#include "appmodel/updates/SoftwareUpdateService.h"
#include "model/AppLanguage.h"
#include "platform/settings/UserDefaults.h"

#include <QTextBoundaryFinder>

namespace qb {

AccountProfileState::AccountProfileState(AppModel& model, SoftwareUpdateService& updates,
                                         AccountSessionStore& session, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_updates(updates)
    , m_session(session) {
    connect(&m_model.context().language, &AppLanguage::changed, this, &AccountProfileState::changed);
    connect(&m_model, &AppModel::storeCountryCodeChanged, this, &AccountProfileState::changed);
    connect(&m_updates, &SoftwareUpdateService::availableUpdateVersionChanged, this,
            &AccountProfileState::changed);
    connect(&m_updates, &SoftwareUpdateService::canCheckForUpdatesChanged, this,
            &AccountProfileState::changed);
    // valueChanged reports the key that changed, so it is narrowed to the two values shown here.
    // Otherwise a change of an unrelated setting would make the dialog read all its properties
    // again.
    connect(&m_model.context().defaults, &UserDefaults::valueChanged, this, [this](const QString& key) {
        if (key == AccountSessionStore::kEmailKey || key == AccountSessionStore::kUpdatesOptInKey) {
            Q_EMIT changed();
        }
    });
}

// Chinese comes first, English second. Both are plain strings, so swapped arguments would compile
// and show the wrong language.
QString AccountProfileState::text(const QString& chinese, const QString& english) const {
    return m_model.context().language.text(chinese, english);
}

// A missing address becomes an empty string, for which accountInitial gives "Q".
QString AccountProfileState::email() const {
    return m_model.context().defaults.string(AccountSessionStore::kEmailKey).value_or(QString());
}

QString AccountProfileState::accountInitial() const {
    return accountInitial(email());
}

// Static, so an initial can be had for an address that is not stored. For example, "  bob" gives
// "B", and a string of spaces gives "Q".
QString AccountProfileState::accountInitial(const QString& email) {
    const QString trimmed = email.trimmed();
    if (trimmed.isEmpty()) {
        return QStringLiteral("Q");
    }
    // Cut at a grapheme boundary, because one visible character can take several QChars: a letter
    // with a combining accent takes two, and left(1) would lose the accent. toNextBoundary returns
    // -1 when it finds no boundary, hence the fallback to one.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    const qsizetype end = graphemes.toNextBoundary();
    return trimmed.left(end > 0 ? end : 1).toUpper();
}

// Asked of the session store, while the address is read straight from the defaults. The
// constructor's check for kUpdatesOptInKey is what gets this read again after a change.
bool AccountProfileState::updatesOptIn() const {
    return m_session.updatesOptIn();
}

QString AccountProfileState::title() const {
    return text(QStringLiteral("我的账号"), QStringLiteral("My Account"));
}

QString AccountProfileState::signedInBadge() const {
    return text(QStringLiteral("已登录"), QStringLiteral("Signed In"));
}

QString AccountProfileState::detailsTitle() const {
    return text(QStringLiteral("个人信息"), QStringLiteral("Profile"));
}

QString AccountProfileState::emailRowTitle() const {
    return text(QStringLiteral("邮箱"), QStringLiteral("Email"));
}

QString AccountProfileState::updatesRowTitle() const {
    return text(QStringLiteral("更新通知"), QStringLiteral("Update Notices"));
}

QString AccountProfileState::updatesRowDetail() const {
    return updatesOptIn() ? text(QStringLiteral("已开启"), QStringLiteral("Enabled"))
                          : text(QStringLiteral("未开启"), QStringLiteral("Disabled"));
}

QString AccountProfileState::preferencesTitle() const {
    return text(QStringLiteral("偏好设置"), QStringLiteral("Preferences"));
}

QString AccountProfileState::languageCaption() const {
    return text(QStringLiteral("显示语言"), QStringLiteral("Language")).toUpper();
}

QString AccountProfileState::countryCaption() const {
    return text(QStringLiteral("国家/地区"), QStringLiteral("Country/Region")).toUpper();
}

QString AccountProfileState::countryDetail() const {
    return text(QStringLiteral("账号所在国家/地区"), QStringLiteral("Account country/region"));
}

QString AccountProfileState::updatesTitle() const {
    return text(QStringLiteral("应用更新"), QStringLiteral("App Updates"));
}

QString AccountProfileState::updateAvailableBadge() const {
    return text(QStringLiteral("有新版本"), QStringLiteral("Update Available"));
}

bool AccountProfileState::hasAvailableUpdate() const {
    return m_updates.hasAvailableUpdate();
}

bool AccountProfileState::canCheckForUpdates() const {
    return m_updates.isConfigured();
}

// A found update wins over the configuration. Without one, the filled arrows stand for a
// configured update service and the plain arrows for one that is not.
QString AccountProfileState::updateSymbol() const {
    if (hasAvailableUpdate()) {
        return QStringLiteral("arrow.down.circle.fill");
    }
    return canCheckForUpdates() ? QStringLiteral("arrow.triangle.2.circlepath.circle.fill")
                                : QStringLiteral("arrow.triangle.2.circlepath");
}

// Title and symbol of the button test the same condition as updateSymbol, so the panel and its
// button switch together; a new state has to be added to all three.
QString AccountProfileState::updateButtonTitle() const {
    return hasAvailableUpdate() ? text(QStringLiteral("下载更新"), QStringLiteral("Download Update"))
                                : text(QStringLiteral("检查更新"), QStringLiteral("Check for Updates"));
}

QString AccountProfileState::updateButtonSymbol() const {
    return hasAvailableUpdate() ? QStringLiteral("arrow.down.circle") : QStringLiteral("arrow.clockwise");
}

QString AccountProfileState::signOutTitle() const {
    return text(QStringLiteral("退出登录"), QStringLiteral("Sign Out"));
}

} // namespace qb
