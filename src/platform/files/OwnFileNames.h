#pragma once

#include <QByteArray>
#include <QString>

namespace qb {

// The names of every file we keep in a user's folder or in the theme icon folder, in one place, so
// that we recognise our own files by name and never take another one for ours.
namespace OwnFileNames {

// `.quenterbloom-icon-<hash>.png`, the hash taken from the PNG bytes.
QString iconFileName(const QByteArray& pngBytes);
// The same with random digits after the hash: a name of the picture never used before.
QString freshIconFileName(const QByteArray& pngBytes);
bool isIconFileName(const QString& name);

// The theme icon of an icon file: `<icon file name>.png`, so its theme name is the icon file's
// name, which is what the folder's metadata holds.
QString themeFileName(const QString& iconFileName);
bool isThemeFileName(const QString& name);
// `quenterbloom-icon-<hash>.png`, the theme icons of earlier versions; still ours to tidy away.
bool isEarlierThemeFileName(const QString& name);
// `quenterbloom-icon-<hash>`, the `.directory` entry that earlier versions wrote.
bool isEarlierThemeName(const QString& name);

// What the folder looked like before our first icon, kept so that removing ours puts it back.
inline const QString originalRecordName = QStringLiteral(".quenterbloom-original.json");

// The lock file of the theme icon folder.
inline const QString themeLockName = QStringLiteral(".quenterbloom.lock");
// The notes, in the theme icon folder, of folders that name a theme icon without a link to it.
inline const QString themeNotesName = QStringLiteral(".quenterbloom-unlinked-folders.json");

// The one temporary of a folder whose writes of ours its lock serialises: a left-over is found by
// this name, without listing the folder.
inline const QString lockedTemporaryName = QStringLiteral(".quenterbloom-write.tmp");
// A temporary of ours: the locked one, or one that TemporaryNames::temporaryName made for a file
// named above (only targets of ours make temporaries of ours).
bool isTemporaryName(const QString& name);

} // namespace OwnFileNames
} // namespace qb
