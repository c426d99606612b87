#include "Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "controls.h"
#include "labsession.h"
#include "resultsmenu.h"
#include "model/convert.h"
#include "model/screening.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/picturebutton.h"
#include "platform/resultsgrid.h"
#include "platform/termination.h"
#include "report/chartdescription.h"
#include "report/measurements.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>

TForm1 *Form1 = nullptr;
int EntryCounter = 0;

namespace {
// The window's part of the exercise.
constexpr report::Characteristic ThisPart = report::Characteristic::ScreeningFactor;
} // namespace

TForm1::TForm1(LabSession &session) : ExerciseForm(QSize(654, 202)), m_session(session)
{
    SetFont(this, UiFont(Face::SansSerif, 10));

    Splitter1 = new QFrame(this);
    Place(Splitter1, 0, 0, 2, 202);
    Splitter1->setCursor(Qt::SplitHCursor);

    createCableGroup();
    createResultsGroup();
    createButtons();

    Timer1 = CreateTimer(this, &TForm1::Timer1Timer);

    TForm1::Retranslate();
    FormCreate();
}

void TForm1::createCableGroup()
{
    GroupBox1 = CreateGroupBox(this, QRect(13, 13, 150, 100), UiFont(Face::SansSerif, 16));
    cb1 = CreateCableBox(GroupBox1, QRect(13, 39, 118, 24), &TForm1::cb1KeyDown);
    ConnectHandler(cb1, &QComboBox::editTextChanged, this, &TForm1::cb1Change);
}

void TForm1::createResultsGroup()
{
    gb2 = CreateGroupBox(this, QRect(163, 13, 478, 100), UiFont(Face::SansSerif, 16));
    sg1 = CreateResultsGrid(gb2, {100, 66, 64, 66, 66, 70}, {24, 24}, QRect(21, 29, 441, 51));
    ResultsMenu::Attach(this, gb2, sg1, m_session, ThisPart);
}

void TForm1::createButtons()
{
    GroupBox3 = CreateButtonBar(this, QRect(16, 120, 625, 67), Qt::white, UiFont(Face::SansSerif, 16, true));
    const QFont buttonFont = UiFont(Face::SansSerif, 15, true);
    const QFont smallFont = UiFont(Face::SansSerif, 13, true);
    // clang-format off
    CreateButtons(this, GroupBox3, {
        {&TForm1::BitBtn3, u":/check.xpm",        {13, 28, 148, 26},  &TForm1::BitBtn3Click, buttonFont},
        {&TForm1::BitBtn1,                        {181, 28, 92, 26},  &TForm1::BitBtn1Click, smallFont},
        {&TForm1::bb2,     u":/walk.xpm",         {295, 28, 106, 26}, &TForm1::bb2Click,     buttonFont},
        {&TForm1::BitBtn2, u":/double_check.xpm", {423, 28, 82, 26},  &TForm1::BitBtn2Click, buttonFont},
        {&TForm1::BitBtn4, u":/cross.xpm",        {527, 28, 85, 26},  &TForm1::BitBtn4Click, smallFont},
    });
    // clang-format on
    SetDefaultButton(BitBtn3);
    SetExitButton(BitBtn4);

    // The grid takes its group's place in the tab order, between the cable
    // box and the buttons.
    SetTabOrder({cb1, sg1, bb2, BitBtn2, BitBtn3, BitBtn4, BitBtn1});
    SetSteps({BitBtn3, cb1, bb2, sg1});
}

void TForm1::FormCreate()
{
    WriteRowLabels(*sg1, ThisPart);
    FillScreeningTable();
}

void TForm1::Retranslate()
{
    setWindowTitle(tr("Лабораторная работа №14 (Часть I)"));
    GroupBox1->setTitle(tr("Марка кабеля"));
    cb1->setAccessibleName(GroupBox1->title());
    if (m_captionNamesCable)
        cb1Change();
    else
        gb2->setTitle(report::PartText(report::PartOf(ThisPart).resultsCaption));
    WriteRowLabels(*sg1, ThisPart);
    BitBtn3->setText(tr("&Ввести частоты"));
    BitBtn1->setText(tr("&Сброс"));
    bb2->setText(tr("&Измерить"));
    BitBtn2->setText(tr("&2 часть"));
    BitBtn4->setText(tr("&Выход"));
}

void TForm1::Timer1Timer()
{
    // A reset during an entry leaves "&Ввести частоты" usable once that entry
    // completes, and a new entry empties the list but not the cable box: so
    // "&Измерить" also waits for the five frequencies it measures.
    bb2->setEnabled(!cb1->currentText().isEmpty() && lb1.Count() >= ValuesPerEntry);
    cb1->setEnabled(lb1.Count() >= ValuesPerEntry);
}

void TForm1::BitBtn3Click()
{
    BitBtn3->setEnabled(false);
    lb1.Clear();
    Form2->Edit1->clear();
    Form2->SetPrompt(lb1.Count());
    Form2->ShowOver(this);
    EntryCounter = 0;
    Timer1Timer();
}

void TForm1::bb2Click()
{
    // What enables the button; a click queued before the enabling changed
    // may still arrive.
    if (cb1->currentText().isEmpty() || lb1.Count() < ValuesPerEntry)
        return;
    // The box is editable, so its text may name no cable at all.
    if (RefuseUnknownCables({cb1}))
        return;
    const int row = CableIndex(cb1->currentText().toStdString());
    BitBtn3->setEnabled(false);
    std::vector<double> factors;
    for (int i = 0; i < ValuesPerEntry; ++i) {
        const int f = TextToInt(lb1[i].toStdString());
        const int band = FrequencyBand(f);
        factors.push_back(ScreeningFactor(band, f, row));
        sg1->SetCell(i + 1, 1, report::ShownValue(factors.back()));
    }
    const report::Series measured = report::Series::Measured(ThisPart, cb1->currentText(), lb1.Texts(), factors);
    const report::MeasurementLog &log = m_session.Record(ThisPart, measured);
    FocusFirstResult(sg1, report::MeasuredDescription(log, measured));
}

void TForm1::cb1Change()
{
    m_captionNamesCable = true;
    gb2->setTitle(report::PartText(report::PartOf(ThisPart).resultsCaption) + QLatin1Char(' ') + cb1->currentText());
}

void TForm1::cb1KeyDown(int &key)
{
    DeleteActsAsEscape(key);
}

void TForm1::BitBtn1Click()
{
    for (int column = 1; column <= ValuesPerEntry; ++column) {
        Form3->sg1->SetCell(column, 0, QString());
        Form3->sg1->SetCell(column, 1, QString());
        sg1->SetCell(column, 0, QString());
        sg1->SetCell(column, 1, QString());
    }
    ClearCableBox(Form3->cb2);
    ClearCableBox(Form3->cb1);
    ClearCableBox(cb1);
    BitBtn3->setEnabled(true);
    lb1.Clear();
    bb2->setEnabled(false);
    m_session.ClearMeasurements();
    Timer1Timer();
    Form3->Timer1Timer();

    // An entry under way starts again from value 1, so it completes only
    // once five frequencies are in the list.
    EntryCounter = 0;
    if (Form2->isVisible())
        Form2->SetPrompt(lb1.Count());
    AnnounceCleared();
}

void TForm1::BitBtn4Click()
{
    Terminate();
}

void TForm1::BitBtn2Click()
{
    hide();
    Form3->ShowModal();
}
