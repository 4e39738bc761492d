#pragma once

#include "lab/model/Circuit.h"

#include <array>

namespace lab {

/// The values of the circuit that the learner sets.
enum class Value { E, T, Alpha, L, Rating, R_primary, M, Vd, Vz, R_load, Vr, Secondaries, Periods };

/// \brief Everything about a value, in one row: where it may go and how
/// finely (its bounds, the step of its field, the decimals it is shown with,
/// whether its slider moves on a logarithmic scale, for values that span
/// decades), its name in a case's file, and its words. The words are French,
/// UTF-8, marked for Qt's translation tools (context "lab::Laboratory"): the
/// view translates them.
struct Bound {
    Value value;
    double min;
    double max;
    double step;
    int decimals;
    bool logarithmic;
    const char *key;    ///< its name in a case's file: "E", "alpha", "Et"...
    const char *unit;   ///< "V", "µs", "" for none
    const char *symbol; ///< "E", "α", "E × t"
    const char *label;  ///< beside its slider: "source"
    const char *what;   ///< what it is, in full: "tension de la source"
    const char *spoken; ///< its unit in words, for screen readers: "volts"
};

/// The bounds of every value, in the order of Value.
const std::array<Bound, 13> &bounds();
const Bound &bound(Value value);

/// \brief The next round value from \a x, up (\a direction 1) or down (-1),
/// within the bounds: a multiple of ten steps (5 V, 0,1 of alpha, 10
/// periods), or 1, 2, 5 times a power of ten where the value spans decades.
double nextRoundValue(const Bound &bound, double x, int direction);

/// The value of \a circuit that \a value names, and setting it (clamped to its bounds).
double get(const Circuit &circuit, Value value);
void set(Circuit &circuit, Value value, double x);
/// \brief Whether \a value takes part in \a circuit: Vz only with the Zener
/// diode, the load's values only with a load.
bool takesPart(const Circuit &circuit, Value value);
/// \a circuit with every value within its bounds (and a number: NaN takes the minimum).
Circuit clamped(Circuit circuit);

} // namespace lab
