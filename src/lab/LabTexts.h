#pragma once

#include "lab/model/Bench.h"
#include "lab/model/Bounds.h"
#include "lab/model/Presets.h"
#include "lab/model/Simulation.h"

#include <QString>
#include <QStringList>

/// \brief What the laboratory says, in French: the names and units of the
/// values, the figures, the verdict and the oscillograms in words.
namespace lab::texts {

/// How the learner reads one value of the circuit: its row of bounds(), translated.
struct ValueText {
    QString symbol; ///< "E", "α", "E × t"
    QString label;  ///< what the learner reads beside the slider: "source"
    QString what;   ///< what the value is, in full: "tension de la source"
    QString unit;   ///< "V", "µs", "" (none)
    QString spoken; ///< the unit in words, for screen readers: "volts"
};
ValueText valueText(Value value);
/// \brief The control's name for a screen reader: "E, tension de la source, en volts".
QString accessibleName(Value value);

/// \a x with \a decimals decimals and the French decimal comma: "46,5".
QString number(double x, int decimals);
/// A current in A as the learner reads it: "17,6 mA", "1,50 A".
QString current(double amperes);
/// A time in µs: "46,5 µs".
QString time(double microseconds);
/// A voltage in V: "34,0 V".
QString voltage(double volts);

/// \brief The verdict: "démagnétisation complète à chaque période",
/// "saturation à la période 3, à t = 46,5 µs"...
QString verdict(const Simulation &simulation);
/// The verdict as a sentence of its own, its first letter a capital.
QString verdictSentence(const Simulation &simulation);
/// \brief Why the verdict is what it is, in a few sentences with the numbers
/// of this case: what a pulse asks of the core against its rating, the flux
/// left at the end of each period and how it climbs, when it reaches the
/// rating, and the Zener voltage or the duty cycle that would prevent it.
QString explanation(const Simulation &simulation);
/// \brief The figures that a change of a value moved, as a screen reader
/// hears them: "i1 crête 45,9 mA, en hausse ; démagnétisation en 9,2 µs,
/// en baisse"; empty when none moved as the learner reads them.
QString figuresMoved(const Figures &before, const Figures &after);
/// The figures beside the oscillograms, one line each (the verdict apart).
QStringList figures(const Simulation &simulation);
/// \brief What the oscillograms show, in words: the plot's description for
/// screen readers ("Le noyau sature à la troisième période, à t = 46,5 µs...").
QString description(const Simulation &simulation);
/// "troisième", for the periods 1 to 10; "3e" beyond.
QString ordinal(int n);

/// \brief Why a case's file is refused, with its line and key ("ligne 3 :
/// E = 150 V dépasse les bornes, de 1 à 100 V"); empty when it is read.
QString caseFault(const CaseRead &read);

/// The preset's name as the learner reads it (translated).
QString presetName(const Preset &preset);

} // namespace lab::texts
