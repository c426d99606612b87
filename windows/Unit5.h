#pragma once

#include "platform/form.h"

class QLabel;
class QPushButton;

// The start screen, the application's main window.
class TForm5 : public BaseForm {
public:
    TForm5();

    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QPushButton *BitBtn1;  // start button

    void BitBtn1Click();

protected:
    void CloseRequested() override;
};

extern TForm5 *Form5;
