// Escaping a bad script line before it reaches the terminal: an ESC in it must not drive one.
#include "tools/replay/escaped_text.h"

#include <cstdio>

namespace marble {

namespace {

void appendEscape(std::string& out, unsigned char byte) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
}

// The length of the valid UTF-8 sequence of a printable character at `i`, or 0.
std::size_t printableSequence(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t ch = 0;
    char32_t smallest = 0;
    if (lead >= 0x20 && lead < 0x7F) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        ch = lead & 0x1Fu;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        ch = lead & 0x0Fu;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        ch = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        ch = (ch << 6) | (next & 0x3Fu);
    }
    const bool c1Control = ch >= 0x80 && ch <= 0x9F;
    const bool scalar = ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF);
    return ch >= smallest && scalar && !c1Control ? length : 0;
}

}  // namespace

std::string escapedText(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\\') {
            out += "\\\\";
            ++i;
        } else if (const std::size_t length = printableSequence(text, i); length != 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            appendEscape(out, static_cast<unsigned char>(text[i]));
            ++i;
        }
    }
    return out;
}

}  // namespace marble
