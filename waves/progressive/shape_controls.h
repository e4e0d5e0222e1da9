#pragma once
// "Choix de la déformation" (Frame1): for each of the four shapes its box,
// its preview of the vibrator's motion, its amplitude and duration (or period)
// bars with their read-outs; below them the two exclusive boxes of the
// disturbance's direction. The controls write the window's wave parameters.

#include <QObject>
#include <QPointF>
#include <array>
#include <vector>

#include "waves/progressive/model/progressive_wave.h"

class QCheckBox;
class QLineEdit;

namespace soravel {

class FormBuilder;
class ScrollBar;
class Surface;

class ShapeControls : public QObject {
    Q_OBJECT
public:
    // Builds the frame on the window's form; `p` is the window's wave.
    ShapeControls(FormBuilder& window, waves::WaveParameters& p, QObject* parent);

    // The load step's part: amplitudes and durations from the bars, shown rounded.
    void showSettings();
    // The shape-selection step for shape k (1..4): a ticked box unticks the
    // others and makes its shape current; no box ticked, no shape. Its preview
    // is drawn again either way.
    void select(int k);

signals:
    // A pulse (bell or symmetric) was current as a selection began: it is
    // seen from its emission, so the animation starts again from rest.
    void pulseInterrupted();

private:
    void buildShapeRow(FormBuilder& frame, int k);
    void drawPreview(int k);

    waves::WaveParameters& m_p;
    std::array<QCheckBox*, 5> m_shapeBox{};      // Check1(k), k = 1..4
    std::array<Surface*, 5> m_preview{};         // Picture1(k)
    std::array<ScrollBar*, 5> m_amplitudeBar{};  // HScroll2(k)
    std::array<ScrollBar*, 5> m_durationBar{};   // HScroll3(k): duration or period
    std::array<QLineEdit*, 5> m_amplitudeText{}; // Text1(k)
    std::array<QLineEdit*, 5> m_durationText{};  // Text2(k)
    QCheckBox* m_longitudinalBox = nullptr;      // Check2
    QCheckBox* m_transversalBox = nullptr;       // Check3
    QWidget* m_frame = nullptr;                  // Frame1
    std::vector<QPointF> m_previewPoints;        // reused by every preview
};

} // namespace soravel
