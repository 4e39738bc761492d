#pragma once

#include <string_view>

namespace exercises {

/// \brief What an answer measures, and so the units it may be written in:
/// volts, amperes, seconds, joules, volt-seconds, ohms, or a bare number (a
/// ratio, which may be written in %, or a count).
enum class Dimension { Voltage, Current, Time, Energy, VoltTime, Resistance, Ratio, Count };

/// \brief A typed answer read as a number in the dimension's SI unit (V, A,
/// s, J, V·s, Ω; a ratio as a fraction), or why it could not be read. A fault
/// is never a wrong answer: the learner is asked to write it again.
struct Reading {
    enum Fault {
        None,
        Empty,          ///< nothing typed
        NotANumber,     ///< no number where the answer starts
        SeveralNumbers, ///< more than one number
        UnknownUnit,    ///< after the number, something that is no unit
        WrongUnit,      ///< a unit of another kind ("18 V" for a current)
        NoUnit,         ///< a number alone where a unit is needed
        OutOfRange,     ///< too large to be an answer, or not whole for a count
    };
    Fault fault = None;
    double value = 0;
};

/// \brief Reads \a typed (UTF-8) as an answer in \a dimension: "18 mA",
/// "0,018 A", "18mA" and "1.8e-2 A" are the same answer; the decimal comma or
/// point; the prefixes n, µ (or u), m, k and M; "V.µs", "V·µs" or "Vµs" for
/// volt-seconds; "%" for a ratio.
Reading readAnswer(std::string_view typed, Dimension dimension);

} // namespace exercises
