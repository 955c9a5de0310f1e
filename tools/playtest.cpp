// playtest: runs the game without a window, one command to a line, and answers each with what is on view.
#include "app/file_storage.h"
#include "app/qt_log.h"
#include "tools/player.h"

#include <QCommandLineParser>
#include <nlohmann/json.hpp>

#include <iostream>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

/// Longer waits are typing errors, and would look like a hang.
constexpr double longestWait = 24 * 60 * 60;

// A network whose state is fixed at the start. Links go to the log instead of a browser, so a run
// opens nothing on the machine.
class ScriptedNetwork : public platform::Network {
public:
    ScriptedNetwork(bool online, platform::Log& log) : online_(online), log_(log) {}

    bool reachable() const override { return online_; }
    void openLink(std::string_view link) override { log_.info("Opened link: " + std::string(link)); }

private:
    bool online_;
    platform::Log& log_;
};

/// Whether the text is exactly these values.
bool parse(const std::string& text, auto&... values) {
    std::istringstream words(text);
    std::string rest;
    // The fold reads the values in order and stops at the first failure; then one more word must
    // not follow. For two numbers "3 1" passes, while "3" and "3 1 x" fail. Values may have been
    // changed even when the answer is false.
    return (words >> ... >> values) && !(words >> rest);
}

// Carries out one command and answers whether it worked. The exception tap may throw passes
// through to main.
bool run(const std::string& line, stage::Session& session, tools::Player& player) {
    const std::size_t blank = line.find(' ');
    // Without a blank, find gives npos and substr takes the whole line. Only the first blank
    // splits, so names and typed text may contain blanks themselves.
    const std::string command = line.substr(0, blank);
    const std::string argument = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (command == "tap")
        return player.tap(argument);
    if (command == "type")
        return player.type(argument);
    if (command == "choose") {
        std::size_t dropdown = 0;
        std::size_t option = 0;
        return parse(argument, dropdown, option) && player.choose(dropdown, option);
    }
    if (command == "wait" || command == "frame") {
        double seconds = 0;
        if (!parse(argument, seconds) || seconds < 0 || seconds > longestWait)
            return false;
        // "wait 2" runs 120 frames of a sixtieth of a second, while "frame 2" runs a single frame
        // two seconds long.
        if (command == "wait")
            player.wait(seconds);
        else
            session.frame(static_cast<float>(seconds));
        return true;
    }
    if (command == "pause" || command == "resume") {
        session.pause(command == "pause");
        return true;
    }
    // "look" changes nothing, since main describes the screen after any command. An unknown
    // command gets the same description, with ok false.
    return command == "look";
}

Json describe(const tools::Player& player, bool ok) {
    Json buttons = Json::array();
    for (const scene::Button* button : player.buttons()) {
        // The same point that Player::tap aims at, rounded to whole units.
        const scene::Vec2 middle = scene::Scene::middleOf(*button);
        const std::string& picture = button->sprite().name;
        buttons.push_back({{"name", button->name()},
                           {"x", std::lround(middle.x)},
                           {"y", std::lround(middle.y)},
                           {"picture", picture.empty() ? Json() : Json(picture)}});
    }
    const scene::VideoPlayer* video = player.video();
    return {{"ok", ok},
            {"screen", player.screen()},
            {"video", video ? Json(video->name()) : Json()},
            {"texts", player.texts()},
            {"pictures", player.pictures()},
            {"buttons", buttons}};
}

} // namespace

int main(int argc, char** argv) {
    // The parser takes its arguments from this object. Its event loop is never started: the
    // session advances only by the commands read below.
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(
        "Plays Vuveda without a window. Commands, one to a line:\n"
        "look, tap NAME, wait SECONDS, frame SECONDS, type TEXT, choose DROPDOWN OPTION, pause, resume");
    options.addHelpOption();
    options.addOptions({{"data", "The folder of the save file.", "DIR"},
                        {"seed", "Decides all random numbers.", "N"},
                        {"offline", "The network is unreachable."},
                        {"no-ads", "Every ad fails to load."}});
    options.process(application);
    // Without --seed each run gets a fresh seed; parse overwrites it when the option is given.
    unsigned seed = std::random_device{}();
    // The data folder is required, and a seed with anything after the number, such as "12x", is
    // refused.
    if (options.value("data").isEmpty() ||
        (options.isSet("seed") && !parse(options.value("seed").toStdString(), seed))) {
        std::cerr << options.helpText().toStdString();
        return 2;
    }

    // Declared before the session and the player that work on them, so they are destroyed after
    // both.
    app::FileStorage storage(options.value("data").toStdString());
    app::QtLog log;
    ScriptedNetwork network(!options.isSet("offline"), log);
    platform::Random random(seed);
    stage::Session session({storage, network, log, random}, !options.isSet("no-ads"));
    tools::Player player(session);

    for (std::string line; std::getline(std::cin, line);) {
        // Stays false if run throws, so a failed command still gets its one line of answer.
        bool ok = false;
        try {
            ok = run(line, session, player);
        } catch (const std::runtime_error& failure) {
            std::cerr << "playtest: " << failure.what() << '\n'; // A button that never took the finger.
        }
        // The indent of -1 keeps the answer on one line, and replace swaps invalid UTF-8 for a
        // substitute character where dump would otherwise throw. std::endl flushes, so a program
        // driving this through pipes gets each answer at once.
        std::cout << describe(player, ok).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    // Reached when the input ends; there is no command for quitting.
    session.quit();
}
