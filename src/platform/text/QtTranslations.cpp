/*
 * Keeps Qt's default locale and its installed translators in step with the language that a
 * callback reports. The constructor runs languageChanged() once, and later calls bring both up to
 * date. m_translator doubles as the record of what is installed, so a repeated call with the same
 * answer changes no translator.
 */
#include "platform/text/QtTranslations.h"

#include "platform/PlatformLogging.h"
#include "platform/text/QtTextSupplement.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qb {

namespace {

const QLocale kSimplifiedChinese(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

} // namespace

QtTranslations::QtTranslations(std::function<bool()> usesChinese, QObject* parent)
    : QObject(parent)
    , m_usesChinese(std::move(usesChinese)) {
    languageChanged();
}

QtTranslations::~QtTranslations() {
    removeCatalogues();
    QLocale::setDefault(QLocale::system());
}

// A zh_SG system in simplified script keeps its own locale for Chinese, while zh_TW in traditional
// script gets zh_CN. For English, en_GB stays and de_DE becomes en_US.
QLocale QtTranslations::localeFor(bool chinese, const QLocale& system) {
    if (chinese) {
        const bool simplified =
            system.language() == QLocale::Chinese && system.script() == QLocale::SimplifiedHanScript;
        return simplified ? system : kSimplifiedChinese;
    }
    return system.language() == QLocale::English ? system : kEnglish;
}

void QtTranslations::removeCatalogues() {
    for (auto* catalogue : {&m_supplement, &m_translator}) {
        if (*catalogue) {
            QCoreApplication::removeTranslator(catalogue->get());
            catalogue->reset();
        }
    }
}

void QtTranslations::languageChanged() {
    const bool chinese = m_usesChinese && m_usesChinese();
    // Set before the early return: on an English start nothing is installed and nothing needs to
    // be, yet the default locale must still be chosen.
    QLocale::setDefault(localeFor(chinese, QLocale::system()));
    if (chinese == hasChineseInstalled()) {
        return;
    }
    if (!chinese) {
        removeCatalogues();
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt" is the catalogue that takes in the catalogues of every Qt module.
    if (!translator->load(kSimplifiedChinese, QStringLiteral("qt"), QStringLiteral("_"), folder)) {
        qCWarning(qbPlatform) << "no Chinese catalogue of Qt's own texts in" << folder
                              << "(Debian package qt6-translations-l10n); they stay in English";
        // m_translator is still null here, so the next languageChanged() tries to load again.
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
    // Qt asks the translator installed last first, so the supplement answers ahead of the full
    // catalogue. Installing takes no ownership; the members keep both alive until
    // removeCatalogues().
    m_supplement = std::make_unique<QtTextSupplement>();
    QCoreApplication::installTranslator(m_supplement.get());
}

} // namespace qb
