#include "exerciseform.h"

#include "controls.h"
#include "model/screening.h"
#include "platform/application.h"
#include "platform/keydown.h"

#include <QComboBox>
#include <QPushButton>

ExerciseForm::ExerciseForm(const QString &caption, QSize clientSize)
    : BaseForm(caption, clientSize, TitleBar::NoButtons)
{
}

QComboBox *ExerciseForm::createCableBox(QWidget *group, const QRect &place, const QString &name,
                                        std::function<void(int &key)> keyDown)
{
    QComboBox *box = ::CreateCableBox(group, place.x(), place.y(), place.width(), place.height());
    NameCableBox(box, name);
    OnKeyDown(box, std::move(keyDown));
    connect(box, &QComboBox::editTextChanged, this, [this] { Timer1Timer(); });
    return box;
}

bool ExerciseForm::CablesKnown(std::initializer_list<const QComboBox *> boxes)
{
    for (const QComboBox *box : boxes) {
        if (CableIndex(box->currentText().toStdString()) < 0) {
            ShowErrorMessage(UnknownCableMessage);
            return false;
        }
    }
    return true;
}

void ExerciseForm::SetExitButton(QPushButton *button)
{
    m_exitButton = button;
}

void ExerciseForm::CloseRequested()
{
    if (m_exitButton)
        m_exitButton->click();
}
