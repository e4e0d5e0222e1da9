#include "optics/bench/bench_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "shell/number_format.h"
#include "shell/controls.h"
#include "shell/fonts.h"
#include "shell/surface.h"

namespace soravel {

using namespace optics;

namespace {

// --- Constants of the window -------------------------------------------------
const QString kCaption = QStringLiteral("Simulation d'un banc d'optique");
const QColor kRaysFrame(192, 255, 192);
const QColor kElementsFrame(128, 255, 128);
const QColor kOrange(255, 128, 0);
// Rows of the element columns, twips from the frame's top.
constexpr double kColumnWidth = 2340;
constexpr double kRowTop = 560;
constexpr double kRowStep = 800;


} // namespace

BenchWindow::BenchWindow(const ActivityInfo& info, QWidget* parent) : ActivityWindow(info, parent)
{
    setWindowFlag(Qt::FramelessWindowHint, true); // the bench opens maximised without a border
    buildSurface();
    buildRaysFrame();
    buildPointsFrame();
    buildElementsFrame();
    buildAxisFrame();
    buildButtons();
    buildMenus();
    connectBoxes();
    connectEditing();
}

QCheckBox* BenchWindow::box(QWidget* parent, const QString& caption, const QString& name)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    b->setAccessibleName(caption.trimmed());
    return b;
}

void BenchWindow::tick(QCheckBox* b, bool on) { b->setChecked(on); }

void BenchWindow::buildSurface()
{
    m_tableau = new Surface(QSizeF(15015, 5175), true, form());
    m_tableau->setObjectName(QStringLiteral("Tableau"));
    m_tableau->setAccessibleName(QStringLiteral("Banc d'optique"));
    m_tableau->setBackgroundColor(Qt::white);
    m_tableau->setCursor(Qt::CrossCursor);
    form()->place(m_tableau, {0, 0, 15015, 5175});
    connect(m_tableau, &Surface::paintRequested, this, &BenchWindow::fullRefresh);

    const QFont letters = designFont(QStringLiteral("Times New Roman"), 8.25, true);
    auto letter = [this, &letters](const QString& caption, const QString& name) {
        SceneLabel* l = m_tableau->addLabel(caption);
        l->setObjectName(name);
        l->setDesignFont(letters);
        l->hide();
        return l;
    };
    m_alabel = letter(QStringLiteral("A"), QStringLiteral("Alabel"));
    m_blabel = letter(QStringLiteral("B"), QStringLiteral("Blabel"));
    m_clabel = letter(QStringLiteral("C"), QStringLiteral("Clabel"));
    for (int i = 1; i <= kElements; ++i) {
        const QString n = QString::number(i);
        const auto k = size_t(i);
        m_olabel[k] = letter(QStringLiteral("O") + n, QStringLiteral("Olabel(%1)").arg(i));
        m_flabel[k] = letter(QStringLiteral("F") + n, QStringLiteral("Flabel(%1)").arg(i));
        m_fplabel[k] = letter(QStringLiteral("F'") + n, QStringLiteral("Fplabel(%1)").arg(i));
        m_aimagelabel[k] = letter(QStringLiteral("A") + n, QStringLiteral("Aimagelabel(%1)").arg(i));
        m_bimagelabel[k] = letter(QStringLiteral("B") + n, QStringLiteral("Bimagelabel(%1)").arg(i));
        m_cimagelabel[k] = letter(QStringLiteral("C") + n, QStringLiteral("Cimagelabel(%1)").arg(i));
    }
    for (int i = 0; i <= kNbGraduations; ++i) {
        SceneLabel* g = m_tableau->addLabel(QString());
        g->setObjectName(QStringLiteral("gradulabel(%1)").arg(i));
        g->setDesignFont(designFont(QStringLiteral("MS Serif"), 6, i == 0));
        g->hide();
        m_gradulabel[size_t(i)] = g;
    }
    const QFont serif = designFont(QStringLiteral("MS Serif"), 8.25);
    auto boxed = [this, &serif](const QString& caption, const QString& name) {
        SceneLabel* l = m_tableau->addLabel(caption);
        l->setObjectName(name);
        l->setDesignFont(serif);
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Base));
        l->setPalette(p);
        l->hide();
        return l;
    };
    m_ecranlabel = boxed(QStringLiteral("Ecran "), QStringLiteral("ecranlabel"));
    m_retinelabel = boxed(QStringLiteral("Rétine"), QStringLiteral("retinelabel"));
    m_cristallinlabel = boxed(QStringLiteral("Cristallin"), QStringLiteral("cristallinLabel"));
    m_senslabel = m_tableau->addLabel(QStringLiteral("Sens de propagation"));
    m_senslabel->setObjectName(QStringLiteral("Senslabel"));
    m_senslabel->setDesignFont(sansSerif(9.75));
    m_senslabel->hide();
    m_curseur = m_tableau->addReadout(QStringLiteral("curseur"));
}

void BenchWindow::buildRaysFrame()
{
    auto* frame = new Frame(QStringLiteral("Tracé des rayons"), form());
    frame->setObjectName(QStringLiteral("FrameRayons"));
    frame->setBackground(kRaysFrame);
    form()->place(frame, {60, 5220, 4260, 2280});
    const std::pair<int, const char*> rows[] = {
        {1, "Issus de A et s'appuyant sur la lentille"}, {2, "Issu de B et passant par le centre optique"},
        {3, "Issu de B et passant par le foyer objet"},  {4, "Issu de B et parallèle à l'axe"},
        {5, "Issus de B et s'appuyant sur la lentille "}, {18, "Objet virtuel"},
        {14, "Images virtuelles"},                        {6, "Tout sélectionner"},
    };
    double y = 240;
    for (const auto& [n, caption] : rows) {
        m_check[size_t(n)] = box(frame, QString::fromUtf8(caption), QStringLiteral("Check%1").arg(n));
        frame->place(m_check[size_t(n)], {120, y, 4020, 240});
        y += 250;
    }
    m_check[6]->setAccessibleName(QStringLiteral("Tout sélectionner: Tracé des rayons"));
}

void BenchWindow::buildPointsFrame()
{
    auto* frame = new Frame(QStringLiteral("Points particuliers et images"), form());
    frame->setObjectName(QStringLiteral("FramePoints"));
    frame->setBackground(kRaysFrame);
    form()->place(frame, {60, 7530, 4260, 2790});
    const std::pair<int, const char*> rows[] = {
        {8, "Afficher A et B"},           {11, "Afficher les centres optiques"}, {12, "Afficher les foyers objets"},
        {13, "Afficher les foyers images"}, {15, "Afficher les flèches images"},  {16, "Tout sélectionner"},
    };
    double y = 240;
    for (const auto& [n, caption] : rows) {
        m_check[size_t(n)] = box(frame, QString::fromUtf8(caption), QStringLiteral("Check%1").arg(n));
        frame->place(m_check[size_t(n)], {120, y, 4020, 240});
        y += 250;
    }
    m_check[16]->setAccessibleName(QStringLiteral("Tout sélectionner: Points particuliers et images"));
    struct ImageRow {
        const char* caption;
        const char* name;
        std::array<QCheckBox*, 4>* boxes;
    };
    const ImageRow imageRows[] = {{"Afficher les images de A:", "Check20", &m_check20},
                                  {"Afficher les images de B:", "Check9", &m_check9},
                                  {"Afficher les images de C:", "Check21", &m_check21}};
    y += 20;
    for (const auto& row : imageRows) {
        auto* l = new QLabel(QString::fromUtf8(row.caption), frame);
        frame->place(l, {120, y + 15, 2280, 225});
        if (row.boxes == &m_check21) {
            l->setObjectName(QStringLiteral("LabelobjetC"));
            m_labelObjetC = l;
        }
        for (int j = 1; j <= 3; ++j) {
            QCheckBox* b = box(frame, QString::number(j), QStringLiteral("%1(%2)").arg(row.name).arg(j));
            b->setAccessibleName(QString::fromUtf8(row.caption) + QStringLiteral(" ") + QString::number(j));
            frame->place(b, {2460 + (j - 1) * 540.0, y, 480, 240});
            (*row.boxes)[size_t(j)] = b;
        }
        y += 330;
    }
}

QLineEdit* BenchWindow::valueRow(Frame* frame, QPointF at, const QString& caption, const QString& accessible,
                                 const char* name, const char* unit, PlusMinus* buttons, const char* minusName,
                                 const char* plusName)
{
    auto* l = new QLabel(caption, frame);
    frame->place(l, {at.x(), at.y(), kColumnWidth - 120, 210});
    auto* edit = new QLineEdit(frame);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setAccessibleName(accessible);
    frame->place(edit, {at.x(), at.y() + 215, 960, 285});
    auto* u = new QLabel(QString::fromUtf8(unit), frame);
    frame->place(u, {at.x() + 990, at.y() + 255, 300, 210});
    if (buttons) {
        buttons->minus = new QPushButton(QStringLiteral("-"), frame);
        buttons->minus->setObjectName(QString::fromUtf8(minusName));
        buttons->minus->setAccessibleName(QStringLiteral("- ") + accessible);
        frame->place(buttons->minus, {at.x() + 1290, at.y() + 215, 330, 285});
        buttons->plus = new QPushButton(QStringLiteral("+"), frame);
        buttons->plus->setObjectName(QString::fromUtf8(plusName));
        buttons->plus->setAccessibleName(QStringLiteral("+ ") + accessible);
        frame->place(buttons->plus, {at.x() + 1650, at.y() + 215, 330, 285});
    }
    return edit;
}

void BenchWindow::buildElementsFrame()
{
    auto* frame = new Frame(QStringLiteral("Lentilles - objet - oeil - écran "), form());
    frame->setObjectName(QStringLiteral("FrameElements"));
    frame->setBackground(kElementsFrame);
    form()->place(frame, {5760, 5220, 9420, 3540});

    for (int i = 1; i <= 2; ++i) {
        const auto k = size_t(i);
        const double x = 120 + (i - 1) * kColumnWidth;
        const QString element = QStringLiteral("Lentille %1").arg(i);
        m_checklentille[k] = box(frame, element, QStringLiteral("Checklentille(%1)").arg(i));
        frame->place(m_checklentille[k], {x, 240, 2000, 255});
        const QByteArray n = QByteArray::number(i);
        m_tfocale[k] = valueRow(frame, {x, kRowTop}, QStringLiteral("Focale:"), QStringLiteral("Focale: ") + element,
                                "tfocale(" + n + ")", "m", &m_foc[k], "moinsfoc(" + n + ")", "plusfoc(" + n + ")");
        m_position[k] = valueRow(frame, {x, kRowTop + kRowStep}, QStringLiteral("Position:"),
                                 QStringLiteral("Position: ") + element, "position(" + n + ")", "m", &m_pos[k],
                                 "moinspos(" + n + ")", "pluspos(" + n + ")");
        m_rayonlentille[k] = valueRow(frame, {x, kRowTop + 2 * kRowStep}, QStringLiteral("Rayon:"),
                                      QStringLiteral("Rayon: ") + element, "Rayonlentille(" + n + ")", "m",
                                      &m_rayon[k], "moinsrayonl(" + n + ")", "plusrayonl(" + n + ")");
    }

    const double xe = 120 + 2 * kColumnWidth;
    m_checklentille[3] = box(frame, QStringLiteral("Oeil"), QStringLiteral("Checklentille(3)"));
    frame->place(m_checklentille[3], {xe, 240, 2000, 255});
    m_tfocale[3] = valueRow(frame, {xe, kRowTop}, QStringLiteral("Focale cristallin"),
                            QStringLiteral("Focale cristallin"), "tfocale(3)", "m", &m_foc[3], "moinsfoc(3)",
                            "plusfoc(3)");
    m_position[3] = valueRow(frame, {xe, kRowTop + kRowStep}, QStringLiteral("Position cristallin"),
                             QStringLiteral("Position cristallin"), "position(3)", "m", &m_pos[3], "moinspos(3)",
                             "pluspos(3)");
    m_crisret = valueRow(frame, {xe, kRowTop + 2 * kRowStep}, QStringLiteral("Distance cristallin-rétine"),
                         QStringLiteral("Distance cristallin-rétine"), "crisret", "m", &m_crisretButtons,
                         "moinscrisret", "pluscrisret");
    // The eye's rim radius has a text box of its own, never shown (it carries
    // the value through "VALIDATION").
    m_rayonlentille[3] = new QLineEdit(frame);
    m_rayonlentille[3]->setObjectName(QStringLiteral("Rayonlentille(3)"));
    m_rayonlentille[3]->setAccessibleName(QStringLiteral("Rayon: Oeil"));
    m_rayonlentille[3]->hide();
    m_rayon[3].minus = new QPushButton(QStringLiteral("-"), frame);
    m_rayon[3].minus->setObjectName(QStringLiteral("moinsrayonl(3)"));
    m_rayon[3].minus->hide();
    m_rayon[3].plus = new QPushButton(QStringLiteral("+"), frame);
    m_rayon[3].plus->setObjectName(QStringLiteral("plusrayonl(3)"));
    m_rayon[3].plus->hide();

    const double xo = 120 + 3 * kColumnWidth;
    m_check[10] = box(frame, QStringLiteral("Objet AB"), QStringLiteral("Check10"));
    frame->place(m_check[10], {xo, 240, 2000, 255});
    m_tailleobjet = valueRow(frame, {xo, kRowTop}, QStringLiteral("Taille:"), QStringLiteral("Taille: Objet"),
                             "tailleobjet", "m", &m_taille, "moinstaille", "plustaille");
    m_positionobjet = valueRow(frame, {xo, kRowTop + kRowStep}, QStringLiteral("Position:"),
                               QStringLiteral("Position: Objet"), "positionobjet", "m", &m_posAB, "moinsposAB",
                               "plusposAB");
    m_check[17] = box(frame, QStringLiteral("Objet à l'infini"), QStringLiteral("Check17"));
    frame->place(m_check[17], {xo, kRowTop + 2 * kRowStep - 20, 2000, 255});
    m_tetatext = valueRow(frame, {xo, kRowTop + 2 * kRowStep + 260}, QStringLiteral("Inclinaison:"),
                          QStringLiteral("Inclinaison:"), "tetaText", "rad", &m_inclinaison, "Command1", "Command2");
    m_tetatext->setEnabled(false); // display only
    // The inclination buttons work only while the object is at infinity.
    m_inclinaison.minus->setEnabled(false);
    m_inclinaison.plus->setEnabled(false);

    m_check[24] = box(frame, QStringLiteral("Placer un écran "), QStringLiteral("Check24"));
    frame->place(m_check[24], {120, 3000, 1700, 255});
    m_ecrantext = valueRow(frame, {1900, 2790}, QStringLiteral("Position:"), QStringLiteral("Position: Ecran"),
                           "ecrantext", "m", &m_posEcran, "moinsposecran", "plusposecran");

    for (QLineEdit* e : {m_tfocale[1], m_tfocale[2], m_tfocale[3], m_position[1], m_position[2], m_position[3],
                         m_rayonlentille[1], m_rayonlentille[2], m_crisret, m_tailleobjet, m_positionobjet,
                         m_ecrantext})
        e->setEnabled(false);
}

void BenchWindow::buildAxisFrame()
{
    auto* frame = new Frame(QStringLiteral("Axe et échelle"), form());
    frame->setObjectName(QStringLiteral("FrameAxe"));
    frame->setBackground(kElementsFrame);
    form()->place(frame, {5760, 8820, 9420, 1500});
    m_check[19] = box(frame, QStringLiteral("Tracer l'axe orienté"), QStringLiteral("Check19"));
    frame->place(m_check[19], {120, 300, 2300, 255});
    m_check[7] = box(frame, QStringLiteral("Afficher les graduations"), QStringLiteral("Check7"));
    frame->place(m_check[7], {120, 700, 2300, 255});

    auto labelled = [frame](const QString& caption, QRectF labelRect, QRectF editRect, const char* name,
                            QPointF unitAt) {
        auto* l = new QLabel(caption, frame);
        frame->place(l, labelRect);
        auto* e = new QLineEdit(frame);
        e->setObjectName(QString::fromUtf8(name));
        e->setAccessibleName(caption);
        e->setEnabled(false);
        frame->place(e, editRect);
        auto* u = new QLabel(QStringLiteral("m"), frame);
        frame->place(u, {unitAt, QSizeF(200, 210)});
        return e;
    };
    m_xmintext = labelled(QStringLiteral("Xmin="), {2640, 300, 600, 210}, {3240, 255, 960, 285}, "Xmintext",
                          {4230, 295});
    m_xmaxtext = labelled(QStringLiteral("Xmax="), {2640, 700, 600, 210}, {3240, 655, 960, 285}, "Xmaxtext",
                          {4230, 695});

    auto* zoom = new QLabel(QStringLiteral("Zoom vertical"), frame);
    frame->place(zoom, {4800, 300, 1300, 210});
    m_zoom.minus = new QPushButton(QStringLiteral("-"), frame);
    m_zoom.minus->setObjectName(QStringLiteral("moinsky"));
    m_zoom.minus->setAccessibleName(QStringLiteral("- Zoom vertical"));
    frame->place(m_zoom.minus, {4800, 620, 450, 330});
    m_zoom.plus = new QPushButton(QStringLiteral("+"), frame);
    m_zoom.plus->setObjectName(QStringLiteral("plusky"));
    m_zoom.plus->setAccessibleName(QStringLiteral("+ Zoom vertical"));
    frame->place(m_zoom.plus, {5310, 620, 450, 330});

    auto* precision = new QLabel(QStringLiteral("Précision :"), frame);
    frame->place(precision, {6360, 300, 1000, 210});
    m_comboxpas = new QComboBox(frame);
    m_comboxpas->setObjectName(QStringLiteral("Comboxpas"));
    m_comboxpas->setAccessibleName(QStringLiteral("Précision :"));
    m_comboxpas->setEditable(true);
    m_comboxpas->lineEdit()->setReadOnly(true); // shows the step; items are chosen, not typed
    m_comboxpas->setEnabled(false);
    frame->place(m_comboxpas, {6360, 600, 1380, 330});
    auto* unit = new QLabel(QStringLiteral("m"), frame);
    frame->place(unit, {7800, 650, 200, 210});
}

void BenchWindow::buildButtons()
{
    auto orange = [this](const QString& caption, const char* name, double top) {
        QPushButton* b = makeColouredButton(caption, QString::fromUtf8(name), kOrange, form());
        form()->place(b, {4440, top, 1215, 495});
        return b;
    };
    m_retour = orange(QStringLiteral("< Retour"), "Retour", 6000);
    m_suivant = orange(QStringLiteral("Suivant >"), "Suivant", 6720);
    m_valider = orange(QStringLiteral("VALIDATION"), "valider", 8400);
    setDefaultButton(m_valider);

    // Tracing one element at a time.
    connect(m_suivant, &QPushButton::clicked, this, [this] {
        m_state.etape = std::min(m_state.etape + 1, m_state.nbelements);
        fullRefresh();
    });
    connect(m_retour, &QPushButton::clicked, this, [this] {
        m_state.etape = std::max(m_state.etape - 1, 0);
        fullRefresh();
    });
}

void BenchWindow::buildMenus()
{
    QMenu* file = quitMenu();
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
    quitAction()->setObjectName(QStringLiteral("Quitte"));

    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    auto option = [this, options](const QString& caption, const char* name, bool BenchState::*flag) {
        QAction* a = options->addAction(caption);
        a->setObjectName(QString::fromUtf8(name));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, flag](bool marked) {
            m_state.*flag = marked;
            if (flag == &BenchState::traceautomatique && !marked)
                m_state.etape = 0;
            fullRefresh();
        });
        return a;
    };
    m_tracauto = option(QStringLiteral("Tracé automatique des rayons"), "tracauto", &BenchState::traceautomatique);
    m_fairedemarrer = option(QStringLiteral("Faire démarrer les rayons de A et B"), "Fairedemarrer",
                             &BenchState::departobjet);
    m_affich = option(QStringLiteral("Afficher le sens de propagation sur les rayons"), "affich",
                      &BenchState::sensrayons);
    m_coul = option(QStringLiteral("Couleur unique pour les rayons"), "coul", &BenchState::couleurunique);
    m_objetcentre = option(QStringLiteral("Objet ABC centré sur l'axe"), "Objetcentre", &BenchState::objetABC);
    QAction* help = menuBar()->addAction(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("aide"));
}

void BenchWindow::connectBoxes()
{
    auto onToggle = [this](QCheckBox* b, auto handler) { connect(b, &QCheckBox::toggled, this, handler); };
    auto refreshOnly = [this](bool) { fullRefresh(); };
    for (int i = 1; i <= kElements; ++i)
        onToggle(m_checklentille[size_t(i)], refreshOnly);
    for (int n : {19, 7, 24})
        onToggle(m_check[size_t(n)], refreshOnly);

    onToggle(m_check[10], [this](bool on) {
        if (on) {
            m_state.abscisseA = m_state.abscisseAsauvee;
            m_state.tailleAB = m_state.tailleABsauvee;
            tick(m_check[17], false);
            tick(m_check[8], true);
            m_inclinaison.minus->setEnabled(false);
            m_inclinaison.plus->setEnabled(false);
        }
        fullRefresh();
    });
    onToggle(m_check[17], [this](bool on) {
        if (on) {
            m_state.abscisseAsauvee = m_state.abscisseA;
            m_state.tailleABsauvee = m_state.tailleAB;
            tick(m_check[10], false);
            m_state.abscisseA = -kDistanceInfinie;
            m_state.tailleAB = kDistanceInfinie / 10;
            m_state.inclinaison = float(-m_state.tailleAB / m_state.abscisseA);
        } else {
            m_state.abscisseA = m_state.abscisseAsauvee;
            m_state.tailleAB = m_state.tailleABsauvee;
        }
        m_inclinaison.minus->setEnabled(on);
        m_inclinaison.plus->setEnabled(on);
        fullRefresh();
    });
    for (int n = 1; n <= 5; ++n) {
        onToggle(m_check[size_t(n)], [this](bool on) {
            if (!m_state.traceautomatique)
                m_state.etape = 0;
            if (!on)
                tick(m_check[6], false);
            fullRefresh();
        });
    }
    for (int n : {14, 18}) {
        onToggle(m_check[size_t(n)], [this](bool on) {
            if (!on)
                tick(m_check[6], false);
            fullRefresh();
        });
    }
    onToggle(m_check[6], [this](bool on) {
        if (on)
            for (int n : {1, 2, 3, 4, 5, 14, 18})
                tick(m_check[size_t(n)], true);
        fullRefresh();
    });
    auto pointBox = [this](bool on) {
        if (!on)
            tick(m_check[16], false);
        fullRefresh();
    };
    for (int n : {8, 11, 12, 13, 15})
        onToggle(m_check[size_t(n)], pointBox);
    for (int j = 1; j <= 3; ++j)
        for (QCheckBox* b : {m_check20[size_t(j)], m_check9[size_t(j)], m_check21[size_t(j)]})
            onToggle(b, pointBox);
    onToggle(m_check[16], [this](bool on) {
        if (on) {
            for (int n : {8, 11, 12, 13, 15})
                tick(m_check[size_t(n)], true);
            for (int j = 1; j <= 3; ++j)
                for (QCheckBox* b : {m_check20[size_t(j)], m_check9[size_t(j)], m_check21[size_t(j)]})
                    tick(b, true);
        }
        fullRefresh();
    });
}

void BenchWindow::load()
{
    const double H = m_tableau->scaleHeight();
    m_state.echellehauteur = H / (0.2 - (-0.2));
    m_state.distanceretine = 0.125f;
    m_state.limiteecran = m_tableau->scaleWidth();
    // Just below the axis; the tops of O, F and F' never change afterwards.
    for (int i = 1; i <= kElements; ++i) {
        for (SceneLabel* l : {m_olabel[size_t(i)], m_flabel[size_t(i)], m_fplabel[size_t(i)],
                              m_aimagelabel[size_t(i)]})
            l->moveTo({l->position().x(), H / 2 + l->designSize().height() / 4});
    }
    m_alabel->moveTo({m_alabel->position().x(), H / 2 + m_alabel->designSize().height() / 4});
    for (SceneLabel* g : m_gradulabel) {
        QPalette p = g->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        g->setPalette(p);
    }
    resetBench();
}

void BenchWindow::resetBench()
{
    resetValues(m_state, m_tableau->scaleWidth(), m_tableau->scaleHeight());
    setWindowTitle(kCaption);
    // Each box changed raises its own handler, as a click would.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 14, 15, 16, 17, 18, 19, 24})
        tick(m_check[size_t(n)], false);
    for (int i = 1; i <= kElements; ++i)
        tick(m_checklentille[size_t(i)], false);
    for (int j = 1; j <= 3; ++j) {
        tick(m_check9[size_t(j)], false);
        tick(m_check20[size_t(j)], false);
    }
    for (int n : {11, 12, 13})
        tick(m_check[size_t(n)], true);
    fullRefresh();
}

void BenchWindow::syncBoxes()
{
    BenchBoxes& b = m_state.boxes;
    auto on = [this](int n) { return m_check[size_t(n)]->isChecked(); };
    for (int i = 1; i <= 3; ++i) {
        b.checklentille[size_t(i)] = m_checklentille[size_t(i)]->isChecked();
        b.check9[size_t(i)] = m_check9[size_t(i)]->isChecked();
        b.check20[size_t(i)] = m_check20[size_t(i)]->isChecked();
        b.check21[size_t(i)] = m_check21[size_t(i)]->isChecked();
    }
    b.check1 = on(1);
    b.check2 = on(2);
    b.check3 = on(3);
    b.check4 = on(4);
    b.check5 = on(5);
    b.check6 = on(6);
    b.check7 = on(7);
    b.check8 = on(8);
    b.check10 = on(10);
    b.check11 = on(11);
    b.check12 = on(12);
    b.check13 = on(13);
    b.check14 = on(14);
    b.check15 = on(15);
    b.check16 = on(16);
    b.check17 = on(17);
    b.check18 = on(18);
    b.check19 = on(19);
    b.check24 = on(24);
}

void BenchWindow::refreshPrecisionList()
{
    const double span = m_state.xmax - m_state.xmin;
    m_comboxpas->clear();
    for (double d : {10.0, 100.0, 1000.0})
        m_comboxpas->addItem(numberQText(span / d));
    m_comboxpas->setEditText(numberQText(m_state.precision));
}

void BenchWindow::fullRefresh()
{
    BenchState& s = m_state;
    syncBoxes(); // step 1: rayonsdemandes and objetpresent derive from the boxes
    m_tracauto->setChecked(s.traceautomatique);
    m_fairedemarrer->setChecked(s.departobjet);
    m_affich->setChecked(s.sensrayons);
    m_coul->setChecked(s.couleurunique);
    m_objetcentre->setChecked(s.objetABC);
    const double W = m_tableau->scaleWidth();
    s.echellebanc = W / (s.xmax - s.xmin);
    s.limiteecran = s.boxes.check24 ? s.echellebanc * (s.positionecran - s.xmin) : W;
    refreshPrecisionList();
    computeImageChain(s);
    hideSurfaceLabels();
    m_tableau->cls();
    placeLabelsAndMarkers();
    drawFigure();
    updatePanel();
    updateImageBoxes();
}

void BenchWindow::hideSurfaceLabels()
{
    for (int i = 0; i < kNbGraduations; ++i)
        m_gradulabel[size_t(i)]->hide();
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        for (SceneLabel* l : {m_olabel[k], m_flabel[k], m_fplabel[k], m_aimagelabel[k], m_bimagelabel[k],
                              m_cimagelabel[k]})
            l->hide();
    }
    for (SceneLabel* l : {m_alabel, m_blabel, m_clabel, m_ecranlabel, m_retinelabel, m_cristallinlabel})
        l->hide();
}

void BenchWindow::updatePanel()
{
    const BenchState& s = m_state;
    const BenchBoxes& b = s.boxes;
    auto show = [](QLineEdit* e, bool enabled, const QString& t) {
        e->setEnabled(enabled);
        e->setText(t);
    };
    auto enable = [](const PlusMinus& p, bool on) {
        p.minus->setEnabled(on);
        p.plus->setEnabled(on);
    };
    show(m_xmintext, b.check19, b.check19 ? numberQText(s.xmin) : QString());
    show(m_xmaxtext, b.check19, b.check19 ? numberQText(s.xmax) : QString());
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        const bool on = b.checklentille[k];
        show(m_tfocale[k], on, on ? roundedText(s.focale[k], 3) : QString());
        show(m_position[k], on, on ? roundedText(s.positionlentille[k], 3) : QString());
        m_rayonlentille[k]->setEnabled(on);
        if (on)
            m_rayonlentille[k]->setText(roundedText(s.rayonbord[k], 3)); // kept when switched off
        enable(m_foc[k], on);
        enable(m_pos[k], on);
        enable(m_rayon[k], on);
        m_precisionEnabledOnce = m_precisionEnabledOnce || on;
    }
    show(m_crisret, b.checklentille[3], b.checklentille[3] ? roundedText(s.distanceretine, 3) : QString());
    enable(m_crisretButtons, b.checklentille[3]);
    if (b.check10) {
        show(m_tailleobjet, true, roundedText(s.tailleAB, 4));
        show(m_positionobjet, true, roundedText(s.abscisseA, 4));
        m_precisionEnabledOnce = true;
    } else {
        show(m_tailleobjet, false, QString());
        show(m_positionobjet, false, QString());
    }
    enable(m_taille, b.check10);
    enable(m_posAB, b.check10);
    if (b.check17) {
        show(m_tailleobjet, true, QStringLiteral("infini"));
        show(m_positionobjet, true, QStringLiteral("infini"));
        m_tetatext->setText(roundedText(s.inclinaison, 4));
    } else {
        m_tetatext->setText(QString());
    }
    show(m_ecrantext, b.check24, b.check24 ? roundedText(s.positionecran, 3) : QString());
    enable(m_posEcran, b.check24);
    m_comboxpas->setEnabled(m_precisionEnabledOnce); // once enabled, stays enabled
}

void BenchWindow::updateImageBoxes()
{
    for (int j = 1; j <= 3; ++j) {
        m_check20[size_t(j)]->hide();
        m_check9[size_t(j)]->hide();
        m_check21[size_t(j)]->hide();
    }
    m_labelObjetC->hide();
    for (int j = 1; j <= m_state.nbelements; ++j) {
        m_check20[size_t(j)]->show();
        m_check9[size_t(j)]->show();
        if (m_state.objetABC) {
            m_check21[size_t(j)]->show();
            m_labelObjetC->show();
        }
    }
}

QPushButton* BenchWindow::button(const QString& name) const { return findChild<QPushButton*>(name); }
SceneLabel* BenchWindow::label(const QString& name) const { return m_tableau->findChild<SceneLabel*>(name); }
QAction* BenchWindow::option(const QString& name) const { return findChild<QAction*>(name); }

} // namespace soravel
