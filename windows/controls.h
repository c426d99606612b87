#pragma once

#include <QString>

class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QWidget;

// Controls and texts the exercise windows share.

// "Введите N-ое значение", N being the number of the next value.
QString EntryPrompt(int valuesEntered);

// A computed value as the grid shows it, with the user's decimal separator.
QString DisplayValue(double value);

// An editable drop-down box listing the nine cables, its text empty.
QComboBox *CreateCableBox(QWidget *parent, int left, int top, int width, int height);
// Empties a cable box's text (and its selection in the list).
void ClearCableBox(QComboBox *box);

// A navy group box with a caption in white.
QGroupBox *CreateGroupBox(const QString &caption, QWidget *parent, int left, int top, int width, int height);

// A white label placed at left, top and sized to its text.
QLabel *CreateLabel(const QString &text, QWidget *parent, int left, int top, const QFont &font);
