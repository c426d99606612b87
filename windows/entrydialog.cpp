#include "entrydialog.h"

#include "controls.h"
#include "exerciseform.h"
#include "model/convert.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/picturebutton.h"
#include "platform/resultsgrid.h"
#include "platform/valuelist.h"

#include <QEvent>
#include <QLineEdit>
#include <QWindow>

EntryDialog::EntryDialog(const EntrySettings &settings, const EntryOwner &owner)
    : BaseForm(EntryPrompt(owner.values.Count()), settings.clientSize, TitleBar::NoButtons, Kind::Dialog),
      m_settings(settings), m_owner(owner)
{
    SetFont(this, UiFont(Face::SansSerif, 10));
    const QFont buttonFont = UiFont(Face::SansSerif, 15, true);

    m_edit = new QLineEdit(this);
    SetFont(m_edit, buttonFont);
    Place(m_edit, settings.editBox);
    // A screen reader reads the edit box by the prompt in the caption.
    m_edit->setAccessibleName(windowTitle());

    BitBtn1 = new PictureButton(QStringLiteral("&Ввести"), QStringLiteral(":/check.xpm"), this);
    SetFont(BitBtn1, buttonFont);
    Place(BitBtn1, settings.acceptButton);
    ConnectHandler(BitBtn1, &QPushButton::clicked, this, &EntryDialog::BitBtn1Click);
    SetDefaultButton(BitBtn1);

    BitBtn2 = new PictureButton(QStringLiteral("&Отмена"), QStringLiteral(":/no.xpm"), this);
    SetFont(BitBtn2, buttonFont);
    Place(BitBtn2, settings.cancelButton);
    ConnectHandler(BitBtn2, &QPushButton::clicked, this, &EntryDialog::BitBtn2Click);
    SetCancelButton(BitBtn2);

    SetTabOrder({m_edit, BitBtn1, BitBtn2});
    m_edit->setFocus();
}

void EntryDialog::BitBtn1Click()
{
    if (m_settings.selectBeforeConvert)
        m_edit->selectAll();
    const int value = TextToInt(m_edit->text().toStdString());
    if (value < m_settings.minimum || value > m_settings.maximum) {
        ShowErrorMessage(m_settings.rangeMessage);
        m_edit->selectAll();
        return;
    }
    forgetEditing();
    m_edit->selectAll();
    ValueList &values = m_owner.values;
    values.Add(m_edit->text());
    setWindowTitle(EntryPrompt(values.Count()));
    ValueAccepted();
    m_owner.window->Timer1Timer();
    if (values.Count() >= ValuesPerEntry) {
        hideDialog(m_owner.nextStep);
        for (int column = 1; column <= ValuesPerEntry; ++column)
            m_owner.grid->SetCell(column, 0, values[column - 1] + m_settings.unitSuffix);
        Announce(m_owner.window, m_settings.completedMessage);
    } else {
        // The caption, and with it the edit box's name, now asks for the
        // next value.
        PresentFocusAgain(m_edit);
    }
}

void EntryDialog::BitBtn2Click()
{
    forgetEditing();
    m_owner.entryButton->setEnabled(true);
    m_owner.values.Clear();
    m_owner.window->Timer1Timer();
    hideDialog(m_owner.entryButton);
}

void EntryDialog::forgetEditing()
{
    m_edit->setText(m_edit->text());
}

void EntryDialog::hideDialog(QWidget *step)
{
    m_owner.window->FocusStep(step);
    hide();
    if (!ActivateCurrentRun() && m_opener && m_opener->isVisible())
        m_opener->activateWindow();
}

void EntryDialog::ShowOver(QWidget *opener)
{
    m_opener = opener;
    winId();
    opener->winId();
    windowHandle()->setTransientParent(opener->windowHandle());
    m_edit->setFocus();
    show();
    raise();
    activateWindow();
}

void EntryDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange && m_edit)
        m_edit->setAccessibleName(windowTitle());
    BaseForm::changeEvent(event);
}

void EntryDialog::CloseRequested()
{
    BitBtn2->click();
}
