#pragma once

#include <QString>

class QPagedPaintDevice;
class QPainter;

// The answer key (variantdocuments.h): a section per variant, never split
// across pages, headed as its card is: for each part a table of the values
// the program shows for each assigned cable at each assigned frequency
// (Part II each pair at each voltage), computed by the models as the
// exercise windows compute them and written as their grids show them
// (ShownValue: the user's decimal separator). In the interface's language.

namespace report {

// Lays the key out on the pages of the device, with the footer of the
// document of that name on each of the total pages; paints it with a
// painter, else only counts the pages. Returns the number of pages.
int LayAnswerKey(QPagedPaintDevice &device, QPainter *painter, int total, const QString &name);

} // namespace report
