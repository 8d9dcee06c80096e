// The announcements from the events: the selected cell, a move's arrival and what followed it, a
// game over, a switch of rules, a new game.
#include "view/speech/narrator.h"

#include <iterator>
#include <variant>
#include <vector>

#include "view/scene/spoken_names.h"

namespace marble {

namespace {

// Only these events are told; the rest (the hop, the travel's start, the score on its way) only
// change what the window shows.
bool isNews(const GameEvent& event) {
    return std::holds_alternative<BallArrived>(event) ||
           std::holds_alternative<GroupsCleared>(event) ||
           std::holds_alternative<BallsPlaced>(event) ||
           std::holds_alternative<PreviewChanged>(event) ||
           std::holds_alternative<GameOver>(event) || std::holds_alternative<GameBegun>(event) ||
           std::holds_alternative<RulesSwitched>(event);
}

// A game over that waits, or the switch of rules before it: told even while a ball travels.
bool endsTheGameNow(const GameEvent& event) {
    const auto* over = std::get_if<GameOver>(&event);
    return (over != nullptr && over->waitsForName) || std::holds_alternative<RulesSwitched>(event);
}

void addSentence(std::string& to, const std::string& sentence) {
    if (sentence.empty()) {
        return;
    }
    if (!to.empty()) {
        to += ". ";
    }
    to += sentence;
}

// "Новые шары: Строка 1, столбец 2: синий шар; Строка 7, столбец 3: красный шар".
std::string ballList(const std::string& title, const std::vector<BallAt>& balls) {
    std::string said = title;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        said += (i == 0 ? "" : "; ") + ballName(balls[i]);
    }
    return said;
}

// "Убрано шаров: 5: Строка 1, столбец 1: красный шар; …".
std::string clearedList(const GroupsCleared& cleared) {
    return ballList("Убрано шаров: " + std::to_string(cleared.balls.size()) + ": ", cleared.balls);
}

// "Следующие шары: красный шар; синий шар; зелёный шар".
std::string nextColours(const PreviewChanged& preview) {
    std::string said = "Следующие шары: ";
    for (int slot = 0; slot < kPreviewSlots; ++slot) {
        said += (slot == 0 ? "" : "; ") + ballName(preview.colours[slot] - kBallBase);
    }
    return said;
}

// "Поле заполнено. Игра окончена. Текущие очки: 120".
std::string gameOverText(const GameOver& over) {
    std::string said = over.cause == GameOverCause::BoardFull ? "Поле заполнено. " : "";
    said += "Игра окончена. ";
    said += currentScoreName(over.score);
    return said;
}

// What a stretch of news says, in order: a move's arrival with what it cleared and brought, a game
// over that waits for a name (one that doesn't is followed by the new game, which says it all), a
// switch of rules.
struct Told {
    std::string more;
    int image = 0;  // the arrived ball's cell, 0 for none
    bool arrived = false;
    bool scoreSaid = false;
};

void tellStretch(GameEvents::const_iterator first, GameEvents::const_iterator last, bool newGame,
                 Told& told) {
    for (auto event = first; event != last; ++event) {
        if (const auto* ball = std::get_if<BallArrived>(&*event)) {
            told.arrived = true;
            told.image = cellIndex(ball->ball.cell);
        } else if (const auto* cleared = std::get_if<GroupsCleared>(&*event)) {
            addSentence(told.more, clearedList(*cleared));
        } else if (const auto* placed = std::get_if<BallsPlaced>(&*event)) {
            if (!newGame) {  // a new game names all its balls itself
                addSentence(told.more, ballList("Новые шары: ", placed->balls));
            }
        } else if (const auto* preview = std::get_if<PreviewChanged>(&*event)) {
            addSentence(told.more, nextColours(*preview));
        } else if (const auto* over = std::get_if<GameOver>(&*event)) {
            if (over->waitsForName) {
                addSentence(told.more, gameOverText(*over));
                told.scoreSaid = true;
            }
        } else if (const auto* rules = std::get_if<RulesSwitched>(&*event)) {
            addSentence(told.more, "Правила: " + rulesName(rules->mode));
        }
    }
}

}  // namespace

std::string spokenText(const Scene& scene, const Announcement& said) {
    std::string text = cellName(scene, said.image);
    addSentence(text, said.more);
    return text;
}

int Narrator::elsewhere(const Scene& scene) const {
    return scene.selectedCell != 0 ? scene.selectedCell : lastImage_ != 0 ? lastImage_ : 1;
}

void Narrator::join(const Snapshot& snapshot, const Scene& scene) {
    joined_ = true;
    sinceRest_.clear();
    restSelected_ = snapshot.travel.running ? restSelected_ : scene.selectedCell;
}

std::optional<Announcement> Narrator::heard(const GameEvents& events, const Snapshot& snapshot,
                                            const Scene& scene) {
    if (!joined_) {
        join(snapshot, scene);
        return std::nullopt;
    }
    // While a ball travels, only a game over that waits for a name is told at once (with the
    // switch of rules that ended it), before its prompt; the travel's end says the rest.
    GameEvents atOnce;
    for (const GameEvent& event : events) {
        if (snapshot.travel.running && endsTheGameNow(event)) {
            atOnce.push_back(event);
        } else if (isNews(event)) {
            sinceRest_.push_back(event);
        }
    }
    if (snapshot.travel.running) {
        Told told;
        tellStretch(atOnce.begin(), atOnce.end(), false, told);
        if (told.more.empty()) {
            return std::nullopt;
        }
        lastImage_ = elsewhere(scene);
        return Announcement{lastImage_, told.more};
    }
    const GameEvents news = std::move(sinceRest_);
    sinceRest_.clear();
    std::optional<Announcement> said = tell(news, scene);
    restSelected_ = scene.selectedCell;
    if (said) {
        lastImage_ = said->image;
    }
    return said;
}

std::optional<Announcement> Narrator::tell(const GameEvents& news, const Scene& scene) {
    // A game begun is told from the board it starts with; what ended the game before it, when no
    // earlier intent told it (a name answered at once), comes first.
    auto begun = news.end();
    for (auto event = news.begin(); event != news.end(); ++event) {
        if (std::holds_alternative<GameBegun>(*event)) {
            begun = event;
        }
    }
    Told told;
    if (begun == news.end()) {
        tellStretch(news.begin(), news.end(), false, told);
        if (told.arrived && !told.scoreSaid) {
            addSentence(told.more, currentScoreName(scene));
        }
    } else {
        tellStretch(news.begin(), begun, false, told);
        // The board starts afresh: the new balls are all the balls there are.
        std::vector<BallAt> balls;
        for (int index = 1; index <= kCellCount; ++index) {
            if (scene.cells[index].sprite >= 1) {
                balls.push_back({cellAtIndex(index), scene.cells[index].sprite});
            }
        }
        if (balls.empty()) {
            return std::nullopt;
        }
        addSentence(told.more, "Новая игра");
        addSentence(told.more, ballList("Новые шары: ", balls));
        Told after;
        tellStretch(std::next(begun), news.end(), true, after);
        addSentence(told.more, after.more);
        if (!after.scoreSaid) {
            addSentence(told.more, currentScoreName(scene));
        }
        told.image = cellIndex(balls.front().cell);
    }
    if (told.more.empty()) {
        if (scene.selectedCell != 0 && scene.selectedCell != restSelected_) {
            return Announcement{scene.selectedCell, {}};  // its name ends in ", выбран"
        }
        return std::nullopt;
    }
    return Announcement{told.image != 0 ? told.image : elsewhere(scene), told.more};
}

}  // namespace marble
