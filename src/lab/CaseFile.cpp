/*
 * Opens the file, reads at most one byte more than a case may hold, parses it as a case, and puts
 * any fault into the learner's words.
 */
#include "lab/CaseFile.h"

#include "lab/LabTexts.h"

#include <QFile>

namespace lab {

CaseFile readCaseFile(const QString &path) {
    constexpr qint64 Largest = 64 * 1024;
    CaseFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.why = file.errorString();
        return result;
    }
    // The extra byte tells a file over the limit from one exactly at it, without reading the rest.
    const QByteArray text = file.read(Largest + 1);
    if (text.size() > Largest)
        result.read.fault = CaseRead::NotText;
    else
        result.read = readCase(std::string_view(text.constData(), std::size_t(text.size())));
    result.why = texts::caseFault(result.read);
    return result;
}

} // namespace lab
