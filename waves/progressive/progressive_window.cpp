/*
 * Runs the main window of the progressive wave: it builds the controls, then at each timer tick
 * computes where every shown mark of the string stands and redraws it, plotting the tagged points
 * while the record is on. Controls write into the wave parameters m_p or into string settings
 * shared with other windows, and the next tick reads them. Load sets the starting values, step
 * animates, and stopAnimation and layOutString bring the string back to rest. Each coloured point
 * is a Marker tying together a menu entry, a record box, a tag and a colour, while its mark number
 * stays in the shared settings. The spacing and scales must be set before any mark or tag is
 * placed.
 */
#include "waves/progressive/progressive_window.h"

#include "shell/forms/announcer.h"
#include "shell/forms/key_table.h"
#include "shell/forms/spoken_figures.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>

#include "shell/builder/form_builder.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/forms/controls.h"
#include "shell/forms/number_format.h"
#include "shell/forms/timer.h"
#include "shell/windows/help_window.h"
#include "waves/common/string_settings.h"
#include "waves/common/superposition_entry.h"
#include "waves/progressive/follow_with_readout.h"
#include "waves/progressive/light_green_frame.h"
#include "waves/progressive/shape_controls.h"
#include "waves/progressive/string_options_dialog.h"
#include "waves/progressive/string_view.h"
#include "waves/progressive/wave_record.h"

namespace soravel {

namespace {
// The coloured tags' keys (rows of the window's key table).
const QString kTagKeys = QStringLiteral("Sur une étiquette de repère (rouge ou bleue)");
enum TagKey { kTagBack = 1, kTagOn };
} // namespace

using namespace waves;

namespace {

// These captions are also the button's state: its click handler compares the text with kPause to
// know whether to run or hold the wave.
const QString kStart = QStringLiteral("DEMARRER");
const QString kPause = QStringLiteral("PAUSE");
const QString kRestart = QStringLiteral("REDEMARRER");
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
// Each tick advances the simulated time by 0.05 s, so at 40 ticks a second the wave runs at twice
// real time.
constexpr int kTickMs = 25;

} // namespace

// The order of building matters: connectMarkers uses the view's tags, the record's boxes and the
// menu entries, so it comes after all three have been made. The timer starts disabled and waits
// for the start button.
ProgressiveWaveWindow::ProgressiveWaveWindow(const ActivityInfo& info, QWidget* parent)
    : ActivityWindow(info, parent)
{
    quitAction()->setObjectName(QStringLiteral("Quitte"));
    FormBuilder b(form());
    m_view = new StringView(b, this);
    connect(m_view->surface(), &Surface::dragDrop, this, &ProgressiveWaveWindow::dropTag);
    followWithReadout(m_view->surface(), m_view->readout(), [this](QPointF p) {
        return QStringLiteral(" x = ") + roundedText(p.x() / m_echelle, 2) + QStringLiteral(" m");
    });
    m_shapes = new ShapeControls(b, m_p, this);
    connect(m_shapes, &ShapeControls::pulseInterrupted, this, &ProgressiveWaveWindow::stopAnimation);
    buildButtons(b);
    m_record = new WaveRecord(b, this);
    DataActions::add(FigureActions::addContextMenu(m_view->surface()), [this] { return stringTable(); });
    DataActions::add(FigureActions::addContextMenu(m_record->surface()), [this] { return recordTable(); });
    buildLowerFrames(b);
    buildMenus();
    connectMarkers();

    m_timer = new Timer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kTickMs);
    m_timer->setEnabled(false);
    connect(m_timer, &Timer::tick, this, &ProgressiveWaveWindow::step);
    m_options.setFactory([this](QWidget* opener) {
        auto* d = new StringOptionsDialog(opener);
        // The number of marks and the thickness are shared settings, so the string has to be laid
        // out again from them once the dialog closes. This also clears the record.
        connect(d, &StringOptionsDialog::closedByButton, this, &ProgressiveWaveWindow::layOutString);
        return d;
    });
    // The superposition, once hidden by its "&Quitter", leaves this string laid out again.
    m_superposition.setFactory([this](QWidget* opener) {
        SuiteWindow* w = makeSuperpositionWindow(opener);
        connect(w, &SuiteWindow::hidden, this, &ProgressiveWaveWindow::layOutString);
        offerLessonsIn(w); // its settings are kept in this activity's lessons
        return w;
    });
    // Comes last because it looks up the shape boxes among the children, and it must copy the
    // shared settings before load overwrites them.
    prepareLessons();
}

void ProgressiveWaveWindow::buildButtons(FormBuilder& b)
{
    // Its caption says what the next press does; its name stays what it is.
    m_startButton = b.orangeButton({QStringLiteral("Command1"), kStart, {6960, 5880, 1575, 495}, {},
                                    QStringLiteral("Démarrer ou mettre en pause")});
    connect(m_startButton, &QPushButton::clicked, this, [this] {
        // From DEMARRER or REDEMARRER a press runs the timer and shows PAUSE; from PAUSE it stops
        // the timer and shows REDEMARRER. m_temps is left alone, so the wave goes on from where it
        // was held.
        const bool run = m_startButton->text() != kPause;
        setStartCaption(run ? kPause : kRestart);
        m_timer->setEnabled(run);
    });
    m_stopButton = b.orangeButton({QStringLiteral("Command2"), QStringLiteral("ARRETER"), {6960, 6600, 1575, 495}});
    connect(m_stopButton, &QPushButton::clicked, this, &ProgressiveWaveWindow::stopAnimation);
}

void ProgressiveWaveWindow::buildLowerFrames(FormBuilder& b)
{
    FormBuilder speed(b.frame({QStringLiteral("Frame2"), QStringLiteral(" Vitesse de propagation"),
                               {240, 8760, 4095, 855}, lightGreenFrame(sans(9.75, true))}));
    Look centred;
    centred.align = Qt::AlignCenter;
    // The frame is named by its caption; the box shows V, the bar sets it.
    QLabel* v = speed.label({QStringLiteral("Vit"), QStringLiteral("V="), {720, 330, 360, 330}, sans(12, true)});
    m_speedText = speed.textBox({QStringLiteral("vittext"), QStringLiteral("Vitesse de propagation en m.s-1"),
                                 {1080, 330, 780, 300}, centred});
    m_speedText->setEnabled(false);
    v->setBuddy(m_speedText);
    speed.label({QStringLiteral("Label3"), QStringLiteral("m.s-1"), {1920, 360, 600, 255}})->setBuddy(m_speedText);
    m_speedBar = speed.scrollBar({QStringLiteral("HScroll1"), QStringLiteral("Réglage de la vitesse de propagation"),
                                  {2520, 360, 1455, 255}},
                                 Qt::Horizontal, {10, 50, 1, 2, 25});
    connect(m_speedBar, &QScrollBar::valueChanged, this, [this](int p) {
        // Position 25 gives 1 m/s and 50 gives 2 m/s. A change during a run keeps m_temps, so the
        // next tick draws the string as if the wave had travelled at the new speed since the
        // start.
        m_p.vitesse = 2.0 * p / 50;
        m_speedText->setText(roundedText(m_p.vitesse, 3));
    });

    FormBuilder end(b.frame({QStringLiteral("Frame4"), QStringLiteral("Condition à l'extrémité de la corde"),
                             {4680, 8760, 2775, 855}, lightGreenFrame(sans(8.25))}));
    m_dampedBox = end.checkBox({QStringLiteral("Check6"), QStringLiteral("Amortissement"), {120, 360, 1600, 255}});
    // Ticked before the handlers are connected, so setDamped does not run here; m_p already starts
    // with a damped end.
    m_dampedBox->setChecked(true);
    m_fixedEndBox = end.checkBox({QStringLiteral("Check7"), QStringLiteral("Fixe"), {1800, 360, 900, 255}});
    // Exactly one of the two stays ticked.
    connect(m_dampedBox, &QCheckBox::toggled, this, [this](bool on) {
        setDamped(on);
        // The two handlers call each other, but the chain ends because setChecked emits toggled
        // only on a change. Ticking Check7 unticks Check6, whose handler then sets Check7 to the
        // state it already has.
        m_fixedEndBox->setChecked(!on);
    });
    connect(m_fixedEndBox, &QCheckBox::toggled, this, [this](bool on) {
        setDamped(!on);
        m_dampedBox->setChecked(!on);
    });

    b.label({QStringLiteral("Label8"), QStringLiteral("Longueur de la corde: L = 5 m"), {10680, 9120, 0, 0},
             times(12, true)});
}

void ProgressiveWaveWindow::buildMenus()
{
    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("Option"));
    m_redEntry = options->addAction(QStringLiteral("Marque rouge"));
    m_redEntry->setObjectName(QStringLiteral("marqueroug"));
    // The ticked state of this entry, and of the blue one, is what step and layOutString read to
    // know whether the point is marked.
    m_redEntry->setCheckable(true);
    m_blueEntry = options->addAction(QStringLiteral("Marque bleue"));
    m_blueEntry->setObjectName(QStringLiteral("marquebleu"));
    m_blueEntry->setCheckable(true);
    m_optionsEntry = options->addAction(QStringLiteral("Caractéristiques de la corde"));
    m_optionsEntry->setObjectName(QStringLiteral("carac"));
    connect(m_optionsEntry, &QAction::triggered, this, &ProgressiveWaveWindow::openOptions);
    QAction* superposition = menuBar()->addAction(QStringLiteral("Superposition de deux ondes"));
    superposition->setObjectName(QStringLiteral("Superpositio"));
    connect(superposition, &QAction::triggered, this, [this] { m_superposition.open(this); });
    QAction* help = menuBar()->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("aide"));
    connectHelp(help, this, m_help, QStringLiteral("Aideondeprogressive"));
}

void ProgressiveWaveWindow::connectMarkers()
{
    // The last value is the height of the point's zero line on the record, at a third and at two
    // thirds, so that the two traces lie apart.
    m_markers = {{{true, m_redEntry, m_record->redBox(), m_view->redTag(), kRed, WaveRecord::kSize / 3},
                  {false, m_blueEntry, m_record->blueBox(), m_view->blueTag(), kBlue, 2 * WaveRecord::kSize / 3}}};
    // The lambdas keep a reference to the element itself, so the elements of m_markers must stay
    // in place as long as the window lives.
    for (const Marker& marker : m_markers) {
        // "Rouge" / "Bleu" mark and record the point.
        connect(marker.box, &QCheckBox::toggled, this, [this, &marker](bool on) { setMarked(marker, on); });
        // The menu entries only mark (or unmark) it; unmarking also stops its record.
        connect(marker.entry, &QAction::triggered, this, [this, &marker](bool marked) {
            // QAction emits triggered when chosen or triggered, not on setChecked, so the
            // setChecked inside setMarked does not lead back here. Unticking the box afterwards
            // runs setMarked once more with false, which changes nothing further.
            setMarked(marker, marked);
            if (!marked)
                marker.box->setChecked(false);
        });
        // Tab (not a click: the mouse drags it as before) gives a shown tag
        // the focus, and the arrows move it.
        marker.tag->setFocusPolicy(Qt::TabFocus);
        marker.tag->installEventFilter(this);
    }
    // The tags' keys, bound from the window's table (the keyboard help lists it).
    KeyTable* keys = KeyTable::of(this);
    keys->add({kTagKeys, {QKeySequence(Qt::Key_Left)}, QStringLiteral("Déplace l'étiquette au repère précédent, et dit sa position"), kTagBack});
    keys->add({kTagKeys, {QKeySequence(Qt::Key_Right)}, QStringLiteral("Déplace l'étiquette au repère suivant, et dit sa position"), kTagOn});
}

SuiteWindow* ProgressiveWaveWindow::optionsDialog() const { return m_options.window(); }

SuiteWindow* ProgressiveWaveWindow::superpositionWindow() const { return m_superposition.window(); }

void ProgressiveWaveWindow::openOptions() { m_options.open(this); }

int ProgressiveWaveWindow::samples() const { return m_record->samples(); }

void ProgressiveWaveWindow::setStartCaption(const QString& caption)
{
    m_startButton->setText(caption);
}

// Besides this window's members it overwrites the shared string settings. Spacing, origin and
// scale are worked out before the loop, since placeMarkAtRest needs them.
void ProgressiveWaveWindow::load()
{
    StringSettings& d = stringSettings();
    m_temps = 0;
    d.nombrereperes = 50;
    // N marks leave N - 1 gaps, so that mark 0 stands at the vibrator and the last one at 5 m: 50
    // marks are 5/49, about 0.102 m, apart.
    m_espacement = kLongueur / (d.nombrereperes - 1);
    m_p.vitesse = 1;
    m_p.extremitefixe = 0;
    m_p.dureemax = {0, 1, 1, 15, 15};
    m_origine = StringView::kWidth / 22;
    // The inverse of the bar's handler: 50 x 1 / 2 = 25.
    m_speedBar->setValue(int(wholeRound(50 * m_p.vitesse / 2)));
    // Written here as well, because the bar emits nothing when it already stands at 25.
    m_speedText->setText(roundedText(m_p.vitesse, 1));
    m_shapes->showSettings();
    d.epaisseurcorde = 2;
    m_fin = StringView::kWidth - m_origine;
    m_milieu = StringView::kHeight / 2;
    // View units per metre, with the same margin left at both ends of the string. Every abscissa
    // in metres goes through it, then has m_origine added.
    m_echelle = (m_fin - m_origine) / kLongueur;
    // The record spans two sinusoid periods at most; a displacement of 5 Amax fills it.
    m_record->setTimeSpan(2 * double(m_p.dureemax[4]));
    // The full height stands for 2.5 m, so a displacement of 0.125 m is drawn a twentieth of the
    // height away from the trace's zero line.
    m_echelledeplacement = WaveRecord::kSize / (kAmplitudeMax * 5);
    m_p.forme = 4;
    m_p.transversal = 1;
    d.indicerouge = std::int16_t(d.nombrereperes / 3);
    // Multiplied before it is divided: 2 x 50 / 3 gives 33, where twice the red index, 16, would
    // give 32.
    d.indicebleu = 2 * d.nombrereperes / 3;
    for (int i = 0; i < StringView::kMaxMarks; ++i) {
        m_view->mark(i)->visible = false;
        m_view->mark(i)->colour = Qt::black;
        placeMarkAtRest(i);
    }
    for (int i = 0; i < d.nombrereperes; ++i)
        m_view->mark(i)->visible = true;
    // The vibrator's line keeps this end at the view's left edge; its other end follows the first
    // mark.
    m_view->vibrator()->p1 = QPointF(0, m_milieu);
    m_view->vibrator()->p2 = QPointF(m_view->mark(0)->p1.x(), m_milieu);
    m_view->surface()->sceneChanged();
}

// Draws mark i as a vertical stroke, as long as the string is thick, centred on the rest line.
// With 50 marks, mark 49 falls at 5 m, which is m_fin.
void ProgressiveWaveWindow::placeMarkAtRest(int i)
{
    const double h = stringSettings().epaisseurcorde;
    SceneLine* m = m_view->mark(i);
    const double X = m_origine + m_echelle * i * m_espacement;
    m->p1 = QPointF(X, m_milieu - h / 2);
    m->p2 = QPointF(X, m_milieu + h / 2);
}

void ProgressiveWaveWindow::paint()
{
    // Every paint runs the shape-selection step for the sinusoid, as a click
    // on its box that leaves it unchanged would.
    m_shapes->select(4);
}

void ProgressiveWaveWindow::step()
{
    const StringSettings& d = stringSettings();
    const double h = d.epaisseurcorde;
    // T is 1 or 0 and sends the whole displacement one way: across the string when transverse,
    // along it when longitudinal. The other term vanishes, so one formula serves both.
    const double T = m_p.transversal;
    m_stringData.clear();
    // The number of marks is a shared setting while the view holds kMaxMarks lines, so the loop
    // stops at whichever is smaller.
    for (int i = 0; i < d.nombrereperes && i < StringView::kMaxMarks; ++i) {
        const double u = displacement(m_p, i * m_espacement, m_temps);
        m_stringData.append({(1 - T) * u + i * m_espacement, T * u});
        // Y is one end of the stroke, not its middle: half the thickness is taken off so that the
        // stroke is centred on the displaced point.
        const double Y = m_milieu - m_echelle * T * u - h / 2;
        const double X = m_origine + m_echelle * ((1 - T) * u + i * m_espacement);
        SceneLine* m = m_view->mark(i);
        m->p1 = QPointF(X, Y);
        m->p2 = QPointF(X, Y + h);
    }
    const SceneLine* first = m_view->mark(0);
    m_view->vibrator()->p2 = QPointF(first->p1.x(), first->p1.y() + h / 2);
    // The tags ride on their marks at each tick. Their spoken names are left alone, since they
    // give the rest position, which the wave does not change.
    for (const Marker& marker : m_markers)
        if (marker.entry->isChecked())
            placeTag(marker, markerIndex(marker));
    m_view->surface()->sceneChanged();

    if (m_record->isRecording()) {
        // Taken once per tick so that both traces share the same abscissa, and before the count of
        // samples is tested below.
        const double x = m_record->nextSample();
        // The data follow the record: a blank record (cleared, or full and
        // started again) starts a new series.
        if (m_record->samples() <= 1)
            m_recordData.clear();
        // NaN stands for a point not recorded at this tick. The row keeps its three columns, and a
        // missing value is not mistaken for a displacement of zero.
        double recorded[2] = {std::nan(""), std::nan("")}; // red, blue
        for (const Marker& marker : m_markers) {
            // A point marked from the menu alone has its entry ticked but not its box: it shows
            // its tag and leaves no trace.
            if (!marker.box->isChecked() || !marker.entry->isChecked())
                continue;
            const double u = displacement(m_p, markerIndex(marker) * m_espacement, m_temps);
            m_record->plot(x, marker.traceCentre - m_echelledeplacement * u, marker.colour);
            recorded[marker.red ? 0 : 1] = u;
        }
        m_recordData.append({m_temps, recorded[0], recorded[1]});
    }
    // Advanced last, so that the drawing, the trace and the data row of one tick all belong to the
    // same time.
    m_temps += kPas;
}

// Unlike a pause, this goes back to time zero, so the next start sends the wave from the vibrator
// again. It serves the stop button and a pulse interrupted by the shape controls.
void ProgressiveWaveWindow::stopAnimation()
{
    m_temps = 0;
    setStartCaption(kStart);
    m_timer->setEnabled(false);
    layOutString();
}

// Rebuilds the resting string from the shared settings, which another window may have changed. It
// touches neither m_temps nor the timer: if the wave is running, the next tick moves the marks on
// from the same time.
void ProgressiveWaveWindow::layOutString()
{
    const StringSettings& d = stringSettings();
    m_espacement = kLongueur / (d.nombrereperes - 1);
    // The drawn record and the data behind its table are cleared together, so that the two keep
    // agreeing.
    m_record->clear();
    m_recordData.clear();
    m_stringData.clear();
    // The table of the resting string still lists each mark's abscissa, with a displacement of
    // zero.
    for (int i = 0; i < d.nombrereperes && i < StringView::kMaxMarks; ++i)
        m_stringData.append({i * m_espacement, 0});
    for (int i = 0; i < StringView::kMaxMarks; ++i) {
        SceneLine* m = m_view->mark(i);
        m->visible = i < d.nombrereperes;
        // Every mark goes back to black before the tagged ones are coloured below; otherwise a
        // mark whose index was changed elsewhere would keep its old colour.
        m->colour = Qt::black;
        placeMarkAtRest(i);
    }
    m_view->vibrator()->p2 = QPointF(m_view->mark(0)->p1.x(), m_milieu);
    for (const Marker& marker : m_markers) {
        if (marker.entry->isChecked()) {
            m_view->colourMark(markerIndex(marker), marker.colour);
            placeTag(marker, markerIndex(marker));
            // The name gives a distance in metres, which changes with the spacing even when the
            // index does not.
            nameTag(marker, markerIndex(marker));
        }
    }
    m_view->surface()->sceneChanged();
}

void ProgressiveWaveWindow::setDamped(bool on)
{
    // Read at the next tick: with a fixed end, displacement subtracts the reflected wave.
    m_p.extremitefixe = on ? 0 : 1;
    m_view->showDamper(on);
}

void ProgressiveWaveWindow::placeTag(const Marker& marker, int i)
{
    m_view->placeTag(marker.tag, i, stringSettings().epaisseurcorde);
}

// With 50 marks, mark 16 stands at 16 x 5/49, spoken as 1.63 m.
void ProgressiveWaveWindow::nameTag(const Marker& marker, int i)
{
    // Heard with where its mark stands along the string, from the vibrator.
    const QString name = (marker.red ? QStringLiteral("Étiquette du repère rouge")
                                     : QStringLiteral("Étiquette du repère bleu")) +
                         QStringLiteral(" : à ") + roundedText(i * m_espacement, 2).trimmed() +
                         QStringLiteral(" m du vibreur");
    if (marker.tag->accessibleName() != name)
        marker.tag->setAccessibleName(name);
}

// The index is read from the shared settings each time instead of being kept in the Marker, so a
// change made by another window is seen at once.
int ProgressiveWaveWindow::markerIndex(const Marker& marker) const
{
    return marker.red ? stringSettings().indicerouge : stringSettings().indicebleu;
}

void ProgressiveWaveWindow::setMarkerIndex(const Marker& marker, int index)
{
    if (marker.red)
        stringSettings().indicerouge = std::int16_t(index);
    else
        stringSettings().indicebleu = index;
}

// Common path of the record box and the menu entry. It ticks the entry itself, so that a point
// marked through its box counts as marked in step and layOutString.
void ProgressiveWaveWindow::setMarked(const Marker& marker, bool on)
{
    const int i = markerIndex(marker);
    marker.entry->setChecked(on);
    m_view->colourMark(i, on ? marker.colour : QColor(Qt::black));
    // Placed and named before it is shown, because a hidden tag is not moved by step or
    // layOutString and may still stand at an old position.
    if (on) {
        placeTag(marker, i);
        nameTag(marker, i);
    }
    marker.tag->setVisible(on);
}

// Also called from eventFilter with whatever object is watched; null means that the object is not
// a marker's tag.
const ProgressiveWaveWindow::Marker* ProgressiveWaveWindow::markerOf(const QObject* tag) const
{
    for (const Marker& marker : m_markers)
        if (tag && marker.tag == tag)
            return &marker;
    return nullptr;
}

// Returns true once the tag has settled on a mark, false when the drop is refused. The refusals
// come before any change, so stepTag and the lesson code can try another place after a false.
bool ProgressiveWaveWindow::dropTag(DraggableLabel* tag, QPointF pos)
{
    const Marker* marker = markerOf(tag);
    if (!marker)
        return false;
    // A drop onto a label of the view (the legend, the damper's lettering) does nothing.
    if (m_view->surface()->labelAt(pos, tag))
        return false;
    const StringSettings& d = stringSettings();
    // Nearest mark to the drop: with 50 marks, a point 1.70 m along gives 1.70 / 0.102 = 16.7, so
    // mark 17. The range is checked on the wide integer, before it is narrowed to int.
    const long long index = wholeRound((pos.x() - m_origine) / (m_echelle * m_espacement));
    // Dropped more than half a spacing outside the string: ignored, the tag stays.
    if (index < 0 || index >= d.nombrereperes)
        return false;
    // The old mark is blackened first, while its index is still stored. Done after the colouring,
    // it would turn the mark black when a tag is dropped back where it was.
    m_view->colourMark(markerIndex(*marker), Qt::black);
    setMarkerIndex(*marker, int(index));
    m_view->colourMark(int(index), marker->colour);
    placeTag(*marker, int(index));
    nameTag(*marker, int(index));
    return true;
}

void ProgressiveWaveWindow::stepTag(const Marker& marker, int step)
{
    // Dropped where a drag along the string would let it go: over the rest
    // abscissa of the next mark, at the tag's middle height. A refused drop
    // (the other tag, the damper's lettering) is passed over; past the
    // string's ends the tag stays.
    const double y = marker.tag->position().y() + marker.tag->designSize().height() / 2;
    // With the red tag on 16, a refusal at 17 leads to a try at 18. From the last mark the loop
    // does not run at all. The step must not be zero.
    for (int i = markerIndex(marker) + step; i >= 0 && i < stringSettings().nombrereperes; i += step)
        if (dropTag(marker.tag, QPointF(m_origine + m_echelle * i * m_espacement, y)))
            return;
}

// Handles the arrow keys and the focus ring of the tags. A handled arrow stops here; everything
// else, focus events included, goes on to the base class.
bool ProgressiveWaveWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (const Marker* marker = markerOf(watched)) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const KeyBinding* row = KeyTable::of(this)->match(kTagKeys, static_cast<QKeyEvent*>(event));
            if (row && (row->command == kTagBack || row->command == kTagOn)) {
                // The position is announced even if the tag could not move, so at an end of the
                // string the listener hears the same place again.
                stepTag(*marker, row->command == kTagBack ? -1 : 1);
                // Where it now stands ("à 1.63 m du vibreur"): a name change alone is not heard.
                announce(marker->tag, spokenFigure(marker->tag));
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
            m_view->ringTag(marker->tag);
            break;
        case QEvent::FocusOut:
            // When focus passes from one tag to the other, this comes before the other's FocusIn,
            // so the ring ends up on the new tag.
            m_view->ringTag(nullptr);
            break;
        default:
            break;
        }
    }
    return ActivityWindow::eventFilter(watched, event);
}

} // namespace soravel
