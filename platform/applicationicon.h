#pragma once

#include <QIcon>

// The sizes of the window icon, in pixels.
inline constexpr int WindowIconSizes[] = {16, 22, 24, 32, 48, 64};
// The window icon: the notebook page at each of WindowIconSizes.
QIcon ApplicationIcon();
