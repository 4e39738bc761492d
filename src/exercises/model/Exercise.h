#pragma once

#include "exercises/model/Answer.h"
#include "lab/model/Circuit.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace exercises {

/// The ideas of the course that the exercises ask about.
enum class Topic { VoltSeconds, MagnetisingCurrent, Demagnetisation, DutyCycle, Load };
inline constexpr std::array Topics{Topic::VoltSeconds, Topic::MagnetisingCurrent,
                                   Topic::Demagnetisation, Topic::DutyCycle, Topic::Load};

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
};

/// The kinds of exercise about \a topic.
std::vector<Kind> kindsOf(Topic topic);
Topic topicOf(Kind kind);

/// \brief A mistake a learner typically makes, which a wrong answer may
/// match: the answer is then told which.
enum class Mistake {
    PowerOfTen,     ///< off by 10^3, 10^6 or 10^9: µs taken for s, mA for A...
    VdAlone,        ///< Vd alone where Vd + Vz was needed
    VdForgotten,    ///< Vd + Vz where Vz alone was asked
    PeriodForPulse, ///< the whole period taken for the pulse (α × T)
    RatioInverted,  ///< n1 / n2 taken for m = n2 / n1
    HalfForgotten,  ///< L i² without its 1/2
    OffByOne,       ///< the period before the one asked
    ClosedForOpen,  ///< the current while K is closed, given for K open
};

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
