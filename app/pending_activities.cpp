// Catalogue activities not built yet. Each opens an empty window of its
// design size, background and closing rule; when its folder lands, its
// activity.cpp takes over and its row here goes.
#include "app/activities.h"

namespace soravel {

namespace {

// Kept for the next activity the catalogue lists before its folder lands.
[[maybe_unused]] Activity pending(const char* window, const char* caption, QSizeF design, QColor background, ClosingRule closing)
{
    return {{QString::fromUtf8(window), QString::fromUtf8(caption), design, background, std::move(closing)}, {}, {}};
}

[[maybe_unused]] ClosingRule yesNoCancel(const char* entry, const char* text)
{
    return yesNoCancelClosing(QString::fromUtf8(entry), QString::fromUtf8(text));
}

} // namespace

std::vector<Activity> pendingActivities()
{
    return {};
}

} // namespace soravel
