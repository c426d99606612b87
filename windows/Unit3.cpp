#include "Unit3.h"

#include "Unit1.h"
#include "Unit4.h"
#include "controls.h"
#include "labsession.h"
#include "resultsmenu.h"
#include "model/sheath.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/picturebutton.h"
#include "platform/resultsgrid.h"
#include "platform/termination.h"
#include "report/chartdescription.h"
#include "report/measurements.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

TForm3 *Form3 = nullptr;

namespace {
// The window's part of the exercise.
constexpr report::Characteristic ThisPart = report::Characteristic::SheathVoltage;
} // namespace

TForm3::TForm3(LabSession &session) : ExerciseForm(QSize(685, 208)), m_session(session)
{
    SetFont(this, UiFont(Face::SansSerif, 10));

    createCableGroup();
    createResultsGroup();
    createButtons();

    Timer1 = CreateTimer(this, &TForm3::Timer1Timer);

    TForm3::Retranslate();
    FormCreate();
}

void TForm3::createCableGroup()
{
    GroupBox1 = CreateGroupBox(this, QRect(13, 7, 183, 117), UiFont(Face::SansSerif, 15, true));
    // Each cable box under the label that names it.
    const QFont labelFont = UiFont(Face::SansSerif, 11, true);
    const struct {
        QLabel *TForm3::*label;
        QComboBox *TForm3::*box;
        QPoint labelAt;
        QRect place;
        void (TForm3::*keyDown)(int &key);
    } boxes[] = {
        {&TForm3::Label2, &TForm3::cb2, {33, 20}, {33, 33, 117, 24}, &TForm3::cb2KeyDown},
        {&TForm3::Label3, &TForm3::cb1, {33, 65}, {33, 78, 117, 24}, &TForm3::cb1KeyDown},
    };
    for (const auto &row : boxes) {
        QLabel *label = this->*row.label =
            CreateLabel(QString(), GroupBox1, row.labelAt.x(), row.labelAt.y(), labelFont);
        QComboBox *box = this->*row.box = CreateCableBox(GroupBox1, row.place, row.keyDown);
        label->setBuddy(box);
    }
}

void TForm3::createResultsGroup()
{
    GroupBox2 = CreateGroupBox(this, QRect(195, 7, 478, 117), UiFont(Face::SansSerif, 15, true));
    Label1 = CreateLabel(QString(), GroupBox2, 78, 33, UiFont(Face::SansSerif, 11, true));
    sg1 = CreateResultsGrid(GroupBox2, {89, 64, 64, 64, 64, 64}, {28, 27}, QRect(39, 46, 420, 58));
    ResultsMenu::Attach(this, GroupBox2, sg1, m_session, ThisPart);
}

void TForm3::createButtons()
{
    // The buttons take the bar's font.
    GroupBox3 = CreateButtonBar(this, QRect(13, 130, 660, 66), Qt::black, UiFont(Face::SansSerif, 15, true));
    // clang-format off
    CreateButtons(this, GroupBox3, {
        {&TForm3::BitBtn1, u":/check.xpm",  {21, 26, 180, 27},  &TForm3::BitBtn1Click},
        {&TForm3::Bb1,     u":/walk.xpm",   {219, 26, 110, 27}, &TForm3::BitBtn3Click},
        {&TForm3::BitBtn2, u":/arrows.xpm", {351, 26, 178, 27}, &TForm3::BitBtn2Click},
        {&TForm3::BitBtn4, u":/cross.xpm",  {552, 26, 89, 27},  &TForm3::BitBtn4Click, BarFont, mrAbort},
    });
    // clang-format on
    SetDefaultButton(BitBtn1);
    SetExitButton(BitBtn4);

    // The grid takes its group's place in the tab order, between the cable
    // boxes and the buttons.
    SetTabOrder({cb1, cb2, sg1, BitBtn2, BitBtn4, Bb1, BitBtn1});
    SetSteps({BitBtn1, cb1, cb2, Bb1, sg1});
}

void TForm3::FormCreate()
{
    WriteRowLabels(*sg1, ThisPart);
}

void TForm3::Retranslate()
{
    setWindowTitle(tr("Часть II"));
    GroupBox1->setTitle(tr("Марка кабеля"));
    SetLabelText(Label2, tr("влияющий"));
    SetLabelText(Label3, tr("подверженный"));
    cb2->setAccessibleName(Label2->text());
    cb1->setAccessibleName(Label3->text());
    GroupBox2->setTitle(report::PartText(report::PartOf(ThisPart).resultsCaption));
    //: The last letter is a Latin B, as the window has always shown it; the
    //: screen reader hears the label's accessible name, with the unit's letter.
    SetLabelText(Label1, tr("Напряжения на выходе генератора и оболочки, B"));
    // The Cyrillic В, which a Russian voice speaks as the unit.
    Label1->setAccessibleName(tr("Напряжения на выходе генератора и оболочки, В"));
    sg1->setAccessibleDescription(Label1->accessibleName());
    WriteRowLabels(*sg1, ThisPart);
    BitBtn1->setText(tr("&Ввести напряжения"));
    Bb1->setText(tr("&Измерить"));
    BitBtn2->setText(tr("&Возврат к 1 части"));
    BitBtn4->setText(tr("&Выход"));
}

void TForm3::Timer1Timer()
{
    Bb1->setEnabled(!cb1->currentText().isEmpty() && !cb2->currentText().isEmpty()
                    && ListBox1.Count() >= ValuesPerEntry);
}

void TForm3::BitBtn1Click()
{
    BitBtn1->setEnabled(false);
    ListBox1.Clear();
    Form4->SetPrompt(ListBox1.Count());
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
        sg1->SetCell(i + 1, 1, report::ShownValue(voltages.back()));
    }
    const report::Series measured =
        report::Series::Measured(ThisPart, cb1->currentText(), ListBox1.Texts(), voltages, cb2->currentText());
    const report::MeasurementLog &log = m_session.Record(ThisPart, measured);
    FocusFirstResult(sg1, report::MeasuredDescription(log, measured));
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
