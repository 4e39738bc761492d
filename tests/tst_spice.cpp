// The laboratory's model against an independent circuit simulator: each
// case is written as a netlist (the source switched by K, the primary's r,
// the core as a flux-controlled inductor that saturates at the rating, D
// and Dz as a threshold and a near-ideal diode, the loaded secondaries as a
// controlled source with their diode, Vr and R), run by ngspice, and every
// trace compared with the model's, sample by sample, and every event's
// instant with the model's.
#include "lab/model/Bounds.h"
#include "lab/model/Presets.h"
#include "lab/model/Simulation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace lab;

Q_DECLARE_METATYPE(lab::Circuit)

namespace {

// One trace as both simulators give it, in the model's units (µs, V, A, V·µs).
struct Trace {
    const char *name;
    double Sample::*field;
};
const Trace traces[] = {{"v1", &Sample::v1},     {"i1", &Sample::i1}, {"im", &Sample::im},
                        {"flux", &Sample::flux}, {"v2", &Sample::v2}, {"i2", &Sample::i2}};

// ngspice's columns, in this order after the time: v1, i1, im, the flux linkage (V·µs), v2, i2.
QString netlist(const Circuit &c, const QString &data) {
    const double T = c.T * 1e-6;
    const double L = c.L * 1e-3;
    const double lsat = c.saturatedInductance() * 1e-3;
    const double phisat = c.rating; // V·µs: the flux is integrated in µs
    const double isat = c.saturatingCurrent();
    const double m = c.m;
    const int k = c.loaded ? c.secondaries : 0;
    const auto n = [](double x) { return QString::number(x, 'g', 17); };
    QString s;
    s += QStringLiteral("* laboratory case\n");
    s += QStringLiteral("Vsrc src 0 DC %1\n").arg(n(c.E));
    // K: closed from the start for alpha T, open for the rest of each period
    // (switching in a millionth of the period)
    const double edge = T * 1e-6;
    s += QStringLiteral("Vk ctl 0 PULSE(1 0 %1 %2 %2 %3 %4)\n")
             .arg(n(c.alpha * T), n(edge), n((1 - c.alpha) * T - edge), n(T));
    // K: 0,1 µΩ closed, 100 TΩ open, passing from one to the other on a
    // logarithmic scale as its control moves (an abrupt switch of such a
    // ratio stops ngspice when K closes on a small inductance)
    s += QStringLiteral("RK src p1 r='pow(10, 14 - 21 * V(ctl))'\n");
    s += QStringLiteral("Vam1 p1 p1a DC 0\n");
    s += QStringLiteral("Rp p1a p2 %1\n").arg(n(c.r));
    // the core: its flux linkage integrated from the voltage across it, and
    // the current it draws for that flux (L, then Lsat beyond the rating)
    s += QStringLiteral("Gfl 0 fl p2 0 1e6\nCfl fl 0 1\nRfl fl 0 1e18\n");
    s += QStringLiteral("Vamm p2 pm DC 0\n");
    s += QStringLiteral("Bm pm 0 I = V(fl) < %1 ? V(fl) / %2 : %3 + (V(fl) - %1) / %4\n")
             .arg(n(phisat), n(L * 1e6), n(isat), n(lsat * 1e6));
    // D (and Dz): v1 held at -(Vd + Vz) while they carry the current
    // the diodes' own drop, n Vt ln(i / Is), taken from their threshold at
    // half the current they carry, so that they act as ideal ones
    const Simulation model(c);
    const auto drop = [](double current) {
        return current > 0 ? 0.01 * 0.025865 * std::log(current / 1e-12) : 0.0;
    };
    s += QStringLiteral("Vdem nd 0 DC %1\n")
             .arg(n(-c.demagVoltage() + drop(model.figures().peakMagnetising / 2)));
    s += QStringLiteral("Ddem nd p1 dideal\n");
    s += QStringLiteral(".model dideal d(is=1e-12 n=0.01)\n");
    if (k > 0) {
        // each secondary: m times the voltage across the core while its flux
        // may change, its diode, Vr and R; the primary supplies m k i2
        s += QStringLiteral("Bsec s2 0 V = V(fl) < %1 ? %2 * V(p2) : 0\n").arg(n(phisat), n(m));
        s += QStringLiteral("Dsec s2 s3 dideal\n");
        s += QStringLiteral("Vr s3 s4 DC %1\n")
                 .arg(n(c.Vr - drop(model.figures().secondaryCurrent / 2)));
        s += QStringLiteral("Vam2 s4 s5 DC 0\n");
        s += QStringLiteral("Rload s5 0 %1\n").arg(n(c.R));
        s += QStringLiteral("Bref p2 0 I = %1 * I(Vam2)\n").arg(n(m * k));
    } else {
        s += QStringLiteral("Bsec s2 0 V = V(fl) < %1 ? %2 * V(p2) : 0\nRsec s2 0 1e6\n")
                 .arg(n(phisat), n(m));
    }
    const double stop = c.periods * T;
    // the primary held at 0 V when nothing flows (as the model has it), by
    // a leak far smaller than any current the cases carry
    s += QStringLiteral("Rleak p1 0 1e10\n");
    // Gear's method: the trapezoidal rule rings on the open primary at rest
    s += QStringLiteral(".options reltol=1e-5 abstol=1e-12 vntol=1e-9 gmin=1e-15 method=gear\n");
    // K closed from the start: the winding at E, the core at zero flux
    s += QStringLiteral(".ic v(fl)=0 v(src)=%1 v(p1)=%1 v(p1a)=%1 v(p2)=%1 v(ctl)=1\n").arg(n(c.E));
    s += QStringLiteral(".control\nset wr_singlescale\n");
    s += QStringLiteral("tran %1 %2 0 %3 uic\n").arg(n(T / 2000), n(stop), n(T / 10000));
    s += QStringLiteral("wrdata %1 v(p1) i(vam1) i(vamm) v(fl) v(s2) %2\n")
             .arg(data, k > 0 ? QStringLiteral("i(vam2)") : QStringLiteral("v(s2)*0"));
    s += QStringLiteral("quit\n.endc\n.end\n");
    return s;
}

// The instants where a trace may jump: wherever the model's equations change.
std::vector<double> jumps(const Simulation &sim) {
    std::vector<double> t;
    for (const Piece &piece : sim.pieces())
        t.push_back(piece.t0);
    return t;
}

// The instant a sampled \a column first crosses \a level (up or down) after
// \a from, linearly between the samples; negative if it never does.
double crossing(const std::vector<std::vector<double>> &rows, int column, double level, double from,
                bool up) {
    for (std::size_t n = 1; n < rows.size(); ++n) {
        const double t0 = rows[n - 1][0], t1 = rows[n][0];
        if (t1 <= from)
            continue;
        const double y0 = rows[n - 1][column], y1 = rows[n][column];
        if (up ? (y0 < level && y1 >= level) : (y0 > level && y1 <= level))
            return t0 + (t1 - t0) * (level - y0) / (y1 - y0);
    }
    return -1;
}

Circuit withValue(Circuit c, const std::function<void(Circuit &)> &change) {
    change(c);
    return c;
}

} // namespace

class SpiceTest final : public QObject {
    Q_OBJECT

    QString m_ngspice;
    double m_worst = 0; ///< the largest deviation of all, as a fraction of a trace's peak
    double m_worstEvent = 0;

private slots:
    void initTestCase() {
        m_ngspice = QStandardPaths::findExecutable(QStringLiteral("ngspice"));
        if (m_ngspice.isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true"))
                QFAIL("ngspice is missing: install the Debian package ngspice");
            QSKIP("ngspice is missing (Debian package ngspice)");
        }
    }

    // The presets, and the load pushed: a small R on a raised ratio, and a
    // threshold that lets the load conduct for part of the pulse only.
    void agreesWithNgspice_data() {
        QTest::addColumn<Circuit>("circuit");
        for (const Preset &p : presets())
            QTest::newRow(p.name) << p.circuit;
        // the corners of the bounds: E, T, alpha, L, the rating and r each
        // at its least and its most, with D and Dz at 5 V, over two periods
        const Value corners[] = {Value::E, Value::T,      Value::Alpha,
                                 Value::L, Value::Rating, Value::R_primary};
        for (int mask = 0; mask < 64; ++mask) {
            Circuit c = presets().front().circuit;
            c.Vd = 1, c.Vz = 4, c.periods = 2;
            QString name = QStringLiteral("corner");
            for (int n = 0; n < 6; ++n) {
                const Bound &b = bound(corners[n]);
                const bool most = mask & (1 << n);
                set(c, corners[n], most ? b.max : b.min);
                name += QLatin1Char(' ') + QLatin1String(b.key) + (most ? u'+' : u'-');
            }
            QTest::newRow(qPrintable(name)) << c;
        }
        const Circuit applic = presets().back().circuit;
        QTest::newRow("heavy load") << withValue(applic, [](Circuit &c) { c.R = 1, c.m = 2; });
        QTest::newRow("load with threshold")
            << withValue(applic, [](Circuit &c) { c.Vr = 20, c.m = 10, c.R = 10000; });
    }

    void agreesWithNgspice() {
        QFETCH(Circuit, circuit);
        const Simulation sim(circuit);
        const Circuit &c = sim.circuit();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // SPICE_KEEP=1 keeps the netlist and ngspice's output to look at
        dir.setAutoRemove(qEnvironmentVariable("SPICE_KEEP") != QLatin1String("1"));
        const QString data = dir.filePath(QStringLiteral("out.data"));
        const QString cir = dir.filePath(QStringLiteral("case.cir"));
        {
            QFile f(cir);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(netlist(c, data).toUtf8());
        }
        QProcess spice;
        spice.start(m_ngspice, {QStringLiteral("-b"), cir});
        QVERIFY(spice.waitForFinished(120000));
        QFile out(data);
        QVERIFY2(out.open(QIODevice::ReadOnly), spice.readAllStandardOutput().constData());
        std::vector<std::vector<double>> rows;
        while (!out.atEnd()) {
            const QList<QByteArray> cells = out.readLine().simplified().split(' ');
            if (cells.size() < 7)
                continue;
            std::vector<double> row;
            for (int n = 0; n < 7; ++n)
                row.push_back(cells[n].toDouble());
            row[0] *= 1e6;                       // s → µs
            row.push_back(row[4]);               // the flux linkage, for its crossings
            row[4] = std::min(row[4], c.rating); // the core's flux, V·µs
            rows.push_back(row);
        }
        const QByteArray said = QByteArray(spice.readAllStandardOutput())
                                    .append(spice.readAllStandardError())
                                    .append(netlist(c, data).toUtf8());
        QVERIFY2(rows.size() > 100 && rows.back()[0] >= sim.duration() * (1 - 1e-6),
                 said.constData());

        // every trace within 0.5 % of its peak, away from the instants where it jumps
        const std::vector<double> steps = jumps(sim);
        const double guard = c.T / 400;
        std::vector<double> peak(6, 0), worst(6, 0);
        for (const auto &row : rows) {
            const Sample s = sim.at(row[0]);
            for (int n = 0; n < 6; ++n)
                peak[n] = std::max({peak[n], std::abs(s.*traces[n].field), std::abs(row[n + 1])});
        }
        for (const auto &row : rows) {
            // within the time that two solvers may differ by at an instant:
            // T / 400, or 0,5 % of the time since its period began
            const bool nearJump = std::any_of(steps.begin(), steps.end(), [&](double t) {
                const double since = t - std::floor(t / c.T * (1 + 1e-12)) * c.T;
                return std::abs(row[0] - t) < std::max(guard, 0.005 * since);
            });
            if (nearJump)
                continue;
            const Sample s = sim.at(row[0]);
            for (int n = 0; n < 6; ++n)
                if (peak[n] > 0)
                    worst[n] =
                        std::max(worst[n], std::abs(s.*traces[n].field - row[n + 1]) / peak[n]);
        }
        for (int n = 0; n < 6; ++n) {
            m_worst = std::max(m_worst, worst[n]);
            QVERIFY2(worst[n] < 0.005, qPrintable(QStringLiteral("%1 off by %2 % of its peak")
                                                      .arg(QLatin1String(traces[n].name))
                                                      .arg(worst[n] * 100)));
        }

        // the saturations and the ends of demagnetisation at their instants
        for (const Event &e : sim.events()) {
            double t = -1;
            const double periodStart = (e.period - 1) * c.T;
            if (e.kind == Event::Saturation && e.t == periodStart) {
                // still beyond the rating when K closes again: so is ngspice's
                // core then, or it reaches the rating within the tolerance
                const auto at = std::lower_bound(
                    rows.begin(), rows.end(), e.t,
                    [](const std::vector<double> &row, double x) { return row[0] < x; });
                QVERIFY(at != rows.end());
                t = (*at)[7] >= c.rating ? e.t : crossing(rows, 7, c.rating, e.t, true);
            } else if (e.kind == Event::Saturation)
                t = crossing(rows, 7, c.rating, periodStart - guard, true);
            else if (e.kind == Event::DemagEnd)
                t = crossing(rows, 3, 1e-3 * sim.figures().peakMagnetising,
                             periodStart + c.alpha * c.T, false);
            else
                continue;
            const double off = std::abs(t - e.t) / std::max(e.t - periodStart, c.T / 1000);
            m_worstEvent = std::max(m_worstEvent, off);
            QVERIFY2(t >= 0 && off < 0.005,
                     qPrintable(QStringLiteral("event at %1 µs, ngspice %2 µs").arg(e.t).arg(t)));
        }
    }

    void cleanupTestCase() {
        qInfo("largest deviation from ngspice: %.3f %% of a trace's peak, %.3f %% of an event's "
              "instant",
              m_worst * 100, m_worstEvent * 100);
    }
};

QTEST_GUILESS_MAIN(SpiceTest)
#include "tst_spice.moc"
