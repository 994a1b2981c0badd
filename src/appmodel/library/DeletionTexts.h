#pragma once

#include "appmodel/library/DeletionConfirmation.h"

namespace qb {

class AppLanguage;

// The texts around a confirmed removal, in the language in force when they are made.
namespace deletiontexts {

// The dialog's title, message and confirm button for the target, with a new id.
DeletionConfirmation confirmation(const DeletionTarget& target, const AppLanguage& language);
// The status line after the removal was carried out.
QString removedStatus(const DeletionTarget& target, const AppLanguage& language);

} // namespace deletiontexts
} // namespace qb
