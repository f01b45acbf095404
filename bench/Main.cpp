// quorlith-bench: times the library's busiest paths. The flags are Google Benchmark's, and a wrong one stops it.

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr int badInput = 2;

void PrintUsage()
{
    std::cout << "usage: quorlith-bench [--FLAG=VALUE...]\n\n"
                 "Times menus, lists, labels, selections, notifications, interface queries and one whole command, and\n"
                 "Baseline/DynamicCast, which says how fast the machine is: compare each figure with it.\n\n"
                 "The flags:\n"
              << std::flush;
    benchmark::PrintDefaultHelp();
}

/// What is wrong with the first argument that the library did not take.
std::string Refusal(const std::string_view argument)
{
    const std::string quoted = '"' + std::string(argument) + '"';
    if (!argument.starts_with('-'))
        return "unexpected argument " + quoted;
    if (argument.find('=') == std::string_view::npos)
        return "unknown flag " + quoted + ", or one that needs =VALUE";
    return "unknown flag or wrong value " + quoted;
}

} // namespace

int main(int argc, char** argv)
{
    for (int at = 1; at < argc; ++at)
        if (std::string_view(argv[at]) == "-h") {
            PrintUsage();
            return 0;
        }
    // Takes out every flag that it knows, and answers --help itself.
    benchmark::Initialize(&argc, argv, PrintUsage);
    if (argc > 1) {
        std::cerr << "quorlith-bench: " << Refusal(argv[1]) << " (try --help)\n";
        return badInput;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
