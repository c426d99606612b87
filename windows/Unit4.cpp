#include "Unit4.h"

#include "Unit3.h"
#include "model/ranges.h"
#include "report/parts.h"

#include <QComboBox>
#include <QLineEdit>

TForm4 *Form4 = nullptr;

namespace {

EntrySettings voltageSettings()
{
    EntrySettings settings;
    settings.clientSize = QSize(215, 72);
    settings.editBox = QRect(7, 7, 98, 24);
    settings.acceptButton = QRect(117, 7, 92, 26);
    settings.cancelButton = QRect(117, 39, 92, 27);
    settings.inRange = IsVoltageInRange;
    settings.rangeMessage = QT_TRANSLATE_NOOP("EntryDialog", "Напряжение должно быть не меньше 5 В и не больше 25 В");
    settings.completedMessage = QT_TRANSLATE_NOOP("EntryDialog", "Напряжения введены");
    settings.part = report::Characteristic::SheathVoltage;
    settings.selectBeforeConvert = false;
    return settings;
}

} // namespace

TForm4::TForm4()
    : EntryDialog(voltageSettings(), EntryOwner{Form3, Form3->ListBox1, Form3->sg1, Form3->BitBtn1, Form3->cb1}),
      e1(EditBox())
{
    FormCreate();
}

void TForm4::FormCreate()
{
    e1->selectAll();
}
