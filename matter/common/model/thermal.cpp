/*
 * Turns a temperature into molecule speeds and caption text.
 */
#include "matter/common/model/thermal.h"

#include <cmath>

#include "shell/core/number_text.h"
#include "shell/core/shared_random.h"

namespace soravel::matter {

double speedScale(double vomax, double temperature, double tempmax)
{
    // At 25 of 100 the root is 0.5, giving 0.6 vomax.
    return vomax / 10 + vomax * std::sqrt(temperature / tempmax);
}

// The added tenth keeps a molecule from leaving a wall at rest.
double bounceSpeed(double vmax, SharedRandom& random) { return vmax * random.next() + vmax / 10; }

std::string openingCaption(double temperature) { return "T= " + numberText(temperature) + " °C."; }

std::string changedCaption(double temperature) { return "T =" + numberText(temperature) + "°C."; }

} // namespace soravel::matter
