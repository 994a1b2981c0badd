/*
 * Turns an account failure into a sentence in the person's language. Errors found on this side
 * have a fixed text for each kind; for a server error, errorDescription tries the code table, then
 * the server's own message, then a general sentence. The text is chosen on each call, so one
 * stored error can be shown again after the language changes.
 */
#include "account/AccountServiceError.h"

#include "model/AppLanguage.h"
#include "platform/text/PerceivedCharacters.h"

#include <array>

namespace qb {
namespace {

struct TextPair {
    const char* code;
    const char* chinese;
    const char* english;
};

// Server codes with a text of our own, which wins over any message the server sent. The array size
// must match the rows: one row too many doesn't compile, while a spare slot would hold null
// pointers and match an empty code.
constexpr std::array<TextPair, 13> kServerCodeTexts{{
    {"account_exists", "这个邮箱已经注册过了，请直接登录。",
     "This email is already registered. Please sign in instead."},
    {"account_not_found", "这个邮箱还没有注册，请先创建账号。",
     "This email is not registered yet. Please create an account first."},
    {"invalid_credentials", "邮箱或密码不正确。", "The email or password is incorrect."},
    {"password_too_short", "密码至少需要 8 位。", "Password must be at least 8 characters."},
    {"invalid_code", "验证码不正确，请重新输入。", "The verification code is incorrect."},
    {"code_expired", "验证码已过期，请重新获取。", "The verification code has expired. Request a new one."},
    {"rate_limited", "发送过于频繁，请稍后再试。", "Too many requests. Please try again later."},
    {"email_delivery_failed", "验证码邮件发送失败，请稍后再试。",
     "The verification email could not be sent. Please try again later."},
    {"email_recipient_not_allowed", "验证码邮件暂时无法发送到这个邮箱，请稍后重试或换一个邮箱。",
     "The verification email cannot be sent to this address right now. Try again later or use another "
     "email."},
    {"email_domain_not_verified", "验证码邮件服务正在更新，请稍后再试。",
     "The verification email service is being updated. Please try again later."},
    {"updates_opt_in_required", "请确认接收更新通知。", "Please confirm update notifications."},
    {"unauthorized", "登录状态已过期，请重新登录。", "Your sign-in has expired. Please sign in again."},
    {"session_expired", "登录状态已过期，请重新登录。", "Your sign-in has expired. Please sign in again."},
}};

// The literals hold Chinese text in UTF-8, so both go through fromUtf8; reading them as Latin-1
// would garble them.
QString pick(const AppLanguage& language, const char* chinese, const char* english) {
    return language.text(QString::fromUtf8(chinese), QString::fromUtf8(english));
}

} // namespace

// The only way to make an error with a code and message; the constructor taking a Kind leaves both
// empty. AccountService::login also uses it for an empty password.
AccountServiceError AccountServiceError::message(const QString& code, const QString& message) {
    AccountServiceError error(Kind::message);
    error.m_code = code;
    error.m_message = message;
    return error;
}

QString AccountServiceError::errorDescription(const AppLanguage& language) const {
    switch (m_kind) {
    case Kind::message:
        for (const TextPair& pair : kServerCodeTexts) {
            // The match is exact and case-sensitive, so "Rate_Limited" would miss the table and
            // fall back to the server's message.
            if (m_code == QLatin1String(pair.code)) {
                return pick(language, pair.chinese, pair.english);
            }
        }
        if (!m_message.isEmpty()) {
            // The server's words reach the person as they are, but never more than a short paragraph.
            return perceivedcharacters::leading(m_message, kMaximumServerMessageLength);
        }
        return pick(language, "账号操作失败，请稍后再试。",
                    "The account request failed. Please try again later.");
    case Kind::serviceUnavailable:
        // Nothing is down and nothing will come back later: this copy was built without a server.
        return pick(language, "当前安装的 Quenterbloom 没有设置账号服务器。",
                    "This copy of Quenterbloom has no account server set up.");
    case Kind::serviceNotOnline:
        return pick(language, "账号服务暂时不可用，请稍后再试。",
                    "The account service is temporarily unavailable. Please try again later.");
    case Kind::invalidEmail:
        return pick(language, "请输入有效的邮箱地址。", "Enter a valid email address.");
    // The 8 is written out here and in the password_too_short row, so a change to
    // kMinimumPasswordLength must be made in these texts too.
    case Kind::weakPassword:
        return pick(language, "密码至少需要 8 位。", "Password must be at least 8 characters.");
    case Kind::missingVerificationCode:
        return pick(language, "请输入邮箱验证码。", "Enter the email verification code.");
    case Kind::invalidResponse:
        return pick(language, "暂时无法完成账号操作，请稍后再试。",
                    "The account request could not be completed. Please try again later.");
    case Kind::transport:
        return pick(language, "暂时无法连接账号服务，请稍后再试。",
                    "The account service could not be reached. Please try again later.");
    }
    // Every kind returns from the switch, so this is reached only by a value outside the enum. A
    // new kind needs its own case, or its description comes out empty.
    return {};
}

} // namespace qb
