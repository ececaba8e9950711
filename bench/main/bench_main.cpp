// The benchmarks' entry: the heap set up as the game's own launch sets it, then Google Benchmark's run.
#include <benchmark/benchmark.h>

#include "host/platform/heap_setup.hpp"

int main(int argc, char** argv) {
    host::platform::setUpHeap(argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
