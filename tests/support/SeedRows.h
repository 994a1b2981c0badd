#pragma once

#include <QTest>

namespace qb::test {

// The rows "seed N" of a seeded test: `count` of them from seed 1, or as many as the environment
// variable `countVariable` asks for, from the seed `firstVariable` names, for a long run.
inline void addSeedRows(const char* countVariable, const char* firstVariable, int count) {
    QTest::addColumn<quint32>("seed");
    const int rows =
        qEnvironmentVariableIsSet(countVariable) ? qEnvironmentVariableIntValue(countVariable) : count;
    const quint32 first =
        qEnvironmentVariableIsSet(firstVariable) ? quint32(qEnvironmentVariableIntValue(firstVariable)) : 1;
    for (int i = 0; i < rows; ++i) {
        QTest::addRow("seed %u", first + quint32(i)) << first + quint32(i);
    }
}

} // namespace qb::test
