#pragma once

#include "platform/form.h"

#include <QCoreApplication>

class QLabel;
class QPushButton;

// The start screen, the application's main window.
class TForm5 : public BaseForm {
    Q_DECLARE_TR_FUNCTIONS(TForm5)

public:
    TForm5();

    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QPushButton *BitBtn1; // start button

    void BitBtn1Click();

protected:
    void CloseRequested() override;
    void Retranslate() override;
};

extern TForm5 *Form5;
