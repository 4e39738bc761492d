#pragma once

#include "art/Art.h"
#include "exercises/model/Exercise.h"

#include <QString>
#include <QStringList>

/// \brief What the exercises say, in French: each exercise's title and
/// statement with its givens, the answers it asks for, how a typed answer
/// could not be read, what a typical mistake was, a hint, and the worked
/// solution with the case's numbers.
namespace exercises::texts {

/// "Produit E × t d'une impulsion"
QString title(Kind kind);
/// "Le produit E × t"
QString topicName(Topic topic);
/// The circuit in words, with the givens and their units.
QString statement(const Exercise &exercise);
/// The schematic the course draws for this circuit.
art::Picture schematic(Kind kind);
/// \brief The unit an answer of \a dimension is asked in ("mA", "µs",
/// "V.µs"), in which a number typed alone is read; none for a bare number.
QString unit(Dimension dimension);
/// \brief What the answer \a index is, with its unit: "Produit E × t de
/// l'impulsion (V.µs)"; a yes or no question ends with its question mark.
QString asked(const Exercise &exercise, std::size_t index);
/// "à 2 % près"
QString tolerance(const Question &question);
/// \brief A value in the dimension's unit with the prefix that suits it:
/// "18,0 mA", "12,5 µs", "330 V.µs", "0,33", "oui".
QString shown(double value, const Question &question);
/// \brief Why a typed answer to \a question could not be read, and how to
/// write it, with an example that is not its answer.
QString unreadable(Reading::Fault fault, const Question &question);
/// What the typical mistake was, in the words of \a question.
QString mistaken(Mistake mistake, const Question &question);
/// A hint for the answer \a index, given after a first wrong answer.
QString hint(const Exercise &exercise, std::size_t index);
/// The worked solution of the answer \a index, step by step, with the numbers.
QStringList solution(const Exercise &exercise, std::size_t index);

} // namespace exercises::texts
