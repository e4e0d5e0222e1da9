#pragma once
// The shared settings of the progressive-wave window and its options dialog:
// written by the window's load step and the dialog's "OK", read by the window.
// Nothing else in the suite reads or writes them.

#include <cstdint>

namespace soravel::waves {

struct StringSettings {
    int nombrereperes = 50;        // N, marks on the string, 20 to 100
    int epaisseurcorde = 2;        // h, height of every mark, string-view units, 1 to 150
    std::int16_t indicerouge = 16; // index of the red mark, N / 3
    int indicebleu = 33;           // index of the blue mark, 2N / 3
};

StringSettings& stringSettings();

} // namespace soravel::waves
