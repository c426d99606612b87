#include "valuelist.h"

#include <string>

ListIndexError::ListIndexError(int index)
    : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")")
{
}

const QString &ValueList::operator[](int index) const
{
    if (index < 0 || index >= Count())
        throw ListIndexError(index);
    return m_items[index];
}
