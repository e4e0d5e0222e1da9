#pragma once
// The optical bench window "Bancoptique1": the surface `Tableau` above a
// control panel in four frames. Every change ends with the full refresh,
// which recomputes the image chain and redraws the whole bench.

#include <array>
#include <vector>

#include "optics/bench/model/bench_model.h"
#include "optics/bench/model/rays.h"
#include "optics/bench/model/scheme_file.h"
#include "shell/activity_window.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace soravel {

class Frame;
class SceneLabel;
class Surface;
class DraggableLabel;

class BenchWindow : public ActivityWindow {
    Q_OBJECT
public:
    explicit BenchWindow(const ActivityInfo& info, QWidget* parent = nullptr);

    void load() override;
    // "Nouveau": the reset step, then the full refresh.
    void resetBench();
    // "VALIDATION": reads every enabled text box, then the full refresh.
    void validate();
    // After each drag-over event: chain, letters, figure and texts, nothing hidden or shown.
    void dragRefresh();
    // "Ouvrir" / "Enregistrer".
    void openScheme();
    void saveScheme();
    optics::Scheme currentScheme() const;
    void applyScheme(const optics::Scheme& scheme);
    // The one operation every change ends with.
    void fullRefresh();

    const optics::BenchState& state() const { return m_state; }
    optics::BenchState& mutableState() { return m_state; }
    Surface* table() const { return m_tableau; }

    // Controls, by their names (arrays indexed as the bench numbers them).
    QCheckBox* check(int n) const { return m_check[size_t(n)]; }          // Check1..Check24
    QCheckBox* checkLentille(int i) const { return m_checklentille[size_t(i)]; }
    QCheckBox* check9(int j) const { return m_check9[size_t(j)]; }
    QCheckBox* check20(int j) const { return m_check20[size_t(j)]; }
    QCheckBox* check21(int j) const { return m_check21[size_t(j)]; }
    QLineEdit* tfocale(int i) const { return m_tfocale[size_t(i)]; }
    QLineEdit* position(int i) const { return m_position[size_t(i)]; }
    QLineEdit* rayonLentille(int i) const { return m_rayonlentille[size_t(i)]; }
    QLineEdit* crisret() const { return m_crisret; }
    QLineEdit* tailleObjet() const { return m_tailleobjet; }
    QLineEdit* positionObjet() const { return m_positionobjet; }
    QLineEdit* tetaText() const { return m_tetatext; }
    QLineEdit* ecranText() const { return m_ecrantext; }
    QLineEdit* xminText() const { return m_xmintext; }
    QLineEdit* xmaxText() const { return m_xmaxtext; }
    QComboBox* comboxpas() const { return m_comboxpas; }
    QPushButton* button(const QString& name) const;
    SceneLabel* label(const QString& name) const; // "Alabel", "Olabel(1)", "gradulabel(3)", ...
    QAction* option(const QString& name) const;   // "tracauto", "Fairedemarrer", "affich", "coul", "Objetcentre"

private:
    struct PlusMinus {
        QPushButton* minus = nullptr;
        QPushButton* plus = nullptr;
    };

    void buildSurface();
    void buildRaysFrame();
    void buildPointsFrame();
    void buildElementsFrame();
    void buildAxisFrame();
    void buildButtons();
    void buildMenus();
    void connectBoxes();
    void connectEditing();
    std::array<QCheckBox*, 28> schemeBoxes() const;
    void stepButtons();
    void onSurfacePress(QPointF pos, bool moving = false);
    void onSurfaceMove(Qt::MouseButtons buttons, QPointF pos);
    void onDragOver(DraggableLabel* source, QPointF pos);
    void showLetterMeasure(SceneLabel* letter);
    void placeObjectLetterTops();

    // A "label / text box / m / - +" row in a frame; returns the text box.
    QLineEdit* valueRow(Frame* frame, QPointF at, const QString& caption, const QString& accessible,
                        const char* name, const char* unit, PlusMinus* buttons, const char* minusName,
                        const char* plusName);
    QCheckBox* box(QWidget* parent, const QString& caption, const QString& name);
    void tick(QCheckBox* b, bool on);

    void syncBoxes();
    void refreshPrecisionList();
    void hideSurfaceLabels();
    void placeLabelsAndMarkers(bool drag = false); // step 9, or steps 3-6 of the drag refresh
    void drawFigure();            // step 10
    void drawRays(optics::RayGroup group);
    void updatePanel();           // step 11
    void updateImageBoxes();      // step 12
    void marker(double x, double y);

    optics::BenchState m_state;
    Surface* m_tableau = nullptr;
    bool m_precisionEnabledOnce = false;

    std::array<QCheckBox*, 25> m_check{};
    std::array<QCheckBox*, 4> m_checklentille{};
    std::array<QCheckBox*, 4> m_check9{};
    std::array<QCheckBox*, 4> m_check20{};
    std::array<QCheckBox*, 4> m_check21{};
    QWidget* m_labelObjetC = nullptr;

    std::array<QLineEdit*, 4> m_tfocale{};
    std::array<QLineEdit*, 4> m_position{};
    std::array<QLineEdit*, 4> m_rayonlentille{};
    std::array<PlusMinus, 4> m_foc{};
    std::array<PlusMinus, 4> m_pos{};
    std::array<PlusMinus, 4> m_rayon{};
    QLineEdit* m_crisret = nullptr;
    PlusMinus m_crisretButtons;
    QLineEdit* m_tailleobjet = nullptr;
    QLineEdit* m_positionobjet = nullptr;
    PlusMinus m_taille, m_posAB, m_inclinaison, m_posEcran, m_zoom;
    QLineEdit* m_tetatext = nullptr;
    QLineEdit* m_ecrantext = nullptr;
    QLineEdit* m_xmintext = nullptr;
    QLineEdit* m_xmaxtext = nullptr;
    QComboBox* m_comboxpas = nullptr;
    QPushButton* m_retour = nullptr;
    QPushButton* m_suivant = nullptr;
    QPushButton* m_valider = nullptr;

    QAction* m_tracauto = nullptr;
    QAction* m_fairedemarrer = nullptr;
    QAction* m_affich = nullptr;
    QAction* m_coul = nullptr;
    QAction* m_objetcentre = nullptr;

    // Surface labels.
    SceneLabel* m_alabel = nullptr;
    SceneLabel* m_blabel = nullptr;
    SceneLabel* m_clabel = nullptr;
    std::array<SceneLabel*, 4> m_olabel{};
    std::array<SceneLabel*, 4> m_flabel{};
    std::array<SceneLabel*, 4> m_fplabel{};
    std::array<SceneLabel*, 4> m_aimagelabel{};
    std::array<SceneLabel*, 4> m_bimagelabel{};
    std::array<SceneLabel*, 4> m_cimagelabel{};
    std::array<SceneLabel*, 21> m_gradulabel{};
    SceneLabel* m_ecranlabel = nullptr;
    SceneLabel* m_retinelabel = nullptr;
    SceneLabel* m_cristallinlabel = nullptr;
    SceneLabel* m_senslabel = nullptr;
    SceneLabel* m_curseur = nullptr;
};

} // namespace soravel
