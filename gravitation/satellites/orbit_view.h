#pragma once
// The drawing surface of a satellite scene (Picture1): the Earth is part of
// its background picture; the satellite is a red disc outlined in white drawn
// in XOR, so drawing it a second time at the same place erases it; its trail
// is white points set in copy mode. In the far scene the yellow Earth marker
// (LineTerre) turns with the Earth.

#include <QObject>

#include "gravitation/satellites/model/satellite_model.h"

namespace soravel {

class FormBuilder;
class Surface;
struct SceneLine;

class OrbitView : public QObject {
    Q_OBJECT
public:
    OrbitView(FormBuilder& b, satellites::Scene scene, QObject* parent);

    Surface* surface() const { return m_surface; }
    const SceneLine* earthMarker() const { return m_earthMarker; }

    // The drawing state of the load step: XOR, solid red fill, white outline.
    void prepare();
    // Back to the background picture: every trail and disc goes.
    void clear();
    // The disc at (x, y) metres, XOR: draws it, or erases the one drawn there.
    void drawDisc(const satellites::SatelliteState& s, double x, double y);
    // A tick's drawing: the disc erased at (xprecedent, yprecedent), the white
    // trail point set at (xcourant, ycourant) in copy mode, the disc drawn
    // over it. The caller then moves xprecedent, yprecedent on.
    void moveDisc(const satellites::SatelliteState& s);
    // The Earth marker from the centre to the surface at angleterre (far scene).
    void placeEarthMarker(const satellites::SatelliteState& s);

private:
    Surface* m_surface = nullptr;
    SceneLine* m_earthMarker = nullptr; // LineTerre; none near the Earth
};

} // namespace soravel
