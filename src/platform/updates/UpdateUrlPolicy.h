#pragma once

#include <QUrl>

namespace qb::updateurl {

// Feeds and downloads travel over https only. Plain http is accepted for loopback addresses alone,
// where nothing leaves the machine (test servers).
bool isAllowed(const QUrl& url);

} // namespace qb::updateurl
