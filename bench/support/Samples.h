#pragma once

#include <vector>

// Durations of many exchanges, in microseconds, and their median and 99th percentile.
struct Summary {
    double median = 0;
    double p99 = 0;
};

Summary summarize(std::vector<double> micros);
