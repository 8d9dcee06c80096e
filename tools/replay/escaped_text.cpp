// Escaping a bad script line before it reaches the terminal: an ESC in it must not drive one.
#include "escaped_text.h"

#include <cstdio>

#include "leaders/cp1251.h"

namespace marble {

namespace {

void appendEscape(std::string& out, unsigned char byte) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    out += hex;
}

// The length of the valid UTF-8 sequence of a printable character at `i`, or 0: controls (C0,
// DEL, C1) and bytes of no valid sequence are escaped.
std::size_t printableSequence(std::string_view text, std::size_t i) {
    const Utf8Char read = utf8CharAt(text, i);
    const bool control = read.ch < 0x20 || (read.ch >= 0x7F && read.ch <= 0x9F);
    return control ? 0 : read.length;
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
