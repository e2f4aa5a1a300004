/*
 * Checks FormColour on a table of picture, colour and theme triples; with theme 1, two different
 * picture and colour pairs give the same value.
 */
#include <gtest/gtest.h>

#include "ui/FormColour.h"

namespace quor {
namespace {

TEST(FormColour, VariantThenPlainThenThemedMenu) {
    struct Case {
        int picture, colour, theme, expected;
    } cases[] = {{3, 0, 0, 0x008000}, {3, 1, 0, 0x800000}, {3, 6, 0, 0x800080}, {0, 5, 0, 0x008000},
                 {0, 5, 1, 0x7800C8}, {4, 2, 1, 0x7800C8}, {4, 9, 0, 0x008000}};
    for (const Case& c : cases)
        EXPECT_EQ(FormColour(c.picture, c.colour, c.theme), c.expected) << c.picture << " " << c.colour;
}

} // namespace
} // namespace quor
