#pragma once

#include "entrydialog.h"

// The voltage dialog: five generator voltages of 5 to 25 V for the Part II window.
class TForm4 : public EntryDialog {
public:
    TForm4();

    QLineEdit *const e1;

    void FormCreate();
};

extern TForm4 *Form4;
