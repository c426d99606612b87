#pragma once

#include <functional>

class QComboBox;

// Gives an editable combo box a key-down handler that sees each pressed key
// before the box does and may replace it (0 swallows the key).
void OnKeyDown(QComboBox *box, std::function<void(int &key)> handler);

// A key pressed with Alt types nothing into an edit box (a cable box, an
// entry dialog's value), as on Windows, where the exercise comes from: Alt
// with a letter that no button underlines (Alt and the key of «И» while the
// English layout is active, which is Alt+B) is ignored rather than typed,
// where Qt on Linux would type it. AltGr is no Alt here: on Linux it is a
// key of its own, on Windows Ctrl+Alt, which types as it should. Installed
// once, on the application.
void KeepAltFromTyping();
