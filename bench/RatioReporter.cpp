/*
 * Gathers the time per iteration of each repetition while benchmarks run, then prints how
 * scenarios compare with their baselines. Pairings are kept process-wide and registered before the
 * run; timings belong to the reporter. Finalize joins the two by exact name, so a misspelt name
 * drops its row silently.
 */
#include "RatioReporter.h"

#include <algorithm>
#include <cstdio>

namespace qb::bench {
namespace {

struct Pairing {
    std::string scenario;
    std::string baseline;
    std::optional<double> goal;
};

// Other files call pair() during static initialisation, whose order across files is not fixed; a
// local static is constructed by whichever call comes first.
std::vector<Pairing>& pairings() {
    static std::vector<Pairing> registered;
    return registered;
}

// The registered name: function and arguments, without the repetition and other suffixes.
std::string registeredName(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_name.args.empty() ? run.run_name.function_name
                                     : run.run_name.function_name + "/" + run.run_name.args;
}

// Takes a copy because sorting reorders it. The list must not be empty; an even count averages the
// middle two, so 1, 2, 3, 10 gives 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

void RatioReporter::pair(const std::string& scenario, const std::string& baseline,
                         std::optional<double> goal) {
    pairings().push_back({scenario, baseline, goal});
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Leaves out aggregate rows such as mean and stddev, which would count as extra
        // repetitions, and avoids dividing by zero iterations.
        if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
            m_secondsPerIteration[registeredName(run)].push_back(run.real_accumulated_time /
                                                                 double(run.iterations));
        }
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\nratio to the same-run baseline, medians over repetitions (lower is faster):\n");
    std::printf("  %-30s %9s %19s %10s  %s\n", "scenario", "median", "fastest..slowest", "goal", "baseline");
    for (const Pairing& pairing : pairings()) {
        const auto measured = m_secondsPerIteration.find(pairing.scenario);
        const auto reference = m_secondsPerIteration.find(pairing.baseline);
        // Happens when a command-line filter left either one out, or all its repetitions failed.
        if (measured == m_secondsPerIteration.end() || reference == m_secondsPerIteration.end()) {
            continue;
        }
        const double baseline = median(reference->second);
        if (baseline <= 0) {
            continue;
        }
        const auto [fastest, slowest] = std::minmax_element(measured->second.begin(), measured->second.end());
        // With a baseline median of 2 ms, repetitions of 8, 10 and 12 ms print 5.00x with a spread
        // of 4.00x to 6.00x; a goal of 5 is then met, as equality counts.
        const double ratio = median(measured->second) / baseline;
        char goal[32] = "";
        if (pairing.goal) {
            std::snprintf(goal, sizeof goal, "<= %gx %s", *pairing.goal,
                          ratio <= *pairing.goal ? "met" : "MISSED");
        }
        std::printf("  %-30s %8.2fx %8.2fx..%7.2fx %10s  %s (%zu repetitions)\n", pairing.scenario.c_str(),
                    ratio, *fastest / baseline, *slowest / baseline, goal, pairing.baseline.c_str(),
                    measured->second.size());
    }
    std::fflush(stdout);
}

} // namespace qb::bench
