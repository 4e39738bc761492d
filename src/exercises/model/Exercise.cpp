#include "exercises/model/Exercise.h"

#include "lab/model/Bounds.h"
#include "lab/model/Simulation.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace exercises {

namespace {

constexpr double Micro = 1e-6;
constexpr double Milli = 1e-3;

// Round values that real circuits have: V, µs, mH, V·µs, Ω.
constexpr std::array Sources{5.0, 10.0, 12.0, 15.0, 20.0, 24.0, 30.0, 48.0};
constexpr std::array Periods{10.0, 20.0, 40.0, 50.0, 100.0};
constexpr std::array Duties{0.2, 0.25, 0.4, 0.5};
constexpr std::array LongDuties{0.5, 0.6, 0.75, 0.8};
constexpr std::array Inductances{0.5, 1.0, 2.0, 5.0, 10.0, 20.0};
constexpr std::array Ratings{50.0, 100.0, 150.0, 200.0, 250.0, 330.0, 500.0};
constexpr std::array Thresholds{0.7, 1.0};
constexpr std::array Zeners{5.0, 10.0, 12.0, 15.0, 18.0, 24.0};
constexpr std::array TurnsRatios{0.5, 2.0};
constexpr std::array Loads{100.0, 220.0, 470.0};
// The application's trigger: the turns ratios, the thyristors' gates, the
// pulse train, the Zener diode. Its supply stays the course's 15 V, which
// its schematic shows.
constexpr std::array TriggerRatios{0.5, 1.0};
constexpr std::array GateCurrents{0.02, 0.03, 0.05};
constexpr std::array GateVoltages{1.5, 2.0, 3.0};
constexpr std::array Margins{0.25, 0.5};
constexpr std::array Frequencies{10e3, 20e3, 25e3};
constexpr std::array TriggerInductances{10.0, 17.0, 22.0};
constexpr std::array TriggerZeners{18.0, 24.0, 27.0, 33.0};
constexpr std::array Drives{5.0, 10.0};
constexpr std::array Gains{50.0, 100.0};

// Picks from lists with a generator whose sequence the standard fixes, so
// that a seed gives the same exercise everywhere.
class Picker {
public:
    explicit Picker(std::uint32_t seed) : m_engine(seed) {}
    template <typename List> double from(const List &list) {
        return list[m_engine() % list.size()];
    }

private:
    std::mt19937 m_engine;
};

bool near(double answer, double expected, double tolerance) {
    return std::abs(answer - expected) <= tolerance * std::abs(expected) + 1e-15;
}

Question asking(Dimension dimension, double expected,
                std::initializer_list<std::pair<Mistake, double>> mistakes = {}) {
    Question question;
    question.dimension = dimension;
    question.expected = expected;
    // A mistake that gives the right answer in this case is no mistake here.
    for (const auto &[mistake, value] : mistakes)
        if (!near(value, expected, question.tolerance))
            question.mistakes.emplace_back(mistake, value);
    return question;
}

Question yesOrNo(bool yes) {
    Question question;
    question.dimension = Dimension::Count;
    question.yesNo = true;
    question.expected = yes ? 1 : 0;
    question.tolerance = 0;
    return question;
}

// A circuit with nothing but what an exercise gives: a primary of little
// resistance, one period, a core rated far above the pulse, D alone.
lab::Circuit plain() {
    lab::Circuit c;
    c.r = lab::bound(lab::Value::R_primary).min;
    c.periods = 1;
    c.rating = lab::bound(lab::Value::Rating).max;
    c.demag = lab::Demagnetisation::Diode;
    c.Vd = 1;
    c.Vz = 0;
    c.loaded = false;
    return c;
}

// E, T, alpha and L drawn for a pulse, with a magnetising current small
// enough that the primary's resistance drops less than 0,2 % of the
// smallest voltage at play (a diode's threshold): the learner's ideal
// circuit and the laboratory's then agree far within the tolerance.
void drawPulse(lab::Circuit &c, Picker &pick) {
    const double largest = 0.002 * Thresholds.front() / c.r; // A
    for (int tries = 0; tries < 50; ++tries) {
        c.E = pick.from(Sources);
        c.T = pick.from(Periods);
        c.alpha = pick.from(Duties);
        c.L = pick.from(Inductances);
        if (c.E * c.alpha * c.T / c.L * Milli <= largest)
            return;
    }
    c.E = 10; // the course's pulse: 10 V for 10 µs in 1 mH, 100 mA
    c.T = 20;
    c.alpha = 0.5;
    c.L = 1;
}

// An exercise of \a kind about a pulse drawn by \a pick.
Exercise pulsed(Kind kind, Picker &pick) {
    Exercise e{kind, plain(), 0, 0, 0, {}, {}};
    drawPulse(e.circuit, pick);
    e.pulse = e.circuit.alpha * e.circuit.T;
    return e;
}

Exercise pulseProduct(Picker &pick) {
    Exercise e = pulsed(Kind::PulseProduct, pick);
    lab::Circuit &c = e.circuit;
    // A rating clearly on one side of the pulse's product.
    const double product = c.E * c.alpha * c.T;
    c.rating = pick.from(Ratings);
    for (int tries = 0; tries < 20 && std::abs(c.rating - product) < 0.15 * product; ++tries)
        c.rating = pick.from(Ratings);
    if (std::abs(c.rating - product) < 0.15 * product)
        c.rating = product < 250 ? 500 : 50;
    const lab::Simulation simulation(c);
    e.questions = {asking(Dimension::VoltTime, simulation.figures().pulseVoltSeconds * Micro,
                          {{Mistake::PeriodForPulse, c.E * c.T * Micro}}),
                   yesOrNo(simulation.verdict().kind == lab::Verdict::Saturation)};
    return e;
}

Exercise longestPulse(Picker &pick) {
    Exercise e = pulsed(Kind::LongestPulse, pick);
    lab::Circuit &c = e.circuit;
    c.rating = pick.from(Ratings);
    // How long the source takes to bring the flux to the rating.
    const double longest =
        lab::timeToReach(c.L, c.E, c.r, 0, c.saturatingCurrent()).value_or(0) * Micro;
    e.questions = {asking(Dimension::Time, longest)};
    return e;
}

Exercise magnetising(Kind kind, Picker &pick) {
    Exercise e = pulsed(kind, pick);
    lab::Circuit &c = e.circuit;
    const lab::Simulation simulation(c);
    const lab::Figures &f = simulation.figures();
    if (kind == Kind::MagnetisingCurrent)
        // E (V) × T (µs) / L (mH) is in mA
        e.questions = {asking(Dimension::Current, f.peakMagnetising,
                              {{Mistake::PeriodForPulse, c.E * c.T / c.L * Milli}})};
    else
        e.questions = {asking(Dimension::Energy, f.energy * Micro,
                              {{Mistake::HalfForgotten, 2 * f.energy * Micro}})};
    return e;
}

Exercise demagnetisation(Kind kind, Picker &pick) {
    Exercise e = pulsed(kind, pick);
    lab::Circuit &c = e.circuit;
    c.Vd = pick.from(Thresholds);
    if (kind == Kind::DemagDiode) {
        const lab::Simulation simulation(c);
        e.questions = {asking(Dimension::Time, simulation.figures().demagTime * Micro)};
        return e;
    }
    const double diodeAlone = lab::Simulation(c).figures().demagTime * Micro;
    c.demag = lab::Demagnetisation::DiodeZener;
    c.Vz = pick.from(Zeners);
    const lab::Simulation simulation(c);
    e.questions = {asking(Dimension::Time, simulation.figures().demagTime * Micro,
                          {{Mistake::VdAlone, diodeAlone}})};
    return e;
}

Exercise smallestZener(Picker &pick) {
    Exercise e = pulsed(Kind::SmallestZener, pick);
    lab::Circuit &c = e.circuit;
    c.alpha = pick.from(LongDuties);
    c.E = std::max(c.E, 10.0); // a Zener voltage of a few volts at least
    c.Vd = pick.from(Thresholds);
    c.demag = lab::Demagnetisation::DiodeZener;
    e.pulse = c.alpha * c.T;
    const double vz = lab::smallestZenerVoltage(c).value_or(0);
    c.Vz = std::ceil(vz); // what the laboratory shows: a Zener that does
    e.questions = {asking(Dimension::Voltage, vz, {{Mistake::VdForgotten, vz + c.Vd}})};
    return e;
}

Exercise largestDutyCycle(Picker &pick) {
    Exercise e = pulsed(Kind::LargestDutyCycle, pick);
    lab::Circuit &c = e.circuit;
    c.Vd = pick.from(Thresholds);
    c.demag = lab::Demagnetisation::DiodeZener;
    c.Vz = pick.from(Zeners);
    lab::Circuit alone = c;
    alone.demag = lab::Demagnetisation::Diode;
    e.questions = {asking(Dimension::Ratio, lab::largestDutyCycle(c),
                          {{Mistake::VdAlone, lab::largestDutyCycle(alone)}})};
    return e;
}

Exercise saturationPeriod(Picker &pick) {
    Exercise e{Kind::SaturationPeriod, plain(), 0, 0, 0, {}, {}};
    lab::Circuit &c = e.circuit;
    c.alpha = 0.5;
    c.Vd = 1;
    c.demag = lab::Demagnetisation::DiodeZener;
    c.periods = 12;
    // Less demagnetising voltage than the source: the flux climbs each period,
    // and reaches the rating between the second period and the tenth.
    std::optional<lab::Verdict> found;
    for (int tries = 0; tries < 100 && !found; ++tries) {
        c.E = pick.from(Sources);
        c.T = pick.from(Periods);
        c.L = pick.from(Inductances);
        c.Vz = pick.from(Zeners);
        c.rating = pick.from(Ratings);
        if (c.Vd + c.Vz >= c.E)
            continue;
        // and clearly so: a rating 3 % either side saturates at the same period
        const auto periodWith = [&c](double scale) {
            lab::Circuit scaled = c;
            scaled.rating = c.rating * scale;
            const lab::Verdict v = lab::Simulation(scaled).verdict();
            return v.kind == lab::Verdict::Saturation ? v.period : 0;
        };
        const int period = periodWith(1);
        if (period >= 2 && period <= 10 && periodWith(0.97) == period && periodWith(1.03) == period)
            found = lab::Simulation(c).verdict();
    }
    if (!found) { // the course's own case: 10 V, 20 µs, 1 + 4 V, 165 V·µs
        c.E = 10;
        c.T = 20;
        c.L = 1;
        c.Vz = 4;
        c.rating = 165;
        found = lab::Simulation(c).verdict();
    }
    e.pulse = c.alpha * c.T;
    e.questions = {
        asking(Dimension::Count, found->period, {{Mistake::OffByOne, double(found->period - 1)}})};
    e.questions.front().tolerance = 0;
    return e;
}

Exercise load(Kind kind, Picker &pick) {
    Exercise e = pulsed(kind, pick);
    lab::Circuit &c = e.circuit;
    c.loaded = true;
    c.m = pick.from(TurnsRatios);
    c.R = pick.from(Loads);
    c.Vr = 0;
    c.secondaries = 1;
    c.demag = lab::Demagnetisation::DiodeZener;
    c.Vz = 2 * c.E; // it demagnetises within the period
    const lab::Simulation simulation(c);
    // Halfway through the pulse, or as K opens.
    const double closing = e.pulse / 2;
    const lab::Sample closed = simulation.at(kind == Kind::LoadClosed ? closing : e.pulse * 0.999);
    e.magnetising = closed.im;
    e.secondary = closed.i2;
    if (kind == Kind::LoadClosed) {
        e.questions = {asking(Dimension::Current, closed.i1,
                              {{Mistake::RatioInverted, closed.im + closed.i2 / c.m}})};
        return e;
    }
    const lab::Sample open = simulation.at(e.pulse);
    e.magnetising = open.im;
    e.questions = {asking(Dimension::Current, open.i1, {{Mistake::ClosedForOpen, closed.i1}})};
    return e;
}

// A trigger drawn by \a pick: round values, and a Zener diode that
// demagnetises within the half-period (Vz > E).
Trigger drawTrigger(Picker &pick) {
    Trigger t;
    t.m = pick.from(TriggerRatios);
    t.gateTrigger = pick.from(GateCurrents);
    t.gateVoltage = pick.from(GateVoltages);
    t.margin = pick.from(Margins);
    t.frequency = pick.from(Frequencies);
    t.L = pick.from(TriggerInductances);
    t.Vz = pick.from(TriggerZeners);
    t.drive = pick.from(Drives);
    t.gain = pick.from(Gains);
    return t;
}

// The transformer of \a t as the laboratory has it: one pulse of half the
// period of vi.
lab::Circuit triggerCircuit(const Trigger &t) {
    lab::Circuit c = plain();
    c.E = t.E;
    c.T = 1e6 / t.frequency;
    c.alpha = 0.5;
    c.L = t.L;
    c.m = t.m;
    c.Vd = t.Vd;
    c.Vz = t.Vz;
    c.demag = lab::Demagnetisation::DiodeZener;
    return c;
}

Exercise trigger(Kind kind, const Trigger &t) {
    Exercise e{kind, triggerCircuit(t), 0, 0, 0, t, {}};
    e.pulse = e.circuit.alpha * e.circuit.T;
    const TriggerDesign d = design(t);
    const double flowing = t.thyristors * d.gateCurrent; // in the secondaries
    switch (kind) {
    case Kind::TriggerGate:
        e.questions = {
            asking(Dimension::Current, d.gateCurrent,
                   {{Mistake::DutyForgotten, t.gateTrigger * (1 + t.margin)},
                    {Mistake::MarginForgotten, 2 * t.gateTrigger}}),
            asking(Dimension::Ratio, d.ratio, {{Mistake::RatioInverted, 1 / d.ratio}}),
            asking(Dimension::Resistance, d.gateResistor,
                   {{Mistake::DropForgotten, (d.secondaryVoltage - t.gateVoltage) / d.gateCurrent},
                    {Mistake::MarginForgotten,
                     (d.secondaryVoltage - t.gateVoltage - t.gateDiode) / (2 * t.gateTrigger)}})};
        break;
    case Kind::TriggerTransformer:
        e.questions = {asking(Dimension::VoltTime, d.voltSeconds,
                              {{Mistake::PeriodForPulse, t.E / t.frequency}}),
                       asking(Dimension::Current, d.magnetising,
                              {{Mistake::PeriodForPulse, t.E / t.frequency / (t.L * Milli)}}),
                       asking(Dimension::Current, d.primary,
                              {{Mistake::MagnetisingForgotten, t.m * flowing},
                               {Mistake::OneSecondary, t.m * d.gateCurrent + d.magnetising},
                               {Mistake::RatioInverted, flowing / t.m + d.magnetising}})};
        break;
    default: // Kind::TriggerSwitch
        e.questions = {
            asking(Dimension::Resistance, d.baseResistor,
                   {{Mistake::GainForgotten, d.baseResistor / t.gain}}),
            asking(Dimension::Voltage, d.switchVoltage,
                   {{Mistake::ZenerForgotten, t.E + t.Vd}, {Mistake::DropForgotten, t.E + t.Vz}})};
        break;
    }
    return e;
}

} // namespace

TriggerDesign design(const Trigger &t) {
    TriggerDesign d;
    // Pulses of duty cycle 1/2 need twice the steady current Igt to bring
    // as much on average, and the margin on top.
    d.gateCurrent = 2 * t.gateTrigger * (1 + t.margin);
    d.ratio = t.m;
    d.secondaryVoltage = t.m * t.E;
    d.gateResistor = (d.secondaryVoltage - t.gateVoltage - t.gateDiode) / d.gateCurrent;
    d.voltSeconds = t.E / (2 * t.frequency);
    const lab::Simulation simulation(triggerCircuit(t));
    d.magnetising = simulation.figures().peakMagnetising;
    d.primary = t.m * t.thyristors * d.gateCurrent + d.magnetising;
    d.primaryRounded = std::ceil(d.primary / t.primaryStep - 1e-9) * t.primaryStep;
    d.baseResistor = (t.drive - t.baseEmitter) * t.gain / d.primaryRounded;
    d.switchVoltage = t.E + t.Vz + t.Vd;
    return d;
}

std::vector<Kind> kindsOf(Topic topic) {
    switch (topic) {
    case Topic::VoltSeconds:
        return {Kind::PulseProduct, Kind::LongestPulse};
    case Topic::MagnetisingCurrent:
        return {Kind::MagnetisingCurrent, Kind::StoredEnergy};
    case Topic::Demagnetisation:
        return {Kind::DemagDiode, Kind::DemagZener};
    case Topic::DutyCycle:
        return {Kind::SmallestZener, Kind::LargestDutyCycle, Kind::SaturationPeriod};
    case Topic::Load:
        return {Kind::LoadClosed, Kind::LoadOpen};
    case Topic::Trigger:
        return {Kind::TriggerGate, Kind::TriggerTransformer, Kind::TriggerSwitch};
    }
    return {};
}

Topic topicOf(Kind kind) {
    for (Topic topic : Topics)
        for (Kind each : kindsOf(topic))
            if (each == kind)
                return topic;
    return Topic::VoltSeconds;
}

Exercise draw(Kind kind, std::uint32_t seed) {
    Picker pick(seed);
    switch (kind) {
    case Kind::PulseProduct:
        return pulseProduct(pick);
    case Kind::LongestPulse:
        return longestPulse(pick);
    case Kind::MagnetisingCurrent:
    case Kind::StoredEnergy:
        return magnetising(kind, pick);
    case Kind::DemagDiode:
    case Kind::DemagZener:
        return demagnetisation(kind, pick);
    case Kind::SmallestZener:
        return smallestZener(pick);
    case Kind::LargestDutyCycle:
        return largestDutyCycle(pick);
    case Kind::SaturationPeriod:
        return saturationPeriod(pick);
    case Kind::LoadClosed:
    case Kind::LoadOpen:
        return load(kind, pick);
    case Kind::TriggerGate:
    case Kind::TriggerTransformer:
    case Kind::TriggerSwitch:
        return trigger(kind, drawTrigger(pick));
    }
    return pulseProduct(pick);
}

std::vector<Exercise> series(std::optional<Topic> topic, int count, std::uint32_t seed) {
    // One topic's kinds in turn; or every topic in turn, each with its next kind.
    std::vector<Kind> kinds;
    if (topic)
        kinds = kindsOf(*topic);
    else
        for (std::size_t round = 0, added = 1; added > 0; ++round) {
            added = 0;
            for (Topic each : Topics)
                if (const std::vector<Kind> own = kindsOf(each); round < own.size()) {
                    kinds.push_back(own[round]);
                    ++added;
                }
        }
    std::vector<Exercise> drawn;
    for (int n = 0; n < count; ++n)
        drawn.push_back(draw(kinds[std::size_t(n) % kinds.size()],
                             seed ^ (std::uint32_t(n + 1) * 0x9e3779b9u)));
    return drawn;
}

Check check(const Question &question, double answer) {
    if (near(answer, question.expected, question.tolerance))
        return {Check::Right, Mistake::PowerOfTen};
    for (const auto &[mistake, value] : question.mistakes)
        if (near(answer, value, question.tolerance))
            return {Check::Mistaken, mistake};
    if (!question.yesNo && question.dimension != Dimension::Count)
        for (int power : {-9, -6, -3, 3, 6, 9})
            if (near(answer, question.expected * std::pow(10.0, power), question.tolerance))
                return {Check::Mistaken, Mistake::PowerOfTen};
    return {Check::Wrong, Mistake::PowerOfTen};
}

} // namespace exercises
