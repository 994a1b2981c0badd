#pragma once

#include <QByteArrayView>
#include <QString>

namespace qb {

// Which icon values in a folder's `.directory` and metadata are ours, by the names we give.
namespace OwnIconValues {

// Every `Icon=` value of ours: the theme icon by path, `./<our file>`, and the theme names that
// earlier versions wrote.
bool isOurIconValue(QByteArrayView value);
// Our icon file an `Icon=` value of ours names; empty for other values.
QString iconFileOfEntry(const QString& value);
// A custom-icon value names our file when it is our file name, relative to the folder or as a
// path or file URL inside it.
bool isOurMetadataValue(const QString& value, const QString& folder);

} // namespace OwnIconValues
} // namespace qb
