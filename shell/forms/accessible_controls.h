#pragma once
// The suite's accessible text boxes, lists, scroll bars, sliders and labels.
// A scroll bar or slider takes a value from a client only when enabled, as
// it takes one from a user; a disabled list opens no popup. A text box that
// cannot be typed into is read-only for every client: Qt's own accessible
// text box writes any text a client sends, whatever the box's state, and
// reports itself editable; the suite's refuses writing to a box that is
// disabled or read-only, and reports it read-only. A list is named by what it
// sets, not by its current item as Qt's is on this platform, and read by
// that item. A label is heard as it is seen (heardName below), at every
// moment, with no event for each change of a figure; a box that only shows a
// figure is heard the same way. A box, bar or list given a name of its own is
// heard by it rather than by the labels tied to it. A frame is heard by its
// title; a menu entry whose caption is a sign by its words (spokenCaption).
// Qt's standard dialogs keep Qt's own, a message box's text heard as
// spokenText.

#include <QString>

namespace soravel {

// The one rule of the suite for what a listener hears of a control that
// shows something: what the control is, then what it shows, "what : shown"
// ("Distance Terre-satellite : 6400 km"); what it shows alone when it has no
// name of its own or what it shows already holds its name; its name alone
// when that already holds what it shows.
QString heardName(const QString& what, const QString& shown);

// A label's, read-only box's, scroll bar's or list's property: the unit its
// figure is heard with when the window shows the unit elsewhere (a
// graduation's "m", a bar's "°C"). A scroll bar given a unit shows its value
// in it: its name is heard "Température : 50 °C".
inline constexpr char kHeardUnit[] = "soravelHeardUnit";

// How a caption a listener cannot make out is said in words: "+" is "plus",
// "-" "moins", "?" "Aide", "R.A.Z." or "RAZ" "Remise à zéro". Empty for a caption
// that is already words.
QString spokenCaption(const QString& caption);

// A text as it is read aloud: the design's "<< ... >>" quotes are French
// quotation marks, « ... » (a voice reads "<<" as "inférieur inférieur").
QString spokenText(const QString& text);

// Installs, once per application, the suite's accessible text box, list,
// label, scroll bar, frame and menu-bar entry, and a watcher under which
// disabling a box makes it read-only (enabling it again gives back what it
// was), Tab lands in a box without selecting its text (a screen reader would
// speak the selection), and a message box's text is heard as spokenText.
// Idempotent.
void installAccessibleControls();

} // namespace soravel
