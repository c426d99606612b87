#pragma once

#include "platform/form.h"

#include <QCoreApplication>
#include <QPointer>

class QLabel;
class QMenu;
class QPushButton;

// The start screen, the application's main window. Its context menu (the
// right button, the Menu key, Shift+F10) holds the teacher's «Проверка
// протоколов…», for checking protocols before the lesson's first start.
class TForm5 : public BaseForm {
    Q_DECLARE_TR_FUNCTIONS(TForm5)

public:
    TForm5();

    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QPushButton *BitBtn1; // start button

    void BitBtn1Click();

protected:
    void CloseRequested() override;
    void Retranslate() override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showMenu(const QPoint &globalPosition, bool byKeyboard);

    QPointer<QMenu> m_menu;
};

extern TForm5 *Form5;
