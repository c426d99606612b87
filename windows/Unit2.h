#pragma once

#include "entrydialog.h"

// The frequency dialog: five frequencies of 50 to 1000 Hz for the Part I window.
class TForm2 : public EntryDialog {
public:
    TForm2();

    QLineEdit *const Edit1;

    void FormCreate();

protected:
    void ValueAccepted() override;
};

extern TForm2 *Form2;
