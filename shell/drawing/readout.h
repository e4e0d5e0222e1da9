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
    // Shows `caption` with its left at x (or its right at x when it would
    // pass the surface's right edge) and its bottom at `bottom`, in the
    // surface's scale.
    void showAt(const QString& caption, double x, double bottom);
};

} // namespace soravel
