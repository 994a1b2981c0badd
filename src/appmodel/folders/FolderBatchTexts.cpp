#include "appmodel/folders/FolderBatchTexts.h"

#include "model/AppLanguage.h"
#include "model/EnglishCount.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace qb::folderbatch {
namespace {

// Names listed before a cause; the rest are counted.
constexpr qsizetype kNamesPerCause = 3;

// Reading a status line: a moment to notice it, then about fifteen Latin characters a second; a
// Chinese character takes as long as three.
constexpr double kNoticeSeconds = 2.0;
constexpr double kReadCharactersPerSecond = 15.0;
constexpr double kChineseCharacterWeight = 3.0;
constexpr double kLongestResultSeconds = 60.0;

QString nameOf(const QUrl& url) {
    const QString path = url.toLocalFile();
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

QString folderCount(qsizetype count, const AppLanguage& language) {
    return language.text(QStringLiteral("%1 个文件夹").arg(count),
                         englishCount(count, u"folder", u"folders"));
}

// "Alpha, Beta and Gamma", "Alpha, Beta, Gamma and 2 more folders" / "Alpha、Beta、Gamma 等 5 个文件夹".
QString namesOf(const QStringList& names, const AppLanguage& language) {
    const QStringList shown = names.mid(0, kNamesPerCause);
    const qsizetype more = names.size() - shown.size();
    if (language.usesChinese()) {
        const QString listed = shown.join(QStringLiteral("、"));
        return more == 0 ? listed
                         : QStringLiteral("%1 等 %2").arg(listed, folderCount(names.size(), language));
    }
    if (more > 0) {
        return QStringLiteral("%1 and %2")
            .arg(shown.join(QStringLiteral(", ")), englishCount(more, u"more folder", u"more folders"));
    }
    if (shown.size() == 1) {
        return shown.first();
    }
    return QStringLiteral("%1 and %2")
        .arg(shown.mid(0, shown.size() - 1).join(QStringLiteral(", ")), shown.last());
}

QString notChangedText(qsizetype count, const AppLanguage& language) {
    return language.text(
        QStringLiteral("%1没有改动。").arg(folderCount(count, language)),
        QStringLiteral("%1 %2 not changed.")
            .arg(folderCount(count, language), count == 1 ? QStringLiteral("was") : QStringLiteral("were")));
}

// One group of folders that wait, by what they wait for: in Chinese, and in English for one and many.
struct WaitingGroup {
    qsizetype count = 0;
    QString chinese;
    QString englishOne;
    QString englishMany;
};

// "2 others wait for their drive, 1 for the folder it was in to come back and 3 for the file manager's
// metadata service", or, where none was finished, "2 folders an earlier session left unfinished wait
// for …"; empty where none waits. Each group names what it truly waits for.
QString stillWaitingClause(const StartMendingReport& report, const AppLanguage& language) {
    QList<WaitingGroup> groups{
        {report.waitingForDrive, QStringLiteral("在等待所在磁盘重新连接"), QStringLiteral("its drive"),
         QStringLiteral("their drive")},
        {report.waitingForParent, QStringLiteral("在等待原所在的文件夹回到原处"),
         QStringLiteral("the folder it was in to come back"),
         QStringLiteral("the folder they were in to come back")},
        {report.waitingForAccess, QStringLiteral("在等待可以访问"), QStringLiteral("access to it"),
         QStringLiteral("access to them")},
        {report.waitingForDaemon, QStringLiteral("在等待文件管理器的服务"),
         QStringLiteral("the file manager's services"), QStringLiteral("the file manager's services")},
        {report.waitingForService, QStringLiteral("在等待文件管理器元数据服务"),
         QStringLiteral("the file manager's metadata service"),
         QStringLiteral("the file manager's metadata service")},
    };
    groups.removeIf([](const WaitingGroup& group) { return group.count == 0; });
    if (groups.isEmpty()) {
        return {};
    }
    const auto englishTarget = [](const WaitingGroup& group) {
        return group.count == 1 ? group.englishOne : group.englishMany;
    };
    // The first group says which folders; the others give their counts only.
    const WaitingGroup& first = groups.first();
    const bool afterFinished = report.finished > 0;
    QString chinese = (afterFinished ? QStringLiteral("另有 %1 个").arg(first.count)
                                     : QStringLiteral("之前中断的 %1 个文件夹").arg(first.count)) +
                      first.chinese;
    QString english = (afterFinished ? englishCount(first.count, u"other", u"others")
                                     : QStringLiteral("%1 an earlier session left unfinished")
                                           .arg(englishCount(first.count, u"folder", u"folders"))) +
                      (first.count == 1 ? QStringLiteral(" waits for ") : QStringLiteral(" wait for ")) +
                      englishTarget(first);
    for (qsizetype i = 1; i < groups.size(); ++i) {
        const WaitingGroup& group = groups[i];
        chinese +=
            (afterFinished ? QStringLiteral("，%1 个") : QStringLiteral("，另有 %1 个")).arg(group.count) +
            group.chinese;
        english += (i + 1 == groups.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) +
                   QStringLiteral("%1 for ").arg(group.count) + englishTarget(group);
    }
    return language.text(chinese, english);
}

// The folders given up as gone, by name where the start gave them, where they were.
QString goneText(const StartMendingReport& report, const AppLanguage& language) {
    const bool one = report.gone == 1;
    if (report.goneFolders.size() != report.gone) {
        return language.text(
            QStringLiteral("之前中断的 %1已不在原处（已删除、移出了原所在的文件夹，或被另一个文件夹取代），"
                           "没有再处理。")
                .arg(folderCount(report.gone, language)),
            (one ? QStringLiteral("%1 an earlier session left unfinished is gone (removed, moved out of the "
                                  "folder it was in, or another folder in its place) and was left as it is.")
                 : QStringLiteral("%1 an earlier session left unfinished are gone (removed, moved out of the "
                                  "folders they were in, or other folders in their place) and were left as "
                                  "they are."))
                .arg(folderCount(report.gone, language)));
    }
    return language
        .text(QStringLiteral("之前中断的 %1已不在原处（已删除、移出了原所在的文件夹，或被另一个文件夹取代），"
                             "没有再处理。"),
              (one ? QStringLiteral(
                         "%1, which an earlier session left unfinished, is gone (removed, moved out of "
                         "the folder it was in, or another folder in its place) and was left as it is.")
                   : QStringLiteral(
                         "%1, which an earlier session left unfinished, are gone (removed, moved out of "
                         "the folders they were in, or other folders in their place) and were left as "
                         "they are.")))
        .arg(namesOf(report.goneFolders, language));
}

// What the start finished and what still waits, as one sentence; empty where neither.
QString doneAtStartText(const StartMendingReport& report, const AppLanguage& language) {
    QStringList clauses;
    if (report.finished > 0) {
        clauses << language.text(QStringLiteral("已处理完之前中断的 %1 个文件夹").arg(report.finished),
                                 QStringLiteral("Finished %1 an earlier session left unfinished")
                                     .arg(englishCount(report.finished, u"folder", u"folders")));
    }
    if (const QString waiting = stillWaitingClause(report, language); !waiting.isEmpty()) {
        clauses << waiting;
    }
    if (clauses.isEmpty()) {
        return {};
    }
    return clauses.join(language.text(QStringLiteral("；"), QStringLiteral("; "))) +
           language.text(QStringLiteral("。"), QStringLiteral("."));
}

bool isChineseCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

} // namespace

QString sentences(const QStringList& parts, const AppLanguage& language) {
    return parts.join(language.text(QString(), QStringLiteral(" ")));
}

QString namedCause(const QString& names, const QString& cause, const AppLanguage& language) {
    return names + language.text(QStringLiteral("："), QStringLiteral(": ")) + cause;
}

QList<ProcessedFolder> wordedIn(QList<ProcessedFolder> outcomes, const AppLanguage& language) {
    for (ProcessedFolder& outcome : outcomes) {
        if (outcome.failure) {
            outcome.failureMessage = localizedDescription(*outcome.failure, language);
        }
    }
    return outcomes;
}

QString failureStatus(const QList<ProcessedFolder>& outcomes, const AppLanguage& language) {
    // Each cause with its folders' names, in the order the causes came.
    QStringList causes;
    QList<QStringList> namesByCause;
    for (const ProcessedFolder& outcome : outcomes) {
        if (!outcome.failureMessage) {
            continue;
        }
        qsizetype cause = causes.indexOf(*outcome.failureMessage);
        if (cause < 0) {
            cause = causes.size();
            causes << *outcome.failureMessage;
            namesByCause.append(QStringList());
        }
        namesByCause[cause] << nameOf(outcome.url);
    }
    QStringList parts;
    for (qsizetype i = 0; i < causes.size(); ++i) {
        parts << namedCause(namesOf(namesByCause[i], language), causes[i], language);
    }
    return sentences(parts, language);
}

QString batchResult(const QString& doneMessage, const QList<ProcessedFolder>& outcomes,
                    const AppLanguage& language) {
    if (std::all_of(outcomes.begin(), outcomes.end(),
                    [](const ProcessedFolder& f) { return f.succeeded(); })) {
        return doneMessage;
    }
    const QString failures = failureStatus(outcomes, language);
    if (doneMessage.isEmpty()) {
        return failures;
    }
    const qsizetype unchanged = std::count_if(outcomes.begin(), outcomes.end(), [](const ProcessedFolder& f) {
        return !f.succeeded() && !f.changedAnyway;
    });
    return unchanged == 0 ? sentences({doneMessage, failures}, language)
                          : sentences({doneMessage, notChangedText(unchanged, language), failures}, language);
}

double resultSeconds(const QString& text) {
    double weight = 0;
    for (const QChar c : text) {
        weight += isChineseCharacter(c) ? kChineseCharacterWeight : 1.0;
    }
    const double seconds = kNoticeSeconds + weight / kReadCharactersPerSecond;
    return std::clamp(seconds, kApplyStatusSeconds, kLongestResultSeconds);
}

QString followedLinksText(const QList<folderurls::FollowedLink>& links, FolderBatchKind kind,
                          const AppLanguage& language) {
    QStringList sentences;
    for (const folderurls::FollowedLink& followed : links) {
        const QString link = nameOf(followed.link);
        const QString folder = followed.folder.toLocalFile();
        sentences
            << (kind == FolderBatchKind::restoring
                    ? language.text(QStringLiteral("“%1”是一个链接，已移除它指向的文件夹 %2 上的图标。"),
                                    QStringLiteral("“%1” is a link: the icon was taken off the folder it "
                                                   "leads to, %2."))
                    : language.text(QStringLiteral("“%1”是一个链接，图标已放在它指向的文件夹 %2 上。"),
                                    QStringLiteral("“%1” is a link: the icon is on the folder it leads to, "
                                                   "%2.")))
                   .arg(link, folder);
    }
    return folderbatch::sentences(sentences, language);
}

QString movedFoldersText(const QList<MovedFolder>& moved, FolderBatchKind kind, const AppLanguage& language) {
    const bool restoring = kind == FolderBatchKind::restoring;
    if (moved.size() == 1) {
        const QString name = nameOf(moved.first().folder);
        const QString now = moved.first().now.toLocalFile();
        return (restoring
                    ? language.text(QStringLiteral("“%1”在移除图标时被移动了，它在新位置 %2 已恢复原样。"),
                                    QStringLiteral("“%1” moved while its icon was being taken off; it is "
                                                   "as it was where it is now, %2."))
                    : language.text(QStringLiteral("“%1”在更换图标时被移动了，它在新位置 %2 已换上新样式。"),
                                    QStringLiteral("“%1” moved while its icon was being changed; it has "
                                                   "the new look where it is now, %2.")))
            .arg(name, now);
    }
    if (moved.isEmpty()) {
        return {};
    }
    QStringList names;
    for (const MovedFolder& folder : moved) {
        names << nameOf(folder.folder);
    }
    return (restoring
                ? language.text(QStringLiteral("%1在移除图标时被移动了，它们在新位置已恢复原样。"),
                                QStringLiteral("%1 moved while their icons were being taken off; they "
                                               "are as they were where they are now."))
                : language.text(QStringLiteral("%1在更换图标时被移动了，它们在新位置已换上新样式。"),
                                QStringLiteral("%1 moved while their icons were being changed; they have "
                                               "the new look where they are now.")))
        .arg(namesOf(names, language));
}

QString waitingFinishedText(qsizetype count, const AppLanguage& language) {
    return language.text(
        QStringLiteral("等待文件管理器元数据服务的 %1已完成。").arg(folderCount(count, language)),
        count == 1
            ? QStringLiteral("The folder that waited for the file manager's metadata service is finished.")
            : QStringLiteral("The %1 that waited for the file manager's metadata service are finished.")
                  .arg(folderCount(count, language)));
}

QString startMendingText(const StartMendingReport& report, const AppLanguage& language) {
    QStringList told;
    if (const QString done = doneAtStartText(report, language); !done.isEmpty()) {
        told << done;
    }
    if (report.gone > 0) {
        told << goneText(report, language);
    }
    if (report.unreachableTooLong > 0) {
        told << language.text(
            QStringLiteral("%1已超过 30 天无法访问，不再等待；文件管理器显示的图标可能彼此不一致。")
                .arg(folderCount(report.unreachableTooLong, language)),
            (report.unreachableTooLong == 1
                 ? QStringLiteral("%1 out of reach for 30 days is no longer waited for; file managers may "
                                  "show it with different icons.")
                 : QStringLiteral("%1 out of reach for 30 days are no longer waited for; file managers may "
                                  "show them with different icons."))
                .arg(folderCount(report.unreachableTooLong, language)));
    }
    if (report.unreadable > 0) {
        told << language.text(
            QStringLiteral("%1 份未完成记录已损坏，无法完整读取，已另存一份；只记在损坏部分的文件夹，"
                           "文件管理器显示的图标可能彼此不一致。")
                .arg(report.unreadable),
            (report.unreadable == 1
                 ? QStringLiteral("A record of unfinished folders could not be read in full and was set "
                                  "aside; folders named only in its damaged part may show different icons "
                                  "in different file managers.")
                 : QStringLiteral("%1 records of unfinished folders could not be read in full and were set "
                                  "aside; folders named only in their damaged parts may show different "
                                  "icons in different file managers.")
                       .arg(report.unreadable)));
    }
    return sentences(told, language);
}

QString stillWaitingText(qsizetype count, bool forDaemon, const AppLanguage& language) {
    if (count <= 0) {
        return {};
    }
    const QString english =
        QStringLiteral("%1 an earlier session left unfinished still %2 for the file manager's %3.")
            .arg(englishCount(count, u"other folder", u"other folders"),
                 count == 1 ? QStringLiteral("waits") : QStringLiteral("wait"),
                 forDaemon ? QStringLiteral("services") : QStringLiteral("metadata service"));
    return language.text(
        QStringLiteral("之前中断的另外 %1 个文件夹仍在等待文件管理器%2。")
            .arg(QString::number(count), forDaemon ? QStringLiteral("的服务") : QStringLiteral("元数据服务")),
        english);
}

QString applyStatus(const QString& successMessage, const AppLanguage& language) {
    return sentences({successMessage,
                      language.text(QStringLiteral("若桌面仍未更新，请点选对应文件夹图标一次。"),
                                    QStringLiteral("If the desktop still has not updated, click the folder "
                                                   "icon once."))},
                     language);
}

QString refreshAdvice(const AppLanguage& language) {
    return language.text(
        QStringLiteral(
            "若桌面文件夹未即时刷新，请在桌面点选对应文件夹图标一次，文件管理器通常会完成显示更新。"),
        QStringLiteral(
            "If a folder on the desktop does not refresh immediately, click the folder icon once and "
            "the file manager will usually update the display."));
}

QString noDroppedFilesText(const AppLanguage& language) {
    return language.text(
        QStringLiteral("没有识别到可处理的文件夹，请直接从文件管理器拖入文件夹。"),
        QStringLiteral(
            "No valid folders were recognized. Please drag folders directly from the file manager."));
}

QString noFoldersText(const AppLanguage& language) {
    return language.text(QStringLiteral("没有找到可处理的文件夹，请确认你拖进来的是文件管理器里的文件夹。"),
                         QStringLiteral("No valid folders were found. Please make sure you dragged "
                                        "actual folders from the file manager."));
}

QString modeSwitchedText(ActionMode newMode, HomeColorApplicationMode homeColorMode,
                         const AppLanguage& language) {
    if (newMode == ActionMode::restore) {
        return language.text(
            QStringLiteral("已切到恢复模式，接下来拖入文件夹会移除自定义图标。"),
            QStringLiteral("Switched to restore mode. Dropped folders will remove custom icons."));
    }
    if (homeColorMode == HomeColorApplicationMode::gradient) {
        return language.text(
            QStringLiteral("已切到上色模式，接下来拖入文件夹就会应用当前渐变。"),
            QStringLiteral("Switched to color mode. Dropped folders will now use the current gradient."));
    }
    return language.text(
        QStringLiteral("已切到上色模式，接下来拖入文件夹就会应用当前颜色。"),
        QStringLiteral("Switched to color mode. Dropped folders will now use the current color."));
}

QString noCustomAssetSelectedText(const AppLanguage& language) {
    return language.text(QStringLiteral("请先选中一个素材，再应用到文件夹。"),
                         QStringLiteral("Select one asset before applying it to folders."));
}

QString themeWithoutCoverIconText(const AppLanguage& language) {
    return language.text(QStringLiteral("当前主题还没有可直接应用的封面图标。"),
                         QStringLiteral("This theme does not yet have a cover icon ready to apply."));
}

QString coverIconName(const QString& themeTitle, const AppLanguage& language) {
    return themeTitle + QLatin1Char(' ') +
           language.text(QStringLiteral("封面图标"), QStringLiteral("Cover Icon"));
}

} // namespace qb::folderbatch
