#pragma once

#include <QFont>
#include <QList>

namespace qb::firstframetypefaces {

// The typefaces, weights and sizes the home page's first frame draws its texts and symbols with.
// A test keeps the list whole.
QList<QFont> fonts();

// Opens each of them on the calling thread, as text of the first frame would, with a Chinese
// sample as well when the interface is in Chinese (its fallback typeface, at each size). Qt keeps
// typefaces per thread, so this is for the GUI thread, at a time it would otherwise wait: while the
// QML thread reads the interface.
void open(bool chinese);

} // namespace qb::firstframetypefaces
