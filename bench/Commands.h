#pragma once

#include <QString>
#include <functional>
#include <vector>

class Program;

/// Something that the user does, to be timed.
struct Command {
    using Step = std::function<void(Program&)>;

    /// Commands of one name are variants of each other, and the slowest stands for them all.
    QString name;
    double limitBudget;           ///< in scans, on the limit logbook; 0 for none
    Step prepare;                 ///< once, on a newly opened logbook
    Step run;                     ///< timed
    Step reset = [](Program&) {}; ///< before each timed run
    QString variant;
    double lifetimeBudget = 0.4; ///< likewise on the lifetime logbook
};

std::vector<Command> commands();
