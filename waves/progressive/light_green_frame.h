#pragma once
// The look of the window's light-green frames (the shape choice, the speed,
// the far end): the caption's font on the light-green face.

#include "shell/builder/form_builder.h"

namespace soravel {

inline Look lightGreenFrame(Look caption)
{
    caption.face = QColor(128, 255, 128);
    return caption;
}

} // namespace soravel
