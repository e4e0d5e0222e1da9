/*
 * Holds one StringSettings object, built on first call and shared by callers.
 */
#include "waves/model/declaration.h"

namespace soravel::waves {

StringSettings& declaration()
{
    static StringSettings settings;
    return settings;
}

} // namespace soravel::waves
