#pragma once

namespace lab {

/// \brief How far a run is drawn, and whether the drawing grows: drawn
/// whole, growing step after step, or held. No timer: the window's timer
/// calls tick() while isPlaying(), and tests call it directly.
class Playback {
public:
    enum class State {
        Drawn,   ///< the whole run, nothing under way
        Playing, ///< growing at each tick
        Paused,  ///< held where it is, to resume or to step
    };
    /// What one tick or step drew: from \a from to \a to (µs).
    struct Stretch {
        double from = 0;
        double to = 0;
        bool finished = false; ///< it reached the end of the run
    };

    /// A new run, \a duration µs long, drawn whole.
    void setRun(double duration);
    double duration() const { return m_duration; }
    /// Drawn from 0 up to this instant, µs.
    double until() const { return m_until; }
    State state() const { return m_state; }
    bool isPlaying() const { return m_state == State::Playing; }
    /// Whether a drawing is under way, which pause can hold or resume.
    bool isUnderWay() const { return m_state != State::Drawn; }

    /// Draws again from 0, growing.
    void play();
    /// Holds a growing drawing, or resumes a held one; nothing once drawn.
    void togglePause();
    /// The whole run at once.
    void drawAll();
    /// \brief One step of \a length µs, then held (a run drawn whole
    /// starts again from 0).
    Stretch step(double length);
    /// One step of \a length µs while playing.
    Stretch tick(double length);

private:
    Stretch advance(double length);

    double m_duration = 0;
    double m_until = 0;
    State m_state = State::Drawn;
};

} // namespace lab
