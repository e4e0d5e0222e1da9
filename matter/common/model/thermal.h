#pragma once
// The thermal agitation shared by the gas in its flask and the gas under the
// piston: a temperature from 1 to 100 °C sets the speed scale vmax, and a
// molecule leaving a wall takes a random speed between 0.1 and 1.1 vmax. The
// wall is the only way the temperature reaches the gas.

#include <string>

namespace soravel {
class SharedRandom;
}

namespace soravel::matter {

// The temperature scroll bar: 100 °C at the top, 1 °C at the bottom, 50 at opening.
constexpr int kHottest = 100;
constexpr int kColdest = 1;
constexpr int kOpeningTemperature = 50;
constexpr int kTemperatureLargeChange = 10;

// vmax = vomax / 10 + vomax x sqrt(temperature / tempmax), in twips per unit of time.
double speedScale(double vomax, double temperature, double tempmax = 100);

// The speed of a molecule leaving a wall: one draw u, s = vmax u + vmax / 10.
double bounceSpeed(double vmax, SharedRandom& random);

// The caption the window shows at opening: "T= " + " 50" + " °C." (two blanks
// after the equals sign) ...
std::string openingCaption(double temperature);
// ... and after every move of the scroll bar: "T =" + " 73" + "°C.".
std::string changedCaption(double temperature);

} // namespace soravel::matter
