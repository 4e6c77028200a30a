#pragma once

#include <QString>

/// Makes an SQLite file of the old tables with a few lookup values and the lures "Välke" and "Lippa". The
/// catches are all different and spread evenly over the trips; every second trip has a break and a companion.
void generateOldLogbook(const QString& path, int trips, int catches);
