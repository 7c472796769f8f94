#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant aborts, naming the line of the check, so the fuzzer keeps the input and the
// report says which check it broke.
inline void require(bool condition, int line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "check on line %d failed\n", line);
    std::abort();
}
