#pragma once

#include "resources/iconsizes.h"

#include <QIcon>

// The window icon: the notebook page at each of WindowIconSizes.
QIcon ApplicationIcon();
