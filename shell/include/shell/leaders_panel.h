// The leaderboard panel (Frame2): the title picture and the nine name and score lines.
#pragma once

#include <QLabel>
#include <QString>
#include <array>
#include <string_view>

#include "leaders/leader_record.h"
#include "shell/panel.h"

namespace marble {

class LeadersPanel {
  public:
    explicit LeadersPanel(QWidget* window);

    Panel* frame() const { return panel_; }
    // Label9(rank) and Label10(rank), rank 1..9; the texts are UTF-8. They are kept until the
    // panel's first show makes its labels.
    void setCaptions(int rank, std::string_view name, std::string_view score);

  private:
    void fill(double devicePixelRatio);
    // Gives the panel its description for a screen reader from the captions.
    void describe();

    Panel* panel_;
    std::array<QString, kLeaderRanks + 1> names_;  // ranks 1..9
    std::array<QString, kLeaderRanks + 1> scores_;
    std::array<QLabel*, kLeaderRanks + 1> nameLines_{};
    std::array<QLabel*, kLeaderRanks + 1> scoreLines_{};
};

}  // namespace marble
