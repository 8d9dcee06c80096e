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

void addSentence(std::string& to, const std::string& sentence) {
    if (!to.empty()) {
        to += ". ";
    }
    to += sentence;
}

// "Новые шары: Строка 1, столбец 2: синий шар; Строка 7, столбец 3: красный шар".
std::string ballList(const char* title, const std::vector<BallAt>& balls) {
    std::string said = title;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        said += (i == 0 ? "" : "; ") + ballName(balls[i]);
    }
    return said;
}

// "Убрано шаров: 5: Строка 1, столбец 1: красный шар; …".
std::string clearedList(const GroupsCleared& cleared) {
    return ballList(("Убрано шаров: " + std::to_string(cleared.balls.size()) + ": ").c_str(),
                    cleared.balls);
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

}  // namespace

std::string spokenText(const Scene& scene, const Announcement& said) {
    std::string text = cellName(scene, said.image);
    addSentence(text, said.more);
    return text;
}

void Narrator::join(const Snapshot& snapshot, const Scene& scene) {
    joined_ = true;
    sinceRest_.clear();
    restSelected_ = snapshot.travel.running ? restSelected_ : scene.selectedImage;
}

std::optional<Announcement> Narrator::heard(const GameEvents& events, const Snapshot& snapshot,
                                            const Scene& scene) {
    if (!joined_) {
        join(snapshot, scene);
        return std::nullopt;
    }
    for (const GameEvent& event : events) {
        if (isNews(event)) {
            sinceRest_.push_back(event);
        }
    }
    if (snapshot.travel.running) {
        return std::nullopt;  // a travel's end says it all at once
    }
    const GameEvents news = std::move(sinceRest_);
    sinceRest_.clear();
    std::optional<Announcement> said = tell(news, scene);
    restSelected_ = scene.selectedImage;
    if (said) {
        lastImage_ = said->image;
    }
    return said;
}

std::optional<Announcement> Narrator::tell(const GameEvents& news, const Scene& scene) {
    // A game begun is told from the board it starts with, and only what came after it follows.
    auto from = news.begin();
    std::string more;
    int image = 0;
    for (auto event = news.begin(); event != news.end(); ++event) {
        if (std::holds_alternative<GameBegun>(*event)) {
            from = std::next(event);
        }
    }
    const bool newGame = from != news.begin();
    if (newGame) {
        for (auto event = news.begin(); event != from; ++event) {
            if (const auto* rules = std::get_if<RulesSwitched>(&*event)) {
                more = "Правила: " + rulesName(rules->mode);
            }
        }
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
        image = cellIndex(balls.front().cell);
        addSentence(more, "Новая игра");
        addSentence(more, ballList("Новые шары: ", balls));
    }

    bool arrived = false;
    bool scoreSaid = false;
    for (auto event = from; event != news.end(); ++event) {
        if (const auto* ball = std::get_if<BallArrived>(&*event)) {
            arrived = true;
            image = cellIndex(ball->ball.cell);
        } else if (const auto* cleared = std::get_if<GroupsCleared>(&*event)) {
            addSentence(more, clearedList(*cleared));
        } else if (const auto* placed = std::get_if<BallsPlaced>(&*event)) {
            if (!newGame) {
                addSentence(more, ballList("Новые шары: ", placed->balls));
            }
        } else if (const auto* preview = std::get_if<PreviewChanged>(&*event)) {
            addSentence(more, nextColours(*preview));
        } else if (const auto* over = std::get_if<GameOver>(&*event)) {
            addSentence(more, gameOverText(*over));
            scoreSaid = true;
        } else if (const auto* rules = std::get_if<RulesSwitched>(&*event)) {
            addSentence(more, "Правила: " + rulesName(rules->mode));
        }
    }
    if ((arrived || newGame) && !scoreSaid) {
        addSentence(more, currentScoreName(scene));
    }
    if (more.empty()) {
        if (scene.selectedImage != 0 && scene.selectedImage != restSelected_) {
            return Announcement{scene.selectedImage, {}};  // its name ends in ", выбран"
        }
        return std::nullopt;
    }
    if (image == 0) {
        image = scene.selectedImage != 0 ? scene.selectedImage : lastImage_ != 0 ? lastImage_ : 1;
    }
    return Announcement{image, more};
}

}  // namespace marble
