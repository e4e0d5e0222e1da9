#pragma once
// The molecules of a thermostatted scene (the gas in its flask, the gas under
// the piston): room for `Room` of them, 0 to nommol used, each a disc of
// radius rayon moving by its speed times dt at every tick. Lengths in twips
// of the scene (y downwards), speeds in twips per unit of time.

#include <array>

namespace soravel::matter {

template <int Room, int Count>
struct Molecules {
    static constexpr int kRoom = Room;
    int nommol = Count;
    double rayon = 60;
    double dt = 0.2;
    std::array<double, Room> xmolecule{}, ymolecule{}, vxmolecule{};
    std::array<float, Room> vymolecule{}; // single precision, as the bounces have always kept it
};

} // namespace soravel::matter
