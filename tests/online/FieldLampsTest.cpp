// The character rules of the account and passport fields, and the chat's wire text.

#include <gtest/gtest.h>

#include "online/FieldLamps.h"

namespace quor::online {
namespace {

// Each field kind gives a lamp: green for text within the kind's rules, yellow for Cyrillic
// letters and red otherwise.
TEST(FieldLamps, Rules) {
    struct Case {
        FieldKind kind;
        const char* text;
        Lamp lamp;
    };
    // The cases bound the lengths: a nick takes 2 to 12 characters, a city up to 15 (16 is red), a
    // password 4 to 12; an e-mail needs text on both sides of '@' and a well-formed UTF-8 string.
    const Case cases[] = {
        {FieldKind::Nick, "Ann", Lamp::Green},
        {FieldKind::Nick, "", Lamp::Red},
        {FieldKind::Nick, "A", Lamp::Red}, // one character
        {FieldKind::Nick, "Anna_Lee(1)!", Lamp::Green},
        {FieldKind::Nick, "Anna_Lee(1)!x", Lamp::Red}, // 13 characters
        {FieldKind::Nick, "Аня", Lamp::Yellow},        // Cyrillic: yellow, refused for a nick
        {FieldKind::Nick, "Ann Lee", Lamp::Red},
        {FieldKind::Nick, "Ann#", Lamp::Red},
        {FieldKind::City, "Тверь", Lamp::Yellow},
        {FieldKind::City, "Ёлкино-ёж", Lamp::Yellow},
        {FieldKind::City, "Saint-Petersbur", Lamp::Green},
        {FieldKind::City, "Saint-Petersburg", Lamp::Red},
        {FieldKind::City, "Zürich", Lamp::Red}, // a Latin letter outside the rules
        {FieldKind::Password, "abc", Lamp::Red},
        {FieldKind::Password, "abcd", Lamp::Green},
        {FieldKind::Password, "abcdefghijklm", Lamp::Red},
        {FieldKind::EMail, "a@b.org", Lamp::Green},
        {FieldKind::EMail, "@b.org", Lamp::Red},
        {FieldKind::EMail, "ab.org@", Lamp::Red},
        {FieldKind::EMail, "ab.org", Lamp::Red},
        {FieldKind::EMail, "\xFF\xFE", Lamp::Red}, // broken UTF-8
    };
    for (const Case& c : cases) EXPECT_EQ(FieldLamp(c.kind, c.text), c.lamp) << c.text;
    // Whether a lamp lets the text through depends on the kind: yellow passes for a city but not
    // for a nick, and red does not pass for an e-mail.
    EXPECT_TRUE(LampAccepted(FieldKind::City, Lamp::Yellow));
    EXPECT_FALSE(LampAccepted(FieldKind::Nick, Lamp::Yellow));
    EXPECT_FALSE(LampAccepted(FieldKind::EMail, Lamp::Red));
}

TEST(FieldLamps, ChatTextTravelsWithUnderscores) {
    // The space, '?', '&', '=', '$', '*' and '~' each become '_' on the wire, while Cyrillic
    // letters, ',' and '!' pass through unchanged.
    EXPECT_EQ(ChatWireText("Hi there?"), "Hi_there_");
    EXPECT_EQ(ChatWireText("Привет, мир!"), "Привет,_мир!");
    EXPECT_EQ(ChatWireText("a&b=c$d*e~f"), "a_b_c_d_e_f");
    // ChatShownText turns underscores back into spaces, so the '?' that was replaced shows as a
    // space and cannot be recovered.
    EXPECT_EQ(ChatShownText(ChatWireText("Hi there?")), "Hi there ");
}

} // namespace
} // namespace quor::online
