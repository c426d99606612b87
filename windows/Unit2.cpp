#include "Unit2.h"

#include "Unit1.h"
#include "model/ranges.h"
#include "report/parts.h"

#include <QComboBox>

TForm2 *Form2 = nullptr;

namespace {

EntrySettings frequencySettings()
{
    EntrySettings settings;
    settings.clientSize = QSize(216, 80);
    settings.editBox = QRect(7, 13, 98, 24);
    settings.acceptButton = QRect(117, 13, 92, 27);
    settings.cancelButton = QRect(117, 46, 92, 27);
    settings.inRange = IsFrequencyInRange;
    settings.rangeMessage = QT_TRANSLATE_NOOP("EntryDialog", "Частота должна быть не меньше 50 Гц и не больше 1000 Гц");
    settings.completedMessage = QT_TRANSLATE_NOOP("EntryDialog", "Частоты введены");
    settings.part = report::Characteristic::ScreeningFactor;
    settings.selectBeforeConvert = true;
    return settings;
}

} // namespace

TForm2::TForm2()
    : EntryDialog(frequencySettings(), EntryOwner{Form1, Form1->lb1, Form1->sg1, Form1->BitBtn3, Form1->cb1}),
      Edit1(EditBox())
{
    FormCreate();
}

void TForm2::FormCreate()
{
    EntryCounter = 0;
    SetPrompt(Form1->lb1.Count());
}

void TForm2::ValueAccepted()
{
    ++EntryCounter;
}
