#include "Unit3.h"

#include "Unit1.h"
#include "Unit4.h"
#include "controls.h"
#include "labsession.h"
#include "resultsmenu.h"
#include "model/sheath.h"
#include "platform/application.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/picturebutton.h"
#include "platform/resultsgrid.h"
#include "platform/termination.h"
#include "report/chart.h"
#include "report/measurements.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

TForm3 *Form3 = nullptr;

TForm3::TForm3(LabSession &session)
    : ExerciseForm(QStringLiteral("Часть II"), QSize(685, 208)), m_session(session)
{
    setFont(UiFont(Face::SansSerif, 10));

    createCableGroup();
    createResultsGroup();
    createButtons();

    Timer1 = CreateTimer(this, &TForm3::Timer1Timer);

    FormCreate();
}

void TForm3::createCableGroup()
{
    const QFont labelFont = UiFont(Face::SansSerif, 11, true);
    GroupBox1 = CreateGroupBox(QStringLiteral("Марка кабеля"), this, 13, 7, 183, 117);
    GroupBox1->setFont(UiFont(Face::SansSerif, 15, true));
    Label2 = CreateLabel(QStringLiteral("влияющий"), GroupBox1, 33, 20, labelFont);
    cb2 = CreateCableBox(GroupBox1, QRect(33, 33, 117, 24), Label2->text(), &TForm3::cb2KeyDown);
    Label2->setBuddy(cb2);
    Label3 = CreateLabel(QStringLiteral("подверженный"), GroupBox1, 33, 65, labelFont);
    cb1 = CreateCableBox(GroupBox1, QRect(33, 78, 117, 24), Label3->text(), &TForm3::cb1KeyDown);
    Label3->setBuddy(cb1);
}

void TForm3::createResultsGroup()
{
    GroupBox2 = CreateGroupBox(report::ResultsCaption(report::Characteristic::SheathVoltage), this, 195, 7, 478, 117);
    GroupBox2->setFont(UiFont(Face::SansSerif, 15, true));
    // The last letter is a Latin B; a screen reader reads the Cyrillic В
    // instead, which a Russian voice speaks as the unit.
    Label1 = CreateLabel(QStringLiteral("Напряжения на выходе генератора и оболочки, B"), GroupBox2, 78, 33,
                         UiFont(Face::SansSerif, 11, true));
    Label1->setAccessibleName(QStringLiteral("Напряжения на выходе генератора и оболочки, В"));
    sg1 = new ResultsGrid({89, 64, 64, 64, 64, 64}, {28, 27}, GroupBox2);
    sg1->setFont(UiFont(Face::SansSerif, 15, true));
    sg1->setAccessibleName(GroupBox2->title());
    sg1->setAccessibleDescription(Label1->accessibleName());
    Place(sg1, 39, 46, 420, 58);
    ResultsMenu::Attach(this, GroupBox2, sg1, m_session, report::Characteristic::SheathVoltage);
}

void TForm3::createButtons()
{
    GroupBox3 = new QGroupBox(this);
    Paint(GroupBox3, Teal, Qt::black);
    const QFont buttonFont = UiFont(Face::SansSerif, 15, true);
    GroupBox3->setFont(buttonFont);
    Place(GroupBox3, 13, 130, 660, 66);

    BitBtn1 = new PictureButton(QStringLiteral("&Ввести напряжения"), QStringLiteral(":/check.xpm"), GroupBox3);
    Place(BitBtn1, 21, 26, 180, 27);
    ConnectHandler(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    SetDefaultButton(BitBtn1);

    Bb1 = new PictureButton(QStringLiteral("&Измерить"), QStringLiteral(":/walk.xpm"), GroupBox3);
    Place(Bb1, 219, 26, 110, 27);
    ConnectHandler(Bb1, &QPushButton::clicked, this, &TForm3::BitBtn3Click);

    BitBtn2 = new PictureButton(QStringLiteral("&Возврат к 1 части"), QStringLiteral(":/arrows.xpm"), GroupBox3);
    Place(BitBtn2, 351, 26, 178, 27);
    ConnectHandler(BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);

    BitBtn4 = new PictureButton(QStringLiteral("&Выход"), QStringLiteral(":/cross.xpm"), GroupBox3);
    Place(BitBtn4, 552, 26, 89, 27);
    SetButtonModalResult(BitBtn4, mrAbort);
    ConnectHandler(BitBtn4, &QPushButton::clicked, this, &TForm3::BitBtn4Click);
    SetExitButton(BitBtn4);

    setTabOrder(cb1, cb2);
    // The grid takes its group's place in the tab order, between the cable
    // boxes and the buttons.
    setTabOrder(cb2, sg1);
    setTabOrder(sg1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn4);
    setTabOrder(BitBtn4, Bb1);
    setTabOrder(Bb1, BitBtn1);
    SetSteps({BitBtn1, cb1, cb2, Bb1, sg1});
}

void TForm3::FormCreate()
{
    sg1->SetCell(0, 0, QStringLiteral("U вых, В"));
    sg1->SetCell(0, 1, QStringLiteral("U об, В"));
}

void TForm3::Timer1Timer()
{
    Bb1->setEnabled(!cb1->currentText().isEmpty() && !cb2->currentText().isEmpty() && ListBox1.Count() >= ValuesPerEntry);
}

void TForm3::BitBtn1Click()
{
    BitBtn1->setEnabled(false);
    ListBox1.Clear();
    Form4->setWindowTitle(EntryPrompt(ListBox1.Count()));
    Form4->ShowOver(this);
    Timer1Timer();
}

void TForm3::BitBtn3Click()
{
    // What enables the button; a click queued before the enabling changed
    // may still arrive.
    if (cb1->currentText().isEmpty() || cb2->currentText().isEmpty() || ListBox1.Count() < ValuesPerEntry)
        return;
    // The boxes are editable, so their texts may name no cable at all. Only
    // the affected cable enters the computation, yet both are named with
    // the results.
    if (RefuseUnknownCables({cb1, cb2}))
        return;
    const int group = CableGroup(cb1->currentText().toStdString());
    std::vector<double> voltages;
    for (int i = 0; i < ValuesPerEntry; ++i) {
        voltages.push_back(SheathVoltage(group, ListBox1[i].toStdString()));
        sg1->SetCell(i + 1, 1, DisplayValue(voltages.back()));
    }
    const report::Series measured = SeriesAsShown(*sg1, cb1->currentText(), ListBox1, voltages, cb2->currentText());
    const QString pairs = report::SeriesDescription(report::Characteristic::SheathVoltage, measured);
    m_session.Record(report::Characteristic::SheathVoltage, measured);
    FocusFirstResult(sg1, pairs);
}

void TForm3::cb1KeyDown(int &key)
{
    DeleteActsAsEscape(key);
}

void TForm3::cb2KeyDown(int &key)
{
    DeleteActsAsEscape(key);
}

void TForm3::BitBtn2Click()
{
    Form1->show();
    Close();
}

void TForm3::BitBtn4Click()
{
    Terminate();
}
