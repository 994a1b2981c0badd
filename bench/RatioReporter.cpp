#include "RatioReporter.h"

#include <cstdio>
#include <utility>

namespace qb::bench {
namespace {

std::vector<std::pair<std::string, std::string>>& pairs() {
    static std::vector<std::pair<std::string, std::string>> registered;
    return registered;
}

} // namespace

void RatioReporter::pair(const std::string& scenario, const std::string& baseline) {
    pairs().emplace_back(scenario, baseline);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
            m_secondsPerIteration[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
        }
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\nratio to the same-run baseline (lower is faster):\n");
    for (const auto& [scenario, baseline] : pairs()) {
        const auto measured = m_secondsPerIteration.find(scenario);
        const auto reference = m_secondsPerIteration.find(baseline);
        if (measured == m_secondsPerIteration.end() || reference == m_secondsPerIteration.end() ||
            reference->second <= 0) {
            continue;
        }
        std::printf("  %-36s %8.2f x  %s\n", scenario.c_str(), measured->second / reference->second,
                    baseline.c_str());
    }
    std::fflush(stdout);
}

} // namespace qb::bench
