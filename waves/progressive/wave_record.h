#pragma once
// The record of the two marked points (Ecran2 in Frame3): their displacement
// traced against time, the boxes that mark and record them ("Rouge" over the
// frame's edge, "Bleu" inside it), the time base and "EFFACER".

#include <QColor>
#include <QObject>

class QCheckBox;
class QLabel;
class QPushButton;

namespace soravel {

class FormBuilder;
class Readout;
class SceneLabel;
class Surface;

class WaveRecord : public QObject {
public:
    // The record's user scale: 15 x 15, each trace about its own rest line.
    static constexpr double kSize = 15;

    // Builds the record on the window's form.
    WaveRecord(FormBuilder& window, QObject* parent);

    Surface* surface() const { return m_surface; }
    QCheckBox* redBox() const { return m_redBox; }
    QCheckBox* blueBox() const { return m_blueBox; }

    // The seconds across the record: its time scale and the time base shown (a tenth of it).
    void setTimeSpan(double seconds);
    // "Rouge" or "Bleu" ticked: every tick takes a sample.
    bool isRecording() const;
    int samples() const { return m_nbechantillons; }
    // The next sample's abscissa; the record clears itself when the trace
    // reaches its right edge less one unit (the 560th sample).
    double nextSample();
    void plot(double x, double y, const QColor& colour);
    // "EFFACER": no sample, a blank record.
    void clear();

private:
    Surface* m_surface = nullptr;        // Ecran2
    Readout* m_readout = nullptr;        // curseur
    QCheckBox* m_redBox = nullptr;       // Check4
    QCheckBox* m_blueBox = nullptr;      // Check5
    QLabel* m_timeBase = nullptr;        // Label7
    QPushButton* m_clearButton = nullptr; // Command3
    double m_echelletemps = 0;           // record units per second
    int m_nbechantillons = 0;
};

} // namespace soravel
