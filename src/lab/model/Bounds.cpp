/*
 * Holds the one table of the thirteen values' bounds, step, decimals, scale, file key, unit and
 * words, and reads or writes a Circuit's field by its Value, clamping on write. bound() indexes
 * the table by the enum's integer, so rows must follow Value's order. clamped() passes every value
 * through get() and set(), which also rounds the two whole-number values. nextRoundValue() finds
 * the next round stop for a value, by 1-2-5 steps on logarithmic values and by ten steps on the
 * others.
 */
#include "lab/model/Bounds.h"

#include <algorithm>
#include <cmath>

// The words are marked for Qt's translation tools, which read the sources;
// the laboratory's view translates them.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace lab {

const std::array<Bound, 13> &bounds() {
    // Built once on first call. Columns: value, min, max, step, decimals, logarithmic, key, unit,
    // symbol, label, what, spoken; row n must hold Value n.
    static const std::array<Bound, 13> table{{
        {Value::E, 1, 100, 0.5, 1, false, "E", "V", "E",
         QT_TRANSLATE_NOOP("lab::Laboratory", "source"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "tension de la source"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "volts")},
        {Value::T, 1, 1000, 0.5, 1, true, "T", "µs", "T",
         QT_TRANSLATE_NOOP("lab::Laboratory", "période"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "période de commutation"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "microsecondes")},
        {Value::Alpha, 0.05, 0.95, 0.01, 2, false, "alpha", "", "α",
         QT_TRANSLATE_NOOP("lab::Laboratory", "rapport cyclique"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "rapport cyclique, K fermé pendant α × T"), ""},
        {Value::L, 0.01, 100, 0.001, 3, true, "L", "mH", "L",
         QT_TRANSLATE_NOOP("lab::Laboratory", "inductance magnétisante"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "inductance magnétisante"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "millihenrys")},
        {Value::Rating, 1, 5000, 1, 0, true, "Et", "V.µs", "E × t",
         QT_TRANSLATE_NOOP("lab::Laboratory", "produit du transformateur"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "produit du transformateur"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "volts-microsecondes")},
        {Value::R_primary, 0.01, 10, 0.01, 2, true, "r", "Ω", "r",
         QT_TRANSLATE_NOOP("lab::Laboratory", "résistance du primaire"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "résistance du primaire"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "ohms")},
        {Value::M, 0.1, 10, 0.05, 2, true, "m", "", "m",
         QT_TRANSLATE_NOOP("lab::Laboratory", "rapport n2 / n1"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "rapport de transformation n2 / n1"), ""},
        {Value::Vd, 0, 2, 0.1, 1, false, "Vd", "V", "Vd",
         QT_TRANSLATE_NOOP("lab::Laboratory", "seuil de D"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "seuil de la diode D"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "volts")},
        {Value::Vz, 0, 200, 0.5, 1, false, "Vz", "V", "Vz",
         QT_TRANSLATE_NOOP("lab::Laboratory", "tension de Dz"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "tension de la diode Zener Dz"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "volts")},
        {Value::R_load, 1, 10000, 0.1, 1, true, "R", "Ω", "R",
         QT_TRANSLATE_NOOP("lab::Laboratory", "charge par secondaire"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "charge de chaque secondaire"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "ohms")},
        {Value::Vr, 0, 20, 0.1, 1, false, "Vr", "V", "Vr",
         QT_TRANSLATE_NOOP("lab::Laboratory", "seuil de la charge"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "seuil en série avec R (diode, gâchette)"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "volts")},
        {Value::Secondaries, 1, 2, 1, 0, false, "n", "", "n",
         QT_TRANSLATE_NOOP("lab::Laboratory", "secondaires chargés"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "secondaires chargés"), ""},
        {Value::Periods, 1, 100, 1, 0, false, "N", "", "N",
         QT_TRANSLATE_NOOP("lab::Laboratory", "périodes tracées"),
         QT_TRANSLATE_NOOP("lab::Laboratory", "périodes tracées"), ""},
    }};
    return table;
}

const Bound &bound(Value value) {
    // Correct only while the table's rows follow Value's order.
    return bounds()[static_cast<std::size_t>(value)];
}

namespace {

double within(Value value, double x) {
    const Bound &b = bound(value);
    // std::clamp would pass NaN through, since every comparison with NaN is false.
    if (std::isnan(x))
        return b.min;
    return std::clamp(x, b.min, b.max);
}

int wholeWithin(Value value, double x) {
    // Clamped first, so std::lround stays within int: Periods 4.6 becomes 5, Secondaries 1.5
    // becomes 2.
    return static_cast<int>(std::lround(within(value, x)));
}

} // namespace

double nextRoundValue(const Bound &b, double x, int direction) {
    const bool up = direction > 0;
    double next = x;
    if (b.logarithmic) {
        // 1, 2, 5 × 10^e around x: the first beyond it.
        const int decade = int(std::floor(std::log10(std::max(x, b.min))));
        // Starting at the bound means no candidate beyond \a x ends at that bound.
        next = up ? b.max : b.min;
        // Three decades cover a round value beyond \a x near either end of its decade. Example: x
        // = 20 gives 50 up and 10 down; x = 900 gives 1000 up.
        for (int e = decade - 1; e <= decade + 1; ++e)
            for (double m : {1.0, 2.0, 5.0}) {
                const double candidate = m * std::pow(10.0, e);
                // The small relative tolerance keeps a value already round, off only by floating
                // error, from counting as beyond itself.
                if (up && candidate > x * (1 + 1e-9))
                    next = std::min(next, candidate);
                if (!up && candidate < x * (1 - 1e-9))
                    next = std::max(next, candidate);
            }
    } else {
        // Ten steps. Example: E's step 0.5 makes a page 5, so x = 12 goes up to 15 and down to 10;
        // x = 15 goes up to 20, not 15 again.
        const double page = 10 * b.step;
        const double k = up ? std::floor(x / page + 1e-9) + 1 : std::ceil(x / page - 1e-9) - 1;
        next = k * page;
    }
    const double unit = std::pow(10.0, -b.decimals);
    // Rounding to the value's decimals removes floating error such as 0.6000000001, and the result
    // stays within the bounds.
    return std::clamp(std::round(next / unit) * unit, b.min, b.max);
}

double get(const Circuit &circuit, Value value) {
    switch (value) {
    case Value::E:
        return circuit.E;
    case Value::T:
        return circuit.T;
    case Value::Alpha:
        return circuit.alpha;
    case Value::L:
        return circuit.L;
    case Value::Rating:
        return circuit.rating;
    case Value::R_primary:
        return circuit.r;
    case Value::M:
        return circuit.m;
    case Value::Vd:
        return circuit.Vd;
    case Value::Vz:
        return circuit.Vz;
    case Value::R_load:
        return circuit.R;
    case Value::Vr:
        return circuit.Vr;
    case Value::Secondaries:
        return circuit.secondaries;
    case Value::Periods:
        return circuit.periods;
    }
    // Reached only for a Value outside the listed enumerators.
    return 0;
}

void set(Circuit &circuit, Value value, double x) {
    switch (value) {
    case Value::E:
        circuit.E = within(value, x);
        break;
    case Value::T:
        circuit.T = within(value, x);
        break;
    case Value::Alpha:
        circuit.alpha = within(value, x);
        break;
    case Value::L:
        circuit.L = within(value, x);
        break;
    case Value::Rating:
        circuit.rating = within(value, x);
        break;
    case Value::R_primary:
        circuit.r = within(value, x);
        break;
    case Value::M:
        circuit.m = within(value, x);
        break;
    case Value::Vd:
        circuit.Vd = within(value, x);
        break;
    case Value::Vz:
        circuit.Vz = within(value, x);
        break;
    case Value::R_load:
        circuit.R = within(value, x);
        break;
    case Value::Vr:
        circuit.Vr = within(value, x);
        break;
    case Value::Secondaries:
        // Whole numbers: rounded after clamping.
        circuit.secondaries = wholeWithin(value, x);
        break;
    case Value::Periods:
        circuit.periods = wholeWithin(value, x);
        break;
    }
}

bool takesPart(const Circuit &circuit, Value value) {
    // Every value not listed here always takes part.
    switch (value) {
    case Value::Vz:
        return circuit.demag == Demagnetisation::DiodeZener;
    case Value::R_load:
    case Value::Vr:
    case Value::Secondaries:
        return circuit.loaded;
    default:
        return true;
    }
}

Circuit clamped(Circuit circuit) {
    // Works on a copy; demag and loaded have no bound and are left untouched.
    for (const Bound &b : bounds())
        set(circuit, b.value, get(circuit, b.value));
    return circuit;
}

} // namespace lab
