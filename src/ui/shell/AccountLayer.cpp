/*
 * Follows the shell's sheet flag and looks after the sign-in state that goes with it. A change to
 * shown builds a new state and retires the former one; a hidden sheet makes the current state
 * forget its passwords. close() only lowers the shell's flag, and the clean-up follows when the
 * shell's signal reaches presentedChanged().
 */
#include "ui/shell/AccountLayer.h"

#include "account/AccountSessionStore.h"

#include "appmodel/account/AccountProfileState.h"
#include "appmodel/account/UserAccountSheetState.h"
#include "ui/shell/ShellModel.h"

#include <algorithm>

namespace qb {

AccountLayer::AccountLayer(AppModel& model, SoftwareUpdateService& updates, ShellModel& shell,
                           AccountService& service, AccountSessionStore& session, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_shell(shell)
    , m_service(service)
    , m_session(session)
    , m_profile(new AccountProfileState(model, updates, session, this)) {
    connect(&m_shell, &ShellModel::accountSheetChanged, this, &AccountLayer::presentedChanged);
}

void AccountLayer::presentedChanged() {
    const bool presented = m_shell.isUserAccountSheetPresented();
    // The last value is remembered so that only a change from hidden to shown begins an opening; a
    // repeated signal while shown keeps the state and what was typed.
    if (presented && !m_wasPresented) {
        beginOpening();
    } else if (!presented && m_signInSheet) {
        m_signInSheet->forgetPasswords();
    }
    m_wasPresented = presented;
}

void AccountLayer::beginOpening() {
    // Every opening starts from empty fields, no feedback and no cooldown.
    if (m_signInSheet) {
        retire(m_signInSheet);
    }
    // The shell opens in sign-in only; an unknown text would too.
    const auto mode = fromRawValue<UserAccountSheetMode>(m_shell.userAccountSheetMode())
                          .value_or(UserAccountSheetMode::signIn);
    auto* sheet = new UserAccountSheetState(m_model, m_service, m_session, mode,
                                            UserAccountSheetState::steadyClock(), this);
    connect(sheet, &UserAccountSheetState::dismissRequested, this, [this, sheet] {
        if (sheet == m_signInSheet) {
            close();
        }
    });
    m_signInSheet = sheet;
    Q_EMIT signInSheetChanged();
}

void AccountLayer::retire(UserAccountSheetState* sheet) {
    // A request still running finishes (a late success still stores the session); only then the
    // state goes.
    if (!sheet->isBusy()) {
        // Deletion is deferred because signInSheetChanged() has not been emitted yet, and bindings
        // may still refer to the old state.
        sheet->deleteLater();
        return;
    }
    connect(sheet, &UserAccountSheetState::becameIdle, sheet, &QObject::deleteLater);
}

double AccountLayer::fittingScale(double availableWidth, double availableHeight, double width,
                                  double height) {
    if (!(width > 0) || !(height > 0)) {
        return 1;
    }
    const double across = (availableWidth - 2 * kDialogMargin) / width;
    const double down = (availableHeight - 2 * kDialogMargin) / height;
    // A 500x600 dialog in a 432x332 window has 400x300 left inside the margins: 0.8 across and 0.5
    // down, so 0.5. The lower limit keeps the scale positive when the window is smaller than its
    // margins.
    return std::clamp(std::min(across, down), 0.1, 1.0);
}

void AccountLayer::close() {
    m_shell.setUserAccountSheetPresented(false);
}

void AccountLayer::signOut() {
    m_session.clear();
    close();
}

} // namespace qb
