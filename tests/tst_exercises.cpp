// The exercises in words and on paper: values written with the unit that
// suits them, each kind's statement, questions and worked solution, a
// message for each answer that cannot be read, and the teacher's printable
// sheet read back from the PDF.

#include "exercises/ExerciseTexts.h"
#include "exercises/Sheet.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace exercises;
using namespace Qt::StringLiterals;

namespace {

// 10 V for 10 µs (half of 20 µs) in 1 mH: 100 mA, as the course's pages say.
Exercise coursePulse() {
    Exercise e = draw(Kind::MagnetisingCurrent, 1);
    e.circuit.E = 10;
    e.circuit.T = 20;
    e.circuit.alpha = 0.5;
    e.circuit.L = 1;
    e.pulse = 10;
    e.questions.front().expected = 0.1;
    return e;
}

// The text of a PDF's pages \a first to \a last (0: to the end).
QString pdfText(const QString &pdf, int first = 1, int last = 0) {
    QStringList arguments{u"-f"_s, QString::number(first)};
    if (last > 0)
        arguments << u"-l"_s << QString::number(last);
    QProcess tool;
    tool.start(u"pdftotext"_s, arguments << u"-layout"_s << pdf << u"-"_s);
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

int pdfPages(const QString &pdf) {
    QProcess tool;
    tool.start(u"pdfinfo"_s, {pdf});
    tool.waitForFinished(30000);
    const QRegularExpressionMatch pages =
        QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(QString::fromUtf8(tool.readAll()));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

} // namespace

class ExercisesTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // Values with the prefix that suits them, and the decimal comma.
    void valuesAreShownWithTheirUnit_data() {
        QTest::addColumn<int>("dimension");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("milliamperes") << int(Dimension::Current) << 0.018 << u"18,0 mA"_s;
        // exact with a fourth figure: not rounded to the wrong side of its 5
        QTest::newRow("milliamperes and a half")
            << int(Dimension::Current) << 0.1275 << u"127,5 mA"_s;
        QTest::newRow("microseconds and a quarter")
            << int(Dimension::Time) << 12.25e-6 << u"12,25 µs"_s;
        QTest::newRow("three figures of many") << int(Dimension::Current) << 0.12749 << u"127 mA"_s;
        QTest::newRow("amperes") << int(Dimension::Current) << 4.4 << u"4,40 A"_s;
        QTest::newRow("microamperes") << int(Dimension::Current) << 3e-5 << u"30,0 µA"_s;
        QTest::newRow("microseconds") << int(Dimension::Time) << 12.5e-6 << u"12,5 µs"_s;
        QTest::newRow("milliseconds") << int(Dimension::Time) << 2.4e-3 << u"2,40 ms"_s;
        QTest::newRow("volt-microseconds") << int(Dimension::VoltTime) << 330e-6 << u"330 V.µs"_s;
        QTest::newRow("microjoules") << int(Dimension::Energy) << 5e-6 << u"5,00 µJ"_s;
        QTest::newRow("volts") << int(Dimension::Voltage) << 14.0 << u"14,0 V"_s;
        QTest::newRow("ohms") << int(Dimension::Resistance) << 70.0 / 3 << u"23,3 Ω"_s;
        QTest::newRow("kilo-ohms") << int(Dimension::Resistance) << 4500.0 << u"4,50 kΩ"_s;
        QTest::newRow("ratio") << int(Dimension::Ratio) << 1.0 / 3 << u"0,333"_s;
        QTest::newRow("count") << int(Dimension::Count) << 3.0 << u"3"_s;
    }
    void valuesAreShownWithTheirUnit() {
        QFETCH(int, dimension);
        QFETCH(double, value);
        QFETCH(QString, text);
        Question question;
        question.dimension = Dimension(dimension);
        QCOMPARE(texts::shown(value, question).replace(QChar::Nbsp, u' '), text);
        question.yesNo = true;
        QCOMPARE(texts::shown(1, question), u"oui"_s);
        QCOMPARE(texts::shown(0, question), u"non"_s);
    }

    // Every kind says its circuit, asks each answer, and works it out step
    // by step down to the expected value; the course's own pulse by hand.
    void eachKindIsStatedAndWorkedOut() {
        static const QRegularExpression Unfilled(u"%\\d"_s);
        for (Topic topic : Topics)
            for (Kind kind : kindsOf(topic))
                for (std::uint32_t seed = 1; seed <= 5; ++seed) {
                    const Exercise e = draw(kind, seed);
                    const QString where = texts::title(kind) + u", seed "_s + QString::number(seed);
                    QVERIFY2(!texts::title(kind).isEmpty(), qPrintable(where));
                    QVERIFY2(texts::statement(e).size() > 60, qPrintable(where));
                    // every place filled ("50 %" is a margin, not a place)
                    QVERIFY2(!texts::statement(e).contains(Unfilled), qPrintable(where));
                    QVERIFY2(!texts::hint(e, 0).isEmpty(), qPrintable(where));
                    for (std::size_t q = 0; q < e.questions.size(); ++q) {
                        QVERIFY2(!texts::asked(e, q).isEmpty(), qPrintable(where));
                        const QStringList steps = texts::solution(e, q);
                        QVERIFY2(!steps.isEmpty(), qPrintable(where));
                        for (const QString &step : steps)
                            QVERIFY2(!step.contains(Unfilled), qPrintable(step));
                        const QString answer =
                            texts::shown(e.questions[q].expected, e.questions[q]);
                        if (!e.questions[q].yesNo)
                            QVERIFY2(steps.last().contains(answer), qPrintable(steps.last()));
                    }
                    for (const Question &q : e.questions)
                        for (const auto &[mistake, value] : q.mistakes)
                            QVERIFY2(!texts::mistaken(mistake, q).isEmpty(), qPrintable(where));
                }
        const Exercise pulse = coursePulse();
        QCOMPARE(texts::solution(pulse, 0).join(u'\n').replace(QChar::Nbsp, u' '),
                 u"i_m = E × t / L = 10 V × 10 µs / 1 mH = 100 mA"_s);
        QVERIFY(texts::statement(pulse).replace(QChar::Nbsp, u' ').contains(u"E = 10 V"_s));
    }

    // Each way an answer cannot be read has its own message, saying how to
    // write it; the wrong unit names the right ones. Its example is never the
    // answer (nor within its tolerance), whatever the answer is.
    void unreadableAnswersAreExplained() {
        Question current;
        current.dimension = Dimension::Current;
        QSet<QString> messages;
        for (Reading::Fault fault :
             {Reading::Empty, Reading::NotANumber, Reading::SeveralNumbers, Reading::UnknownUnit,
              Reading::WrongUnit, Reading::NoUnit, Reading::OutOfRange})
            messages.insert(texts::unreadable(fault, current));
        QCOMPARE(messages.size(), 7);
        QVERIFY(texts::unreadable(Reading::WrongUnit, current).contains(u"mA"_s));
        QVERIFY(texts::unreadable(Reading::None, current).isEmpty());

        static const QRegularExpression Example(u"« ([^»]*) »"_s);
        for (Dimension dimension :
             {Dimension::Voltage, Dimension::Current, Dimension::Time, Dimension::Energy,
              Dimension::VoltTime, Dimension::Resistance, Dimension::Ratio, Dimension::Count}) {
            Question q;
            q.dimension = dimension;
            // Each example the message gives, taken in turn as the answer.
            const QString first = texts::unreadable(Reading::Empty, q);
            for (auto shown = Example.globalMatch(first); shown.hasNext();) {
                const Reading example =
                    exercises::readAnswer(shown.next().captured(1).toStdString(), dimension);
                QCOMPARE(example.fault, Reading::None);
                q.expected = example.value;
                const QString message = texts::unreadable(Reading::Empty, q);
                for (auto given = Example.globalMatch(message); given.hasNext();) {
                    const double value =
                        exercises::readAnswer(given.next().captured(1).toStdString(), dimension)
                            .value;
                    QVERIFY2(exercises::check(q, value).result != exercises::Check::Right,
                             qPrintable(message));
                }
            }
        }
    }

    // A typical mistake is named in the words of the question it was made in.
    void aMistakeIsToldInItsQuestionsWords() {
        Question ratio;
        ratio.dimension = Dimension::Ratio;
        Question current;
        current.dimension = Dimension::Current;
        const QString inverted = texts::mistaken(exercises::Mistake::RatioInverted, ratio);
        QVERIFY2(inverted.contains(u"v2 / v1"_s) && !inverted.contains(u"i2"_s),
                 qPrintable(inverted));
        QVERIFY(texts::mistaken(exercises::Mistake::RatioInverted, current).contains(u"m × i2"_s));
    }

    // The teacher's sheet: the exercises of the seed with their statements,
    // the answer key with the answers on pages of its own at the end, the
    // course's typeface; another seed, another sheet; a folder that cannot
    // be written is said.
    void aSheetIsPrinted() {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() ||
            QStandardPaths::findExecutable(u"pdffonts"_s).isEmpty()) {
            if (qEnvironmentVariable("CI") == u"true"_s)
                QFAIL("pdftotext and pdffonts are missing: install the Debian package "
                      "poppler-utils");
            QSKIP("pdftotext and pdffonts are missing (Debian package poppler-utils)");
        }
        QTemporaryDir folder;
        const QString first = folder.filePath(u"serie-1.pdf"_s);
        const QString second = folder.filePath(u"serie-2.pdf"_s);
        QCOMPARE(writeSheet(first, {std::nullopt, 6, 1}), QString());
        QCOMPARE(writeSheet(second, {std::nullopt, 6, 2}), QString());
        const QString text = pdfText(first).simplified();
        QVERIFY2(text.contains(u"Transformateur d'impulsions : exercices"_s), qPrintable(text));
        QVERIFY(text.contains(u"Tout le cours, série 1"_s));
        const std::vector<Exercise> drawn = series(std::nullopt, 6, 1);
        for (std::size_t n = 0; n < drawn.size(); ++n)
            QVERIFY2(
                text.contains(u"Exercice %1 : %2"_s.arg(n + 1).arg(texts::title(drawn[n].kind))),
                qPrintable(texts::title(drawn[n].kind)));
        // The key comes last, on pages of its own, with every answer.
        const int pages = pdfPages(first);
        QVERIFY(pages >= 2);
        int keyPage = pages;
        while (keyPage > 1 && !pdfText(first, keyPage, keyPage).contains(u"Corrigé"_s))
            --keyPage;
        QVERIFY(pdfText(first, keyPage, keyPage).contains(u"Corrigé"_s));
        QVERIFY(!pdfText(first, 1, keyPage - 1).contains(u"Corrigé"_s));
        const QString key = pdfText(first, keyPage).simplified().replace(QChar::Nbsp, u' ');
        for (const Exercise &e : drawn)
            for (const Question &q : e.questions)
                QVERIFY2(key.contains(texts::shown(q.expected, q).replace(QChar::Nbsp, u' ')),
                         qPrintable(texts::shown(q.expected, q)));
        QVERIFY(pdfText(second) != pdfText(first));
        QProcess fonts;
        fonts.start(u"pdffonts"_s, {first});
        fonts.waitForFinished(30000);
        QVERIFY(QString::fromUtf8(fonts.readAll()).contains(u"LiberationSans"_s));

        const QString nowhere = folder.filePath(u"pas/de/dossier/serie.pdf"_s);
        const QString refused = writeSheet(nowhere, {Topic::Load, 2, 3});
        QVERIFY2(refused.contains(nowhere) && refused.contains(u" : "_s), qPrintable(refused));
        QVERIFY(!QFile::exists(nowhere));
    }
};

QTEST_MAIN(ExercisesTest)
#include "tst_exercises.moc"
