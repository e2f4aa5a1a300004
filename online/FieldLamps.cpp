/*
 * Decodes UTF-8 into code points and judges a field's text by them. The text must be within the
 * field's length limit and hold only plain name characters or Cyrillic letters; a password needs
 * at least four characters and an e-mail an inner "@". Cyrillic text that passes gives yellow and
 * other passing text green, and LampAccepted then decides which lamps a field takes. Chat text is
 * mapped onto the same character rules, with "_" standing for everything else.
 */
#include "online/FieldLamps.h"

namespace quor::online {
namespace {

// Writes one to three bytes only. ChatWireText passes it ASCII, Cyrillic letters or '_', all below
// U+0800.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool IsPlainNameChar(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '!' ||
           c == '(' || c == ')' || c == ',' || c == '-' || c == '.' || c == '@' || c == '_';
}

bool IsCyrillicLetter(char32_t c) {
    return (c >= 0x410 && c <= 0x44F) || c == 0x401 || c == 0x451;
}

std::u32string CodePoints(std::string_view s) {
    std::u32string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        char32_t c = b;
        if (b >= 0x80) {
            if ((b & 0xE0) == 0xC0) {
                extra = 1;
                c = b & 0x1F;
            } else if ((b & 0xF0) == 0xE0) {
                extra = 2;
                c = b & 0x0F;
            } else if ((b & 0xF8) == 0xF0) {
                extra = 3;
                c = b & 0x07;
            } else {
                out += U'\uFFFD';
                ++i;
                continue;
            }
        }
        bool ok = i + extra < s.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const unsigned char n = static_cast<unsigned char>(s[i + k]);
            ok = (n & 0xC0) == 0x80;
            c = (c << 6) | (n & 0x3F);
        }
        // On a bad or cut sequence, only the lead byte becomes U+FFFD and decoding resumes at the
        // next byte, so stray continuation bytes may each give another U+FFFD.
        if (!ok) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += c;
        i += extra + 1;
    }
    return out;
}

std::size_t FieldLimit(FieldKind kind) {
    switch (kind) {
    case FieldKind::Nick:
        return 12;
    case FieldKind::City:
        return 15;
    case FieldKind::Password:
        return 12;
    case FieldKind::EMail:
        return 30;
    }
    return 0;
}

Lamp FieldLamp(FieldKind kind, std::string_view utf8) {
    const std::u32string text = CodePoints(utf8);
    // Length is counted in code points, not bytes: a 12-letter Cyrillic nick takes 24 bytes yet
    // passes the limit of 12. One character or none is always red.
    if (text.size() <= 1 || text.size() > FieldLimit(kind)) return Lamp::Red;
    if (kind == FieldKind::Password && text.size() < 4) return Lamp::Red;
    bool cyrillic = false;
    for (char32_t c : text) {
        if (IsCyrillicLetter(c))
            cyrillic = true;
        else if (!IsPlainNameChar(c))
            return Lamp::Red;
    }
    if (kind == FieldKind::EMail) {
        const std::size_t at = text.find(U'@');
        // Only the first "@" is checked: "a@b" passes, while "@ab" and "ab@" are red.
        if (at == std::u32string::npos || at == 0 || at == text.size() - 1) return Lamp::Red;
    }
    return cyrillic ? Lamp::Yellow : Lamp::Green;
}

bool LampAccepted(FieldKind kind, Lamp lamp) {
    return lamp == Lamp::Green || (lamp == Lamp::Yellow && kind == FieldKind::City);
}

std::string ChatWireText(std::string_view utf8) {
    std::string out;
    for (char32_t c : CodePoints(utf8)) AppendUtf8(out, IsPlainNameChar(c) || IsCyrillicLetter(c) ? c : U'_');
    return out;
}

std::string ChatShownText(std::string text) {
    for (char& c : text)
        if (c == '_') c = ' ';
    return text;
}

} // namespace quor::online
