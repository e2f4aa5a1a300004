/*
 * Formats values for answers. Word and TildeField replace the record markers so a value cannot end
 * or split a record, and both drop control characters. Word also turns spaces and tabs into "_"
 * and an empty result into "#"; TildeField keeps spaces.
 */
#include "server/AnswerText.h"

#include "core/Text1251.h"

namespace quor::service {

std::string Word(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c == ' ' || c == '\t')
            out += '_';
        else if (c == '$' || c == '*' || c == '~')
            out += '-';
        else if (static_cast<unsigned char>(c) < 0x20)
            continue;
        else
            out += c;
    }
    // For example, "a b$" gives "a_b-", and "\n" alone leaves nothing and gives "#".
    return out.empty() ? "#" : out;
}

std::string TildeField(std::string_view value) {
    std::string out;
    for (char c : value) {
        if (c == '~' || c == '$' || c == '*')
            out += ' ';
        else if (static_cast<unsigned char>(c) < 0x20)
            continue;
        else
            out += c;
    }
    return out;
}

std::string Words(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) out += ' ';
        out += words[i];
    }
    return out;
}

std::string WireText(std::string_view utf8) {
    return Utf8ToCp1251Lossy(utf8);
}

} // namespace quor::service
