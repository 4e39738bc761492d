#pragma once

#include "lab/model/Simulation.h"

#include <QString>
#include <QStringList>

/// \brief What a teacher takes away from the laboratory: the samples as a
/// table, the figures as text.
namespace lab::exports {

/// \brief The samples of \a simulation as CSV for a French spreadsheet:
/// columns separated by ";", decimal comma; first the case (\a title, a
/// line for each value with its unit, the branch and the verdict), then a
/// header with the units and the samples at a round time step (1, 2 or 5
/// times a power of ten, about \a perPeriod a period), with both sides of
/// every switching instant. UTF-8 with its byte order mark, so that µ and
/// the accents open as they are. Its cells are separated as the spreadsheets
/// of the language spoken expect: by semicolons where numbers take a decimal
/// comma, by commas where they take a point.
QByteArray csv(const Simulation &simulation, const QString &title, int perPeriod = 200);
/// The round step, in µs, at which csv() samples a period of \a T µs.
double csvStep(double T, int perPeriod = 200);
/// A number as csv() writes it: ten significant digits, the decimal sign of
/// the language spoken, no exponent and no thousands' group ("0,0459",
/// "-12,5", "100"; "0.0459" in English).
QString csvNumber(double x);

/// The circuit's values, the figures and the verdict, as plain text.
QString figuresText(const Simulation &simulation);

/// \brief What a picture of the oscillograms carries above them: \a title,
/// the circuit's values (two lines) and the verdict.
QStringList header(const Simulation &simulation, const QString &title);

/// \brief Writes \a bytes to \a path, whole or not at all; empty when it
/// was written, else why not, as the system says it.
QString save(const QString &path, const QByteArray &bytes);

} // namespace lab::exports
