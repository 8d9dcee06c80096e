// The scene from the events and the snapshots: the board as it stands, except where the travel, a
// stranded ball or the hop make the picture differ from it.
#include <string>
#include <variant>

#include "design/geometry.h"
#include "view/scene/scene_keeper.h"

namespace marble {

namespace {

// The picture that shows `cell`: 0, the template, for no cell.
int imageOf(Cell cell) {
    return cell.x == 0 ? 0 : cellIndex(cell);
}

int spriteOf(CellCode code) {
    return isBall(code) ? code - kBallBase : 0;
}

}  // namespace

SceneKeeper::SceneKeeper() {
    scene_.cells[0] = {kNoPicture, kTemplateLeft, kTemplateTop};
    for (int index = 1; index <= kCellCount; ++index) {
        const Cell c = cellAtIndex(index);
        scene_.cells[index] = {kNoPicture, cellLeft(c.x), cellTop(c.y)};
    }
    scene_.rankCaptions.fill(std::string(kRankLayoutCaption));
    scene_.rankCaptions[0].clear();
}

const Scene& SceneKeeper::follow(const GameEvents& events, const Snapshot& now) {
    for (const GameEvent& event : events) {
        followEvent(event);
    }
    if (now.started) {
        drawCells(now);
        for (int slot = 0; slot < kPreviewSlots; ++slot) {
            const CellCode colour = now.preview[slot];
            scene_.preview[slot] = isBall(colour) ? colour - kBallBase : kNoPicture;
        }
        scene_.currentScoreCaption = std::to_string(now.score);
        scene_.bestScoreCaption = std::to_string(now.bestShown);
        if (!captioned_ || now.table != captionedTable_) {
            for (int rank = 1; rank <= kLeaderRanks; ++rank) {
                const LeaderRecord& entry = now.table[rank - 1];
                scene_.rankCaptions[rank] =
                    std::to_string(rank) + ". " + captionText(entry.nameText);
                scene_.scoreCaptions[rank] = captionText(entry.scoreText);
            }
            captionedTable_ = now.table;
            captioned_ = true;
        }
    }
    const int selected = now.selected ? imageOf(now.source) : 0;
    scene_.selectedCell =
        selected >= 1 && selected <= kCellCount && scene_.cells[selected].sprite >= 1 ? selected
                                                                                      : 0;
    return scene_;
}

void SceneKeeper::followEvent(const GameEvent& event) {
    if (const auto* rested = std::get_if<HopRested>(&event)) {
        // Only the ball that hopped left its rest; every other picture stands at its cell.
        const Cell cell = rested->cell;
        CellPicture& picture = scene_.cells[imageOf(cell)];
        if (cell.x == 0) {
            picture.left = templateRestLeft_;
            picture.top = templateRestTop_;
        } else {
            picture.left = cellLeft(cell.x);
            picture.top = cellTop(cell.y);
        }
    } else if (const auto* hop = std::get_if<HopStepped>(&event)) {
        // The hop moves the picture from wherever it stands: phases 1..4 up, 5..8 down.
        scene_.cells[imageOf(hop->cell)].top += hop->phase <= 4 ? -kHopStepTwips : kHopStepTwips;
    } else if (const auto* begun = std::get_if<GameBegun>(&event)) {
        if (begun->lastHop.x != 0) {
            // The reset keeps the saved row of the last selection and clears its column.
            templateRestLeft_ = 0;
            templateRestTop_ = cellTop(begun->lastHop.y);
        }
    } else if (const auto* cut = std::get_if<TravelCutShort>(&event)) {
        cutShort_ = cut->travel;
    } else if (const auto* move = std::get_if<MoveStarted>(&event)) {
        // The move repaints the path of a travel it cut short from the board, which already holds
        // the new ball at its target; any other target shows empty until the ball gets there.
        targetAtStart_ = 0;
        for (int i = 1; cutShort_.running && i <= cutShort_.path.length; ++i) {
            if (cutShort_.path.steps[i] == move->travel.end) {
                targetAtStart_ = move->travel.colour;
            }
        }
        cutShort_ = Travel{};
    }
}

void SceneKeeper::drawCells(const Snapshot& now) {
    const Travel& travel = now.travel;
    for (int index = 1; index <= kCellCount; ++index) {
        const CellCode code = now.board[cellAtIndex(index)];
        scene_.cells[index].sprite = now.stranded[index] ? 0 : spriteOf(code);
    }
    if (travel.running) {
        // The ball shows at steps[step] from the travel's first step on; the cell next to the
        // source (steps[length]) never shows it, and every cell behind it shows empty again.
        scene_.cells[cellIndex(travel.end)].sprite = targetAtStart_;
        if (travel.step < travel.path.length) {
            scene_.cells[cellIndex(travel.path.steps[travel.step])].sprite = travel.colour;
        }
    }
}

}  // namespace marble
