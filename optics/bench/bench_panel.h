#pragma once
// The bench's control panel under the surface: four frames of check boxes and
// value rows, the précision list, and the three orange buttons. It keeps the
// check-box cascades (ticking one box ticks or unticks others, and the object
// boxes save and restore the object) and shows the state in its texts and
// enabled states. Every tick changed asks for the full refresh.

#include <QObject>
#include <array>

#include "optics/bench/model/bench_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace soravel {

class DesignForm;
class FormBuilder;

class BenchPanel : public QObject {
    Q_OBJECT
public:
    // The check boxes "Check1" to "Check24" by what they show; the value is
    // the box's number.
    enum Check {
        kRayonsA = 1,        // rays from A leaning on the rim
        kRayonCentre = 2,    // from B through the optical centre
        kRayonFoyer = 3,     // from B through the object focal point
        kRayonParallele = 4, // from B parallel to the axis
        kRayonsB = 5,        // from B leaning on the rim
        kToutRayons = 6,     // "Tout sélectionner" of the rays
        kGraduations = 7,
        kAfficherAB = 8,
        kObjetAB = 10,
        kCentres = 11,
        kFoyersObjets = 12,
        kFoyersImages = 13,
        kImagesVirtuelles = 14,
        kFlechesImages = 15,
        kToutPoints = 16,    // "Tout sélectionner" of the points
        kObjetInfini = 17,
        kObjetVirtuel = 18,
        kAxe = 19,
        kEcran = 24,
    };

    // What a value row shows; the rows of the elements run 1..3.
    enum Value {
        Focale,
        Position,
        Rayon,
        DistanceRetine,
        Taille,
        PositionObjet,
        Inclinaison,
        PositionEcran,
        Zoom, // buttons only
        Xmin, // boxes only
        Xmax,
    };

    // A value's text box and its "-" and "+" buttons.
    struct ValueRow {
        QLineEdit* box = nullptr;
        QPushButton* minus = nullptr;
        QPushButton* plus = nullptr;
    };

    // Builds the frames and buttons on `form`, after the surface.
    BenchPanel(DesignForm* form, optics::BenchState& state, QObject* parent);

    QCheckBox* check(Check c) const { return m_check[size_t(c)]; }
    QCheckBox* elementCheck(int element) const { return m_elementCheck[size_t(element)]; } // "Checklentille"
    QLineEdit* valueBox(Value value, int element = 0) const;
    QPushButton* validationButton() const { return m_validation; }

    // Step 1 of the refresh: the state's boxes from the ticks.
    void syncBoxes();
    // The précision list: a tenth, a hundredth and a thousandth of the span.
    void showPrecisions();
    // Steps 11 and 12: texts and enabled states, then the image boxes shown
    // for the elements present.
    void showState();
    // The texts a drag changes, and nothing else.
    void showDraggedValues();
    // The ticks of "Nouveau", each raising its own handler as a click would.
    void resetTicks();
    // Records 1 to 28 of a scheme, in order.
    std::array<QCheckBox*, 28> schemeBoxes() const;

signals:
    void changed();                                       // a tick: the full refresh
    void stepped(Value value, int element, int direction); // "-" (-1) or "+" (+1)
    void traceStepped(int direction);                     // "< Retour" (-1), "Suivant >" (+1)
    void validationRequested();

private:
    void buildRaysFrame(DesignForm* form);
    void buildPointsFrame(DesignForm* form);
    void buildElementsFrame(DesignForm* form);
    void buildObjectColumn(FormBuilder& b);
    void buildAxisFrame(DesignForm* form);
    void buildButtons(DesignForm* form);
    void connectSteps();
    void connectCascades();
    void connectObjectCascades();
    void connectSelectAll();
    void enableInclination(bool on);
    std::array<QCheckBox*, 9> imageChecks() const;
    void showImageBoxes();

    optics::BenchState& m_state;
    bool m_precisionEnabledOnce = false;

    std::array<QCheckBox*, 25> m_check{};
    std::array<QCheckBox*, 4> m_elementCheck{};
    std::array<QCheckBox*, 4> m_imagesA{}; // "Check20(j)"
    std::array<QCheckBox*, 4> m_imagesB{}; // "Check9(j)"
    std::array<QCheckBox*, 4> m_imagesC{}; // "Check21(j)"
    QLabel* m_imagesCLabel = nullptr;

    std::array<ValueRow, 4> m_focale{};
    std::array<ValueRow, 4> m_position{};
    std::array<ValueRow, 4> m_rayon{};
    ValueRow m_distanceRetine, m_taille, m_positionObjet, m_inclinaison, m_positionEcran, m_zoom;
    QLineEdit* m_xmin = nullptr;
    QLineEdit* m_xmax = nullptr;
    QComboBox* m_precisionList = nullptr;
    QPushButton* m_retour = nullptr;
    QPushButton* m_suivant = nullptr;
    QPushButton* m_validation = nullptr;
};

} // namespace soravel
