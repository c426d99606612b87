#pragma once

#include "platform/form.h"

#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <initializer_list>

class QComboBox;
class QPushButton;
class QWidget;

// What the two exercise windows, Part I and Part II, have in common: the
// cable boxes and their key-down rule, the exit button that a close request
// from outside presses, the refusal of a cable box that names no cable, and
// the re-deriving of which controls are enabled.
class ExerciseForm : public BaseForm {
public:
    // Shown when "&Измерить" finds a cable box whose text names no cable.
    static inline const QString UnknownCableMessage = QStringLiteral("Выберите марку кабеля из списка");

    // The 10 ms timer's handler: derives which controls are enabled from the
    // window's state. Whatever changes that state also calls it at once, so
    // that a click arriving before the next tick meets the right enabling.
    virtual void Timer1Timer() = 0;

protected:
    ExerciseForm(const QString &caption, QSize clientSize);

    // A cable box in its group, named for screen readers, whose key-down
    // handler sees each key first; a change of its text re-derives enabling.
    template <class Form>
    QComboBox *CreateCableBox(QWidget *group, const QRect &place, const QString &name,
                              void (Form::*keyDown)(int &key))
    {
        Form *form = static_cast<Form *>(this);
        return createCableBox(group, place, name, [form, keyDown](int &key) { (form->*keyDown)(key); });
    }

    // Whether every box names one of the cables; otherwise the student is
    // told to choose from the list.
    static bool CablesKnown(std::initializer_list<const QComboBox *> boxes);

    // The button that ends the program; a close request from outside presses it.
    void SetExitButton(QPushButton *button);
    void CloseRequested() override;

private:
    QComboBox *createCableBox(QWidget *group, const QRect &place, const QString &name,
                              std::function<void(int &key)> keyDown);

    QPointer<QPushButton> m_exitButton;
};
