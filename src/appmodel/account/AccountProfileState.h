#pragma once

#include <QObject>
#include <QString>

namespace qb {

class AccountSessionStore;
class AppModel;
class SoftwareUpdateService;

// What the profile dialog of the signed-in account shows: the stored address and update choice, its
// texts in the language in force, and the look of the update panel for the update service's state.
// It stores nothing; the stored values are read on every change of them.
class AccountProfileState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString email READ email NOTIFY changed)
    Q_PROPERTY(QString accountInitial READ accountInitial NOTIFY changed)
    Q_PROPERTY(bool updatesOptIn READ updatesOptIn NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString signedInBadge READ signedInBadge NOTIFY changed)
    Q_PROPERTY(QString detailsTitle READ detailsTitle NOTIFY changed)
    Q_PROPERTY(QString emailRowTitle READ emailRowTitle NOTIFY changed)
    Q_PROPERTY(QString updatesRowTitle READ updatesRowTitle NOTIFY changed)
    Q_PROPERTY(QString updatesRowDetail READ updatesRowDetail NOTIFY changed)
    Q_PROPERTY(QString preferencesTitle READ preferencesTitle NOTIFY changed)
    Q_PROPERTY(QString languageCaption READ languageCaption NOTIFY changed)
    Q_PROPERTY(QString countryCaption READ countryCaption NOTIFY changed)
    Q_PROPERTY(QString countryDetail READ countryDetail NOTIFY changed)
    Q_PROPERTY(QString updatesTitle READ updatesTitle NOTIFY changed)
    Q_PROPERTY(QString updateAvailableBadge READ updateAvailableBadge NOTIFY changed)
    Q_PROPERTY(bool hasAvailableUpdate READ hasAvailableUpdate NOTIFY changed)
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY changed)
    Q_PROPERTY(QString updateSymbol READ updateSymbol NOTIFY changed)
    Q_PROPERTY(QString updateButtonTitle READ updateButtonTitle NOTIFY changed)
    Q_PROPERTY(QString updateButtonSymbol READ updateButtonSymbol NOTIFY changed)
    Q_PROPERTY(QString signOutTitle READ signOutTitle NOTIFY changed)
public:
    AccountProfileState(AppModel& model, SoftwareUpdateService& updates, AccountSessionStore& session,
                        QObject* parent = nullptr);

    // The address as stored, not trimmed.
    QString email() const;
    // The first character of the trimmed address in upper case (all letters of a longer upper-case
    // form), or "Q" when the address is blank.
    QString accountInitial() const;
    static QString accountInitial(const QString& email);
    bool updatesOptIn() const;

    QString title() const;
    QString signedInBadge() const;
    QString detailsTitle() const;
    QString emailRowTitle() const;
    QString updatesRowTitle() const;
    QString updatesRowDetail() const;
    QString preferencesTitle() const;
    // The column captions, in capitals (which changes only the English ones).
    QString languageCaption() const;
    QString countryCaption() const;
    QString countryDetail() const;
    QString updatesTitle() const;
    QString updateAvailableBadge() const;

    bool hasAvailableUpdate() const;
    // The app has a release update configuration; without one the update button cannot be pressed.
    bool canCheckForUpdates() const;
    QString updateSymbol() const;
    QString updateButtonTitle() const;
    QString updateButtonSymbol() const;
    QString signOutTitle() const;

Q_SIGNALS:
    void changed();

private:
    QString text(const QString& chinese, const QString& english) const;

    AppModel& m_model;
    SoftwareUpdateService& m_updates;
    AccountSessionStore& m_session;
};

} // namespace qb
