#pragma once

#include "exercises/model/Answer.h"
#include "lab/model/Circuit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace exercises {

/// The ideas of the course that the exercises ask about.
enum class Topic { VoltSeconds, MagnetisingCurrent, Demagnetisation, DutyCycle, Load, Trigger };
inline constexpr std::array Topics{Topic::VoltSeconds,
                                   Topic::MagnetisingCurrent,
                                   Topic::Demagnetisation,
                                   Topic::DutyCycle,
                                   Topic::Load,
                                   Topic::Trigger};

/// The kinds of exercise, each about one idea of the course.
enum class Kind {
    PulseProduct,       ///< E × t of a pulse, and whether the transformer saturates
    LongestPulse,       ///< the longest pulse that a rating allows at E
    MagnetisingCurrent, ///< i_m at the end of a pulse (E, t, L)
    StoredEnergy,       ///< 1/2 L i_m² at the end of a pulse
    DemagDiode,         ///< how long D alone takes to bring i_m back to 0
    DemagZener,         ///< how long D and Dz take
    SmallestZener,      ///< the smallest Vz that demagnetises at a duty cycle
    LargestDutyCycle,   ///< the largest duty cycle for E, Vd and Vz
    SaturationPeriod,   ///< the period at which an incomplete demagnetisation saturates
    LoadClosed,         ///< i1 from i_m, m and i2 while K is closed
    LoadOpen,           ///< i1 while K is open, under load
    TriggerGate,        ///< the application: gate current with its margin, m, Rg
    TriggerTransformer, ///< the application: E × t needed, i_m, i1
    TriggerSwitch,      ///< the application: Rb, the voltage that H withstands
};

/// The kinds of exercise about \a topic.
std::vector<Kind> kindsOf(Topic topic);
Topic topicOf(Kind kind);

/// \brief A mistake a learner typically makes, which a wrong answer may
/// match: the answer is then told which.
enum class Mistake {
    PowerOfTen,           ///< off by 10^3, 10^6 or 10^9: µs taken for s, mA for A...
    VdAlone,              ///< Vd alone where Vd + Vz was needed
    VdForgotten,          ///< Vd + Vz where Vz alone was asked
    PeriodForPulse,       ///< the whole period taken for the pulse (α × T)
    RatioInverted,        ///< n1 / n2 taken for m = n2 / n1
    HalfForgotten,        ///< L i² without its 1/2
    OffByOne,             ///< the period before the one asked
    ClosedForOpen,        ///< the current while K is closed, given for K open
    DutyForgotten,        ///< a steady current where pulses of duty cycle 1/2 need twice it
    MarginForgotten,      ///< the safety margin left out
    DropForgotten,        ///< a diode's (or the gate's) voltage drop left out
    MagnetisingForgotten, ///< the magnetising current left out of i1
    OneSecondary,         ///< one secondary counted where there are two
    GainForgotten,        ///< the base current taken for the collector's
    ZenerForgotten,       ///< Vz left out of what K withstands as it opens
};

/// \brief The trigger of the course's application: a pulse transformer with
/// two secondaries fires the two thyristors of a half-controlled bridge,
/// driven by the transistor H from vi, a square wave of duty cycle 1/2. Its
/// values as they stand are the course's own case.
struct Trigger {
    double E = 15;             ///< V, the transformer's supply
    double frequency = 25e3;   ///< Hz, of vi
    double L = 17;             ///< mH, the magnetising inductance
    double m = 0.5;            ///< n2 / n1, for each secondary
    int thyristors = 2;        ///< one secondary each
    double gateTrigger = 0.05; ///< A, Igt(max): the least steady gate current that fires
    double gateVoltage = 3;    ///< V, Vgt(max)
    double margin = 0.5;       ///< the safety margin on the gate current
    double gateDiode = 1;      ///< V, across Dg1 and Dg2
    double drive = 10;         ///< V, the amplitude of vi
    double baseEmitter = 1;    ///< V, Vbe(sat) of H
    double gain = 100;         ///< the least current gain of H
    double Vd = 1;             ///< V, the threshold of D
    double Vz = 18;            ///< V, of Dz
    double primaryStep = 0.05; ///< A: i1 is rounded up to a multiple of it, as a margin
};

/// \brief The trigger's design worked out step by step, in SI units, the
/// magnetising current by the laboratory's model.
struct TriggerDesign {
    double gateCurrent = 0;      ///< A, the amplitude of each gate's current, margin included
    double ratio = 0;            ///< m = v2 / E
    double secondaryVoltage = 0; ///< V, v2 = m E
    double gateResistor = 0;     ///< Ω, Rg
    double voltSeconds = 0;      ///< V·s, the E × t of a pulse: the least rating
    double magnetising = 0;      ///< A, i_m at the pulse's end
    double primary = 0;          ///< A, i1 = m × (secondaries' currents) + i_m
    double primaryRounded = 0;   ///< A, i1 rounded up as a margin, which H is driven for
    double baseResistor = 0;     ///< Ω, Rb
    double switchVoltage = 0;    ///< V, what H withstands as it opens: E + Vz + Vd
};
TriggerDesign design(const Trigger &trigger);

/// \brief One answer to give: what it measures, the value expected (SI
/// units: V, A, s, J, V·s; a ratio as a fraction; a count; yes as 1 and no
/// as 0), the relative tolerance, and the values that typical mistakes give.
struct Question {
    Dimension dimension = Dimension::Ratio;
    bool yesNo = false;
    double expected = 0;
    double tolerance = 0.02;
    std::vector<std::pair<Mistake, double>> mistakes;
};

/// \brief An exercise: its kind, the circuit it is about (which the
/// laboratory opens on), the givens the circuit does not hold, and the
/// answers it asks for, every expected value computed by the laboratory's
/// model.
struct Exercise {
    Kind kind = Kind::PulseProduct;
    lab::Circuit circuit;
    double pulse = 0;       ///< µs, the pulse's length: alpha × T
    double magnetising = 0; ///< A, i_m at the instant asked about (under load)
    double secondary = 0;   ///< A, i2 at that instant (under load)
    Trigger trigger;        ///< the trigger's values, where it is about the application
    std::vector<Question> questions;
};

/// \brief An exercise of \a kind with values drawn from \a seed: the same
/// seed gives the same exercise. The values are round, within what a real
/// circuit has, and never on the edge of a verdict.
Exercise draw(Kind kind, std::uint32_t seed);

/// \brief A series of \a count exercises about \a topic (every topic in
/// turn when there is none), drawn from \a seed.
std::vector<Exercise> series(std::optional<Topic> topic, int count, std::uint32_t seed);

/// The number of exercises in a series that a learner does.
inline constexpr int SeriesLength = 10;

/// \brief Where a learner is in a series, and how it went, kept between
/// runs: the series (its topic, none for the whole course, and its seed),
/// the exercise on screen, and the score "right out of done".
struct Progress {
    std::optional<Topic> topic;
    std::uint32_t seed = 1;
    int position = 0; ///< the exercise on screen, from 0
    int right = 0;    ///< exercises answered right before their solution was shown
    int done = 0;     ///< exercises answered, or whose solution was shown

    /// Whether a kept progress makes sense: a place in the series, a score within it.
    bool isValid() const {
        return position >= 0 && position < SeriesLength && right >= 0 && right <= done &&
               done <= SeriesLength;
    }
};

/// What an answer is: right, a typical mistake, or wrong.
struct Check {
    enum Result { Right, Mistaken, Wrong };
    Result result = Wrong;
    Mistake mistake = Mistake::PowerOfTen; ///< with Mistaken
};
Check check(const Question &question, double answer);

} // namespace exercises
