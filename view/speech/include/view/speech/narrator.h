// What a screen reader is told as the game goes on, derived from one scene to the next: the ball
// selected, where a moved ball arrived, the group it cleared, the new balls and the score. No Qt:
// the tests follow a game without a bus.
#pragma once

#include <optional>
#include <string>

#include "rules/snapshot.h"
#include "view/scene/scene.h"

namespace marble {

// One thing to say: cell image `image` (1..81) becomes the reader's current object, so the reader
// says its name ("Строка 5, столбец 4: красный шар"), and `more` (UTF-8, may be empty) is what
// the reader hears after it: "Убрано шаров: 5. Текущие очки: 15".
struct Announcement {
    int image = 0;
    std::string more;

    bool operator==(const Announcement&) const = default;
};

class Narrator {
  public:
    // Call after every intent with the snapshot and the scene that the window then shows. Says
    // something only once the game has come to rest (no ball travels) and only for what changed
    // since it last rested: a selection, a move's end with all it brought, a new game. The first
    // call only takes the game as it is.
    std::optional<Announcement> heard(const Snapshot& snapshot, const Scene& scene);

  private:
    bool started_ = false;
    Scene rest_;     // the scene when the game last came to rest
    int moves_ = 0;  // moves made by then
    int games_ = 0;  // games begun by then
    int score_ = 0;
};

}  // namespace marble
