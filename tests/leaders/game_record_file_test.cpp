// A record file the game can't use never stops play: the game over reports it and goes on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "leaders/leader_record.h"
#include "leaders_file/file_store.h"
#include "leaders_file/record_file_name.h"
#include "rules/game.h"
#include "tests/support/scripted_random.h"
#include "tests/support/temporary_folder.h"
#include "view/scene/scene_keeper.h"

#include "open_descriptors.h"

namespace marble {
namespace {

// A game whose leaderboard is the record file in a folder of its own, as the window plays it.
struct GameOnFile {
    TempFolder folder;
    std::filesystem::path recordFile = folder.path() / kRecordFileName;
    ScriptedRandom random;
    FileLeaderboardStore store{recordFile};
    std::vector<std::string> problems;
    Game game{random, store, [this](std::string_view p) { problems.emplace_back(p); }};
    SceneKeeper keeper;
    int prompts = 0;

    const Snapshot& s() const { return game.snapshot(); }
    const Scene& scene() const { return keeper.scene(); }

    // Runs an intent; a game over that waits is given the name at once.
    template <typename Intent>
    void play(Intent intent) {
        GameEvents told;
        game.listen([&](const GameEvent& event) { told.push_back(event); });
        intent(game);
        while (game.snapshot().namesWaiting > 0) {
            ++prompts;
            game.nameEntered("Tester");
        }
        game.listen({});
        keeper.follow(told, game.snapshot());
    }

    void spawnAt(std::initializer_list<Cell> cells) { queueSpawn(random, cells); }
    void colours(std::initializer_list<int> ks) { queueColours(random, ks); }
    void setScore(std::int32_t score) {
        GameState position = game.snapshot();
        position.score = score;
        game.setPosition(position);
    }
};

using Bytes = std::vector<char>;

Bytes readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

// Ends a game with a score above 0 and plays the first turn of the next one.
void endGameWithScore(GameOnFile& t, std::int32_t score) {
    t.setScore(score);
    t.colours({1, 2, 3});
    t.spawnAt({{1, 1}, {2, 2}, {3, 3}});
    t.colours({4, 5, 6});
    t.play([](Game& g) { g.chooseMode(Mode::Block); });
}

TEST(RecordFileFaults, GameGoesOnWhenTheFileCannotBeUsed) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* loadProblem;  // what the table load itself reports, nullptr for nothing
    } cases[] = {
        {"a directory named FILE", [](const auto& f) { std::filesystem::create_directory(f); },
         "cannot open: Is a directory"},
        {"FILE is the full device",
         [](const auto& f) { std::filesystem::create_symlink("/dev/full", f); }, nullptr},
        // Opens without blocking, then every read at an offset fails with ESPIPE.
        {"a FIFO named FILE", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "cannot read: Illegal seek"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int openBefore = test_support::openDescriptors();
        GameOnFile t;
        c.make(t.recordFile);
        t.colours({1, 2, 3});
        t.spawnAt({{5, 5}, {6, 6}, {7, 7}});
        t.colours({4, 5, 6});
        t.play([](Game& g) { g.start(); });
        const bool loads = c.loadProblem != nullptr;
        EXPECT_EQ(t.problems.size(), loads ? 1u : 0u);
        if (loads) {
            EXPECT_EQ(t.problems.back(), t.recordFile.string() + ": " + c.loadProblem);
            // Nothing was read into the table: every caption is that of a rank never written.
            for (int rank = 1; rank <= kLeaderRanks; ++rank) {
                EXPECT_EQ(t.scene().rankCaptions[rank], std::to_string(rank) + ". ");
                EXPECT_EQ(t.scene().scoreCaptions[rank], "");
            }
        }
        EXPECT_EQ(t.s().bestScore, 0);
        endGameWithScore(t, 45);
        EXPECT_EQ(t.problems.size(), loads ? 2u : 1u) << "one line for the failed recording";
        EXPECT_EQ(t.prompts, 1);
        EXPECT_EQ(t.s().score, 0);
        EXPECT_EQ(t.s().board(3, 3), 113) << "the next game is on the board";
        if (loads) {
            // The table in memory has the new entry: a reload that fails again shows it.
            t.colours({1, 2, 3});
            t.spawnAt({{1, 1}, {2, 2}, {3, 3}});
            t.colours({4, 5, 6});
            t.play([](Game& g) { g.newGame(); });
            EXPECT_EQ(t.scene().scoreCaptions[1], "45" + std::string(18, ' '));
        }
        // Between operations the game holds no file open, whatever went wrong in them.
        EXPECT_EQ(test_support::openDescriptors(), openBefore) << "descriptors left open";
    }
}

TEST(RecordFileFaults, RecordsPastTheNinthSurviveAGameOver) {
    GameOnFile t;
    Bytes old(360 + 40 + 17);
    for (std::size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<char>('A' + i % 26);
    writeAll(t.recordFile, old);
    t.colours({1, 2, 3});
    t.spawnAt({{5, 5}, {6, 6}, {7, 7}});
    t.colours({4, 5, 6});
    t.play([](Game& g) { g.start(); });
    endGameWithScore(t, 30);
    const Bytes now = readAll(t.recordFile);
    ASSERT_EQ(now.size(), old.size());
    EXPECT_TRUE(std::equal(old.begin() + 360, old.end(), now.begin() + 360));
    EXPECT_EQ(std::string(now.begin(), now.begin() + 3), " 30");
    EXPECT_TRUE(t.problems.empty());
}

TEST(RecordFileFaults, WriteCutShortByASizeLimitLeavesTheOldFile) {
    GameOnFile t;
    const Bytes old(100, 'x');
    writeAll(t.recordFile, old);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{200, 200};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        t.colours({1, 2, 3});
        t.spawnAt({{5, 5}, {6, 6}, {7, 7}});
        t.colours({4, 5, 6});
        t.play([](Game& g) { g.start(); });
        endGameWithScore(t, 60);
        // Still playing: the next game has its balls, and the one problem was reported.
        ::_exit(t.problems.size() == 1 && t.s().board(3, 3) == 113 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readAll(t.recordFile), old) << "the old bytes, not part of the new table";
}

}  // namespace
}  // namespace marble
