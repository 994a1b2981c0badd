#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace qb::test {

// One of several runs a long test class is split into, so ctest spreads its rows over the cores.
struct TestShard {
    int part = 1; // from 1
    int parts = 1;
};

// Reads "K/N" (1 <= K <= N); nothing for anything else.
std::optional<TestShard> parsedShard(const QString& text);

// The test functions and rows of the class that fall to the shard, as Qt Test arguments
// ("function" or "function:row"): every N-th of what the executable lists for the class, from the
// K-th. Empty when the list cannot be had.
QStringList shardArguments(const QString& executable, const QString& className, TestShard shard);

} // namespace qb::test
