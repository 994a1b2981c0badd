#pragma once

#include "account/AccountServiceError.h"
#include "model/AppLanguage.h"
#include "platform/settings/UserDefaults.h"

#include <QTest>
#include <memory>
#include <optional>

namespace qb::test {

// Starts an account request with a handler and waits for its one answer.
template <typename Value, typename Start> std::optional<AccountOutcome<Value>> awaitOutcome(Start start) {
    std::optional<AccountOutcome<Value>> outcome;
    QObject context;
    start(&context, [&outcome](AccountOutcome<Value> answer) { outcome = std::move(answer); });
    (void)QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 20000);
    return outcome;
}

// A language fixed to one side, over a settings store in memory.
struct FixedLanguage {
    explicit FixedLanguage(AppLanguagePreference preference)
        : language(defaults, SystemLocaleSettings{{"en"}, "en_US", "US"}) {
        language.setPreference(preference);
    }
    UserDefaults defaults;
    AppLanguage language;
};

} // namespace qb::test
