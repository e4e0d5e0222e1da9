/*
 * A function-local static, built at the first call, shared by reference.
 */
#include "waves/common/string_settings.h"

namespace soravel::waves {

StringSettings& stringSettings()
{
    static StringSettings settings;
    return settings;
}

} // namespace soravel::waves
