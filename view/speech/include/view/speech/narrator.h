// What a screen reader is told as the game goes on, from the game's events: the ball selected,
// where a moved ball arrived, what it cleared, the new balls, the next colours and the score, a
// game over with its score, the rules after a switch, a new game. No Qt: the tests follow a game
// without a bus.
#pragma once

#include <optional>
#include <string>

#include "rules/game_event.h"
#include "rules/snapshot.h"
#include "view/scene/scene.h"

namespace marble {

// One thing to say: cell image `image` (1..81) becomes the reader's current object, so the reader
// says its name ("Строка 5, столбец 4: красный шар"), and `more` (UTF-8, may be empty) is what
// the reader hears after it: "Убрано шаров: 5: …. Текущие очки: 15". A game over or a switch of
// rules that no move brought has no cell of its own: it is told on the selected ball, else on the
// cell told last, else on row 1, column 1.
struct Announcement {
    int image = 0;
    std::string more;

    bool operator==(const Announcement&) const = default;
};

// The whole announcement as one text, for a reader told without moving its current object: the
// cell's name as `scene` shows it, then `more`.
std::string spokenText(const Scene& scene, const Announcement& said);

class Narrator {
  public:
    // Takes the game as it is and says nothing: the start-up's first game is the window's, not
    // news. A narrator that begins mid-way joins so too; from then on it says what one that
    // followed the whole game would.
    void join(const Snapshot& snapshot, const Scene& scene);
    // After every intent: the events it told, in order, and the snapshot and the scene that the
    // window then shows. Says something once the game has come to rest (no ball travels), for
    // what the events since it last rested brought: a move's end with all it brought, a game over,
    // a new game, a selection; while a ball travels, only a game over that waits for a name. A
    // narrator that never joined joins at its first call.
    std::optional<Announcement> heard(const GameEvents& events, const Snapshot& snapshot,
                                      const Scene& scene);

  private:
    std::optional<Announcement> tell(const GameEvents& news, const Scene& scene);
    // Where an announcement without a cell of its own is told.
    int elsewhere(const Scene& scene) const;

    bool joined_ = false;
    int restSelected_ = 0;  // the selected image when the game last came to rest
    int lastImage_ = 0;     // the cell told last
    GameEvents sinceRest_;  // what the events since the last rest said that is news
};

}  // namespace marble
