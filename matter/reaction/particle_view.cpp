/*
 * Draws the particle picture by having the model scatter the dots, then painting them one set and
 * colour at a time. The buffers are reserved once and reused by each draw.
 */
#include "matter/reaction/particle_view.h"

#include "matter/reaction/molecule_kinds.h"
#include "shell/builder/form_builder.h"
#include "shell/core/shared_random.h"
#include "shell/drawing/surface.h"

namespace soravel {

namespace {
constexpr int kDotWidth = 8; // px
}

ParticleView::ParticleView(FormBuilder& b, QObject* parent) : QObject(parent)
{
    Look white;
    white.face = QColor(255, 255, 255);
    m_surface = b.surface({QStringLiteral("Tableau1"), QStringLiteral("Image des entités"), {120, 120, 6015, 4815}, white});
    m_surface->cls();
    for (auto& set : m_dots)
        set.reserve(size_t(reaction::kMaxDotsPerSpecies));
    m_points.reserve(size_t(reaction::kMaxDotsPerSpecies));
    readScale();
}

// draw uses the size cached here, so a change of the surface's scale needs another call.
void ParticleView::readScale()
{
    m_width = m_surface->scaleWidth();
    m_height = m_surface->scaleHeight();
    m_surface->setDrawWidth(kDotWidth);
}

void ParticleView::draw(const reaction::ReactionState& s, int step)
{
    // Draws from the shared generator, so repeating a step gives a different scatter.
    reaction::particlePicture(s, step, m_width, m_height, sharedRandom(), m_dots);
    m_surface->cls();
    for (int set = reaction::A; set <= reaction::kSolvent; ++set) {
        const auto& dots = m_dots[size_t(set)];
        if (dots.empty())
            continue;
        // m_points serves each set in turn; without the resize, points of a larger earlier set
        // would be painted again in this colour.
        m_points.resize(dots.size());
        for (size_t i = 0; i < dots.size(); ++i)
            m_points[i] = QPointF(dots[i].x, dots[i].y);
        m_surface->points(m_points, speciesColour(set));
    }
}

} // namespace soravel
