/*
 * Holds the single generator, built on the first call to sharedRandom().
 */
#include "shell/core/shared_random.h"

namespace soravel {

SharedRandom& sharedRandom()
{
    static SharedRandom instance;
    return instance;
}

} // namespace soravel
