// The announcements: the selected cell, a move's arrival and what followed it, a new game.
#include "view/speech/narrator.h"

#include <vector>

#include "view/scene/spoken_names.h"

namespace marble {

namespace {

bool isBallSprite(int sprite) {
    return sprite >= 1;
}

// "Новые шары: Строка 1, столбец 2: синий шар; Строка 7, столбец 3: красный шар".
std::string newBalls(const Scene& scene, const std::vector<int>& images) {
    std::string said = "Новые шары: ";
    for (std::size_t i = 0; i < images.size(); ++i) {
        said += (i == 0 ? "" : "; ") + cellName(scene, images[i]);
    }
    return said;
}

void addSentence(std::string& to, const std::string& sentence) {
    if (!to.empty()) {
        to += ". ";
    }
    to += sentence;
}

}  // namespace

std::optional<Announcement> Narrator::heard(const Snapshot& snapshot, const Scene& scene) {
    if (!snapshot.started || snapshot.travelRunning) {
        return std::nullopt;  // a travel's end says it all at once
    }
    const Scene before = rest_;
    const bool first = !started_;
    const bool moved = snapshot.moves != moves_;
    const bool newGame = snapshot.gamesBegun != games_;
    const bool scored = snapshot.score != score_;
    started_ = true;
    rest_ = scene;
    moves_ = snapshot.moves;
    games_ = snapshot.gamesBegun;
    score_ = snapshot.score;
    if (first) {
        return std::nullopt;
    }

    if (newGame) {
        // The board starts afresh: the new balls are all the balls there are.
        std::vector<int> balls;
        for (int image = 1; image <= kCellCount; ++image) {
            if (isBallSprite(scene.cells[image].sprite)) {
                balls.push_back(image);
            }
        }
        if (balls.empty()) {
            return std::nullopt;
        }
        std::string more = "Новая игра";
        addSentence(more, newBalls(scene, balls));
        addSentence(more, currentScoreName(scene));
        return Announcement{balls.front(), more};
    }

    if (moved) {
        // The board as the move left it, before any group went and any ball came.
        std::array<int, kCellCount + 1> afterMove{};
        for (int image = 1; image <= kCellCount; ++image) {
            afterMove[image] = before.cells[image].sprite;
        }
        const int target = cellIndex(snapshot.travel.end);
        if (before.selectedImage != 0) {
            afterMove[before.selectedImage] = 0;
        }
        afterMove[target] = snapshot.travel.colour;
        int cleared = 0;
        std::vector<int> arrived;
        for (int image = 1; image <= kCellCount; ++image) {
            const bool had = isBallSprite(afterMove[image]);
            const bool has = isBallSprite(scene.cells[image].sprite);
            if (had && !has) {
                ++cleared;
            } else if (!had && has) {
                arrived.push_back(image);
            }
        }
        std::string more;
        if (cleared > 0) {
            addSentence(more, "Убрано шаров: " + std::to_string(cleared));
        }
        if (!arrived.empty()) {
            addSentence(more, newBalls(scene, arrived));
        }
        if (scored) {
            addSentence(more, currentScoreName(scene));
        }
        return Announcement{target, more};
    }

    if (scene.selectedImage != 0 && scene.selectedImage != before.selectedImage) {
        return Announcement{scene.selectedImage, {}};  // its name ends in ", выбран"
    }
    return std::nullopt;
}

}  // namespace marble
