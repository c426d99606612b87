#pragma once

#include "platform/form.h"
#include "report/protocolcheck.h"

#include <QCoreApplication>
#include <QList>

class QAction;
class QHBoxLayout;
class QLabel;
class QObject;
class QPushButton;
class QTableWidget;

// «Проверка протоколов», the teacher's window: a group's protocol PDFs,
// chosen in the open dialog as several files or a folder, checked at once
// (report/protocolcheck.h) and shown in one table, a row a file. In tab
// order: «Выбрать файлы…» (Ctrl+O), «Выбрать папку…», «Копировать таблицу»
// (Ctrl+C: text and HTML, as the exercise windows copy their measurements),
// «Сохранить в PDF…» (Ctrl+S), the table, then below it «Карточки
// вариантов…», «Ключ ответов…» and «Закрыть» (Escape). After a check the
// keyboard is in the table, and a screen reader hears the figures.
// Not modal; made on first use; like every window it follows the modal
// runs' rule. Nothing of it is kept.
class ProtocolCheckWindow : public BaseForm {
    Q_DECLARE_TR_FUNCTIONS(ProtocolCheckWindow)

public:
    ProtocolCheckWindow();

    QLabel *Intro;
    QPushButton *FilesButton;
    QPushButton *FolderButton;
    QPushButton *CopyButton;
    QPushButton *SaveButton;
    QPushButton *CardsButton;
    QPushButton *KeyButton;
    QPushButton *CloseButton;
    QLabel *Summary;
    QTableWidget *Table;
    QLabel *Proves;

    // The files and folders checked, as the open dialog would give them.
    void Check(const QStringList &paths);
    const QList<report::CheckedProtocol> &Checked() const { return m_checked; }

    void ChooseFiles();
    void ChooseFolder();
    void CopyTable();
    void SaveTable();

protected:
    void Retranslate() override;

private:
    void fillTable();

    QList<report::CheckedProtocol> m_checked;
    QStringList m_paths;
    QHBoxLayout *m_buttons = nullptr; // the rows of buttons above and below the table
    QHBoxLayout *m_foot = nullptr;
};

// The item «Проверка протоколов…» that opens the window, for a menu, owned
// by parent and worded in the interface's language.
QAction *NewProtocolCheckAction(QObject *parent);
// Opens the window, making it on first use, or raises it.
void ShowProtocolCheck();
// The window if it was made, else null.
ProtocolCheckWindow *ExistingProtocolCheck();
// Destroys it if there is one.
void DestroyProtocolCheck();
