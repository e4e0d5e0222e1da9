#pragma once
// Every activity of the suite, as each describes itself.

#include <vector>

#include "shell/windows/activity.h"

namespace soravel {

// The activities whose folders are built, as their activity.cpp describe
// them (generated from the build: one entry per activity folder).
std::vector<Activity> builtActivities();

} // namespace soravel
