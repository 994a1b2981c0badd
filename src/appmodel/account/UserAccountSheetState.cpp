/*
 * Turns the dialog's edits and clicks into state changes and account requests, and announces
 * changes through one changed() signal from which the view re-reads its values. Texts, button
 * states and the cooldown are worked out on each read from the fields, the mode and the time of
 * the last tick. A request raises its busy flag, remembers the form it was sent from and leaves
 * the rest to an answer callback. A successful sign-in is stored, applied to the app's preferences
 * and announced, and then a short timer asks for the dialog to close. becameIdle() follows once
 * neither request nor that timer is pending.
 */
#include "appmodel/account/UserAccountSheetState.h"

#include "account/AccountInput.h"
#include "account/AccountService.h"
#include "account/AccountSessionStore.h"
#include "appmodel/AppModel.h"
#include "appmodel/account/UserAccountSheetTexts.h"
#include "model/AppLanguage.h"

#include <QVariantMap>
#include <algorithm>

namespace qb {

namespace texts = accountsheettexts;
using std::chrono::milliseconds;

// The steady clock's zero point is arbitrary, so a reading means something only when compared with
// another reading of the same clock.
UserAccountSheetState::MonotonicClock UserAccountSheetState::steadyClock() {
    return [] {
        return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    };
}

// m_countdownNow is set by calling m_clock, so m_clock must stay declared before it in the class,
// and the clock passed in must not be empty: calling an empty std::function throws.
UserAccountSheetState::UserAccountSheetState(AppModel& model, AccountService& service,
                                             AccountSessionStore& session, UserAccountSheetMode initialMode,
                                             MonotonicClock clock, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_service(service)
    , m_session(session)
    , m_clock(std::move(clock))
    , m_mode(initialMode)
    , m_countdownNow(m_clock()) {
    m_countdownTimer.setInterval(kTickInterval);
    // Qt's default coarse timers may drift by a few percent of the interval; the precise type
    // keeps the countdown stepping evenly.
    m_countdownTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_countdownTimer, &QTimer::timeout, this, &UserAccountSheetState::tick);
    m_countdownTimer.start();

    m_dismissTimer.setSingleShot(true);
    m_dismissTimer.setInterval(kDismissDelay);
    m_dismissTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_dismissTimer, &QTimer::timeout, this, [this] {
        Q_EMIT dismissRequested();
        // A single-shot timer is already inactive when its timeout arrives, so isBusy() no longer
        // counts the pending close here. If a code request is still running, its answer emits
        // becameIdle() instead.
        if (!isBusy()) {
            Q_EMIT becameIdle();
        }
    });

    // The form's texts are built on each read, so passing the language's signal on as changed() is
    // enough to have the view fetch them again in the new language.
    connect(&m_model.context().language, &AppLanguage::changed, this, &UserAccountSheetState::changed);
    connect(&m_model, &AppModel::storeCountryCodeChanged, this, &UserAccountSheetState::changed);
}

const AppLanguage& UserAccountSheetState::language() const {
    return m_model.context().language;
}

void UserAccountSheetState::update() {
    Q_EMIT changed();
}

// Fields -----------------------------------------------------------------------------------------

void UserAccountSheetState::setEmail(const QString& text) {
    // An unchanged value is not announced, which also stops a two-way binding from echoing the
    // same text back and forth.
    if (text != m_email) {
        m_email = text;
        update();
    }
}

void UserAccountSheetState::setPassword(const QString& text) {
    if (text != m_password) {
        m_password = text;
        update();
    }
}

void UserAccountSheetState::setConfirmPassword(const QString& text) {
    if (text != m_confirmPassword) {
        m_confirmPassword = text;
        update();
    }
}

void UserAccountSheetState::setVerificationCode(const QString& text) {
    if (text != m_verificationCode) {
        m_verificationCode = text;
        update();
    }
}

void UserAccountSheetState::setUpdatesOptIn(bool optIn) {
    if (optIn != m_updatesOptIn) {
        m_updatesOptIn = optIn;
        update();
    }
}

QString UserAccountSheetState::focusedFieldText() const {
    return m_focusedField ? rawValue(*m_focusedField) : QString();
}

bool UserAccountSheetState::hasServer() const {
    return m_service.configuration().baseURL.has_value();
}

// The message about the absent server is produced on reading and follows the current language. A
// stored message was translated when it was set and keeps that wording after a language change.
QString UserAccountSheetState::feedbackMessage() const {
    if (m_feedbackMessage.isEmpty() && !hasServer()) {
        return AccountServiceError(AccountServiceError::Kind::serviceUnavailable)
            .errorDescription(language());
    }
    return m_feedbackMessage;
}

QString UserAccountSheetState::feedbackSymbol() const {
    return texts::feedbackSymbol(m_feedbackTone);
}

// Neither this nor setFocus() announces anything. Callers finish their whole group of changes and
// then call update() once, so the view doesn't see a half-changed state.
void UserAccountSheetState::setFeedback(const QString& message, AccountFeedbackTone tone) {
    m_feedbackMessage = message;
    m_feedbackTone = tone;
}

void UserAccountSheetState::setFocus(std::optional<UserAccountFocusField> field) {
    m_focusedField = field;
}

void UserAccountSheetState::focusField(const QString& rawField) {
    if (const auto field = fromRawValue<UserAccountFocusField>(rawField); field && field != m_focusedField) {
        setFocus(field);
        update();
    }
}

void UserAccountSheetState::releaseFocus(const QString& rawField) {
    const auto field = fromRawValue<UserAccountFocusField>(rawField);
    // When focus moves from email to password, the password row may report its gain before the
    // email row reports its loss. The late release of email then no longer matches and leaves the
    // new focus alone.
    if (field && field == m_focusedField) {
        setFocus(std::nullopt);
        update();
    }
}

void UserAccountSheetState::togglePasswordVisibility(const QString& rawField) {
    const auto field = fromRawValue<UserAccountFocusField>(rawField);
    // An unknown name gives an empty optional, which equals neither field and so ends in the
    // branch that returns without a change.
    if (field == UserAccountFocusField::password) {
        m_isPasswordVisible = !m_isPasswordVisible;
    } else if (field == UserAccountFocusField::confirmPassword) {
        m_isConfirmPasswordVisible = !m_isConfirmPasswordVisible;
    } else {
        return;
    }
    setFocus(field);
    update();
}

// Derived values ---------------------------------------------------------------------------------

bool UserAccountSheetState::hasValidEmail() const {
    return accountinput::isValidEmail(accountinput::normalizedEmail(m_email));
}

// Time is taken from the last tick rather than read afresh, so the button's title and its enabled
// state agree when they are read one after the other.
int UserAccountSheetState::codeCooldownRemaining() const {
    if (!m_codeCooldownDeadline) {
        return 0;
    }
    const qint64 left = (*m_codeCooldownDeadline - m_countdownNow).count();
    if (left <= 0) {
        return 0;
    }
    // Rounds up, so zero is reached only when the time is really over: 1 ms left gives (1 + 999) /
    // 1000 = 1, 1000 ms gives 1 and 1001 ms gives 2.
    return int((left + 999) / 1000);
}

bool UserAccountSheetState::canSendCode() const {
    return hasServer() && m_mode != UserAccountSheetMode::signIn && !m_isSendingCode &&
           codeCooldownRemaining() == 0 && hasValidEmail();
}

// Differing passwords do not block submitting here; submitAccount() checks for them so that it can
// say what is wrong. Sign-in accepts any non-empty password, while the length rule applies to
// registration and reset, where a password is being chosen.
bool UserAccountSheetState::canSubmit() const {
    if (!hasServer() || m_isSubmitting || !hasValidEmail()) {
        return false;
    }
    if (m_mode == UserAccountSheetMode::signIn) {
        return !m_password.isEmpty();
    }
    return accountinput::isLongEnoughPassword(m_password) && !m_confirmPassword.isEmpty() &&
           !accountinput::normalizedVerificationCode(m_verificationCode).isEmpty();
}

// The two requests can overlap, and the close delay counts as well. Whoever ends one of these must
// ask here before emitting becameIdle().
bool UserAccountSheetState::isBusy() const {
    return m_isSubmitting || m_isSendingCode || m_dismissTimer.isActive();
}

// Texts ------------------------------------------------------------------------------------------

QString UserAccountSheetState::primaryButtonTitle() const {
    return texts::primaryButtonTitle(m_mode, language());
}

QString UserAccountSheetState::primaryButtonSymbol() const {
    return texts::primaryButtonSymbol(m_mode);
}

QString UserAccountSheetState::sendCodeButtonTitle() const {
    return texts::sendCodeButtonTitle(m_isSendingCode, codeCooldownRemaining(), language());
}

QString UserAccountSheetState::headerTitle() const {
    return texts::headerTitle(language());
}

QString UserAccountSheetState::headerSubtitle() const {
    return texts::headerSubtitle(m_mode, language());
}

QString UserAccountSheetState::infoPanelTitle() const {
    return texts::infoPanelTitle(m_mode, language());
}

QVariantList UserAccountSheetState::infoRows() const {
    QVariantList rows;
    for (const texts::InfoRow& row : texts::infoRows(m_mode, language())) {
        rows.append(QVariantMap{{QStringLiteral("symbol"), row.symbol}, {QStringLiteral("text"), row.text}});
    }
    return rows;
}

QString UserAccountSheetState::signInSegmentTitle() const {
    return texts::signInSegmentTitle(language());
}

QString UserAccountSheetState::registerSegmentTitle() const {
    return texts::registerSegmentTitle(language());
}

QString UserAccountSheetState::backToSignInTitle() const {
    return texts::backToSignInTitle(language());
}

QString UserAccountSheetState::forgotPasswordTitle() const {
    return texts::forgotPasswordTitle(language());
}

QString UserAccountSheetState::updatesOptInTitle() const {
    return texts::updatesOptInTitle(language());
}

QString UserAccountSheetState::emailPlaceholder() const {
    return texts::emailPlaceholder(language());
}

QString UserAccountSheetState::passwordPlaceholder() const {
    return texts::passwordPlaceholder(m_mode, language());
}

QString UserAccountSheetState::confirmPasswordPlaceholder() const {
    return texts::confirmPasswordPlaceholder(m_mode, language());
}

QString UserAccountSheetState::verificationCodePlaceholder() const {
    return texts::verificationCodePlaceholder(language());
}

// Mode changes -----------------------------------------------------------------------------------

void UserAccountSheetState::chooseMode(const QString& rawMode) {
    if (const auto mode = fromRawValue<UserAccountSheetMode>(rawMode)) {
        chooseMode(*mode);
    }
}

void UserAccountSheetState::chooseMode(UserAccountSheetMode mode) {
    // The switch only joins sign-in and registration; the reset form has its own ways in and out.
    if (m_mode == UserAccountSheetMode::forgotPassword || mode == UserAccountSheetMode::forgotPassword ||
        mode == m_mode || !hasServer()) {
        return;
    }
    m_mode = mode;
    update();
}

void UserAccountSheetState::showForgotPassword() {
    if (m_mode != UserAccountSheetMode::signIn || !hasServer()) {
        return;
    }
    // A running cooldown is not touched by a change of form: after a code was requested while
    // registering, the reset form's send button waits for the same deadline.
    m_mode = UserAccountSheetMode::forgotPassword;
    m_password.clear();
    m_confirmPassword.clear();
    m_verificationCode.clear();
    setFeedback(QString(), AccountFeedbackTone::neutral);
    setFocus(UserAccountFocusField::email);
    update();
}

void UserAccountSheetState::backToSignIn() {
    if (m_mode != UserAccountSheetMode::forgotPassword) {
        return;
    }
    m_mode = UserAccountSheetMode::signIn;
    setFeedback(QString(), AccountFeedbackTone::neutral);
    m_verificationCode.clear();
    m_confirmPassword.clear();
    m_password.clear();
    update();
}

void UserAccountSheetState::forgetPasswords() {
    // Leaving early when there is nothing to forget avoids a needless changed(). The visibility
    // flags count too, so that a password typed later starts out hidden.
    if (m_password.isEmpty() && m_confirmPassword.isEmpty() && !m_isPasswordVisible &&
        !m_isConfirmPasswordVisible) {
        return;
    }
    m_password.clear();
    m_confirmPassword.clear();
    m_isPasswordVisible = false;
    m_isConfirmPasswordVisible = false;
    update();
}

// Requests ---------------------------------------------------------------------------------------

QString UserAccountSheetState::accountErrorMessage(const AccountServiceError& error) const {
    // An error without a description of its own still has to show something, so the general
    // message stands in for it.
    const QString description = error.errorDescription(language());
    return description.isEmpty() ? texts::fallbackErrorMessage(language()) : description;
}

void UserAccountSheetState::submitAccount() {
    if (!canSubmit()) {
        return;
    }
    // Nothing is sent on a mismatch. Both entries are kept, and the focus goes to the confirmation
    // so that it can be corrected.
    if (m_mode != UserAccountSheetMode::signIn && m_password != m_confirmPassword) {
        setFeedback(texts::passwordMismatchMessage(language()), AccountFeedbackTone::error);
        setFocus(UserAccountFocusField::confirmPassword);
        update();
        return;
    }
    // Raised before the service is called, so that the answer clears it whenever it comes. Until
    // then canSubmit() is false and a second click or Return sends nothing.
    m_isSubmitting = true;
    setFeedback(QString(), AccountFeedbackTone::neutral);
    update();

    // The success text follows the form that was sent, even if the person switches forms meanwhile.
    const UserAccountSheetMode sentMode = m_mode;
    auto answer = [this, sentMode](AccountOutcome<AccountAuthResult> outcome) {
        if (const auto* result = std::get_if<AccountAuthResult>(&outcome)) {
            completeAuthentication(*result, sentMode);
            return;
        }
        m_isSubmitting = false;
        // std::get throws if the outcome holds another type, so this relies on an outcome being
        // either a result or an AccountServiceError.
        setFeedback(accountErrorMessage(std::get<AccountServiceError>(outcome)), AccountFeedbackTone::error);
        update();
        // A code request may still be running, in which case its answer reports the idle state.
        // The success path above needs no such check, because the close timer keeps the dialog
        // busy and reports when it fires.
        if (!isBusy()) {
            Q_EMIT becameIdle();
        }
    };
    const QString country = m_model.storeCountryCode();
    // Each mode needs a case here: one without would send nothing, and with no answer coming
    // m_isSubmitting would stay set.
    switch (sentMode) {
    case UserAccountSheetMode::signIn:
        m_service.login(m_email, m_password, country, this, answer);
        break;
    case UserAccountSheetMode::registerAccount:
        m_service.registerAccount(m_email, m_password, m_verificationCode, m_updatesOptIn, country, this,
                                  answer);
        break;
    case UserAccountSheetMode::forgotPassword:
        m_service.resetPassword(m_email, m_password, m_verificationCode, country, this, answer);
        break;
    }
}

void UserAccountSheetState::completeAuthentication(const AccountAuthResult& result,
                                                   UserAccountSheetMode sentMode) {
    // The session is stored before anything else happens.
    m_session.persist(result);
    applyAccountPreferences(result);
    Q_EMIT authenticated();
    // Handlers of authenticated() still find the dialog busy. The flag falls and the close timer
    // starts with no signal of this class in between, so listeners don't see a false idle moment.
    m_isSubmitting = false;
    setFeedback(texts::successMessage(sentMode, language()), AccountFeedbackTone::success);
    m_dismissTimer.start();
    update();
}

void UserAccountSheetState::applyAccountPreferences(const AccountAuthResult& result) {
    // The account's country goes in first, because the setup step below reads the model's country
    // back. An absent or empty code leaves the current one in place.
    if (result.user.countryCode && !result.user.countryCode->isEmpty()) {
        m_model.setStoreCountryCode(*result.user.countryCode);
    }
    if (m_model.hasCompletedRegionLanguageSetup()) {
        return;
    }
    // A first sign-in completes the first-run setup with the values now in force.
    m_model.setAppLanguagePreference(m_model.settings().appLanguagePreference());
    m_model.setStoreCountryCode(m_model.storeCountryCode());
    m_model.completeRegionLanguageSetup();
}

void UserAccountSheetState::requestVerificationCode() {
    if (!canSendCode()) {
        return;
    }
    m_isSendingCode = true;
    setFeedback(QString(), AccountFeedbackTone::neutral);
    update();

    const UserAccountSheetMode sentMode = m_mode;
    auto answer = [this, sentMode](AccountOutcome<AccountVerificationDispatch> outcome) {
        m_isSendingCode = false;
        if (const auto* dispatch = std::get_if<AccountVerificationDispatch>(&outcome)) {
            // A cooldown below zero has already run out: another code may be asked for at once.
            if (dispatch->cooldownSeconds < 0) {
                m_codeCooldownDeadline.reset();
            } else {
                // A cooldown of 60 gives a deadline 60,000 ms ahead, while 7200 is cut to 3600 and
                // gives 3,600,000 ms.
                const int seconds = std::min(dispatch->cooldownSeconds, kMaximumCooldownSeconds);
                // Counted from the clock itself, since m_countdownNow can be about a second old
                // and would end the cooldown early.
                m_codeCooldownDeadline = m_clock() + milliseconds(qint64(seconds) * 1000);
            }
            setFeedback(texts::codeSentMessage(sentMode, dispatch->emailHint, language()),
                        AccountFeedbackTone::success);
            setFocus(UserAccountFocusField::verificationCode);
        } else {
            // No deadline is set on failure, so another code can be requested straight away.
            setFeedback(accountErrorMessage(std::get<AccountServiceError>(outcome)),
                        AccountFeedbackTone::error);
        }
        update();
        if (!isBusy()) {
            Q_EMIT becameIdle();
        }
    };
    // The else branch means registration: canSendCode() has already turned the sign-in form away.
    if (sentMode == UserAccountSheetMode::forgotPassword) {
        m_service.requestPasswordResetCode(m_email, this, answer);
    } else {
        m_service.requestVerificationCode(m_email, this, answer);
    }
}

void UserAccountSheetState::handleAccountSubmitIntent(const QString& rawField) {
    if (const auto field = fromRawValue<UserAccountFocusField>(rawField)) {
        handleAccountSubmitIntent(*field);
    }
}

// Return in email leads to password in each form. In registration and reset it goes on from
// password to confirmation to code, and stays on the code. In sign-in, Return in an incomplete
// form's password field does nothing.
void UserAccountSheetState::handleAccountSubmitIntent(UserAccountFocusField field) {
    if (canSubmit()) {
        submitAccount();
        return;
    }
    std::optional<UserAccountFocusField> next;
    if (field == UserAccountFocusField::email) {
        next = UserAccountFocusField::password;
    } else if (m_mode != UserAccountSheetMode::signIn) {
        switch (field) {
        case UserAccountFocusField::password:
            next = UserAccountFocusField::confirmPassword;
            break;
        case UserAccountFocusField::confirmPassword:
        case UserAccountFocusField::verificationCode:
            next = UserAccountFocusField::verificationCode;
            break;
        // Already handled above; the case is listed so that the switch names each field.
        case UserAccountFocusField::email:
            break;
        }
    }
    if (next && next != m_focusedField) {
        setFocus(next);
        update();
    }
}

void UserAccountSheetState::tick() {
    // Must come before codeCooldownRemaining(), which measures against this value. It is refreshed
    // even without a cooldown, so that a new deadline is compared with a recent time.
    m_countdownNow = m_clock();
    // Without a cooldown nothing a view shows depends on the tick.
    if (!m_codeCooldownDeadline) {
        return;
    }
    // With a deadline at 60,000, a tick at 59,500 still shows 1 second. The tick at 60,500 finds
    // 0, clears the deadline and announces it one last time, and later ticks stay silent.
    if (codeCooldownRemaining() == 0) {
        m_codeCooldownDeadline.reset();
    }
    update();
}

} // namespace qb
