#pragma once

#include <QDialog>

class Dialogs;

/// The about box: the program's version, its makers, and links for mail and the web.
class frmAbout : public QDialog {
public:
    frmAbout(Dialogs& dialogit, QWidget* parent);
};
