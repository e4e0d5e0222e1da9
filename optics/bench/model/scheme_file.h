#pragma once
// Bench scheme files: 55 records of 128 bytes. A record holds one value at its
// start, the rest is filler: either a tagged 16-bit integer (bytes 0-1 the
// tag 2, bytes 2-3 the value, signed) or an IEEE single (bytes 0-3), all
// little-endian. The reader checks the whole file before anything is applied.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace soravel::optics {

inline constexpr std::size_t kRecordSize = 128;
inline constexpr std::size_t kRecordCount = 55;
inline constexpr std::uint16_t kIntegerTag = 2;

// The values of a scheme, in record order.
struct Scheme {
    // Records 1-28: Check1..Check6, Check7, Check8, Check10, Check11..13,
    // Check14, Check15, Check16, Check17, Check18, Check19, Check24,
    // Checklentille(1..3), Check9(1..3), Check20(1..3).
    std::array<std::int16_t, 28> boxes{};
    // Records 29-45: xmin, xmax, ymin, ymax, echellehauteur, abscisseA, tailleAB,
    // then (positionlentille, focale, rayonbord) of elements 1..3, positionecran.
    std::array<float, 17> singles{};
    // Records 46-51.
    std::int16_t objetpresent = 0;
    std::int16_t rayonsdemandes = 0;
    std::int16_t etape = 0;
    std::int16_t traceautomatique = 1;
    std::int16_t departobjet = 1;
    std::int16_t sensrayons = 1;
    // Records 52-54: couleurrayon(1..3) as R + 256 G + 65536 B.
    std::array<float, 3> colours{};
    // Record 55.
    std::int16_t couleurunique = 0;
};

std::vector<std::uint8_t> writeScheme(const Scheme& scheme);

// Why a file is refused.
enum class SchemeError { None, TooShort, BadTag, NotFinite, EmptyView };

struct SchemeReading {
    std::optional<Scheme> scheme;
    SchemeError error = SchemeError::None;
};

// Reads 55 records; a file that is shorter, has a tag other than 2, a single
// that is not finite, or xmin equal to xmax is refused (nothing to apply).
// Bytes after the 55th record are ignored.
SchemeReading readScheme(std::span<const std::uint8_t> bytes);

} // namespace soravel::optics
