#pragma once
// The drawing surface of free fall or satellisation (Picture1): the starry
// sky, the Earth and the tower are its background picture; the projectile is
// a red disc outlined in white drawn in XOR with its force arrow, so drawing
// it a second time at the same place erases it; its trail is white dots set
// in copy mode; a star twinkles at a fixed pixel.

#include <QObject>

#include "gravitation/free_fall/model/free_fall_model.h"

namespace soravel {

class FormBuilder;
class Surface;

class FreeFallView : public QObject {
    Q_OBJECT
public:
    FreeFallView(FormBuilder& b, QObject* parent);

    Surface* surface() const { return m_surface; }

    // The drawing state of the load step: pixel scale, XOR, solid red fill,
    // white foreground, width 1.
    void prepare();
    // Back to the background picture: every trail, mark and disc goes.
    void clear();
    // The projectile at its drawn position with its force arrow, XOR: draws
    // it, or erases the one drawn there with the same state.
    void drawProjectile(const free_fall::FreeFallState& s);
    // The force arrow alone at the projectile's drawn position, XOR, green,
    // two pixels wide; an arrow under half a pixel long is not drawn (it
    // would be a lone dot on the disc, in the drawing as in its erasing).
    void drawArrow(const free_fall::FreeFallState& s);
    // The white trail dot, two pixels wide, set in copy mode at the drawn
    // position; the mode goes back to XOR for the disc drawn over it.
    void setTrailPoint(const free_fall::FreeFallState& s);
    // After a tick's drawing the surface is left in copy mode (the twinkle
    // draws in whatever mode the last drawing left).
    void leaveInCopyMode();
    // The star at its pixel in the colour of indexetoile, in the current mode;
    // the foreground and fill colours come back after it.
    void drawStar(const free_fall::FreeFallState& s);

private:
    Surface* m_surface = nullptr;
};

} // namespace soravel
