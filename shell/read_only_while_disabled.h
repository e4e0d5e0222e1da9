#pragma once
// A text box that cannot be typed into is read-only for every client: a
// disabled box also refuses text written through the accessibility bus (Qt
// only checks the read-only flag there), and reports itself read-only.

namespace soravel {

// Watches every text box of the application: disabling one makes it
// read-only, enabling it again restores what it was. Idempotent.
void installReadOnlyWhileDisabled();

} // namespace soravel
