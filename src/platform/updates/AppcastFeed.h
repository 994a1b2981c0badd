#pragma once

#include "platform/updates/AppcastItem.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace qb::appcast {

// Longest version text kept from a feed, in user-perceived characters.
inline constexpr int kMaximumTextLength = 300;

// The releases of an appcast RSS document that carry an enclosure with a url and a version, in
// document order. Each release is described by its item's own children: the first enclosure directly
// in the item (enclosures of delta updates are ignored). None when the document is not well-formed XML.
std::optional<QList<AppcastItem>> parse(const QByteArray& document);

// The release with the highest version that is newer than currentVersion, if any.
std::optional<AppcastItem> newestAbove(const QList<AppcastItem>& items, const QString& currentVersion);

} // namespace qb::appcast
