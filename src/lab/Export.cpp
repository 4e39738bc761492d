#include "lab/Export.h"

#include "lab/LabTexts.h"
#include "lab/model/Bounds.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace lab::exports {

namespace {

// Each value of the circuit that takes part, with its names and its number.
struct Written {
    texts::ValueText name;
    double x;
    int decimals;
    /// "E = 10,0 V"
    QString shown() const {
        QString value = name.symbol + QStringLiteral(" = ") + texts::number(x, decimals);
        if (!name.unit.isEmpty())
            value += u' ' + name.unit;
        return value;
    }
};
QList<Written> valuesOf(const Circuit &circuit) {
    QList<Written> values;
    for (const Bound &b : bounds())
        if (takesPart(circuit, b.value))
            values.append({texts::valueText(b.value), get(circuit, b.value), b.decimals});
    return values;
}

QString branchOf(const Circuit &circuit) {
    return circuit.demag == Demagnetisation::DiodeZener
               ? QCoreApplication::translate("lab::Laboratory", "Démagnétisation par D et Dz")
               : QCoreApplication::translate("lab::Laboratory", "Démagnétisation par D seule");
}

} // namespace

QStringList header(const Simulation &simulation, const QString &title) {
    const QList<Written> values = valuesOf(simulation.circuit());
    QStringList first;
    QStringList second;
    // A line that wraps does so between two values, never inside one.
    for (qsizetype n = 0; n < values.size(); ++n)
        (n < (values.size() + 1) / 2 ? first : second)
            << values[n].shown().replace(u' ', QChar::Nbsp);
    second << branchOf(simulation.circuit());
    return {title, first.join(QStringLiteral(" ; ")), second.join(QStringLiteral(" ; ")),
            texts::verdictSentence(simulation)};
}

double csvStep(double T, int perPeriod) {
    // the largest of 1, 2, 5 × 10^n that gives at least perPeriod samples
    const double wanted = T / std::max(perPeriod, 1);
    const double decade = std::pow(10.0, std::floor(std::log10(wanted) + 1e-9));
    for (double m : {5.0, 2.0, 1.0})
        if (m * decade <= wanted * (1 + 1e-9))
            return m * decade;
    return decade;
}

QString csvNumber(double x) {
    // Ten significant digits in plain notation: a spreadsheet reads "1,5E-05"
    // as text unless told to look for special numbers.
    if (x == 0 || !std::isfinite(x))
        return QStringLiteral("0");
    const int decimals = std::clamp(9 - int(std::floor(std::log10(std::abs(x)))), 0, 17);
    QLocale spoken;
    spoken.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = spoken.toString(x, 'f', decimals);
    if (const QString point = spoken.decimalPoint(); text.contains(point)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

QByteArray csv(const Simulation &simulation, const QString &title, int perPeriod) {
    const auto field = [](double x) { return csvNumber(x); };
    // Semicolons where a number has a decimal comma, else commas.
    const QChar separator = QLocale().decimalPoint() == u"," ? u';' : u',';
    const auto line = [separator](const QStringList &cells) -> QString {
        // A cell holding a separator or a quote is quoted, its quotes doubled.
        // The comma is one too: a spreadsheet's import splits on commas and
        // semicolons alike unless told otherwise, and a decimal comma is kept
        // whole between quotes (the number is still read as a number).
        QStringList quoted;
        for (QString cell : cells) {
            if (cell.contains(u';') || cell.contains(u',') || cell.contains(u'"') ||
                cell.contains(u'\n'))
                cell = u'"' + cell.replace(u'"', QStringLiteral("\"\"")) + u'"';
            quoted << cell;
        }
        return quoted.join(separator) + QStringLiteral("\r\n");
    };
    const Circuit &circuit = simulation.circuit();
    QString text = line({title});
    for (const Written &value : valuesOf(circuit))
        text += line({value.name.symbol, field(value.x), value.name.unit, value.name.what});
    text += line({branchOf(circuit)});
    text += line({texts::verdictSentence(simulation)});
    text += QStringLiteral("\r\n");
    text += line(QCoreApplication::translate("lab::Laboratory",
                                             "temps (µs);K (1 fermé, 0 ouvert);v1 (V);i1 (A);"
                                             "i_m (A);flux (V.µs);v2 (V);i2 (A)")
                     .split(u';'));
    for (const Sample &s : simulation.samplesEvery(csvStep(circuit.T, perPeriod)))
        text += line({field(s.t), field(s.k), field(s.v1), field(s.i1), field(s.im), field(s.flux),
                      field(s.v2), field(s.i2)});
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString figuresText(const Simulation &simulation) {
    const Circuit &circuit = simulation.circuit();
    QStringList lines;
    for (const Written &value : valuesOf(circuit))
        lines << value.shown() + QStringLiteral(" (") + value.name.what + u')';
    lines << branchOf(circuit);
    lines << QString();
    lines << texts::figures(simulation);
    lines << QCoreApplication::translate("lab::Laboratory", "Verdict : %1")
                 .arg(texts::verdict(simulation));
    lines << QCoreApplication::translate("lab::Laboratory", "Pourquoi : %1")
                 .arg(texts::explanation(simulation));
    return lines.join(u'\n') + u'\n';
}

QString save(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace lab::exports
