// The panel and the state: the check-box cascades, the boxes read into the
// state, and the state shown back in the panel's texts and enabled states.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "optics/bench/bench_panel.h"
#include "shell/forms/number_format.h"

namespace soravel {

using namespace optics;

// Acts on the buttons alone, since the text box stays disabled. showState does not touch these two
// buttons, so the object handlers must call this whenever the object moves to or from infinity.
void BenchPanel::enableInclination(bool on)
{
    m_inclinaison.minus->setEnabled(on);
    m_inclinaison.plus->setEnabled(on);
}

// Gathers the nine image boxes for the "Tout sélectionner" rules. Slot 0 of each array is null and
// is left out; the C boxes are included even while hidden.
std::array<QCheckBox*, 9> BenchPanel::imageChecks() const
{
    return {m_imagesA[1], m_imagesB[1], m_imagesC[1], m_imagesA[2], m_imagesB[2],
            m_imagesC[2], m_imagesA[3], m_imagesB[3], m_imagesC[3]};
}

// Connects toggled, which fires when a tick really changes, by click or by setChecked, and stays
// silent when the value is the same. Cascades therefore run through the same handlers as clicks
// and come to rest, but one click can emit changed several times.
void BenchPanel::connectCascades()
{
    auto refreshOnly = [this](bool) { emit changed(); };
    for (int i = 1; i <= kElements; ++i)
        connect(m_elementCheck[size_t(i)], &QCheckBox::toggled, this, refreshOnly);
    for (Check c : {kAxe, kGraduations, kEcran})
        connect(m_check[c], &QCheckBox::toggled, this, refreshOnly);
    connectObjectCascades();
    connectSelectAll();
}

void BenchPanel::connectObjectCascades()
{
    // The object at a finite distance and the object at infinity exclude each
    // other; the finite one is saved while the other stands.
    connect(m_check[kObjetAB], &QCheckBox::toggled, this, [this](bool on) {
        // The finite object is put back before the infinity box is unticked, because unticking
        // runs that box's handler at once and emits changed. Its own restore then copies the same
        // saved values again.
        if (on) {
            m_state.abscisseA = m_state.abscisseAsauvee;
            m_state.tailleAB = m_state.tailleABsauvee;
            m_check[kObjetInfini]->setChecked(false);
            m_check[kAfficherAB]->setChecked(true);
            enableInclination(false);
        }
        emit changed();
    });
    connect(m_check[kObjetInfini], &QCheckBox::toggled, this, [this](bool on) {
        // Saving comes first, while the state still holds the finite object; after the lines below
        // it would save the infinite one. Unticking AB only emits changed, as its handler restores
        // nothing when switched off.
        if (on) {
            m_state.abscisseAsauvee = m_state.abscisseA;
            m_state.tailleABsauvee = m_state.tailleAB;
            m_check[kObjetAB]->setChecked(false);
            m_state.abscisseA = -kDistanceInfinie;
            m_state.tailleAB = kDistanceInfinie / 10;
            // With the position at -D and the size at D/10, this gives -(D/10) / -D = 0.1, the
            // starting inclination each time infinity is ticked.
            m_state.inclinaison = float(-m_state.tailleAB / m_state.abscisseA);
        } else {
            // Also reached when ticking AB switches infinity off, and when resetTicks does, so the
            // infinite values do not stay in the state.
            m_state.abscisseA = m_state.abscisseAsauvee;
            m_state.tailleAB = m_state.tailleABsauvee;
        }
        enableInclination(on);
        emit changed();
    });
}

void BenchPanel::connectSelectAll()
{
    // Unticking one box of a frame unticks its "Tout sélectionner"; ticking
    // that one ticks them all. Changing a ray family while tracing by hand
    // starts again at step 0.
    auto onToggle = [this](QCheckBox* b, auto handler) { connect(b, &QCheckBox::toggled, this, handler); };
    // The five ray families. The two virtual boxes have a loop of their own because they do not
    // restart the tracing.
    for (Check c : {kRayonsA, kRayonCentre, kRayonFoyer, kRayonParallele, kRayonsB}) {
        onToggle(m_check[c], [this](bool on) {
            // Reset before the ticks below, since unticking "Tout sélectionner" emits changed at
            // once and that refresh must already see step 0.
            if (!m_state.traceautomatique)
                m_state.etape = 0;
            if (!on)
                m_check[kToutRayons]->setChecked(false);
            emit changed();
        });
    }
    for (Check c : {kImagesVirtuelles, kObjetVirtuel}) {
        onToggle(m_check[c], [this](bool on) {
            if (!on)
                m_check[kToutRayons]->setChecked(false);
            emit changed();
        });
    }
    // Unticking this box leaves the others as they are, which lets one family be switched off
    // without losing the rest. When it is ticked, boxes already on stay silent: with five of the
    // seven on, changed is emitted twice by the cascade and once here.
    onToggle(m_check[kToutRayons], [this](bool on) {
        if (on)
            for (Check c : {kRayonsA, kRayonCentre, kRayonFoyer, kRayonParallele, kRayonsB, kImagesVirtuelles,
                            kObjetVirtuel})
                m_check[c]->setChecked(true);
        emit changed();
    });
    // Shared by the five point boxes and the nine image boxes, which answer to the same "Tout
    // sélectionner".
    auto pointBox = [this](bool on) {
        if (!on)
            m_check[kToutPoints]->setChecked(false);
        emit changed();
    };
    for (Check c : {kAfficherAB, kCentres, kFoyersObjets, kFoyersImages, kFlechesImages})
        onToggle(m_check[c], pointBox);
    for (QCheckBox* b : imageChecks())
        onToggle(b, pointBox);
    onToggle(m_check[kToutPoints], [this](bool on) {
        if (on) {
            for (Check c : {kAfficherAB, kCentres, kFoyersObjets, kFoyersImages, kFlechesImages})
                m_check[c]->setChecked(true);
            for (QCheckBox* b : imageChecks())
                b->setChecked(true);
        }
        emit changed();
    });
}

// Goes through setChecked so that the handlers keep the state in step: unticking infinity, for
// instance, restores the saved finite object. Each box that really changes emits changed.
void BenchPanel::resetTicks()
{
    for (Check c : {kRayonsA, kRayonCentre, kRayonFoyer, kRayonParallele, kRayonsB, kToutRayons, kGraduations,
                    kAfficherAB, kObjetAB, kImagesVirtuelles, kFlechesImages, kToutPoints, kObjetInfini,
                    kObjetVirtuel, kAxe, kEcran})
        m_check[c]->setChecked(false);
    for (int i = 1; i <= kElements; ++i)
        m_elementCheck[size_t(i)]->setChecked(false);
    // The C image boxes keep their ticks.
    for (int j = 1; j <= 3; ++j) {
        m_imagesB[size_t(j)]->setChecked(false);
        m_imagesA[size_t(j)]->setChecked(false);
    }
    // Ticked last, once "Tout sélectionner" is off. These three are not unticked above, so those
    // already on raise nothing.
    for (Check c : {kCentres, kFoyersObjets, kFoyersImages})
        m_check[c]->setChecked(true);
}

// Copies the ticks into the state, which the handlers do not do themselves. showState reads those
// copies and not the widgets, so it must run after this or it would show the previous ticks.
void BenchPanel::syncBoxes()
{
    BenchBoxes& b = m_state.boxes;
    auto on = [this](Check c) { return m_check[c]->isChecked(); };
    // The field numbers follow the object names: check9 is B, check20 is A and check21 is C.
    for (int i = 1; i <= 3; ++i) {
        const auto k = size_t(i);
        b.checklentille[k] = m_elementCheck[k]->isChecked();
        b.check9[k] = m_imagesB[k]->isChecked();
        b.check20[k] = m_imagesA[k]->isChecked();
        b.check21[k] = m_imagesC[k]->isChecked();
    }
    b.check1 = on(kRayonsA);
    b.check2 = on(kRayonCentre);
    b.check3 = on(kRayonFoyer);
    b.check4 = on(kRayonParallele);
    b.check5 = on(kRayonsB);
    b.check6 = on(kToutRayons);
    b.check7 = on(kGraduations);
    b.check8 = on(kAfficherAB);
    b.check10 = on(kObjetAB);
    b.check11 = on(kCentres);
    b.check12 = on(kFoyersObjets);
    b.check13 = on(kFoyersImages);
    b.check14 = on(kImagesVirtuelles);
    b.check15 = on(kFlechesImages);
    b.check16 = on(kToutPoints);
    b.check17 = on(kObjetInfini);
    b.check18 = on(kObjetVirtuel);
    b.check19 = on(kAxe);
    b.check24 = on(kEcran);
}

void BenchPanel::showPrecisions()
{
    const double span = m_state.xmax - m_state.xmin;
    m_precisionList->clear();
    for (double d : {10.0, 100.0, 1000.0})
        m_precisionList->addItem(numberQText(span / d));
    // Comes after the items because filling an empty list selects its first one and shows it; this
    // puts the step really in use back in the field.
    m_precisionList->setEditText(numberQText(m_state.precision));
}

// Shows the state without changing it. A value whose tick is off gets an empty, disabled box,
// except the lens radius, whose text remains.
void BenchPanel::showState()
{
    const BenchState& s = m_state;
    const BenchBoxes& b = s.boxes;
    auto show = [](QLineEdit* e, bool enabled, const QString& t) {
        e->setEnabled(enabled);
        e->setText(t);
    };
    auto enable = [](const ValueRow& row, bool on) {
        row.minus->setEnabled(on);
        row.plus->setEnabled(on);
    };
    show(m_xmin, b.check19, b.check19 ? numberQText(s.xmin) : QString());
    show(m_xmax, b.check19, b.check19 ? numberQText(s.xmax) : QString());
    for (int i = 1; i <= kElements; ++i) {
        const auto k = size_t(i);
        const bool on = b.checklentille[k];
        show(m_focale[k].box, on, on ? roundedText(s.focale[k], 3) : QString());
        show(m_position[k].box, on, on ? roundedText(s.positionlentille[k], 3) : QString());
        m_rayon[k].box->setEnabled(on);
        if (on)
            m_rayon[k].box->setText(roundedText(s.rayonbord[k], 3)); // kept when switched off
        enable(m_focale[k], on);
        enable(m_position[k], on);
        enable(m_rayon[k], on);
        // Latches on the first element seen; the object AB sets it too, but the screen and an
        // object at infinity do not.
        m_precisionEnabledOnce = m_precisionEnabledOnce || on;
    }
    show(m_distanceRetine.box, b.checklentille[3], b.checklentille[3] ? roundedText(s.distanceretine, 3) : QString());
    enable(m_distanceRetine, b.checklentille[3]);
    if (b.check10) {
        show(m_taille.box, true, roundedText(s.tailleAB, 4));
        show(m_positionObjet.box, true, roundedText(s.abscisseA, 4));
        m_precisionEnabledOnce = true;
    } else {
        show(m_taille.box, false, QString());
        show(m_positionObjet.box, false, QString());
    }
    enable(m_taille, b.check10);
    enable(m_positionObjet, b.check10);
    // Must follow the AB block, which blanks and disables these two boxes when AB is off; "infini"
    // is then written over the blanks. The size and position buttons follow AB alone, so they stay
    // off at infinity.
    if (b.check17) {
        show(m_taille.box, true, QStringLiteral("infini"));
        show(m_positionObjet.box, true, QStringLiteral("infini"));
        m_inclinaison.box->setText(roundedText(s.inclinaison, 4));
    } else {
        m_inclinaison.box->setText(QString());
    }
    show(m_positionEcran.box, b.check24, b.check24 ? roundedText(s.positionecran, 3) : QString());
    enable(m_positionEcran, b.check24);
    m_precisionList->setEnabled(m_precisionEnabledOnce); // once enabled, stays enabled
    showImageBoxes();
}

// Hides everything, then shows boxes 1 to nbelements, which must not exceed 3, the last slot. With
// two elements, boxes 1 and 2 appear for A and B, and for C only if the object has that point.
// With none, the C caption stays hidden too. Hidden boxes keep their ticks.
void BenchPanel::showImageBoxes()
{
    for (int j = 1; j <= 3; ++j) {
        m_imagesA[size_t(j)]->hide();
        m_imagesB[size_t(j)]->hide();
        m_imagesC[size_t(j)]->hide();
    }
    m_imagesCLabel->hide();
    for (int j = 1; j <= m_state.nbelements; ++j) {
        m_imagesA[size_t(j)]->show();
        m_imagesB[size_t(j)]->show();
        if (m_state.objetABC) {
            m_imagesC[size_t(j)]->show();
            m_imagesCLabel->show();
        }
    }
}

// Leaves the enabled states and the boxes of absent elements alone, so "infini" stays in place
// while AB is off. The object's values are rounded with 3 here and with 4 in showState, so their
// texts can gain a digit at the next full refresh.
void BenchPanel::showDraggedValues()
{
    const BenchState& s = m_state;
    for (int i = 1; i <= kElements; ++i)
        if (s.boxes.checklentille[size_t(i)])
            m_position[size_t(i)].box->setText(roundedText(s.positionlentille[size_t(i)], 3));
    if (s.boxes.check10) {
        m_taille.box->setText(roundedText(s.tailleAB, 3));
        m_positionObjet.box->setText(roundedText(s.abscisseA, 3));
    }
    if (s.boxes.check24)
        m_positionEcran.box->setText(roundedText(s.positionecran, 3));
}

} // namespace soravel
