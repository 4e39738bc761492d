/*
 * Keeps the learner's case, a circuit with the index of the preset it came from, along with undo
 * and redo stacks, an optional cursor instant and an optional compared circuit, and turns a case
 * into "key = value" text and back. Every edit builds a next State and hands it to change(), which
 * ignores no-ops, joins consecutive moves of one value into one undo entry, updates the compared
 * run, empties redo and keeps the cursor within the run. undo() and redo() are one travel() with
 * the stacks swapped. readCase() checks every line first, then applies the preset before the other
 * keys.
 */
#include "lab/model/Bench.h"

#include "lab/model/Presets.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace lab {

namespace {

// The longest case's file read: a case is a score of short lines.
constexpr std::size_t LongestCase = 16 * 1024;

// Keys of the three lines that are not values of bounds(); readCase() tests them before looking in
// bounds(), so a bound with the same key could never be read.
const char *const PresetKey = "cas";
const char *const BranchKey = "demagnetisation";
const char *const LoadKey = "charge";

// An unknown index gives the default Circuit; a preset is clamped so that isModified() and reset()
// compare against the values set() would store.
Circuit presetCircuit(int index) {
    const std::vector<Preset> &all = presets();
    if (index < 0 || index >= int(all.size()))
        return Circuit{};
    return clamped(all[std::size_t(index)].circuit);
}

// A preset's name in a case's file: its page's, numbered from the second
// preset of one page on ("Demag", "Demag 2").
std::string presetKey(int index) {
    // Expects a valid index. Example: presets 0 and 2 on page "Demag", preset 1 elsewhere: index 2
    // counts one earlier match, so rank 2 and key "Demag 2", while index 0 stays "Demag".
    const std::vector<Preset> &all = presets();
    const std::string_view page = all[std::size_t(index)].page;
    int rank = 1;
    for (int n = 0; n < index; ++n)
        rank += all[std::size_t(n)].page == page ? 1 : 0;
    return std::string(page) + (rank > 1 ? " " + std::to_string(rank) : std::string());
}

// -1 when no preset's key equals \a key exactly.
int presetFromKey(std::string_view key) {
    for (int n = 0; n < int(presets().size()); ++n)
        if (presetKey(n) == key)
            return n;
    return -1;
}

std::string_view trimmed(std::string_view s) {
    // Only spaces, tabs and carriage returns, so lines ending in "\r\n" read the same; '\n' never
    // reaches here since lines are split on it.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A number with either decimal mark, then its unit if any.
bool readNumber(std::string_view text, double &x, std::string_view &unit) {
    // Collects the longest prefix of digits, signs, exponent letters and decimal marks, a comma
    // becoming a point: "12,5 µs" gives "12.5" and the unit "µs".
    std::string number;
    std::size_t n = 0;
    for (; n < text.size(); ++n) {
        const char c = text[n];
        if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E')
            number += c;
        else if (c == ',' || c == '.')
            number += '.';
        else
            break;
    }
    if (number.empty())
        return false;
    const char *first = number.data();
    // std::from_chars does not accept a leading '+', so it is skipped.
    if (*first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), x);
    // The whole prefix must parse: "1-2" stops after "1" and is refused, not read as 1; an
    // exponent too large is refused by from_chars' error.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(x))
        return false;
    unit = trimmed(text.substr(n));
    return true;
}

// Whatever the program's locale: a decimal point.
std::string written(double x, int decimals) {
    // std::to_chars ignores the locale, so the file never gets a decimal comma.
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

} // namespace

// Starts with empty undo and redo stacks, no cursor and comparing off.
Bench::Bench(int preset) : m_now{presetCircuit(preset), preset} {}

bool Bench::isModified() const {
    // A case of the learner's own (-1) never counts as modified.
    return m_now.preset >= 0 && m_now.circuit != presetCircuit(m_now.preset);
}

// Returning on no change also leaves m_lastMoved as it was, so a drag pushed against a bound does
// not break the series. Example: E moved 10 to 11 to 12 pushes only the state with E = 10; a move
// of T between them would push again.
void Bench::change(const State &next, std::optional<Value> moved) {
    if (next.circuit == m_now.circuit && next.preset == m_now.preset)
        return;
    // The moves of one value, one after the other, are one change.
    const bool joined = moved && m_lastMoved == moved && !m_undo.empty();
    if (!joined)
        m_undo.push_back(m_now);
    // Compared with the run before the change: with the one before the
    // first move of a value dragged, not with its last step.
    if (m_comparing && (!joined || !m_compared))
        m_compared = m_now.circuit;
    // Any new change drops what could be redone.
    m_redo.clear();
    m_now = next;
    m_lastMoved = moved;
    // The new circuit may have a shorter T or fewer periods.
    keepCursorInRun();
}

void Bench::keepCursorInRun() {
    // Example: T = 20 µs over 4 periods gives an 80 µs run, so a cursor at 100 becomes 80.
    if (m_cursor)
        m_cursor = std::clamp(*m_cursor, 0.0, m_now.circuit.periods * m_now.circuit.T);
}

void Bench::setCursor(std::optional<double> t) {
    // NaN counts as no cursor.
    m_cursor = t && !std::isnan(*t) ? t : std::nullopt;
    keepCursorInRun();
}

void Bench::setComparing(bool on) {
    m_comparing = on;
    // Turning on keeps nothing until the next change.
    if (!on)
        m_compared.reset();
}

void Bench::choosePreset(int index) {
    if (index < 0 || index >= int(presets().size()))
        return;
    change({presetCircuit(index), index});
}

void Bench::set(Value value, double x) {
    Circuit next = m_now.circuit;
    // The free lab::set() clamps \a x to the value's bounds.
    lab::set(next, value, x);
    // Naming the value lets consecutive calls for it join into one undo entry.
    change({next, m_now.preset}, value);
}

void Bench::setDemagnetisation(Demagnetisation demag) {
    Circuit next = m_now.circuit;
    next.demag = demag;
    // No moved value: never joined, and it ends any series of moves.
    change({next, m_now.preset});
}

void Bench::setLoaded(bool loaded) {
    Circuit next = m_now.circuit;
    next.loaded = loaded;
    change({next, m_now.preset});
}

void Bench::setCase(const Circuit &circuit, int preset) {
    // An index outside presets() becomes -1.
    change({clamped(circuit), preset >= 0 && preset < int(presets().size()) ? preset : -1});
}

void Bench::reset() {
    // A case of the learner's own has no preset to go back to.
    if (m_now.preset >= 0)
        change({presetCircuit(m_now.preset), m_now.preset});
}

void Bench::travel(std::vector<State> &from, std::vector<State> &to) {
    if (from.empty())
        return;
    // The state left goes onto the other stack, so undo and redo mirror each other.
    to.push_back(m_now);
    if (m_comparing)
        m_compared = m_now.circuit;
    m_now = from.back();
    from.pop_back();
    // A move right after undo or redo starts a new entry instead of joining the series it left.
    m_lastMoved.reset();
    keepCursorInRun();
}

void Bench::undo() {
    travel(m_undo, m_redo);
}

void Bench::redo() {
    travel(m_redo, m_undo);
}

std::string caseText(const Circuit &circuit, int preset) {
    // Starts with '#', so readCase() skips it as a comment.
    std::string text = "# Transformateur d'impulsions : un cas du laboratoire\n";
    if (preset >= 0 && preset < int(presets().size()))
        text += std::string(PresetKey) + " = " + presetKey(preset) + "\n";
    // One line per bound, in table order, with the bound's decimals: E = 12.34 is written "12.3
    // V".
    for (const Bound &b : bounds()) {
        text += std::string(b.key) + " = " + written(get(circuit, b.value), b.decimals);
        // A value without a unit gets no trailing space.
        if (*b.unit)
            text += std::string(" ") + b.unit;
        text += '\n';
    }
    text += std::string(BranchKey) + " = " +
            (circuit.demag == Demagnetisation::DiodeZener ? "D+Dz" : "D") + "\n";
    text += std::string(LoadKey) + " = " + (circuit.loaded ? "oui" : "non") + "\n";
    return text;
}

CaseRead readCase(std::string_view text) {
    CaseRead read;
    const auto refuse = [&read](CaseRead::Fault fault, int line, std::string_view key = {}) {
        read.fault = fault;
        read.line = line;
        read.key = std::string(key);
        return read;
    };
    // Refused before any parsing: too long, or holding a NUL byte.
    if (text.size() > LongestCase || text.find('\0') != std::string_view::npos)
        return refuse(CaseRead::NotText, 0);
    struct Given {
        int line;
        std::string_view key;
        std::string_view value;
    };
    std::vector<Given> given;
    std::set<std::string_view> keys;
    int number = 0;
    // "<=" reads a last line with no '\n'; a text ending in '\n' adds one empty line, which is
    // skipped.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        // Blank and comment lines are counted too, so the number matches the file's line from 1.
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return refuse(CaseRead::Unreadable, number);
        const std::string_view key = trimmed(line.substr(0, equals));
        if (key.empty())
            return refuse(CaseRead::Unreadable, number);
        // Keys are compared exactly after trimming; a key given twice is refused even with the
        // same value.
        if (!keys.insert(key).second)
            return refuse(CaseRead::Repeated, number, key);
        given.push_back({number, key, trimmed(line.substr(equals + 1))});
    }
    // The preset first: the values it does not give are the preset's.
    read.circuit = Circuit{};
    // Keys are unique, so at most one preset line overlays the defaults.
    for (const Given &g : given) {
        if (g.key != PresetKey)
            continue;
        read.preset = presetFromKey(g.value);
        if (read.preset < 0)
            return refuse(CaseRead::BadChoice, g.line, g.key);
        read.circuit = presetCircuit(read.preset);
    }
    // Each key appears once, so applying them in file order gives the same circuit whatever the
    // order.
    for (const Given &g : given) {
        if (g.key == PresetKey)
            continue;
        if (g.key == BranchKey) {
            // Only these exact spellings are accepted.
            if (g.value == "D")
                read.circuit.demag = Demagnetisation::Diode;
            else if (g.value == "D+Dz" || g.value == "D + Dz")
                read.circuit.demag = Demagnetisation::DiodeZener;
            else
                return refuse(CaseRead::BadChoice, g.line, g.key);
            continue;
        }
        if (g.key == LoadKey) {
            if (g.value == "oui")
                read.circuit.loaded = true;
            else if (g.value == "non")
                read.circuit.loaded = false;
            else
                return refuse(CaseRead::BadChoice, g.line, g.key);
            continue;
        }
        const auto row = std::find_if(bounds().begin(), bounds().end(),
                                      [&g](const Bound &b) { return g.key == b.key; });
        if (row == bounds().end())
            return refuse(CaseRead::UnknownKey, g.line, g.key);
        double x = 0;
        std::string_view unit;
        if (!readNumber(g.value, x, unit))
            return refuse(CaseRead::NotANumber, g.line, g.key);
        // A unit may be left out, but one given must match the bound's exactly.
        if (!unit.empty() && unit != row->unit)
            return refuse(CaseRead::WrongUnit, g.line, g.key);
        // Refused instead of clamped: alpha = 0,97 fails since alpha's max is 0.95.
        if (x < row->min || x > row->max)
            return refuse(CaseRead::OutOfBounds, g.line, g.key);
        set(read.circuit, row->value, x);
    }
    // Reaching here leaves fault at None and line at 0.
    return read;
}

} // namespace lab
