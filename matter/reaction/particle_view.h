#pragma once
// The particle picture (Tableau1): every entity of the step shown, one dot
// for four, scattered at random over the surface in its species' colour,
// with the solvent molecules in grey. Each picture is a fresh scatter.

#include <QObject>
#include <QPointF>
#include <array>
#include <vector>

#include "matter/reaction/model/reaction_model.h"

namespace soravel {

class FormBuilder;
class Surface;

class ParticleView : public QObject {
    Q_OBJECT
public:
    ParticleView(FormBuilder& form, QObject* parent);

    Surface* surface() const { return m_surface; }
    // The load step's part: the surface's size read, dots 8 pixels wide.
    void readScale();
    // Clears the surface and draws the picture of step `step` of the pass shown.
    void draw(const reaction::ReactionState& s, int step);

private:
    Surface* m_surface = nullptr; // Tableau1
    double m_width = 0;
    double m_height = 0;
    // Reused by every picture, so a running simulation allocates nothing.
    std::array<std::vector<reaction::Dot>, 6> m_dots;
    std::vector<QPointF> m_points;
};

} // namespace soravel
