#pragma once

#include <QString>

namespace qb {

class AppLanguage;

namespace batchresults {

// Whether a batch's result names a folder that was left unchanged. Such a result is kept until the
// person dismisses it: it may run to several lines and is the only record of what failed. Every
// folder that failed is told with its cause, and each cause is a FolderIconError's description.
bool namesFailure(const QString& result, const AppLanguage& language);

} // namespace batchresults
} // namespace qb
