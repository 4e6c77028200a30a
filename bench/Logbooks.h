#pragma once

// The logbooks that the benchmarks time their commands on, and the yardstick that the times are given in.

#include <QString>
#include <benchmark/benchmark.h>

/// 32,767 trips and 330,000 catches, made on first use and kept beside the benchmark for later runs.
QString LimitLogbook();

/// The seconds that reading every column of every catch of the limit logbook takes in this run.
double ScanSeconds();

/// Gives the benchmark's time per iteration in milliseconds and in scans.
void ReportScans(benchmark::State& state, double seconds);
