/*
 * Supplies the dialog's wording in Chinese and English, together with the symbol names shown
 * beside it. The functions keep no state: the form, tone or countdown passed in picks the message,
 * and AppLanguage::text() picks between its two versions, Chinese given first.
 * UserAccountSheetState calls most of them again on each read, which is how labels follow a change
 * of language or form. Success, mismatch and code-sent messages are instead fetched once, when the
 * event happens, and stored as feedback.
 */
#include "appmodel/account/UserAccountSheetTexts.h"

#include "account/AccountServiceError.h"
#include "model/AppLanguage.h"
#include "platform/text/PerceivedCharacters.h"

namespace qb::accountsheettexts {
namespace {

// Functions that branch on this give sign-in and registration the same text and set only the reset
// form apart. Where those two must differ as well, the code switches over the mode instead.
bool isReset(UserAccountSheetMode mode) {
    return mode == UserAccountSheetMode::forgotPassword;
}

} // namespace

QString headerTitle(const AppLanguage& language) {
    return language.text(QStringLiteral("Quenterbloom 账号"), QStringLiteral("Quenterbloom Account"));
}

QString headerSubtitle(UserAccountSheetMode mode, const AppLanguage& language) {
    if (isReset(mode)) {
        return language.text(
            QStringLiteral("输入注册邮箱，获取验证码后即可设置新密码。"),
            QStringLiteral("Enter your account email, then use the code to set a new password."));
    }
    return language.text(
        QStringLiteral("用邮箱登录后，账号资料、偏好设置和重要通知都会绑定到这个账号。"),
        QStringLiteral("Sign in with email to keep account details, preferences, and important "
                       "notices tied to one account."));
}

QString infoPanelTitle(UserAccountSheetMode mode, const AppLanguage& language) {
    return isReset(mode) ? language.text(QStringLiteral("重设密码"), QStringLiteral("Reset Password"))
                         : language.text(QStringLiteral("账号可用来"), QStringLiteral("Your Account"));
}

// The list order is the order in which UserAccountSheetState::infoRows() hands the rows to the
// view. Each row is filled by position, symbol first and then text, so swapping the two would
// still compile. Symbol names are identifiers and stay the same in both languages.
QList<InfoRow> infoRows(UserAccountSheetMode mode, const AppLanguage& language) {
    if (isReset(mode)) {
        return {
            {QStringLiteral("envelope.badge"),
             language.text(QStringLiteral("验证码发送到注册邮箱"),
                           QStringLiteral("Code goes to your account email"))},
            {QStringLiteral("lock.rotation"), language.text(QStringLiteral("重设后会自动登录"),
                                                            QStringLiteral("Automatic sign-in after reset"))},
            {QStringLiteral("shield.checkered"),
             language.text(QStringLiteral("旧登录状态会失效"),
                           QStringLiteral("Old sessions are invalidated"))},
        };
    }
    return {
        {QStringLiteral("person.text.rectangle"),
         language.text(QStringLiteral("保存账号资料"), QStringLiteral("Save Account Details"))},
        {QStringLiteral("slider.horizontal.3"),
         language.text(QStringLiteral("保留偏好设置"), QStringLiteral("Keep Preferences"))},
        {QStringLiteral("envelope.badge"),
         language.text(QStringLiteral("接收更新通知"), QStringLiteral("Receive Update Emails"))},
    };
}

QString signInSegmentTitle(const AppLanguage& language) {
    return language.text(QStringLiteral("登录"), QStringLiteral("Sign In"));
}

// Names the form in the switch; the button that sends that form has its own wording in
// primaryButtonTitle(), "Create Account".
QString registerSegmentTitle(const AppLanguage& language) {
    return language.text(QStringLiteral("注册"), QStringLiteral("Register"));
}

QString backToSignInTitle(const AppLanguage& language) {
    return language.text(QStringLiteral("返回登录"), QStringLiteral("Back to Sign In"));
}

QString forgotPasswordTitle(const AppLanguage& language) {
    return language.text(QStringLiteral("忘记密码？"), QStringLiteral("Forgot password?"));
}

QString updatesOptInTitle(const AppLanguage& language) {
    return language.text(QStringLiteral("接收版本更新与重要通知"),
                         QStringLiteral("Receive product updates and important notices"));
}

QString emailPlaceholder(const AppLanguage& language) {
    return language.text(QStringLiteral("邮箱地址"), QStringLiteral("Email address"));
}

// The reset form asks for a password that is yet to be set, so this label and the confirmation's
// say "new" there.
QString passwordPlaceholder(UserAccountSheetMode mode, const AppLanguage& language) {
    return isReset(mode) ? language.text(QStringLiteral("新密码"), QStringLiteral("New password"))
                         : language.text(QStringLiteral("密码"), QStringLiteral("Password"));
}

QString confirmPasswordPlaceholder(UserAccountSheetMode mode, const AppLanguage& language) {
    return isReset(mode) ? language.text(QStringLiteral("确认新密码"), QStringLiteral("Confirm new password"))
                         : language.text(QStringLiteral("确认密码"), QStringLiteral("Confirm password"));
}

QString verificationCodePlaceholder(const AppLanguage& language) {
    return language.text(QStringLiteral("邮箱验证码"), QStringLiteral("Email code"));
}

// There is no default case, which lets a compiler with switch warnings point out a mode added to
// the enum but not here. The empty string after the switch covers a value outside the enumerators.
QString primaryButtonTitle(UserAccountSheetMode mode, const AppLanguage& language) {
    switch (mode) {
    case UserAccountSheetMode::signIn:
        return language.text(QStringLiteral("登录"), QStringLiteral("Sign In"));
    case UserAccountSheetMode::registerAccount:
        return language.text(QStringLiteral("创建账号"), QStringLiteral("Create Account"));
    case UserAccountSheetMode::forgotPassword:
        return language.text(QStringLiteral("重设密码"), QStringLiteral("Reset Password"));
    }
    return {};
}

// Registration and reset share the checkmark; sign-in alone has the arrow.
QString primaryButtonSymbol(UserAccountSheetMode mode) {
    return mode == UserAccountSheetMode::signIn ? QStringLiteral("arrow.right.circle")
                                                : QStringLiteral("checkmark.circle");
}

// Sending takes precedence over the countdown: (true, 30) gives "Sending...", (false, 0) gives
// "Send Code" and (false, 42) gives "Resend in 42s". The count is expected in whole seconds,
// already rounded up by codeCooldownRemaining().
QString sendCodeButtonTitle(bool isSending, int cooldownRemaining, const AppLanguage& language) {
    if (isSending) {
        return language.text(QStringLiteral("发送中..."), QStringLiteral("Sending..."));
    }
    if (cooldownRemaining < 1) {
        return language.text(QStringLiteral("发送验证码"), QStringLiteral("Send Code"));
    }
    // QString::number() ignores the locale and adds no group separators, so the longest cooldown
    // begins as "3600s".
    const QString seconds = QString::number(cooldownRemaining);
    return language.text(seconds + QStringLiteral("s 后重发"), QStringLiteral("Resend in ") + seconds + 's');
}

// The caller passes the form that was sent, which may differ from the one on screen by the time
// the answer arrives.
QString successMessage(UserAccountSheetMode mode, const AppLanguage& language) {
    switch (mode) {
    case UserAccountSheetMode::signIn:
        return language.text(QStringLiteral("登录成功。"), QStringLiteral("Signed in successfully."));
    case UserAccountSheetMode::registerAccount:
        return language.text(QStringLiteral("账号创建成功。"),
                             QStringLiteral("Account created successfully."));
    case UserAccountSheetMode::forgotPassword:
        return language.text(QStringLiteral("密码已重设。"), QStringLiteral("Password reset successfully."));
    }
    return {};
}

// Shown by submitAccount() in place of sending when the two entries differ; sign-in has no second
// entry and doesn't reach it.
QString passwordMismatchMessage(const AppLanguage& language) {
    return language.text(QStringLiteral("两次输入的密码不一致。"),
                         QStringLiteral("The passwords do not match."));
}

QString codeSentMessage(UserAccountSheetMode mode, const QString& serverHint, const AppLanguage& language) {
    // The hint is the server's words: shown as they are, but no longer than its other messages.
    const QString emailHint =
        perceivedcharacters::leading(serverHint, AccountServiceError::kMaximumServerMessageLength);
    if (isReset(mode)) {
        return language.text(QStringLiteral("重设密码验证码已发送到 ") + emailHint + QStringLiteral("。"),
                             QStringLiteral("A password reset code was sent to ") + emailHint + '.');
    }
    // The hint is joined on rather than filled into a placeholder, so a percent sign in it has no
    // special meaning. A hint of "your inbox" gives "A verification code was sent to your inbox."
    return language.text(QStringLiteral("验证码已发送到 ") + emailHint + QStringLiteral("。"),
                         QStringLiteral("A verification code was sent to ") + emailHint + '.');
}

// Used by accountErrorMessage() when an error brings no description, so that a failed request
// doesn't leave the feedback line blank.
QString fallbackErrorMessage(const AppLanguage& language) {
    return language.text(
        QStringLiteral("账号服务暂时不可用，请稍后再试。"),
        QStringLiteral("The account service is temporarily unavailable. Please try again later."));
}

// The tone alone decides the symbol. The message about an absent server is not stored through
// setFeedback(), so it appears with whatever tone is current, which is neutral when the dialog
// opens.
QString feedbackSymbol(AccountFeedbackTone tone) {
    switch (tone) {
    case AccountFeedbackTone::neutral:
        return QStringLiteral("info.circle");
    case AccountFeedbackTone::success:
        return QStringLiteral("checkmark.circle.fill");
    case AccountFeedbackTone::error:
        return QStringLiteral("exclamationmark.triangle.fill");
    }
    return {};
}

} // namespace qb::accountsheettexts
