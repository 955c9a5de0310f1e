// A phone may kill the game at any moment, also in the middle of a save.
#include "app/file_storage.h"
#include "tests/play.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tests {
namespace {

TEST(KilledSave, LeavesTheOldFileOrTheNewOneEveryTimeInAThousand) {
    const QTemporaryDir folder;
    app::FileStorage storage(folder.path().toStdString());
    tools::MemoryLog log;
    game::SaveStore store(storage, log);
    // Two saves with different content, so that what is found afterwards shows which write it came
    // from.
    const std::array saves{saveAs(pello, 3), saveAs(selra, 1'000'000)};
    // Gives the first child a file to replace; killed early, it could otherwise leave none.
    store.write(saves[0]);

    std::map<std::string, int> found;
    platform::Random random(1);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::array<int, 2> started{};
        ASSERT_EQ(::pipe(started.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(started[1]);
            // Never ends by itself; only the kill stops it, wherever it happens to be.
            for (std::size_t turn = 0;; ++turn)
                store.write(saves.at(turn % 2));
        }
        ::close(started[1]);
        char nothing = 0;
        ASSERT_EQ(::read(started[0], &nothing, 1), 0); // Ends when the child is about to save.
        ::close(started[0]);
        // Mostly up to 3 ms, but up to 30 ms in each tenth attempt, to catch later writes too.
        std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, attempt % 10 == 0 ? 30'000 : 3000)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ++found[storage.read(storage.dataFolder() / "SaveGame.json").value_or("no file")];
    }
    // Both saves must turn up, and a torn or missing file would add a third key.
    EXPECT_THAT(found, testing::UnorderedElementsAre(testing::Key(toJson(saves[0])), testing::Key(toJson(saves[1]))));
}

} // namespace
} // namespace tests
