#pragma once

#include "appmodel/folders/FolderApplyWorkflow.h"
#include "model/AppLanguage.h"
#include "platform/settings/UserDefaults.h"
#include "support/OutcomeKeepingContext.h"
#include "support/TestFolderIconService.h"

namespace qb::test {

// What a batch needs around it in a test: settings in memory, English, an icon service and a context
// that keeps the outcomes and the last status text.
struct EnglishBatchWorkflowParts {
    UserDefaults defaults;
    const AppLanguage language{defaults, {{"en-US"}, "en_US", QStringLiteral("US")}};
    TestFolderIconService service;
    OutcomeKeepingContext context;
};

struct EnglishBatchWorkflow : EnglishBatchWorkflowParts {
    // `steps`: who watches each step of the batches' folder changes; none as in the app.
    explicit EnglishBatchWorkflow(FolderStepObserver* steps = nullptr)
        : workflow(service, context, language, nullptr, steps) {}
    FolderApplyWorkflow workflow;
};

} // namespace qb::test
