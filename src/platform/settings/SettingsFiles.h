#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace qb {

// What the settings file and the files kept beside it have in common: their form and where one
// that cannot be read goes.
namespace settings_files {

// Far above what the app stores; only stops a runaway or hostile file from filling the memory.
constexpr qint64 kSizeLimit = qint64(64) * 1024 * 1024;

// The JSON text of `values`, in a form that reads back equal.
QByteArray jsonBytes(const QJsonObject& values);

// A new name beside `path` for a file that cannot be read, kept for the person to recover.
QString asidePath(const QString& path);

} // namespace settings_files
} // namespace qb
