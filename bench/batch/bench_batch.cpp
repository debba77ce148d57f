// Batch benchmark: a generated CSV file of varied boiler rooms (every power unit under both of
// its names, both chambers, all counts, decimal points and commas, a few rooms whose velocity of
// 0 makes two steps fail) is calculated by zef-calc --csv as a whole process on one processor,
// its output written to a file. Each round runs it and, as the peer, zef-calc on a file with the
// header alone, which is what starting the process costs; the medians of wall and processor
// time give the rooms per second.
//
//   bench_batch [--rooms N] [--rounds N]

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kGoalRoomsPerSecond = 1000000;

// A number with `decimals` decimals, with a decimal comma now and then.
std::string Number(double value, int decimals, bool comma)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string number = text;
    if (comma)
        std::replace(number.begin(), number.end(), '.', ',');
    return number;
}

void WriteRooms(const std::filesystem::path& file, int rooms)
{
    std::mt19937_64 random(20250611);
    const auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const char* const units[] = {"kW", "MW", "kcal/h", "Gcal/h", "кВт", "МВт", "ккал/час", "Гкал/час"};
    // The heat output range of a boiler room in each unit: 20 kW to 3 MW.
    const double lowest[] = {20, 0.02, 17200, 0.0172}, highest[] = {3000, 3, 2580000, 2.58};
    std::string text =
        "power;unit;efficiency;heating-value;volume;air-exchange;velocity;excess-air;chamber;grilles;deflectors\n";
    for (int room = 0; room < rooms; ++room) {
        const int unit = pick(8);
        const bool comma = pick(4) == 0;
        const bool noVelocity = pick(100) == 0;
        text += Number(uniform(lowest[unit % 4], highest[unit % 4]), 3, comma) + ';' + units[unit] + ';' +
                Number(uniform(80, 95), 1, comma) + ';' + std::to_string(7600 + pick(1000)) + ';' +
                Number(uniform(20, 900), 1, comma) + ';' + std::to_string(1 + pick(3)) + ';' +
                (noVelocity ? std::string("0") : Number(uniform(0.8, 1.5), 2, comma)) + ';' +
                Number(uniform(1.05, 1.3), 2, comma) + ';' + (pick(2) ? "open" : "closed") + ';' +
                std::to_string(1 + pick(4)) + ';' + std::to_string(1 + pick(4)) + '\n';
    }
    std::ofstream(file, std::ios::binary) << text;
}

struct Sample {
    double wallSeconds;
    double cpuSeconds;
};

// zef-calc on `csv`, alone on processor 0, its output and messages written to files.
Sample RunZefCalc(const std::filesystem::path& folder, const std::filesystem::path& csv)
{
    const std::string inputs = (folder / "zef.ft").string(), rooms = csv.string();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(0, &one);
        sched_setaffinity(0, sizeof one, &one);
        const int out = open((folder / "results.csv").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open((folder / "messages.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execl(ZEF_CALC, ZEF_CALC, "--inputs", inputs.c_str(), "--csv", rooms.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        std::fprintf(stderr, "zef-calc failed on %s\n", rooms.c_str());
        std::exit(1);
    }
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return {std::chrono::duration<double>(end - start).count(), seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    int rooms = 100000;
    int rounds = 9;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rooms") == 0)
            rooms = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zef-bench-batch-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "zef.ft", std::ios::binary) << "[save]\r\n";  // the built-in defaults
    WriteRooms(folder / "rooms.csv", rooms);
    WriteRooms(folder / "header.csv", 0);

    RunZefCalc(folder, folder / "rooms.csv");  // warm the file cache
    std::ifstream results(folder / "results.csv", std::ios::binary);
    const auto rows = std::count(std::istreambuf_iterator<char>(results), std::istreambuf_iterator<char>(), '\n');
    std::vector<double> wall, cpu, startWall, startCpu;
    for (int round = 0; round < rounds; ++round) {
        const Sample batch = RunZefCalc(folder, folder / "rooms.csv");
        const Sample start = RunZefCalc(folder, folder / "header.csv");
        wall.push_back(batch.wallSeconds);
        cpu.push_back(batch.cpuSeconds);
        startWall.push_back(start.wallSeconds);
        startCpu.push_back(start.cpuSeconds);
    }
    if (!std::getenv("ZEF_BENCH_KEEP"))
        std::filesystem::remove_all(folder);

    const double batchWall = Median(wall), batchCpu = Median(cpu);
    std::printf("zef-calc --csv, %d rooms (%ld result rows), one processor, median of %d runs\n", rooms,
                static_cast<long>(rows - 1), rounds);
    std::printf("%-28s %10s %10s\n", "", "wall s", "cpu s");
    std::printf("%-28s %10.3f %10.3f\n", "batch", batchWall, batchCpu);
    std::printf("%-28s %10.3f %10.3f\n", "header alone (start-up)", Median(startWall), Median(startCpu));
    std::printf("batch / header alone        %9.1fx %9.1fx\n", batchWall / Median(startWall),
                batchCpu / Median(startCpu));
    std::printf("rooms per second            %10.0f %10.0f   (goal >= %.0f)\n", rooms / batchWall, rooms / batchCpu,
                kGoalRoomsPerSecond);
    return 0;
}
