#pragma once

#include "appmodel/account/AccountProfileState.h"
#include "appmodel/account/UserAccountSheetState.h"

#include <QObject>
#include <QPointer>

namespace qb {

class AccountService;
class AccountSessionStore;
class AppModel;
class ShellModel;
class SoftwareUpdateService;

// The window's account layer: a fresh sign-in dialog state at every opening, the profile of the
// signed-in account, closing and signing out. Which dialog shows follows the stored e-mail, so a
// success switches to the profile by itself; the sign-in state lives on until its requests and its
// delayed close have run, and only the state of the current opening may close the layer.
class AccountLayer : public QObject {
    Q_OBJECT
    Q_PROPERTY(qb::UserAccountSheetState* signInSheet READ signInSheet NOTIFY signInSheetChanged)
    Q_PROPERTY(qb::AccountProfileState* profile READ profile CONSTANT)
public:
    AccountLayer(AppModel& model, SoftwareUpdateService& updates, ShellModel& shell, AccountService& service,
                 AccountSessionStore& session, QObject* parent = nullptr);

    // Space kept free around a dialog on each side of the window.
    static constexpr double kDialogMargin = 16;
    // A dialog larger than the window less the margins is drawn smaller to fit; never larger.
    Q_INVOKABLE static double fittingScale(double availableWidth, double availableHeight, double width,
                                           double height);

    UserAccountSheetState* signInSheet() const { return m_signInSheet; }
    AccountProfileState* profile() const { return m_profile; }

public Q_SLOTS:
    // The close light of either dialog.
    void close();
    // Forgets the stored session on this machine, then closes the layer.
    void signOut();

Q_SIGNALS:
    void signInSheetChanged();

private:
    void presentedChanged();
    void beginOpening();
    void retire(UserAccountSheetState* sheet);

    AppModel& m_model;
    ShellModel& m_shell;
    AccountService& m_service;
    AccountSessionStore& m_session;
    AccountProfileState* m_profile = nullptr;
    QPointer<UserAccountSheetState> m_signInSheet;
    bool m_wasPresented = false;
};

} // namespace qb
