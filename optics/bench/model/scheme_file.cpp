/*
 * Turns a Scheme into the 7040 bytes of a bench scheme file (55 times 128) and back. Both
 * directions walk the records in the same order, boxes, singles, flags, colours and couleurunique,
 * through put and get helpers that address a record by its 1-based number. The reader fills a
 * local Scheme and returns at the first error, so a caller gets either a whole scheme or none.
 */
#include "optics/bench/model/scheme_file.h"

#include <cmath>
#include <cstring>

namespace soravel::optics {

namespace {

// Record numbers as the format numbers them (1-based).
constexpr std::size_t kFirstSingle = 29;
constexpr std::size_t kFirstFlag = 46;
constexpr std::size_t kFirstColour = 52;
constexpr std::size_t kLastRecord = 55;

// Byte position of a 1-based record: record 29 starts at 128 * 28 = 3584.
std::size_t offset(std::size_t record) { return kRecordSize * (record - 1); }

void putU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v)
{
    out[at] = std::uint8_t(v & 0xff);
    out[at + 1] = std::uint8_t(v >> 8);
}

void putInteger(std::vector<std::uint8_t>& out, std::size_t record, std::int16_t v)
{
    putU16(out, offset(record), kIntegerTag);
    putU16(out, offset(record) + 2, std::uint16_t(v));
}

// memcpy takes the bit pattern without breaking the aliasing rules, and the shifts fix the byte
// order whatever the host: 1.0f, bits 0x3f800000, is written 00 00 80 3f.
void putSingle(std::vector<std::uint8_t>& out, std::size_t record, float v)
{
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i)
        out[offset(record) + std::size_t(i)] = std::uint8_t(bits >> (8 * i));
}

std::uint16_t getU16(std::span<const std::uint8_t> in, std::size_t at)
{
    return std::uint16_t(in[at] | (in[at + 1] << 8));
}

// On a wrong tag v is left as it was. The cast back to signed turns the value bytes ff ff into -1.
bool getInteger(std::span<const std::uint8_t> in, std::size_t record, std::int16_t& v)
{
    if (getU16(in, offset(record)) != kIntegerTag)
        return false;
    v = std::int16_t(getU16(in, offset(record) + 2));
    return true;
}

bool getSingle(std::span<const std::uint8_t> in, std::size_t record, float& v)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= std::uint32_t(in[offset(record) + std::size_t(i)]) << (8 * i);
    std::memcpy(&v, &bits, sizeof v);
    return std::isfinite(v);
}

} // namespace

std::vector<std::uint8_t> writeScheme(const Scheme& s)
{
    std::vector<std::uint8_t> out(kRecordSize * kRecordCount, 0); // filler: zeros
    for (std::size_t i = 0; i < s.boxes.size(); ++i)
        putInteger(out, i + 1, s.boxes[i]);
    for (std::size_t i = 0; i < s.singles.size(); ++i)
        putSingle(out, kFirstSingle + i, s.singles[i]);
    // This order is that of records 46 to 51 and must match the pointer list in readScheme, or
    // values would come back in the wrong fields.
    const std::int16_t flags[6] = {s.objetpresent, s.rayonsdemandes, s.etape,
                                   s.traceautomatique, s.departobjet, s.sensrayons};
    for (std::size_t i = 0; i < 6; ++i)
        putInteger(out, kFirstFlag + i, flags[i]);
    // A packed colour is at most 16777215, below 2 to the 24th, so a single holds it exactly.
    for (std::size_t i = 0; i < s.colours.size(); ++i)
        putSingle(out, kFirstColour + i, s.colours[i]);
    putInteger(out, kLastRecord, s.couleurunique);
    return out;
}

SchemeReading readScheme(std::span<const std::uint8_t> in)
{
    // The getters index without a bounds check, so this test must come before the first of them.
    if (in.size() < kRecordSize * kRecordCount)
        return {std::nullopt, SchemeError::TooShort};
    Scheme s;
    for (std::size_t i = 0; i < s.boxes.size(); ++i)
        if (!getInteger(in, i + 1, s.boxes[i]))
            return {std::nullopt, SchemeError::BadTag};
    for (std::size_t i = 0; i < s.singles.size(); ++i)
        if (!getSingle(in, kFirstSingle + i, s.singles[i]))
            return {std::nullopt, SchemeError::NotFinite};
    std::int16_t* flags[6] = {&s.objetpresent, &s.rayonsdemandes, &s.etape,
                              &s.traceautomatique, &s.departobjet, &s.sensrayons};
    for (std::size_t i = 0; i < 6; ++i)
        if (!getInteger(in, kFirstFlag + i, *flags[i]))
            return {std::nullopt, SchemeError::BadTag};
    for (std::size_t i = 0; i < s.colours.size(); ++i)
        if (!getSingle(in, kFirstColour + i, s.colours[i]))
            return {std::nullopt, SchemeError::NotFinite};
    if (!getInteger(in, kLastRecord, s.couleurunique))
        return {std::nullopt, SchemeError::BadTag};
    // xmin = xmax would make the horizontal scale infinite.
    if (s.singles[0] == s.singles[1])
        return {std::nullopt, SchemeError::EmptyView};
    return {s, SchemeError::None};
}

} // namespace soravel::optics
