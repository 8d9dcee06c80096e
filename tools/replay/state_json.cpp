// Writes the board, the counters, the pictures and the captions of a game as one JSON object.
#include "tools/replay/state_json.h"

#include <cstdio>
#include <span>
#include <sstream>

namespace marble {

namespace {

// Renders a snapshot and its scene as one JSON object, written piece by piece into a single string
// stream, so the order of the statements fixes the order of the keys. Captions pass through the
// string writer, which adds the quotes and escapes whatever JSON forbids inside them; numbers go
// out bare and yes-or-no fields as 0 or 1. The preview and the captions share a list writer that
// sets the commas and leaves each item's form to a callable.
void quoted(std::ostringstream& out, const std::string& text) {
    out << '"';
    for (const char ch : text) {
        switch (ch) {
            case '"':
                out << "\\\"";
                break;
            case '\\':
                out << "\\\\";
                break;
            case '\n':
                out << "\\n";
                break;
            case '\t':
                out << "\\t";
                break;
            default:
                if (static_cast<unsigned char>(ch) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
                    out << escaped;
                } else {
                    out << ch;
                }
        }
    }
    out << '"';
}

template <typename Range, typename Write>
void list(std::ostringstream& out, const Range& items, Write write) {
    out << '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out << ',';
        first = false;
        write(item);
    }
    out << ']';
}

}  // namespace

std::string stateJson(const Snapshot& s, const Scene& p) {
    std::ostringstream out;
    out << "{\"board\":[";
    // Rows outside, columns inside, counted from 1 here but from 0 in the JSON: board(3, 2) lands
    // at board[1][2].
    for (int y = 1; y <= kFieldSize; ++y) {
        out << (y > 1 ? ",[" : "[");
        for (int x = 1; x <= kFieldSize; ++x) {
            out << (x > 1 ? "," : "") << s.board(x, y);
        }
        out << ']';
    }
    out << "],\"score\":" << s.score << ",\"bestScore\":" << s.bestScore
        << ",\"groupFound\":" << (s.groupFound ? 1 : 0) << ",\"selected\":" << (s.selected ? 1 : 0)
        << ",\"srcX\":" << s.source.x << ",\"srcY\":" << s.source.y
        << ",\"ballColour\":" << s.ballColour << ",\"next\":[" << s.nextColours[0] << ','
        << s.nextColours[1] << ',' << s.nextColours[2] << "],\"mode\":" << static_cast<int>(s.mode)
        << ",\"moving\":" << (s.travel.running ? 1 : 0) << ",\"cells\":[";
    // Element 0 is left out, so image 1 is the first entry.
    for (int i = 1; i <= kCellCount; ++i) {
        out << (i > 1 ? "," : "") << p.cells[i].sprite;
    }
    out << "],\"preview\":";
    list(out, p.preview, [&](int sprite) { out << sprite; });
    out << ",\"label1\":";
    quoted(out, p.currentScoreCaption);
    out << ",\"label2\":";
    quoted(out, p.bestScoreCaption);
    // Drops element 0 and leaves nine captions. The span only views the array, so the array must
    // outlive it; here the scene holds it.
    const auto ranks = [](const std::array<std::string, 10>& labels) {
        return std::span<const std::string>(labels).subspan(1);
    };
    out << ",\"label9\":";
    list(out, ranks(p.rankCaptions), [&](const std::string& caption) { quoted(out, caption); });
    out << ",\"label10\":";
    list(out, ranks(p.scoreCaptions), [&](const std::string& caption) { quoted(out, caption); });
    out << '}';
    return out.str();
}

}  // namespace marble
