#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// Reading a ValueList past its end.
class ListIndexError : public std::out_of_range {
public:
    explicit ListIndexError(int index);
};

// The values a student entered, each exactly as typed ("075" keeps its zero),
// appended one at a time and emptied as a whole.
class ValueList {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    void Add(const QString &text) { m_items.append(text); }
    void Clear() { m_items.clear(); }
    // Throws ListIndexError ("List index out of bounds (i)") outside 0..Count()-1.
    const QString &operator[](int index) const;
    // Every value, in entry order.
    const QStringList &Texts() const { return m_items; }

private:
    QStringList m_items;
};
