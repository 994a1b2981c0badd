/*
 * Decides when the language and country sheet shows and supplies its texts and choices, keeping no
 * state beyond references to the two models, so each getter reads them afresh. The constructor
 * relays the models' changes as two signals, one for visibility and one for texts, on which bound
 * views read again. Completing writes the choices back through the model before the setup is
 * marked done.
 */
#include "ui/shell/RegionLanguageSetup.h"

#include "appmodel/AppModel.h"
#include "model/StoreCountry.h"
#include "ui/shell/ShellModel.h"

namespace qb {

RegionLanguageSetup::RegionLanguageSetup(AppModel& model, ShellModel& shell, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_shell(shell) {
    // The first three connections cover the three conditions of isPresented; a new condition there
    // needs its own signal here, or bound views go stale. ShellModel creates this object in its
    // own initialiser list, so nothing may be read from the shell yet, only connected.
    connect(&m_model, &AppModel::regionLanguageSetupChanged, this, &RegionLanguageSetup::presentedChanged);
    connect(&m_shell, &ShellModel::accountChanged, this, &RegionLanguageSetup::presentedChanged);
    connect(&m_shell, &ShellModel::accountSheetChanged, this, &RegionLanguageSetup::presentedChanged);
    connect(&m_model, &AppModel::languageChanged, this, &RegionLanguageSetup::textsChanged);
    // The preference also decides which language option is selected, and it can change while the
    // language in force does not, for example from auto to english on an English system.
    connect(&m_model, &AppModel::appLanguagePreferenceChanged, this, &RegionLanguageSetup::textsChanged);
}

bool RegionLanguageSetup::isPresented() const {
    return !m_model.hasCompletedRegionLanguageSetup() && !m_shell.accountEmail().isEmpty() &&
           !m_shell.isUserAccountSheetPresented();
}

QString RegionLanguageSetup::text(const QString& chinese, const QString& english) const {
    return m_model.usesChinese() ? chinese : english;
}

QString RegionLanguageSetup::title() const {
    return text(QStringLiteral("选择语言与国家/地区"), QStringLiteral("Choose Language & Country/Region"));
}

QString RegionLanguageSetup::explanation() const {
    return text(QStringLiteral("语言只影响界面文字；国家/地区用于完善账号资料。"),
                QStringLiteral("Language controls app text; country/region completes your account profile."));
}

QString RegionLanguageSetup::continueTitle() const {
    return text(QStringLiteral("继续"), QStringLiteral("Continue"));
}

QString RegionLanguageSetup::languageTitle() const {
    return text(QStringLiteral("显示语言"), QStringLiteral("Language"));
}

QString RegionLanguageSetup::countryTitle() const {
    return text(QStringLiteral("国家/地区"), QStringLiteral("Country/Region"));
}

QString RegionLanguageSetup::countryCaption() const {
    return text(QStringLiteral("账号所在国家/地区"), QStringLiteral("Account country/region"));
}

QVariantList RegionLanguageSetup::languageOptions() const {
    // A preference that equals none of the three values below leaves every option unselected.
    const QString preference = m_model.property("appLanguagePreference").toString();
    const struct {
        const char* value;
        QString label;
    } options[] = {
        {"auto", text(QStringLiteral("跟随系统"), QStringLiteral("Auto"))},
        {"chinese", QStringLiteral("中文")},
        {"english", QStringLiteral("English")},
    };
    QVariantList list;
    for (const auto& option : options) {
        list.append(QVariantMap{{QStringLiteral("value"), QLatin1String(option.value)},
                                {QStringLiteral("label"), option.label},
                                {QStringLiteral("selected"), preference == QLatin1String(option.value)}});
    }
    return list;
}

QVariantList RegionLanguageSetup::countryOptions() const {
    const bool chinese = m_model.usesChinese();
    QVariantList list;
    // The sort locale and the names below follow the same flag, so the order fits the names shown.
    // As this is a plain invokable, textsChanged does not refresh a list already fetched; the
    // caller has to ask again.
    const QStringList codes =
        StoreCountry::sortedCodes(chinese, chinese ? QStringLiteral("zh_Hans_CN") : QStringLiteral("en_US"));
    for (const QString& code : codes) {
        list.append(QVariantMap{{QStringLiteral("code"), code},
                                {QStringLiteral("name"), StoreCountry::localizedName(code, chinese)}});
    }
    return list;
}

void RegionLanguageSetup::complete() {
    m_model.setAppLanguagePreference(m_model.property("appLanguagePreference").toString());
    m_model.setStoreCountryCode(m_model.storeCountryCode());
    // Last, so that both choices have gone through the model before the sheet can disappear.
    m_model.completeRegionLanguageSetup();
}

} // namespace qb
