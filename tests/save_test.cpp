// The save file: its form, what a launch makes of it, and what happens when it or the disk is at fault.
#include "app/file_storage.h"
#include "tests/play.h"

#include <QTemporaryDir>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <sys/resource.h>

namespace tests {
namespace {

using testing::SizeIs;
constexpr const char* saveFile = tools::Sandbox::saveFile;
// The first name that a damaged save is kept under; if it is taken, the number goes up.
constexpr const char* keptFile = "SaveGame.damaged-1.json";

// Builds the expected save of a new game key by key. The order of insertion is part of the
// expectation, as ordered_json dumps keys in that order and whole texts are compared. The count
// comes to 12 keys from the literal, 10 quests, 6 kill and mode keys, 12 open keys, 10 for the
// hunts and 40 for equipment: 90 in all.
nlohmann::ordered_json newGame() {
    const std::array people{"tovan",  "pello", "selra",  "bretta", "tamsk",
                            "marrek", "dravo", "gorrik", "lisset", "hamrik"};
    auto file = nlohmann::ordered_json::parse(R"({"code_money":true,"code_crystal":true,"code_dravo":true,
        "code_morvane":true,"code_quelthar":true,"code_tessorin":true,"money":0,"energy":40,"crystal":0,"collection":0,
        "lang":"none","player":"tovan"})");
    for (const std::string who : people)
        file["quest_" + who] = 0;
    for (const char* key : {"kill_vuveda", "kill_vuveda2", "kill_vuveda3"})
        file[key] = 0;
    for (const char* key : {"mode_vuveda", "mode_vuveda2", "mode_vuveda3"})
        file[key] = false;
    for (const std::string who : people)
        file["open_" + who] = who == "tovan";
    file["open_brul_titan"] = false;
    file["open_grenmor_titan"] = false;
    for (int hunt = 0; hunt < 5; ++hunt)
        file[fmt::format("randTitan{}", hunt)] = 0;
    for (int hunt = 0; hunt < 5; ++hunt)
        file[fmt::format("randTitanPower{}", hunt)] = hunt < 2 ? 200 : 400;
    for (const char* who : people) {
        for (int slot = 0; slot < 4; ++slot)
            file[fmt::format("equip{}_{}", slot, who)] = 50;
    }
    return file;
}

/// Launches on a device whose save file holds that text.
struct Launch : tools::Sandbox {
    explicit Launch(std::string text) { storage.files[saveFile] = std::move(text); }

    std::string firstScreenThenQuit() {
        stage::Session session(device());
        session.quit();
        return tools::Player(session).screen();
    }
};

TEST(SaveFile, IsFirstWrittenByAPauseWithTheNinetyKeysInOrder) {
    Play play;
    // Neither the launch nor pause(false) writes a file; pause(true) does.
    play.session().pause(false);
    EXPECT_THAT(play.sandbox.storage.files, testing::IsEmpty());
    play.session().pause(true);
    EXPECT_THAT(newGame(), SizeIs(90));
    EXPECT_EQ(play.sandbox.storage.files.at(saveFile), newGame().dump());
}

TEST(SaveFile, GivesEveryValueBackUnknownKeysIncluded) {
    auto file = newGame();
    // Numbers run up from -7, so no two keys hold the same one and a mix-up between keys shows.
    // Negative values and zero are among them.
    int number = -7;
    for (auto& value : file) {
        if (value.is_boolean())
            value = !value.get<bool>();
        else if (value.is_number())
            value = number++;
        else
            value = "неведомый";
    }
    // Indented on the way in, compact on the way out: the match below shows that the file was
    // written anew, not just left alone.
    Launch launch(file.dump(2));
    EXPECT_EQ(launch.firstScreenThenQuit(), "Lang"); // The language is unknown, but kept until another is chosen.
    EXPECT_EQ(launch.storage.files.at(saveFile), file.dump());
    EXPECT_THAT(launch.log.errors, testing::IsEmpty());
}

TEST(SaveFile, DecidesTheFirstScreen) {
    for (const auto& [members, screen] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"("player":"selra","extra":[1])", "Lang"},
             {R"("lang":"rus")", "Story0"},
             {R"("lang":"eng","quest_tovan":1)", "Map0"},
             {R"("lang":"eng","quest_tovan":4)", "Map0"},
             {R"("lang":"spa","quest_tovan":5)", "Action1"},
             {R"("lang":"eng","quest_tovan":-1)", "Action1"},
             {R"("lang":"eng","player":"dravo")", "Story4"},
             {R"("lang":"portu","player":"dravo","quest_dravo":1)", "Action1"},
             {R"("lang":"eng","player":"hamrik")", "Action1"},
             // A language that the game does not have would leave every text blank, so it is asked for again.
             {R"("lang":"Eng")", "Lang"},
             {R"("lang":"","quest_tovan":2)", "Lang"},
             {R"("lang":"klingon","player":"dravo")", "Lang"},
         }) {
        // Doubled braces stand for plain ones in fmt, so "lang":"rus" becomes {"lang":"rus"}. Keys
        // left out take the values of a new game.
        Launch launch(fmt::format("{{{}}}", members));
        EXPECT_EQ(launch.firstScreenThenQuit(), screen) << members;
        EXPECT_THAT(launch.storage.files, SizeIs(1)) << members;
    }
}

TEST(FaultySave, IsKeptUnderANewNameAndANewGameStarts) {
    const std::string deep = R"({"a":)" + std::string(100'000, '[');
    // In turn: empty, cut off midway, valid JSON that is no object, a byte that is not UTF-8, and
    // nesting deep enough to overrun the stack of a parser that recurses into each bracket.
    for (const std::string& text : {std::string(), std::string(R"({"lang":"eng","mon)"), std::string("[1]"),
                                    std::string("{\"lang\":\"\xff\"}"), deep}) {
        Launch launch(text);
        launch.storage.files[keptFile] = "an earlier one";
        EXPECT_EQ(launch.firstScreenThenQuit(), "Lang");
        EXPECT_EQ(launch.storage.files.at(keptFile), "an earlier one");
        EXPECT_EQ(launch.storage.files.at("SaveGame.damaged-2.json"), text);
        EXPECT_THAT(launch.log.errors, SizeIs(1));
    }
}

TEST(FaultySave, LosesOnlyTheMemberThatDoesNotFit) {
    // Wrong types, a fraction, then whole numbers just outside int on either side, and the largest
    // unsigned 64-bit one, which a plain cast would turn into -1. The money beside them is the
    // lowest int and must survive.
    for (const char* energy : {"\"9\"", "true", "null", "1.5", "2147483648", "-2147483649", "18446744073709551615"}) {
        const std::string text = fmt::format(R"({{"money":-2147483648,"energy":{}}})", energy);
        Launch launch(text);
        launch.firstScreenThenQuit();
        EXPECT_THAT(launch.storage.files.at(saveFile), testing::HasSubstr(R"("money":-2147483648,"energy":40,)"))
            << energy;
        EXPECT_EQ(launch.storage.files.at(keptFile), text);
        EXPECT_THAT(launch.log.errors, SizeIs(1));
    }
}

TEST(FaultySave, ThatHasLostItsLanguageDoesNotStrandTheCaptain) {
    Save save = saveAs(dravo, 1);
    save.lang = Save{}.lang;
    Play play(save);
    play.tap({"Lang_eng", "HandlerLeave"});
    EXPECT_EQ(play.screen(), "Map3");
}

TEST(FaultySave, IsNotOverwrittenIfItCannotBeKept) {
    struct Stubborn : tools::MemoryStorage {
        bool copy(const Path& /*from*/, const Path& /*to*/) override { return false; }
    } storage;
    storage.files[saveFile] = "garbage";
    tools::MemoryLog log;
    game::SaveStore store(storage, log);

    EXPECT_FALSE(store.load());
    // The load could not copy the garbage aside, so the store has to hold back this write, or the
    // only copy would be lost.
    store.write({});
    EXPECT_EQ(storage.files.at(saveFile), "garbage");
}

// Members build on those above them: folder, storage, path, then the store over storage and log.
// Destruction runs in reverse, so the folder is removed last.
class Disk : public testing::Test {
protected:
    QTemporaryDir folder;
    app::FileStorage storage{folder.path().toStdString()};
    std::filesystem::path path = storage.dataFolder() / saveFile;
    tools::MemoryLog log;
    game::SaveStore store{storage, log};
};

TEST_F(Disk, ThatIsFullLeavesTheOldSaveWholeAndLogsAnError) {
    store.write(saveAs(pello, 1));
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 100 bytes, less than a save takes. With the hard limit kept,
    // the soft one can be raised again afterwards.
    const rlimit full{100, limit.rlim_max};
    // Passing the limit raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.write(saveAs(selra, 2));
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(log.errors, SizeIs(1));
    EXPECT_EQ(store.load(), saveAs(pello, 1));
}

TEST_F(Disk, KeepsEvenWhatItCannotRead) {
    // A directory in the save's place cannot be read as a file, whatever the permissions.
    std::filesystem::create_directory(path);
    EXPECT_FALSE(store.load());
    store.write(saveAs(pello, 1));
    EXPECT_TRUE(std::filesystem::is_directory(storage.dataFolder() / keptFile));
    EXPECT_EQ(store.load(), saveAs(pello, 1));
}

TEST(Sums, StopAtTheLargestNumber) {
    constexpr int most = std::numeric_limits<int>::max();
    Save save = saveAs(pello, 0);
    // One below the limit, so an exchange that brings two or more would overflow if added plainly.
    // The four full equipment slots would come to 8589934588. Both results have to stop at
    // 2147483647.
    save.money = save.crystal = most - 1;
    save.equip[pello].fill(most);
    Play play(save);
    play.tap({"Action1_shop", "Action1_exchange", "Action1_equip"});
    EXPECT_EQ(play.saved().crystal, most);
    EXPECT_TRUE(play.shows("Character power: 2147483647"));
}

} // namespace
} // namespace tests
