// SceneKeeper: makes the scene the window shows, keeping what it needs of the game's history.
#pragma once

#include "leaders/leader_record.h"
#include "rules/snapshot.h"
#include "view/scene/scene.h"

namespace marble {

// Keeps what depends on history, from the game's events: where the hop has moved each picture,
// what a travel's target shows while the ball is on its way, the template's rest. The rest of the
// scene is the snapshot's.
class SceneKeeper {
  public:
    SceneKeeper();
    // Call after start-up and after every intent with the events the game told on the way, in
    // order, and the snapshot it left.
    const Scene& follow(const GameEvents& events, const Snapshot& now);
    const Scene& scene() const { return scene_; }

  private:
    void followEvent(const GameEvent& event);
    void drawCells(const Snapshot& now);

    Scene scene_;
    // The travel the move being followed cut short, while it is followed.
    Travel cutShort_;
    // The table the captions were made from, so they are made again only when it changes.
    LeaderTable captionedTable_{};
    bool captioned_ = false;
    // What the travel's target showed when the travel began: a target on the path of a travel
    // that the move cut short shows its ball at once, any other shows empty until reached.
    int targetAtStart_ = 0;
    // Where the template rests when the hop has nothing on the field to move: the saved place of
    // the last selection, its column cleared by the reset.
    int templateRestLeft_ = 0;
    int templateRestTop_ = 0;
};

}  // namespace marble
