#pragma once

#include "lab/model/Simulation.h"

#include <QString>
#include <QStringList>

/// \brief What a teacher takes away from the laboratory: the samples as a
/// table, the figures as text.
namespace lab::exports {

/// \brief The samples of \a simulation as CSV for a French spreadsheet:
/// columns separated by ";", decimal comma, a header with the units; about
/// \a perPeriod samples a period, and both sides of every switching instant.
QString csv(const Simulation &simulation, int perPeriod = 200);

/// The circuit's values, the figures and the verdict, as plain text.
QString figuresText(const Simulation &simulation);

/// \brief What a picture of the oscillograms carries above them: \a title,
/// the circuit's values (two lines) and the verdict.
QStringList header(const Simulation &simulation, const QString &title);

/// \brief Writes \a bytes to \a path, whole or not at all; empty when it
/// was written, else why not, as the system says it.
QString save(const QString &path, const QByteArray &bytes);

} // namespace lab::exports
