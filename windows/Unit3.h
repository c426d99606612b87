#pragma once

#include "exerciseform.h"
#include "platform/picturebutton.h"
#include "platform/valuelist.h"

class LabSession;
class QComboBox;
class QGroupBox;
class QLabel;
class QTimer;
class ResultsGrid;

// Part II of the exercise: five generator voltages, the influencing and the
// affected cable, the voltage on the sheath for each generator voltage.
class TForm3 : public ExerciseForm {
    Q_DECLARE_TR_FUNCTIONS(ExerciseForm)

public:
    // The window records its measurements into session, which outlives it.
    explicit TForm3(LabSession &session);

    QGroupBox *GroupBox1;
    QLabel *Label2;
    QComboBox *cb2; // influencing cable
    QLabel *Label3;
    QComboBox *cb1; // affected cable
    QGroupBox *GroupBox2;
    QLabel *Label1;
    ResultsGrid *sg1;
    QGroupBox *GroupBox3;
    PictureButton *BitBtn1; // "&Ввести напряжения"
    PictureButton *Bb1;     // "&Измерить"
    PictureButton *BitBtn2; // "&Возврат к 1 части"
    PictureButton *BitBtn4; // "&Выход"
    ValueList ListBox1;     // the generator voltages, as typed
    QTimer *Timer1;

    void FormCreate();
    void Timer1Timer() override;
    void BitBtn1Click();
    // The click handler of Bb1 ("&Измерить"); this window has no BitBtn3.
    void BitBtn3Click();
    void cb1KeyDown(int &key);
    void cb2KeyDown(int &key);
    void BitBtn2Click();
    void BitBtn4Click();

protected:
    void Retranslate() override;

private:
    void createCableGroup();
    void createResultsGroup();
    void createButtons();

    LabSession &m_session;
};

extern TForm3 *Form3;
