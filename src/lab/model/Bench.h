#pragma once

#include "lab/model/Bounds.h"
#include "lab/model/Circuit.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

/// \brief The laboratory's case under the learner's hands, with no widget:
/// the circuit, the preset it started from and whether it was changed since,
/// and the changes that can be undone and redone.
///
/// Every change goes through it. Moves of one value that follow one another
/// (a slider dragged, a field stepped) are one change to undo.
class Bench {
public:
    /// On the preset at \a preset of lab::presets().
    explicit Bench(int preset = 0);

    const Circuit &circuit() const { return m_now.circuit; }
    /// The preset it started from: an index of lab::presets(), or -1 for a
    /// case of the learner's own (opened from a file).
    int preset() const { return m_now.preset; }
    /// Whether a value differs from the preset's.
    bool isModified() const;

    /// The preset at \a index (an undoable change; nothing for an unknown index).
    void choosePreset(int index);
    /// \a value set to \a x (brought within its bounds).
    void set(Value value, double x);
    void setDemagnetisation(Demagnetisation demag);
    void setLoaded(bool loaded);
    /// \brief The whole circuit at once (an opened case): \a preset the
    /// preset it names, or -1.
    void setCase(const Circuit &circuit, int preset);
    /// Back to the preset's values.
    void reset();

    /// \brief The instant (µs) the oscillograms' cursor reads, if one is set:
    /// always within the run, from 0 to periods * T, and brought back within
    /// it when a change shortens the run.
    std::optional<double> cursor() const { return m_cursor; }
    /// The cursor at \a t (brought within the run), or none.
    void setCursor(std::optional<double> t);

    /// \brief Whether the run before each change is kept to be drawn under
    /// the new one (Comparer).
    bool isComparing() const { return m_comparing; }
    /// Comparing on, or off (which forgets the run kept).
    void setComparing(bool on);
    /// \brief The circuit of the run before the last change, while comparing
    /// and once a change was made; the moves of one value keep the run from
    /// before the first.
    const std::optional<Circuit> &compared() const { return m_compared; }

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    void undo();
    void redo();

private:
    struct State {
        Circuit circuit;
        int preset;
    };
    /// Makes \a next the circuit, the state before it undoable; \a moved
    /// names the value moved, to join the moves of one value.
    void change(const State &next, std::optional<Value> moved = std::nullopt);
    /// Undo or redo: the last state of \a from becomes the case, the case
    /// goes onto \a to.
    void travel(std::vector<State> &from, std::vector<State> &to);
    /// The cursor brought within the run of the case.
    void keepCursorInRun();

    State m_now;
    std::vector<State> m_undo;
    std::vector<State> m_redo;
    std::optional<Value> m_lastMoved;
    std::optional<double> m_cursor;
    bool m_comparing = false;
    std::optional<Circuit> m_compared;
};

/// \brief A case as a small text file, one "key = value" a line: the
/// preset it started from ("cas"), every value with its unit, the branch
/// ("demagnetisation = D" or "D+Dz") and the load ("charge = oui" or "non").
std::string caseText(const Circuit &circuit, int preset);

/// What reading a case's file gave: the circuit, or why it is refused.
struct CaseRead {
    enum Fault {
        None,
        NotText,     ///< not a text of a sensible size
        Unreadable,  ///< a line that is not "key = value"
        UnknownKey,  ///< a key that no value has
        Repeated,    ///< a key given twice
        NotANumber,  ///< a value that is not a number
        WrongUnit,   ///< a unit that is not the value's
        OutOfBounds, ///< a number beyond the value's bounds
        BadChoice,   ///< a branch, a load or a preset that does not exist
    };
    Fault fault = None;
    int line = 0;    ///< the line at fault, from 1
    std::string key; ///< the key at fault, if any
    Circuit circuit;
    int preset = -1;
};
/// \brief Reads a case written by caseText() or by hand: values it does not
/// give are those of its preset (or of the laboratory's defaults); decimal
/// comma or point; the units may be left out.
CaseRead readCase(std::string_view text);

} // namespace lab
