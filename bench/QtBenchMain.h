/*
 * Expands to a complete main function, so one source file of an executable invokes the macro at
 * namespace scope. The benchmarks registered through BENCHMARK then run under a single
 * QApplication, which lives until main returns.
 */
#pragma once
// The main of a benchmark that needs a QApplication; it runs offscreen
// unless QT_QPA_PLATFORM names a platform.

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

// The variable is set before QApplication is constructed, because Qt reads it while picking its
// platform plugin. QApplication strips the options it knows from argc and argv, so
// benchmark::Initialize sees only what is left.
#define LAMIVEX_QT_BENCHMARK_MAIN()                                                                          \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        if (!std::getenv("QT_QPA_PLATFORM"))                                                                 \
            setenv("QT_QPA_PLATFORM", "offscreen", 1);                                                       \
        QApplication app(argc, argv);                                                                        \
        benchmark::Initialize(&argc, argv);                                                                  \
        benchmark::RunSpecifiedBenchmarks();                                                                 \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
