#pragma once
// The optical bench: its whole state and the thin-lens image chain.
//
// Units and signs: lengths in metres; x along the axis, positive to the right
// (the direction light travels); heights positive upwards; angles in radians.
// Conjugation with origin at the centre: 1/OA' - 1/OA = 1/f', gamma = OA'/OA.
// Arrays indexed by element identity run 1..3 (index 0 unused) and chain
// arrays 0..3, as the bench's own notation numbers them.

#include <array>

namespace soravel::optics {

inline constexpr double kDistanceInfinie = 1000; // stands for infinity; bound of what is drawn
inline constexpr double kHauteurVue = 0.4;       // initial view height, m: screen and retina lengths
inline constexpr double kQuartHauteur = 0.1;     // a quarter of it: default rim radius
inline constexpr int kNbGraduations = 20;        // graduation intervals of the axis
inline constexpr int kGrisRetine = 150;          // the retina's grey level
inline constexpr int kElements = 3;              // lens 1, lens 2, the eye's crystalline lens

// Which boxes of the window are ticked (their names are the controls').
struct BenchBoxes {
    std::array<bool, 4> checklentille{}; // elements 1..3 switched on
    bool check1 = false;  // rays from A leaning on the rim
    bool check2 = false;  // from B through the optical centre
    bool check3 = false;  // from B through the object focal point
    bool check4 = false;  // from B parallel to the axis
    bool check5 = false;  // from B leaning on the rim
    bool check6 = false;  // all the rays
    bool check7 = false;  // graduations
    bool check8 = false;  // show A and B
    bool check10 = false; // object AB
    bool check11 = true;  // optical centres
    bool check12 = true;  // object focal points
    bool check13 = true;  // image focal points
    bool check14 = false; // virtual images
    bool check15 = false; // image arrows
    bool check16 = false; // all the points
    bool check17 = false; // object at infinity
    bool check18 = false; // virtual object
    bool check19 = false; // oriented axis
    bool check24 = false; // screen placed
    std::array<bool, 4> check20{}; // images of A, 1..3
    std::array<bool, 4> check9{};  // images of B
    std::array<bool, 4> check21{}; // images of C
};

struct BenchState {
    BenchBoxes boxes;

    // Elements, by identity 1..3.
    std::array<double, 4> positionlentille{0, 0, 0.5, 0.75};
    std::array<double, 4> focale{0, 0.2, 0.2, 0.125};
    std::array<double, 4> rayonbord{0, kQuartHauteur, kQuartHauteur, kQuartHauteur};
    float distanceretine = 0.125f; // crystalline-retina distance, m, never negative

    // The object.
    double abscisseA = -0.5;
    double tailleAB = 0.05;
    double abscisseAsauvee = -0.5;
    double tailleABsauvee = 0.05;
    float inclinaison = 0.1f; // rad, object at infinity
    bool objetABC = false;

    // The screen.
    double positionecran = 0.6;
    double limiteecran = 0; // px where rays stop

    // The view.
    double xmin = -1, xmax = 1, ymin = -0.2, ymax = 0.2;
    double echellebanc = 0;    // px per metre, horizontal
    double echellehauteur = 0; // px per metre, vertical (vertical zoom)
    double precision = 0.02;   // step of the plus and minus buttons

    // Options.
    bool traceautomatique = true;
    bool departobjet = true;
    bool sensrayons = true;
    bool couleurunique = false;
    int etape = 0;

    // Sorted elements 1..n (xtri(n+1) is set by the rays) and the image chain 0..n.
    int nbelements = 0;
    std::array<double, 5> xtri{};
    std::array<double, 5> focaletri{};
    std::array<float, 5> rayontri{};
    std::array<int, 5> signetri{}; // +1 converging, -1 diverging, kept for f' = 0
    std::array<double, 4> ximage{};
    std::array<double, 4> yimage{};

    bool objetpresent() const { return boxes.check10 || boxes.check17; }
    bool rayonsdemandes() const
    {
        return boxes.check1 || boxes.check2 || boxes.check3 || boxes.check4 || boxes.check5;
    }
};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// couleurrayon(1..5): rays from B, from A on the rim, from B on the rim, from C, from C on the rim.
Rgb couleurrayon(const BenchState& s, int index);

// The values the reset step restores (not the boxes, which the window sets
// through their own handlers, nor distanceretine, which a reset keeps).
void resetValues(BenchState& s, double surfaceWidth, double surfaceHeight);

// The image of (A, y) by the element at O of focal length f (the three cases).
struct Image {
    double x;
    double y;
};
Image conjugate(double O, double f, double A, double y);

// Collect the switched-on elements, sort them by abscissa (stable), compute
// the chain; in automatic tracing etape = n.
void computeImageChain(BenchState& s);

// The mapping between metres and surface pixels (H/2 is the axis).
struct Mapping {
    double xmin, echellebanc, echellehauteur, H;
    double px(double x) const { return echellebanc * (x - xmin); }
    double py(double y) const { return H / 2 - echellehauteur * y; }
    double x(double X) const { return xmin + X / echellebanc; }
    double y(double Y) const { return (H / 2 - Y) / echellehauteur; }
};
inline Mapping mapping(const BenchState& s, double H) { return {s.xmin, s.echellebanc, s.echellehauteur, H}; }

} // namespace soravel::optics
