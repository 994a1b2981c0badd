/*
 * Checks each named URL on the file system, sorts the bad ones by kind of problem and writes one
 * sentence for each kind that occurs. refusal() drives it: problemOf() classifies, quotedName()
 * gives the text to show, and sentence() words a group with the help of listed(). Nothing is kept
 * between calls, so the answer holds only for the moment of asking.
 */
#include "appmodel/pickers/NamedFolders.h"

#include "model/AppLanguage.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace qb::namedfolders {

namespace {

// The values index the names array in refusal(), so they must run from 0 without gaps. A new one
// needs a larger array, a place in the loop there and a case in sentence().
enum class Problem { notFound, notAFolder, notAllowed };

std::optional<Problem> problemOf(const QUrl& url) {
    if (!url.isLocalFile()) {
        return Problem::notFound;
    }
    struct stat status {};
    // stat() follows links, so a link is judged by its target and a dangling one is not found.
    // Every error except EACCES ends up as not found too.
    if (::stat(QFile::encodeName(url.toLocalFile()).constData(), &status) != 0) {
        return errno == EACCES ? Problem::notAllowed : Problem::notFound;
    }
    return S_ISDIR(status.st_mode) ? std::nullopt : std::optional(Problem::notAFolder);
}

QString quotedName(const QUrl& url) {
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    const QString name = QFileInfo(path).fileName();
    // A path that ends in a slash, such as "/", has no file name, so the whole path is quoted
    // instead.
    return QStringLiteral("“%1”").arg(name.isEmpty() ? path : name);
}

// "“A”, “B” and “C”" / "“A”、“B”、“C”".
QString listed(const QStringList& names, const AppLanguage& language) {
    if (language.usesChinese() || names.size() == 1) {
        return names.join(language.text(QStringLiteral("、"), QStringLiteral(", ")));
    }
    // For A, B and C, mid() takes the first two, giving "A, B" and then " and C". Passing both
    // arguments in one arg() call keeps a "%2" inside a folder name from being replaced. The list
    // must not be empty, because last() needs an element.
    return QStringLiteral("%1 and %2")
        .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
}

QString sentence(Problem problem, const QStringList& names, const AppLanguage& language) {
    const QString list = listed(names, language);
    const bool one = names.size() == 1;
    switch (problem) {
    case Problem::notFound:
        return language.text(QStringLiteral("找不到%1。").arg(list),
                             one ? QStringLiteral("%1 was not found.").arg(list)
                                 : QStringLiteral("%1 were not found.").arg(list));
    case Problem::notAFolder:
        return language.text(QStringLiteral("%1不是文件夹。").arg(list),
                             one ? QStringLiteral("%1 is not a folder.").arg(list)
                                 : QStringLiteral("%1 are not folders.").arg(list));
    case Problem::notAllowed:
        // One English form is enough, since the names are the object here and the verb does not
        // change with their number.
        return language.text(QStringLiteral("没有打开%1的权限。").arg(list),
                             QStringLiteral("There is no permission to open %1.").arg(list));
    }
    return {};
}

} // namespace

QString refusal(const QList<QUrl>& named, const AppLanguage& language) {
    QStringList names[3];
    for (const QUrl& url : named) {
        if (const auto problem = problemOf(url)) {
            // Names keep the order in which they were given, and a folder named twice is listed
            // twice.
            names[int(*problem)] << quotedName(url);
        }
    }
    QStringList sentences;
    // This order fixes the order of the sentences: a missing A and a plain file B give "“A” was
    // not found. “B” is not a folder."
    for (const Problem problem : {Problem::notFound, Problem::notAFolder, Problem::notAllowed}) {
        if (!names[int(problem)].isEmpty()) {
            sentences << sentence(problem, names[int(problem)], language);
        }
    }
    return sentences.join(language.text(QString(), QStringLiteral(" ")));
}

} // namespace qb::namedfolders
