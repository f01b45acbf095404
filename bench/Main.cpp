// quorlith-bench: times the library's busiest paths. The flags are Google Benchmark's, and a wrong one stops it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <regex>
#include <span>
#include <string>
#include <string_view>

namespace {

constexpr int badInput = 2;
constexpr int nothingRun = 1;

void PrintUsage()
{
    std::cout << "usage: quorlith-bench [--FLAG=VALUE...]\n\n"
                 "Times menus, lists, labels, selections, notifications, interface queries and one whole command, and\n"
                 "Baseline/DynamicCast, which says how fast the machine is: compare each figure with it.\n\n"
                 "The flags:\n"
              << std::flush;
    benchmark::PrintDefaultHelp();
}

/// The values that the library's flags take, where a wrong one can be told. The library stops at some wrong values with
/// its whole help and success, and takes others as it can, so these are checked here first.
enum class Kind
{
    choice,
    number,
    wholeNumber,
    expression
};

struct Flag
{
    std::string_view name;
    Kind kind;
    std::span<const std::string_view> choices = {};
};

constexpr std::string_view truths[] = {"true", "false"};
constexpr std::string_view formats[] = {"console", "json", "csv"};
constexpr std::string_view colors[] = {"auto", "true", "false"};
constexpr std::string_view timeUnits[] = {"ns", "us", "ms", "s"};

constexpr Flag flags[] = {
    {"benchmark_list_tests", Kind::choice, truths},
    {"benchmark_filter", Kind::expression},
    {"benchmark_min_time", Kind::number},
    {"benchmark_min_warmup_time", Kind::number},
    {"benchmark_repetitions", Kind::wholeNumber},
    {"benchmark_enable_random_interleaving", Kind::choice, truths},
    {"benchmark_report_aggregates_only", Kind::choice, truths},
    {"benchmark_display_aggregates_only", Kind::choice, truths},
    {"benchmark_format", Kind::choice, formats},
    {"benchmark_out_format", Kind::choice, formats},
    {"benchmark_color", Kind::choice, colors},
    {"benchmark_counters_tabular", Kind::choice, truths},
    {"benchmark_time_unit", Kind::choice, timeUnits},
    {"v", Kind::wholeNumber},
};

std::string Listed(std::span<const std::string_view> choices)
{
    std::string listed;
    for (std::size_t at = 0; at < choices.size(); ++at)
        listed.append(at == 0 ? "" : at + 1 == choices.size() ? " or " : ", ").append(choices[at]);
    return listed;
}

template <typename Number>
bool IsNumber(const std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

/// What is wrong with the value of a flag of the library, or nothing. A flag without a value is left to the library,
/// which takes a truth alone and refuses any other.
std::string ValueRefusal(const std::string_view argument)
{
    if (!argument.starts_with("--"))
        return {};
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(2, equals == std::string_view::npos ? equals : equals - 2);
    const auto flag = std::ranges::find(flags, name, &Flag::name);
    if (flag == std::end(flags) || equals == std::string_view::npos)
        return {};
    const std::string_view value = argument.substr(equals + 1);
    const std::string given = "--" + std::string(name) + " takes ";
    const std::string quoted = ", not \"" + std::string(value) + '"';
    if (flag->kind == Kind::choice && std::ranges::find(flag->choices, value) == flag->choices.end())
        return given + Listed(flag->choices) + quoted;
    if (flag->kind == Kind::number && !IsNumber<double>(value))
        return given + "a number" + quoted;
    if (flag->kind == Kind::wholeNumber && !IsNumber<std::int32_t>(value))
        return given + "a whole number" + quoted;
    if (flag->kind == Kind::expression) {
        // A leading minus runs what the expression does not choose.
        try {
            std::regex(std::string(value.starts_with('-') ? value.substr(1) : value), std::regex::extended);
        } catch (const std::regex_error& error) {
            return given + "a regular expression" + quoted + ": " + error.what();
        }
    }
    return {};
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
    for (int at = 1; at < argc; ++at)
        if (const std::string refusal = ValueRefusal(argv[at]); !refusal.empty()) {
            std::cerr << "quorlith-bench: " << refusal << " (try --help)\n";
            return badInput;
        }
    // Takes out every flag that it knows, and answers --help itself.
    benchmark::Initialize(&argc, argv, PrintUsage);
    if (argc > 1) {
        std::cerr << "quorlith-bench: " << Refusal(argv[1]) << " (try --help)\n";
        return badInput;
    }
    // None when the filter chooses none; the library has said so.
    const std::size_t run = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return run > 0 ? 0 : nothingRun;
}
