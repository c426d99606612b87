#include "Unit5.h"

#include "Unit1.h"
#include "controls.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/termination.h"

#include <QLabel>
#include <QPushButton>

TForm5 *Form5 = nullptr;

TForm5::TForm5()
    : BaseForm(QStringLiteral(" "), QSize(545, 232), TitleBar::CloseButton)
{
    Label2 = CreateLabel(QStringLiteral("Лабораторная работа №14"), this, 88, 40,
                         UiFont(Face::CourierNew, 27, true));
    Label3 = CreateLabel(QStringLiteral("Исследование экранирующих характеристик"), this, 24, 96,
                         UiFont(Face::CourierNew, 21, true));
    Label4 = CreateLabel(QStringLiteral("оболочек и экранов кабелей связи"), this, 72, 128,
                         UiFont(Face::CourierNew, 21, true));

    BitBtn1 = new QPushButton(QStringLiteral("НАЧАТЬ ВЫПОЛНЕНИЕ ЛАБОРАТОРНОЙ РАБОТЫ?"), this);
    SetFont(BitBtn1, UiFont(Face::TimesNewRoman, 13, true));
    Place(BitBtn1, 88, 176, 369, 33);
    ConnectHandler(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);

    // The caption is a blank; a screen reader names the window by its title lines instead.
    setAccessibleName(Label2->text());
    setAccessibleDescription(Label3->text() + QLatin1Char(' ') + Label4->text());
}

void TForm5::BitBtn1Click()
{
    hide();
    Form1->ShowModal();
}

void TForm5::CloseRequested()
{
    Terminate();
}
