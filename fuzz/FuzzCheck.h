#pragma once
// A property a fuzz target checks: a violation aborts, so that the fuzzer
// keeps the input and the replay of the fixtures fails.

#include <cstdio>
#include <cstdlib>

#define QUOR_FUZZ_CHECK(condition)                                                                           \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition);            \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)
