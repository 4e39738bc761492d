/*
 * Tracks how far a run is drawn and whether the drawing grows. play(), step() and tick() all go
 * through advance(), which caps m_until at the duration and switches to Drawn when the end is
 * reached.
 */
#include "lab/model/Playback.h"

#include <algorithm>

namespace lab {

void Playback::setRun(double duration) {
    m_duration = std::max(0.0, duration);
    drawAll();
}

void Playback::play() {
    m_until = 0;
    m_state = m_duration > 0 ? State::Playing : State::Drawn;
}

void Playback::togglePause() {
    if (m_state == State::Playing)
        m_state = State::Paused;
    else if (m_state == State::Paused)
        m_state = State::Playing;
}

void Playback::drawAll() {
    m_until = m_duration;
    m_state = State::Drawn;
}

Playback::Stretch Playback::step(double length) {
    if (m_until >= m_duration)
        m_until = 0;
    m_state = State::Paused;
    return advance(length);
}

Playback::Stretch Playback::tick(double length) {
    if (m_state != State::Playing)
        return {m_until, m_until, false};
    return advance(length);
}

Playback::Stretch Playback::advance(double length) {
    Stretch drawn{m_until, std::min(m_until + std::max(0.0, length), m_duration), false};
    m_until = drawn.to;
    if (m_until >= m_duration) {
        // True only for the stretch that reaches the end, so a zero-length run or a repeat call at
        // the end does not report it.
        drawn.finished = drawn.from < m_duration;
        m_state = State::Drawn;
    }
    return drawn;
}

} // namespace lab
