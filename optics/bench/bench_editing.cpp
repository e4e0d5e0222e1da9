#include "optics/bench/bench_editing.h"

#include <QCheckBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "optics/bench/bench_view.h"
#include "shell/drawing/surface.h"
#include "shell/forms/number_format.h"

namespace soravel {

using namespace optics;

namespace {
constexpr double kInclinationStep = kDistanceInfinie / 100; // tailleAB step of the object at infinity

// Reads a box into `field`; a number too large for a double keeps the previous value.
void readInto(const QLineEdit* box, double& field)
{
    const NumberReading r = numberReading(box->text().toStdString());
    if (r.fits)
        field = r.value;
}
} // namespace

BenchEditing::BenchEditing(BenchState& state, BenchPanel& panel, BenchView& view, QObject* parent)
    : QObject(parent), m_state(state), m_panel(panel), m_view(view)
{
    connect(&panel, &BenchPanel::stepped, this, &BenchEditing::step);
    connect(&panel, &BenchPanel::traceStepped, this, &BenchEditing::stepTrace);
    connect(view.table(), &Surface::dragOver, this, &BenchEditing::dragOver);
    connect(&view, &BenchView::letterStepped, this, &BenchEditing::stepLetter);
}

void BenchEditing::step(BenchPanel::Value value, int element, int direction)
{
    BenchState& s = m_state;
    const auto k = size_t(element);
    const bool up = direction > 0;
    const double d = direction * s.precision;
    switch (value) {
    case BenchPanel::Focale:
        s.focale[k] += d;
        // The eye's focal length stays at most the retina distance and, by the
        // buttons, above half of it, whatever element was stepped.
        if (up && s.focale[3] > s.distanceretine)
            s.focale[3] -= s.precision;
        if (!up && s.focale[3] <= s.distanceretine / 2.0)
            s.focale[3] += s.precision;
        break;
    case BenchPanel::Position:
        s.positionlentille[k] += d;
        break;
    case BenchPanel::Rayon:
        s.rayonbord[k] *= up ? 1.1 : 0.9;
        if (s.rayonbord[k] <= 0)
            s.rayonbord[k] = 0;
        break;
    case BenchPanel::DistanceRetine:
        s.distanceretine = float(s.distanceretine + d);
        if (s.distanceretine < 0) // never negative: the step is undone
            s.distanceretine = float(s.distanceretine + s.precision);
        break;
    case BenchPanel::Taille:
        s.tailleAB += d;
        break;
    case BenchPanel::PositionObjet:
        s.abscisseA += d;
        break;
    case BenchPanel::Inclinaison:
        s.tailleAB += direction * kInclinationStep;
        s.inclinaison = float(-s.tailleAB / s.abscisseA);
        break;
    case BenchPanel::PositionEcran:
        s.positionecran += d;
        s.limiteecran = s.echellebanc * (s.positionecran - s.xmin);
        break;
    case BenchPanel::Zoom:
        s.echellehauteur *= up ? 1.1 : 0.9;
        break;
    case BenchPanel::Xmin:
    case BenchPanel::Xmax:
        break; // typed only
    }
    emit changed();
}

void BenchEditing::stepTrace(int direction)
{
    // Tracing one element at a time: "Suivant >" stops at the last element,
    // "< Retour" at none.
    BenchState& s = m_state;
    s.etape = direction > 0 ? std::min(s.etape + 1, s.nbelements) : std::max(s.etape - 1, 0);
    emit changed();
}

void BenchEditing::validate()
{
    BenchState& s = m_state;
    const BenchPanel& p = m_panel;
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        if (!p.elementCheck(i)->isChecked())
            continue;
        readInto(p.valueBox(BenchPanel::Focale, i), s.focale[k]);
        readInto(p.valueBox(BenchPanel::Position, i), s.positionlentille[k]);
        readInto(p.valueBox(BenchPanel::Rayon, i), s.rayonbord[k]); // the eye's from its hidden box
    }
    if (p.elementCheck(3)->isChecked()) {
        double d = s.distanceretine;
        readInto(p.valueBox(BenchPanel::DistanceRetine), d);
        s.distanceretine = float(d);
    }
    if (s.focale[3] >= s.distanceretine)
        s.focale[3] = s.distanceretine;
    if (p.check(BenchPanel::kObjetAB)->isChecked()) {
        readInto(p.valueBox(BenchPanel::Taille), s.tailleAB);
        readInto(p.valueBox(BenchPanel::PositionObjet), s.abscisseA);
    }
    const double W = m_view.table()->scaleWidth();
    if (p.check(BenchPanel::kAxe)->isChecked()) {
        // Equal limits would make the horizontal scale infinite: keep the previous ones.
        double xmin = s.xmin, xmax = s.xmax;
        readInto(p.valueBox(BenchPanel::Xmax), xmax);
        readInto(p.valueBox(BenchPanel::Xmin), xmin);
        if (xmin != xmax && std::isfinite(W / (xmax - xmin))) {
            s.xmin = xmin;
            s.xmax = xmax;
        }
        s.echellebanc = W / (s.xmax - s.xmin);
    }
    if (p.check(BenchPanel::kEcran)->isChecked()) {
        readInto(p.valueBox(BenchPanel::PositionEcran), s.positionecran);
        s.limiteecran = s.echellebanc * (s.positionecran - s.xmin);
    }
    emit changed();
}

void BenchEditing::dragOver(DraggableLabel* source, QPointF p)
{
    BenchState& s = m_state;
    const BenchView::Letters& l = m_view.letters();
    const double H = m_view.table()->scaleHeight();
    if (source == l.a) {
        // A's abscissa is under the letter's middle; B and C follow it.
        s.abscisseA = s.xmin + (p.x() + l.a->designSize().width() / 2) / s.echellebanc;
        for (SceneLabel* d : {l.a, l.b, l.c})
            d->moveTo({p.x(), d->position().y()});
    } else if (source == l.b || source == l.c) {
        const double y = (H / 2 - p.y()) / s.echellehauteur;
        s.tailleAB = source == l.b ? y : -y;
        m_view.placeObjectLetterTops();
    } else if (source == l.screen) {
        s.positionecran = s.xmin + p.x() / s.echellebanc;
        s.limiteecran = s.echellebanc * (s.positionecran - s.xmin);
        l.screen->moveTo({p.x(), l.screen->position().y()});
    } else {
        bool known = false;
        for (int i = 1; i <= kElements; ++i) {
            if (source == l.centre[size_t(i)]) {
                // For "O3" the whole eye moves: the retina follows the crystalline lens.
                s.positionlentille[size_t(i)] =
                    s.xmin + (p.x() + l.centre[size_t(i)]->designSize().width() / 2) / s.echellebanc;
                known = true;
            }
        }
        if (!known)
            return;
    }
    emit dragged();
}

void BenchEditing::stepLetter(SceneLabel* letter, int right, int up)
{
    // The pointer (in the surface's pixels) at which dragOver gives the
    // letter's value one "Précision" step more (right, up) or less: the
    // inverse of dragOver's formulas. A letter moves only along what it sets.
    const BenchState& s = m_state;
    const BenchView::Letters& l = m_view.letters();
    Surface* table = m_view.table();
    const double H = table->scaleHeight();
    const double step = s.precision;
    const double halfWidth = letter->designSize().width() / 2;
    QPointF p = letter->position();
    if (letter == l.a && right) {
        p.setX((s.abscisseA + right * step - s.xmin) * s.echellebanc - halfWidth);
    } else if (letter == l.b && up) {
        p.setY(H / 2 - (s.tailleAB + up * step) * s.echellehauteur);
    } else if (letter == l.c && up) {
        p.setY(H / 2 + (s.tailleAB - up * step) * s.echellehauteur); // C mirrors B: up lowers tailleAB
    } else if (letter == l.screen && right) {
        p.setX((s.positionecran + right * step - s.xmin) * s.echellebanc);
    } else {
        const auto centre = std::find(l.centre.begin() + 1, l.centre.end(), letter);
        if (centre == l.centre.end() || !right)
            return;
        const auto k = size_t(centre - l.centre.begin());
        p.setX((s.positionlentille[k] + right * step - s.xmin) * s.echellebanc - halfWidth);
    }
    // A drag reaches the bench only while the pointer is over the surface.
    const QRectF over(table->scaleLeft(), table->scaleTop(), table->scaleWidth(), H);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || p.x() < over.left() || p.x() > over.right() ||
        p.y() < over.top() || p.y() > over.bottom())
        return;
    table->deliverDragOver(letter, p);
    table->deliverDrop(letter, p);
}

} // namespace soravel
