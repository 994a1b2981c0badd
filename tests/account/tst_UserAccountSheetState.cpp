/*
 * Drives the account sheet through its calls and checks what it shows, what reaches a loopback
 * server and what gets stored. A test builds its own SheetFixture, usually sets the server's
 * canned reply, fills the form, and then submits it, asks for a code or moves between forms.
 * Answers arrive through the event loop, so a test has to wait with awaitIdle before it reads the
 * outcome. Countdown checks instead assign the fixture's monotonic time and call tick themselves.
 * Slots with a _data twin run once per row, and QTEST compares with the column it names.
 */
#include "AccountTestSupport.h"
#include "RecordingHttpServer.h"
#include "account/AccountService.h"
#include "account/AccountSessionStore.h"
#include "appmodel/AppModel.h"
#include "appmodel/account/UserAccountSheetState.h"
#include "appmodel/records/StoredKeys.h"
#include "platform/desktop/SecretStore.h"
#include "support/IsolatedHome.h"
#include "support/ManualClock.h"
#include "support/TestFolderIconService.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QJsonDocument>
#include <QSignalSpy>
#include <memory>

using namespace qb;
using qb::test::RecordingHttpServer;
using std::chrono::milliseconds;

namespace {

// Builds the answer to a sign-in, a registration or a reset. A null country leaves country_code
// out of the user object, while an empty but non-null one is still written, so a test can choose
// between a missing field and a blank one.
QByteArray authReply(const QString& email, const QString& country, bool optIn = true) {
    QJsonObject user{{"id", "u-1"}, {"email", email}, {"updates_opt_in", optIn}};
    if (!country.isNull()) {
        user.insert("country_code", country);
    }
    const QJsonObject envelope{
        {"ok", true},
        {"data",
         QJsonObject{{"session_token", "token-1"}, {"session_expires_at", "2027-01-01"}, {"user", user}}}};
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

// The cooldown goes in as a bare JSON number, so zero, negative and very large values reach the
// client unchanged. The hint a***@b.cn is fixed here and repeated in the texts codeCooldown_data
// expects, so the two must change together.
QByteArray dispatchReply(qint64 cooldown) {
    return "{\"ok\": true, \"data\": {\"cooldown_seconds\": " + QByteArray::number(cooldown) +
           ", \"expires_in_seconds\": 600, \"email_hint\": \"a***@b.cn\"}}";
}

// The code is pasted in unescaped, so it must hold no quote or backslash. The tests expect texts
// other than "nope", which shows that the message on the sheet is chosen by the code and not
// copied from the server.
QByteArray errorReply(const char* code) {
    return QByteArray("{\"ok\": false, \"error\": {\"code\": \"") + code + "\", \"message\": \"nope\"}}";
}

// One instance, made on the first call and shared by all fixtures in the run. It outlives each of
// them, so the references to it and to its images stay valid until a fixture's model is gone.
qb::test::TestFolderIconService& iconService() {
    static qb::test::TestFolderIconService service;
    return service;
}

// A real application model on a temporary settings file, a session store in memory, the account
// client pointed at a loopback server, and a monotonic clock the test moves.
struct SheetFixture {
    // Without a server the account service gets a default-made configuration, which the sheet then
    // reports through hasServer(). The locale is US English, and that is why tests expect the
    // store country "US" when an account brings none.
    explicit SheetFixture(UserAccountSheetMode mode = UserAccountSheetMode::signIn, bool withServer = true)
        : defaults(QDir(home.configHome()).filePath(QStringLiteral("defaults.json")))
        , language(defaults, SystemLocaleSettings{{"en-US"}, "en_US", "US"})
        , secrets(QStringLiteral("org.quenterbloom.tests"), SecretStore::Backend::memory)
        , session(defaults, secrets)
        , service(withServer ? AccountServiceConfiguration{server.baseUrl()}
                             : AccountServiceConfiguration{}) {
        // Set before the model and the sheet exist, because the tests compare with English texts
        // word for word.
        language.setPreference(AppLanguagePreference::english);
        model = std::make_unique<AppModel>(
            AppModelContext{.defaults = defaults,
                            .language = language,
                            .clock = clock,
                            .iconService = iconService(),
                            .imageStore = iconService().images,
                            .system = language.systemSettings(),
                            .loadEmojiThemes = [] { return QList<EmojiThemeCategory>{}; },
                            .windowHiding = {}});
        // The sheet takes its time from the monotonic member through this function, not from the
        // ManualClock handed to the model, so moving one leaves the other where it is. The lambda
        // keeps the fixture's address, so a fixture has to stay where it was built.
        sheet = std::make_unique<UserAccountSheetState>(*model, service, session, mode,
                                                        [this] { return monotonic; });
    }

    // Sets all four fields each time: leaving out the last two arguments empties the confirmation
    // and the code instead of keeping what was there.
    void fill(const QString& email, const QString& password, const QString& confirm = {},
              const QString& code = {}) {
        sheet->setEmail(email);
        sheet->setPassword(password);
        sheet->setConfirmPassword(confirm);
        sheet->setVerificationCode(code);
    }

    // Runs the event loop until neither a submission nor a code request is under way, and gives
    // false after 20 seconds. It returns true at once if nothing was started, so it does not prove
    // that a request was made.
    bool awaitIdle() {
        return QTest::qWaitFor([this] { return !sheet->isSubmitting() && !sheet->isSendingCode(); }, 20000);
    }

    // The secret comes through a callback, and "no such item" is itself an answer, so a separate
    // flag marks its arrival. The result is nullopt both when nothing is stored and when no answer
    // came within 5 seconds.
    std::optional<QString> storedToken() {
        std::optional<QString> token;
        bool done = false;
        secrets.read(AccountSessionStore::kSessionTokenAccount, [&](std::optional<QString> value) {
            token = value;
            done = true;
        });
        (void)QTest::qWaitFor([&] { return done; }, 5000);
        return token;
    }

    // Members are built in this order, and later ones use earlier ones: defaults needs the path
    // from home, session needs defaults and secrets, and service needs the address of a server
    // that already exists. Moving a declaration can make an initialiser read a member that is not
    // built yet.
    qb::test::IsolatedHome home;
    RecordingHttpServer server;
    UserDefaults defaults;
    AppLanguage language;
    qb::test::ManualClock clock;
    SecretStore secrets;
    AccountSessionStore session;
    AccountService service;
    // Stands at 0 until a test assigns it, as codeCooldown does.
    milliseconds monotonic{0};
    // Model and sheet are pointers because they are made in the constructor's body, once the
    // language is set. Being last, they are destroyed first, the sheet before the model it refers
    // to.
    std::unique_ptr<AppModel> model;
    std::unique_ptr<UserAccountSheetState> sheet;
};

} // namespace

// Apart from the shared icon service, each test starts from a new fixture with its own home
// folder, server and in-memory secrets, so the tests do not depend on their order.
class UserAccountSheetStateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The two results are judged apart. canSubmit looks at the fields the mode needs, while
    // canSendCode needs a valid address and a form that uses a code, which sign-in does not.
    void formChecks_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("canSubmit");
        QTest::addColumn<bool>("canSendCode");
        QTest::newRow("sign in") << "signIn"
                                 << "a@b.cn"
                                 << "x"
                                 << ""
                                 << "" << true << false;
        // The address is judged without the blanks and the line break around it, and capitals are
        // allowed.
        QTest::newRow("spaces and capitals around the address") << "signIn"
                                                                << "  Someone@Example.COM \n"
                                                                << "x"
                                                                << ""
                                                                << "" << true << false;
        QTest::newRow("no final dot and two letters") << "signIn"
                                                      << "a@localhost"
                                                      << "x"
                                                      << ""
                                                      << "" << false << false;
        // One letter after the last dot is too few: b.c fails where b.cn passes. The password has
        // its eight characters and a code is given, so the address alone makes both answers false.
        QTest::newRow("one-letter ending") << "register"
                                           << "a@b.c"
                                           << "12345678"
                                           << "1"
                                           << "1" << false << false;
        // A sign-in password is not trimmed and has no minimum length. The rule of eight
        // characters applies to the two forms that set a new password.
        QTest::newRow("a single space is a password") << "signIn"
                                                      << "a@b.cn"
                                                      << " "
                                                      << ""
                                                      << "" << true << false;
        QTest::newRow("empty sign-in password") << "signIn"
                                                << "a@b.cn"
                                                << ""
                                                << ""
                                                << "" << false << false;
        // The short password blocks only the submission. A code can already be requested, since
        // that depends on the address and not on the password.
        QTest::newRow("seven characters") << "register"
                                          << "a@b.cn"
                                          << "1234567"
                                          << "1234567"
                                          << "9" << false << true;
        // The confirmation "x" differs from the password, and still the form may be sent:
        // canSubmit wants the confirmation filled in, not equal. The comparison comes in
        // submitAccount, as mismatchedConfirmationSendsNothing shows.
        QTest::newRow("eight characters") << "register"
                                          << "a@b.cn"
                                          << "12345678"
                                          << "x"
                                          << "9" << true << true;
        // Length is counted in characters as a reader sees them. p, a with its accent, s, s, the
        // first emoji, the thumb with its skin tone, w and x make 8, although the string holds 13
        // UTF-16 units, so this just reaches the minimum.
        QTest::newRow("accent and emoji count once")
            << "register"
            << "a@b.cn" << QStringLiteral("pa\u0301ss\U0001F600\U0001F44D\U0001F3FDwx") << "x"
            << "9" << true << true;
        // Three accented letters, a, b, c and one emoji make 7 characters, one short.
        // QString::size() would give 11 here, so a check built on it would wrongly let this
        // password through.
        QTest::newRow("seven graphemes from ten code units")
            << "forgotPassword"
            << "a@b.cn" << QStringLiteral("e\u0301e\u0301e\u0301abc\U0001F600") << "x"
            << "9" << false << true;
        // Blanks alone count as no code, unlike the single space accepted as a sign-in password
        // above.
        QTest::newRow("code of spaces") << "register"
                                        << "a@b.cn"
                                        << "12345678"
                                        << "x"
                                        << "   " << false << true;
        QTest::newRow("no confirmation") << "forgotPassword"
                                         << "a@b.cn"
                                         << "12345678"
                                         << ""
                                         << "9" << false << true;
        QTest::newRow("invalid address, no code") << "register"
                                                  << "nobody"
                                                  << "12345678"
                                                  << "x"
                                                  << "9" << false << false;
    }
    void formChecks() {
        QFETCH(QString, mode);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(QString, code);
        // The mode text has to be one of the enum's raw values, because the optional is
        // dereferenced straight away.
        SheetFixture f(*fromRawValue<UserAccountSheetMode>(mode));
        f.fill(email, password, confirm, code);
        QTEST(f.sheet->canSubmit(), "canSubmit");
        QTEST(f.sheet->canSendCode(), "canSendCode");
    }

    // Passwords that differ by a trailing space: the mismatch text, the focus on the confirmation,
    // nothing sent.
    void mismatchedConfirmationSendsNothing() {
        // Address, password length and code are all in order here, so only the differing
        // confirmation can stop the submission. The extra space counts because neither password is
        // trimmed before they are compared.
        SheetFixture f(UserAccountSheetMode::registerAccount);
        f.fill(QStringLiteral("a@b.cn"), QStringLiteral("secret123"), QStringLiteral("secret123 "),
               QStringLiteral("42"));
        f.sheet->submitAccount();
        QCOMPARE(f.sheet->feedbackMessage(), QStringLiteral("The passwords do not match."));
        QCOMPARE(f.sheet->feedbackTone(), AccountFeedbackTone::error);
        QCOMPARE(f.sheet->focusedField(), std::optional(UserAccountFocusField::confirmPassword));
        QVERIFY(!f.sheet->isSubmitting());
        // Turns the event loop for a moment, so that a request sent by mistake would have time to
        // reach the server. Without the wait the list could be empty merely because nothing had
        // been delivered yet.
        QTest::qWait(50);
        QVERIFY(f.server.requests().empty());
    }

    // Each mode appears once with an accepted and once with a refused answer, and the path column
    // pins the endpoint that mode must call.
    void eachModeAgainstTheServer_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("sign in") << "signIn" << authReply("a@b.cn", "cn") << QByteArray("/v1/auth/login")
                                 << "Signed in successfully." << true;
        QTest::newRow("register") << "register" << authReply("a@b.cn", "cn")
                                  << QByteArray("/v1/auth/register") << "Account created successfully."
                                  << true;
        QTest::newRow("reset") << "forgotPassword" << authReply("a@b.cn", "cn")
                               << QByteArray("/v1/auth/reset-password") << "Password reset successfully."
                               << true;
        QTest::newRow("sign in refused")
            << "signIn" << errorReply("invalid_credentials") << QByteArray("/v1/auth/login")
            << "The email or password is incorrect." << false;
        QTest::newRow("register, account exists")
            << "register" << errorReply("account_exists") << QByteArray("/v1/auth/register")
            << "This email is already registered. Please sign in instead." << false;
        QTest::newRow("reset, code expired")
            << "forgotPassword" << errorReply("code_expired") << QByteArray("/v1/auth/reset-password")
            << "The verification code has expired. Request a new one." << false;
    }
    // A success stores the session first, applies the account's country, completes the first-run
    // setup, reports, and asks to close a moment later; a failure keeps the form and stores nothing.
    void eachModeAgainstTheServer() {
        QFETCH(QString, mode);
        QFETCH(QByteArray, reply);
        QFETCH(bool, succeeds);
        SheetFixture f(*fromRawValue<UserAccountSheetMode>(mode));
        // The refusals all use status 401, so the three different texts can come only from the
        // code in the body.
        f.server.setReply({succeeds ? 200 : 401, reply});
        // This form is complete for all three modes. The blanks and capitals in the address and
        // the code let the failure branch below tell the typed text from a cleaned-up copy.
        f.fill(QStringLiteral(" A@B.cn "), QStringLiteral("password1"), QStringLiteral("password1"),
               QStringLiteral(" 123456 "));
        // Both spies have to exist before the submission, since a spy records only the signals
        // sent after it was made.
        QSignalSpy authenticated(f.sheet.get(), &UserAccountSheetState::authenticated);
        QSignalSpy dismissed(f.sheet.get(), &UserAccountSheetState::dismissRequested);

        f.sheet->submitAccount();
        // The sheet is busy as soon as submitAccount returns, before the event loop runs. That is
        // what makes the second press harmless, and the count of one request below confirms it.
        QVERIFY(f.sheet->isSubmitting());
        QVERIFY(!f.sheet->canSubmit());
        f.sheet->submitAccount(); // a second press while running does nothing
        QVERIFY(f.awaitIdle());

        QCOMPARE(f.server.requests().size(), size_t(1));
        QTEST(f.server.requests().front().path, "path");
        QTEST(f.sheet->feedbackMessage(), "feedback");
        QCOMPARE(f.sheet->feedbackTone(),
                 succeeds ? AccountFeedbackTone::success : AccountFeedbackTone::error);
        QCOMPARE(authenticated.size(), succeeds ? 1 : 0);
        // After a refusal the key must be missing altogether, not present with an empty value,
        // hence nullopt. The setup flag below follows the same rule: it is absent, not false.
        QCOMPARE(f.defaults.string(AccountSessionStore::kEmailKey),
                 succeeds ? std::optional(QStringLiteral("a@b.cn")) : std::nullopt);
        QCOMPARE(f.storedToken(), succeeds ? std::optional(QStringLiteral("token-1")) : std::nullopt);
        // The reply says "cn" and the model must report "CN", so the code is turned into capitals
        // on the way. After a refusal the value from the fixture's locale remains.
        QCOMPARE(f.model->storeCountryCode(), succeeds ? QStringLiteral("CN") : QStringLiteral("US"));
        QCOMPARE(f.model->hasCompletedRegionLanguageSetup(), succeeds);
        QCOMPARE(f.defaults.boolean(storedkeys::kRegionLanguageSetupCompleted),
                 succeeds ? std::optional(true) : std::nullopt);
        if (succeeds) {
            // QSignalSpy::wait needs a new emission after the call, so this passes only if the
            // request to close comes later than the checks above, and not together with the end of
            // the submission.
            QVERIFY(dismissed.wait(5000));
        } else {
            // The form stays as typed, so it can be corrected and sent again.
            QCOMPARE(f.sheet->email(), QStringLiteral(" A@B.cn "));
            QCOMPARE(f.sheet->verificationCode(), QStringLiteral(" 123456 "));
            QVERIFY(f.sheet->canSubmit());
            QVERIFY(dismissed.isEmpty());
        }
    }

    // The person switches to registration while the sign-in runs: the text names what was sent.
    void successTextFollowsTheFormThatWasSent() {
        // Changing the form is allowed while a submission runs. The final mode and the message
        // therefore belong to different forms, and both are checked.
        SheetFixture f(UserAccountSheetMode::signIn);
        f.server.setReply({200, authReply("a@b.cn", QString())});
        f.fill(QStringLiteral("a@b.cn"), QStringLiteral("pw"));
        f.sheet->submitAccount();
        f.sheet->chooseMode(UserAccountSheetMode::registerAccount);
        QVERIFY(f.awaitIdle());
        QCOMPARE(f.sheet->mode(), UserAccountSheetMode::registerAccount);
        QCOMPARE(f.sheet->feedbackMessage(), QStringLiteral("Signed in successfully."));
        // No country in the answer leaves the model's.
        QCOMPARE(f.model->storeCountryCode(), QStringLiteral("US"));
    }

    // A later success, with the setup already done, leaves the language alone.
    void laterSuccessKeepsTheLanguage() {
        SheetFixture f(UserAccountSheetMode::signIn);
        // The setup is completed and the language chosen before the sign-in, so a success that
        // applied the first-run language again would show as a change from Chinese. The success
        // text must be Chinese too.
        f.model->completeRegionLanguageSetup();
        f.model->setAppLanguagePreference(AppLanguagePreference::chinese);
        f.server.setReply({200, authReply("a@b.cn", QStringLiteral(""))});
        f.fill(QStringLiteral("a@b.cn"), QStringLiteral("pw"));
        f.sheet->submitAccount();
        QVERIFY(f.awaitIdle());
        QCOMPARE(f.model->settings().appLanguagePreference(), AppLanguagePreference::chinese);
        QCOMPARE(f.sheet->feedbackMessage(), QStringLiteral("登录成功。"));
        QCOMPARE(f.model->storeCountryCode(), QStringLiteral("US"));
    }

    void noServerSaysSo_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("chinese");
        // Three modes times two languages give six rows, named such as "signIn, zh".
        for (const char* mode : {"signIn", "register", "forgotPassword"}) {
            for (const bool chinese : {false, true}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(mode, chinese ? "zh" : "en")))
                    << QString::fromLatin1(mode) << chinese;
            }
        }
    }
    // A copy built without an account server says so from the start, in the language shown, and
    // offers nothing that would need one: no request, no other form; with a complete form too.
    void noServerSaysSo() {
        QFETCH(QString, mode);
        QFETCH(bool, chinese);
        const QString english = QStringLiteral("This copy of Quenterbloom has no account server set up.");
        const QString chineseText = QStringLiteral("当前安装的 Quenterbloom 没有设置账号服务器。");
        SheetFixture f(*fromRawValue<UserAccountSheetMode>(mode), false);
        QVERIFY(!f.sheet->hasServer());
        QCOMPARE(f.sheet->feedbackMessage(), english);
        // The language changes after the sheet was built, and the notice must follow it. A text
        // stored once at construction would still be English in the Chinese rows.
        f.language.setPreference(chinese ? AppLanguagePreference::chinese : AppLanguagePreference::english);
        QCOMPARE(f.sheet->feedbackMessage(), chinese ? chineseText : english);
        QCOMPARE(f.sheet->feedbackTone(), AccountFeedbackTone::neutral);

        // The form is complete for each mode: "hunter22" has exactly eight characters and the
        // confirmation matches. What keeps both buttons off is therefore the missing server and
        // not a field.
        f.fill(QStringLiteral("a@b.cn"), QStringLiteral("hunter22"), QStringLiteral("hunter22"),
               QStringLiteral("123456"));
        QVERIFY(!f.sheet->canSubmit());
        QVERIFY(!f.sheet->canSendCode());
        // Called although both buttons are off, because the methods have to refuse by themselves
        // and not rely on a disabled button.
        f.sheet->submitAccount();
        f.sheet->requestVerificationCode();
        QVERIFY(!f.sheet->isBusy());
        // Picks a mode other than the current one, so that a switch that went through would show
        // in modeText.
        f.sheet->chooseMode(mode == QLatin1String("signIn") ? UserAccountSheetMode::registerAccount
                                                            : UserAccountSheetMode::signIn);
        f.sheet->showForgotPassword();
        QCOMPARE(f.sheet->modeText(), mode);
        QCOMPARE(f.sheet->feedbackMessage(), chinese ? chineseText : english);
        QVERIFY(!f.defaults.contains(AccountSessionStore::kEmailKey));
    }

    // With a server the dialog opens without a word and sends a complete form.
    void aServerChangesNothing() {
        // The defaults give a sign-in sheet with a server. This is the counterpart to
        // noServerSaysSo: the same chooseMode call that is ignored there must work here.
        SheetFixture f;
        QVERIFY(f.sheet->hasServer());
        QCOMPARE(f.sheet->feedbackMessage(), QString());
        f.fill(QStringLiteral("a@b.cn"), QStringLiteral("hunter22"));
        QVERIFY(f.sheet->canSubmit());
        f.sheet->chooseMode(UserAccountSheetMode::registerAccount);
        QCOMPARE(f.sheet->mode(), UserAccountSheetMode::registerAccount);
    }

    // clearsAt is the moment, in the fixture's monotonic milliseconds, at which the button is free
    // again: the 400 ms at which the code is requested plus the cooldown the sheet accepts.
    void codeCooldown_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint64>("cooldown");
        QTest::addColumn<QString>("firstTitle");
        QTest::addColumn<qint64>("clearsAt");
        QTest::addColumn<QString>("feedback");
        const QString sent = QStringLiteral("A verification code was sent to a***@b.cn.");
        // The cooldown ends at 400 + 60000 = 60400 ms. Seen from the last tick at 0 that is 60.4
        // s, and rounding up gives the 61 in the title.
        QTest::newRow("sixty seconds")
            << "register" << qint64(60) << "Resend in 61s" << qint64(60400) << sent;
        QTest::newRow("reset code") << "forgotPassword" << qint64(60) << "Resend in 61s" << qint64(60400)
                                    << QStringLiteral("A password reset code was sent to a***@b.cn.");
        // The answer is cut to 3600 s, so the end is 400 + 3600000 = 3600400 ms and the title
        // shows 3601.
        QTest::newRow("huge, held to an hour")
            << "register" << qint64(2147483647) << "Resend in 3601s" << qint64(3600400) << sent;
        // A cooldown of zero ends at 400 ms, which is still 0.4 s after the last tick. It rounds
        // up to 1, and the button stays off until a tick sees the time.
        QTest::newRow("zero, until the next tick")
            << "register" << qint64(0) << "Resend in 1s" << qint64(400) << sent;
        // A negative value starts no cooldown, so the button is free at once without a tick,
        // unlike with zero.
        QTest::newRow("negative, none at all")
            << "register" << qint64(-50) << "Send Code" << qint64(0) << sent;
    }
    // The answer comes 0.4 s after the last tick; the remaining time is counted from the ticks.
    // clearsAt 0: no cooldown, another code may be asked for at once.
    void codeCooldown() {
        QFETCH(QString, mode);
        QFETCH(qint64, cooldown);
        QFETCH(qint64, clearsAt);
        SheetFixture f(*fromRawValue<UserAccountSheetMode>(mode));
        f.server.setReply({200, dispatchReply(cooldown)});
        // The password stays empty: asking for a code needs only the address.
        f.fill(QStringLiteral("a@b.cn"), {});
        QCOMPARE(f.sheet->sendCodeButtonTitle(), QStringLiteral("Send Code"));
        // Time moves on without a tick, so the request is made at 400 ms while the countdown still
        // measures from 0.
        f.monotonic = milliseconds(400);
        f.sheet->requestVerificationCode();
        QCOMPARE(f.sheet->sendCodeButtonTitle(), QStringLiteral("Sending..."));
        QVERIFY(!f.sheet->canSendCode());
        QVERIFY(f.awaitIdle());
        QTEST(f.sheet->sendCodeButtonTitle(), "firstTitle");
        QTEST(f.sheet->feedbackMessage(), "feedback");
        QCOMPARE(f.sheet->focusedField(), std::optional(UserAccountFocusField::verificationCode));
        QCOMPARE(f.sheet->canSendCode(), clearsAt == 0);

        if (clearsAt > 0) {
            // One millisecond before the end the remainder still rounds up to a whole second, so
            // the button must not be released early. At clearsAt itself nothing remains and it is
            // free.
            f.monotonic = milliseconds(clearsAt - 1);
            f.sheet->tick();
            QCOMPARE(f.sheet->codeCooldownRemaining(), 1);
            f.monotonic = milliseconds(clearsAt);
            f.sheet->tick();
            QCOMPARE(f.sheet->sendCodeButtonTitle(), QStringLiteral("Send Code"));
            QVERIFY(f.sheet->canSendCode());
        }

        // The cooldown holds across forms: a code asked for in one holds back the other.
        f.server.setReply({200, dispatchReply(30)});
        // This request goes out only because the first cooldown is over by now. A form that resets
        // a password ignores chooseMode, so backToSignIn has to come first. The address survives
        // the changes, which leaves the new 30 seconds as the reason for the refusal.
        f.sheet->requestVerificationCode();
        QVERIFY(f.awaitIdle());
        f.sheet->backToSignIn();
        f.sheet->chooseMode(UserAccountSheetMode::registerAccount);
        QVERIFY(!f.sheet->canSendCode());
    }

    // The server's hint is shown as sent, but no longer than its other messages; a letter with its
    // combining mark is one character and is never split.
    void longEmailHintIsCut() {
        SheetFixture f(UserAccountSheetMode::registerAccount);
        const QString accented = QStringLiteral("e\u0301");
        // The hint has 299 plain letters and then 50000 accented ones, each made of two code
        // units. The 300th character is thus the first accented letter, and a cut after 300 code
        // units would part it from its accent.
        const QString hint = QString(299, QLatin1Char('a')) + accented.repeated(50000);
        f.server.setReply({200, "{\"ok\": true, \"data\": {\"cooldown_seconds\": 0, "
                                "\"expires_in_seconds\": 600, \"email_hint\": \"" +
                                    hint.toUtf8() + "\"}}"});
        f.fill(QStringLiteral("a@b.cn"), {});
        f.sheet->requestVerificationCode();
        QVERIFY(f.awaitIdle());
        // 300 characters remain, 301 code units in all, and the final full stop of the sentence
        // still follows the cut hint.
        QCOMPARE(f.sheet->feedbackMessage(), QStringLiteral("A verification code was sent to ") +
                                                 QString(299, QLatin1Char('a')) + accented + u'.');
    }

    void failedCodeRequestSetsNoCooldown() {
        SheetFixture f(UserAccountSheetMode::registerAccount);
        f.server.setReply({429, errorReply("rate_limited")});
        f.fill(QStringLiteral("a@b.cn"), {});
        f.sheet->requestVerificationCode();
        QVERIFY(f.awaitIdle());
        QCOMPARE(f.sheet->feedbackMessage(), QStringLiteral("Too many requests. Please try again later."));
        // The button is free again straight after the refusal, with no tick, so the person can try
        // again.
        QVERIFY(f.sheet->canSendCode());
    }

    // The focus column holds the field that should have the focus after Return is pressed in the
    // named field; the sign-in password is the last of its form and gives up the focus.
    void returnMovesTheFocus_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("focus");
        QTest::newRow("sign-in address") << "signIn"
                                         << "email"
                                         << "password";
        QTest::newRow("sign-in password") << "signIn"
                                          << "password"
                                          << "";
        QTest::newRow("register address") << "register"
                                          << "email"
                                          << "password";
        QTest::newRow("register password") << "register"
                                           << "password"
                                           << "confirmPassword";
        QTest::newRow("reset confirmation") << "forgotPassword"
                                            << "confirmPassword"
                                            << "verificationCode";
        QTest::newRow("reset code keeps it") << "forgotPassword"
                                             << "verificationCode"
                                             << "verificationCode";
    }
    void returnMovesTheFocus() {
        QFETCH(QString, mode);
        QFETCH(QString, field);
        SheetFixture f(*fromRawValue<UserAccountSheetMode>(mode));
        // With the password left empty the form cannot be sent in any mode, so Return may only
        // move the focus, and the check for no requests holds for each row.
        f.fill(QStringLiteral("a@b.cn"), {});
        f.sheet->handleAccountSubmitIntent(field);
        QTEST(f.sheet->focusedFieldText(), "focus");
        QVERIFY(f.server.requests().empty());
    }

    // Switching sign-in and registration keeps everything; the reset link empties all but the
    // address and focuses it; the way back empties the code and both passwords (the new password is
    // not the one to sign in with).
    void modeChanges() {
        SheetFixture f(UserAccountSheetMode::registerAccount);
        f.fill(QStringLiteral("a@b.cn"), QStringLiteral("pw"), QStringLiteral("pw2"), QStringLiteral("7"));
        f.sheet->submitAccount(); // too short: nothing happens
        // Goes there and back, so the confirmation and the code, which sign-in does not use, must
        // survive the time they are out of sight.
        f.sheet->chooseMode(UserAccountSheetMode::signIn);
        f.sheet->chooseMode(UserAccountSheetMode::registerAccount);
        QCOMPARE(f.sheet->confirmPassword(), QStringLiteral("pw2"));
        QCOMPARE(f.sheet->verificationCode(), QStringLiteral("7"));
        f.sheet->showForgotPassword(); // only from sign-in
        QCOMPARE(f.sheet->mode(), UserAccountSheetMode::registerAccount);

        // The reset form opens only from sign-in, so the test has to go back there before the same
        // call takes effect.
        f.sheet->chooseMode(UserAccountSheetMode::signIn);
        f.sheet->showForgotPassword();
        QCOMPARE(f.sheet->mode(), UserAccountSheetMode::forgotPassword);
        QCOMPARE(f.sheet->email(), QStringLiteral("a@b.cn"));
        QVERIFY(f.sheet->password().isEmpty() && f.sheet->confirmPassword().isEmpty() &&
                f.sheet->verificationCode().isEmpty());
        QCOMPARE(f.sheet->focusedField(), std::optional(UserAccountFocusField::email));
        QCOMPARE(f.sheet->passwordPlaceholder(), QStringLiteral("New password"));
        QCOMPARE(f.sheet->infoPanelTitle(), QStringLiteral("Reset Password"));

        // Fills the fields again, since the reset link has just emptied them. Otherwise the
        // emptiness checked after backToSignIn would prove nothing.
        f.fill(QStringLiteral("a@b.cn"), QStringLiteral("new"), QStringLiteral("new"), QStringLiteral("1"));
        f.sheet->chooseMode(UserAccountSheetMode::registerAccount); // no switch in the reset form
        f.sheet->backToSignIn();
        QCOMPARE(f.sheet->mode(), UserAccountSheetMode::signIn);
        QCOMPARE(f.sheet->email(), QStringLiteral("a@b.cn"));
        QVERIFY(f.sheet->password().isEmpty() && f.sheet->confirmPassword().isEmpty() &&
                f.sheet->verificationCode().isEmpty());
    }
};

// The class has Q_OBJECT inside a .cpp file, so its generated moc code is included below, after
// the full definition.
QB_REGISTER_TEST(UserAccountSheetStateTest);
#include "tst_UserAccountSheetState.moc"
