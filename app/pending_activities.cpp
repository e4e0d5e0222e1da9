// Catalogue activities not built yet. Each opens an empty window of its
// design size, background and closing rule; when its folder lands, its
// activity.cpp takes over and its row here goes.
#include "app/activities.h"

namespace soravel {

namespace {

Activity pending(const char* window, const char* caption, QSizeF design, QColor background, ClosingRule closing)
{
    return {{QString::fromUtf8(window), QString::fromUtf8(caption), design, background, std::move(closing)}, {}, {}};
}

ClosingRule yesNoCancel(const char* entry, const char* text)
{
    return yesNoCancelClosing(QString::fromUtf8(entry), QString::fromUtf8(text));
}

ClosingRule okCancel(const char* text) { return okCancelClosing(QString::fromUtf8(text)); }

} // namespace

std::vector<Activity> pendingActivities()
{
    return {
        pending("bulle", "Un gaz dans un bain thermostaté", QSizeF(14010, 9405), QColor(0, 0, 0),
                okCancel("Voulez-vous quitter << Un gaz dans un bain thermostaté >> ?")),
        pending("piston", "Piston soumis à une pression constante", QSizeF(13980, 9330),
                systemColour(QPalette::Midlight),
                okCancel("Voulez-vous quitter << Interprétation microscopique de la pression d'un gaz >> ?")),
        pending("satellitechutelibre1", "chute libre ou satellisation ?", kFullScreenTwips, QColor(192, 192, 255),
                yesNoCancel("&Quitter", "Voulez-vous quitter << Satellisation ou chute libre ? >>")),
    };
}

} // namespace soravel
