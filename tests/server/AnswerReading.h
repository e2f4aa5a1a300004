#pragma once
// Reads answers as the game does: searched, never parsed as a whole.

#include <string>
#include <vector>

namespace quor::test {

// The words of the record after the first "$" (word 0 is the empty text before the first space).
inline std::vector<std::string> RecordWords(const std::string& answer, char end = '$') {
    const auto start = answer.find('$');
    if (start == std::string::npos) return {};
    auto stop = answer.find_first_of(std::string(1, end) + "$", start + 1);
    if (stop == std::string::npos) stop = answer.size();
    const std::string text = " " + answer.substr(start + 1, stop - start - 1) + " ";
    std::vector<std::string> words;
    std::size_t at = 0;
    while (true) {
        const auto space = text.find(' ', at);
        if (space == std::string::npos) {
            words.push_back(text.substr(at));
            break;
        }
        words.push_back(text.substr(at, space - at));
        at = space + 1;
    }
    return words;
}

// Each record of a list: from a "$" to the next "*"; at most ten.
inline std::vector<std::vector<std::string>> ListRecords(const std::string& answer) {
    std::vector<std::vector<std::string>> records;
    std::size_t at = answer.find('$');
    while (at != std::string::npos && records.size() < 10) {
        records.push_back(RecordWords(answer.substr(at), '*'));
        at = answer.find('$', at + 1);
    }
    return records;
}

// The fields of a tilde record.
inline std::vector<std::string> TildeFields(const std::string& answer) {
    const auto start = answer.find('$');
    if (start == std::string::npos) return {};
    auto stop = answer.find('$', start + 1);
    if (stop == std::string::npos) stop = answer.size();
    const std::string text = " " + answer.substr(start + 1, stop - start - 1) + " ";
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (true) {
        const auto tilde = text.find('~', at);
        if (tilde == std::string::npos) {
            fields.push_back(text.substr(at));
            break;
        }
        fields.push_back(text.substr(at, tilde - at));
        at = tilde + 1;
    }
    return fields;
}

inline bool HasToken(const std::string& answer, const std::string& token) {
    return answer.find(token) != std::string::npos;
}

} // namespace quor::test
