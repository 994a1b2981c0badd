#include "platform/text/QtTranslations.h"

#include "platform/PlatformLogging.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qb {

QtTranslations::QtTranslations(std::function<bool()> usesChinese, QObject* parent)
    : QObject(parent)
    , m_usesChinese(std::move(usesChinese)) {
    languageChanged();
}

QtTranslations::~QtTranslations() {
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
    }
}

void QtTranslations::languageChanged() {
    const bool chinese = m_usesChinese && m_usesChinese();
    if (chinese == hasChineseInstalled()) {
        return;
    }
    if (!chinese) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
        return;
    }
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt" is the catalogue that takes in the catalogues of every Qt module.
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China),
                          QStringLiteral("qt"), QStringLiteral("_"), folder)) {
        qCWarning(qbPlatform) << "no Chinese catalogue of Qt's own texts in" << folder
                              << "(Debian package qt6-translations-l10n); they stay in English";
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    m_translator = std::move(translator);
}

} // namespace qb
