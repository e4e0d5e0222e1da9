#pragma once
// The suite draws with its own copies of the faces it is designed with, under
// family names of its own, so that no other font a machine has installed
// under the same name (a later version, another maker's build) can stand in
// for them: the glyphs, and so every caption's width, are the same on every
// machine. Pure byte work on TrueType / OpenType files, no Qt.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace soravel {

// `font` (a TrueType or OpenType file, not a collection) with its family
// renamed `family` in its name table: the family, full and PostScript names
// are replaced, the style names kept, every other table left byte for byte.
// Checksums are made right again. Empty when `font` is not a font this can
// read (cut short, a collection, a table outside the file) or `family` is not
// plain printable ASCII.
std::vector<std::uint8_t> renamedFontFamily(std::span<const std::uint8_t> font, std::string_view family);

// The family the name table gives (the typographic family, else the family;
// the Windows record preferred, else the Macintosh one), empty when there is
// none or `font` cannot be read.
std::string fontFamilyName(std::span<const std::uint8_t> font);

} // namespace soravel
