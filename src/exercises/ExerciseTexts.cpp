/*
 * Builds the French, translatable texts of the pulse-transformer exercises: their titles, topic
 * names, statements, schematics, question labels, hints, feedback on unreadable or mistaken
 * answers, and worked solutions. Each public function switches on the exercise's Kind, the
 * question's Dimension, a Reading::Fault or a Mistake, and formats numbers through the
 * anonymous-namespace helpers so that givens and answers are written the same way everywhere.
 * Givens in a circuit are read in V, µs and mH, while a question's expected value is in SI units
 * and goes through shown(). Every solution() step ends on that same shown() text.
 */
#include "exercises/ExerciseTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace exercises::texts {

namespace {

// Q_DECLARE_TR_FUNCTIONS gives Texts a static tr() whose translation context is
// "exercises::Exercise". That is the context the QT_TRANSLATE_NOOP arrays in askedWords() use, so
// tr() finds those strings at run time.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(exercises::Exercise)
};

// A non-breaking space, so that a number and its unit are never split across two lines.
const QString Blank = QString(QChar::Nbsp);

// A given value, as round as it was drawn: "10 V", "0,7 V", "17 mH".
QString given(double x, const char *unit) {
    // 'g' with six significant digits drops trailing zeros, so 0.7 stays "0,7" and 17 stays "17".
    // The decimal separator follows the default locale.
    QString text = QLocale().toString(x, 'g', 6);
    // An empty unit, as passed for α and m, leaves the bare number with no trailing space.
    if (*unit)
        text += Blank + QString::fromUtf8(unit);
    return text;
}

// Three significant figures, or four where the fourth makes the value
// exact: "18,0", "0,333", "165", "127,5".
QString three(double x) {
    // Zero, NaN and infinities all print as "0"; the log10 below would be undefined for them.
    if (x == 0 || !std::isfinite(x))
        return QStringLiteral("0");
    // The power of ten of the leading digit: 18 gives 1, 0.333 gives -1, 127.5 gives 2.
    const int magnitude = int(std::floor(std::log10(std::abs(x))));
    // The decimals that keep three significant figures, capped to 0..6. From 1000 upward no
    // decimals are shown, and below 1e-4 only six decimals remain, so fewer figures are shown.
    int decimals = std::clamp(2 - magnitude, 0, 6);
    // With six decimals the four-figure test is skipped.
    if (decimals < 6) {
        // The value scaled so that the fourth significant figure becomes the units digit, then
        // rounded: 127.5 gives 1275 and 18 gives 1800.
        const double fourth = std::round(x * std::pow(10.0, decimals + 1));
        // Four figures are kept only when they reproduce x to within a relative 1e-9 and the
        // fourth digit is not zero. 127.5 (1275) passes, 18 (1800) fails on the zero digit, and
        // 0.3333… fails on exactness.
        if (std::abs(fourth / std::pow(10.0, decimals + 1) - x) <= 1e-9 * std::abs(x) &&
            std::fmod(fourth, 10) != 0)
            return QLocale().toString(x, 'f', decimals + 1);
    }
    // 99,99 is rounded up to "100", not "100,0"
    const double scale = std::pow(10.0, decimals);
    // Rounding to the chosen decimals can carry into a new leading digit. For 99.987 with one
    // decimal this gives 100.0, whose magnitude 2 exceeds the original 1, so one decimal is
    // dropped and the text is "100".
    const double rounded = std::round(x * scale) / scale;
    if (decimals > 0 && int(std::floor(std::log10(std::abs(rounded)))) > magnitude)
        --decimals;
    // The unrounded x is formatted; the 'f' conversion does the rounding to the chosen decimals.
    return QLocale().toString(x, 'f', decimals);
}

// A value in \a unit's SI base, with the prefix that suits it.
QString prefixed(double si, const char *unit, bool milli, bool micro) {
    const double a = std::abs(si);
    QString prefix;
    double scale = 1;
    // Values from 1e-3 up to below 1 take milli. Values below 1e-3 also take milli when micro is
    // not allowed. Zero and values of 1 or more keep the bare unit, and there is no kilo, so 0.018
    // reads "18,0 mA" and 2 reads "2,00 A".
    if (a != 0 && a < 1 && milli && (a >= 1e-3 || !micro)) {
        prefix = QStringLiteral("m");
        scale = 1e3;
    } else if (a != 0 && a < 1e-3 && micro) {
        prefix = QStringLiteral("µ");
        scale = 1e6;
    }
    // three() is applied after scaling, so the prefix only moves the decimal point and the
    // three-figure rule applies to the shown digits.
    return three(si * scale) + Blank + prefix + QString::fromUtf8(unit);
}

// These wrappers print givens exactly as stored in the circuit, so their argument is already in V,
// µs or V.µs and is not converted.
QString volts(double v) {
    return given(v, "V");
}

QString microseconds(double t) {
    return given(t, "µs");
}

QString voltMicroseconds(double product) {
    return given(product, "V.µs");
}

// Unlike the wrappers above, the argument here is in A (SI) and gets an m or µ prefix as its size
// calls for.
QString amperes(double i) {
    return prefixed(i, "A", true, true);
}

// The magnetising current at the pulse's end, as the exercise's circuit gives it.
double pulseCurrent(const Exercise &e) {
    const lab::Circuit &c = e.circuit;
    // Volts times µs over mH is mA, and the 1e-3 turns it into A for amperes(). For example 10 V ×
    // 10 µs / 1 mH = 100 mA, which is 0.1 A, printed "100 mA".
    return c.E * e.pulse / c.L * 1e-3; // V × µs / mH = mA
}

// The shared opening of the magnetising-current, stored-energy and both demagnetisation
// statements. Those kinds append their own sentence after it.
QString pulseGivens(const Exercise &e) {
    const lab::Circuit &c = e.circuit;
    return Texts::tr("Une source E = %1 est appliquée pendant t = %2 (K fermé pendant α = %3 "
                     "d'une période T = %4) au primaire d'un transformateur d'impulsions "
                     "d'inductance magnétisante L = %5 ; la résistance du primaire est "
                     "négligeable.")
        .arg(volts(c.E), microseconds(e.pulse), given(c.alpha, ""), microseconds(c.T),
             given(c.L, "mH"));
}

// "i_m = E × t / L = 10 V × 10 µs / 1 mH = 100 mA", ending on \a result
// where it is the answer.
QString formulaCurrent(const Exercise &e, const QString &result = {}) {
    const lab::Circuit &c = e.circuit;
    // With an empty result the computed current ends the line, so the formula can serve as an
    // intermediate step. MagnetisingCurrent instead passes the question's shown answer.
    return Texts::tr("i_m = E × t / L = %1 × %2 / %3 = %4")
        .arg(volts(c.E), microseconds(e.pulse), given(c.L, "mH"),
             result.isEmpty() ? amperes(pulseCurrent(e)) : result);
}

QString ohms(double R) {
    // From 1000 Ω upward the value is given in kΩ: 4700 reads "4,70 kΩ", 150 reads "150 Ω".
    return R >= 1000 ? three(R / 1000) + Blank + QStringLiteral("kΩ")
                     : three(R) + Blank + QStringLiteral("Ω");
}

QString percent(double fraction) {
    // The fraction is turned into a percentage with up to three significant digits: 0.2 gives "20
    // %".
    return QLocale().toString(fraction * 100, 'g', 3) + Blank + QStringLiteral("%");
}

} // namespace

// Returns each kind's translated title. The empty string after the switch is only reached for a
// value outside the Kind enumerators.
QString title(Kind kind) {
    switch (kind) {
    case Kind::PulseProduct:
        return Texts::tr("Produit E × t d'une impulsion");
    case Kind::LongestPulse:
        return Texts::tr("La plus longue impulsion");
    case Kind::MagnetisingCurrent:
        return Texts::tr("Courant magnétisant en fin d'impulsion");
    case Kind::StoredEnergy:
        return Texts::tr("Énergie stockée en fin d'impulsion");
    case Kind::DemagDiode:
        return Texts::tr("Démagnétisation par la diode D");
    case Kind::DemagZener:
        return Texts::tr("Démagnétisation par D et Dz");
    case Kind::SmallestZener:
        return Texts::tr("La plus petite tension Zener");
    case Kind::LargestDutyCycle:
        return Texts::tr("Le plus grand rapport cyclique");
    case Kind::SaturationPeriod:
        return Texts::tr("Démagnétisation incomplète");
    case Kind::LoadClosed:
        return Texts::tr("Courant primaire en charge, K fermé");
    case Kind::LoadOpen:
        return Texts::tr("Courant primaire en charge, K ouvert");
    case Kind::TriggerGate:
        return Texts::tr("Le déclencheur : les gâchettes");
    case Kind::TriggerTransformer:
        return Texts::tr("Le déclencheur : le transformateur");
    case Kind::TriggerSwitch:
        return Texts::tr("Le déclencheur : le transistor H");
    }
    // Reached only for a Kind value that no case names.
    return {};
}

QString topicName(Topic topic) {
    switch (topic) {
    case Topic::VoltSeconds:
        return Texts::tr("Le produit E × t");
    case Topic::MagnetisingCurrent:
        return Texts::tr("Le courant magnétisant");
    case Topic::Demagnetisation:
        return Texts::tr("La démagnétisation");
    case Topic::DutyCycle:
        return Texts::tr("Le rapport cyclique");
    case Topic::Load:
        return Texts::tr("Le fonctionnement en charge");
    case Topic::Trigger:
        return Texts::tr("Le déclencheur de l'application");
    }
    return {};
}

QString statement(const Exercise &e) {
    const lab::Circuit &c = e.circuit;
    switch (e.kind) {
    case Kind::PulseProduct:
        return Texts::tr("Une source E = %1 est appliquée pendant t = %2 (K fermé pendant α = %3 "
                         "d'une période T = %4) au primaire d'un transformateur d'impulsions "
                         "dont le produit E × t est de %5.")
            .arg(volts(c.E), microseconds(e.pulse), given(c.alpha, ""), microseconds(c.T),
                 voltMicroseconds(c.rating));
    case Kind::LongestPulse:
        return Texts::tr("Un transformateur d'impulsions dont le produit E × t est de %1 est "
                         "alimenté sous E = %2.")
            .arg(voltMicroseconds(c.rating), volts(c.E));
    case Kind::MagnetisingCurrent:
    case Kind::StoredEnergy:
        return pulseGivens(e);
    case Kind::DemagDiode:
        // The extra sentence is joined to the shared givens by a plain space.
        return pulseGivens(e) + u' ' +
               Texts::tr("Quand K s'ouvre, la diode D, de seuil Vd = %1, ramène le courant "
                         "magnétisant à 0.")
                   .arg(volts(c.Vd));
    case Kind::DemagZener:
        return pulseGivens(e) + u' ' +
               Texts::tr("Quand K s'ouvre, la diode D (seuil Vd = %1) et la diode Zener Dz "
                         "(Vz = %2) ramènent le courant magnétisant à 0.")
                   .arg(volts(c.Vd), volts(c.Vz));
    case Kind::SmallestZener:
        return Texts::tr("Un transformateur d'impulsions est commandé sous E = %1 avec un "
                         "rapport cyclique α = %2 (période T = %3). Quand K s'ouvre, la "
                         "diode D (seuil Vd = %4) et une diode Zener Dz démagnétisent le "
                         "noyau.")
            .arg(volts(c.E), given(c.alpha, ""), microseconds(c.T), volts(c.Vd));
    case Kind::LargestDutyCycle:
        return Texts::tr("Un transformateur d'impulsions est commandé sous E = %1 ; quand K "
                         "s'ouvre, la diode D (seuil Vd = %2) et la diode Zener Dz (Vz = %3) "
                         "démagnétisent le noyau.")
            .arg(volts(c.E), volts(c.Vd), volts(c.Vz));
    case Kind::SaturationPeriod:
        return Texts::tr("Sous E = %1, K est fermé la moitié de chaque période T = %2 "
                         "(α = 0,5). Quand K s'ouvre, D (Vd = %3) et Dz (Vz = %4) "
                         "démagnétisent le noyau, dont le produit E × t est de %5. Le noyau "
                         "part démagnétisé.")
            .arg(volts(c.E), microseconds(c.T), volts(c.Vd), volts(c.Vz),
                 voltMicroseconds(c.rating));
    case Kind::LoadClosed:
        return Texts::tr("Un transformateur d'impulsions de rapport m = n2 / n1 = %1 alimente "
                         "une charge. K est fermé : le courant magnétisant vaut i_m = %2 et le "
                         "secondaire débite i2 = %3.")
            .arg(given(c.m, ""), amperes(e.magnetising), amperes(e.secondary));
    case Kind::LoadOpen:
        return Texts::tr("Un transformateur d'impulsions de rapport m = n2 / n1 = %1 alimente "
                         "une charge à travers une diode. Juste avant l'ouverture de K, le "
                         "courant magnétisant vaut i_m = %2 et le secondaire débite i2 = %3. "
                         "Quand K s'ouvre, D et Dz (Vd + Vz = %4) démagnétisent le noyau.")
            .arg(given(c.m, ""), amperes(e.magnetising), amperes(e.secondary), volts(c.Vd + c.Vz));
    case Kind::TriggerGate: {
        const Trigger &t = e.trigger;
        // The secondary voltage v2 is not stored here but derived as m × E when the text is built.
        return Texts::tr("Le déclencheur de l'application amorce deux thyristors par un "
                         "transformateur d'impulsions à deux secondaires, alimenté sous E = %1. "
                         "Le courant de gâchette continu qui garantit l'amorçage est "
                         "Igt(max) = %2, sous Vgt(max) = %3 ; les impulsions ont un rapport "
                         "cyclique de 1/2, et l'on prend une marge de sécurité de %4. Chaque "
                         "secondaire doit donner v2 = %5 ; la diode Dg en série avec la "
                         "gâchette fait chuter %6.")
            .arg(volts(t.E), amperes(t.gateTrigger), volts(t.gateVoltage), percent(t.margin),
                 volts(t.m * t.E), volts(t.gateDiode));
    }
    case Kind::TriggerTransformer: {
        const Trigger &t = e.trigger;
        // The frequency is divided by 1000 to print in kHz, so it is held in Hz. The gate current
        // comes from design(t), which is computed again here and in triggerSolution().
        return Texts::tr("Le transformateur du déclencheur est alimenté sous E = %1 au rythme "
                         "d'un signal vi de fréquence %2 et de rapport cyclique 1/2. Son "
                         "inductance magnétisante est L = %3 ; chacun de ses deux secondaires, "
                         "de rapport m = %4, débite %5 dans la gâchette d'un thyristor.")
            .arg(volts(t.E), given(t.frequency / 1000, "kHz"), given(t.L, "mH"), given(t.m, ""),
                 amperes(design(t).gateCurrent));
    }
    case Kind::TriggerSwitch: {
        const Trigger &t = e.trigger;
        return Texts::tr("Le transistor H commute le primaire du transformateur, alimenté sous "
                         "E = %1. Le courant primaire, arrondi par marge de sécurité, est de "
                         "%2 ; H a un gain d'au moins %3 et Vbe(sat) = %4, et vi a une "
                         "amplitude de %5. Quand H se bloque, D (Vd = %6) et Dz (Vz = %7) "
                         "démagnétisent le noyau.")
            .arg(volts(t.E), amperes(design(t).primaryRounded), given(t.gain, ""),
                 volts(t.baseEmitter), volts(t.drive), volts(t.Vd), volts(t.Vz));
    }
    }
    return {};
}

// Selects the drawing to show beside the statement. Kinds sharing a circuit share a picture, and
// ZenKo is the fallback for a value outside the enumerators.
art::Picture schematic(Kind kind) {
    switch (kind) {
    case Kind::PulseProduct:
    case Kind::LongestPulse:
    case Kind::MagnetisingCurrent:
    case Kind::StoredEnergy:
        return art::Picture::NoLoadTransformer;
    case Kind::DemagDiode:
        return art::Picture::DiodeKo;
    case Kind::DemagZener:
    case Kind::SmallestZener:
    case Kind::LargestDutyCycle:
    case Kind::SaturationPeriod:
        return art::Picture::ZenKo;
    case Kind::LoadClosed:
    case Kind::LoadOpen:
        return art::Picture::LoadCircuit;
    case Kind::TriggerGate:
    case Kind::TriggerTransformer:
    case Kind::TriggerSwitch:
        return art::Picture::TriggerCircuit;
    }
    return art::Picture::ZenKo;
}

namespace {

// What the answer \a index is, in words, without its unit.
QString askedWords(const Exercise &e, std::size_t index) {
    // The words of answer index for each kind. Only PulseProduct, the trigger kinds and
    // TriggerSwitch look at index; the others have a single question.
    switch (e.kind) {
    case Kind::PulseProduct:
        return index == 0 ? Texts::tr("Produit E × t de l'impulsion")
                          : Texts::tr("Le transformateur sature-t-il ?");
    case Kind::LongestPulse:
        return Texts::tr("Durée de la plus longue impulsion qu'il transmet sans saturer");
    case Kind::MagnetisingCurrent:
        return Texts::tr("Courant magnétisant à la fin de l'impulsion");
    case Kind::StoredEnergy:
        return Texts::tr("Énergie stockée dans le noyau à la fin de l'impulsion");
    case Kind::DemagDiode:
    case Kind::DemagZener:
        return Texts::tr("Durée de la démagnétisation");
    case Kind::SmallestZener:
        return Texts::tr("Plus petite tension Vz qui démagnétise le noyau à chaque période");
    case Kind::LargestDutyCycle:
        return Texts::tr("Plus grand rapport cyclique α qui démagnétise encore à chaque "
                         "période");
    case Kind::SaturationPeriod:
        return Texts::tr("Numéro de la période où le noyau sature");
    case Kind::LoadClosed:
        return Texts::tr("Courant i1 au primaire");
    case Kind::LoadOpen:
        return Texts::tr("Courant i1 au primaire juste après l'ouverture de K");
    case Kind::TriggerGate: {
        // QT_TRANSLATE_NOOP only marks the strings for extraction under the context tr() uses. The
        // translation itself happens in the Texts::tr call below.
        const char *const asked[] = {
            QT_TRANSLATE_NOOP("exercises::Exercise",
                              "Amplitude du courant de gâchette de chaque thyristor"),
            QT_TRANSLATE_NOOP("exercises::Exercise", "Rapport de transformation m = n2 / n1"),
            QT_TRANSLATE_NOOP("exercises::Exercise",
                              "Résistance Rg en série avec chaque gâchette")};
        // An index past the third reuses the last label instead of reading outside the array.
        return Texts::tr(asked[std::min<std::size_t>(index, 2)]);
    }
    case Kind::TriggerTransformer: {
        const char *const asked[] = {
            QT_TRANSLATE_NOOP("exercises::Exercise",
                              "Produit E × t que le transformateur doit supporter"),
            QT_TRANSLATE_NOOP("exercises::Exercise", "Courant magnétisant maximal"),
            QT_TRANSLATE_NOOP("exercises::Exercise", "Courant primaire i1, K fermé")};
        return Texts::tr(asked[std::min<std::size_t>(index, 2)]);
    }
    case Kind::TriggerSwitch:
        return index == 0 ? Texts::tr("Plus grande résistance de base Rb qui sature H")
                          : Texts::tr("Tension que H doit supporter quand il se bloque");
    }
    return {};
}

} // namespace

// The unit shown in a question's label. These fixed units are separate from shown(), which picks a
// prefix to suit each value.
QString unit(Dimension dimension) {
    switch (dimension) {
    case Dimension::Voltage:
        return QStringLiteral("V");
    case Dimension::Current:
        return QStringLiteral("mA");
    case Dimension::Time:
        return QStringLiteral("µs");
    case Dimension::Energy:
        return QStringLiteral("µJ");
    case Dimension::VoltTime:
        return QStringLiteral("V.µs");
    case Dimension::Resistance:
        return QStringLiteral("Ω");
    // Ratios and counts have no unit, so the empty string returned below makes asked() leave the
    // label bare.
    case Dimension::Ratio:
    case Dimension::Count:
        break;
    }
    return {};
}

// Combines askedWords() with unit(), giving for example "Courant magnétisant à la fin de
// l'impulsion (mA)".
QString asked(const Exercise &e, std::size_t index) {
    const Question &q = e.questions.at(index);
    const QString what = askedWords(e, index);
    // Yes/no questions and unitless dimensions get no parenthesis.
    return q.yesNo || unit(q.dimension).isEmpty()
               ? what
               : QStringLiteral("%1 (%2)").arg(what, unit(q.dimension));
}

// Empty for yes/no questions and for zero tolerance, so callers can skip the line.
QString tolerance(const Question &question) {
    if (question.yesNo || question.tolerance == 0)
        return {};
    // The tolerance is a fraction: 0.02 prints "à 2 % près".
    return Texts::tr("à %1 % près").arg(QLocale().toString(question.tolerance * 100, 'g', 3));
}

// Writes a value held in SI units the way answers are displayed. It is the last number of every
// solution line.
QString shown(double value, const Question &question) {
    // Any nonzero value means yes.
    if (question.yesNo)
        return value != 0 ? Texts::tr("oui") : Texts::tr("non");
    switch (question.dimension) {
    case Dimension::Voltage:
        return three(value) + Blank + QStringLiteral("V");
    case Dimension::Current:
        return amperes(value);
    case Dimension::Time:
        return prefixed(value, "s", true, true);
    case Dimension::Energy:
        return prefixed(value, "J", true, true);
    case Dimension::VoltTime:
        // A volt-second product in SI is scaled to V.µs: 330e-6 reads "330 V.µs".
        return three(value * 1e6) + Blank + QStringLiteral("V.µs");
    case Dimension::Resistance:
        return ohms(value);
    case Dimension::Ratio:
        return three(value);
    case Dimension::Count:
        // Counts are rounded to the nearest integer and shown without decimals.
        return QLocale().toString(qRound64(value));
    }
    return three(value);
}

// Builds the message shown when an answer cannot be read, using the fault and the question's
// dimension.
QString unreadable(Reading::Fault fault, const Question &question) {
    // How such an answer is written: two examples, the second where the
    // first would be the answer.
    struct Example {
        QString text;
        std::vector<double> values; ///< what it reads, in SI units
    };
    // Each dimension gives two example texts and the SI values each one reads as. Resistance lists
    // two values because its text shows two forms.
    std::array<Example, 2> examples;
    QString what;
    switch (question.dimension) {
    case Dimension::Voltage:
        examples = {Example{Texts::tr("« 12 V »"), {12}}, Example{Texts::tr("« 4,5 V »"), {4.5}}};
        what = Texts::tr("une tension, en V");
        break;
    case Dimension::Current:
        examples = {Example{Texts::tr("« 18 mA » ou « 0,018 A »"), {0.018}},
                    Example{Texts::tr("« 2,5 mA » ou « 0,0025 A »"), {0.0025}}};
        what = Texts::tr("un courant, en A, mA ou µA");
        break;
    case Dimension::Time:
        examples = {Example{Texts::tr("« 12,5 µs »"), {12.5e-6}},
                    Example{Texts::tr("« 3 ms »"), {3e-3}}};
        what = Texts::tr("une durée, en s, ms ou µs");
        break;
    case Dimension::Energy:
        examples = {Example{Texts::tr("« 5 µJ »"), {5e-6}},
                    Example{Texts::tr("« 0,2 mJ »"), {0.2e-3}}};
        what = Texts::tr("une énergie, en J, mJ ou µJ");
        break;
    case Dimension::VoltTime:
        examples = {Example{Texts::tr("« 330 V.µs »"), {330e-6}},
                    Example{Texts::tr("« 45 V.µs »"), {45e-6}}};
        what = Texts::tr("un produit E × t, en V.µs");
        break;
    case Dimension::Resistance:
        examples = {Example{Texts::tr("« 22 Ω » ou « 4,7 kΩ »"), {22, 4700}},
                    Example{Texts::tr("« 150 Ω » ou « 1,5 kΩ »"), {150, 1500}}};
        what = Texts::tr("une résistance, en Ω ou kΩ (ou « ohms »)");
        break;
    case Dimension::Ratio:
        examples = {Example{Texts::tr("« 0,33 » ou « 33 % »"), {0.33}},
                    Example{Texts::tr("« 0,8 » ou « 80 % »"), {0.8}}};
        what = Texts::tr("un nombre sans unité");
        break;
    case Dimension::Count:
        examples = {Example{Texts::tr("« 3 »"), {3}}, Example{Texts::tr("« 7 »"), {7}}};
        what = Texts::tr("un nombre entier");
        break;
    }
    // True when any value of an example would be checked as the right answer to this very
    // question.
    const auto givesTheAnswer = [&question](const Example &e) {
        return std::any_of(e.values.begin(), e.values.end(), [&question](double v) {
            return check(question, v).result == Check::Right;
        });
    };
    // The second example replaces the first only when the first would give the answer away.
    const QString example = (givesTheAnswer(examples[0]) ? examples[1] : examples[0]).text;
    switch (fault) {
    case Reading::None:
        return {};
    case Reading::Empty:
        return Texts::tr("Écrivez une réponse, par exemple %1.").arg(example);
    case Reading::NotANumber:
        return Texts::tr("La réponse commence par un nombre, par exemple %1.").arg(example);
    case Reading::SeveralNumbers:
        return Texts::tr("Écrivez un seul nombre, suivi de son unité, par exemple %1.")
            .arg(example);
    case Reading::UnknownUnit:
        return Texts::tr("Unité inconnue : la réponse est %1.").arg(what);
    case Reading::WrongUnit:
        return Texts::tr("Cette unité ne convient pas : la réponse est %1.").arg(what);
    case Reading::NoUnit:
        return Texts::tr("Précisez l'unité, par exemple %1.").arg(example);
    // For counts, OutOfRange is worded as a request for an integer with an example; for other
    // dimensions it says the number is too large.
    case Reading::OutOfRange:
        return question.dimension == Dimension::Count
                   ? Texts::tr("La réponse est un nombre entier, par exemple %1.").arg(example)
                   : Texts::tr("Ce nombre est trop grand pour être la réponse.");
    }
    return {};
}

// Maps a recognised mistake to an explanation. Only RatioInverted also looks at the question.
QString mistaken(Mistake mistake, const Question &question) {
    switch (mistake) {
    case Mistake::PowerOfTen:
        return Texts::tr("Juste à une puissance de 10 près : vérifiez les unités (µs et s, mH "
                         "et H, mA et A).");
    case Mistake::VdAlone:
        return Texts::tr("Vous avez compté Vd seule : avec la diode Zener, la tension qui "
                         "démagnétise le noyau est Vd + Vz.");
    case Mistake::VdForgotten:
        return Texts::tr("C'est Vd + Vz : la question demande Vz seule, il faut retirer Vd.");
    case Mistake::PeriodForPulse:
        return Texts::tr("Vous avez pris la période T pour la durée de l'impulsion : K n'est "
                         "fermé que pendant α × T.");
    // On a ratio question the mistake is an inverted m; on a current question it is i2 divided by
    // m instead of multiplied.
    case Mistake::RatioInverted:
        if (question.dimension == Dimension::Ratio)
            return Texts::tr("Vous avez inversé le rapport : m = n2 / n1 = v2 / v1, et non "
                             "v1 / v2.");
        return Texts::tr("Vous avez divisé i2 par m : ramené au primaire, le courant du "
                         "secondaire est m × i2, avec m = n2 / n1.");
    case Mistake::HalfForgotten:
        return Texts::tr("Il manque le facteur 1/2 : W = 1/2 × L × i².");
    case Mistake::OffByOne:
        return Texts::tr("C'est la période d'avant : le flux y approche du produit E × t sans "
                         "l'atteindre.");
    case Mistake::ClosedForOpen:
        return Texts::tr("C'est le courant quand K est fermé : à l'ouverture, la diode du "
                         "secondaire se bloque et la charge ne débite plus.");
    case Mistake::DutyForgotten:
        return Texts::tr("Les impulsions ne durent que la moitié du temps : pour apporter "
                         "Igt en moyenne, leur amplitude doit valoir 2 × Igt.");
    case Mistake::MarginForgotten:
        return Texts::tr("Il manque la marge de sécurité.");
    case Mistake::DropForgotten:
        return Texts::tr("Il manque une chute de tension dans la maille : celle d'une diode.");
    case Mistake::MagnetisingForgotten:
        return Texts::tr("Il manque le courant magnétisant : le primaire le fournit en plus du "
                         "courant des secondaires ramené au primaire.");
    case Mistake::OneSecondary:
        return Texts::tr("Vous avez compté un seul secondaire : le transformateur en a deux, "
                         "un par thyristor.");
    case Mistake::GainForgotten:
        return Texts::tr("Vous avez pris le courant du collecteur pour celui de la base : "
                         "Ib = i1 / β.");
    case Mistake::ZenerForgotten:
        return Texts::tr("Il manque Vz : à l'ouverture, le primaire porte −(Vd + Vz), qui "
                         "s'ajoute à E aux bornes de H.");
    }
    return {};
}

// Gives the hint for answer index of the exercise. Kinds with several questions switch on index,
// and every index past those spelled out gets the last hint.
QString hint(const Exercise &e, std::size_t index) {
    switch (e.kind) {
    case Kind::PulseProduct:
        return index == 0 ? Texts::tr("Le produit E × t d'une impulsion est la tension "
                                      "multipliée par la durée de l'impulsion, α × T.")
                          : Texts::tr("Le noyau sature si l'impulsion demande plus que le "
                                      "produit E × t du transformateur.");
    case Kind::LongestPulse:
        return Texts::tr("L'impulsion la plus longue demande exactement le produit E × t du "
                         "transformateur : t = (E × t) / E.");
    case Kind::MagnetisingCurrent:
        return Texts::tr("Sous une tension constante, le courant magnétisant croît en ligne "
                         "droite : L di/dt = E.");
    case Kind::StoredEnergy:
        return Texts::tr("Calculez d'abord le courant magnétisant, puis l'énergie d'une "
                         "inductance : W = 1/2 × L × i².");
    case Kind::DemagDiode:
        return Texts::tr("K ouvert, le primaire voit −Vd : le courant décroît en ligne droite, "
                         "L di/dt = −Vd, jusqu'à 0.");
    case Kind::DemagZener:
        return Texts::tr("K ouvert, le primaire voit −(Vd + Vz) : L di/dt = −(Vd + Vz).");
    case Kind::SmallestZener:
        return Texts::tr("La démagnétisation doit tenir dans le temps où K est ouvert : "
                         "E × α T ≤ (Vd + Vz) × (1 − α) T.");
    case Kind::LargestDutyCycle:
        return Texts::tr("À la limite, la démagnétisation dure tout le temps où K est ouvert : "
                         "E × α T = (Vd + Vz) × (1 − α) T.");
    case Kind::SaturationPeriod:
        return Texts::tr("Comptez le flux restant à la fin de chaque période : ce qu'apporte "
                         "l'impulsion, moins ce que retire l'ouverture.");
    case Kind::LoadClosed:
        return Texts::tr("Le primaire fournit le courant magnétisant et le courant du "
                         "secondaire ramené au primaire.");
    case Kind::LoadOpen:
        return Texts::tr("À l'ouverture, que devient le courant du secondaire ? Et le courant "
                         "magnétisant ?");
    case Kind::TriggerGate:
        // Index 2 and above fall to the Rg hint.
        switch (index) {
        case 0:
            return Texts::tr("Igt(max) est un courant continu ; les impulsions ne durent que la "
                             "moitié du temps. Puis ajoutez la marge.");
        case 1:
            return Texts::tr("m = n2 / n1 = v2 / v1, et v1 = E quand H conduit.");
        default:
            return Texts::tr("Dans la maille du secondaire : v2 = Rg × Ig + V_Dg + Vgt.");
        }
    case Kind::TriggerTransformer:
        switch (index) {
        case 0:
            return Texts::tr("Une impulsion dure la moitié de la période de vi : t = 1 / (2 f).");
        case 1:
            return Texts::tr("Sous E constante, le courant magnétisant croît en ligne droite "
                             "pendant l'impulsion : i_m = E × t / L.");
        default:
            return Texts::tr("Le primaire fournit le courant magnétisant et les courants des "
                             "deux secondaires, ramenés au primaire par m.");
        }
    case Kind::TriggerSwitch:
        return index == 0 ? Texts::tr("H doit rester saturé : Ib ≥ i1 / β, et "
                                      "Ib = (vi − Vbe) / Rb.")
                          : Texts::tr("Quand H se bloque, D et Dz démagnétisent le noyau : le "
                                      "primaire porte −(Vd + Vz).");
    }
    return {};
}

namespace {

// The worked solution of the trigger's answer \a index, ending on \a answer.
QStringList triggerSolution(const Exercise &e, std::size_t index, const QString &answer) {
    // The derived trigger values are computed once here and shared by every branch.
    const Trigger &t = e.trigger;
    const TriggerDesign d = design(t);
    // Half the period of vi in µs, since the frequency is in Hz: 5000 Hz gives 100 µs.
    const QString pulse = microseconds(1e6 / (2 * t.frequency));
    switch (e.kind) {
    case Kind::TriggerGate:
        if (index == 0)
            return {Texts::tr("Les impulsions durent la moitié du temps : leur amplitude doit "
                              "valoir 2 × Igt(max) = 2 × %1 = %2.")
                        .arg(amperes(t.gateTrigger), amperes(2 * t.gateTrigger)),
                    Texts::tr("Avec la marge de %1 : Ig = %2 × (1 + %3) = %4")
                        .arg(percent(t.margin), amperes(2 * t.gateTrigger),
                             QLocale().toString(t.margin), answer)};
        if (index == 1)
            return {Texts::tr("m = v2 / v1 = v2 / E = %1 / %2 = %3")
                        .arg(volts(d.secondaryVoltage), volts(t.E), answer)};
        return {Texts::tr("Rg = (v2 − Vgt − V_Dg) / Ig = (%1 − %2 − %3) / %4 = %5")
                    .arg(volts(d.secondaryVoltage), volts(t.gateVoltage), volts(t.gateDiode),
                         amperes(d.gateCurrent), answer)};
    case Kind::TriggerTransformer:
        if (index == 0)
            return {Texts::tr("Une impulsion dure t = 1 / (2 f) = 1 / (2 × %1) = %2.")
                        .arg(given(t.frequency / 1000, "kHz"), pulse),
                    Texts::tr("E × t = %1 × %2 = %3").arg(volts(t.E), pulse, answer)};
        if (index == 1)
            return {Texts::tr("i_m = E × t / L = %1 × %2 / %3 = %4")
                        .arg(volts(t.E), pulse, given(t.L, "mH"), answer)};
        return {Texts::tr("i1 = m × 2 × Ig + i_m = %1 × 2 × %2 + %3 = %4")
                    .arg(given(t.m, ""), amperes(d.gateCurrent), amperes(d.magnetising), answer)};
    // Also reached for any non-trigger kind, though solution() only calls this function for the
    // three trigger kinds.
    default: // Kind::TriggerSwitch
        if (index == 0)
            return {Texts::tr("H reste saturé si Ib ≥ i1 / β = %1 / %2 = %3.")
                        .arg(amperes(d.primaryRounded), given(t.gain, ""),
                             amperes(d.primaryRounded / t.gain)),
                    Texts::tr("Rb = (vi − Vbe) / Ib = (%1 − %2) / %3 = %4")
                        .arg(volts(t.drive), volts(t.baseEmitter),
                             amperes(d.primaryRounded / t.gain), answer)};
        return {Texts::tr("Quand H se bloque, le primaire porte −(Vd + Vz) : H supporte "
                          "E + Vz + Vd = %1 + %2 + %3 = %4")
                    .arg(volts(t.E), volts(t.Vz), volts(t.Vd), answer)};
    }
}

} // namespace

// Returns the worked solution of answer index as a list of lines, each a translated step. The last
// line always ends on the shown expected value.
QStringList solution(const Exercise &e, std::size_t index) {
    const lab::Circuit &c = e.circuit;
    const Question &q = e.questions.at(index);
    // The expected value is printed through shown(), the same way as a displayed answer, so the
    // worked solution and the answer match.
    const QString answer = shown(q.expected, q);
    switch (e.kind) {
    case Kind::PulseProduct: {
        // The pulse's demand in V.µs, from E in V and the pulse length in µs.
        const QString product = voltMicroseconds(c.E * e.pulse);
        if (index == 0)
            return {Texts::tr("E × t = E × α × T = %1 × %2 = %3")
                        .arg(volts(c.E), microseconds(e.pulse), answer)};
        // For the saturation question the comparison sign follows the expected yes/no value rather
        // than comparing the two products again.
        return {
            Texts::tr("L'impulsion demande %1 ; le transformateur en supporte %2.")
                .arg(product, voltMicroseconds(c.rating)),
            q.expected != 0
                ? Texts::tr("%1 > %2 : le noyau sature.").arg(product, voltMicroseconds(c.rating))
                : Texts::tr("%1 < %2 : le noyau ne sature pas.")
                      .arg(product, voltMicroseconds(c.rating))};
    }
    case Kind::LongestPulse:
        return {Texts::tr("t max = (E × t) / E = %1 / %2 = %3")
                    .arg(voltMicroseconds(c.rating), volts(c.E), answer)};
    case Kind::MagnetisingCurrent:
        return {formulaCurrent(e, answer)};
    case Kind::StoredEnergy:
        return {formulaCurrent(e), Texts::tr("W = 1/2 × L × i_m² = 1/2 × %1 × (%2)² = %3")
                                       .arg(given(c.L, "mH"), amperes(pulseCurrent(e)), answer)};
    case Kind::DemagDiode:
        return {formulaCurrent(e),
                Texts::tr("K ouvert, L di/dt = −Vd : t = L × i_m / Vd = E × t / Vd = %1 × %2 / "
                          "%3 = %4")
                    .arg(volts(c.E), microseconds(e.pulse), volts(c.Vd), answer)};
    case Kind::DemagZener:
        return {formulaCurrent(e),
                Texts::tr("K ouvert, L di/dt = −(Vd + Vz) : t = L × i_m / (Vd + Vz) = "
                          "E × t / (Vd + Vz) = %1 × %2 / %3 = %4")
                    .arg(volts(c.E), microseconds(e.pulse), volts(c.Vd + c.Vz), answer)};
    case Kind::SmallestZener: {
        // Vd + Vz must reach E × α / (1 − α). For example E = 10 V and α = 0,5 give 10 V, printed
        // "10,0 V", and Vd is then subtracted to get Vz.
        const double needed = c.E * c.alpha / (1 - c.alpha);
        return {Texts::tr("La démagnétisation dure E × α T / (Vd + Vz) ; elle doit tenir dans "
                          "(1 − α) T."),
                Texts::tr("Vd + Vz ≥ E × α / (1 − α) = %1 × %2 / %3 = %4")
                    .arg(volts(c.E), given(c.alpha, ""), given(1 - c.alpha, ""),
                         three(needed) + Blank + QStringLiteral("V")),
                Texts::tr("Vz ≥ %1 − Vd = %1 − %2 = %3")
                    .arg(three(needed) + Blank + QStringLiteral("V"), volts(c.Vd), answer)};
    }
    case Kind::LargestDutyCycle:
        return {Texts::tr("À la limite, E × α T = (Vd + Vz) × (1 − α) T."),
                Texts::tr("α max = (Vd + Vz) / (E + Vd + Vz) = %1 / %2 = %3")
                    .arg(volts(c.Vd + c.Vz), volts(c.E + c.Vd + c.Vz), answer)};
    case Kind::SaturationPeriod: {
        // Flux brought by the pulse and flux removed while K is open, both in V.µs. For example E
        // = 10 V, α = 0,5, T = 20 µs and Vd + Vz = 6 V give 100 and 60, so the remaining flux
        // grows by 40 each period.
        const double brought = c.E * c.alpha * c.T;
        const double taken = (c.Vd + c.Vz) * (1 - c.alpha) * c.T;
        return {Texts::tr("Chaque impulsion apporte E × α T = %1 ; l'ouverture en retire "
                          "(Vd + Vz) × (1 − α) T = %2.")
                    .arg(voltMicroseconds(brought), voltMicroseconds(taken)),
                Texts::tr("Le flux restant croît de %1 à chaque période : à la fin de "
                          "l'impulsion de la période p, il vaut (p − 1) × %1 + %2.")
                    .arg(voltMicroseconds(brought - taken), voltMicroseconds(brought)),
                Texts::tr("Il atteint %1 pendant la période %2.")
                    .arg(voltMicroseconds(c.rating), answer)};
    }
    case Kind::LoadClosed:
        return {Texts::tr("i1 = i_m + m × i2 = %1 + %2 × %3 = %4")
                    .arg(amperes(e.magnetising), given(c.m, ""), amperes(e.secondary), answer)};
    case Kind::LoadOpen:
        return {Texts::tr("K ouvert, la diode du secondaire se bloque : i2 = 0."),
                Texts::tr("Le courant magnétisant continue dans le primaire, par D et Dz : "
                          "i1 = i_m = %1")
                    .arg(answer)};
    case Kind::TriggerGate:
    case Kind::TriggerTransformer:
    case Kind::TriggerSwitch:
        // The trigger kinds read their givens from e.trigger instead of the circuit, so their
        // steps are built in triggerSolution().
        return triggerSolution(e, index, answer);
    }
    return {};
}

} // namespace exercises::texts
