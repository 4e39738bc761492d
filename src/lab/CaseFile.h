#pragma once

#include "lab/model/Bench.h"

#include <QString>

namespace lab {

/// \brief A case read from its file: the case, or why it is refused (the
/// system's reason, or the line at fault), in words for the learner.
struct CaseFile {
    CaseRead read;
    QString why; ///< empty when the case was read
};

/// \brief Reads the case in the file at \a path. A case is a few lines: a
/// file larger than a case can be is refused without being read whole.
CaseFile readCaseFile(const QString &path);

} // namespace lab
