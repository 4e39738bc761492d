// The laboratory's physics on its own: the exact solution of the circuit
// piece by piece, its figures and verdict, the presets against what the
// course's pages say of them, and the bounds of the learner's values.
// Expected values are worked out by hand in the comments beside them.

#include "lab/model/Bench.h"
#include "lab/model/Bounds.h"
#include "lab/model/Playback.h"
#include "lab/model/Presets.h"
#include "lab/model/Simulation.h"

#include <QTest>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>

using namespace lab;

Q_DECLARE_METATYPE(lab::Circuit)
Q_DECLARE_METATYPE(lab::Verdict::Kind)

namespace {

const Circuit &preset(const char *name) {
    for (const Preset &p : presets())
        if (std::strcmp(p.name, name) == 0)
            return p.circuit;
    qFatal("no preset %s", name);
}

const char *const Vide = "Fonctionnement à vide";
const char *const DemagD = "Démagnétisation par la diode D";
const char *const DemagDz = "Démagnétisation par D et Dz";
const char *const Incomp = "Démagnétisation incomplète";
const char *const RappCyc = "Rapport cyclique 1/2 : Vd + Vz > E";
const char *const ChargeTi = "Fonctionnement en charge (m = 1, Vz = 2 × E)";
const char *const Applic = "Commande des thyristors (IT249)";

bool near(double actual, double expected, double tolerance) {
    return std::abs(actual - expected) <= tolerance;
}

#define QVERIFY_NEAR(actual, expected, tolerance)                                                  \
    QVERIFY2(near(double(actual), double(expected), double(tolerance)),                            \
             qPrintable(QStringLiteral("%1 = %2, expected %3 ± %4")                                \
                            .arg(QLatin1String(#actual))                                           \
                            .arg(double(actual), 0, 'g', 12)                                       \
                            .arg(double(expected), 0, 'g', 12)                                     \
                            .arg(double(tolerance), 0, 'g', 3)))

Circuit with(Circuit c, auto change) {
    change(c);
    return c;
}

// A long pulse into a loaded transformer whose primary loses much in r:
// m = 2, two secondaries into 100 Ω behind 4 V, r = 10 Ω, E = 10 V,
// K closed for 500 µs, Isat = 5 A out of reach.
Circuit thresholdLoad() {
    Circuit c;
    c.E = 10;
    c.T = 1000;
    c.alpha = 0.5;
    c.L = 1;
    c.rating = 5000;
    c.r = 10;
    c.m = 2;
    c.loaded = true;
    c.secondaries = 2;
    c.Vr = 4;
    c.periods = 1;
    return c;
}

double isat(const Circuit &c) {
    return c.rating / (c.L * 1e3);
}

std::vector<Event> eventsOf(const Simulation &sim, Event::Kind kind) {
    std::vector<Event> found;
    for (const Event &e : sim.events())
        if (e.kind == kind)
            found.push_back(e);
    return found;
}

} // namespace

class LabModelTest final : public QObject {
    Q_OBJECT

private slots:
    // The current of L di/dt = a - b i and the time to a target, closed form.
    void solver_data() {
        QTest::addColumn<double>("L");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("i0");
        QTest::addColumn<double>("dt");
        QTest::addColumn<double>("i");
        QTest::addColumn<double>("tolerance");
        // b = 0: i = a t / L = 10 V × 10 µs / 1 mH = 0.1 A
        QTest::newRow("straight line") << 1.0 << 10.0 << 0.0 << 0.0 << 10.0 << 0.1 << 1e-15;
        // b = 1e-12 Ω: a/b = 1e13 A, the exponential is the line to 1e-12 relative
        QTest::newRow("linear limit") << 1.0 << 10.0 << 1e-12 << 0.0 << 10.0 << 0.1 << 1e-12;
        // tau = L/b = 1 mH / 10 Ω = 100 µs: i = a/b (1 - 1/e) = 0.632120559 A
        QTest::newRow("one time constant")
            << 1.0 << 10.0 << 10.0 << 0.0 << 100.0 << 0.6321205588285577 << 1e-12;
        // demagnetising: -50 + (0.1 + 50) e^{-0.1 × 10e-6 / 1e-3} = 0.0499250417 A
        QTest::newRow("falling to a negative asymptote")
            << 1.0 << -5.0 << 0.1 << 0.1 << 10.0 << 0.049925041652088 << 1e-12;
    }

    void solver() {
        QFETCH(double, L);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, i0);
        QFETCH(double, dt);
        QFETCH(double, i);
        QFETCH(double, tolerance);
        QVERIFY_NEAR(magnetisingCurrent(L, a, b, i0, dt), i, tolerance);
        // and back: the time to reach that current is dt
        const auto back = timeToReach(L, a, b, i0, i);
        QVERIFY(back);
        QVERIFY_NEAR(*back, dt, dt * 1e-6);
    }

    void solverNeverReaches_data() {
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("i0");
        QTest::addColumn<double>("target");
        // a/b = 1 A with a = 10 V, b = 10 Ω
        QTest::newRow("beyond the asymptote") << 10.0 << 10.0 << 0.0 << 1.5;
        QTest::newRow("the asymptote itself") << 10.0 << 10.0 << 0.0 << 1.0;
        QTest::newRow("behind the start") << 10.0 << 10.0 << 0.5 << 0.2;
        QTest::newRow("from above the asymptote, below it") << 10.0 << 10.0 << 2.0 << 0.5;
        QTest::newRow("no drive, no loss") << 0.0 << 0.0 << 0.1 << 0.0;
        QTest::newRow("straight line away") << 0.0 << -5.0 << 0.1 << 0.2;
        // a = 0 (Vd = 0): the current decays towards 0 and never gets there
        QTest::newRow("decay to zero") << 0.1 << 0.0 << 0.1 << 0.0;
    }

    void solverNeverReaches() {
        QFETCH(double, b);
        QFETCH(double, a);
        QFETCH(double, i0);
        QFETCH(double, target);
        QVERIFY(!timeToReach(1, a, b, i0, target));
    }

    // One closed piece against the closed forms, with and without the load.
    void closedPiece_data() {
        QTest::addColumn<Circuit>("circuit");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("im");
        QTest::addColumn<double>("v2");
        QTest::addColumn<double>("i2");
        QTest::addColumn<double>("i1");
        Circuit c;
        c.E = 10;
        c.T = 1000;
        c.alpha = 0.5;
        c.L = 1;
        c.rating = 5000; // Isat = 5 A, out of reach
        c.periods = 1;
        // E/r (1 - e^{-r t / L}) = 1000 (1 - e^{-1e-4}) = 0.0999950002 A; e = 10 - 0.01 im
        QTest::newRow("r small, no load")
            << with(c, [](Circuit &x) { x.r = 0.01; }) << 10.0 << 0.09999500016666385
            << 9.999000049998333 << 0.0 << 0.09999500016666385;
        // tau = 100 µs: 1 (1 - 1/e) = 0.632120559 A; e = 10 - 10 im = 3.678794412 V
        QTest::newRow("r large, no load")
            << with(c, [](Circuit &x) { x.r = 10; }) << 100.0 << 0.6321205588285577
            << 3.6787944117144233 << 0.0 << 0.6321205588285577;
        // g = 1 + 0.01/100 = 1.0001, a/b = E/r = 1000 A, b = 0.01/g:
        // im = 1000 (1 - e^{-1e-4/g}) = 0.0999850022, e = a - b im = 9.99800035,
        // i2 = e/R = 0.0999800035, i1 = im + i2
        QTest::newRow("r small, loaded") << with(c,
                                                 [](Circuit &x) {
                                                     x.r = 0.01;
                                                     x.loaded = true;
                                                 })
                                         << 10.0 << 0.0999850021663473 << 9.998000349943341
                                         << 0.09998000349943341 << 0.1999650056657807;
        // m 2, two secondaries, R 100, Vr 4, r 10: g = 1 + 10·4·2/100 = 1.8,
        // a = (10 + 10·2·2·4/100)/g = 6.4444 V, b = 10/g = 5.5556 Ω, a/b = 1.16 A,
        // tau = 180 µs: im(50) = 1.16 (1 - e^{-50/180}) = 0.281340451 A,
        // e = a - b im = 4.88144194, v2 = 2e = 9.76288388, i2 = (v2 - 4)/100,
        // i1 = im + 2·2·i2 = 0.511855806
        QTest::newRow("r large, loaded, threshold")
            << thresholdLoad() << 50.0 << 0.2813404510595189 << 9.762883877116455
            << 0.057628838771164544 << 0.511855806144177;
    }

    void closedPiece() {
        QFETCH(Circuit, circuit);
        QFETCH(double, t);
        QFETCH(double, im);
        QFETCH(double, v2);
        QFETCH(double, i2);
        QFETCH(double, i1);
        const Simulation sim(circuit);
        const Sample s = sim.at(t);
        QCOMPARE(s.k, 1.0);
        QCOMPARE(s.v1, circuit.E);
        QVERIFY_NEAR(s.im, im, 1e-12);
        QVERIFY_NEAR(s.v2, v2, 1e-10);
        QVERIFY_NEAR(s.i2, i2, 1e-12);
        QVERIFY_NEAR(s.i1, i1, 1e-12);
        QVERIFY_NEAR(s.flux, circuit.L * 1e3 * im, 1e-9);
    }

    // The load's diodes stop mid-pulse once m e falls to Vr: with the
    // threshold row above, at im = (E - Vr/m)/r = (10 - 2)/10 = 0.8 A, reached
    // after 180 µs × ln(1.16 / 0.36) = 210.612825 µs; then i_m goes on towards
    // E/r = 1 A unloaded, and the load stays off until K opens.
    void loadStopsMidPulse() {
        const Circuit c = with(thresholdLoad(), [](Circuit &x) { x.periods = 2; });
        const Simulation sim(c);
        const auto stops = eventsOf(sim, Event::LoadStops);
        QCOMPARE(stops.size(), 2u); // once in each period
        QVERIFY_NEAR(stops[0].t, 210.61282547704585, 1e-9);
        QVERIFY(eventsOf(sim, Event::LoadStarts).empty());
        const Sample before = sim.at(stops[0].t - 1e-6);
        const Sample after = sim.at(stops[0].t);
        QVERIFY_NEAR(after.im, 0.8, 1e-12);
        QVERIFY_NEAR(after.v2, 4.0, 1e-9); // m e = Vr, continuous
        QVERIFY(before.i2 > 0);
        QCOMPARE(after.i2, 0.0);
        // unloaded from 0.8 A: 1 - 0.2 e^{-(400 - 210.6128) / 100} = 0.969902394 A,
        // v2 = 2 (10 - 10 im) = 0.601952113 V
        QVERIFY_NEAR(sim.at(400).im, 0.9699023943728957, 1e-12);
        QVERIFY_NEAR(sim.at(400).v2, 0.6019521125420866, 1e-10);
        QCOMPARE(sim.at(400).i2, 0.0);
    }

    // Vide with a pulse twice as long, through a primary of 0.1 Ω: 100 V·µs at E - r i ≈ 10 V,
    // reached after 10 ms × ln(1 / (1 - 0.1 × 0.1 / 10)) = 10.005 µs; the figures then take the
    // current the flux is held at, Isat = 100 V·µs / 1 mH = 0.1 A, not the E/r = 100 A the primary
    // draws: ½ 1 mH (0.1 A)² = 5 µJ, and 10 ms × ln(1 + 0.1 × 0.1 / 10) = 9.995 µs back through 10
    // V.
    void saturatedFirstPulse() {
        const Simulation sim(with(preset(Vide), [](Circuit &c) { c.alpha = 0.5, c.r = 0.1; }));
        const Verdict &v = sim.verdict();
        QCOMPARE(v.kind, Verdict::Saturation);
        QCOMPARE(v.period, 1);
        QCOMPARE(v.saturatedPeriods, 1);
        QVERIFY_NEAR(v.t, 10.00500333583622, 1e-9);
        const Figures &f = sim.figures();
        QVERIFY_NEAR(f.energy, 5, 1e-9);
        QVERIFY_NEAR(f.demagTime, 9.995003330834232, 1e-9);
        QVERIFY_NEAR(f.peakMagnetising, 0.1, 1e-12);
        QVERIFY_NEAR(f.peakPrimary, 0.1, 1e-12);
        // then the air's 1 µH alone: 100 - 99.9 e^{-(t - 10.005) / 10 µs}
        QVERIFY_NEAR(sim.at(15).i1, 39.377263090192386, 1e-9);
        QVERIFY_NEAR(f.saturatedPeak, 63.230451388508975, 1e-9);
        QVERIFY_NEAR(f.diodePeak, 63.230451388508975, 1e-9);
        // D brings it to 0.1 A in 10 ln(163.23 / 100.1) = 4.8899 µs, then to 0 in 9.995 µs
        QVERIFY_NEAR(sim.at(20 + 4.889933281935702).im, 0.1, 1e-9);
        const auto ends = eventsOf(sim, Event::DemagEnd);
        QCOMPARE(ends.size(), 1u);
        QVERIFY_NEAR(ends[0].t, 34.884936612769934, 1e-9);
    }

    // Vide: "E × t = 100 V.µs peut transmettre une impulsion d'amplitude 10V
    // et de durée 10µs": the pulse asks exactly the rating, and r = 2 Ω keeps
    // the flux clearly below it: L E/r (1 - e^{-r t/L}) = 1 mH × 5 A ×
    // (1 - e^{-0.02}) = 99.007 V·µs.
    void vide() {
        const Simulation sim(preset(Vide));
        QCOMPARE(sim.figures().pulseVoltSeconds, 100.0);
        QCOMPARE(sim.figures().rating, 100.0);
        QCOMPARE(sim.verdict().kind, Verdict::Complete);
        QVERIFY_NEAR(sim.at(10).flux, 99.007, 0.001);
    }

    // Every preset sits clearly on its side of every limit: its verdict
    // holds with the rating 0.5 % lower or higher, and with alpha 0.5 %
    // shorter or longer.
    void presetsClearOfTheirLimits() {
        for (const Preset &p : presets()) {
            const Verdict::Kind kind = Simulation(p.circuit).verdict().kind;
            for (double factor : {0.995, 1.005}) {
                QCOMPARE(Simulation(with(p.circuit, [factor](Circuit &c) { c.rating *= factor; }))
                             .verdict()
                             .kind,
                         kind);
                QCOMPARE(Simulation(with(p.circuit, [factor](Circuit &c) { c.alpha *= factor; }))
                             .verdict()
                             .kind,
                         kind);
            }
        }
    }

    // The largest duty cycle, r included, against the closed form of an
    // unloaded primary far from its rating: the closing current
    // E/r (1 - e^{-r alpha T/L}) comes back through Vd + Vz in
    // L/r ln(1 + r i / (Vd + Vz)), which must fit in (1 - alpha) T. The root
    // is found here by a bisection of the test's own. E = Vd + Vz = 10 V with
    // r T / L = 2 gives 0.717 where (Vd + Vz) / (E + Vd + Vz) says 0.50.
    void largestDutyCycleWithR_data() {
        QTest::addColumn<Circuit>("circuit");
        QTest::addColumn<double>("expected");
        const Circuit lossy = with(preset(RappCyc), [](Circuit &c) {
            c.E = 10, c.Vd = 1, c.Vz = 9, c.r = 10, c.L = 0.1, c.T = 20, c.rating = 5000;
        });
        QTest::newRow("r T / L = 2") << lossy << 0.717;
        QTest::newRow("r small") << with(lossy, [](Circuit &c) { c.r = 0.01, c.L = 10; }) << 0.5;
        QTest::newRow("RappCyc") << with(preset(RappCyc), [](Circuit &c) { c.rating = 5000; })
                                 << 13.0 / 23.0;
        QTest::newRow("D alone, Vd = 0.4 V")
            << with(lossy, [](Circuit &c) { c.demag = Demagnetisation::Diode, c.Vd = 0.4; }) << 0.0;
    }
    void largestDutyCycleWithR() {
        QFETCH(Circuit, circuit);
        QFETCH(double, expected);
        const Circuit &c = circuit;
        const double vdem = c.demagVoltage();
        const double tau = c.L * 1e3 / c.r; // µs
        const auto left = [&](double alpha) {
            const double i = c.E / c.r * -std::expm1(-alpha * c.T / tau);
            return tau * std::log1p(c.r * i / vdem) - (1 - alpha) * c.T;
        };
        double low = 0, high = 1;
        for (int n = 0; n < 60; ++n)
            (left(0.5 * (low + high)) <= 0 ? low : high) = 0.5 * (low + high);
        const Simulation sim(circuit);
        QVERIFY_NEAR(sim.figures().alphaMax, low, 1e-6);
        if (expected > 0)
            QVERIFY_NEAR(sim.figures().alphaMax, expected, 0.005);
        QCOMPARE(sim.figures().alphaMaxLossless, vdem / (c.E + vdem));
        // The figure and the verdict agree on each side of it.
        for (const double alpha : {low - 0.002, low + 0.002}) {
            if (alpha < 0.05)
                continue;
            const Simulation beside(with(circuit, [alpha](Circuit &x) { x.alpha = alpha; }));
            QCOMPARE(beside.verdict().kind == Verdict::Complete, alpha < low);
        }
    }

    // Demag: the pulse of 2 V × 20 µs = 40 V·µs comes back through
    // Vd = 1 V in 40 µs (twice the pulse), through Vd + Vz = 2 V in 20 µs.
    void demagnetisation_data() {
        QTest::addColumn<Circuit>("circuit");
        QTest::addColumn<double>("demagTime");
        QTest::addColumn<double>("energy");
        QTest::newRow("D") << preset(DemagD) << 40.0 << 0.8; // ½ 1 mH (0.04 A)² = 0.8 µJ
        QTest::newRow("D and Dz") << preset(DemagDz) << 20.0 << 0.8;
    }

    void demagnetisation() {
        QFETCH(Circuit, circuit);
        QFETCH(double, demagTime);
        QFETCH(double, energy);
        const Simulation sim(circuit);
        QVERIFY_NEAR(sim.figures().demagTime, demagTime, demagTime * 0.005);
        QVERIFY_NEAR(sim.figures().energy, energy, energy * 0.005);
        QCOMPARE(sim.verdict().kind, Verdict::Complete);
        const auto ends = eventsOf(sim, Event::DemagEnd);
        QCOMPARE(ends.size(), 1u);
        QCOMPARE(ends[0].t, 20 + sim.figures().demagTime);
    }

    // Incomp: 10 V for 10 µs puts 100 V·µs in, 5 V for 10 µs takes 50 out:
    // 0 → 100 → 50 → 150 → 100, then 100 → 165 after 6.5 µs of the third
    // pulse (t = 46.54 µs with r). Saturated, only the air's 1 µH (L / 1000)
    // holds i1 back: 100 - 99.835 e^{-(t - 46.5436) / 10 µs}, 13.6957 A at
    // 48 µs, 29.3400 A when K opens at 50 µs. D takes it; through 1 µH at
    // 5 V + r i it is back to 0.165 A after 10 ln(79.340 / 50.165) =
    // 4.5843 µs, so only 5.4157 µs remain to take flux out: 137.84 V·µs is
    // left, and the fourth pulse saturates after 2.7202 µs (t = 62.7202 µs),
    // earlier than the 65 µs of a core that lets its current go at once.
    void incomplete() {
        const Simulation sim(preset(Incomp));
        QVERIFY_NEAR(sim.at(20).flux, 50, 0.5);
        QVERIFY_NEAR(sim.at(40).flux, 100, 1);
        const Verdict &v = sim.verdict();
        QCOMPARE(v.kind, Verdict::Saturation);
        QCOMPARE(v.period, 3);
        QVERIFY_NEAR(v.t, 46.543602472363915, 1e-9);
        QCOMPARE(v.saturatedPeriods, 2);
        const auto saturations = eventsOf(sim, Event::Saturation);
        QCOMPARE(saturations.size(), 2u);
        QCOMPARE(saturations[1].period, 4);
        QVERIFY_NEAR(saturations[1].t, 62.720192601125476, 1e-8);
        // saturated: nothing reaches the secondary, the core's flux is held
        const Sample s = sim.at(48);
        QVERIFY_NEAR(s.i1, 13.69573042748732, 1e-9);
        QCOMPARE(s.v2, 0.0);
        QCOMPARE(s.flux, 165.0);
        QCOMPARE(sim.figures().saturationCurrent, 100.0);
        // when K opens, D takes the saturated current, then brings it to the rating's
        const Sample opening = sim.at(50);
        QCOMPARE(opening.k, 0.0);
        QVERIFY_NEAR(opening.im, 29.34004037905153, 1e-8);
        QVERIFY_NEAR(opening.v1, -5, 1e-12);
        QCOMPARE(opening.v2, 0.0);
        QVERIFY_NEAR(sim.at(50 + 4.584253516453519).im, 0.165, 1e-9);
        QVERIFY_NEAR(sim.at(60).flux, 137.83926321239193, 1e-6);
        QVERIFY_NEAR(sim.figures().diodePeak, 51.79136842461626, 1e-8);
        QVERIFY_NEAR(sim.figures().saturatedPeak, 51.79136842461626, 1e-8);
        QVERIFY(sim.figures().peakMagnetising <= 0.165);
    }

    // RappCyc: Vd + Vz = 13 V > E, alpha_max = 13 / 23 = 0.565 > 1/2, and
    // 100 V·µs comes back in 100/13 = 7.7 µs < 10 µs.
    void dutyCycle() {
        const Simulation sim(preset(RappCyc));
        QCOMPARE(sim.verdict().kind, Verdict::Complete);
        QVERIFY_NEAR(sim.figures().alphaMaxLossless, 13.0 / 23.0, 1e-15);
        // r = 0.1 Ω against L / T = 50 Ω: 13/23 to within a percent
        QVERIFY_NEAR(sim.figures().alphaMax, 13.0 / 23.0, 0.006);
        QVERIFY(sim.figures().alphaMax > sim.circuit().alpha);
        QVERIFY_NEAR(sim.figures().demagTime, 100.0 / 13.0, 100.0 / 13.0 * 0.005);
        QCOMPARE(sim.figures().switchVoltage, 23.0);
    }

    // ChargeTi: m = 1, R = 100 Ω: v2 = v1 = E, i2 = E/R = 0.1 A on top of
    // i_m; Vz = 2E brings the 100 V·µs back in 100/20 = 5 µs, half the pulse.
    void loaded() {
        const Simulation sim(preset(ChargeTi));
        for (double t : {0.0, 5.0, 9.99}) {
            const Sample s = sim.at(t);
            QVERIFY_NEAR(s.v2, s.v1, 0.002 * s.v1);
            QCOMPARE(s.v1, 10.0);
            QVERIFY_NEAR(s.i2, 0.1, 0.0005);
            QVERIFY_NEAR(s.i1, s.im + s.i2, 1e-12);
        }
        QVERIFY_NEAR(sim.figures().secondaryCurrent, 0.1, 0.0005);
        QVERIFY_NEAR(sim.figures().demagTime, 5, 0.025);
        // while demagnetising, the load's diode blocks: v2 = m e < 0, i2 = 0
        const Sample out = sim.at(12);
        QCOMPARE(out.i2, 0.0);
        QVERIFY(out.v2 < -20);
        QCOMPARE(sim.verdict().kind, Verdict::Complete);
    }

    // Applic: 15 V for 20 µs (25 kHz) into 17 mH, two gates through
    // m = 0.5: "15 × 0,00002 / 0,017 = 18 mA" of magnetising current,
    // v2 = 7.5 V, i2 = (7.5 - 3 - 1) / 23.3 = 150 mA per gate,
    // "i1 = 150 + 18 = 168 mA", "Vce0 > 15 + 18 + 1 = 34V".
    void thyristorGates() {
        const Simulation sim(preset(Applic));
        const Figures &f = sim.figures();
        QCOMPARE(sim.circuit().alpha * sim.circuit().T, 20.0);
        QCOMPARE(f.pulseVoltSeconds, 300.0);
        QVERIFY(f.pulseVoltSeconds < f.rating);
        QVERIFY_NEAR(f.peakMagnetising, 0.0176, 0.0003);
        QVERIFY_NEAR(f.secondaryCurrent, 0.150, 0.001);
        QVERIFY_NEAR(sim.at(0).v2, 7.5, 0.02);
        QVERIFY_NEAR(f.peakPrimary, 0.168, 0.0015);
        QCOMPARE(f.switchVoltage, 34.0);
        QCOMPARE(sim.verdict().kind, Verdict::Complete);
    }

    void verdict_data() {
        QTest::addColumn<Circuit>("circuit");
        QTest::addColumn<Verdict::Kind>("kind");
        QTest::newRow("Vide") << preset(Vide) << Verdict::Complete;
        // 0 → 100 → 50 → 150 → 100 V·µs: never 165, never back to 0
        QTest::newRow("Incomp, two periods")
            << with(preset(Incomp), [](Circuit &c) { c.periods = 2; }) << Verdict::Incomplete;
        QTest::newRow("Incomp") << preset(Incomp) << Verdict::Saturation;
        // Vd = 0 at alpha = 0.95: the current only decays while K is open;
        // 10 periods of 190 V·µs stay below 5000, 100 do not
        const Circuit stuck = with(preset(DemagD), [](Circuit &c) {
            c.alpha = 0.95;
            c.Vd = 0;
            c.E = 10;
            c.T = 20;
            c.L = 100;
            c.rating = 5000;
        });
        QTest::newRow("never demagnetised")
            << with(stuck, [](Circuit &c) { c.periods = 10; }) << Verdict::NoDemagnetisingVoltage;
        QTest::newRow("never demagnetised, saturates")
            << with(stuck, [](Circuit &c) { c.periods = 100; }) << Verdict::Saturation;
        // L / r = 1 µs against 950 µs open: e^{-950} is 0 in double
        // precision, yet the current never reaches 0
        QTest::newRow("never demagnetised, underflow") << with(stuck, [](Circuit &c) {
            c.r = 10, c.L = 0.01, c.T = 1000, c.alpha = 0.05, c.periods = 2;
        }) << Verdict::NoDemagnetisingVoltage;
    }

    // At the corners of the bounds the currents span nine decades: E / r =
    // 1e4 A against Isat = 1 V·µs / 100 mH = 1e-5 A. The saturation is found,
    // at L Isat / a to first order: 100 mH × 1e-5 A / 100 V = 0.01 µs
    // unloaded, and with the load (g = 1 + r m²/R = 1.0001) a = E / g, so
    // 0.010001 µs.
    void eventTimesAtCorners_data() {
        QTest::addColumn<Circuit>("circuit");
        QTest::addColumn<double>("saturation");
        const Circuit corner = with(preset(Vide), [](Circuit &c) {
            c.E = 100, c.T = 1, c.alpha = 0.05, c.L = 100, c.rating = 1, c.r = 0.01;
        });
        QTest::newRow("unloaded") << corner << 0.01;
        QTest::newRow("loaded") << with(corner, [](Circuit &c) {
            c.loaded = true, c.m = 1, c.R = 100, c.Vr = 0, c.secondaries = 1;
        }) << 0.010001;
    }

    void eventTimesAtCorners() {
        QFETCH(Circuit, circuit);
        QFETCH(double, saturation);
        const Simulation sim(circuit);
        QCOMPARE(sim.verdict().kind, Verdict::Saturation);
        QCOMPARE(sim.verdict().period, 1);
        QVERIFY_NEAR(sim.verdict().t, saturation, saturation * 1e-6);
    }

    void verdict() {
        QFETCH(Circuit, circuit);
        QFETCH(Verdict::Kind, kind);
        const Simulation sim(circuit);
        QCOMPARE(sim.verdict().kind, kind);
        QCOMPARE(sim.verdict().saturatedPeriods > 0, kind == Verdict::Saturation);
        if (circuit.Vd == 0 && circuit.demag == Demagnetisation::Diode)
            QVERIFY(std::isinf(sim.figures().demagTime));
    }

    // What holds for every circuit: the pieces tile the run, i1 = i_m + m k i2,
    // the flux reaches the rating only when the core saturates, and the
    // events sit exactly where the pieces change.
    void invariants_data() {
        QTest::addColumn<Circuit>("circuit");
        for (const Preset &p : presets())
            QTest::newRow(p.name) << p.circuit;
        QTest::newRow("alpha raised")
            << with(preset(DemagD), [](Circuit &c) { c.alpha = 0.8, c.periods = 10; });
        QTest::newRow("Vz lowered") << with(preset(Incomp), [](Circuit &c) { c.Vz = 0.5; });
        QTest::newRow("heavy load") << with(preset(ChargeTi), [](Circuit &c) {
            c.R = 1;
            c.Vr = 5;
            c.secondaries = 2;
        });
        const Circuit stops = with(thresholdLoad(), [](Circuit &c) { c.periods = 3; });
        QTest::newRow("load stops mid-pulse") << stops;
        // off at 0.8 A after 210.6 µs, then unloaded towards 1 A: Isat = 0.9 A
        // after 100 µs × ln 2 more
        QTest::newRow("load stops, then saturates")
            << with(stops, [](Circuit &c) { c.rating = 900; });
        QTest::newRow("100 periods") << with(preset(Applic), [](Circuit &c) { c.periods = 100; });
        QTest::newRow("100 periods saturating")
            << with(preset(Incomp), [](Circuit &c) { c.periods = 100; });
    }

    void invariants() {
        QFETCH(Circuit, circuit);
        const Simulation sim(circuit);
        const Circuit &c = sim.circuit();
        const auto &pieces = sim.pieces();
        QVERIFY(!pieces.empty());
        QCOMPARE(pieces.front().t0, 0.0);
        QVERIFY_NEAR(pieces.back().t1, sim.duration(), 1e-9 * sim.duration());
        for (std::size_t n = 0; n < pieces.size(); ++n) {
            QVERIFY(pieces[n].t0 < pieces[n].t1);
            if (n + 1 < pieces.size())
                QCOMPARE(pieces[n + 1].t0, pieces[n].t1);
            QVERIFY(pieces[n].t0 >= (pieces[n].period - 1) * c.T);
            QVERIFY(pieces[n].t1 <= pieces[n].period * c.T);
            QVERIFY(pieces[n].phase != Phase::Saturated ||
                    sim.verdict().kind == Verdict::Saturation);
        }

        double peakFlux = 0;
        const auto samples = sim.samples(1000);
        for (std::size_t n = 0; n < samples.size(); ++n) {
            const Sample &s = samples[n];
            if (n > 0)
                QVERIFY(samples[n - 1].t <= s.t);
            const double sum = s.im + c.m * c.secondaries * s.i2;
            QVERIFY_NEAR(s.i1, sum, 1e-9 * std::max(1.0, std::abs(sum)));
            QVERIFY(s.flux <= c.rating);
            QVERIFY(s.im >= 0 && s.i2 >= 0);
            peakFlux = std::max(peakFlux, s.flux);
        }
        QCOMPARE(peakFlux == c.rating, sim.verdict().kind == Verdict::Saturation);

        for (const Event &e : sim.events()) {
            // the piece that ends at the event, and the one that starts there
            auto ending = std::find_if(pieces.begin(), pieces.end(),
                                       [&](const Piece &p) { return p.t1 == e.t; });
            QVERIFY(ending != pieces.end());
            const Sample end = sim.endOf(ending - pieces.begin());
            switch (e.kind) {
            case Event::DemagEnd:
                QCOMPARE(ending->phase, Phase::Demagnetising);
                QVERIFY_NEAR(end.im, 0, 1e-12);
                QCOMPARE(sim.at(e.t).im, 0.0);
                break;
            case Event::Saturation:
                // reached while K is closed, or still beyond the rating when it closes again
                if (ending->phase == Phase::Closed)
                    QVERIFY_NEAR(end.im, isat(c), 1e-12);
                else
                    QVERIFY(ending->beyondRating(c) && end.im >= isat(c));
                QVERIFY_NEAR(end.flux, c.rating, 1e-9);
                QCOMPARE(sim.pieceAt(e.t)->phase, Phase::Saturated);
                QCOMPARE(sim.at(e.t).v2, 0.0);
                break;
            case Event::LoadStops:
            case Event::LoadStarts:
                QVERIFY_NEAR(end.v2, c.Vr, 1e-9);
                QCOMPARE(sim.at(e.t).i2 == 0, e.kind == Event::LoadStops);
                break;
            }
        }
    }

    // With r at its smallest and a complete demagnetisation, what a pulse
    // puts in comes back out: E alpha T = Vdem t_demag, to 0.5 %.
    void voltSecondsBalance_data() {
        QTest::addColumn<Circuit>("circuit");
        for (const char *name : {DemagD, DemagDz, RappCyc, ChargeTi, Applic})
            QTest::newRow(name) << with(preset(name), [](Circuit &c) {
                c.r = 0.01;
                c.periods = 3;
            });
    }

    void voltSecondsBalance() {
        QFETCH(Circuit, circuit);
        const Simulation sim(circuit);
        QCOMPARE(sim.verdict().kind, Verdict::Complete);
        const auto ends = eventsOf(sim, Event::DemagEnd);
        QCOMPARE(int(ends.size()), circuit.periods);
        const double opening = (circuit.periods - 1 + circuit.alpha) * circuit.T;
        const double in = circuit.E * circuit.alpha * circuit.T;
        const double out = circuit.demagVoltage() * (ends.back().t - opening);
        QVERIFY_NEAR(out, in, 0.005 * in);
    }

    // Both sides of every boundary, in time order; at() gives the side after.
    // Of the 11 times from 0 to 80 µs, 40 µs is a boundary (the third
    // period's start) and is not given twice.
    void samplesAtBoundaries() {
        const Simulation sim(preset(Incomp));
        const auto samples = sim.samples(11);
        QCOMPARE(samples.size(), 11 + 2 * (sim.pieces().size() - 1) - 1);
        QCOMPARE(samples.front().t, 0.0);
        QCOMPARE(samples.back().t, sim.duration());
        for (std::size_t n = 0; n + 1 < sim.pieces().size(); ++n) {
            const double t = sim.pieces()[n].t1;
            auto it = std::find_if(samples.begin(), samples.end(),
                                   [&](const Sample &s) { return s.t == t; });
            QVERIFY(it != samples.end());
            QCOMPARE(it->k, sim.endOf(n).k);
            QCOMPARE(it->i1, sim.endOf(n).i1);
            const auto after = std::find_if(it, samples.end(), [&](const Sample &s) {
                return s.t == t && (s.k != it->k || s.i1 != it->i1 || s.v1 != it->v1);
            });
            if (after != samples.end()) // a boundary where something jumps
                QCOMPARE(after->i1, sim.at(t).i1);
        }
        // K opens at 10 µs: closed just before, open just after
        const Sample open = sim.at(10);
        QCOMPARE(open.k, 0.0);
        QCOMPARE(open.v1, -5.0);
        QCOMPARE(sim.endOf(0).k, 1.0);
        QCOMPARE(sim.endOf(0).v1, 10.0);
    }

    void clampedValues_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("toMax");
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false;
        QTest::newRow("negative") << -1e9 << false;
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << false;
        QTest::newRow("huge") << 1e300 << true;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << true;
    }

    void clampedValues() {
        QFETCH(double, x);
        QFETCH(bool, toMax);
        QCOMPARE(int(bounds().size()), int(Value::Periods) + 1);
        Circuit c;
        for (const Bound &b : bounds())
            set(c, b.value, x);
        Circuit raw;
        for (const Bound &b : bounds()) {
            QCOMPARE(bound(b.value).value, b.value);
            QVERIFY(b.min < b.max);
            QCOMPARE(get(c, b.value), toMax ? b.max : b.min);
        }
        // clamped() and the simulation do the same to the raw circuit
        raw.E = raw.T = raw.alpha = raw.L = raw.rating = raw.r = raw.m = x;
        raw.Vd = raw.Vz = raw.R = raw.Vr = x;
        raw.secondaries = toMax ? 1000 : -5;
        raw.periods = toMax ? 1000 : -5;
        QCOMPARE(clamped(raw), c);
        const Simulation sim(raw);
        QCOMPARE(sim.circuit(), c);
        QVERIFY(std::isfinite(sim.pieces().back().t1));
    }

    // The smallest Vz that demagnetises within a period, against the closed
    // form: Vd + Vz = r i / (e^{r (1 - alpha) T / L} - 1) with the closing
    // current i = E/r (1 - e^{-r alpha T / L}). Incomp: 8.990 V, a hair
    // under the 9 V that E alpha / (1 - alpha) - Vd says without r.
    void smallestZenerVoltage_data() {
        QTest::addColumn<Circuit>("circuit");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("Incomp") << preset(Incomp) << true;
        QTest::newRow("D alone") << with(preset(DemagD), [](Circuit &c) {
            c.alpha = 0.8, c.rating = 5000;
        }) << true;
        // 100 V for 95 % of the period would need 1900 V back
        QTest::newRow("beyond 200 V")
            << with(preset(Incomp), [](Circuit &c) { c.E = 100, c.alpha = 0.95, c.rating = 5000; })
            << false;
    }
    void smallestZenerVoltage() {
        QFETCH(Circuit, circuit);
        QFETCH(bool, reachable);
        const Circuit &c = circuit;
        const double tau = c.L * 1e3 / c.r; // µs
        const double i = c.E / c.r * -std::expm1(-c.alpha * c.T / tau);
        const double vz = c.r * i / std::expm1((1 - c.alpha) * c.T / tau) - c.Vd;
        const std::optional<double> found = lab::smallestZenerVoltage(circuit);
        QCOMPARE(found.has_value(), reachable);
        if (reachable)
            QVERIFY_NEAR(*found, vz, 1e-6);
        if (QTest::currentDataTag() == QByteArray("Incomp"))
            QVERIFY_NEAR(*found, 8.990, 0.001);
    }

    // The case under the learner's hands: a preset, changed, reset; the
    // moves of one value undone as one; a new change forgets what was undone.
    // The drawing of a run of 80 µs in steps of 30 µs: it grows while
    // playing, holds when paused, steps one at a time, and says once that it
    // reached the end; a new run is drawn whole.
    void playback() {
        Playback p;
        p.setRun(80);
        QCOMPARE(p.state(), Playback::State::Drawn);
        QCOMPARE(p.until(), 80.0);
        p.togglePause(); // nothing under way: nothing to hold
        QCOMPARE(p.state(), Playback::State::Drawn);
        p.play();
        QVERIFY(p.isPlaying() && p.until() == 0);
        Playback::Stretch s = p.tick(30);
        QVERIFY(s.from == 0 && s.to == 30 && !s.finished);
        p.togglePause();
        QCOMPARE(p.state(), Playback::State::Paused);
        s = p.tick(30); // the timer may still fire once: nothing drawn
        QVERIFY(s.from == 30 && s.to == 30 && p.until() == 30);
        s = p.step(30);
        QVERIFY(s.to == 60 && p.state() == Playback::State::Paused);
        p.togglePause();
        QVERIFY(p.isPlaying());
        s = p.tick(30);
        QVERIFY(s.from == 60 && s.to == 80 && s.finished);
        QCOMPARE(p.state(), Playback::State::Drawn);
        QVERIFY(!p.tick(30).finished); // said once
        s = p.step(30);                // from a run drawn whole, a step starts again
        QVERIFY(s.from == 0 && s.to == 30 && p.isUnderWay());
        p.setRun(40);
        QVERIFY(p.state() == Playback::State::Drawn && p.until() == 40);
        p.setRun(0);
        p.play();
        QVERIFY(!p.isPlaying());
    }

    void bench() {
        Bench bench(presetOf("Incomp"));
        QVERIFY(!bench.isModified());
        QVERIFY(!bench.canUndo());
        for (double e : {10.5, 11.0, 11.5}) // one slider dragged
            bench.set(Value::E, e);
        bench.set(Value::Vz, 9);
        QVERIFY(bench.isModified());
        bench.undo();
        QCOMPARE(bench.circuit().Vz, 4.0);
        QCOMPARE(bench.circuit().E, 11.5);
        bench.undo();
        QCOMPARE(bench.circuit().E, 10.0);
        QVERIFY(!bench.canUndo());
        QVERIFY(!bench.isModified());
        bench.redo();
        QCOMPARE(bench.circuit().E, 11.5);
        bench.set(Value::Alpha, 0.3);
        QVERIFY(!bench.canRedo());
        bench.setDemagnetisation(Demagnetisation::Diode);
        bench.reset();
        QCOMPARE(bench.circuit(), clamped(preset(Incomp)));
        bench.undo();
        QCOMPARE(bench.circuit().demag, Demagnetisation::Diode);
        bench.choosePreset(presetOf("RappCyc"));
        QCOMPARE(bench.preset(), presetOf("RappCyc"));
        bench.undo();
        QCOMPARE(bench.preset(), presetOf("Incomp"));
    }

    // The cursor stays within the run, 0 to periods × T, and a change that
    // shortens the run brings it back in; none stays none.
    void benchCursor() {
        Bench bench(presetOf("Incomp")); // 4 periods of 20 µs: 80 µs
        QVERIFY(!bench.cursor());
        bench.setCursor(-3);
        QCOMPARE(bench.cursor().value_or(-1), 0.0);
        bench.setCursor(500);
        QCOMPARE(bench.cursor().value_or(-1), 80.0);
        bench.setCursor(std::numeric_limits<double>::quiet_NaN());
        QVERIFY(!bench.cursor());
        bench.setCursor(70);
        bench.set(Value::T, 10); // 40 µs
        QCOMPARE(bench.cursor().value_or(-1), 40.0);
        bench.undo(); // back to 80 µs: the cursor stays where it was brought
        QCOMPARE(bench.cursor().value_or(-1), 40.0);
        bench.set(Value::Periods, 1);
        QCOMPARE(bench.cursor().value_or(-1), 20.0);
        bench.choosePreset(presetOf("Vide")); // one period of 40 µs
        QCOMPARE(bench.cursor().value_or(-1), 20.0);
        bench.setCursor(std::nullopt);
        bench.set(Value::Periods, 4);
        QVERIFY(!bench.cursor());
    }

    // While comparing, the run compared is the case before the last change:
    // before the first move of a value dragged, before a preset chosen, before
    // an undo; none until a change, and none again once comparing stops.
    void benchCompared() {
        Bench bench(presetOf("Incomp"));
        bench.set(Value::E, 12);
        QVERIFY(!bench.compared());
        bench.setComparing(true);
        QVERIFY(!bench.compared());
        for (double e : {13.0, 14.0, 15.0}) // the same slider, still dragged
            bench.set(Value::E, e);
        QVERIFY(bench.compared());
        QCOMPARE(bench.compared()->E, 12.0);
        bench.set(Value::Vz, 2);
        QCOMPARE(bench.compared()->E, 15.0);
        QCOMPARE(bench.compared()->Vz, 4.0);
        const Circuit changed = bench.circuit();
        bench.choosePreset(presetOf("RappCyc"));
        QCOMPARE(*bench.compared(), changed);
        bench.undo();
        QCOMPARE(*bench.compared(), clamped(preset(RappCyc)));
        QCOMPARE(bench.circuit(), changed);
        bench.setComparing(false);
        QVERIFY(!bench.compared());
        bench.set(Value::E, 20);
        QVERIFY(!bench.compared());
    }

    // A case written and read back is the same case, for every preset, and
    // for one changed by hand, whichever decimal mark the file uses.
    void caseFileRoundTrip() {
        for (int n = 0; n < int(presets().size()); ++n) {
            const Circuit changed = with(presets()[std::size_t(n)].circuit, [](Circuit &c) {
                c.E = 12.5, c.loaded = !c.loaded, c.periods = 7;
            });
            for (const Circuit &c :
                 {clamped(presets()[std::size_t(n)].circuit), clamped(changed)}) {
                std::string text = caseText(c, n);
                const CaseRead read = readCase(text);
                QCOMPARE(int(read.fault), int(CaseRead::None));
                QCOMPARE(read.preset, n);
                QCOMPARE(read.circuit, c);
                for (std::size_t i = 0; i + 1 < text.size(); ++i) // the decimal marks
                    if (text[i] == '.' && std::isdigit(static_cast<unsigned char>(text[i + 1])))
                        text[i] = ',';
                QCOMPARE(readCase(text).circuit, c);
            }
        }
        // By hand: the preset's values where the file gives none.
        const CaseRead read = readCase("cas = RappCyc\nE = 12\n");
        QCOMPARE(read.circuit.E, 12.0);
        QCOMPARE(read.circuit.Vz, preset(RappCyc).Vz);
    }

    // A file that is not a case is refused, saying which line and why.
    void caseFileFaults_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("line");
        QTest::newRow("no equals")
            << QStringLiteral("E = 10\nbonjour\n") << int(CaseRead::Unreadable) << 2;
        QTest::newRow("unknown") << QStringLiteral("# un cas\nX = 3\n") << int(CaseRead::UnknownKey)
                                 << 2;
        QTest::newRow("twice") << QStringLiteral("E = 10\nE = 12\n") << int(CaseRead::Repeated)
                               << 2;
        QTest::newRow("not a number")
            << QStringLiteral("T = vingt\n") << int(CaseRead::NotANumber) << 1;
        QTest::newRow("wrong unit")
            << QStringLiteral("T = 20 V\n") << int(CaseRead::WrongUnit) << 1;
        QTest::newRow("above") << QStringLiteral("E = 150 V\n") << int(CaseRead::OutOfBounds) << 1;
        QTest::newRow("below") << QStringLiteral("\nalpha = 0,01\n") << int(CaseRead::OutOfBounds)
                               << 2;
        QTest::newRow("no such preset")
            << QStringLiteral("cas = Ailleurs\n") << int(CaseRead::BadChoice) << 1;
        QTest::newRow("no such branch")
            << QStringLiteral("demagnetisation = Dz\n") << int(CaseRead::BadChoice) << 1;
        QTest::newRow("binary") << (QStringLiteral("E = 1") + QChar(0)) << int(CaseRead::NotText)
                                << 0;
    }
    void caseFileFaults() {
        QFETCH(QString, text);
        QFETCH(int, fault);
        QFETCH(int, line);
        const QByteArray bytes = text.toUtf8();
        const CaseRead read =
            readCase(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QCOMPARE(int(read.fault), fault);
        QCOMPARE(read.line, line);
    }

    // PageUp and PageDown go to the next round value: ten steps on a linear
    // value, 1, 2, 5 times a power of ten on one that spans decades.
    void nextRoundValue_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("up");
        QTest::addColumn<double>("down");
        QTest::newRow("E") << int(Value::E) << 10.0 << 15.0 << 5.0;
        QTest::newRow("E between") << int(Value::E) << 12.5 << 15.0 << 10.0;
        QTest::newRow("E at its top") << int(Value::E) << 100.0 << 100.0 << 95.0;
        QTest::newRow("alpha") << int(Value::Alpha) << 0.5 << 0.6 << 0.4;
        QTest::newRow("alpha near its floor") << int(Value::Alpha) << 0.08 << 0.1 << 0.05;
        QTest::newRow("T") << int(Value::T) << 20.0 << 50.0 << 10.0;
        QTest::newRow("L") << int(Value::L) << 17.0 << 20.0 << 10.0;
        QTest::newRow("rating") << int(Value::Rating) << 165.0 << 200.0 << 100.0;
        QTest::newRow("r at its floor") << int(Value::R_primary) << 0.01 << 0.02 << 0.01;
        QTest::newRow("periods") << int(Value::Periods) << 4.0 << 10.0 << 1.0;
    }
    void nextRoundValue() {
        QFETCH(int, value);
        QFETCH(double, from);
        QFETCH(double, up);
        QFETCH(double, down);
        const Bound &b = bound(Value(value));
        QCOMPARE(lab::nextRoundValue(b, from, 1), up);
        QCOMPARE(lab::nextRoundValue(b, from, -1), down);
    }

    void clampedKeepsAndRounds() {
        // the presets are within bounds as they are
        for (const Preset &p : presets())
            QCOMPARE(clamped(p.circuit), p.circuit);
        Circuit c;
        set(c, Value::Secondaries, 1.6);
        set(c, Value::Periods, 7.4);
        set(c, Value::Alpha, 0.97);
        QCOMPARE(c.secondaries, 2);
        QCOMPARE(c.periods, 7);
        QCOMPARE(c.alpha, 0.95);
    }

    void presetsInOrder() {
        const char *pages[] = {"Vide", "Demag", "Demag", "Incomp", "RappCyc", "ChargeTi", "Applic"};
        QCOMPARE(presets().size(), std::size(pages));
        for (std::size_t n = 0; n < std::size(pages); ++n) {
            QCOMPARE(presets()[n].page, pages[n]);
            // Vide's primary holds its flux clearly below the rating.
            QCOMPARE(presets()[n].circuit.r, n == 0 ? 2.0 : 0.1);
        }
    }

    // A hundred periods are solved in well under a millisecond.
    void hundredPeriods() {
        const Circuit c = with(preset(Applic), [](Circuit &x) { x.periods = 100; });
        QBENCHMARK {
            const Simulation sim(c);
            QVERIFY(!sim.pieces().empty());
        }
    }
};

QTEST_APPLESS_MAIN(LabModelTest)
#include "tst_labmodel.moc"
