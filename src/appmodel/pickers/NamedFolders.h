#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace qb {
class AppLanguage;
}

namespace qb::namedfolders {

// Why some of the folders a person named in the folder chooser cannot be taken, naming each with its
// reason: not found, not a folder, or no permission to open it. Empty when every one is a folder (a
// link to one counts); whether it can be changed is the batch's to find out and tell.
QString refusal(const QList<QUrl>& named, const AppLanguage& language);

} // namespace qb::namedfolders
