#include "lab/Export.h"

#include "lab/LabTexts.h"
#include "lab/model/Bounds.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>

namespace lab::exports {

QString csv(const Simulation &simulation, int perPeriod) {
    const QLocale french(QLocale::French, QLocale::France);
    const auto field = [&french](double x) { return french.toString(x, 'g', 10); };
    QString text = QCoreApplication::translate("lab::Laboratory",
                                               "temps (µs);K (1 fermé, 0 ouvert);v1 (V);i1 (A);"
                                               "i_m (A);flux (V.µs);v2 (V);i2 (A)") +
                   QStringLiteral("\r\n");
    const int count = std::max(2, perPeriod * simulation.circuit().periods);
    for (const Sample &s : simulation.samples(count)) {
        text += QStringList{field(s.t),  field(s.k),    field(s.v1), field(s.i1),
                            field(s.im), field(s.flux), field(s.v2), field(s.i2)}
                    .join(u';') +
                QStringLiteral("\r\n");
    }
    return text;
}

namespace {

// Each value of the circuit that takes part, "E = 10,0 V", with what it is.
struct Written {
    QString value;
    QString what;
};
QList<Written> valuesOf(const Circuit &circuit) {
    QList<Written> values;
    for (const Bound &b : bounds()) {
        if (!takesPart(circuit, b.value))
            continue;
        const texts::ValueText name = texts::valueText(b.value);
        QString value =
            name.symbol + QStringLiteral(" = ") + texts::number(get(circuit, b.value), b.decimals);
        if (!name.unit.isEmpty())
            value += u' ' + name.unit;
        values.append({value, name.what});
    }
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
            << QString(values[n].value).replace(u' ', QChar::Nbsp);
    second << branchOf(simulation.circuit());
    QString verdict = texts::verdict(simulation);
    verdict[0] = verdict[0].toUpper();
    return {title, first.join(QStringLiteral(" ; ")), second.join(QStringLiteral(" ; ")), verdict};
}

QString figuresText(const Simulation &simulation) {
    const Circuit &circuit = simulation.circuit();
    QStringList lines;
    for (const Written &value : valuesOf(circuit))
        lines << value.value + QStringLiteral(" (") + value.what + u')';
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
