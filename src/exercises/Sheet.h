#pragma once

#include "exercises/model/Exercise.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace exercises {

/// What a teacher asks of a printable sheet.
struct SheetRequest {
    std::optional<Topic> topic; ///< none: the whole course
    int count = 6;              ///< exercises on the sheet
    std::uint32_t seed = 1;     ///< the same seed, the same sheet
};

/// \brief Writes a printable sheet of exercises as PDF to \a path: the
/// exercises drawn from the request's seed, each with its circuit in words,
/// its schematic and a line for each answer, then the answer key with each
/// worked solution on pages of its own at the end. Returns why it could not
/// be written, or nothing.
QString writeSheet(const QString &path, const SheetRequest &request);

} // namespace exercises
