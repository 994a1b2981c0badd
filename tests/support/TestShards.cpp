#include "support/TestShards.h"

#include <QProcess>

namespace qb::test {

std::optional<TestShard> parsedShard(const QString& text) {
    const QStringList numbers = text.split(u'/');
    if (numbers.size() != 2) {
        return std::nullopt;
    }
    bool partRead = false;
    bool partsRead = false;
    const TestShard shard{numbers[0].toInt(&partRead), numbers[1].toInt(&partsRead)};
    if (!partRead || !partsRead || shard.part < 1 || shard.part > shard.parts) {
        return std::nullopt;
    }
    return shard;
}

QStringList shardArguments(const QString& executable, const QString& className, TestShard shard) {
    // Qt Test lists a class's functions and rows without running them, one "Class function [row]"
    // a line, but only to standard output, so the executable is asked in a process of its own.
    QProcess listing;
    listing.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    listing.start(executable, {QStringLiteral("-class"), className, QStringLiteral("-datatags")});
    if (!listing.waitForFinished(60'000) || listing.exitStatus() != QProcess::NormalExit) {
        listing.kill();
        listing.waitForFinished(5'000);
        return {};
    }
    const QString prefix = className + QLatin1Char(' ');
    QStringList all;
    for (const QString& line : QString::fromUtf8(listing.readAllStandardOutput()).split(u'\n')) {
        if (!line.startsWith(prefix)) {
            continue;
        }
        const QString entry = line.mid(prefix.size());
        const qsizetype space = entry.indexOf(u' ');
        all << (space < 0 ? entry : entry.left(space) + QLatin1Char(':') + entry.mid(space + 1));
    }
    QStringList mine;
    for (qsizetype index = shard.part - 1; index < all.size(); index += shard.parts) {
        mine << all[index];
    }
    return mine;
}

} // namespace qb::test
