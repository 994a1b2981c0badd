#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

namespace qb {

class AppModel;
class ShellModel;

// The first-run sheet for the interface language and the account country: when it shows, its texts,
// the language options and the country list, and completing it.
class RegionLanguageSetup : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isPresented READ isPresented NOTIFY presentedChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString explanation READ explanation NOTIFY textsChanged)
    Q_PROPERTY(QString continueTitle READ continueTitle NOTIFY textsChanged)
    Q_PROPERTY(QString languageTitle READ languageTitle NOTIFY textsChanged)
    Q_PROPERTY(QString countryTitle READ countryTitle NOTIFY textsChanged)
    Q_PROPERTY(QString countryCaption READ countryCaption NOTIFY textsChanged)
    Q_PROPERTY(QVariantList languageOptions READ languageOptions NOTIFY textsChanged)
public:
    RegionLanguageSetup(AppModel& model, ShellModel& shell, QObject* parent = nullptr);

    // Incomplete setup, a stored e-mail (any text, not trimmed) and no account dialog open.
    bool isPresented() const;
    QString title() const;
    QString explanation() const;
    QString continueTitle() const;
    QString languageTitle() const;
    QString countryTitle() const;
    QString countryCaption() const;
    // One map per option (auto, chinese, english): value, label, selected.
    QVariantList languageOptions() const;
    // One map per region, ordered by name in the language in force: code, name.
    Q_INVOKABLE QVariantList countryOptions() const;

    // Passes the current preference and country through the model's setters again, then marks the
    // setup done and stores it.
    Q_INVOKABLE void complete();

Q_SIGNALS:
    void presentedChanged();
    void textsChanged();

private:
    QString text(const QString& chinese, const QString& english) const;

    AppModel& m_model;
    ShellModel& m_shell;
};

} // namespace qb
