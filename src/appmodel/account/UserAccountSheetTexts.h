#pragma once

#include "appmodel/account/AccountSheetEnums.h"

#include <QList>
#include <QString>

namespace qb {

class AppLanguage;

// The fixed texts of the sign-in dialog, in the language in force when asked.
namespace accountsheettexts {

struct InfoRow {
    QString symbol;
    QString text;
};

QString headerTitle(const AppLanguage& language);
// One wording for sign-in and registration, another for the password reset.
QString headerSubtitle(UserAccountSheetMode mode, const AppLanguage& language);
QString infoPanelTitle(UserAccountSheetMode mode, const AppLanguage& language);
QList<InfoRow> infoRows(UserAccountSheetMode mode, const AppLanguage& language);

QString signInSegmentTitle(const AppLanguage& language);
QString registerSegmentTitle(const AppLanguage& language);
QString backToSignInTitle(const AppLanguage& language);
QString forgotPasswordTitle(const AppLanguage& language);
QString updatesOptInTitle(const AppLanguage& language);

QString emailPlaceholder(const AppLanguage& language);
QString passwordPlaceholder(UserAccountSheetMode mode, const AppLanguage& language);
QString confirmPasswordPlaceholder(UserAccountSheetMode mode, const AppLanguage& language);
QString verificationCodePlaceholder(const AppLanguage& language);

QString primaryButtonTitle(UserAccountSheetMode mode, const AppLanguage& language);
QString primaryButtonSymbol(UserAccountSheetMode mode);
// Sending, the plain title, or the seconds left before another code may be asked for.
QString sendCodeButtonTitle(bool isSending, int cooldownRemaining, const AppLanguage& language);

QString successMessage(UserAccountSheetMode mode, const AppLanguage& language);
QString passwordMismatchMessage(const AppLanguage& language);
// The server's e-mail hint is cut to the length of its other messages.
QString codeSentMessage(UserAccountSheetMode mode, const QString& serverHint, const AppLanguage& language);
// When an error carries no description of its own.
QString fallbackErrorMessage(const AppLanguage& language);

QString feedbackSymbol(AccountFeedbackTone tone);

} // namespace accountsheettexts
} // namespace qb
