#pragma once

#include <QString>
#include <variant>

namespace qb {

class AppLanguage;

// Every way an account request can fail. `message` carries the server's code and message.
class AccountServiceError {
public:
    enum class Kind {
        message,
        serviceUnavailable, // no account server address is configured
        serviceNotOnline,
        invalidEmail,
        weakPassword,
        missingVerificationCode,
        invalidResponse,
        transport,
    };

    // Longest server message shown to the person, in user-perceived characters.
    static constexpr int kMaximumServerMessageLength = 300;

    AccountServiceError(Kind kind)
        : m_kind(kind) {} // NOLINT: a case reads as an error
    static AccountServiceError message(const QString& code, const QString& message);

    Kind kind() const { return m_kind; }
    QString code() const { return m_code; }
    QString serverMessage() const { return m_message; }

    // A sentence for the account dialog, in the language in force when it is asked for. Plain text.
    QString errorDescription(const AppLanguage& language) const;

    friend bool operator==(const AccountServiceError&, const AccountServiceError&) = default;

private:
    Kind m_kind;
    QString m_code;
    QString m_message;
};

// What an account request delivers: its result or the error.
template <typename Value> using AccountOutcome = std::variant<Value, AccountServiceError>;

} // namespace qb
