#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace qb::bench {

// Prints the usual console table, then each scenario's time as a ratio to the baseline it names,
// measured in the same run, so figures compare across machines.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Registers `scenario` to be reported against `baseline` (both full benchmark names).
    static void pair(const std::string& scenario, const std::string& baseline);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> m_secondsPerIteration;
};

} // namespace qb::bench
