/*
 * Creates the string's line items once, then moves those same items. The window places the marks
 * in pixels, has the rods attached to them and tells the surface itself that the scene changed;
 * nothing here does that after a move. The grid is drawn at each paint request.
 */
#include "waves/superposition/superposition_view.h"

#include "shell/builder/form_builder.h"
#include "shell/drawing/surface.h"
#include "waves/common/string_grid.h"

namespace soravel {

namespace {

const QColor kVibrator(255, 0, 0);
constexpr int kMarkWidth = 5;     // px
constexpr int kVibratorWidth = 3; // px

} // namespace

SuperpositionView::SuperpositionView(FormBuilder& window, QObject* parent) : QObject(parent)
{
    Look white;
    white.face = Qt::white;
    m_surface = window.surface({QStringLiteral("ecran"), QStringLiteral("Corde"), {120, 120, 15015, 4575}, white});
    m_surface->setPixelScale();
    connect(m_surface, &Surface::paintRequested, this, &SuperpositionView::drawGrid);
    // All kMaxMarks lines are created hidden, so changing how many marks show takes no more than
    // flipping their visible flags.
    for (SceneLine*& mark : m_marks) {
        SceneLine line;
        line.width = kMarkWidth;
        line.visible = false;
        mark = m_surface->addLine(line);
    }
    const double W = width(), yc = height() / 2;
    // Each rod starts with zero length at mid-height on its edge; p1 stays there and
    // attachVibrators moves p2.
    m_vibrators[0] = m_surface->addLine({{0, yc}, {0, yc}, kVibrator, kVibratorWidth, true});
    m_vibrators[1] = m_surface->addLine({{W, yc}, {W, yc}, kVibrator, kVibratorWidth, true});
    m_legend = m_surface->addLabel(QString());
    m_legend->setObjectName(QStringLiteral("Label12"));
    m_legend->setAccessibleName(QStringLiteral("Côté d'un carreau"));
    m_legend->moveTo(m_surface->fromLogical(QPointF(120, 120) / kTwipsPerPixel));
}

double SuperpositionView::width() const { return m_surface->logicalWidth(); }

double SuperpositionView::height() const { return m_surface->logicalHeight(); }

void SuperpositionView::placeMark(int i, double X, double Y, double h)
{
    SceneLine* m = m_marks[size_t(i)];
    m->p1 = QPointF(X, Y);
    m->p2 = QPointF(X, Y + h);
}

// Needs n from 1 to kMaxMarks and marks already placed. A mark from (50, 99) to (50, 101) puts the
// rod's end at (50, 100).
void SuperpositionView::attachVibrators(int n)
{
    const SceneLine* first = m_marks[0];
    const SceneLine* last = m_marks[size_t(n - 1)];
    m_vibrators[0]->p2 = (first->p1 + first->p2) / 2;
    m_vibrators[1]->p2 = (last->p1 + last->p2) / 2;
}

void SuperpositionView::drawGrid() { waves::drawStringGrid(*m_surface, width()); }

} // namespace soravel
