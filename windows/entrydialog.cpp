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

EntryDialog::EntryDialog(const EntrySettings &settings, const EntryOwner &owner)
    : BaseForm(QString(), settings.clientSize, TitleBar::NoButtons, Kind::Dialog),
      m_settings(settings),
      m_owner(owner),
      m_prompted(owner.values.Count())
{
    SetFont(this, UiFont(Face::SansSerif, 10));
    const QFont buttonFont = UiFont(Face::SansSerif, 15, true);

    m_edit = new QLineEdit(this);
    SetFont(m_edit, buttonFont);
    Place(m_edit, settings.editBox);
    BitBtn1 = new PictureButton(QString(), QStringLiteral(":/check.xpm"), this);
    SetFont(BitBtn1, buttonFont);
    Place(BitBtn1, settings.acceptButton);
    ConnectHandler(BitBtn1, &QPushButton::clicked, this, &EntryDialog::BitBtn1Click);
    SetDefaultButton(BitBtn1);

    BitBtn2 = new PictureButton(QString(), QStringLiteral(":/no.xpm"), this);
    SetFont(BitBtn2, buttonFont);
    Place(BitBtn2, settings.cancelButton);
    ConnectHandler(BitBtn2, &QPushButton::clicked, this, &EntryDialog::BitBtn2Click);
    SetCancelButton(BitBtn2);

    SetTabOrder({m_edit, BitBtn1, BitBtn2});
    m_edit->setFocus();
    EntryDialog::Retranslate();
}

void EntryDialog::SetPrompt(int valuesEntered)
{
    m_prompted = valuesEntered;
    setWindowTitle(tr("Введите %1-ое значение").arg(valuesEntered + 1));
}

QString EntryDialog::unitSuffix() const
{
    return report::PartText(report::PartOf(m_settings.part).entryUnit);
}

void EntryDialog::writeValue(int column, const QString &value, const QString &unit)
{
    const QString spoken = value.trimmed() + report::PartText(report::PartOf(m_settings.part).spokenUnit);
    m_owner.grid->SetCell(column, 0, value + unit, spoken);
}

void EntryDialog::Retranslate()
{
    SetPrompt(m_prompted);
    BitBtn1->setText(tr("&Ввести"));
    BitBtn2->setText(tr("&Отмена"));
    // The values this dialog wrote, where the grid still shows them so.
    const QString unit = unitSuffix();
    for (int column = 1; column <= m_written.size(); ++column) {
        const QString &value = m_written[column - 1];
        if (m_owner.grid->Cell(column, 0) == value + m_writtenUnit)
            writeValue(column, value, unit);
    }
    m_writtenUnit = unit;
}

void EntryDialog::BitBtn1Click()
{
    if (m_settings.selectBeforeConvert)
        m_edit->selectAll();
    const int value = TextToInt(m_edit->text().toStdString());
    if (!m_settings.inRange(value)) {
        ShowErrorMessage(tr(m_settings.rangeMessage));
        m_edit->selectAll();
        return;
    }
    forgetEditing();
    m_edit->selectAll();
    ValueList &values = m_owner.values;
    values.Add(m_edit->text());
    SetPrompt(values.Count());
    ValueAccepted();
    m_owner.window->Timer1Timer();
    if (values.Count() >= ValuesPerEntry) {
        hideDialog(m_owner.nextStep);
        m_written.clear();
        m_writtenUnit = unitSuffix();
        for (int column = 1; column <= ValuesPerEntry; ++column) {
            writeValue(column, values[column - 1], m_writtenUnit);
            m_written << values[column - 1];
        }
        Announce(m_owner.window, tr(m_settings.completedMessage));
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
    GiveKeyboardBack(m_opener);
}

void EntryDialog::ShowOver(QWidget *opener)
{
    m_opener = opener;
    KeepAbove(opener);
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
