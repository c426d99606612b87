#include "controls.h"

#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "report/cablenames.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

namespace {

// Completes a cable box's text as a character is typed at its end: the text
// becomes the first cable's exact name that starts with it, in whatever case
// it was typed, and the completed part is selected, so typing on replaces it.
// Keys come to the box or to its edit field; the box hands them on directly.
class CableCompleter : public QObject {
public:
    explicit CableCompleter(QComboBox *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        const QString typed = press->text();
        if (typed.isEmpty() || !typed.at(0).isPrint()
            || (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        QLineEdit *edit = m_box->lineEdit();
        QString text = edit->text();
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        const int length = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
        text.replace(start, length, typed);
        if (start + typed.size() != text.size())
            return false;
        const QString cable = CableCompletion(text);
        if (cable.isEmpty())
            return false;
        edit->setText(cable);
        edit->setSelection(int(cable.size()), int(text.size() - cable.size()));
        return true;
    }

private:
    QComboBox *m_box;
};

} // namespace

QComboBox *CreateCableComboBox(QWidget *parent, const QRect &place)
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(8);
    box->addItems(report::CableNames());
    ClearCableBox(box);
    const QFont font = UiFont(Face::SansSerifNarrow, 15);
    SetFont(box, font);
    SetFont(box->lineEdit(), font);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    box->setPalette(palette);
    box->view()->setPalette(palette);
    Place(box, place);

    // Qt's own completion keeps the case of what was typed ("мктСБ-4"),
    // which then names no cable.
    box->lineEdit()->setCompleter(nullptr);
    auto *completer = new CableCompleter(box);
    box->installEventFilter(completer);
    box->lineEdit()->installEventFilter(completer);
    return box;
}

QString CableCompletion(const QString &typed)
{
    if (typed.isEmpty())
        return {};
    for (const QString &cable : report::CableNames()) {
        if (cable.startsWith(typed, Qt::CaseInsensitive))
            return cable;
    }
    return {};
}

void ClearCableBox(QComboBox *box)
{
    box->setCurrentIndex(-1);
    box->clearEditText();
}

QGroupBox *CreateGroupBox(QWidget *parent, const QRect &place, const QFont &font)
{
    auto *group = new QGroupBox(parent);
    Paint(group, Navy, Qt::white);
    QPalette palette = group->palette();
    palette.setColor(QPalette::Text, Qt::white);
    group->setPalette(palette);
    Place(group, place);
    SetFont(group, font);
    return group;
}

ResultsGrid *CreateResultsGrid(QGroupBox *group, const std::array<int, ResultsGrid::Columns> &columnWidths,
                               const std::array<int, ResultsGrid::Rows> &rowHeights, const QRect &place)
{
    auto *grid = new ResultsGrid(columnWidths, rowHeights, group);
    SetFont(grid, UiFont(Face::SansSerif, 15, true));
    Place(grid, place);
    return grid;
}

QGroupBox *CreateButtonBar(QWidget *parent, const QRect &place, const QColor &text, const QFont &font)
{
    auto *bar = new QGroupBox(parent);
    Paint(bar, Teal, text);
    SetFont(bar, font);
    Place(bar, place);
    return bar;
}

namespace {
QLabel *WhiteLabel(const QString &text, QWidget *parent, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    SetFont(label, font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}
} // namespace

QLabel *CreateLabel(const QString &text, QWidget *parent, int left, int top, const QFont &font)
{
    QLabel *label = WhiteLabel(text, parent, font);
    label->move(left, top);
    FitToText(label);
    return label;
}

QLabel *CreateTextArea(QWidget *parent, const QRect &place, const QFont &font)
{
    QLabel *label = WhiteLabel(QString(), parent, font);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(label, place);
    return label;
}

void SetLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    FitToText(label);
}

void DeleteActsAsEscape(int &key)
{
    if (key == Qt::Key_Delete)
        key = Qt::Key_Escape;
}
