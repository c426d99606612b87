#pragma once

#include "exerciseform.h"
#include "platform/picturebutton.h"
#include "platform/valuelist.h"

class LabSession;
class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QTimer;
class ResultsGrid;

// Part I of the exercise: five frequencies, one cable, its screening factor
// (КЗД) at each frequency.
class TForm1 : public ExerciseForm {
    Q_DECLARE_TR_FUNCTIONS(ExerciseForm)

public:
    // The window records its measurements into session, which outlives it.
    explicit TForm1(LabSession &session);

    QFrame *Splitter1;
    QGroupBox *GroupBox1;
    QComboBox *cb1;
    QGroupBox *gb2;
    ResultsGrid *sg1;
    QGroupBox *GroupBox3;
    PictureButton *BitBtn3; // "&Ввести частоты"
    QPushButton *BitBtn1;   // "&Сброс"
    PictureButton *bb2;     // "&Измерить"
    PictureButton *BitBtn2; // "&2 часть"
    PictureButton *BitBtn4; // "&Выход"
    ValueList lb1;          // the frequencies, as typed
    QTimer *Timer1;

    void FormCreate();
    void Timer1Timer() override;
    void BitBtn3Click();
    void bb2Click();
    void cb1Change();
    void cb1KeyDown(int &key);
    void BitBtn1Click();
    void BitBtn4Click();
    void BitBtn2Click();

protected:
    void Retranslate() override;

private:
    void createCableGroup();
    void createResultsGroup();
    void createButtons();

    LabSession &m_session;
    // Whether the results group's caption names the cable box's text, as
    // cb1Change words it; at the start it is the bare caption.
    bool m_captionNamesCable = false;
};

extern TForm1 *Form1;

// Values the frequency dialog accepted since it was opened (or since a
// reset during the entry). The program decides nothing by it: the dialog
// completes when the frequency list holds five values, so that a reset while
// it is open starts the entry over at value 1 rather than ending it with
// fewer. It stays as the frequency dialog's named count of accepted values,
// which the window tests check.
extern int EntryCounter;
