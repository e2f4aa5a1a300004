// The answer readers on the service's answer shapes and on damaged answers.

#include <gtest/gtest.h>

#include "online/AnswerReaders.h"

namespace quor::online {
namespace {

TEST(AnswerReaders, Tokens) {
    struct Case {
        const char* answer;
        const char* token;
        bool found;
    };
    const Case cases[] = {
        {"ok", "ok", true},   {"xxokxx", "ok", true}, {"book", "ok", true}, // inside a word, as searched
        {"o k", "ok", false}, {"OK", "ok", false},    {"", "ok", false},     {"o", "ok", false},
        {"$is$", "is", true}, {"no", "no", true},     {"n\0o", "no", false},
    };
    // HasToken is a case-sensitive substring search: "book" holds "ok" and "OK" does not. "n\0o"
    // ends at the embedded NUL as a C string, so the answer is just "n".
    for (const Case& c : cases)
        EXPECT_EQ(HasToken(c.answer, c.token), c.found) << c.answer << " / " << c.token;
}

TEST(AnswerReaders, ARefusalIsNeverInsideARecord) {
    EXPECT_TRUE(HasTokenOutsideRecords("no", "no"));
    // "Unknown" holds "no", but only within the $...$ record, so it is not counted. The "no"
    // before the record in the next case is counted.
    EXPECT_FALSE(HasTokenOutsideRecords("$Tver Unknown M$", "no"));
    EXPECT_TRUE(HasTokenOutsideRecords("no$Tver$", "no"));
    EXPECT_FALSE(HasTokenOutsideRecords("", "no"));
}

TEST(AnswerReaders, NumberAfterLastDollar) {
    struct Case {
        const char* answer;
        std::optional<long long> number;
    };
    // Leading digits after the last $ are read up to the first non-digit, as in "123abc" giving
    // 123 and "5*" giving 5. A minus sign, a space first or no $ at all gives nullopt. Leading
    // zeros are fine. Twenty digits do not fit in a long long.
    const Case cases[] = {
        {"xx$123abc", 123},
        {"xx$abc", std::nullopt},
        {"$1$2$37", 37},
        {"no", std::nullopt},
        {"", std::nullopt},
        {"$", std::nullopt},
        {"$5*", 5},
        {"$-1", std::nullopt},
        {"$0007", 7},
        {"$99999999999999999999", std::nullopt}, // too long for a number
        {"12$ 4", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberAfterLastDollar(c.answer), c.number) << c.answer;
}

TEST(AnswerReaders, NumberAfterFirstDollar) {
    struct Case {
        const char* answer;
        std::optional<long long> number;
    };
    // The field between the first $ and the next $ (or the end) must be one whole signed number:
    // "1x", " 4" and an empty field are refused.
    const Case cases[] = {
        {"$25$", 25},           {"$25", 25},
        {"$-3$", -3},           {"a$7$8$", 7},
        {"$$", std::nullopt},   {"$1x$", std::nullopt},
        {"none", std::nullopt}, {"$ 4$", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberAfterFirstDollar(c.answer), c.number) << c.answer;
}

TEST(AnswerReaders, RecordWords) {
    using Words = std::vector<std::string>;
    struct Case {
        const char* answer;
        char end;
        Words words;
    };
    // Word 0 is always the empty text before the record, so real words start at index 1. Words are
    // split on single spaces between the first $ and the end marker (or the end of the answer). No
    // $ gives no words.
    const Case cases[] = {
        {"$a b c$", '$', {"", "a", "b", "c"}},
        {"junk$a b$tail", '$', {"", "a", "b"}},
        {"$a b", '$', {"", "a", "b"}},              // no closing marker: up to the end
        {"$a  b$", '$', {"", "a", "", "b"}},        // a double space makes an empty word
        {"$a b $", '$', {"", "a", "b", ""}},        // so does a trailing one
        {"$1 2 3*$4 5*", '*', {"", "1", "2", "3"}}, // a record of a list ends at "*"
        {"no record", '$', {}},
        {"$$", '$', {"", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(RecordWords(c.answer, c.end), c.words) << c.answer;
}

TEST(AnswerReaders, RecordLists) {
    EXPECT_TRUE(RecordList("").empty());
    EXPECT_TRUE(RecordList("no").empty());
    // Each $...* record becomes its own word list, with the same empty word 0, so [2][1] is the
    // third record's first word.
    const auto three = RecordList("$1 a*$2 b*$3 c*");
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[2][1], "3");
    EXPECT_EQ(three[2][2], "c");
    // Text between records is skipped; an unclosed last record runs to the end.
    const auto loose = RecordList("x$1 a*junk$2 b");
    ASSERT_EQ(loose.size(), 2u);
    EXPECT_EQ(loose[1][2], "b");
    // At most ten records are taken.
    std::string twelve;
    for (int i = 1; i <= 12; ++i) twelve += "$" + std::to_string(i) + "*";
    const auto ten = RecordList(twelve);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten[9][1], "10");
}

TEST(AnswerReaders, TildeRecordsKeepSpaces) {
    // Fields are split on '~', so spaces stay inside a field, and "~~" gives an empty field.
    const auto w = TildeWords("$~Ivan~Petrov~I like cards~~$");
    ASSERT_GE(w.size(), 5u);
    EXPECT_EQ(w[1], "Ivan");
    EXPECT_EQ(w[2], "Petrov");
    EXPECT_EQ(w[3], "I like cards");
    EXPECT_EQ(w[4], "");
    EXPECT_TRUE(TildeWords("no").empty());
}

TEST(AnswerReaders, TextAfterLastDollar) {
    // Returns the text after the last $ and stops at '#'. No $ gives an empty string.
    EXPECT_EQ(TextAfterLastDollar("ok$stored#"), "stored");
    EXPECT_EQ(TextAfterLastDollar("ok$a$b"), "b");
    EXPECT_EQ(TextAfterLastDollar("ok"), "");
}

TEST(AnswerReaders, WordNumbers) {
    // Index 0 is the empty word, as with RecordWords. An index past the end (9) gives nullopt.
    // WordInteger takes "+4". WordDecimal reads "300,1" as 300.1 and refuses 1e400, which
    // overflows a double.
    const std::vector<std::string> w = {"", "12", "-7499.9", "300,1", "x", "1e400", "+4"};
    EXPECT_EQ(WordInteger(w, 1), 12);
    EXPECT_EQ(WordInteger(w, 4), std::nullopt);
    EXPECT_EQ(WordInteger(w, 6), 4);
    EXPECT_EQ(WordInteger(w, 9), std::nullopt);
    EXPECT_DOUBLE_EQ(*WordDecimal(w, 2), -7499.9);
    EXPECT_DOUBLE_EQ(*WordDecimal(w, 3), 300.1);
    EXPECT_EQ(WordDecimal(w, 5), std::nullopt); // out of range is no number
    EXPECT_EQ(WordDecimal(w, 4), std::nullopt);
}

} // namespace
} // namespace quor::online
