#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    // Repetitions of different benchmarks take turns, so a ratio compares runs made under the same
    // load; given on the command line, the flag is left as it is.
    std::vector<char*> arguments(argv, argv + argc);
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    bool given = false;
    for (char* argument : arguments) {
        given = given || std::strncmp(argument, "--benchmark_enable_random_interleaving", 38) == 0;
    }
    if (!given) {
        arguments.insert(arguments.begin() + 1, interleaving);
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    // Scenarios that schedule delayed work need an event loop to run it.
    QCoreApplication app(count, arguments.data());
    qb::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
