// Measures the game beside a bare Qt Quick window, in one run and with the same renderer. With --brief it only
// shows that every trial runs and yields its figures.
#include "tools/benchmark/probe.h"
#include "tools/sandbox.h"

#include <QCoreApplication>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <sstream>

namespace {

using Findings = std::map<std::string, double>;

/// A full play of every trial takes about five minutes on a quiet machine; one that runs four times as long has stuck.
constexpr std::chrono::minutes longestRun{20};

double findingOf(const Findings& findings, const std::string& name) {
    const auto found = findings.find(name);
    if (found == findings.end())
        throw std::runtime_error("no figure for " + name);
    return found->second;
}

Findings run(const QString& program, const QStringList& arguments = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double launchedAt = probe::nowInMilliseconds();
    process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
    const std::string command = (program + " " + arguments.join(" ")).trimmed().toStdString();
    if (!process.waitForFinished(static_cast<int>(std::chrono::milliseconds(longestRun).count()))) {
        process.kill();
        process.waitForFinished();
        throw std::runtime_error(fmt::format("{} did not finish in {} minutes", command, longestRun.count()));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(command + " failed");
    Findings findings;
    std::istringstream lines(process.readAllStandardOutput().toStdString());
    for (std::string name; lines >> name;)
        lines >> findings[name];
    findings["launch_ms"] = findingOf(findings, "first_picture_at") - launchedAt;
    return findings;
}

double median(std::vector<Findings> runs, const std::string& name) {
    std::ranges::sort(runs, {}, [&](const Findings& findings) { return findingOf(findings, name); });
    return findingOf(runs.at(runs.size() / 2), name);
}

/// Briefly, each program runs once and the game plays each trial with few samples.
void compareWindows(bool brief) {
    std::vector<Findings> bare;
    std::vector<Findings> game;
    for (int turn = 0; turn < (brief ? 1 : 7); ++turn) {
        bare.push_back(run("bare_window"));
        game.push_back(run("game_window"));
    }
    const Findings played = run("game_window", {brief ? "brief" : "play"});

    // A figure over its mark is a fault. A brief run promises nothing on figures, so it marks none.
    const auto verdict = [brief](double figure, double mark) { return !brief && figure > mark ? "  MISSED" : ""; };
    const auto ratio = [&](std::string_view what, double measured, const std::string& name, double target) {
        const double yardstick = median(bare, name);
        fmt::print("{:<44}{:8.2f} x  (at most {}; {:.0f} against {:.0f}){}\n", what, measured / yardstick, target,
                   measured, yardstick, verdict(measured / yardstick, target));
    };
    const auto figure = [&](std::string_view what, const std::string& name, double target) {
        const double value = findingOf(played, name);
        fmt::print("{:<44}{:8.2f}    (at most {}){}\n", what, value, target, verdict(value, target));
    };
    ratio("launch to first picture, ms", median(game, "launch_ms"), "launch_ms", 1.25);
    ratio("peak memory on the hub, MB", median(game, "peak_mb"), "peak_mb", 1.2);
    ratio("peak memory after everything, MB", findingOf(played, "peak_mb_round1"), "peak_mb", 1.5);
    ratio("peak memory after everything twice, MB", findingOf(played, "peak_mb_round2"), "peak_mb", 1.5);
    figure("still screen, frames drawn", "still_frames", 0);
    figure("still screen, % of a core", "still_cpu_percent", 2);
    figure("frames from a tap to its picture", "frames_from_tap_to_picture", 1);
    figure("opening a screen, median ms", "opening_ms_median", 50);
    figure("opening a screen, worst ms", "opening_ms_worst", 40);
    figure("fight, ms in 99 % of frames", "fight_ms_p99", 8);
    figure("card turns, ms in 99 % of frames", "cards_ms_p99", 8);
    figure("cutscenes, ms in 99 % of frames", "cutscene_ms_p99", 8);
    fmt::print("drawing a backdrop at 1280 x 720: median {:.0f} ms, worst {:.0f} ms\n",
               findingOf(played, "backdrop_ms_median"), findingOf(played, "backdrop_ms_worst"));
}

std::size_t& allocations() {
    thread_local std::size_t count = 0;
    return count;
}

void stillFrame(benchmark::State& state) {
    tools::Sandbox sandbox;
    stage::Session session(sandbox.device());
    session.game().Setting(game::Language::rus);
    tools::Player(session).wait(61); // Every label has then held its longest text.
    const std::size_t before = allocations();
    for ([[maybe_unused]] const auto iteration : state)
        session.frame(tools::frameTime);
    const std::size_t made = allocations() - before;
    state.counters["allocations"] = static_cast<double>(made);
}

void buildScene(benchmark::State& state) {
    tools::Sandbox sandbox;
    for ([[maybe_unused]] const auto iteration : state)
        const stage::Session session(sandbox.device());
}

} // namespace

// Replaced so that allocations can be counted. The standard `delete` frees what `malloc` gave.
void* operator new(std::size_t size) { // NOLINT(misc-new-delete-overloads)
    ++allocations();
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

int main(int argc, char** argv) try {
    const QCoreApplication application(argc, argv);
    const bool brief = argc > 1 && std::string_view(argv[1]) == "--brief";
    if (!brief) {
        benchmark::Initialize(&argc, argv);
        benchmark::RegisterBenchmark("a still frame", stillFrame);
        benchmark::RegisterBenchmark("building the whole scene", buildScene)->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
    }
    compareWindows(brief);
} catch (const std::exception& failure) {
    std::cerr << "benchmark: " << failure.what() << '\n';
    return 1;
}
