#pragma once
// A console reporter that also remembers each benchmark's wall time per iteration, by function
// name, so a bench can print ratios against its baselines after the table.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace wenlo::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.iterations > 0)
                seconds[r.run_name.function_name] = r.real_accumulated_time / static_cast<double>(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

}  // namespace wenlo::bench
