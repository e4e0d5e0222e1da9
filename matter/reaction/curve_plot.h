#pragma once
// The curve surface (Tableau2): the numbers of the species chosen with the
// boxes "A" to "D", against time, for the first 1000 steps of each stored
// simulation, over plain axes. The curves are drawn as points in the species'
// colours; each simulation plots over the previous ones until "EFFACER".

#include <QObject>
#include <QPointF>
#include <array>
#include <vector>

#include "matter/reaction/model/reaction_model.h"

class QCheckBox;

namespace soravel {

class FormBuilder;
class Surface;

class CurvePlot : public QObject {
    Q_OBJECT
public:
    CurvePlot(FormBuilder& form, QObject* parent);

    Surface* surface() const { return m_surface; }
    QCheckBox* box(int k) const { return m_box[size_t(k)]; }
    bool isChecked(int k) const;
    // The plot's scale, read from the surface (load step).
    void readScale();
    const reaction::Plot& plot() const { return m_plot; }

    // The axes (also the surface's paint); the draw width is left at 2 for the points.
    void drawAxes();
    // Clears the surface and draws the axes.
    void clear();
    // The points of one step of the current simulation, for the checked species.
    void plotStep(const reaction::ReactionState& s, int step);
    // Steps 1 to 1000 of the current simulation, for the checked species.
    void plotCurrent(const reaction::ReactionState& s);
    // Clears and plots every stored simulation for the checked species.
    void replot(const reaction::ReactionState& s);

signals:
    // One of the four boxes was ticked or unticked.
    void boxClicked();

private:
    // Appends steps 1..steps of species k of `curves` to the point buffer.
    void append(const reaction::Curves& curves, int k, int steps);

    Surface* m_surface = nullptr;             // Tableau2
    std::array<QCheckBox*, 5> m_box{};        // CourbeCheck(k)
    reaction::Plot m_plot;
    std::vector<QPointF> m_points;            // reused by every plot
};

} // namespace soravel
