#pragma once

#include <functional>

class QComboBox;

// Gives an editable combo box a key-down handler that sees each pressed key
// before the box does and may replace it (0 swallows the key).
void OnKeyDown(QComboBox *box, std::function<void(int &key)> handler);
