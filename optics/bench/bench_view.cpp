// The bench view: letters and marker points (step 9 of the full refresh) and
// the mouse measures; the figure itself (step 10) is BenchFigure's. Metres map
// to Tableau pixels by px/py: the axis is the surface's middle line whatever
// the vertical zoom; y grows downwards on the surface and upwards on the bench.
#include "optics/bench/bench_view.h"

#include "shell/forms/announcer.h"
#include "shell/forms/key_table.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "shell/builder/form_builder.h"
#include "shell/drawing/readout.h"
#include "shell/drawing/surface.h"
#include "shell/forms/accessible_controls.h"
#include "shell/forms/design_form.h"
#include "shell/forms/number_format.h"
#include "shell/forms/suite_style.h"

namespace soravel {

namespace {
// The letters' keys (rows of the window's key table).
enum LetterKey { kLetterLeft = 1, kLetterRight, kLetterUp, kLetterDown };
} // namespace

using namespace optics;

namespace {
const QColor kBlack(0, 0, 0);
constexpr int kMarkerWidth = 3; // px

// Zero and NaN both give 0, so a caller testing sg > 0 groups a zero height with the negative
// ones, while one testing >= 0 groups it with the positive ones.
int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
double width(const SceneLabel* l) { return l->designSize().width(); }
double height(const SceneLabel* l) { return l->designSize().height(); }

// The label stays hidden until a later step shows it, so nothing appears at an unset position
// before the first refresh. The pointers kept in m_letters are plain ones: BenchView never deletes
// a label through them.
SceneLabel* addLetter(Surface* table, const QString& caption, const QString& name, const QFont& font)
{
    SceneLabel* l = table->addLabel(caption);
    l->setObjectName(name);
    l->setDesignFont(font);
    l->hide();
    return l;
}

// A label in a box on the surface's base colour (screen, retina, crystalline lens).
SceneLabel* addBoxedLabel(Surface* table, const QString& caption, const QString& name)
{
    SceneLabel* l = addLetter(table, caption, name, fontOf(serif(8.25)));
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    // With auto-fill on, a label paints its background in the Window role, so the Base colour is
    // copied into that role. Only this label's palette changes.
    p.setColor(QPalette::Window, p.color(QPalette::Base));
    l->setPalette(p);
    return l;
}

// Moves a letter; a full refresh shows what it places, the drag refresh
// leaves visibility alone.
void place(SceneLabel* l, double left, double top, bool drag)
{
    l->moveTo({left, top});
    if (!drag)
        l->show();
}
} // namespace

// The order matters: the letters are made on the surface, and the figure is given
// *m_letters.direction, which is null until buildLetters() has run. The measures and the keyboard
// set-up also walk the finished letter arrays.
BenchView::BenchView(DesignForm* form, BenchState& state, QObject* parent) : QObject(parent), m_state(state)
{
    Look white;
    white.face = Qt::white;
    m_table = FormBuilder(form).surface({QStringLiteral("Tableau"), QStringLiteral("Banc d'optique"),
                                         {0, 0, 15015, 5175}, white});
    m_table->setCursor(Qt::CrossCursor);
    buildLetters();
    m_figure = std::make_unique<BenchFigure>(*m_table, m_state, *m_letters.direction);
    connectMeasures();
    setUpKeyboard();
}

void BenchView::buildLetters()
{
    Surface* t = m_table;
    Letters& l = m_letters;
    const QFont letter = fontOf(times(8.25, true));
    l.a = addLetter(t, QStringLiteral("A"), QStringLiteral("Alabel"), letter);
    l.b = addLetter(t, QStringLiteral("B"), QStringLiteral("Blabel"), letter);
    l.c = addLetter(t, QStringLiteral("C"), QStringLiteral("Clabel"), letter);
    // Slots 1 to kElements are filled and slot 0 stays null in these arrays, so a loop over them
    // must start at 1.
    for (int i = 1; i <= kElements; ++i) {
        const QString n = QString::number(i);
        const auto k = size_t(i);
        l.centre[k] = addLetter(t, QStringLiteral("O") + n, QStringLiteral("Olabel(%1)").arg(i), letter);
        l.objectFocus[k] = addLetter(t, QStringLiteral("F") + n, QStringLiteral("Flabel(%1)").arg(i), letter);
        l.imageFocus[k] = addLetter(t, QStringLiteral("F'") + n, QStringLiteral("Fplabel(%1)").arg(i), letter);
        l.imageA[k] = addLetter(t, QStringLiteral("A") + n, QStringLiteral("Aimagelabel(%1)").arg(i), letter);
        l.imageB[k] = addLetter(t, QStringLiteral("B") + n, QStringLiteral("Bimagelabel(%1)").arg(i), letter);
        l.imageC[k] = addLetter(t, QStringLiteral("C") + n, QStringLiteral("Cimagelabel(%1)").arg(i), letter);
    }
    for (int i = 0; i <= kNbGraduations; ++i) {
        SceneLabel* g = addLetter(t, QString(), QStringLiteral("gradulabel(%1)").arg(i), fontOf(serif(6, i == 0)));
        // Heard with what it graduates and the unit the panel shows beside
        // the limits: "Graduation des x : -1 m".
        g->setAccessibleName(QStringLiteral("Graduation des x"));
        g->setProperty(kHeardUnit, QStringLiteral("m"));
        l.graduation[size_t(i)] = g;
    }
    l.screen = addBoxedLabel(t, QStringLiteral("Ecran "), QStringLiteral("ecranlabel"));
    l.retina = addBoxedLabel(t, QStringLiteral("Rétine"), QStringLiteral("retinelabel"));
    l.crystalline = addBoxedLabel(t, QStringLiteral("Cristallin"), QStringLiteral("cristallinLabel"));
    l.direction = addLetter(t, QStringLiteral("Sens de propagation"), QStringLiteral("Senslabel"), fontOf(sans(9.75)));
    l.readout = new Readout(t, QStringLiteral("curseur"), QStringLiteral("Mesure sous le pointeur"));

    // A, B, C, the screen and the centres are dragged (editing moves what
    // they stand for); the letters that can be dragged say so with their own pointer.
    for (int i = 1; i <= kElements; ++i)
        l.centre[size_t(i)]->setDraggable(true);
    for (SceneLabel* d : {l.a, l.b, l.c, l.screen})
        d->setDraggable(true);
    for (SceneLabel* d : {l.a, l.b, l.c, l.screen, l.centre[1], l.centre[2], l.centre[3]})
        d->setCursor(Qt::OpenHandCursor);
}

void BenchView::connectMeasures()
{
    // The mouse on the surface measures; on the image letters and the focal
    // points it shows their values.
    connect(m_table, &Surface::mousePressed, this,
            [this](Qt::MouseButtons, QPointF p) { showPointerMeasure(p, false); });
    connect(m_table, &Surface::mouseMoved, this, [this](Qt::MouseButtons buttons, QPointF p) {
        // This is an exact comparison: moving with no button held, or with a second button held
        // along with the left one, hides the readout instead of updating it.
        if (buttons == Qt::LeftButton)
            showPointerMeasure(p, true);
        else
            m_letters.readout->hide();
        m_figure->draw(); // over the surface as it is, without clearing
    });
    // The readout is hidden before the signal goes out, because the window answers with a full
    // refresh and redraw() takes a still visible readout as a measure to show again.
    auto ended = [this] {
        m_letters.readout->hide();
        emit measureEnded();
    };
    connect(m_table, &Surface::mouseReleased, this, ended);
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        for (SceneLabel* l : {m_letters.imageA[k], m_letters.imageB[k], m_letters.imageC[k], m_letters.objectFocus[k],
                              m_letters.imageFocus[k]}) {
            // The letter is captured by value, since each connection must keep its own pointer
            // after the loop variable has moved on.
            connect(l, &DraggableLabel::pressed, this, [this, l] { showLetterMeasure(l); });
            connect(l, &DraggableLabel::released, this, ended);
        }
    }
}

void BenchView::setUpKeyboard()
{
    Letters& l = m_letters;
    m_dragged = {l.a, l.b, l.c, l.screen, l.centre[1], l.centre[2], l.centre[3]};
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        for (SceneLabel* d : {l.objectFocus[k], l.imageFocus[k], l.imageA[k], l.imageB[k], l.imageC[k]})
            m_read.push_back(d);
    }
    // Tab only: a click on a letter drags or measures as before and takes no focus.
    for (auto* group : {&m_dragged, &m_read})
        for (SceneLabel* d : *group) {
            d->setFocusPolicy(Qt::TabFocus);
            d->installEventFilter(this);
        }
    for (SceneLabel* d : m_dragged)
        d->setAccessibleDescription(QStringLiteral("Se déplace avec les flèches du clavier"));
    // The letters' keys, bound from the window's table (the keyboard help lists it).
    KeyTable* keys = KeyTable::of(m_table);
    const QString scope = QStringLiteral("Sur une lettre du banc (A, B, C, O1, O2, O3, écran)");
    keys->add({scope, {QKeySequence(Qt::Key_Left)}, QStringLiteral("Déplace la lettre vers la gauche, et dit sa position"), kLetterLeft});
    keys->add({scope, {QKeySequence(Qt::Key_Right)}, QStringLiteral("Déplace la lettre vers la droite, et dit sa position"), kLetterRight});
    keys->add({scope, {QKeySequence(Qt::Key_Up)}, QStringLiteral("Déplace la lettre vers le haut, et dit sa position"), kLetterUp});
    keys->add({scope, {QKeySequence(Qt::Key_Down)}, QStringLiteral("Déplace la lettre vers le bas, et dit sa position"), kLetterDown});
    m_letterKeys = scope;
}

bool BenchView::isRead(const QObject* letter) const
{
    return std::find(m_read.begin(), m_read.end(), letter) != m_read.end();
}


bool BenchView::eventFilter(QObject* watched, QEvent* event)
{
    // The other watched objects are the letters; one being destroyed is a
    // letter no more (its events during ~QWidget see a plain widget).
    auto* letter = qobject_cast<SceneLabel*>(watched);
    if (!letter)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (isRead(letter))
            return false;
        const KeyBinding* row = KeyTable::of(m_table)->match(m_letterKeys, static_cast<QKeyEvent*>(event));
        int right = 0, up = 0;
        switch (row ? row->command : 0) {
        case kLetterLeft: right = -1; break;
        case kLetterRight: right = 1; break;
        case kLetterUp: up = 1; break;
        case kLetterDown: up = -1; break;
        default: return false;
        }
        emit letterStepped(letter, right, up);
        // Its name holds where it now stands; a name change alone is not heard.
        announce(letter, letter->accessibleName());
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (isRead(letter) && !m_focusBack) {
            if (event->type() == QEvent::FocusIn)
                showLetterMeasure(letter);
            else
                m_letters.readout->hide();
        }
        return false;
    default:
        return false;
    }
}

// This runs at the end of both refreshes, after the image chain has been computed, so the spoken
// values follow a drag too. Letters that are currently hidden are named as well, except those of
// images that are absent or too far away.
void BenchView::nameLetters()
{
    const BenchState& s = m_state;
    const Letters& l = m_letters;
    // What the letter stands for, then where it stands: the figure a press
    // on it shows, or the value a drag of it changes (the panel's decimals).
    auto say = [](SceneLabel* letter, const QString& what, QChar axis, double value, int decimals) {
        const QString name = what + QStringLiteral(" : ") + axis + QStringLiteral(" = ") +
                             roundedText(value, decimals).trimmed() + QStringLiteral(" m");
        // Setting an accessible name notifies assistive tools, so an unchanged name is not set
        // again at each step of a drag.
        if (letter->accessibleName() != name)
            letter->setAccessibleName(name);
    };
    say(l.a, QStringLiteral("Point A de l'objet"), u'x', s.abscisseA, 4);
    say(l.b, QStringLiteral("Point B de l'objet"), u'y', s.tailleAB, 4);
    say(l.c, QStringLiteral("Point C de l'objet"), u'y', -s.tailleAB, 4);
    say(l.screen, QStringLiteral("Ecran"), u'x', s.positionecran, 3);
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        const double O = s.positionlentille[k];
        const double f = s.focale[k];
        say(l.centre[k], QStringLiteral("Centre optique O%1").arg(i), u'x', O, 3);
        // The signed focal length puts the foci on the right sides by itself. With O = 0.2 and f =
        // 0.1, F is at 0.1 and F' at 0.3; with f = -0.1 the two change places.
        say(l.objectFocus[k], QStringLiteral("Foyer objet F%1").arg(i), u'x', O - f, 3);
        say(l.imageFocus[k], QStringLiteral("Foyer image F'%1").arg(i), u'x', O + f, 3);
    }
    for (int j = 1; j <= std::min(3, s.nbelements); ++j) {
        const auto k = size_t(j);
        // The test is negated so that a NaN abscissa is skipped as well: a comparison with NaN is
        // false, and a plain >= would let it through.
        if (!(std::abs(s.ximage[k]) < kDistanceInfinie))
            continue;
        say(l.imageA[k], QStringLiteral("Image A%1").arg(j), u'x', s.ximage[k], 4);
        say(l.imageB[k], QStringLiteral("Image B%1").arg(j), u'y', s.yimage[k], 4);
        say(l.imageC[k], QStringLiteral("Image C%1").arg(j), u'y', -s.yimage[k], 4);
    }
}

// The tops depend on the surface's height, and only y is set here: with H = 400 and a letter 16
// high, the top is 200 + 4 = 204. placeElementLetters() later reads these tops back from the
// labels, so this must run before the first refresh.
void BenchView::load()
{
    const double H = m_table->scaleHeight();
    // Just below the axis; the tops of O, F and F' never change afterwards.
    // (A's letter is hidden until its first placement, which sets its top.)
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        for (SceneLabel* l : {m_letters.centre[k], m_letters.objectFocus[k], m_letters.imageFocus[k],
                              m_letters.imageA[k]})
            l->moveTo({l->position().x(), H / 2 + height(l) / 4});
    }
    for (SceneLabel* g : m_letters.graduation) {
        QPalette p = g->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        g->setPalette(p);
    }
}

void BenchView::showPointerMeasure(QPointF p, bool moving)
{
    // Two blanks follow each "=" for a non-negative value (the number's own blank).
    const Mapping m = mapping(m_state, m_table->scaleHeight());
    const QString caption = QStringLiteral(" x = ") + roundedText(m.x(p.x()), 4) + QStringLiteral(" m") +
                            QStringLiteral("    ") + QStringLiteral("y = ") + roundedText(m.y(p.y()), 4) +
                            (moving ? QStringLiteral(" m ") : QStringLiteral(" m"));
    m_letters.readout->showAt(caption, p.x(), p.y());
}

// The letter is found by comparing pointers through the slots; a label that is not a read letter
// matches nothing and leaves the readout as it was. An abscissa is shown at its point on the axis,
// a height beside the letter, so the readout does not follow the mouse.
void BenchView::showLetterMeasure(SceneLabel* letter)
{
    const BenchState& s = m_state;
    const Letters& l = m_letters;
    const double H = m_table->scaleHeight();
    const Mapping m = mapping(s, H);
    auto show = [this](const QString& caption, double F, double bottom) {
        m_letters.readout->showAt(caption, F, bottom);
    };
    for (int k = 1; k <= kElements; ++k) {
        const auto j = size_t(k);
        if (letter == l.imageA[j]) {
            show(QStringLiteral(" x = ") + roundedText(s.ximage[j], 4) + QStringLiteral(" m "), m.px(s.ximage[j]),
                 H / 2);
        } else if (letter == l.imageB[j] || letter == l.imageC[j]) {
            // C is the mirror image of B about the axis, so its height is B's with the sign
            // changed and needs no value of its own in the state.
            const double y = letter == l.imageB[j] ? s.yimage[j] : -s.yimage[j];
            show(QStringLiteral(" y = ") + roundedText(y, 4) + QStringLiteral(" m "), m.px(s.ximage[j]),
                 letter->position().y());
        } else if (letter == l.objectFocus[j] || letter == l.imageFocus[j]) {
            const double x = letter == l.objectFocus[j] ? s.positionlentille[j] - s.focale[j]
                                                        : s.positionlentille[j] + s.focale[j];
            show(QStringLiteral(" x = ") + roundedText(x, 3) + QStringLiteral(" m "), m.px(x), H / 2);
        }
    }
}

void BenchView::redraw()
{
    // A letter hidden with the focus would hand it to the next control: it
    // lets the focus go while the letters are hidden and takes it back once
    // placed again; one left hidden hands it on as Qt would. A letter read
    // from the keyboard shows its measure again, updated, unless the measure
    // was ended (a mouse release) before this refresh.
    auto* focused = qobject_cast<SceneLabel*>(m_table->window()->focusWidget());
    // This must be read before clearFocus(): the FocusOut it causes goes through eventFilter(),
    // which hides the readout of a read letter.
    const bool measured = focused && isRead(focused) && m_letters.readout->isVisible();
    // Only a label standing directly on the surface can lose the focus through hideLetters(). With
    // the focus elsewhere, the pointer is set to null and the end of the function is skipped.
    if (focused && focused->parentWidget() == m_table)
        focused->clearFocus();
    else
        focused = nullptr;
    hideLetters();
    // Markers and figure are painted on the surface itself, so it is cleared before either is
    // drawn, and the figure goes over the markers.
    m_table->cls();
    placeLabelsAndMarkers(false);
    m_figure->draw();
    if (!focused)
        return;
    if (focused->isVisible()) {
        m_focusBack = true;
        focused->setFocus(Qt::OtherFocusReason);
        m_focusBack = false;
        if (measured)
            showLetterMeasure(focused);
        return;
    }
    // The focus chain is a ring, so the walk stops when it comes back to the starting letter. If
    // no control qualifies, the focus stays cleared.
    for (QWidget* w = focused->nextInFocusChain(); w && w != focused; w = w->nextInFocusChain()) {
        // The policy is masked because StrongFocus contains the TabFocus bit among others: 11 & 1
        // gives 1, so such controls count, while a click-only one gives 0.
        if (w->window() == focused->window() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Visibility and focus are left alone, so the letter under the mouse is not hidden in the middle
// of its drag. The markers still have to be painted again, since cls() wipes them.
void BenchView::dragRedraw()
{
    m_table->cls();
    placeLabelsAndMarkers(true);
    m_figure->draw();
}

// The readout and the direction label are left out: a measure's own handlers hide the first, and
// the second was handed to BenchFigure.
void BenchView::hideLetters()
{
    const Letters& l = m_letters;
    for (int i = 0; i < kNbGraduations; ++i)
        l.graduation[size_t(i)]->hide();
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        for (SceneLabel* d : {l.centre[k], l.objectFocus[k], l.imageFocus[k], l.imageA[k], l.imageB[k], l.imageC[k]})
            d->hide();
    }
    for (SceneLabel* d : {l.a, l.b, l.c, l.screen, l.retina, l.crystalline})
        d->hide();
}

void BenchView::marker(double x, double y)
{
    Surface& t = *m_table;
    // The surface's draw width is shared with whatever is drawn next, the figure included, so it
    // is put back after the thick dot.
    const int width = t.drawWidth();
    t.setDrawWidth(kMarkerWidth);
    t.pset(x, y, kBlack);
    t.setDrawWidth(width);
}

// Only the tops change; each letter keeps its x. With H = 400, 1000 pixels per metre, letters 16
// high and tailleAB = 0.05, B's point is at 150 and its letter at 134, A's letter at 203, and C's
// point at 250 with its letter at 253. At tailleAB = 0 all three letters stand above the axis.
void BenchView::placeObjectLetterTops()
{
    const BenchState& s = m_state;
    const Letters& l = m_letters;
    const double H = m_table->scaleHeight();
    const int sg = sign(s.tailleAB);
    const double yB = mapping(s, H).py(s.tailleAB);
    const double yC = H / 2 + s.echellehauteur * s.tailleAB;
    auto top = [](SceneLabel* d, double y) { d->moveTo({d->position().x(), y}); };
    top(l.a, sg > 0 ? H / 2 + 3 : H / 2 - height(l.a));
    top(l.b, s.tailleAB >= 0 ? yB - height(l.b) : yB + 3);
    top(l.c, sg > 0 ? yC + 3 : yC - height(l.c));
}

// Each group depends on its own boxes, and in a full refresh whatever is not placed here stays
// hidden, because hideLetters() ran first. In a drag, the screen label and the graduations are not
// touched.
void BenchView::placeLabelsAndMarkers(bool drag)
{
    const BenchState& s = m_state;
    const BenchBoxes& b = s.boxes;
    const Letters& l = m_letters;
    const double W = m_table->scaleWidth();
    const double H = m_table->scaleHeight();
    const Mapping m = mapping(s, H);

    // The left edge is already in pixels, computed by the window's full refresh. At a strong
    // vertical zoom the top would go negative, and the lower bound of 0 keeps the label on the
    // surface.
    if (b.check24 && !drag)
        place(l.screen, s.limiteecran, std::max(H / 2 - s.echellehauteur * kHauteurVue / 2, 0.0), drag);

    if (b.checklentille[3]) {
        // During a drag only the retina label's x follows the eye; its top is read back from the
        // label.
        const double retineTop = drag ? l.retina->position().y()
                                      : H / 2 - s.echellehauteur * kHauteurVue / 4 - height(l.retina);
        l.retina->moveTo({m.px(s.positionlentille[3] + s.distanceretine), retineTop});
        l.retina->show();
        l.crystalline->moveTo({m.px(s.positionlentille[3]),
                               H / 2 - s.echellehauteur * s.rayonbord[3] - height(l.crystalline)});
        l.crystalline->show();
    }

    if (b.check19 && b.check7 && !drag) {
        for (int i = 0; i < kNbGraduations; ++i) {
            SceneLabel* g = l.graduation[size_t(i)];
            // The labels mark the start of each division, so xmax itself gets none. With limits -1
            // and 1 and ten divisions, i = 3 reads -0.4 and stands at 3W/10. For H = 400 the top
            // is 205, just under the axis at 200.
            g->setCaption(roundedText(s.xmin + i * (s.xmax - s.xmin) / kNbGraduations, 3));
            place(g, W * i / kNbGraduations - width(g) / 2, 41 * H / 80, drag);
        }
    }

    placeElementLetters(drag);
    if (b.check10 && b.check8)
        placeObjectLetters(drag);
    if (s.objetpresent() && s.rayonsdemandes())
        placeImageLetters(drag);
    nameLetters();
}

void BenchView::placeElementLetters(bool drag)
{
    const BenchState& s = m_state;
    const BenchBoxes& b = s.boxes;
    const Letters& l = m_letters;
    const double H = m_table->scaleHeight();
    const Mapping m = mapping(s, H);
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        if (!b.checklentille[k])
            continue;
        const double O = s.positionlentille[k];
        const double f = s.focale[k];
        // These three letters keep the top set at load, just below the axis.
        auto atAxis = [&](SceneLabel* d, double x) {
            // The letter starts a quarter of its width to the right of the point, while the marker
            // sits exactly on it.
            place(d, m.px(x) + width(d) / 4, d->position().y(), drag);
            marker(m.px(x), H / 2);
        };
        if (b.check11)
            atAxis(l.centre[k], O);
        if (b.check12)
            atAxis(l.objectFocus[k], O - f);
        if (b.check13)
            atAxis(l.imageFocus[k], O + f);
    }
}

void BenchView::placeObjectLetters(bool drag)
{
    const BenchState& s = m_state;
    const Letters& l = m_letters;
    const double H = m_table->scaleHeight();
    const Mapping m = mapping(s, H);
    const double xA = m.px(s.abscisseA);
    const double yB = m.py(s.tailleAB);
    const double yC = H / 2 + s.echellehauteur * s.tailleAB;
    if (!drag) { // while dragging, the drag-over step moves these letters itself
        const double left = xA - width(l.a) / 2;
        // The three letters share one x, as A, B and C lie on the same vertical. The tops are set
        // separately, so the current y is kept here.
        for (SceneLabel* d : {l.a, l.b, l.c})
            d->moveTo({left, d->position().y()});
        placeObjectLetterTops();
        l.a->show();
        l.b->show();
        if (s.objetABC)
            l.c->show();
    }
    // These are painted during a drag too: the surface has just been cleared, and unlike the
    // letters the dots do not persist.
    marker(xA, H / 2);
    marker(xA, yB);
    if (s.objetABC)
        marker(xA, yC);
}

void BenchView::placeImageLetters(bool drag)
{
    const BenchState& s = m_state;
    const BenchBoxes& b = s.boxes;
    const Letters& l = m_letters;
    const double H = m_table->scaleHeight();
    const Mapping m = mapping(s, H);
    // The arrays have slots for three images, hence the bound; with fewer elements in the chain
    // the remaining slots are left unread.
    for (int j = 1; j <= std::min(3, s.nbelements); ++j) {
        const auto k = size_t(j);
        if (!(std::abs(s.ximage[k]) < kDistanceInfinie))
            continue;
        const double xj = m.px(s.ximage[k]);
        const double yj = s.yimage[k];
        const int sg = sign(yj);
        const double left = xj - width(l.imageA[k]) / 2;
        if (b.check20[k]) {
            // The signs work as for the object. An inverted image with yj = -0.05, H = 400, 1000
            // pixels per metre and letters 16 high puts A's letter at 184, above the axis, and B's
            // at 253, under its point at 250.
            place(l.imageA[k], left, sg > 0 ? H / 2 + 3 : H / 2 - height(l.imageA[k]), drag);
            marker(xj, H / 2);
        }
        if (b.check9[k]) {
            const double yB = m.py(yj);
            place(l.imageB[k], left, sg >= 0 ? yB - height(l.imageB[k]) : yB + 3, drag);
            marker(xj, yB);
        }
        // C's letter needs both the centred object and the image's own box, and it takes the side
        // opposite to B's.
        if (s.objetABC && b.check21[k]) {
            const double yC = H / 2 + s.echellehauteur * yj;
            place(l.imageC[k], left, sg > 0 ? yC + 3 : yC - height(l.imageC[k]), drag);
            marker(xj, yC);
        }
    }
}

} // namespace soravel
