#pragma once
// A read-out on a surface: the bordered box, in the menu bar's colour, that
// shows a measure under the pointer while a button is held. Hidden until it
// first measures; its accessible name says what it measures.

#include "shell/drawing/scene_label.h"

namespace soravel {

class Surface;

class Readout : public SceneLabel {
    Q_OBJECT
public:
    Readout(Surface* surface, const QString& name, const QString& accessible = {});
    // Shows `caption` in its box with the box's bottom edge at `bottom` and
    // its left edge at x, or its right edge at x when it would pass the
    // surface's right edge (x and bottom in the surface's scale). Near the
    // top, where the box would be cut, it hangs under the pointer instead.
    void showAt(const QString& caption, double x, double bottom);
};

} // namespace soravel
