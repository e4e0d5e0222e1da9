#pragma once
// The catalogue: the home window's ordered rows, each naming the activity
// window it opens. What each activity is (caption, design size, closing,
// window) it says itself, in its folder's activity.cpp.

#include <vector>

#include "shell/windows/activity.h"
#include "shell/windows/home_window.h"

namespace soravel {

// The eleven catalogue activities, in the home window's order (left column
// top to bottom, then the right column).
const std::vector<Activity>& activities();
const Activity* activity(const QString& windowName);
const ActivityInfo* activityInfo(const QString& windowName);

// The home window's entries, each opening its activity.
std::vector<CatalogueEntry> catalogueEntries();

// Sets up the application (fonts, accessibility, icon) before any window.
void prepareApplication();

} // namespace soravel
