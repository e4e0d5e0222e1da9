#pragma once
// The suite's accessible text boxes, lists, scroll bars, sliders and labels.
// A scroll bar or slider takes a value from a client only when enabled, as
// it takes one from a user; a disabled list opens no popup. A text box that
// cannot be typed into is read-only for every client: Qt's own accessible
// text box writes any text a client sends, whatever the box's state, and
// reports itself editable; the suite's refuses writing to a box that is
// disabled or read-only, and reports it read-only. A list is named by what it
// sets, not by its current item as Qt's is on this platform. A label is heard
// as it is seen (heardName below), at every moment, with no event for each
// change of a figure. Qt's standard dialogs keep Qt's own.

#include <QString>

namespace soravel {

// The one rule of the suite for what a listener hears of a control that
// shows something: what the control is, then what it shows, "what : shown"
// ("Distance Terre-satellite : 6400 km"); what it shows alone when it has no
// name of its own or what it shows already holds its name; its name alone
// when that already holds what it shows.
QString heardName(const QString& what, const QString& shown);

// A label's property: the unit its figure is heard with when the window
// shows the unit elsewhere (a graduation's "m").
inline constexpr char kHeardUnit[] = "soravelHeardUnit";

// Installs, once per application, the suite's accessible text box, list and label,
// and a watcher under which disabling a box makes it read-only (enabling it
// again gives back what it was). Idempotent.
void installAccessibleControls();

} // namespace soravel
