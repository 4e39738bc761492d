/*
 * Turns the laboratory's circuit values, a simulation's figures and its verdict into sentences for
 * the learner, each translated under the "lab::Laboratory" context. Numbers are written by the
 * locale of the language spoken, with decimals chosen for about three significant figures, and
 * currents below an ampere in milliamperes. verdict(), explanation(), figures() and description()
 * each read the same three things from a Simulation (its circuit, its figures, its verdict) and
 * pick their sentences by the verdict's kind. caseFault() words a refused case file, naming its
 * line.
 */
#include "lab/LabTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <optional>

namespace lab::texts {
namespace {

// Gives tr() the "lab::Laboratory" context, so its strings share one catalogue with the
// QCoreApplication::translate calls that name the same context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(lab::Laboratory)
};

// The demagnetising voltage as its symbols: "Vd + Vz", or "Vd" with D alone.
QString demagSymbols(const Circuit &circuit) {
    return circuit.demag == Demagnetisation::DiodeZener ? QStringLiteral("Vd + Vz")
                                                        : QStringLiteral("Vd");
}

// Decimals enough for three significant figures, at most \a most.
int decimalsFor(double x, int most = 2) {
    // Judged on the value as it is shown: 99,99 is shown "100", not "100,0".
    const double a = std::abs(x);
    // Examples: 99.96 → 0 decimals, shown "100"; 12.34 → 1 decimal, "12,3"; 4.567 with most 2 →
    // "4,57". Zero always gets no decimals.
    if (a >= 99.95 || a == 0)
        return 0;
    if (a >= 9.995)
        return qMin(1, most);
    return most;
}

} // namespace

ValueText valueText(Value value) {
    const Bound &b = bound(value);
    // A label left blank stays blank instead of going through the translator.
    const auto words = [](const char *french) {
        return *french ? QCoreApplication::translate("lab::Laboratory", french) : QString();
    };
    // In the order of ValueText's fields: symbol, label, what, unit, spoken. Only the words are
    // translated, never the symbol or the unit.
    return {QString::fromUtf8(b.symbol), words(b.label), words(b.what), QString::fromUtf8(b.unit),
            words(b.spoken)};
}

QString accessibleName(Value value) {
    const ValueText text = valueText(value);
    // Without a spoken form of the unit, the name is "symbol, what" alone.
    if (text.spoken.isEmpty())
        return text.symbol + QStringLiteral(", ") + text.what;
    return Texts::tr("%1, %2, en %3").arg(text.symbol, text.what, text.spoken);
}

QString number(double x, int decimals) {
    if (!std::isfinite(x))
        return QStringLiteral("∞");
    // No "-0,0".
    const double shown = std::abs(x) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : x;
    return QLocale().toString(shown, 'f', decimals);
}

QString current(double amperes) {
    const double a = std::abs(amperes);
    // Example: 0.0459 A → 45.9 mA, one decimal at most. Zero falls through to amperes, "0 A"; 2.5
    // A is shown "2,50 A".
    if (a != 0 && a < 1)
        return number(amperes * 1000, decimalsFor(amperes * 1000, 1)) + QStringLiteral(" mA");
    return number(amperes, decimalsFor(amperes)) + QStringLiteral(" A");
}

QString time(double microseconds) {
    // At most one decimal: 12.34 µs → "12,3 µs", 150 → "150 µs".
    return number(microseconds, decimalsFor(microseconds, 1)) + QStringLiteral(" µs");
}

QString voltage(double volts) {
    return number(volts, decimalsFor(volts, 1)) + QStringLiteral(" V");
}

QString ordinal(int n) {
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("lab::Laboratory", "première"),
        QT_TRANSLATE_NOOP("lab::Laboratory", "deuxième"),
        QT_TRANSLATE_NOOP("lab::Laboratory", "troisième"),
        QT_TRANSLATE_NOOP("lab::Laboratory", "quatrième"),
        QT_TRANSLATE_NOOP("lab::Laboratory", "cinquième"),
        QT_TRANSLATE_NOOP("lab::Laboratory", "sixième"),
        QT_TRANSLATE_NOOP("lab::Laboratory", "septième"),
        QT_TRANSLATE_NOOP("lab::Laboratory", "huitième"),
        QT_TRANSLATE_NOOP("lab::Laboratory", "neuvième"),
        QT_TRANSLATE_NOOP("lab::Laboratory", "dixième"),
    };
    // Only 1 to 10 have words; any other n, zero and negatives included, becomes "%1e", as in
    // "11e".
    if (n >= 1 && n <= 10)
        return Texts::tr(words[n - 1]);
    return Texts::tr("%1e").arg(n);
}

QString verdict(const Simulation &simulation) {
    const Verdict &v = simulation.verdict();
    switch (v.kind) {
    case Verdict::Complete:
        return Texts::tr("démagnétisation complète à chaque période");
    case Verdict::Incomplete:
        return Texts::tr("démagnétisation incomplète : le flux monte de période en période");
    case Verdict::Saturation:
        return Texts::tr("saturation à la période %1, à t = %2").arg(v.period).arg(time(v.t));
    case Verdict::NoDemagnetisingVoltage:
        return Texts::tr("aucune démagnétisation : %1 = 0, le courant magnétisant ne revient "
                         "jamais à 0")
            .arg(demagSymbols(simulation.circuit()));
    }
    // Reached only for a kind outside the four handled.
    return {};
}

QString explanation(const Simulation &simulation) {
    const Circuit &c = simulation.circuit();
    const Figures &f = simulation.figures();
    const Verdict &v = simulation.verdict();
    const QString demag = demagSymbols(c);
    QStringList sentences;
    // Every explanation opens with the pulse's E × t against the core's rating, both without
    // decimals.
    sentences << Texts::tr("Chaque impulsion demande %1 V.µs au noyau, qui en supporte %2.")
                     .arg(number(f.pulseVoltSeconds, 0), number(f.rating, 0));
    // A complete demagnetisation needs one more sentence and nothing else.
    if (v.kind == Verdict::Complete) {
        sentences << Texts::tr("K ouvert, %1 = %2 ramène le courant magnétisant à 0 en %3, "
                               "avant la fin des %4 où K reste ouvert : α = %5 ne dépasse pas "
                               "αmax = %6.")
                         .arg(demag, voltage(c.demagVoltage()), time(f.demagTime), time(f.openTime),
                              number(c.alpha, 2), number(f.alphaMax, 2));
        return sentences.join(u' ');
    }
    // The flux left at the end of each period, before the core saturates.
    const int last = v.kind == Verdict::Saturation ? v.period - 1 : c.periods;
    QStringList left;
    // The flux is read at p × T, the end of period p, and at most four periods are quoted.
    for (int p = 1; p <= std::min(last, 4); ++p)
        left << number(simulation.at(p * c.T).flux, 0);
    if (v.kind == Verdict::NoDemagnetisingVoltage)
        sentences << Texts::tr("K ouvert, %1 = 0 : rien ne s'oppose au courant magnétisant, qui "
                               "ne décroît que par r.")
                         .arg(demag);
    else
        sentences << Texts::tr("K ouvert, %1 = %2 ne ramène pas le courant à 0 en %3 : il lui "
                               "faudrait %4.")
                         .arg(demag, voltage(c.demagVoltage()), time(f.openTime),
                              time(f.demagTime));
    if (!left.isEmpty()) {
        QString climb = Texts::tr("Flux restant en fin de période : %1 V.µs")
                            .arg(left.join(QStringLiteral(", ")));
        // An ellipsis shows that more periods follow than are quoted.
        if (last > 4)
            climb += QStringLiteral("…");
        // The climb per period is taken from the first two ends, flux(2T) − flux(T), so it needs
        // both.
        if (left.size() >= 2)
            climb += Texts::tr(", soit %1 V.µs de plus à chaque période")
                         .arg(number(simulation.at(2 * c.T).flux - simulation.at(c.T).flux, 0));
        sentences << climb + u'.';
    }
    if (v.kind == Verdict::Saturation)
        sentences << Texts::tr("Le flux atteint les %1 V.µs du transformateur à la période %2, à "
                               "t = %3 : le noyau sature.")
                         .arg(number(f.rating, 0))
                         .arg(v.period)
                         .arg(time(v.t));
    // What would prevent it: where one pulse saturates the core, no
    // demagnetisation can.
    if (v.kind == Verdict::Saturation && v.period == 1) {
        sentences << Texts::tr("Une seule impulsion sature le noyau : il faudrait un "
                               "transformateur d'au moins %1 V.µs, ou une impulsion plus courte.")
                         .arg(number(f.pulseVoltSeconds, 0));
        return sentences.join(u' ');
    }
    QStringList cures;
    if (const std::optional<double> vz = smallestZenerVoltage(c)) {
        // Rounded up to a tenth of a volt so the value given is enough: 17.83 → 17.9 V. A circuit
        // with D alone is also told to add Dz.
        const QString least = voltage(std::ceil(*vz * 10) / 10);
        cures << (c.demag == Demagnetisation::DiodeZener
                      ? Texts::tr("Vz ≥ %1").arg(least)
                      : Texts::tr("D et Dz, Vz ≥ %1").arg(least));
    }
    // Offered only when αmax is at least the smallest α the laboratory allows. It is rounded down
    // to a hundredth so that it stays within the limit: 0.457 → 0.45.
    if (f.alphaMax >= bound(Value::Alpha).min)
        cures << Texts::tr("α ≤ %1").arg(number(std::floor(f.alphaMax * 100) / 100, 2));
    if (!cures.isEmpty())
        sentences << Texts::tr("Avec %1, le noyau se démagnétiserait à chaque période.")
                         .arg(cures.join(Texts::tr(" ou ")));
    return sentences.join(u' ');
}

QString figuresMoved(const Figures &before, const Figures &after) {
    QStringList moved;
    const auto compare = [&moved](const QString &what, double from, double to,
                                  const QString &shownFrom, const QString &shownTo) {
        // A change is reported only when it alters the value as shown, while its direction is
        // judged on the raw values.
        if (shownFrom == shownTo)
            return;
        moved << Texts::tr("%1 %2, %3")
                     .arg(what, shownTo,
                          to > from ? Texts::tr("en hausse") : Texts::tr("en baisse"));
    };
    compare(Texts::tr("i1 crête"), before.peakPrimary, after.peakPrimary,
            current(before.peakPrimary), current(after.peakPrimary));
    compare(Texts::tr("im crête"), before.peakMagnetising, after.peakMagnetising,
            current(before.peakMagnetising), current(after.peakMagnetising));
    // Demagnetisation: both finite → compared. Finite before but endless after → "never
    // completed". Endless after and before → nothing said.
    if (std::isfinite(after.demagTime))
        compare(Texts::tr("démagnétisation en"), before.demagTime, after.demagTime,
                time(before.demagTime), time(after.demagTime));
    else if (std::isfinite(before.demagTime))
        moved << Texts::tr("démagnétisation jamais achevée");
    return moved.join(QStringLiteral(" ; "));
}

QStringList figures(const Simulation &simulation) {
    const Circuit &c = simulation.circuit();
    const Figures &f = simulation.figures();
    const QString demag = demagSymbols(c);
    QStringList lines;
    lines << Texts::tr("E × t d'une impulsion : %1 × %2 = %3 V.µs, pour %4 V.µs que le "
                       "transformateur supporte")
                 .arg(voltage(c.E), time(c.alpha * c.T), number(f.pulseVoltSeconds, 0),
                      number(f.rating, 0));
    // An infinite demagnetisation time means i_m never returns to 0.
    lines << (std::isfinite(f.demagTime)
                  ? Texts::tr("Démagnétisation : %1, pour %2 de K ouvert")
                        .arg(time(f.demagTime), time(f.openTime))
                  : Texts::tr("Démagnétisation : jamais achevée, pour %1 de K ouvert")
                        .arg(time(f.openTime)));
    const QString ratio = c.demag == Demagnetisation::DiodeZener
                              ? QStringLiteral("(Vd + Vz) / (E + Vd + Vz)")
                              : QStringLiteral("Vd / (E + Vd)");
    // The formula holds without r; where r changes what the learner reads,
    // the figure is the model's own, and the formula's is shown beside it.
    if (number(f.alphaMax, 2) == number(f.alphaMaxLossless, 2))
        lines << Texts::tr("Rapport cyclique maximal : αmax = %1 = %2, pour α = %3")
                     .arg(ratio, number(f.alphaMax, 2), number(c.alpha, 2));
    else
        lines << Texts::tr("Rapport cyclique maximal : αmax = %1, trouvé par le modèle avec r "
                           "(%2 = %3 sans r), pour α = %4")
                     .arg(number(f.alphaMax, 2), ratio, number(f.alphaMaxLossless, 2),
                          number(c.alpha, 2));
    // The energy is in µJ, with up to two decimals by decimalsFor.
    lines << Texts::tr("Énergie stockée en fin d'impulsion : W = 1/2 × L × I² = %1 µJ")
                 .arg(number(f.energy, decimalsFor(f.energy)));
    lines << Texts::tr("Tension aux bornes de K à son ouverture : E + %1 = %2")
                 .arg(demag, voltage(f.switchVoltage));
    QString currents = Texts::tr("Courants : im jusqu'à %1, i1 jusqu'à %2")
                           .arg(current(f.peakMagnetising), current(f.peakPrimary));
    // Secondary current is quoted only under load.
    if (c.loaded)
        currents += Texts::tr(", i2 = %1 par secondaire").arg(current(f.secondaryCurrent));
    // The saturated peak is added only when the verdict is saturation.
    if (simulation.verdict().kind == Verdict::Saturation)
        currents += Texts::tr(" ; saturé, i1 jusqu'à %1 (vers E / r = %2), que D prend à "
                              "l'ouverture de K")
                        .arg(current(f.saturatedPeak), current(f.saturationCurrent));
    lines << currents;
    return lines;
}

QString verdictSentence(const Simulation &simulation) {
    QString text = verdict(simulation);
    // Capitalises the verdict so it can stand as a sentence of its own.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString description(const Simulation &simulation) {
    const Circuit &c = simulation.circuit();
    const Figures &f = simulation.figures();
    const Verdict &v = simulation.verdict();
    // %n picks the plural form from the number of periods drawn.
    QString text =
        Texts::tr("Oscillogrammes sur %n période(s) de %1 : K fermé pendant %2, v1 = %3.", "",
                  c.periods)
            .arg(time(c.T), time(c.alpha * c.T), voltage(c.E));
    switch (v.kind) {
    case Verdict::Complete:
        text += u' ' + Texts::tr("Le courant magnétisant monte jusqu'à %1 pendant que K est fermé, "
                                 "puis revient à 0 en %2, avant que K ne se referme : le noyau se "
                                 "démagnétise à chaque période.")
                           .arg(current(f.peakMagnetising), time(f.demagTime));
        break;
    case Verdict::Incomplete:
        text +=
            u' ' + Texts::tr("Le courant magnétisant ne revient pas à 0 pendant que K est ouvert : "
                             "il part de plus haut à chaque période, sans atteindre la saturation "
                             "sur les périodes tracées.");
        break;
    case Verdict::Saturation:
        text += u' ' + Texts::tr("Le noyau sature à la %1 période, à t = %2 : i1 monte brusquement "
                                 "jusqu'à %3, le flux reste à %4 V.µs et v2 tombe à 0. À "
                                 "l'ouverture de K, D prend ce courant.")
                           .arg(ordinal(v.period), time(v.t), current(f.saturatedPeak),
                                number(f.rating, 0));
        // Counts the saturated periods after the first one named.
        if (v.saturatedPeriods > 1)
            text += u' ' + Texts::tr("Il sature encore dans %n autre(s) période(s).", "",
                                     v.saturatedPeriods - 1);
        break;
    case Verdict::NoDemagnetisingVoltage:
        text += u' ' + Texts::tr("Rien ne s'oppose au courant magnétisant quand K s'ouvre "
                                 "(%1 = 0) : il ne décroît que par r, sans jamais revenir à 0.")
                           .arg(demagSymbols(c));
        break;
    }
    if (c.loaded)
        text += u' ' + Texts::tr("Chaque secondaire débite %1 dans sa charge pendant l'impulsion.")
                           .arg(current(f.secondaryCurrent));
    return text;
}

// None gives an empty text, which readCaseFile leaves as its "why". NotText carries no line
// number, and every other fault is prefixed with "ligne N : ".
QString caseFault(const CaseRead &read) {
    const QString key = QString::fromStdString(read.key);
    QString why;
    switch (read.fault) {
    case CaseRead::None:
        return {};
    case CaseRead::NotText:
        return Texts::tr("ce n'est pas un cas du laboratoire (pas un texte, ou trop long)");
    case CaseRead::Unreadable:
        why = Texts::tr("une ligne qui n'est pas de la forme « nom = valeur »");
        break;
    case CaseRead::UnknownKey:
        why = Texts::tr("« %1 » n'est pas une valeur du laboratoire").arg(key);
        break;
    case CaseRead::Repeated:
        why = Texts::tr("« %1 » est donné deux fois").arg(key);
        break;
    case CaseRead::NotANumber:
        why = Texts::tr("la valeur de « %1 » n'est pas un nombre").arg(key);
        break;
    case CaseRead::WrongUnit:
    case CaseRead::OutOfBounds: {
        // The bound whose key matches gives the unit expected, or says there is none, or gives the
        // range, written with that bound's decimals.
        for (const Bound &b : bounds())
            if (key == QLatin1String(b.key)) {
                // The unit comes with its leading space, or is empty for a value without one.
                const QString unit = *b.unit ? u' ' + QString::fromUtf8(b.unit) : QString();
                why =
                    read.fault == CaseRead::WrongUnit
                        ? (*b.unit ? Texts::tr("« %1 » s'écrit en %2")
                                         .arg(key, QString::fromUtf8(b.unit))
                                   : Texts::tr("« %1 » n'a pas d'unité").arg(key))
                        : Texts::tr("« %1 » doit rester entre %2 et %3%4")
                              .arg(key, number(b.min, b.decimals), number(b.max, b.decimals), unit);
            }
        break;
    }
    case CaseRead::BadChoice:
        why = Texts::tr("la valeur de « %1 » n'est pas l'un des choix du laboratoire").arg(key);
        break;
    }
    return Texts::tr("ligne %1 : %2").arg(read.line).arg(why);
}

QString presetName(const Preset &preset) {
    // Preset names are translated under their own "lab::Preset" context.
    return QCoreApplication::translate("lab::Preset", preset.name);
}

} // namespace lab::texts
