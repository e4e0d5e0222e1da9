#pragma once
// The letters and colours of the four species and of the solvent (couleur(k)).

#include <QColor>
#include <QString>
#include <array>

namespace soravel {

// k = 1..4 for A, B, C, D; 5 for the solvent.
inline QColor speciesColour(int k)
{
    static const std::array<QColor, 6> colours{QColor(0, 0, 0),     QColor(255, 0, 0),   QColor(0, 0, 255),
                                               QColor(0, 255, 0),   QColor(255, 255, 0), QColor(155, 155, 155)};
    return colours[size_t(k)];
}

inline QString speciesLetter(int k) { return QString(QChar(u'A' + (k - 1))); }

} // namespace soravel
