#include "applicationicon.h"

#include "pictures.h"

#include <QPixmap>

QIcon ApplicationIcon()
{
    // Window icons go to the window system with every size at each window's
    // creation; past 64 px (a 32 px place on a 2x screen) desktops take the
    // icon of the installed desktop entry instead.
    QIcon icon;
    for (int size : WindowIconSizes)
        icon.addPixmap(QPixmap::fromImage(ReadPicture(QStringLiteral(":/icons/%1x%1/lab14.png").arg(size))));
    return icon;
}
