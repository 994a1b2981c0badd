#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QTranslator;

namespace qb {

// Qt's own texts (file dialogs, standard buttons, the colour panel) in the language in force: Qt's
// Chinese catalogue is installed while the app speaks Chinese, and removed again for English.
class QtTranslations : public QObject {
    Q_OBJECT

public:
    explicit QtTranslations(std::function<bool()> usesChinese, QObject* parent = nullptr);
    ~QtTranslations() override;

    // True while Qt's Chinese catalogue is installed in the application.
    bool hasChineseInstalled() const { return m_translator != nullptr; }

public Q_SLOTS:
    // The language in force may have changed: installs or removes the catalogue to match.
    void languageChanged();

private:
    std::function<bool()> m_usesChinese;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace qb
