/*
 * Reads and replaces the family name stored inside a single font held in memory. Both entry points
 * parse the table directory with readFont and then the name table with readNames; these two check
 * the bounds, so the later reads can index freely. Renaming drops the records that identify the
 * family, adds new ones, serialises a fresh name table, appends it to a copy of the font, and then
 * repoints the directory and repairs the checksums. A refused input gives an empty string or
 * vector, and the caller's bytes are never modified.
 */
#include "shell/core/font_names.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace soravel {

namespace {

// Name identifiers (OpenType 'name' table).
constexpr std::uint16_t kFamily = 1, kSubfamily = 2, kUniqueId = 3, kFullName = 4, kPostScript = 6,
                        kTypographicFamily = 16, kTypographicSubfamily = 17, kCompatibleFull = 18,
                        kWwsFamily = 21, kWwsSubfamily = 22;
// Platforms and the encodings written here.
constexpr std::uint16_t kMacintosh = 1, kMacRoman = 0, kMacEnglish = 0;
constexpr std::uint16_t kWindows = 3, kWindowsUnicode = 1, kWindowsUsEnglish = 0x409;

// Sizes in bytes of the font's header, of one table directory entry and of one name record.
constexpr std::size_t kOffsetTable = 12, kTableRecord = 16, kNameRecord = 12;

// Big-endian read without a bounds check: the caller must know that the bytes from `at` on exist.
// The same holds for u32.
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::uint16_t((b[at] << 8) | b[at + 1]);
}

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at)
{
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           std::uint32_t(b[at + 3]);
}

void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    // Overwrites four existing bytes, most significant first (shifts 24, 16, 8, 0); the buffer is
    // not grown.
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = std::uint8_t(v >> (24 - 8 * i));
}

void append16(std::vector<std::uint8_t>& b, std::uint16_t v)
{
    b.push_back(std::uint8_t(v >> 8));
    b.push_back(std::uint8_t(v));
}

// The OpenType checksum: the sum of the big-endian 32-bit words, the last
// one padded with zeros.
std::uint32_t checksum(std::span<const std::uint8_t> b)
{
    // Unsigned arithmetic wraps modulo 2^32, as the format requires. The five bytes 01 02 03 04 05
    // give 0x01020304 + 0x05000000 = 0x06020304.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < b.size(); i += 4) {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < b.size() ? b[i + k] : 0u);
        sum += word;
    }
    return sum;
}

struct Table {
    // Kept so that renamedFontFamily can patch the directory entry in place.
    std::size_t record; // where its record stands in the table directory
    std::size_t offset, length;
};

struct Font {
    // A view, not a copy: a Font must not outlive the bytes it was read from.
    std::span<const std::uint8_t> bytes;
    std::vector<std::pair<std::uint32_t, Table>> tables; // tag, where

    std::optional<Table> table(std::uint32_t tag) const
    {
        // If a tag is listed twice, the first entry wins.
        for (const auto& [t, where] : tables)
            if (t == tag)
                return where;
        return std::nullopt;
    }
};

// The array of five is four letters and the terminator, so a tag of another length does not
// compile. "name" gives 0x6E616D65.
constexpr std::uint32_t tagOf(const char (&s)[5])
{
    return (std::uint32_t(std::uint8_t(s[0])) << 24) | (std::uint32_t(std::uint8_t(s[1])) << 16) |
           (std::uint32_t(std::uint8_t(s[2])) << 8) | std::uint32_t(std::uint8_t(s[3]));
}

std::optional<Font> readFont(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kOffsetTable)
        return std::nullopt;
    const std::uint32_t version = u32(bytes, 0);
    // TrueType outlines (0x00010000 or 'true') or CFF ones ('OTTO'); a
    // collection ('ttcf') holds several fonts and is not read here.
    if (version != 0x00010000u && version != tagOf("true") && version != tagOf("OTTO"))
        return std::nullopt;
    const std::size_t count = u16(bytes, 4);
    if (bytes.size() < kOffsetTable + count * kTableRecord)
        return std::nullopt;
    Font font{bytes, {}};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kOffsetTable + i * kTableRecord;
        const std::size_t offset = u32(bytes, at + 8), length = u32(bytes, at + 12);
        // Comparing with the space left after the offset avoids a sum that could wrap where size_t
        // has 32 bits. One entry out of bounds refuses the whole font.
        if (offset > bytes.size() || length > bytes.size() - offset)
            return std::nullopt;
        font.tables.push_back({u32(bytes, at), Table{at, offset, length}});
    }
    return font;
}

struct NameRecord {
    std::uint16_t platform, encoding, language, id;
    std::vector<std::uint8_t> text; // as stored
};

std::optional<std::vector<NameRecord>> readNames(const Font& font)
{
    const auto where = font.table(tagOf("name"));
    if (!where)
        return std::nullopt;
    const auto name = font.bytes.subspan(where->offset, where->length);
    if (name.size() < 6)
        return std::nullopt;
    // The storage value is the distance from the start of the name table to its strings; the
    // record offsets below count from there.
    const std::size_t count = u16(name, 2), storage = u16(name, 4);
    if (name.size() < 6 + count * kNameRecord || storage > name.size())
        return std::nullopt;
    std::vector<NameRecord> records;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = 6 + i * kNameRecord;
        const std::size_t length = u16(name, at + 8), offset = storage + u16(name, at + 10);
        if (offset > name.size() || length > name.size() - offset)
            return std::nullopt;
        const auto text = name.subspan(offset, length);
        records.push_back({u16(name, at), u16(name, at + 2), u16(name, at + 4), u16(name, at + 6),
                           std::vector<std::uint8_t>(text.begin(), text.end())});
    }
    return records;
}

// A name record's text, as ASCII where it is (the Windows records are
// UTF-16BE; a character past ASCII becomes '?').
std::string asciiText(const NameRecord& r)
{
    std::string out;
    if (r.platform == kWindows || r.platform == 0) {
        // A trailing odd byte is ignored. A character outside the basic plane is stored as two
        // units and so becomes two question marks.
        for (std::size_t i = 0; i + 1 < r.text.size(); i += 2) {
            const unsigned c = (unsigned(r.text[i]) << 8) | r.text[i + 1];
            out.push_back(c < 0x80 ? char(c) : '?');
        }
    } else {
        for (std::uint8_t c : r.text)
            out.push_back(c < 0x80 ? char(c) : '?');
    }
    return out;
}

std::string findName(const std::vector<NameRecord>& records, std::uint16_t id)
{
    // A Windows US English record wins wherever it stands; the first non-empty Macintosh one, in
    // whatever language, is kept as the fallback. With neither, the result is empty.
    std::string mac;
    for (const NameRecord& r : records) {
        if (r.id != id)
            continue;
        if (r.platform == kWindows && r.language == kWindowsUsEnglish)
            return asciiText(r);
        if (mac.empty() && r.platform == kMacintosh)
            mac = asciiText(r);
    }
    return mac;
}

bool plainAscii(std::string_view s)
{
    // Bytes past ASCII fail on either kind of char: negative when it is signed, above the upper
    // limit when it is not.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

std::vector<std::uint8_t> utf16(std::string_view s)
{
    std::vector<std::uint8_t> out;
    for (char c : s) {
        // The zero high byte is right for ASCII alone, which plainAscii and asciiText ensure for
        // the texts passed here: "A" becomes 00 41.
        out.push_back(0);
        out.push_back(std::uint8_t(c));
    }
    return out;
}

std::vector<std::uint8_t> nameTable(std::vector<NameRecord> records)
{
    // Records sorted by platform, encoding, language, then name, as readers
    // that search them by halves expect.
    std::stable_sort(records.begin(), records.end(), [](const NameRecord& a, const NameRecord& b) {
        return std::tie(a.platform, a.encoding, a.language, a.id) < std::tie(b.platform, b.encoding, b.language, b.id);
    });
    std::vector<std::uint8_t> out;
    append16(out, 0);
    append16(out, std::uint16_t(records.size()));
    // Strings start after the 6-byte header and the records: with 8 records, at 6 + 8 * 12 = 102.
    append16(out, std::uint16_t(6 + records.size() * kNameRecord));
    std::vector<std::uint8_t> storage;
    for (const NameRecord& r : records) {
        append16(out, r.platform);
        append16(out, r.encoding);
        append16(out, r.language);
        append16(out, r.id);
        append16(out, std::uint16_t(r.text.size()));
        // The offset is the storage size before this text is appended, so the order of these two
        // lines matters.
        append16(out, std::uint16_t(storage.size()));
        storage.insert(storage.end(), r.text.begin(), r.text.end());
    }
    out.insert(out.end(), storage.begin(), storage.end());
    return out;
}

} // namespace

std::string fontFamilyName(std::span<const std::uint8_t> bytes)
{
    const auto font = readFont(bytes);
    if (!font)
        return {};
    const auto records = readNames(*font);
    if (!records)
        return {};
    // The typographic family is preferred because the plain family name may carry a style, as in
    // "Foo Light" for a face of "Foo".
    const std::string typographic = findName(*records, kTypographicFamily);
    return typographic.empty() ? findName(*records, kFamily) : typographic;
}

std::vector<std::uint8_t> renamedFontFamily(std::span<const std::uint8_t> bytes, std::string_view family)
{
    // ASCII is required because the name is written byte for byte into both the Windows and the
    // Macintosh records.
    if (!plainAscii(family) || family.size() > 200)
        return {};
    const auto font = readFont(bytes);
    if (!font)
        return {};
    const auto nameWhere = font->table(tagOf("name"));
    const auto headWhere = font->table(tagOf("head"));
    auto records = readNames(*font);
    // The head table must reach 12 bytes because its checkSumAdjustment, rewritten below, occupies
    // bytes 8 to 11.
    if (!nameWhere || !headWhere || headWhere->length < 12 || !records)
        return {};

    std::string style = findName(*records, kSubfamily);
    if (style.empty())
        style = "Regular";
    // Family "My Font" with style "Bold Italic" gives the full name "My Font Bold Italic" and the
    // PostScript name "MyFont-BoldItalic". "Regular" is left out of the full name but kept in the
    // PostScript one.
    const std::string full = style == "Regular" ? std::string(family) : std::string(family) + " " + style;
    std::string postScript;
    for (char c : std::string(family) + "-" + style)
        if (c > 0x20 && c < 0x7f && std::string_view("[](){}<>/%").find(c) == std::string_view::npos)
            postScript.push_back(c);

    // Every name that says which family this is goes; the style, the
    // copyright, the licence and the rest stay as they were.
    std::erase_if(*records, [](const NameRecord& r) {
        // The typographic and WWS names are not added back, so fontFamilyName on the result falls
        // through to the new kFamily record.
        return r.id == kFamily || r.id == kUniqueId || r.id == kFullName || r.id == kPostScript ||
               r.id == kTypographicFamily || r.id == kTypographicSubfamily || r.id == kCompatibleFull ||
               r.id == kWwsFamily || r.id == kWwsSubfamily;
    });
    const auto add = [&records](std::uint16_t id, const std::string& text) {
        records->push_back({kWindows, kWindowsUnicode, kWindowsUsEnglish, id, utf16(text)});
        records->push_back({kMacintosh, kMacRoman, kMacEnglish, id, std::vector<std::uint8_t>(text.begin(), text.end())});
    };
    add(kFamily, std::string(family));
    add(kUniqueId, full);
    add(kFullName, full);
    add(kPostScript, postScript);
    const std::vector<std::uint8_t> name = nameTable(std::move(*records));
    // The counts, lengths and offsets in the table have 16 bits. None of them exceeds the table's
    // total size, so this one test also rejects a table in which one was truncated.
    if (name.size() > 0xffff)
        return {};

    // The new name table goes at the end, on a 4-byte boundary; the old one
    // stays where it was, unreferenced, so no other table moves.
    std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
    // Rounds up to a multiple of four: 1001 becomes 1004, while 1004 stays.
    out.resize((out.size() + 3) & ~std::size_t(3), 0);
    const std::size_t offset = out.size();
    out.insert(out.end(), name.begin(), name.end());
    out.resize((out.size() + 3) & ~std::size_t(3), 0);
    // In a directory entry the checksum stands at byte 4, the offset at 8 and the length at 12.
    // The length recorded is that of the table without its padding.
    put32(out, nameWhere->record + 4, checksum(name));
    put32(out, nameWhere->record + 8, std::uint32_t(offset));
    put32(out, nameWhere->record + 12, std::uint32_t(name.size()));
    // head.checkSumAdjustment makes the whole file sum to 0xB1B0AFBA.
    const std::size_t adjustment = headWhere->offset + 8;
    // The field must be zero before both sums below, since the head checksum and the whole-file
    // sum are defined with it cleared.
    put32(out, adjustment, 0);
    put32(out, headWhere->record + 4, checksum(std::span(out).subspan(headWhere->offset, headWhere->length)));
    // This comes last because the sum covers the directory entries just patched; a later change to
    // the bytes would make it wrong. The subtraction may wrap, which is intended modulo 2^32.
    put32(out, adjustment, 0xB1B0AFBAu - checksum(out));
    return out;
}

} // namespace soravel
