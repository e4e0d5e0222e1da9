// Editing the bench: the plus and minus buttons, "VALIDATION", the précision
// list, measuring with the mouse, dragging the letters, and scheme files.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <cmath>

#include "optics/bench/bench_window.h"
#include "shell/number_format.h"
#include "shell/surface.h"

namespace soravel {

using namespace optics;

namespace {
const QString kSchemeFilter = QStringLiteral("*.opt (*.opt)");
const QString kNotAScheme = QStringLiteral("Ce fichier n'est pas un schéma de banc d'optique : il n'a pas été ouvert.");
const QString kNotSaved = QStringLiteral("Le schéma n'a pas pu être enregistré dans ce fichier.");
constexpr double kInclinationStep = kDistanceInfinie / 100; // tailleAB step of the object at infinity


// Reads a box into `field`; a number too large for a double keeps the previous value.
void readInto(const QLineEdit* box, double& field)
{
    const NumberReading r = numberReading(box->text().toStdString());
    if (r.fits)
        field = r.value;
}

int colourNumber(Rgb c) { return c.r + 256 * c.g + 65536 * c.b; }
} // namespace

void BenchWindow::connectEditing()
{
    BenchState& s = m_state;
    auto onClick = [this](QPushButton* b, auto change) {
        connect(b, &QPushButton::clicked, this, [this, change] {
            change();
            fullRefresh();
        });
    };
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        // The eye's focal length stays at most the retina distance and, by the
        // buttons, above half of it, whatever element was stepped.
        onClick(m_foc[k].plus, [&s, k] {
            s.focale[k] += s.precision;
            if (s.focale[3] > s.distanceretine)
                s.focale[3] -= s.precision;
        });
        onClick(m_foc[k].minus, [&s, k] {
            s.focale[k] -= s.precision;
            if (s.focale[3] <= s.distanceretine / 2.0)
                s.focale[3] += s.precision;
        });
        onClick(m_pos[k].plus, [&s, k] { s.positionlentille[k] += s.precision; });
        onClick(m_pos[k].minus, [&s, k] { s.positionlentille[k] -= s.precision; });
        onClick(m_rayon[k].plus, [&s, k] { s.rayonbord[k] *= 1.1; });
        onClick(m_rayon[k].minus, [&s, k] {
            s.rayonbord[k] *= 0.9;
            if (s.rayonbord[k] <= 0)
                s.rayonbord[k] = 0;
        });
    }
    onClick(m_crisretButtons.plus, [&s] { s.distanceretine = float(s.distanceretine + s.precision); });
    onClick(m_crisretButtons.minus, [&s] {
        s.distanceretine = float(s.distanceretine - s.precision);
        if (s.distanceretine < 0) // never negative: the step is undone
            s.distanceretine = float(s.distanceretine + s.precision);
    });
    onClick(m_taille.plus, [&s] { s.tailleAB += s.precision; });
    onClick(m_taille.minus, [&s] { s.tailleAB -= s.precision; });
    onClick(m_posAB.plus, [&s] { s.abscisseA += s.precision; });
    onClick(m_posAB.minus, [&s] { s.abscisseA -= s.precision; });
    onClick(m_inclinaison.minus, [&s] {
        s.tailleAB -= kInclinationStep;
        s.inclinaison = float(-s.tailleAB / s.abscisseA);
    });
    onClick(m_inclinaison.plus, [&s] {
        s.tailleAB += kInclinationStep;
        s.inclinaison = float(-s.tailleAB / s.abscisseA);
    });
    auto screenStep = [&s](double d) {
        s.positionecran += d;
        s.limiteecran = s.echellebanc * (s.positionecran - s.xmin);
    };
    onClick(m_posEcran.plus, [&s, screenStep] { screenStep(s.precision); });
    onClick(m_posEcran.minus, [&s, screenStep] { screenStep(-s.precision); });
    onClick(m_zoom.plus, [&s] { s.echellehauteur *= 1.1; });
    onClick(m_zoom.minus, [&s] { s.echellehauteur *= 0.9; });

    // Choosing a step: no refresh.
    connect(m_comboxpas, &QComboBox::activated, this, [this](int index) {
        m_comboxpas->setEditText(m_comboxpas->itemText(index));
        m_state.precision = numberReading(m_comboxpas->currentText().toStdString()).value;
    });
    connect(m_valider, &QPushButton::clicked, this, &BenchWindow::validate);

    // The mouse on the surface measures; on the letters it shows their values.
    connect(m_tableau, &Surface::mousePressed, this, [this](Qt::MouseButtons, QPointF p) { onSurfacePress(p); });
    connect(m_tableau, &Surface::mouseMoved, this, &BenchWindow::onSurfaceMove);
    connect(m_tableau, &Surface::mouseReleased, this, [this] {
        m_curseur->hide();
        fullRefresh();
    });
    std::vector<SceneLabel*> measured;
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        for (SceneLabel* l : {m_aimagelabel[k], m_bimagelabel[k], m_cimagelabel[k], m_flabel[k], m_fplabel[k]})
            measured.push_back(l);
        m_olabel[k]->setDraggable(true);
        m_olabel[k]->setIndex(i);
    }
    for (SceneLabel* l : measured) {
        connect(l, &DraggableLabel::pressed, this, [this, l] { showLetterMeasure(l); });
        connect(l, &DraggableLabel::released, this, [this] {
            m_curseur->hide();
            fullRefresh();
        });
    }
    for (SceneLabel* l : {m_alabel, m_blabel, m_clabel, m_ecranlabel})
        l->setDraggable(true);
    // The letters that can be dragged say so with their own pointer.
    for (SceneLabel* l : {m_alabel, m_blabel, m_clabel, m_ecranlabel, m_olabel[1], m_olabel[2], m_olabel[3]})
        l->setCursor(Qt::OpenHandCursor);
    connect(m_tableau, &Surface::dragOver, this, &BenchWindow::onDragOver);
}

void BenchWindow::validate()
{
    BenchState& s = m_state;
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        if (!m_checklentille[k]->isChecked())
            continue;
        readInto(m_tfocale[k], s.focale[k]);
        readInto(m_position[k], s.positionlentille[k]);
        readInto(m_rayonlentille[k], s.rayonbord[k]); // the eye's from its hidden box
    }
    if (m_checklentille[3]->isChecked()) {
        double d = s.distanceretine;
        readInto(m_crisret, d);
        s.distanceretine = float(d);
    }
    if (s.focale[3] >= s.distanceretine)
        s.focale[3] = s.distanceretine;
    if (m_check[10]->isChecked()) {
        readInto(m_tailleobjet, s.tailleAB);
        readInto(m_positionobjet, s.abscisseA);
    }
    if (m_check[19]->isChecked()) {
        // Equal limits would make the horizontal scale infinite: keep the previous ones.
        double xmin = s.xmin, xmax = s.xmax;
        readInto(m_xmaxtext, xmax);
        readInto(m_xmintext, xmin);
        if (xmin != xmax && std::isfinite(m_tableau->scaleWidth() / (xmax - xmin))) {
            s.xmin = xmin;
            s.xmax = xmax;
        }
        s.echellebanc = m_tableau->scaleWidth() / (s.xmax - s.xmin);
    }
    if (m_check[24]->isChecked()) {
        readInto(m_ecrantext, s.positionecran);
        s.limiteecran = s.echellebanc * (s.positionecran - s.xmin);
    }
    fullRefresh();
}

void BenchWindow::onSurfacePress(QPointF p, bool moving)
{
    // Two blanks follow each "=" for a non-negative value (the number's own blank).
    const Mapping m = mapping(m_state, m_tableau->scaleHeight());
    const QString caption = QStringLiteral(" x = ") + roundedText(m.x(p.x()), 4) + QStringLiteral(" m") +
                            QStringLiteral("    ") + QStringLiteral("y = ") + roundedText(m.y(p.y()), 4) +
                            (moving ? QStringLiteral(" m ") : QStringLiteral(" m"));
    m_tableau->showReadout(m_curseur, caption, p.x(), p.y());
}

void BenchWindow::onSurfaceMove(Qt::MouseButtons buttons, QPointF p)
{
    if (buttons == Qt::LeftButton)
        onSurfacePress(p, true);
    else
        m_curseur->hide();
    drawFigure(); // over the surface as it is, without clearing
}

void BenchWindow::showLetterMeasure(SceneLabel* letter)
{
    const BenchState& s = m_state;
    const double H = m_tableau->scaleHeight();
    const Mapping m = mapping(s, H);
    auto show = [this](const QString& caption, double F, double bottom) {
        m_tableau->showReadout(m_curseur, caption, F, bottom);
    };
    for (int k = 1; k <= kElements; ++k) {
        const auto j = size_t(k);
        if (letter == m_aimagelabel[j]) {
            show(QStringLiteral(" x = ") + roundedText(s.ximage[j], 4) + QStringLiteral(" m "), m.px(s.ximage[j]), H / 2);
        } else if (letter == m_bimagelabel[j] || letter == m_cimagelabel[j]) {
            const double y = letter == m_bimagelabel[j] ? s.yimage[j] : -s.yimage[j];
            show(QStringLiteral(" y = ") + roundedText(y, 4) + QStringLiteral(" m "), m.px(s.ximage[j]),
                 letter->position().y());
        } else if (letter == m_flabel[j] || letter == m_fplabel[j]) {
            const double x = letter == m_flabel[j] ? s.positionlentille[j] - s.focale[j]
                                                   : s.positionlentille[j] + s.focale[j];
            show(QStringLiteral(" x = ") + roundedText(x, 3) + QStringLiteral(" m "), m.px(x), H / 2);
        }
    }
}

void BenchWindow::onDragOver(DraggableLabel* source, QPointF p)
{
    BenchState& s = m_state;
    const double H = m_tableau->scaleHeight();
    if (source == m_alabel) {
        s.abscisseA = s.xmin + (p.x() + m_alabel->designSize().width() / 2) / s.echellebanc;
        for (SceneLabel* l : {m_alabel, m_blabel, m_clabel})
            l->moveTo({p.x(), l->position().y()});
    } else if (source == m_blabel || source == m_clabel) {
        const double y = (H / 2 - p.y()) / s.echellehauteur;
        s.tailleAB = source == m_blabel ? y : -y;
        placeObjectLetterTops();
    } else if (source == m_ecranlabel) {
        s.positionecran = s.xmin + p.x() / s.echellebanc;
        s.limiteecran = s.echellebanc * (s.positionecran - s.xmin);
        m_ecranlabel->moveTo({p.x(), m_ecranlabel->position().y()});
    } else {
        bool known = false;
        for (int i = 1; i <= kElements; ++i) {
            if (source == m_olabel[size_t(i)]) {
                // For "O3" the whole eye moves: the retina follows the crystalline lens.
                s.positionlentille[size_t(i)] =
                    s.xmin + (p.x() + m_olabel[size_t(i)]->designSize().width() / 2) / s.echellebanc;
                known = true;
            }
        }
        if (!known)
            return;
    }
    dragRefresh();
}

void BenchWindow::dragRefresh()
{
    BenchState& s = m_state;
    syncBoxes();
    computeImageChain(s);
    m_tableau->cls();
    placeLabelsAndMarkers(true);
    drawFigure();
    for (int i = 1; i <= kElements; ++i)
        if (s.boxes.checklentille[size_t(i)])
            m_position[size_t(i)]->setText(roundedText(s.positionlentille[size_t(i)], 3));
    if (s.boxes.check10) {
        m_tailleobjet->setText(roundedText(s.tailleAB, 3));
        m_positionobjet->setText(roundedText(s.abscisseA, 3));
    }
    if (s.boxes.check24)
        m_ecrantext->setText(roundedText(s.positionecran, 3));
}

std::array<QCheckBox*, 28> BenchWindow::schemeBoxes() const
{
    // Records 1 to 28 of a scheme, in order.
    return {m_check[1],  m_check[2],  m_check[3],  m_check[4],  m_check[5],  m_check[6],  m_check[7],
            m_check[8],  m_check[10], m_check[11], m_check[12], m_check[13], m_check[14], m_check[15],
            m_check[16], m_check[17], m_check[18], m_check[19], m_check[24], m_checklentille[1],
            m_checklentille[2], m_checklentille[3], m_check9[1], m_check9[2], m_check9[3],
            m_check20[1], m_check20[2], m_check20[3]};
}

Scheme BenchWindow::currentScheme() const
{
    const BenchState& s = m_state;
    Scheme out;
    const auto boxes = schemeBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        out.boxes[i] = boxes[i]->isChecked() ? 1 : 0;
    out.singles = {float(s.xmin), float(s.xmax), float(s.ymin), float(s.ymax), float(s.echellehauteur),
                   float(s.abscisseA), float(s.tailleAB),
                   float(s.positionlentille[1]), float(s.focale[1]), float(s.rayonbord[1]),
                   float(s.positionlentille[2]), float(s.focale[2]), float(s.rayonbord[2]),
                   float(s.positionlentille[3]), float(s.focale[3]), float(s.rayonbord[3]),
                   float(s.positionecran)};
    out.objetpresent = s.objetpresent() ? 1 : 0;
    out.rayonsdemandes = s.rayonsdemandes() ? 1 : 0;
    out.etape = std::int16_t(std::clamp(s.etape, -32768, 32767));
    out.traceautomatique = s.traceautomatique;
    out.departobjet = s.departobjet;
    out.sensrayons = s.sensrayons;
    for (int i = 0; i < 3; ++i)
        out.colours[size_t(i)] = float(colourNumber(couleurrayon(s, i + 1)));
    out.couleurunique = s.couleurunique;
    return out;
}

void BenchWindow::applyScheme(const Scheme& in)
{
    // The boxes first, in record order: each change raises its own handler
    // (and refresh) on the state of that moment, with every cascade.
    const auto boxes = schemeBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        tick(boxes[i], in.boxes[i] != 0);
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
        s.positionlentille[size_t(i + 1)] = v[size_t(7 + 3 * i)];
        s.focale[size_t(i + 1)] = v[size_t(8 + 3 * i)];
        s.rayonbord[size_t(i + 1)] = v[size_t(9 + 3 * i)];
    }
    s.positionecran = v[16];
    // objetpresent, rayonsdemandes and the colours are derived again by the refresh.
    s.etape = in.etape;
    s.traceautomatique = in.traceautomatique != 0;
    s.departobjet = in.departobjet != 0;
    s.sensrayons = in.sensrayons != 0;
    s.couleurunique = in.couleurunique != 0;
}

void BenchWindow::openScheme()
{
    const QString path = dialogs().openPath(this, kSchemeFilter);
    if (!path.isEmpty()) {
        // The whole scheme is read and checked before anything is applied.
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.read(qint64(kRecordSize * kRecordCount));
        const SchemeReading r = readScheme(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(bytes.constData()), size_t(bytes.size())));
        if (r.scheme)
            applyScheme(*r.scheme);
        else
            ask(kNotAScheme, Buttons::Ok, QStringLiteral("Ouvrir"));
    }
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
    const bool ok = file.open(QIODevice::WriteOnly) &&
                    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) ==
                        qint64(bytes.size()) &&
                    file.commit();
    if (!ok)
        ask(kNotSaved, Buttons::Ok, QStringLiteral("Enregistrer"));
}

} // namespace soravel
