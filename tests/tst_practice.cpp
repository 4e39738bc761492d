// "S'exercer" as a learner meets it: a series answered by keyboard, each
// kind of answer told (right, a typical mistake, nonsense), the hint then
// the solution, the score kept, and the window's ways in and out of the
// course.

#include "support/CourseDriver.h"
#include "support/Lesson.h"

#include "app/Classroom.h"
#include "exercises/Practice.h"
#include "lab/Laboratory.h"
#include "pages/Incomp.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Timer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using exercises::Dimension;
using pages::Incomp;
using shell::PageId;

namespace {

exercises::Practice *openOn(Lesson &lesson, std::uint32_t seed,
                            std::optional<exercises::Topic> topic = std::nullopt) {
    lesson.classroom->openPractice(app::Classroom::NewSeries{topic, seed});
    exercises::Practice *practice = lesson.classroom->practice();
    if (practice && !QTest::qWaitForWindowActive(practice))
        qWarning("the exercises did not become the active window");
    return practice;
}

// The expected value as a learner may type it, in the dimension's base unit.
QString typed(double si, Dimension dimension) {
    const QString number = QString::number(si, 'g', 8);
    switch (dimension) {
    case Dimension::Voltage:
        return number + u" V"_s;
    case Dimension::Current:
        return number + u" A"_s;
    case Dimension::Time:
        return number + u" s"_s;
    case Dimension::Energy:
        return number + u" J"_s;
    case Dimension::VoltTime:
        return number + u" V.s"_s;
    case Dimension::Resistance:
        return number + u" ohms"_s;
    case Dimension::Ratio:
    case Dimension::Count:
        return number;
    }
    return number;
}

// Gives every answer of the exercise on screen: the expected one, or what
// \a answer makes of it.
void answer(exercises::Practice *practice,
            const std::function<QString(const exercises::Question &)> &answer = {}) {
    const exercises::Exercise &e = practice->exercise();
    for (std::size_t i = 0; i < e.questions.size(); ++i) {
        const exercises::Question &q = e.questions[i];
        if (q.yesNo) {
            auto *choice = practice->findChild<QRadioButton *>(
                (q.expected > 0.5 ? u"Oui%1"_s : u"Non%1"_s).arg(i + 1));
            QVERIFY(choice);
            choice->setFocus();
            QTest::keyClick(choice, Qt::Key_Space);
            continue;
        }
        QLineEdit *field = practice->field(int(i));
        QVERIFY(field);
        field->selectAll();
        QTest::keyClicks(field, answer ? answer(q) : typed(q.expected, q.dimension));
    }
}

QLineEdit *firstField(exercises::Practice *practice) {
    for (int i = 0; i < int(practice->exercise().questions.size()); ++i)
        if (QLineEdit *field = practice->field(i))
            return field;
    return nullptr;
}

} // namespace

class TestPractice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tk::accessibility::install(); }

    // A whole series by keyboard alone: Enter in a field checks, the focus
    // then goes to "Exercice suivant", and Enter there brings the next one.
    void aWholeSeriesByKeyboard() {
        Lesson lesson;
        exercises::Practice *practice = openOn(lesson, 7);
        QVERIFY(practice);
        for (int n = 1; n <= exercises::SeriesLength; ++n) {
            QVERIFY2(practice->findChild<QLabel *>(u"Titre"_s)
                         ->text()
                         .startsWith(u"Exercice %1 sur 10"_s.arg(n)),
                     qPrintable(practice->findChild<QLabel *>(u"Titre"_s)->text()));
            answer(practice);
            QLineEdit *field = firstField(practice);
            QVERIFY(field);
            QTest::keyClick(field, Qt::Key_Return);
            QVERIFY2(practice->feedbackText().startsWith(u"Juste !"_s),
                     qPrintable(practice->feedbackText()));
            QCOMPARE(practice->scoreText(), u"%1 réussis sur %1"_s.arg(n));
            QCOMPARE(QApplication::focusWidget(), practice->findChild<QPushButton *>(u"Suivant"_s));
            if (n < exercises::SeriesLength)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // After the last, a new series, its score from nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(practice->scoreText(), u"0 réussis sur 0"_s);
        QVERIFY(practice->feedbackText().contains(u"10 réussis sur 10"_s));
    }

    // Each kind of answer, told beside its field: a right one in either
    // writing, a typical mistake named, and nonsense that counts for nothing.
    void eachAnswerIsTold_data() {
        QTest::addColumn<QString>("written"); // %1, %2: the expected V.µs, with a point, a comma
        QTest::addColumn<QString>("said");    // beside the field
        QTest::addColumn<QString>("score");
        QTest::newRow("juste, point") << u"%1 V.us"_s << u"Juste."_s << u"1 réussis sur 1"_s;
        QTest::newRow("juste, virgule, sans blanc")
            << u"%2Vµs"_s << u"Juste."_s << u"1 réussis sur 1"_s;
        QTest::newRow("un nombre seul, dans l'unité demandée")
            << u"%2"_s << u"Juste."_s << u"1 réussis sur 1"_s;
        QTest::newRow("µs pris pour s")
            << u"%1 V.s"_s << u"puissance de 10"_s << u"0 réussis sur 1"_s;
        QTest::newRow("vide") << u""_s << u"Écrivez une réponse"_s << u"0 réussis sur 0"_s;
        QTest::newRow("lettres") << u"beaucoup"_s << u"commence par un nombre"_s
                                 << u"0 réussis sur 0"_s;
        QTest::newRow("une intensité")
            << u"%1 mA"_s << u"ne convient pas"_s << u"0 réussis sur 0"_s;
        QTest::newRow("deux nombres")
            << u"%1 12 V.us"_s << u"un seul nombre"_s << u"0 réussis sur 0"_s;
        QTest::newRow("énorme") << u"1e300 V.us"_s << u"trop grand"_s << u"0 réussis sur 0"_s;
    }
    void eachAnswerIsTold() {
        QFETCH(QString, written);
        QFETCH(QString, said);
        QFETCH(QString, score);
        Lesson lesson;
        exercises::Practice *practice = openOn(lesson, 3, exercises::Topic::VoltSeconds);
        QVERIFY(practice);
        QCOMPARE(practice->exercise().kind, exercises::Kind::PulseProduct);
        const double product = practice->exercise().questions[0].expected * 1e6;
        const QString comma = QString::number(product, 'f', 1).replace(u'.', u',');
        answer(practice, [&](const exercises::Question &) {
            QString text = written;
            return text.replace(u"%1"_s, QString::number(product)).replace(u"%2"_s, comma);
        });
        QTest::keyClick(practice->field(0), Qt::Key_Return);
        QVERIFY2(practice->fieldMessage(0).contains(said, Qt::CaseInsensitive),
                 qPrintable(practice->fieldMessage(0)));
        QCOMPARE(practice->scoreText(), score);
        // Nonsense keeps the learner in the field, to write it again.
        if (score.endsWith(u"sur 0"_s))
            QCOMPARE(QApplication::focusWidget(), practice->field(0));
    }

    // A first wrong answer gets a hint, the second the worked solution; the
    // exercise counts once, as not right, whatever comes after. "Solution"
    // gives it at once, and the exercise is done.
    void theHintThenTheSolution() {
        Lesson lesson;
        exercises::Practice *practice = openOn(lesson, 5, exercises::Topic::MagnetisingCurrent);
        QVERIFY(practice);
        const auto wrong = [](const exercises::Question &q) {
            return typed(q.expected * 1.37, q.dimension);
        };
        answer(practice, wrong);
        QTest::keyClick(firstField(practice), Qt::Key_Return);
        QVERIFY2(practice->feedbackText().contains(u"Indice"_s),
                 qPrintable(practice->feedbackText()));
        QCOMPARE(practice->scoreText(), u"0 réussis sur 1"_s);
        answer(practice, wrong);
        QTest::keyClick(firstField(practice), Qt::Key_Return);
        QVERIFY(practice->feedbackText().contains(u"solution"_s));
        QVERIFY(practice->feedbackText().contains(u" = "_s)); // its computation
        answer(practice);
        QTest::keyClick(firstField(practice), Qt::Key_Return);
        QVERIFY(practice->feedbackText().startsWith(u"Juste !"_s));
        QCOMPARE(practice->scoreText(), u"0 réussis sur 1"_s);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the next one
        QTest::mouseClick(practice->findChild<QPushButton *>(u"Solution"_s), Qt::LeftButton);
        QVERIFY(practice->feedbackText().startsWith(u"La solution"_s));
        QCOMPARE(practice->scoreText(), u"0 réussis sur 2"_s);
        QVERIFY(!practice->findChild<QPushButton *>(u"Verifier"_s)->isEnabled());
    }

    // Tab goes as the window reads: from the last answer to "Vérifier",
    // though the answers' fields are made after the buttons.
    void tabGoesAsTheWindowReads() {
        Lesson lesson;
        exercises::Practice *practice = openOn(lesson, 1, exercises::Topic::Trigger);
        QVERIFY(practice);
        QCOMPARE(practice->exercise().questions.size(), std::size_t(3));
        QLineEdit *last = practice->field(2);
        last->setFocus();
        QTest::keyClick(last, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), practice->findChild<QPushButton *>(u"Verifier"_s));
    }

    // Ctrl+E from a page in the middle of its animation, and the page given
    // back as it was by Escape; the page list leads there too.
    void itOpensAboveThePageAndGivesItBack() {
        Lesson lesson;
        lesson.driver.walkTo(PageId::Incomp);
        Incomp &incomp = lesson.driver.page<Incomp>();
        CourseDriver::click(incomp.Suite);
        tk::Timer *timer = nullptr;
        for (tk::Timer *each : incomp.Timer)
            if (each->isEnabled())
                timer = each;
        QVERIFY(timer);
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(lesson.driver.visiblePage(), Qt::Key_E, Qt::ControlModifier);
        exercises::Practice *practice = lesson.classroom->practice();
        QVERIFY(practice);
        QVERIFY(QTest::qWaitForWindowActive(practice));
        QVERIFY(!timer->fire()); // the page waits
        QTest::keyClick(firstField(practice), Qt::Key_Escape);
        QTRY_VERIFY(!practice->isVisible());
        QCOMPARE(QApplication::focusWidget(), focus);
        QVERIFY(timer->fire()); // and goes on

        lesson.classroom->showPageList();
        auto *list = lesson.classroom->openDialog()->findChild<QListWidget *>(u"Pages"_s);
        QCOMPARE(list->item(list->count() - 1)->text(), u"S'exercer"_s);
        list->setCurrentRow(list->count() - 1);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(lesson.classroom->practice());
    }

    // "Voir au laboratoire" opens the laboratory on the exercise's circuit;
    // closing it gives the exercise back.
    void theLaboratoryShowsTheExercise() {
        Lesson lesson;
        exercises::Practice *practice = openOn(lesson, 11, exercises::Topic::DutyCycle);
        QVERIFY(practice);
        const lab::Circuit circuit = practice->exercise().circuit;
        QTest::mouseClick(practice->findChild<QPushButton *>(u"VoirLabo"_s), Qt::LeftButton);
        lab::Laboratory *lab = lesson.classroom->laboratory();
        QVERIFY(lab);
        QCOMPARE(lab->circuit().E, circuit.E);
        QCOMPARE(lab->circuit().alpha, circuit.alpha);
        QCOMPARE(lab->circuit().Vz, circuit.Vz);
        // Its box of starting points names where the case comes from.
        auto *presets = lab->findChild<QComboBox *>(u"Presets"_s);
        QCOMPARE(presets->placeholderText(), u"Exercice 1 de la série"_s);
        QCOMPARE(presets->accessibleName(), u"Point de départ : Exercice 1 de la série"_s);
        QVERIFY(QTest::qWaitForWindowActive(lab));
        lab->close();
        QTRY_VERIFY(QApplication::activeWindow() == practice);
        QVERIFY(lesson.classroom->practice());
    }

    // The series and its score are kept for the next run; a kept series that
    // makes no sense is as if none were kept.
    void theSeriesIsKept() {
        QByteArray kept;
        {
            Lesson lesson;
            exercises::Practice *practice = openOn(lesson, 21);
            answer(practice);
            QTest::keyClick(firstField(practice), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(practice->progress().position, 1);
            kept = lesson.settings.value(u"exercices/serie"_s).toString().toUtf8();
        }
        QCOMPARE(kept, QByteArray("tout 21 1 1 1"));
        for (const char *stored :
             {"tout 21 1 1 1", "tout 21 12 1 1", "9 21 1 1 1", "tout 21 1 2 1", "n'importe quoi"}) {
            Lesson next;
            next.settings.setValue(u"exercices/serie"_s, QString::fromUtf8(stored));
            next.classroom->openPractice();
            exercises::Practice *practice = next.classroom->practice();
            QVERIFY(practice);
            const bool valid = stored == kept;
            QCOMPARE(practice->scoreText(), valid ? u"1 réussis sur 1"_s : u"0 réussis sur 0"_s);
            QCOMPARE(practice->progress().position, valid ? 1 : 0);
        }
    }
};

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
