#pragma once

// What the desktop's window manager is told about the program's dialogs.

/// From now on, the window manager offers to minimise or maximise no dialog, nor the splash window.
/// Minimising a dialog would hide its owner with it, and leave nothing on the screen to come back to.
void letNoDialogBeMinimised();
