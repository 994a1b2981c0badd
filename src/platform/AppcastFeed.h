#pragma once

#include "platform/AppcastItem.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace qb::appcast {

// The releases of an appcast RSS document that carry an enclosure with a url and a version, in
// document order. None when the document is not well-formed XML.
std::optional<QList<AppcastItem>> parse(const QByteArray& document);

// The release with the highest version that is newer than currentVersion, if any.
std::optional<AppcastItem> newestAbove(const QList<AppcastItem>& items, const QString& currentVersion);

} // namespace qb::appcast
