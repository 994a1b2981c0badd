/*
 * Checks the text an AccountServiceError shows to a person, in Chinese and in English. Each table
 * row builds one error and asks errorDescription for both languages. Kinds other than message have
 * fixed wording. For message errors the server's code is looked up first, then the server's own
 * words are used, then a general sentence. A separate test covers how long server words are
 * shortened.
 */
#include "AccountTestSupport.h"
#include "account/AccountServiceError.h"
#include "support/TestRegistry.h"

using namespace qb;
using Kind = AccountServiceError::Kind;

class AccountServiceErrorTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Columns give the error's kind, the server's code and message, and the expected sentence in
    // each language. Code and message stay empty for kinds that don't carry server input.
    void descriptions_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        QTest::newRow("no server set up") << int(Kind::serviceUnavailable) << ""
                                          << ""
                                          << "当前安装的 Quenterbloom 没有设置账号服务器。"
                                          << "This copy of Quenterbloom has no account server set up.";
        QTest::newRow("not online")
            << int(Kind::serviceNotOnline) << ""
            << ""
            << "账号服务暂时不可用，请稍后再试。"
            << "The account service is temporarily unavailable. Please try again later.";
        QTest::newRow("weak") << int(Kind::weakPassword) << ""
                              << ""
                              << "密码至少需要 8 位。"
                              << "Password must be at least 8 characters.";
        QTest::newRow("transport") << int(Kind::transport) << ""
                                   << ""
                                   << "暂时无法连接账号服务，请稍后再试。"
                                   << "The account service could not be reached. Please try again later.";
        // A known code speaks for itself, whatever the server wrote.
        QTest::newRow("invalid credentials") << int(Kind::message) << "invalid_credentials"
                                             << "Nope"
                                             << "邮箱或密码不正确。"
                                             << "The email or password is incorrect.";
        // The code password_too_short arriving from a server gives the same sentences as the local
        // weakPassword kind in the "weak" row, so both wordings have to change together.
        QTest::newRow("password too short as weak") << int(Kind::message) << "password_too_short"
                                                    << ""
                                                    << "密码至少需要 8 位。"
                                                    << "Password must be at least 8 characters.";
        QTest::newRow("session expired") << int(Kind::message) << "session_expired"
                                         << "x"
                                         << "登录状态已过期，请重新登录。"
                                         << "Your sign-in has expired. Please sign in again.";
        // Differs from invalid_credentials in letter case alone. It counts as an unknown code, so
        // the server's words appear in both languages.
        QTest::newRow("code compared exactly") << int(Kind::message) << "Invalid_Credentials"
                                               << "Server words"
                                               << "Server words"
                                               << "Server words";
        // Leading spaces, markup and the trailing newline come back untouched: the description
        // neither trims nor escapes, and no translation takes place.
        QTest::newRow("unknown code, verbatim message") << int(Kind::message) << "banned"
                                                        << "  已被封禁 <b>now</b>\n"
                                                        << "  已被封禁 <b>now</b>\n"
                                                        << "  已被封禁 <b>now</b>\n";
        // With an unknown code and no words to show, the general sentence takes over, so the
        // person doesn't see an empty text.
        QTest::newRow("unknown code, empty message") << int(Kind::message) << "banned"
                                                     << ""
                                                     << "账号操作失败，请稍后再试。"
                                                     << "The account request failed. Please try again later.";
    }
    void descriptions() {
        QFETCH(int, kind);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        // Message errors are built through the factory because they carry a code and text; the
        // other kinds need just the kind. The int from the table is cast back to Kind for this
        // choice.
        const AccountServiceError error = Kind(kind) == Kind::message
                                              ? AccountServiceError::message(code, message)
                                              : AccountServiceError(Kind(kind));
        qb::test::FixedLanguage language(AppLanguagePreference::chinese);
        QCOMPARE(error.errorDescription(language.language), chinese);
        // The same error object is asked again after the switch, which shows that the language is
        // applied when the description is requested and not stored in the error.
        language.language.setPreference(AppLanguagePreference::english);
        QCOMPARE(error.errorDescription(language.language), english);
    }

    // A server may send any amount of text; the person sees at most 300 characters of it, and an
    // emoji is never cut in half.
    void longServerMessageIsCut() {
        qb::test::FixedLanguage language(AppLanguagePreference::english);
        const QString emoji = QStringLiteral("👍");
        // 299 letters plus two emoji make 301 visible characters but 303 UTF-16 units, since each
        // emoji takes a surrogate pair. Cutting at 300 units would leave half of the first emoji.
        const QString message = QString(299, QLatin1Char('a')) + emoji + emoji;
        const QString shown =
            AccountServiceError::message("unknown", message).errorDescription(language.language);
        // The first emoji is character 300 and is kept whole, the second is dropped. The result is
        // 301 units long, with no ellipsis added.
        QCOMPARE(shown, QString(299, QLatin1Char('a')) + emoji);
        // Exactly 300 characters is still within the limit and comes back unchanged.
        const QString exact = QString(300, QLatin1Char('b'));
        QCOMPARE(AccountServiceError::message("unknown", exact).errorDescription(language.language), exact);
    }
};

QB_REGISTER_TEST(AccountServiceErrorTextTest);
#include "tst_AccountServiceErrorText.moc"
