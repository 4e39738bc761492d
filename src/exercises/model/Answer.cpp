#include "exercises/model/Answer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace exercises {

namespace {

// Larger than any answer of these exercises in its SI unit, even one off
// by a factor of a million: beyond it, a number is not an answer.
constexpr double Largest = 1e9;

// The text with its blanks (no-break ones too) as spaces, the minus sign as
// '-', the Greek mu as the micro sign, and no blank at either end.
std::string normalised(std::string_view typed) {
    static const std::array<std::pair<std::string_view, std::string_view>, 6> swaps{{
        {"\u00a0", " "}, // no-break space
        {"\u202f", " "}, // narrow no-break space
        {"\t", " "},
        {"\u2212", "-"},      // minus sign
        {"\u03bc", "\u00b5"}, // Greek mu, as the micro sign
        {"\u00d7", "x"},      // multiplication sign, kept apart from letters
    }};
    std::string text(typed);
    for (const auto &[from, to] : swaps)
        for (std::size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number that \a text starts with, and where it ends; nothing if it
// does not start with one. The decimal comma or point, an exponent.
std::optional<std::pair<double, std::size_t>> leadingNumber(const std::string &text) {
    std::string plain;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        plain += text[at++];
    bool digits = false;
    while (at < text.size() && isDigit(text[at])) {
        plain += text[at++];
        digits = true;
    }
    if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
        plain += '.';
        ++at;
        while (at < text.size() && isDigit(text[at])) {
            plain += text[at++];
            digits = true;
        }
    }
    if (!digits)
        return std::nullopt;
    // An exponent only when digits follow it: "5 e" is no number's end.
    if (at + 1 < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t end = at + 1;
        std::string exponent = "e";
        if (text[end] == '-' || text[end] == '+')
            exponent += text[end++];
        const std::size_t first = end;
        while (end < text.size() && isDigit(text[end]))
            exponent += text[end++];
        if (end > first) {
            plain += exponent;
            at = end;
        }
    }
    if (plain.front() == '+')
        plain.erase(0, 1);
    double value = 0;
    const auto [ptr, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range)
        return std::pair{HUGE_VAL, at};
    if (error != std::errc() || ptr != plain.data() + plain.size())
        return std::nullopt;
    return std::pair{value, at};
}

// What a unit's symbol measures, for the ones a learner may write.
enum class Kind { Voltage, Current, Time, Energy, VoltTime, Resistance, Other };

struct Unit {
    Kind kind;
    double factor; ///< to the SI unit
};

std::optional<double> prefix(std::string_view p) {
    static const std::array<std::pair<std::string_view, double>, 7> prefixes{{
        {"", 1},
        {"n", 1e-9},
        {"\u00b5", 1e-6},
        {"u", 1e-6},
        {"m", 1e-3},
        {"k", 1e3},
        {"M", 1e6},
    }};
    for (const auto &[name, factor] : prefixes)
        if (p == name)
            return factor;
    return std::nullopt;
}

// \a text as a prefix and \a symbol, ("mA" for "A"): its factor.
std::optional<double> prefixed(std::string_view text, std::string_view symbol) {
    if (text.size() < symbol.size() || text.substr(text.size() - symbol.size()) != symbol)
        return std::nullopt;
    return prefix(text.substr(0, text.size() - symbol.size()));
}

std::optional<Unit> unitOf(std::string_view text) {
    // Volt-seconds: a volt, a separator or none, a second, each prefixed.
    for (std::string_view separator : {".", "\u00b7", "*", " ", "x", ""}) {
        for (std::size_t v = text.find('V'); v != std::string_view::npos;
             v = text.find('V', v + 1)) {
            const std::string_view after = text.substr(v + 1);
            if (after.substr(0, separator.size()) != separator)
                continue;
            const auto volts = prefix(text.substr(0, v));
            const auto seconds = prefixed(after.substr(separator.size()), "s");
            if (volts && seconds && after.size() > separator.size())
                return Unit{Kind::VoltTime, *volts * *seconds};
        }
    }
    static const std::array<std::pair<std::string_view, Kind>, 13> symbols{{
        {"V", Kind::Voltage},
        {"A", Kind::Current},
        {"s", Kind::Time},
        {"J", Kind::Energy},
        {"\u03a9", Kind::Resistance}, // ohm
        {"\u2126", Kind::Resistance}, // ohm sign
        {"ohm", Kind::Resistance},
        {"ohms", Kind::Resistance},
        {"Ohm", Kind::Resistance},
        {"Ohms", Kind::Resistance},
        {"H", Kind::Other},
        {"Hz", Kind::Other},
        {"W", Kind::Other},
    }};
    for (const auto &[symbol, kind] : symbols)
        if (const auto factor = prefixed(text, symbol))
            return Unit{kind, *factor};
    return std::nullopt;
}

Kind kindOf(Dimension dimension) {
    switch (dimension) {
    case Dimension::Voltage:
        return Kind::Voltage;
    case Dimension::Current:
        return Kind::Current;
    case Dimension::Time:
        return Kind::Time;
    case Dimension::Energy:
        return Kind::Energy;
    case Dimension::VoltTime:
        return Kind::VoltTime;
    case Dimension::Resistance:
        return Kind::Resistance;
    case Dimension::Ratio:
    case Dimension::Count:
        break;
    }
    return Kind::Other;
}

} // namespace

Reading readAnswer(std::string_view typed, Dimension dimension) {
    const std::string text = normalised(typed);
    if (text.empty())
        return {Reading::Empty, 0};
    const auto number = leadingNumber(text);
    if (!number)
        return {Reading::NotANumber, 0};
    const auto [value, end] = *number;
    std::string rest = normalised(std::string_view(text).substr(end));
    for (char c : rest)
        if (isDigit(c))
            return {Reading::SeveralNumbers, 0};
    if (!std::isfinite(value) || std::abs(value) > Largest)
        return {Reading::OutOfRange, 0};

    const bool bare = dimension == Dimension::Ratio || dimension == Dimension::Count;
    if (rest.empty()) {
        if (!bare)
            return {Reading::NoUnit, 0};
        if (dimension == Dimension::Count && (value != std::floor(value) || value < 0))
            return {Reading::OutOfRange, 0};
        return {Reading::None, value};
    }
    if (dimension == Dimension::Ratio && rest == "%")
        return {Reading::None, value / 100};
    const auto unit = unitOf(rest);
    if (!unit)
        return {Reading::UnknownUnit, 0};
    if (bare || unit->kind != kindOf(dimension))
        return {Reading::WrongUnit, 0};
    const double si = value * unit->factor;
    if (!std::isfinite(si) || std::abs(si) > Largest)
        return {Reading::OutOfRange, 0};
    return {Reading::None, si};
}

} // namespace exercises
