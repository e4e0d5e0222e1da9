/*
 * Runs the optical bench's main window: one BenchState is shared with the view, the panel and the
 * editing, and signals from these three lead back here to be turned into a recomputed chain and a
 * new drawing. The full refresh takes the ticked boxes into the state, sets the scales, computes
 * the images, then redraws; a drag takes a shorter route that keeps the scales. Scheme files pass
 * through Scheme (singles and integers) and then Settings (doubles and bools) before reaching the
 * state. Applying either does not end in a refresh, so the caller has to run one afterwards, as
 * opening a file does.
 */
#include "optics/bench/bench_window.h"

#include <QCheckBox>
#include <QFile>
#include <QMenuBar>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "optics/bench/bench_editing.h"
#include "optics/bench/bench_panel.h"
#include "optics/bench/bench_view.h"
#include "shell/data/data_actions.h"
#include "shell/drawing/figure_actions.h"
#include "shell/drawing/surface.h"
#include "shell/forms/keyboard.h"
#include "shell/windows/help_window.h"

namespace soravel {

using namespace optics;

namespace {
const QString kCaption = QStringLiteral("Simulation d'un banc d'optique");
const QString kSchemeFilter = QStringLiteral("*.opt (*.opt)");
const QString kNotAScheme = QStringLiteral("Ce fichier n'est pas un schéma de banc d'optique : il n'a pas été ouvert.");
const QString kNotSaved = QStringLiteral("Le schéma n'a pas pu être enregistré dans ce fichier.");

// Packs a colour with red in the lowest byte: (255, 0, 0) gives 255 and (0, 0, 255) gives
// 16711680. With channels within 0..255 the result stays below 2^24, so the float that
// currentScheme stores it in holds it exactly.
int colourNumber(Rgb c) { return c.r + 256 * c.g + 65536 * c.b; }
} // namespace

// The order of construction matters: the editing takes references to the panel and the view, so
// both must exist before it, and the menus need the view's surface for the figure entries. The
// refresh dereferences the option actions, so the menus are built before any signal is connected
// to it.
BenchWindow::BenchWindow(const ActivityInfo& info, QWidget* parent) : ActivityWindow(info, parent)
{
    setWindowFlag(Qt::FramelessWindowHint, true); // the bench opens maximised without a border
    // The surface first, then the frames and buttons: the order of the controls.
    m_view = new BenchView(form(), m_state, this);
    m_panel = new BenchPanel(form(), m_state, this);
    m_editing = new BenchEditing(m_state, *m_panel, *m_view, this);
    setDefaultButton(m_panel->validationButton());
    buildMenus();

    connect(m_view->table(), &Surface::paintRequested, this, &BenchWindow::fullRefresh);
    connect(m_view, &BenchView::measureEnded, this, &BenchWindow::fullRefresh);
    connect(m_panel, &BenchPanel::changed, this, &BenchWindow::fullRefresh);
    connect(m_panel, &BenchPanel::validationRequested, this, &BenchWindow::validate);
    connect(m_editing, &BenchEditing::changed, this, &BenchWindow::fullRefresh);
    connect(m_editing, &BenchEditing::dragged, this, &BenchWindow::dragRefresh);
}

void BenchWindow::buildMenus()
{
    QMenu* file = quitMenu();
    // Each entry is inserted just before the quit action, so the entries stand in the order of the
    // calls and quitting stays below them.
    auto fileEntry = [this, file](const QString& caption, const char* name) {
        auto* a = new QAction(caption, file);
        a->setObjectName(QString::fromUtf8(name));
        file->insertAction(quitAction(), a);
        return a;
    };
    connect(fileEntry(QStringLiteral("Nouveau"), "nouvea"), &QAction::triggered, this, &BenchWindow::resetBench);
    connect(fileEntry(QStringLiteral("Ouvrir"), "Ouvri"), &QAction::triggered, this, &BenchWindow::openScheme);
    connect(fileEntry(QStringLiteral("Enregistrer"), "enregistre"), &QAction::triggered, this,
            &BenchWindow::saveScheme);
    // The table is built through a function called on demand, so it describes the bench at that
    // moment and not as it was when the menu was made.
    DataActions::add(FigureActions::addToMenu(m_view->table(), file, quitAction()), [this] { return dataTable(); });
    quitAction()->setObjectName(QStringLiteral("Quitte"));

    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("menuoptions"));
    // Ties a checkable entry to one flag of the state through a pointer to member. It listens to
    // triggered, which setChecked does not emit: the refresh can therefore mark the entries from
    // the state without calling itself again.
    auto option = [this, options](const QString& caption, const char* name, bool BenchState::*flag) {
        QAction* a = options->addAction(caption);
        a->setObjectName(QString::fromUtf8(name));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, flag](bool marked) {
            m_state.*flag = marked;
            // Leaving automatic tracing restarts the step count at 0; otherwise etape would keep
            // the number of elements that the automatic chain last gave it.
            if (flag == &BenchState::traceautomatique && !marked)
                m_state.etape = 0;
            fullRefresh();
        });
        return a;
    };
    m_autoTracing = option(QStringLiteral("Tracé automatique des rayons"), "tracauto", &BenchState::traceautomatique);
    m_raysFromObject = option(QStringLiteral("Faire démarrer les rayons de A et B"), "Fairedemarrer",
                              &BenchState::departobjet);
    m_showDirection = option(QStringLiteral("Afficher le sens de propagation sur les rayons"), "affich",
                             &BenchState::sensrayons);
    m_singleColour = option(QStringLiteral("Couleur unique pour les rayons"), "coul", &BenchState::couleurunique);
    m_centredObject = option(QStringLiteral("Objet ABC centré sur l'axe"), "Objetcentre", &BenchState::objetABC);
    QAction* help = menuBar()->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("aide"));
    connectHelp(help, this, m_help, QStringLiteral("Aidebancoptique"));
}

void BenchWindow::load()
{
    const Surface* table = m_view->table();
    // Pixels per metre for a view 0.4 m high: a surface 400 high gives 1000.
    m_state.echellehauteur = table->scaleHeight() / (0.2 - (-0.2));
    // Set here, once, because resetValues leaves this distance alone.
    m_state.distanceretine = 0.125f;
    m_state.limiteecran = table->scaleWidth();
    m_view->load();
    keepScheme();
    resetBench();
}

// The values are restored before the ticks, so that a handler raised by a changing box already
// works on the reset state. The closing refresh then draws the final combination.
void BenchWindow::resetBench()
{
    resetValues(m_state, m_view->table()->scaleWidth(), m_view->table()->scaleHeight());
    setWindowTitle(kCaption);
    m_panel->resetTicks();
    fullRefresh();
}

void BenchWindow::validate() { m_editing->validate(); }

void BenchWindow::fullRefresh()
{
    BenchState& s = m_state;
    // Has to come first: the screen limit and the image chain below both read the boxes from the
    // state.
    m_panel->syncBoxes(); // step 1: rayonsdemandes and objetpresent derive from the boxes
    m_autoTracing->setChecked(s.traceautomatique);
    m_raysFromObject->setChecked(s.departobjet);
    m_showDirection->setChecked(s.sensrayons);
    m_singleColour->setChecked(s.couleurunique);
    m_centredObject->setChecked(s.objetABC);
    const double W = m_view->table()->scaleWidth();
    // Needs xmax different from xmin. A surface 1000 wide showing -1 to 1 m gives 500 pixels per
    // metre.
    s.echellebanc = W / (s.xmax - s.xmin);
    // Rays stop at the screen when it is placed, else at the right edge. At 500 pixels per metre
    // from xmin = -1, a screen at 0.6 m stops them at 800. It uses the scale set just above, so
    // the two lines cannot be swapped.
    s.limiteecran = s.boxes.check24 ? s.echellebanc * (s.positionecran - s.xmin) : W;
    m_panel->showPrecisions();
    // Must precede the redraw, which places the image letters and the figure from the chain's
    // results.
    computeImageChain(s);
    m_view->redraw();
    m_panel->showState();
    // The letters shown take their places in the reading order where they now stand.
    setReadingTabOrder(this);
}

// The short refresh works with the scales and limiteecran already in the state, and leaves the
// menu marks and the tab order as they are.
void BenchWindow::dragRefresh()
{
    m_panel->syncBoxes();
    computeImageChain(m_state);
    m_view->dragRedraw();
    m_panel->showDraggedValues();
}

Scheme BenchWindow::currentScheme() const
{
    const BenchState& s = m_state;
    Scheme out;
    const auto boxes = m_panel->schemeBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        out.boxes[i] = boxes[i]->isChecked() ? 1 : 0;
    // The order is the record's and must match both currentSettings and the indices read in
    // applySettings: four view bounds, vertical scale, object (5 and 6), three values per element
    // (7 to 15), screen (16). Doubles are narrowed to singles here, so a value such as 0.2 comes
    // back very slightly changed.
    out.singles = {float(s.xmin), float(s.xmax), float(s.ymin), float(s.ymax), float(s.echellehauteur),
                   float(s.abscisseA), float(s.tailleAB),
                   float(s.positionlentille[1]), float(s.focale[1]), float(s.rayonbord[1]),
                   float(s.positionlentille[2]), float(s.focale[2]), float(s.rayonbord[2]),
                   float(s.positionlentille[3]), float(s.focale[3]), float(s.rayonbord[3]),
                   float(s.positionecran)};
    out.objetpresent = s.objetpresent() ? 1 : 0;
    out.rayonsdemandes = s.rayonsdemandes() ? 1 : 0;
    // The record keeps 16 bits; clamping turns 40000 into 32767 instead of letting it wrap to a
    // negative step.
    out.etape = std::int16_t(std::clamp(s.etape, -32768, 32767));
    out.traceautomatique = s.traceautomatique;
    out.departobjet = s.departobjet;
    out.sensrayons = s.sensrayons;
    for (int i = 0; i < 3; ++i)
        out.colours[size_t(i)] = float(colourNumber(couleurrayon(s, i + 1)));
    out.couleurunique = s.couleurunique;
    return out;
}

// Widens the record into Settings, any nonzero flag counting as true, and hands it on so that
// files and settings share one way into the state.
void BenchWindow::applyScheme(const Scheme& in)
{
    Settings settings;
    for (size_t i = 0; i < in.boxes.size(); ++i)
        settings.boxes[i] = in.boxes[i] != 0;
    for (size_t i = 0; i < in.singles.size(); ++i)
        settings.singles[i] = in.singles[i];
    // objetpresent, rayonsdemandes and the colours are derived again by the refresh.
    settings.etape = in.etape;
    settings.traceautomatique = in.traceautomatique != 0;
    settings.departobjet = in.departobjet != 0;
    settings.sensrayons = in.sensrayons != 0;
    settings.couleurunique = in.couleurunique != 0;
    applySettings(settings);
}

BenchWindow::Settings BenchWindow::currentSettings() const
{
    const BenchState& s = m_state;
    Settings out;
    const auto boxes = m_panel->schemeBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        out.boxes[i] = boxes[i]->isChecked();
    // Same order as the singles of currentScheme, but without narrowing, so the doubles come back
    // unchanged through applySettings.
    out.singles = {s.xmin, s.xmax, s.ymin, s.ymax, s.echellehauteur, s.abscisseA, s.tailleAB,
                   s.positionlentille[1], s.focale[1], s.rayonbord[1],
                   s.positionlentille[2], s.focale[2], s.rayonbord[2],
                   s.positionlentille[3], s.focale[3], s.rayonbord[3], s.positionecran};
    out.etape = s.etape;
    out.traceautomatique = s.traceautomatique;
    out.departobjet = s.departobjet;
    out.sensrayons = s.sensrayons;
    out.couleurunique = s.couleurunique;
    return out;
}

void BenchWindow::applySettings(const Settings& in)
{
    // The boxes first, in record order: each change raises its own handler
    // (and refresh) on the state of that moment, with every cascade.
    const auto boxes = m_panel->schemeBoxes();
    // setChecked signals only a real change, so a box already in the wanted position raises no
    // handler. The values are written after this loop so that they replace whatever the handlers
    // changed in them.
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(in.boxes[i]);
    BenchState& s = m_state;
    const auto& v = in.singles;
    s.xmin = v[0];
    s.xmax = v[1];
    s.ymin = v[2];
    s.ymax = v[3];
    s.echellehauteur = v[4];
    s.abscisseA = v[5];
    s.tailleAB = v[6];
    for (int i = 0; i < 3; ++i) {
        // Three values per element from index 7: lens 1 takes 7 to 9, lens 2 takes 10 to 12, the
        // eye 13 to 15.
        s.positionlentille[size_t(i + 1)] = v[size_t(7 + 3 * i)];
        s.focale[size_t(i + 1)] = v[size_t(8 + 3 * i)];
        s.rayonbord[size_t(i + 1)] = v[size_t(9 + 3 * i)];
    }
    s.positionecran = v[16];
    // Holds only for manual tracing: with traceautomatique on, the next chain computation sets
    // etape to the number of elements.
    s.etape = in.etape;
    s.traceautomatique = in.traceautomatique;
    s.departobjet = in.departobjet;
    s.sensrayons = in.sensrayons;
    s.couleurunique = in.couleurunique;
}

void BenchWindow::openScheme()
{
    const QString path = dialogs().openPath(this, kSchemeFilter);
    if (!path.isEmpty()) {
        // The whole scheme is read and checked before anything is applied.
        QFile file(path);
        QByteArray bytes;
        // Reads at most one record's length, so anything beyond it in a longer file is never
        // looked at. If opening fails, bytes stays empty and goes through the same check as any
        // other content.
        if (file.open(QIODevice::ReadOnly))
            bytes = file.read(qint64(kRecordSize * kRecordCount));
        const SchemeReading r = readScheme(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(bytes.constData()), size_t(bytes.size())));
        if (r.scheme)
            applyScheme(*r.scheme);
        else
            ask(kNotAScheme, Buttons::Ok, QStringLiteral("Ouvrir"));
    }
    // Runs even after a cancelled dialog or a refused file; after an accepted one it is what
    // brings the final values to the screen.
    fullRefresh();
}

void BenchWindow::saveScheme()
{
    const QString path = dialogs().savePath(this, kSchemeFilter);
    if (path.isEmpty())
        return;
    // Written whole or not at all: a failed save never leaves half a scheme.
    const std::vector<std::uint8_t> bytes = writeScheme(currentScheme());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that replaces the target only at commit. The chain of
    // conditions stops at the first failure, so a short write never reaches commit and an existing
    // file keeps its content.
    const bool ok = file.open(QIODevice::WriteOnly) &&
                    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) ==
                        qint64(bytes.size()) &&
                    file.commit();
    if (!ok)
        ask(kNotSaved, Buttons::Ok, QStringLiteral("Enregistrer"));
}

DataTable BenchWindow::dataTable() const
{
    const BenchState& s = m_state;
    DataSeries elements(QStringLiteral("Éléments"), {{QStringLiteral("Élément"), {}, true},
                                                     {QStringLiteral("Position"), QStringLiteral("m")},
                                                     {QStringLiteral("Focale"), QStringLiteral("m")}});
    // In the chain's order: by abscissa, equal ones as lens 1, lens 2, eye.
    std::vector<int> on;
    for (int i = 1; i <= kElements; ++i)
        if (s.boxes.checklentille[size_t(i)])
            on.push_back(i);
    // With lens 1 and lens 2 both at 0.5 m, the stable sort keeps lens 1 first, since the list was
    // filled by increasing identity.
    std::stable_sort(on.begin(), on.end(), [&s](int a, int b) {
        return s.positionlentille[size_t(a)] < s.positionlentille[size_t(b)];
    });
    for (int i : on) {
        const double f = s.focale[size_t(i)];
        const QString kind = i == 3 ? QStringLiteral("Cristallin")
                                    : QStringLiteral("Lentille %1 (%2)")
                                          .arg(i)
                                          .arg(f < 0 ? QStringLiteral("divergente") : QStringLiteral("convergente"));
        elements.append({s.positionlentille[size_t(i)], f}, {kind});
    }
    DataSeries images(QStringLiteral("Images"), {{QStringLiteral("Image"), {}, true},
                                                 {QStringLiteral("Position"), QStringLiteral("m")},
                                                 {QStringLiteral("Taille"), QStringLiteral("m")},
                                                 {QStringLiteral("Grandissement")}});
    // With neither AB nor an object at infinity, the image series keeps its columns but has no
    // rows.
    if (s.objetpresent()) {
        // The chain as last computed; an object at infinity has no size to
        // compare with, and an image "at infinity" (the bench draws it at
        // 1000 m) has neither position nor size.
        BenchState chain = s;
        // Computed on a copy because the computation writes into the state, etape included, and
        // this method is const.
        computeImageChain(chain);
        // A finite AB is needed for both the object's own row and the magnifications.
        const bool sized = s.boxes.check10 && !s.boxes.check17;
        if (sized)
            images.append({chain.ximage[0], chain.yimage[0], 1.0}, {QStringLiteral("AB (objet)")});
        // Magnification is taken from the object, not from the preceding image: an object of 0.05
        // m and an image of -0.1 m give -2, inverted and twice as large.
        for (int j = 1; j <= chain.nbelements; ++j) {
            // One arg call fills both places, so j = 2 gives A2B2.
            const QString name = QStringLiteral("A%1B%1").arg(j);
            const double nan = std::nan("");
            if (chain.ximage[size_t(j)] == kDistanceInfinie)
                images.append({nan, nan, nan}, {name + QStringLiteral(" (à l'infini)")});
            else
                images.append({chain.ximage[size_t(j)], chain.yimage[size_t(j)],
                               sized ? chain.yimage[size_t(j)] / chain.yimage[0] : nan},
                              {name});
        }
    }
    return DataTable({elements, images});
}

} // namespace soravel
