#pragma once

#include "model/RawEnum.h"

namespace qb {

// The form the sign-in dialog shows. `register` is a C++ keyword; its stored text stays "register".
enum class UserAccountSheetMode { signIn, registerAccount, forgotPassword };
// The dialog's focusable fields, in the order Return moves through them.
enum class UserAccountFocusField { email, password, confirmPassword, verificationCode };
// Colour and symbol of the dialog's feedback line.
enum class AccountFeedbackTone { neutral, success, error };

template <> struct RawEnumTable<UserAccountSheetMode> {
    static constexpr std::array<std::pair<UserAccountSheetMode, const char*>, 3> entries{
        {{UserAccountSheetMode::signIn, "signIn"},
         {UserAccountSheetMode::registerAccount, "register"},
         {UserAccountSheetMode::forgotPassword, "forgotPassword"}}};
};

template <> struct RawEnumTable<UserAccountFocusField> {
    static constexpr std::array<std::pair<UserAccountFocusField, const char*>, 4> entries{
        {{UserAccountFocusField::email, "email"},
         {UserAccountFocusField::password, "password"},
         {UserAccountFocusField::confirmPassword, "confirmPassword"},
         {UserAccountFocusField::verificationCode, "verificationCode"}}};
};

template <> struct RawEnumTable<AccountFeedbackTone> {
    static constexpr std::array<std::pair<AccountFeedbackTone, const char*>, 3> entries{
        {{AccountFeedbackTone::neutral, "neutral"},
         {AccountFeedbackTone::success, "success"},
         {AccountFeedbackTone::error, "error"}}};
};

} // namespace qb
