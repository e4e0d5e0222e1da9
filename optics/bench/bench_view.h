#pragma once
// The bench as drawn on the surface `Tableau`: the letters of the points and
// images, the graduations, the screen's, retina's and crystalline lens's
// labels, the marker points, the figure (drawn by BenchFigure), and the
// measures read with the mouse. Metres map
// to Tableau pixels through the state's scales (optics::mapping). Each letter
// is heard as what it stands for and where it stands ("Centre optique O1 :
// x = .2 m"), each graduation with what it graduates and its unit.
//
// From the keyboard: Tab reaches every letter shown that the mouse drags or
// reads (a click gives none of them the focus); a focused letter wears the
// suite's focus mark, the arrows move a dragged letter (letterStepped: the
// editing moves it as a drag would) and a read letter shows its measure in
// `curseur` for as long as it keeps the focus.

#include <QObject>
#include <QPointF>
#include <QRect>
#include <array>
#include <memory>
#include <vector>

#include "optics/bench/bench_figure.h"
#include "optics/bench/model/bench_model.h"

namespace soravel {

class DesignForm;
class Readout;
class SceneLabel;
class Surface;

class BenchView : public QObject {
    Q_OBJECT
public:
    // The labels standing on the surface (their object names in comments).
    struct Letters {
        SceneLabel* a = nullptr;                   // "Alabel"
        SceneLabel* b = nullptr;                   // "Blabel"
        SceneLabel* c = nullptr;                   // "Clabel"
        std::array<SceneLabel*, 4> centre{};       // "Olabel(i)", elements 1..3
        std::array<SceneLabel*, 4> objectFocus{};  // "Flabel(i)"
        std::array<SceneLabel*, 4> imageFocus{};   // "Fplabel(i)"
        std::array<SceneLabel*, 4> imageA{};       // "Aimagelabel(j)", images 1..3
        std::array<SceneLabel*, 4> imageB{};       // "Bimagelabel(j)"
        std::array<SceneLabel*, 4> imageC{};       // "Cimagelabel(j)"
        std::array<SceneLabel*, optics::kNbGraduations + 1> graduation{}; // "gradulabel(i)"
        SceneLabel* screen = nullptr;              // "ecranlabel"
        SceneLabel* retina = nullptr;              // "retinelabel"
        SceneLabel* crystalline = nullptr;         // "cristallinLabel"
        SceneLabel* direction = nullptr;           // "Senslabel"
        Readout* readout = nullptr;                // "curseur": the measures
    };

    // Makes the surface on `form` (the window's first control) and its labels.
    BenchView(DesignForm* form, optics::BenchState& state, QObject* parent);

    Surface* table() const { return m_table; }
    const Letters& letters() const { return m_letters; }

    // At load: the letters that stay just below the axis get their tops, the
    // graduations their black.
    void load();
    // Steps 9 and 10 of the full refresh: every letter hidden, the surface
    // cleared, the letters and markers placed and shown, the figure drawn.
    void redraw();
    // The drag refresh's part: cleared and drawn again, nothing hidden or shown.
    void dragRedraw();
    // A's letter on the side of the axis opposite to B; C mirrors B.
    void placeObjectLetterTops();

signals:
    // A measure ended (the mouse released on the surface or a letter).
    void measureEnded();
    // An arrow key on a focused dragged letter: one step right (+1) or left
    // (-1), up (+1) or down (-1).
    void letterStepped(soravel::SceneLabel* letter, int right, int up);

protected:
    // The letters' keys, focus and focus mark.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpKeyboard();
    bool isRead(const QObject* letter) const;
    void buildLetters();
    void connectMeasures();
    void hideLetters();
    void placeLabelsAndMarkers(bool drag);
    void placeElementLetters(bool drag);
    void placeObjectLetters(bool drag);
    void placeImageLetters(bool drag);
    void nameLetters();
    void marker(double x, double y);
    void showPointerMeasure(QPointF pos, bool moving);
    void showLetterMeasure(SceneLabel* letter);

    optics::BenchState& m_state;
    Surface* m_table = nullptr;
    Letters m_letters;
    std::unique_ptr<BenchFigure> m_figure;
    std::vector<SceneLabel*> m_dragged; // the letters the arrows move
    QString m_letterKeys;               // their keys' scope in the window's key table
    std::vector<SceneLabel*> m_read;    // the letters whose measure a press shows
    bool m_focusBack = false;           // a refresh giving a letter its focus back
};

} // namespace soravel
