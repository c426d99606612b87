#include "controls.h"

#include "model/cables.h"
#include "model/convert.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>

QString EntryPrompt(int valuesEntered)
{
    return QStringLiteral("Введите %1-ое значение").arg(valuesEntered + 1);
}

QString DisplayValue(double value)
{
    return QString::fromStdString(FormatValue(value, QLocale().decimalPoint().toStdString()));
}

QComboBox *CreateCableBox(QWidget *parent, int left, int top, int width, int height)
{
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(8);
    for (std::string_view name : CableList)
        box->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    ClearCableBox(box);
    box->setFont(UiFont(Face::SansSerifNarrow, 15));
    box->lineEdit()->setFont(box->font());
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    box->setPalette(palette);
    box->view()->setPalette(palette);
    Place(box, left, top, width, height);
    return box;
}

void NameCableBox(QComboBox *box, const QString &name)
{
    box->setAccessibleName(name);
    box->lineEdit()->setAccessibleName(name);
}

void ClearCableBox(QComboBox *box)
{
    box->setCurrentIndex(-1);
    box->clearEditText();
}

QGroupBox *CreateGroupBox(const QString &caption, QWidget *parent, int left, int top, int width, int height)
{
    auto *group = new QGroupBox(caption, parent);
    Paint(group, Navy, Qt::white);
    QPalette palette = group->palette();
    palette.setColor(QPalette::Text, Qt::white);
    group->setPalette(palette);
    Place(group, left, top, width, height);
    return group;
}

QLabel *CreateLabel(const QString &text, QWidget *parent, int left, int top, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void DeleteActsAsEscape(int &key)
{
    if (key == Qt::Key_Delete)
        key = Qt::Key_Escape;
}
