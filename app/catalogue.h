#pragma once
// The catalogue: the only place that knows every activity, its window, its
// caption, its design size and its closing protocol.

#include <vector>

#include "shell/activity_window.h"
#include "shell/home_window.h"

namespace soravel {

// The eleven catalogue activities, in the home window's order (left column
// top to bottom, then the right column).
const std::vector<ActivityInfo>& activityInfos();
const ActivityInfo* activityInfo(const QString& windowName);

// The home window's entries, each opening its activity.
std::vector<CatalogueEntry> catalogueEntries();

// Sets up the application (fonts, accessibility, icon) before any window.
void prepareApplication();

} // namespace soravel
