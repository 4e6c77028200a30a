#pragma once

#include "app/AppTest.h"

#include <iostream>

/// The tests of the whole program have a short form for every run, and a long one for scripts/endure.
inline bool isLongRun()
{
    return qEnvironmentVariableIsSet("TARVELO_LONG_TESTS");
}

/// Gives a figure of the run, which scripts/endure adds up over all the tests.
inline void tally(const char* what, qsizetype count)
{
    std::cout << "tally " << what << ": " << count << std::endl;
}

/// Whether SQLite finds the file sound, and every reference in it resolved.
inline testing::AssertionResult isSound(const QString& file)
{
    const Database logbook(file);
    const QStringList findings =
        rowsOf(logbook.query("PRAGMA integrity_check")) + rowsOf(logbook.query("PRAGMA foreign_key_check"));
    if (findings == QStringList("ok"))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << findings.join('\n');
}
