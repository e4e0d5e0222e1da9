#pragma once
// The suite's accessible text boxes and lists. A text box that cannot be
// typed into is read-only for every client: Qt's own accessible text box
// writes any text a client sends, whatever the box's state, and reports
// itself editable; the suite's refuses writing to a box that is disabled or
// read-only, and reports it read-only. A list is named by what it sets, not
// by its current item as Qt's is on this platform.

namespace soravel {

// Installs, once per application, the suite's accessible text box and list,
// and a watcher under which disabling a box makes it read-only (enabling it
// again gives back what it was). Idempotent.
void installAccessibleControls();

} // namespace soravel
