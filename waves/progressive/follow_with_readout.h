#pragma once
// The measure readout of the wave's two surfaces: shown at the pointer while a
// button is held (any button pressed, a move with the left one), hidden on
// release or on a move with another button.

#include <QPointF>
#include <QString>
#include <functional>

namespace soravel {

class Readout;
class SceneLabel;
class Surface;

void followWithReadout(Surface* surface, Readout* readout, std::function<QString(QPointF)> caption);

} // namespace soravel
