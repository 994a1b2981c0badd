#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QLocale;
class QTranslator;

namespace qb {

// Qt's own texts (file dialogs, standard buttons, the colour panel) in the language in force: Qt's
// Chinese catalogue, with the texts it leaves out, is installed while the app speaks Chinese, and
// removed again for English. What Qt words from the default locale (file types, the name order of
// the file dialogs) follows the same language.
class QtTranslations : public QObject {
    Q_OBJECT

public:
    explicit QtTranslations(std::function<bool()> usesChinese, QObject* parent = nullptr);
    ~QtTranslations() override;

    // True while Qt's Chinese catalogue is installed in the application.
    bool hasChineseInstalled() const { return m_translator != nullptr; }

    // The system's own locale where it speaks the language asked for (its region's formats kept),
    // else that language's usual locale.
    static QLocale localeFor(bool chinese, const QLocale& system);

public Q_SLOTS:
    // The language in force may have changed: installs or removes the catalogue to match.
    void languageChanged();

private:
    void removeCatalogues();

    std::function<bool()> m_usesChinese;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_supplement;
};

} // namespace qb
