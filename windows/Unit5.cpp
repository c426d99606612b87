#include "Unit5.h"

#include "Unit1.h"
#include "controls.h"
#include "protocolcheckwindow.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/termination.h"
#include "platform/translations.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRect>

#include <cstddef>
#include <iterator>

TForm5 *Form5 = nullptr;

namespace {

// The title lines' places: their left and top, and the width the Russian
// lines have there.
constexpr QRect TitlePlaces[] = {{88, 40, 368, 31}, {24, 96, 507, 23}, {72, 128, 416, 23}};

} // namespace

TForm5::TForm5() : BaseForm(QStringLiteral(" "), QSize(545, 232), TitleBar::CloseButton)
{
    Label2 =
        CreateLabel(QString(), this, TitlePlaces[0].left(), TitlePlaces[0].top(), UiFont(Face::CourierNew, 27, true));
    Label3 =
        CreateLabel(QString(), this, TitlePlaces[1].left(), TitlePlaces[1].top(), UiFont(Face::CourierNew, 21, true));
    Label4 =
        CreateLabel(QString(), this, TitlePlaces[2].left(), TitlePlaces[2].top(), UiFont(Face::CourierNew, 21, true));

    BitBtn1 = new QPushButton(this);
    SetFont(BitBtn1, UiFont(Face::TimesNewRoman, 13, true));
    Place(BitBtn1, 88, 176, 369, 33);
    ConnectHandler(BitBtn1, &QPushButton::clicked, this, &TForm5::BitBtn1Click);

    TForm5::Retranslate();
}

void TForm5::Retranslate()
{
    SetLabelText(Label2, tr("Лабораторная работа №14"));
    SetLabelText(Label3, tr("Исследование экранирующих характеристик"));
    SetLabelText(Label4, tr("оболочек и экранов кабелей связи"));
    // The Russian lines stand where they always have; the lines of a
    // translation, of other lengths, are centred where the Russian ones are.
    WhenShown([this] {
        QLabel *const lines[] = {Label2, Label3, Label4};
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            const QRect &place = TitlePlaces[i];
            const int left = CurrentLanguage() == Language::Russian
                                 ? place.left()
                                 : place.left() + (place.width() - lines[i]->width()) / 2;
            lines[i]->move(left, place.top());
        }
    });
    BitBtn1->setText(tr("НАЧАТЬ ВЫПОЛНЕНИЕ ЛАБОРАТОРНОЙ РАБОТЫ?"));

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

void TForm5::contextMenuEvent(QContextMenuEvent *event)
{
    const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
    showMenu(byKeyboard ? BitBtn1->mapToGlobal(BitBtn1->rect().center()) : event->globalPos(), byKeyboard);
    event->accept();
}

void TForm5::keyPressEvent(QKeyEvent *event)
{
    if (IsMenuKey(event)) {
        showMenu(BitBtn1->mapToGlobal(BitBtn1->rect().center()), true);
        event->accept();
        return;
    }
    BaseForm::keyPressEvent(event);
}

void TForm5::showMenu(const QPoint &globalPosition, bool byKeyboard)
{
    if (m_menu && m_menu->isVisible())
        return;
    // Made anew each time, in the interface's language; gone when it closes.
    delete m_menu;
    m_menu = new QMenu(this);
    connect(m_menu, &QMenu::aboutToHide, m_menu, &QObject::deleteLater);
    m_menu->addAction(NewProtocolCheckAction(m_menu));
    PopUpMenu(m_menu, globalPosition, byKeyboard);
}
