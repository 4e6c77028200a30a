#pragma once

// The start of a run, from the splash picture to a main window with a logbook in it.

#include <chrono>

class frmMain;
struct Yhteiset;

/// Reads the settings and the facts of the screen, which the main window is built from.
void AlustaYhteiset(Yhteiset& yhteiset);

/// Opens the last logbook behind the splash picture, shows the window, and asks for a logbook if none opened.
void Kaynnista(Yhteiset& yhteiset, frmMain& ikkuna, std::chrono::milliseconds kuvanAika);
