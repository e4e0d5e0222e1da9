/*
 * Shows measurements as a live graph the user can zoom, pan and fit with a model. A feed supplies
 * the rows, from the activity or from the table of runs; the control boxes hold the settings, and
 * axes(), scene() and refit() read them back each time. A change of setting goes through refit()
 * and then redraw(), in that order, because the drawing shows the fit just made. A timer calls
 * poll(), which draws new points alone when it can and everything otherwise. Keys and drags act by
 * writing numbers into the text boxes, so typing and gestures follow the same path.
 */
#include "shell/data/graph_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <cmath>

#include "shell/builder/form_builder.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/forms/announcer.h"
#include "shell/forms/key_table.h"
#include "shell/forms/timer.h"
#include "shell/lessons/lesson_settings.h"

namespace soravel {

namespace {
const QString kNone = QStringLiteral("(aucune)");
const QString kActivityData = QStringLiteral("Mesures de l'activité");
// The order is that of the entries in the model list, after "Aucun": entry n stands for kModels[n
// - 1]. chooseSource() selects 1 + int(model), so this order must also agree with the values of
// fitting::Model.
const fitting::Model kModels[] = {fitting::Model::Linear, fitting::Model::Affine, fitting::Model::Exponential,
                                  fitting::Model::Power, fitting::Model::Sine};
constexpr int kOrdinates = 3;
// A drag shorter than this (logical pixels) is a click, not a rectangle.
constexpr double kDragMin = 4;

// The drawing's keys, bound from the window's key table (the keyboard help
// lists them from there).
const QString kGraphKeys = QStringLiteral("Sur le graphique");
enum GraphKey { kZoomIn = 1, kZoomOut, kPanLeft, kPanRight, kPanUp, kPanDown, kWhole };

// The place of the column whose name or header is the one given. Without a match the fallback is
// used if such a column exists, and otherwise -1: with no columns at all, a fallback of 0 gives
// -1.
int indexOf(const std::vector<GraphColumn>& cols, const QString& name, int fallback)
{
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (cols[i].info.name == name || cols[i].header == name)
            return int(i);
    return fallback < int(cols.size()) ? fallback : -1;
}

QString windowText(double v) { return frenchNumber(v, 6); }
} // namespace

// The order of the steps matters: buildControls() looks at m_runs to decide which controls to
// show, and creates the surface that the plot and the menu need. m_plot is therefore made with a
// null surface first and replaced afterwards. chooseSource() comes last, since it fills the lists,
// fits and draws.
GraphWindow::GraphWindow(const QString& objectName, std::function<DataTable()> table, GraphPlan plan, QWidget* parent)
    : SuiteWindow(objectName, QStringLiteral("Graphique"), QSizeF(13200, 9120), parent), m_table(std::move(table)),
      m_plan(std::move(plan)), m_plot(nullptr)
{
    setOpensMaximised(false);
    if (m_plan.runs)
        m_runs.emplace(*m_plan.runs);
    buildControls();
    m_plot = GraphPlot(m_surface);
    buildMenu();
    m_pollTimer = new Timer(this);
    m_pollTimer->setObjectName(QStringLiteral("Timer1"));
    m_pollTimer->setInterval(kPollMs);
    m_pollTimer->setEnabled(false);
    // Not while hidden with its activity (a window hidden hides the graph
    // over it): shown again, the first poll reads what was added meanwhile.
    connect(m_pollTimer, &Timer::tick, this, [this] {
        if (isVisible())
            poll();
    });
    // Polling stops when the window is hidden; open() starts it again.
    connect(this, &SuiteWindow::hidden, this, [this] { m_pollTimer->setEnabled(false); });
    chooseSource(0);
}

// Creates the controls in the form's units and connects them. The lists are connected through
// activated, which Qt emits for a choice made by the user and not for setCurrentIndex(), so code
// that changes a list must itself call what should follow. The text boxes use textChanged, which
// setText() and clear() do set off; m_filling is there to hold that back.
void GraphWindow::buildControls()
{
    FormBuilder b(form());
    const Look text = sans(9.75);
    auto* sourceLabel = b.label({QStringLiteral("LabelSource"), QStringLiteral("Données :"), {120, 165, 0, 0}, text});
    m_source = b.comboBox({QStringLiteral("Source"), QStringLiteral("Données"), {1200, 120, 3000, 345}, text});
    sourceLabel->setBuddy(m_source);
    m_source->addItem(kActivityData);
    if (m_runs)
        m_source->addItem(QStringLiteral("Tableau des essais"));
    // Without a table of runs there is one source only, so the list shows it but can't be opened.
    m_source->setEnabled(m_runs.has_value());
    connect(m_source, &QComboBox::activated, this, &GraphWindow::chooseSource);

    auto* xLabel = b.label({QStringLiteral("LabelAbscisse"), QStringLiteral("Abscisse :"), {4440, 165, 0, 0}, text});
    m_abscissa = b.comboBox({QStringLiteral("Abscisse"), QStringLiteral("Abscisse"), {5520, 120, 3240, 345}, text});
    xLabel->setBuddy(m_abscissa);
    connect(m_abscissa, &QComboBox::activated, this, &GraphWindow::columnsChosen);

    auto* yLabel = b.label({QStringLiteral("LabelOrdonnees"), QStringLiteral("Ordonnées :"), {120, 645, 0, 0}, text});
    for (int i = 0; i < kOrdinates; ++i) {
        // Each list is 2400 wide at a pitch of 2520, so the three start at 1320, 3840 and 6360.
        QComboBox* c = b.comboBox({QStringLiteral("Ordonnee%1").arg(i + 1), QStringLiteral("Ordonnée %1").arg(i + 1),
                                   {1320.0 + i * 2520, 600, 2400, 345}, text});
        connect(c, &QComboBox::activated, this, &GraphWindow::columnsChosen);
        m_ordinates.push_back(c);
    }
    yLabel->setBuddy(m_ordinates[0]);

    m_surface = b.surface({QStringLiteral("Graphe"), QStringLiteral("Graphique"), {120, 1080, 8640, 7080}},
                          true);
    m_surface->setBackgroundColor(Qt::white);
    m_surface->setPixelScale();
    m_surface->setFocusPolicy(Qt::StrongFocus);
    // Key presses on the surface go to eventFilter() first, which looks them up among the bindings
    // added below.
    m_surface->installEventFilter(this);
    KeyTable* keys = KeyTable::of(this);
    keys->add({kGraphKeys, {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)}, QStringLiteral("Zoome deux fois plus près"), kZoomIn});
    keys->add({kGraphKeys, {QKeySequence(Qt::Key_Minus)}, QStringLiteral("Zoome deux fois plus loin"), kZoomOut});
    keys->add({kGraphKeys, {QKeySequence(Qt::Key_Left)}, QStringLiteral("Déplace la vue vers la gauche"), kPanLeft});
    keys->add({kGraphKeys, {QKeySequence(Qt::Key_Right)}, QStringLiteral("Déplace la vue vers la droite"), kPanRight});
    keys->add({kGraphKeys, {QKeySequence(Qt::Key_Up)}, QStringLiteral("Déplace la vue vers le haut"), kPanUp});
    keys->add({kGraphKeys, {QKeySequence(Qt::Key_Down)}, QStringLiteral("Déplace la vue vers le bas"), kPanDown});
    keys->add({kGraphKeys, {QKeySequence(Qt::Key_Home)}, QStringLiteral("Affiche toutes les données"), kWhole});
    connect(m_surface, &Surface::paintRequested, this, &GraphWindow::redraw);
    connect(m_surface, &Surface::mousePressed, this, &GraphWindow::pressed);
    connect(m_surface, &Surface::mouseMoved, this, &GraphWindow::moved);
    connect(m_surface, &Surface::mouseReleased, this, &GraphWindow::released);
    // One shape serves for every drag: moved() sets its rectangle and shows it, released() hides
    // it.
    SceneShape band;
    band.border = QColor(0, 120, 215);
    band.visible = false;
    m_band = m_surface->addShape(band);

    const double px = 8940, pw = 4140;
    auto* modelLabel = b.label({QStringLiteral("LabelModele"), QStringLiteral("Modèle :"), {px, 1080, 0, 0}, text});
    m_model = b.comboBox({QStringLiteral("Modele"), QStringLiteral("Modèle"), {px, 1380, pw, 345}, text});
    modelLabel->setBuddy(m_model);
    m_model->addItem(QStringLiteral("Aucun"));
    for (fitting::Model m : kModels)
        m_model->addItem(modelCaption(m));
    connect(m_model, &QComboBox::activated, this, &GraphWindow::settingsChanged);

    auto* fromLabel = b.label({QStringLiteral("LabelDebut"), QStringLiteral("Ajuster de"), {px, 1875, 0, 0}, text});
    m_fitFrom = b.textBox({QStringLiteral("DebutAjustement"), QStringLiteral("Début du domaine ajusté"),
                           {px + 1080, 1830, 1260, 345}, text});
    fromLabel->setBuddy(m_fitFrom);
    auto* toLabel = b.label({QStringLiteral("LabelFin"), QStringLiteral("à"), {px + 2460, 1875, 0, 0}, text});
    m_fitTo = b.textBox({QStringLiteral("FinAjustement"), QStringLiteral("Fin du domaine ajusté"),
                         {px + 2760, 1830, 1260, 345}, text});
    toLabel->setBuddy(m_fitTo);
    for (QLineEdit* e : {m_fitFrom, m_fitTo})
        connect(e, &QLineEdit::textChanged, this, &GraphWindow::settingsChanged);

    m_residuals = b.checkBox({QStringLiteral("Residus"), QStringLiteral("Montrer les résidus"), {px, 2280, pw, 315}, text});
    m_rangeMode = b.checkBox({QStringLiteral("ChoixDomaine"), QStringLiteral("Glisser choisit les points ajustés"),
                              {px, 2640, pw, 315}, text});
    setNotKeptInLessons(m_rangeMode); // a mode of the mouse, not a setting
    connect(m_residuals, &QCheckBox::toggled, this, &GraphWindow::redraw);

    m_equation = b.label({QStringLiteral("Equation"), QString(), {px, 3060, pw, 1500}, {.pt = 9.75, .wrap = true},
                          QStringLiteral("Modèle ajusté")});
    m_equation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_r2 = b.label({QStringLiteral("R2"), QString(), {px, 4620, pw, 315}, sans(9.75, true),
                    QStringLiteral("Qualité de l'ajustement")});
    m_count = b.label({QStringLiteral("NombrePoints"), QString(), {px, 4980, pw, 315}, text,
                       QStringLiteral("Points du graphique")});

    auto* windowLabel = b.label({QStringLiteral("LabelFenetre"), QStringLiteral("Fenêtre du graphique :"),
                                 {px, 5400, 0, 0}, text});
    const QString names[] = {QStringLiteral("XMin"), QStringLiteral("XMax"), QStringLiteral("YMin"), QStringLiteral("YMax")};
    const QString heard[] = {QStringLiteral("Abscisse minimale"), QStringLiteral("Abscisse maximale"),
                             QStringLiteral("Ordonnée minimale"), QStringLiteral("Ordonnée maximale")};
    const QString captions[] = {QStringLiteral("x de"), QStringLiteral("à"), QStringLiteral("y de"), QStringLiteral("à")};
    // Boxes 0 to 3 are x min, x max, y min, y max, an order that axes() and setWindowBoxes() rely
    // on. i / 2 gives the line and i % 2 the side: box 2, y min, falls on the second line at the
    // left.
    for (int i = 0; i < 4; ++i) {
        const double y = 5760 + (i / 2) * 420;
        const double x = px + (i % 2) * 2100;
        auto* l = b.label({QStringLiteral("Label") + names[i], captions[i], {x, y + 45, 0, 0}, text});
        m_window[std::size_t(i)] = b.textBox({names[i], heard[i], {x + 660, y, 1320, 345}, text});
        l->setBuddy(m_window[std::size_t(i)]);
        connect(m_window[std::size_t(i)], &QLineEdit::textChanged, this, &GraphWindow::settingsChanged);
    }
    windowLabel->setBuddy(m_window[0]);
    m_whole = b.button({QStringLiteral("ToutAfficher"), QStringLiteral("Tout afficher"), {px, 6660, 2000, 375}, text});
    connect(m_whole, &QPushButton::clicked, this, &GraphWindow::showWhole);

    m_addRun = b.button({QStringLiteral("AjouterMesure"), QStringLiteral("Ajouter la mesure"), {px, 7200, 2000, 375}, text});
    m_clearRuns = b.button({QStringLiteral("EffacerEssais"), QStringLiteral("Effacer les essais"),
                            {px + 2140, 7200, 2000, 375}, text});
    m_runList = b.label({QStringLiteral("Essais"), QString(), {px, 7680, pw, 1320}, {.pt = 8.25, .wrap = true},
                         QStringLiteral("Tableau des essais")});
    m_runList->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(m_addRun, &QPushButton::clicked, this, &GraphWindow::addRun);
    // m_runs is used without a test because this button is visible only when there is a table of
    // runs. The texts are renewed first, since the list of runs must empty even when the graph
    // shows the activity's data; poll() then lets the feed look at its source again.
    connect(m_clearRuns, &QPushButton::clicked, this, [this] {
        m_runs->clear();
        showTexts();
        poll();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{m_addRun, m_clearRuns, m_runList})
        w->setVisible(m_runs.has_value());

    b.label({QStringLiteral("Aide"),
             QStringLiteral("Glisser : zoomer.  Maj + glisser : choisir les points ajustés.  + et − : zoom, "
                            "flèches : déplacer, Origine : tout afficher."),
             {120, 8280, 8640, 600}, {.pt = 8.25, .wrap = true}});
}

void GraphWindow::buildMenu()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Fichier"));
    file->setObjectName(QStringLiteral("menufichier"));
    QAction* close = file->addAction(QStringLiteral("Fermer"));
    close->setObjectName(QStringLiteral("fermergraphique"));
    connect(close, &QAction::triggered, this, &SuiteWindow::hideToOpener);
    // The table is asked for through a function, so it is built from what the feed holds at that
    // moment rather than when the menu is made.
    DataActions::addTableOnly(FigureActions::addToMenu(m_surface, file, close), [this] { return shownTable(); });
    file->insertSeparator(close);
}

// Polls at once, so that rows added while the window was closed show without waiting for the first
// tick.
void GraphWindow::open()
{
    showOverOpener();
    m_pollTimer->setEnabled(true);
    poll();
}

DataTable GraphWindow::shownTable() const { return m_feed.table(); }

// Points the feed at the runs (index 1) or at the activity's data, then refills the column lists
// from the new source. The last call is needed because filling a list in code doesn't emit
// activated, and the feed would be left without its columns.
void GraphWindow::chooseSource(int index)
{
    if (index == 1 && m_runs) {
        // The feed keeps this pointer beyond the call. It stays valid because m_runs is filled
        // once, in the constructor, and clearing the runs empties the same series.
        const DataSeries* runs = &m_runs->series();
        m_feed.setSource([runs] { return DataTable({*runs}); },
                         [runs] { return std::vector<const DataSeries*>{runs}; });
        // The table's plan names the model of its law; the 1 skips "Aucun".
        m_model->setCurrentIndex(1 + int(m_runs->plan().model));
        fillColumns(m_runs->plan().abscissa, m_runs->plan().ordinates);
    } else {
        m_feed.setSource(m_table, m_plan.live);
        fillColumns(m_plan.abscissa, m_plan.ordinates);
    }
    // A view typed for the former source is in the units of other columns, so the boxes are
    // emptied and the axes follow the data again.
    for (QLineEdit* e : m_window)
        e->clear();
    columnsChosen();
}

// Rebuilds the lists from the feed's columns and selects the ones named. An ordinate list has
// "(aucune)" at entry 0, so column c is entry c + 1, and a column not found (-1) falls on
// "(aucune)". The abscissa list has no such entry and matches the columns directly.
void GraphWindow::fillColumns(const QString& abscissa, const QStringList& ordinates)
{
    m_filling = true;
    const auto& cols = m_feed.columns();
    m_abscissa->clear();
    for (const GraphColumn& c : cols)
        m_abscissa->addItem(c.header);
    m_abscissa->setCurrentIndex(indexOf(cols, abscissa, 0));
    for (int i = 0; i < kOrdinates; ++i) {
        QComboBox* o = m_ordinates[std::size_t(i)];
        o->clear();
        o->addItem(kNone);
        for (const GraphColumn& c : cols)
            o->addItem(c.header);
        int chosen = -1;
        // A name that matches nothing leaves its list at "(aucune)". With no names given at all,
        // the first list takes column 1, because column 0 is the default abscissa.
        if (i < ordinates.size())
            chosen = indexOf(cols, ordinates[i], -1);
        else if (i == 0 && ordinates.isEmpty())
            chosen = cols.size() > 1 ? 1 : -1;
        o->setCurrentIndex(chosen + 1);
    }
    m_filling = false;
}

void GraphWindow::columnsChosen()
{
    if (m_filling)
        return;
    // Lists left at "(aucune)" are skipped, so the first ordinate, the one fitted, is the first
    // list in use: with list 1 empty and list 2 set, the column of list 2 is fitted.
    std::vector<int> ys;
    for (QComboBox* o : m_ordinates)
        if (o->currentIndex() > 0)
            ys.push_back(o->currentIndex() - 1);
    m_feed.choose(m_abscissa->currentIndex(), ys);
    refit();
    redraw();
}

void GraphWindow::settingsChanged()
{
    if (m_filling)
        return;
    refit();
    redraw();
}

// Brings in new rows at the least cost. New points are drawn alone only if rows were merely added,
// the axes stay where they are and the surface keeps its drawing; otherwise everything is drawn
// again. m_staleFitPolls counts the polls whose points were drawn without a new fit, and refit()
// sets it back to 0.
void GraphWindow::poll()
{
    const GraphFeed::Change change = m_feed.poll();
    const bool fitting = m_model->currentIndex() > 0;
    if (change == GraphFeed::Change::None) {
        // The rows stopped: the fit catches up with the last of them.
        if (fitting && m_staleFitPolls > 0) {
            refit();
            redraw();
        }
        return;
    }
    const auto [x, y] = axes();
    // The comparison is exact on purpose: if a bound moves at all, the points already drawn are at
    // the wrong pixels and a full redraw is needed.
    const bool sameAxes = x.min == m_plot.xAxis().min && x.max == m_plot.xAxis().max &&
                          y.min == m_plot.yAxis().min && y.max == m_plot.yAxis().max;
    const bool pointsAlone = change == GraphFeed::Change::Added && sameAxes && m_surface->keepsDrawing();
    // A fit shown is done again, and everything drawn again, every few polls
    // that bring rows (a few times a second), not at each: in between, the
    // new points are drawn alone over the curve.
    if (!pointsAlone || (fitting && ++m_staleFitPolls >= kFitEveryPolls)) {
        if (fitting)
            refit();
        redraw();
        return;
    }
    m_plot.drawPoints(m_feed, m_feed.firstNew());
    showTexts();
}

// The axes the settings and the data call for now, which may differ from those m_plot last drew
// with. Only rows with a finite abscissa and at least one finite ordinate widen the extent, so an
// abscissa with nothing to plot doesn't stretch the x axis. With no such row the bounds reach
// roundAxis() as they started, the low one +infinity and the high one -infinity.
std::pair<GraphAxis, GraphAxis> GraphWindow::axes() const
{
    double xlo = INFINITY, xhi = -INFINITY, ylo = INFINITY, yhi = -INFINITY;
    for (std::size_t r = 0; r < m_feed.rows(); ++r) {
        const double x = m_feed.x()[r];
        if (!std::isfinite(x))
            continue;
        for (const auto& ys : m_feed.y())
            if (std::isfinite(ys[r])) {
                xlo = std::min(xlo, x);
                xhi = std::max(xhi, x);
                ylo = std::min(ylo, ys[r]);
                yhi = std::max(yhi, ys[r]);
            }
    }
    const std::optional<double> w[4] = {typedNumber(m_window[0]->text()), typedNumber(m_window[1]->text()),
                                        typedNumber(m_window[2]->text()), typedNumber(m_window[3]->text())};
    // A typed pair counts only when both boxes hold numbers and the first is the smaller; "5" and
    // "5", or one box left empty, give the axis fitted to the data. x and y are decided
    // separately, so one can be typed while the other follows the data.
    const GraphAxis xa = w[0] && w[1] && *w[0] < *w[1] ? zoomAxis(*w[0], *w[1]) : roundAxis(xlo, xhi);
    const GraphAxis ya = w[2] && w[3] && *w[2] < *w[3] ? zoomAxis(*w[2], *w[3]) : roundAxis(ylo, yhi, 6);
    return {xa, ya};
}

GraphScene GraphWindow::scene() const
{
    GraphScene s;
    std::tie(s.x, s.y) = axes();
    const auto& cols = m_feed.columns();
    if (m_feed.xColumn() >= 0)
        s.xTitle = cols[std::size_t(m_feed.xColumn())].header;
    for (int y : m_feed.yColumns())
        s.yTitles.push_back(cols[std::size_t(y)].header);
    // This points at the member itself, not a copy, so a scene must be used before the next
    // refit(), which overwrites m_fit. redraw() uses it at once.
    s.fit = m_fitShown ? &m_fit : nullptr;
    s.residuals = m_residuals->isChecked();
    s.rangeFrom = typedNumber(m_fitFrom->text());
    s.rangeTo = typedNumber(m_fitTo->text());
    return s;
}

// The points fitted: the first ordinate's within the view and the range chosen.
void GraphWindow::refit()
{
    // The former fit is dropped before anything else, so an early return can't leave an old curve
    // or equation on show.
    m_staleFitPolls = 0;
    m_fitShown = false;
    m_fit = {};
    const int model = m_model->currentIndex();
    if (model <= 0 || m_feed.y().empty()) {
        showTexts();
        return;
    }
    const auto [xa, ya] = axes();
    // refit() runs before redraw(), when m_plot can still hold the former axes. A temporary plot
    // with the new ones decides which points are in view, without disturbing the axes that poll()
    // compares.
    GraphPlot view(m_surface);
    view.setAxes(xa, ya);
    const std::optional<double> from = typedNumber(m_fitFrom->text()), to = typedNumber(m_fitTo->text());
    // An end left empty or unreadable is open. The ends may be typed in either order: from 8 to 2
    // keeps the abscissae from 2 to 8, both included.
    const double lo = from ? *from : -INFINITY, hi = to ? *to : INFINITY;
    std::vector<double> xs, ys;
    for (std::size_t r = 0; r < m_feed.rows(); ++r) {
        const double x = m_feed.x()[r], y = m_feed.y()[0][r];
        if (std::isfinite(x) && std::isfinite(y) && view.inside(x, y) && x >= std::min(lo, hi) && x <= std::max(lo, hi))
            xs.push_back(x), ys.push_back(y);
    }
    m_fit = fitting::fit(kModels[model - 1], xs, ys);
    m_fitShown = m_fit.ok;
    showTexts();
}

// Draws first, then writes the texts, because the count of points and the spoken summary are taken
// from the plot's axes.
void GraphWindow::redraw()
{
    m_plot.draw(m_feed, scene());
    showTexts();
}

void GraphWindow::paint() { redraw(); }

// Writes the equation, the quality of the fit, the counts, the list of runs and the surface's
// accessible name from the current state. It neither fits nor draws, so poll() can call it after
// drawing the new points alone.
void GraphWindow::showTexts()
{
    const auto& cols = m_feed.columns();
    const int model = m_model->currentIndex();
    if (model <= 0 || m_feed.y().empty()) {
        m_equation->setText(QStringLiteral("Aucun modèle choisi."));
        m_r2->setText(QString());
    } else if (!m_fit.ok) {
        m_equation->setText(QStringLiteral("Ajustement impossible : ") + QString::fromStdString(m_fit.failure));
        m_r2->setText(QString());
    } else {
        const GraphColumn& xc = cols[std::size_t(m_feed.xColumn())];
        const GraphColumn& yc = cols[std::size_t(m_feed.yColumns()[0])];
        const GraphNames names{xc.info.name, xc.info.unit, yc.info.name, yc.info.unit};
        // The equation must stay the first line: summary() cuts the text at the first line break
        // to quote it.
        QStringList lines{modelEquation(m_fit.model, names)};
        lines << parameterLines(m_fit, names);
        lines << QStringLiteral("%1 points ajustés").arg(m_fit.points);
        m_equation->setText(lines.join(QLatin1Char('\n')));
        m_r2->setText(r2Text(m_fit.r2));
    }
    // Each ordinate counts for itself: 4 complete rows with two ordinates in view make 8 points.
    std::size_t shown = 0;
    for (const auto& ys : m_feed.y())
        for (std::size_t r = 0; r < m_feed.rows(); ++r)
            shown += std::isfinite(ys[r]) && std::isfinite(m_feed.x()[r]) &&
                     m_plot.inside(m_feed.x()[r], ys[r]);
    m_count->setText(shown == 1 ? QStringLiteral("1 point affiché") : QStringLiteral("%1 points affichés").arg(shown));
    // Only the last six runs are listed: with 8 kept, the first 2 are skipped. The max keeps the
    // start at 0 when there are fewer than six.
    if (m_runs)
        m_runList->setText(m_runs->lines().mid(std::max<qsizetype>(0, m_runs->lines().size() - 6)).join(QLatin1Char('\n')));
    const QString summary = heardSummary();
    // The name is set only when it differs, so assistive tools aren't told of a change when the
    // text is the same.
    if (m_surface->accessibleName() != summary)
        m_surface->setAccessibleName(summary);
}

QString GraphWindow::summary() const
{
    QString s = QStringLiteral("Graphe des mesures, tracé à mesure qu'elles arrivent. ") + heardSummary() +
                QStringLiteral(". ");
    if (m_fitShown && m_fit.ok)
        s += m_equation->text().section(QLatin1Char('\n'), 0, 0) + QStringLiteral(", ") + m_r2->text() +
             QStringLiteral(". ");
    else
        s += QStringLiteral("Aucun modèle ajusté. ");
    s += QStringLiteral("Tab mène aux listes des colonnes et du modèle ; sur le graphique, plus et moins zooment, "
                        "les flèches déplacent la vue, Origine affiche tout. ") +
         commonKeysHint();
    return s;
}

// The sentence starts with the number of points, and what follows is joined with ", ".
// eventFilter() cuts at the first such separator to speak the extent alone, so that layout must be
// kept. The bounds are those of the plot's axes, as last drawn.
QString GraphWindow::heardSummary() const
{
    const auto& cols = m_feed.columns();
    QString s = QStringLiteral("Graphique : %1 points").arg(m_feed.rows());
    if (m_feed.xColumn() < 0)
        return s;
    const GraphAxis& xa = m_plot.xAxis();
    const GraphAxis& ya = m_plot.yAxis();
    s += QStringLiteral(", abscisse %1 de %2 à %3").arg(cols[std::size_t(m_feed.xColumn())].header,
                                                       graduationText(xa.min, xa.step), graduationText(xa.max, xa.step));
    QStringList ys;
    for (int y : m_feed.yColumns())
        ys << cols[std::size_t(y)].header;
    if (!ys.isEmpty())
        s += QStringLiteral(", %1 %2 de %3 à %4")
                 .arg(ys.size() == 1 ? QStringLiteral("ordonnée") : QStringLiteral("ordonnées"),
                      ys.join(QStringLiteral(" et ")), graduationText(ya.min, ya.step), graduationText(ya.max, ya.step));
    return s;
}

void GraphWindow::setWindowBoxes(double x1, double x2, double y1, double y2)
{
    // Each setText() would otherwise set off settingsChanged(), fitting and drawing with a
    // half-written window. With m_filling raised the four are written quietly and one call
    // follows. The bounds are put in order because axes() ignores a pair whose first number isn't
    // the smaller, and a drag may go in any direction.
    m_filling = true;
    m_window[0]->setText(windowText(std::min(x1, x2)));
    m_window[1]->setText(windowText(std::max(x1, x2)));
    m_window[2]->setText(windowText(std::min(y1, y2)));
    m_window[3]->setText(windowText(std::max(y1, y2)));
    m_filling = false;
    settingsChanged();
}

void GraphWindow::showWhole()
{
    m_filling = true;
    for (QLineEdit* e : m_window)
        e->clear();
    m_filling = false;
    settingsChanged();
}

// Keeps the centre and divides the extent by the factor: on an axis from 0 to 10, a factor of 2
// gives 2.5 to 7.5 and 0.5 gives -5 to 15. The result is written in the boxes, so the view no
// longer follows the data until showWhole() empties them.
void GraphWindow::zoom(double factor)
{
    const GraphAxis& x = m_plot.xAxis();
    const GraphAxis& y = m_plot.yAxis();
    const double cx = (x.min + x.max) / 2, cy = (y.min + y.max) / 2;
    const double hx = (x.max - x.min) / 2 / factor, hy = (y.max - y.min) / 2 / factor;
    setWindowBoxes(cx - hx, cx + hx, cy - hy, cy + hy);
}

// Moves the view by a fraction of its own extent, so a step looks the same at every zoom: 0.1 on
// an axis from 0 to 10 gives 1 to 11.
void GraphWindow::pan(double fx, double fy)
{
    const GraphAxis& x = m_plot.xAxis();
    const GraphAxis& y = m_plot.yAxis();
    const double dx = (x.max - x.min) * fx, dy = (y.max - y.min) * fy;
    setWindowBoxes(x.min + dx, x.max + dx, y.min + dy, y.max + dy);
}

void GraphWindow::addRun()
{
    if (!m_runs)
        return;
    const QString why = m_runs->add();
    if (!why.isEmpty()) {
        ask(why, Buttons::Ok, QStringLiteral("Ajouter la mesure"));
        return;
    }
    // The list of runs is renewed whichever source is shown; poll() then brings the new row to the
    // graph if the runs are what it shows.
    showTexts();
    poll();
}

// Handles the graph's keys when the surface has the focus. A key without a binding goes on to the
// base class; one that is handled returns true, so the surface doesn't receive it as well. By the
// time the extent is announced, the command has already redrawn the plot with its new axes.
bool GraphWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_surface || event->type() != QEvent::KeyPress)
        return SuiteWindow::eventFilter(watched, event);
    const KeyBinding* row = KeyTable::of(this)->match(kGraphKeys, static_cast<QKeyEvent*>(event));
    if (!row)
        return SuiteWindow::eventFilter(watched, event);
    switch (row->command) {
    case kZoomIn: zoom(2); break;
    case kZoomOut: zoom(0.5); break;
    case kPanLeft: pan(-0.1, 0); break;
    case kPanRight: pan(0.1, 0); break;
    case kPanUp: pan(0, 0.1); break;
    case kPanDown: pan(0, -0.1); break;
    case kWhole: showWhole(); break;
    default: return SuiteWindow::eventFilter(watched, event);
    }
    // What the keys did, said once: the view's new extent.
    announce(this, heardSummary().section(QStringLiteral(", "), 1, -1));
    return true;
}

void GraphWindow::pressed(Qt::MouseButtons buttons, QPointF pos)
{
    if (!(buttons & Qt::LeftButton))
        return;
    m_dragFrom = pos;
    // What the drag will do is settled at the press: letting go of Shift on the way doesn't turn a
    // choice of range into a zoom.
    m_dragRange = m_rangeMode->isChecked() || (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
}

void GraphWindow::moved(Qt::MouseButtons buttons, QPointF pos)
{
    // m_dragFrom is set only between a press and a release of the left button, so moves outside a
    // drag are ignored.
    if (!m_dragFrom || !(buttons & Qt::LeftButton))
        return;
    const QRectF a = m_plot.area();
    QRectF r = QRectF(*m_dragFrom, pos).normalized();
    if (m_dragRange) // the range is of abscissae: the band spans the area's height
        r = QRectF(QPointF(r.left(), a.top()), QPointF(r.right(), a.bottom()));
    m_band->rect = r;
    m_band->visible = true;
    m_surface->sceneChanged();
}

void GraphWindow::released(Qt::MouseButton button, QPointF pos)
{
    if (button != Qt::LeftButton || !m_dragFrom)
        return;
    const QPointF from = *m_dragFrom;
    // The drag is ended and the band hidden before the distance is looked at, so a plain click
    // leaves nothing behind either.
    m_dragFrom.reset();
    m_band->visible = false;
    m_surface->sceneChanged();
    // Both gestures need some width. A zoom needs height too, so a drag 50 pixels wide and 2 high
    // does nothing, while the same drag chooses a range, which depends on the abscissae alone.
    if (std::fabs(pos.x() - from.x()) < kDragMin)
        return;
    const QPointF a = m_plot.toData(from), b = m_plot.toData(pos);
    if (m_dragRange) {
        // Both ends are written before the one call to settingsChanged(), so no fit is made with a
        // new start and an old end.
        m_filling = true;
        m_fitFrom->setText(windowText(std::min(a.x(), b.x())));
        m_fitTo->setText(windowText(std::max(a.x(), b.x())));
        m_filling = false;
        // The box serves for one range: it unticks itself, and the next plain drag zooms again.
        if (m_rangeMode->isChecked())
            m_rangeMode->setChecked(false);
        settingsChanged();
    } else if (std::fabs(pos.y() - from.y()) >= kDragMin) {
        setWindowBoxes(a.x(), b.x(), a.y(), b.y());
    }
}

} // namespace soravel
