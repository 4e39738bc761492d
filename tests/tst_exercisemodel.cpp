// The exercises on their own: answers read as a learner writes them, the
// expected answers (computed by the laboratory's model) against hand
// computation, the typical mistakes told apart, and the same seed giving
// the same series.

#include "exercises/model/Exercise.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace exercises;

Q_DECLARE_METATYPE(exercises::Dimension)
Q_DECLARE_METATYPE(exercises::Reading::Fault)
Q_DECLARE_METATYPE(exercises::Kind)

namespace {

bool near(double a, double b, double relative) {
    return std::abs(a - b) <= relative * std::abs(b);
}

// The answer each kind expects, worked out by hand from the circuit with an
// ideal primary (r = 0): E α T in V·s, E t / L, W = L I² / 2, t = L I / V,
// Vz = E α / (1 - α) - Vd, α = (Vd + Vz) / (E + Vd + Vz), i1 = i_m + m i2.
// Units: V, µs, mH give mA for E t / L.
double byHand(const Exercise &e) {
    const lab::Circuit &c = e.circuit;
    const double pulse = c.alpha * c.T;
    const double current = c.E * pulse / c.L * 1e-3; // A
    switch (e.kind) {
    case Kind::PulseProduct:
        return c.E * pulse * 1e-6;
    case Kind::LongestPulse:
        return c.rating / c.E * 1e-6;
    case Kind::MagnetisingCurrent:
        return current;
    case Kind::StoredEnergy:
        return 0.5 * c.L * 1e-3 * current * current;
    case Kind::DemagDiode:
        return c.L * 1e-3 * current / c.Vd;
    case Kind::DemagZener:
        return c.L * 1e-3 * current / (c.Vd + c.Vz);
    case Kind::SmallestZener:
        return c.E * c.alpha / (1 - c.alpha) - c.Vd;
    case Kind::LargestDutyCycle:
        return (c.Vd + c.Vz) / (c.E + c.Vd + c.Vz);
    case Kind::SaturationPeriod: {
        // Each period leaves E α T - (Vd + Vz)(1 - α) T more flux; the
        // pulse of period p reaches (p - 1) × that + E α T.
        const double climb = c.E * pulse - (c.Vd + c.Vz) * (1 - c.alpha) * c.T;
        return std::ceil((c.rating - c.E * pulse) / climb) + 1;
    }
    case Kind::LoadClosed: // halfway through the pulse, i2 = m E / R
        return c.E * pulse / 2 / c.L * 1e-3 + c.m * c.m * c.E / c.R;
    case Kind::LoadOpen: // D and Dz carry i_m; the secondary's diode blocks
        return current;
    case Kind::TriggerGate: // pulses of duty cycle 1/2: twice Igt, and the margin
        return 2 * e.trigger.gateTrigger * (1 + e.trigger.margin);
    case Kind::TriggerTransformer: // a pulse lasts half a period of vi
        return e.trigger.E / (2 * e.trigger.frequency);
    case Kind::TriggerSwitch: { // i1 rounded up to 50 mA, Ib = i1 / beta
        const Trigger &t = e.trigger;
        const double i1 =
            t.m * 2 * 2 * t.gateTrigger * (1 + t.margin) + t.E / (2 * t.frequency) / (t.L * 1e-3);
        const double rounded = std::ceil(i1 / 0.05 - 1e-9) * 0.05;
        return (t.drive - t.baseEmitter) * t.gain / rounded;
    }
    }
    return 0;
}

} // namespace

class ExerciseModelTest final : public QObject {
    Q_OBJECT
private slots:
    // Answers as learners write them, and what cannot be read.
    void answersAreReadAsWritten_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Dimension>("dimension");
        QTest::addColumn<Reading::Fault>("fault");
        QTest::addColumn<double>("value");
        const auto row = [](const char *name, const char *typed, Dimension d, Reading::Fault f,
                            double v) {
            QTest::newRow(name) << QString::fromUtf8(typed) << d << f << v;
        };
        using D = Dimension;
        using R = Reading;
        row("milliamperes", "18 mA", D::Current, R::None, 0.018);
        row("amperes, comma", "0,018 A", D::Current, R::None, 0.018);
        row("no blank", "18mA", D::Current, R::None, 0.018);
        row("exponent", "1.8e-2 A", D::Current, R::None, 0.018);
        row("micro sign", "18 \u00b5A", D::Current, R::None, 18e-6);
        row("Greek mu", "18 \u03bcA", D::Current, R::None, 18e-6);
        row("u for micro", "18 uA", D::Current, R::None, 18e-6);
        row("no-break blank", "18\u00a0mA", D::Current, R::None, 0.018);
        row("volt-microseconds", "330 V.\u00b5s", D::VoltTime, R::None, 330e-6);
        row("middle dot", "330 V\u00b7\u00b5s", D::VoltTime, R::None, 330e-6);
        row("run together", "330V\u00b5s", D::VoltTime, R::None, 330e-6);
        row("millivolt-seconds", "0,33 mV.s", D::VoltTime, R::None, 330e-6);
        row("microseconds", "12,5 \u00b5s", D::Time, R::None, 12.5e-6);
        row("millijoules", "0,2 mJ", D::Energy, R::None, 0.2e-3);
        row("kilovolts", "1,2 kV", D::Voltage, R::None, 1200);
        row("ratio", "0,33", D::Ratio, R::None, 0.33);
        row("percent", "33 %", D::Ratio, R::None, 0.33);
        row("count", "3", D::Count, R::None, 3);
        row("negative", "-5 V", D::Voltage, R::None, -5);
        row("nothing", "", D::Current, R::Empty, 0);
        row("blanks", "   ", D::Current, R::Empty, 0);
        row("letters", "abc", D::Current, R::NotANumber, 0);
        row("a sign alone", "- 5 V", D::Voltage, R::NotANumber, 0);
        row("volts for a current", "18 V", D::Current, R::WrongUnit, 0);
        row("seconds for volt-seconds", "330 \u00b5s", D::VoltTime, R::WrongUnit, 0);
        row("ohms", "18 \u03a9", D::Current, R::WrongUnit, 0);
        row("a unit for a ratio", "0,5 V", D::Ratio, R::WrongUnit, 0);
        row("no unit", "18", D::Current, R::NoUnit, 0);
        row("two numbers", "18 20 mA", D::Current, R::SeveralNumbers, 0);
        row("a number after", "18 mA 3", D::Current, R::SeveralNumbers, 0);
        row("no unit known", "18 kg", D::Current, R::UnknownUnit, 0);
        row("huge", "1e300 A", D::Current, R::OutOfRange, 0);
        row("beyond double", "1e400 A", D::Current, R::OutOfRange, 0);
        row("prefix makes it huge", "1e7 MA", D::Current, R::OutOfRange, 0);
        row("count not whole", "2,5", D::Count, R::OutOfRange, 0);
        row("ohms, sign", "23,3 \u03a9", D::Resistance, R::None, 23.3);
        row("kilo-ohms", "4,5 k\u03a9", D::Resistance, R::None, 4500);
        row("ohms in letters", "4,5 kohms", D::Resistance, R::None, 4500);
        row("amperes for ohms", "4,5 kA", D::Resistance, R::WrongUnit, 0);
    }
    void answersAreReadAsWritten() {
        QFETCH(QString, typed);
        QFETCH(Dimension, dimension);
        QFETCH(Reading::Fault, fault);
        QFETCH(double, value);
        const QByteArray utf8 = typed.toUtf8();
        const Reading read =
            readAnswer(std::string_view(utf8.constData(), std::size_t(utf8.size())), dimension);
        QCOMPARE(int(read.fault), int(fault));
        if (fault == Reading::None)
            QVERIFY2(near(read.value, value, 1e-12), qPrintable(QString::number(read.value)));
    }

    // Each kind's expected answers, for twenty seeds, against the hand
    // computation within 1 % (what r = 0,01 Ω changes is far below it), the
    // yes or no of a saturation from E α T against the rating, and each
    // typical mistake's value apart from the right one.
    void expectedAnswersAreTheHandsOnes_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("E x t") << Kind::PulseProduct;
        QTest::newRow("longest pulse") << Kind::LongestPulse;
        QTest::newRow("magnetising current") << Kind::MagnetisingCurrent;
        QTest::newRow("energy") << Kind::StoredEnergy;
        QTest::newRow("D alone") << Kind::DemagDiode;
        QTest::newRow("D and Dz") << Kind::DemagZener;
        QTest::newRow("smallest Vz") << Kind::SmallestZener;
        QTest::newRow("largest duty cycle") << Kind::LargestDutyCycle;
        QTest::newRow("saturation period") << Kind::SaturationPeriod;
        QTest::newRow("load, K closed") << Kind::LoadClosed;
        QTest::newRow("load, K open") << Kind::LoadOpen;
        QTest::newRow("trigger, gates") << Kind::TriggerGate;
        QTest::newRow("trigger, transformer") << Kind::TriggerTransformer;
        QTest::newRow("trigger, transistor") << Kind::TriggerSwitch;
    }
    void expectedAnswersAreTheHandsOnes() {
        QFETCH(Kind, kind);
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            const Exercise e = draw(kind, seed);
            QVERIFY(!e.questions.empty());
            const Question &q = e.questions.front();
            const QString where = QStringLiteral("seed %1: %2 against %3")
                                      .arg(seed)
                                      .arg(q.expected, 0, 'g', 8)
                                      .arg(byHand(e), 0, 'g', 8);
            QVERIFY2(std::isfinite(q.expected) && q.expected > 0, qPrintable(where));
            QVERIFY2(near(q.expected, byHand(e), kind == Kind::SaturationPeriod ? 0 : 0.01),
                     qPrintable(where));
            for (const auto &[mistake, value] : q.mistakes)
                QVERIFY2(!near(value, q.expected, q.tolerance), qPrintable(where));
            if (kind == Kind::PulseProduct) {
                const lab::Circuit &c = e.circuit;
                const double product = c.E * c.alpha * c.T;
                QCOMPARE(e.questions.size(), std::size_t(2));
                QCOMPARE(e.questions[1].expected, product > c.rating ? 1.0 : 0.0);
                // never on the edge: 15 % at least between the pulse and the rating
                QVERIFY2(std::abs(product - c.rating) >= 0.15 * product, qPrintable(where));
            }
        }
    }

    // A right answer, each typical mistake, a power of ten, and anything else.
    void answersAreTold() {
        // The current at the pulse's end; a learner who takes the whole
        // period for the pulse finds it divided by α.
        const Exercise e = draw(Kind::MagnetisingCurrent, 1);
        const Question &q = e.questions.front();
        QCOMPARE(check(q, q.expected).result, Check::Right);
        QCOMPARE(check(q, q.expected * 1.015).result, Check::Right); // within its 2 %
        QCOMPARE(check(q, q.expected * 1.05).result, Check::Wrong);
        for (double power : {1e3, 1e-3, 1e6}) {
            const Check told = check(q, q.expected * power);
            QCOMPARE(told.result, Check::Mistaken);
            QCOMPARE(int(told.mistake), int(Mistake::PowerOfTen));
        }
        const Check period = check(q, q.expected / e.circuit.alpha);
        QCOMPARE(period.result, Check::Mistaken);
        QCOMPARE(int(period.mistake), int(Mistake::PeriodForPulse));

        const Exercise zener = draw(Kind::DemagZener, 3);
        const Question &demag = zener.questions.front();
        QCOMPARE(demag.mistakes.size(), std::size_t(1));
        QCOMPARE(int(check(demag, demag.mistakes[0].second).mistake), int(Mistake::VdAlone));
        const Exercise loaded = draw(Kind::LoadClosed, 5);
        QCOMPARE(int(check(loaded.questions.front(),
                           loaded.magnetising + loaded.secondary / loaded.circuit.m)
                         .mistake),
                 int(Mistake::RatioInverted));
        const Exercise energy = draw(Kind::StoredEnergy, 7);
        QCOMPARE(
            int(check(energy.questions.front(), 2 * energy.questions.front().expected).mistake),
            int(Mistake::HalfForgotten));

        // A yes or a no is right or wrong, and a count is no power of ten.
        const Exercise product = draw(Kind::PulseProduct, 2);
        const Question &saturates = product.questions[1];
        QCOMPARE(check(saturates, saturates.expected).result, Check::Right);
        QCOMPARE(check(saturates, 1 - saturates.expected).result, Check::Wrong);
        const Exercise later = draw(Kind::SaturationPeriod, 4);
        const Question &when = later.questions.front();
        QCOMPARE(int(check(when, when.expected - 1).mistake), int(Mistake::OffByOne));
        QCOMPARE(check(when, when.expected * 1000).result, Check::Wrong);
    }

    // The trigger's design chain, on the course's own trigger, gives the
    // figures that the course's page of the application states: 150 mA,
    // m = 1/2, 23,3 ohms, 300 V.µs, 18 mA (17,6), i1 = 150 + 18 = 168 mA
    // taken as 200 mA, Rb = (10 - 1) / 0,002 = 4,5 k, Vce0 > 15 + 18 + 1 = 34 V.
    void theCoursesTriggerGivesTheCoursesFigures() {
        const TriggerDesign d = design(Trigger{});
        QVERIFY(near(d.gateCurrent, 0.150, 1e-9));
        QVERIFY(near(d.ratio, 0.5, 1e-9));
        QVERIFY(near(d.gateResistor, 23.33, 1e-3));
        QVERIFY(near(d.voltSeconds, 300e-6, 1e-9));
        QVERIFY2(near(d.magnetising, 15 * 20e-6 / 17e-3, 2e-3),
                 qPrintable(QString::number(d.magnetising)));
        QVERIFY(near(d.primary, 0.150 + 15 * 20e-6 / 17e-3, 2e-3));
        QVERIFY(near(d.primaryRounded, 0.200, 1e-9));
        QVERIFY(near(d.baseResistor, 4500, 1e-9));
        QVERIFY(near(d.switchVoltage, 34, 1e-9));
        // Each typical mistake of the chain is told as itself.
        for (std::uint32_t seed = 1; seed <= 20; ++seed)
            for (Kind kind : kindsOf(Topic::Trigger)) {
                const Exercise e = draw(kind, seed);
                for (const Question &q : e.questions) {
                    QCOMPARE(check(q, q.expected).result, Check::Right);
                    for (const auto &[mistake, value] : q.mistakes) {
                        const Check told = check(q, value);
                        QCOMPARE(told.result, Check::Mistaken);
                        QVERIFY(!near(value, q.expected, q.tolerance));
                    }
                }
                QVERIFY(e.trigger.Vz + e.trigger.Vd >= e.trigger.E); // it demagnetises
                QVERIFY(design(e.trigger).gateResistor > 0);
            }
    }

    // The same seed gives the same series; another gives another; a topic's
    // series asks only about it, and the whole course's about every idea
    // from its first exercises on, one for each.
    void aSeedGivesItsSeries() {
        const auto values = [](const std::vector<Exercise> &s) {
            std::vector<double> all;
            for (const Exercise &e : s)
                for (const Question &q : e.questions)
                    all.push_back(q.expected);
            return all;
        };
        QVERIFY(values(series(std::nullopt, 11, 42)) == values(series(std::nullopt, 11, 42)));
        QVERIFY(values(series(std::nullopt, 11, 42)) != values(series(std::nullopt, 11, 43)));
        for (const Exercise &e : series(Topic::Demagnetisation, 6, 1))
            QCOMPARE(int(topicOf(e.kind)), int(Topic::Demagnetisation));
        std::vector<Topic> seen;
        for (const Exercise &e : series(std::nullopt, int(Topics.size()), 9))
            if (std::find(seen.begin(), seen.end(), topicOf(e.kind)) == seen.end())
                seen.push_back(topicOf(e.kind));
        QCOMPARE(seen.size(), Topics.size());
    }
};

QTEST_MAIN(ExerciseModelTest)
#include "tst_exercisemodel.moc"
