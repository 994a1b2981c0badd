#pragma once

#include "account/AccountRecords.h"
#include "account/AccountServiceError.h"
#include "appmodel/account/AccountSheetEnums.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <chrono>
#include <functional>
#include <optional>

namespace qb {

class AccountService;
class AccountSessionStore;
class AppLanguage;
class AppModel;

// The sign-in dialog's state and actions: the three forms, what may be sent when, the requests and
// what their answers do, the feedback line and the cooldown before another code may be asked for.
// One object per opening of the dialog; the view binds to it and forwards every edit and click.
class UserAccountSheetState : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString mode READ modeText NOTIFY changed)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY changed)
    Q_PROPERTY(QString verificationCode READ verificationCode WRITE setVerificationCode NOTIFY changed)
    Q_PROPERTY(bool updatesOptIn READ updatesOptIn WRITE setUpdatesOptIn NOTIFY changed)
    Q_PROPERTY(bool isPasswordVisible READ isPasswordVisible NOTIFY changed)
    Q_PROPERTY(bool isConfirmPasswordVisible READ isConfirmPasswordVisible NOTIFY changed)
    Q_PROPERTY(bool isSendingCode READ isSendingCode NOTIFY changed)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY changed)
    Q_PROPERTY(bool hasServer READ hasServer CONSTANT)
    Q_PROPERTY(QString feedbackMessage READ feedbackMessage NOTIFY changed)
    Q_PROPERTY(QString feedbackTone READ feedbackToneText NOTIFY changed)
    Q_PROPERTY(QString feedbackSymbol READ feedbackSymbol NOTIFY changed)
    Q_PROPERTY(QString focusedField READ focusedFieldText NOTIFY changed)
    Q_PROPERTY(int codeCooldownRemaining READ codeCooldownRemaining NOTIFY changed)
    Q_PROPERTY(bool canSendCode READ canSendCode NOTIFY changed)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY changed)
    Q_PROPERTY(QString primaryButtonTitle READ primaryButtonTitle NOTIFY changed)
    Q_PROPERTY(QString primaryButtonSymbol READ primaryButtonSymbol NOTIFY changed)
    Q_PROPERTY(QString sendCodeButtonTitle READ sendCodeButtonTitle NOTIFY changed)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString headerSubtitle READ headerSubtitle NOTIFY changed)
    Q_PROPERTY(QString infoPanelTitle READ infoPanelTitle NOTIFY changed)
    Q_PROPERTY(QVariantList infoRows READ infoRows NOTIFY changed)
    Q_PROPERTY(QString signInSegmentTitle READ signInSegmentTitle NOTIFY changed)
    Q_PROPERTY(QString registerSegmentTitle READ registerSegmentTitle NOTIFY changed)
    Q_PROPERTY(QString backToSignInTitle READ backToSignInTitle NOTIFY changed)
    Q_PROPERTY(QString forgotPasswordTitle READ forgotPasswordTitle NOTIFY changed)
    Q_PROPERTY(QString updatesOptInTitle READ updatesOptInTitle NOTIFY changed)
    Q_PROPERTY(QString emailPlaceholder READ emailPlaceholder NOTIFY changed)
    Q_PROPERTY(QString passwordPlaceholder READ passwordPlaceholder NOTIFY changed)
    Q_PROPERTY(QString confirmPasswordPlaceholder READ confirmPasswordPlaceholder NOTIFY changed)
    Q_PROPERTY(QString verificationCodePlaceholder READ verificationCodePlaceholder NOTIFY changed)
public:
    // Time that only moves forward; a cooldown is counted on it, never on the wall clock.
    using MonotonicClock = std::function<std::chrono::milliseconds()>;
    static MonotonicClock steadyClock();

    static constexpr std::chrono::milliseconds kTickInterval{1000};
    static constexpr std::chrono::milliseconds kDismissDelay{650};
    // A server's cooldown is taken as an hour at most; one below zero sets none.
    static constexpr int kMaximumCooldownSeconds = 3600;

    UserAccountSheetState(AppModel& model, AccountService& service, AccountSessionStore& session,
                          UserAccountSheetMode initialMode, MonotonicClock clock = steadyClock(),
                          QObject* parent = nullptr);

    UserAccountSheetMode mode() const { return m_mode; }
    QString modeText() const { return rawValue(m_mode); }
    QString email() const { return m_email; }
    void setEmail(const QString& text);
    QString password() const { return m_password; }
    void setPassword(const QString& text);
    QString confirmPassword() const { return m_confirmPassword; }
    void setConfirmPassword(const QString& text);
    QString verificationCode() const { return m_verificationCode; }
    void setVerificationCode(const QString& text);
    bool updatesOptIn() const { return m_updatesOptIn; }
    void setUpdatesOptIn(bool optIn);
    bool isPasswordVisible() const { return m_isPasswordVisible; }
    bool isConfirmPasswordVisible() const { return m_isConfirmPasswordVisible; }
    bool isSendingCode() const { return m_isSendingCode; }
    bool isSubmitting() const { return m_isSubmitting; }
    // An account server is set up: without one nothing can be sent, and the dialog says so at once.
    bool hasServer() const;
    // The last request's outcome; until there is one, without a server, that there is none.
    QString feedbackMessage() const;
    AccountFeedbackTone feedbackTone() const { return m_feedbackTone; }
    QString feedbackToneText() const { return rawValue(m_feedbackTone); }
    QString feedbackSymbol() const;
    std::optional<UserAccountFocusField> focusedField() const { return m_focusedField; }
    QString focusedFieldText() const;

    // Whole seconds until another code may be asked for, measured from the last tick.
    int codeCooldownRemaining() const;
    bool canSendCode() const;
    bool canSubmit() const;
    // The e-mail as the server will receive it passes the address check.
    bool hasValidEmail() const;

    QString primaryButtonTitle() const;
    QString primaryButtonSymbol() const;
    QString sendCodeButtonTitle() const;
    QString headerTitle() const;
    QString headerSubtitle() const;
    QString infoPanelTitle() const;
    // One map per row of the information panel: symbol, text.
    QVariantList infoRows() const;
    QString signInSegmentTitle() const;
    QString registerSegmentTitle() const;
    QString backToSignInTitle() const;
    QString forgotPasswordTitle() const;
    QString updatesOptInTitle() const;
    QString emailPlaceholder() const;
    QString passwordPlaceholder() const;
    QString confirmPasswordPlaceholder() const;
    QString verificationCodePlaceholder() const;

    // A request or the closing after a success is still under way.
    bool isBusy() const;

    // The two-segment switch between sign-in and registration; fields and feedback stay.
    Q_INVOKABLE void chooseMode(const QString& rawMode);
    void chooseMode(UserAccountSheetMode mode);
    // The link under the password: empties everything but the e-mail and focuses it.
    Q_INVOKABLE void showForgotPassword();
    // The back button of the reset form; the new password typed there does not become the sign-in one.
    Q_INVOKABLE void backToSignIn();

    Q_INVOKABLE void submitAccount();
    Q_INVOKABLE void requestVerificationCode();
    // Return in a field: submits a complete form, else moves the focus on.
    Q_INVOKABLE void handleAccountSubmitIntent(const QString& rawField);
    void handleAccountSubmitIntent(UserAccountFocusField field);
    // The eye button of a password row: shows or hides its text and keeps the focus in that row.
    Q_INVOKABLE void togglePasswordVisibility(const QString& rawField);
    // A field took the keyboard focus, or lost it (cleared only while it is still the focused one).
    Q_INVOKABLE void focusField(const QString& rawField);
    Q_INVOKABLE void releaseFocus(const QString& rawField);

    // The close button.
    Q_INVOKABLE void dismiss() { Q_EMIT dismissRequested(); }
    // The dialog went off screen: no password outlives it there. A request already sent keeps its copy.
    void forgetPasswords();

    // One second passed: the countdown moves, and an expired cooldown is cleared.
    void tick();

Q_SIGNALS:
    void changed();
    // After a success has stored the session and applied the account's preferences.
    void authenticated();
    // The dialog asks to be closed (its close button, or a moment after a success).
    void dismissRequested();
    // The last running request or pending close has finished.
    void becameIdle();

private:
    void setFeedback(const QString& message, AccountFeedbackTone tone);
    void setFocus(std::optional<UserAccountFocusField> field);
    void completeAuthentication(const AccountAuthResult& result, UserAccountSheetMode sentMode);
    void applyAccountPreferences(const AccountAuthResult& result);
    QString accountErrorMessage(const AccountServiceError& error) const;
    void update();
    const AppLanguage& language() const;

    AppModel& m_model;
    AccountService& m_service;
    AccountSessionStore& m_session;
    MonotonicClock m_clock;

    UserAccountSheetMode m_mode;
    QString m_email;
    QString m_password;
    QString m_confirmPassword;
    QString m_verificationCode;
    bool m_updatesOptIn = true;
    bool m_isPasswordVisible = false;
    bool m_isConfirmPasswordVisible = false;
    bool m_isSendingCode = false;
    bool m_isSubmitting = false;
    QString m_feedbackMessage;
    AccountFeedbackTone m_feedbackTone = AccountFeedbackTone::neutral;
    std::optional<std::chrono::milliseconds> m_codeCooldownDeadline;
    std::chrono::milliseconds m_countdownNow;
    std::optional<UserAccountFocusField> m_focusedField;

    QTimer m_countdownTimer;
    QTimer m_dismissTimer;
};

} // namespace qb
