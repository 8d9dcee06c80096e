// The script generator: an impatient player's clicks, ticks and commands, with the draws they need.
#include "script_generator.h"

#include <array>
#include <string_view>

namespace marble::regression {

namespace {

// splitmix64: small, fast, and fully defined by its own arithmetic.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0..n-1; the bias of the modulo is of no concern for a test generator.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

// Names as players type them: Cyrillic, Latin, blanks inside and at the ends, longer than a field.
constexpr std::array<std::string_view, 9> kNames = {"Игрок",
                                                    "Пётр Ёлкин",
                                                    "anna",
                                                    " blank first",
                                                    "last blank ",
                                                    "Очень длинное имя игрока тут",
                                                    "x",
                                                    "Mixed Имя 42",
                                                    "ЩЪЫЬЭЮЯ щъыьэюя"};

// Names in code page 1251 for the starting files, 20 bytes or fewer.
constexpr std::array<std::string_view, 5> kFileNames = {
    "\xC8\xE3\xF0\xEE\xEA", "Boris", "\xA8\xE6\xE8\xEA \xB8", "", "\xD1\xF2\xE0\xF0\xF8\xE8\xE9"};

// A draw as the script writes it: three decimals mostly, now and then an edge of the range.
void appendDraw(Dice& dice, std::string& out) {
    const int roll = dice.below(100);
    if (roll == 0) {
        out += "0";
    } else if (roll == 1) {
        out += "0.999999";
    } else {
        const int thousandths = dice.below(1000);
        out += "0.";
        out += static_cast<char>('0' + thousandths / 100);
        out += static_cast<char>('0' + thousandths / 10 % 10);
        out += static_cast<char>('0' + thousandths % 10);
    }
}

void appendDraws(Dice& dice, std::string& out, int count) {
    out += "draws";
    for (int i = 0; i < count; ++i) {
        out += ' ';
        appendDraw(dice, out);
    }
    out += '\n';
}

std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// One record in file form: " digits" in 20 bytes, then a name in 20 bytes.
std::string fileRecord(Dice& dice, int score) {
    std::string scoreText(score < 0 ? "-" : " ");
    scoreText += std::to_string(score < 0 ? -score : score);
    if (dice.below(10) == 0) {
        scoreText += ".5";  // a fraction, as a hand-edited file may have
    }
    return padded(scoreText, 20) +
           padded(std::string(kFileNames[static_cast<std::size_t>(dice.below(5))]), 20);
}

std::string validRecords(Dice& dice, int count) {
    std::string bytes;
    int score = 200 + dice.below(3000);
    for (int i = 0; i < count; ++i) {
        bytes += fileRecord(dice, score);
        score = score > 0 ? score - dice.below(score + 1) : score - dice.below(50);
    }
    return bytes;
}

std::optional<std::string> fileFor(Dice& dice, StartingFile kind) {
    switch (kind) {
        case StartingFile::None:
        case StartingFile::Directory:
            return std::nullopt;
        case StartingFile::Valid:
            return validRecords(dice, 9);
        case StartingFile::Empty:
            return std::string();
        case StartingFile::Short: {
            std::string bytes = validRecords(dice, dice.below(9));
            return bytes + std::string(static_cast<std::size_t>(1 + dice.below(39)), '7');
        }
        case StartingFile::Garbage: {
            std::string bytes(static_cast<std::size_t>(300 + dice.below(120)), '\0');
            for (char& byte : bytes) {
                byte = static_cast<char>(dice.below(256));
            }
            return bytes;
        }
        case StartingFile::Long:
            return validRecords(dice, 10 + dice.below(4)) + "tail";
    }
    return std::nullopt;
}

constexpr std::array<StartingFile, 7> kKinds = {
    StartingFile::None,    StartingFile::Valid, StartingFile::Empty,    StartingFile::Short,
    StartingFile::Garbage, StartingFile::Long,  StartingFile::Directory};

}  // namespace

const char* kindName(StartingFile kind) {
    switch (kind) {
        case StartingFile::None:
            return "none";
        case StartingFile::Valid:
            return "valid";
        case StartingFile::Empty:
            return "empty";
        case StartingFile::Short:
            return "short";
        case StartingFile::Garbage:
            return "garbage";
        case StartingFile::Long:
            return "long";
        case StartingFile::Directory:
            return "directory";
    }
    return "?";
}

Case generateCase(std::uint64_t seed) {
    Dice dice(seed * 0x2545F4914F6CDD1Dull + 1);
    Case result;
    result.kind = kKinds[seed % kKinds.size()];
    result.fileBytes = fileFor(dice, result.kind);

    std::string& out = result.script;
    out += "# regression case " + std::to_string(seed) + ", starting file " +
           kindName(result.kind) + "\n";
    // One case in 23 has no name ready, so its first prompt ends the script with an error.
    if (seed % 23 != 5) {
        out += "name " + std::string(kNames[static_cast<std::size_t>(dice.below(9))]) + "\n";
    }
    appendDraws(dice, out, 200);
    out += "load\n";
    // Half the cases play Block from the first game on.
    if (seed % 2 == 1) {
        out += "mode 1\n";
    }

    // The start button and the mode switch: rare in a third of the cases, so boards fill up and
    // spawns fail (a random player gets stuck on a nearly full board), now and then or often in
    // the others.
    const int commandsPerMille = std::array{1, 3, 10}[seed / 7 % 3];
    // A patient player lets most travels end before clicking on; an impatient one cuts them short,
    // and a cut travel spawns nothing.
    const int clickShare = seed / 3 % 2 == 0 ? 700 : 520;
    const int actions = 2000 + dice.below(2000);
    for (int i = 0; i < actions; ++i) {
        // A nearly full board can take 300 draws for one ball; keep well ahead of the game.
        if (i % 4 == 0) {
            appendDraws(dice, out, 24 + dice.below(24));
        }
        const int roll = dice.below(1000);
        if (roll < commandsPerMille) {
            const int which = dice.below(4);
            out += which < 2 ? "start\n" : which == 2 ? "mode 0\n" : "mode 1\n";
        } else if (roll < clickShare) {
            out += "click " + std::to_string(1 + dice.below(81)) + "\n";
        } else if (roll < clickShare + 80) {
            out += "tick\n";
        } else if (roll < 900) {
            out += "finish\n";
        } else if (roll < 920) {
            out += "bounce\n";
        } else if (roll < 960) {
            out += "state\n";
        } else if (roll < 985) {
            appendDraws(dice, out, 300);  // a burst, for the board-full spawns
        } else {
            out += "name " + std::string(kNames[static_cast<std::size_t>(dice.below(9))]) + "\n";
        }
    }
    out += "state\n";
    return result;
}

}  // namespace marble::regression
