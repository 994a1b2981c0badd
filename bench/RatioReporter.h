#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qb::bench {

// Prints the usual console table, then each scenario's time as a ratio to the baseline it names,
// measured in the same run, so figures compare across machines. Ratios are of medians over the
// repetitions (the spread shows the fastest and slowest repetition against the baseline's median).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Registers `scenario` to be reported against `baseline` (both names as registered, with any
    // argument, e.g. "tint_gradient/224"), with the ratio it should stay within, if any.
    static void pair(const std::string& scenario, const std::string& baseline,
                     std::optional<double> goal = std::nullopt);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // Seconds per iteration of every repetition, by registered name.
    std::map<std::string, std::vector<double>> m_secondsPerIteration;
};

} // namespace qb::bench
