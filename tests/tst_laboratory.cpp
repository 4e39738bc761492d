// The laboratory as the learner and the teacher meet it: opened from any page
// and closed back to the page as it was left, its values under the hands,
// the verdict and the figures, the drawing step by step, the exports, and
// what a screen reader is told.

#include "support/CourseDriver.h"
#include "support/Lesson.h"

#include "app/Classroom.h"
#include "app/CommandLine.h"
#include "app/Language.h"
#include "exercises/Practice.h"
#include "lab/Export.h"
#include "lab/LabTexts.h"
#include "lab/Laboratory.h"
#include "lab/Oscillogram.h"
#include "lab/Schematic.h"
#include "lab/ValueControl.h"
#include "lab/model/Presets.h"
#include "pages/Demag.h"
#include "pages/Incomp.h"
#include "palette/Palette.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Button.h"
#include "toolkit/HostWindow.h"
#include "toolkit/Timer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using shell::PageId;
using namespace Qt::StringLiterals;
using namespace pages;

namespace {

// The cells of one line of a CSV file separated by \a separator, its quoted
// cells unquoted (a quote doubled inside them is one quote).
QStringList csvCells(const QString &line, QChar separator = u';') {
    QStringList cells(1);
    bool quoted = false;
    for (qsizetype n = 0; n < line.size(); ++n) {
        const QChar c = line.at(n);
        if (c == u'"' && quoted && n + 1 < line.size() && line.at(n + 1) == u'"')
            cells.last() += line.at(++n);
        else if (c == u'"')
            quoted = !quoted;
        else if (c == separator && !quoted)
            cells << QString();
        else
            cells.last() += c;
    }
    return cells;
}

// The laboratory opened by the classroom, once it is the active window.
lab::Laboratory *openLaboratory(Lesson &lesson) {
    lesson.classroom->openLaboratory();
    lab::Laboratory *lab = lesson.classroom->laboratory();
    if (lab && !QTest::qWaitForWindowActive(lab))
        qWarning("the laboratory did not become the active window");
    return lab;
}

// The Alt letters that more than one control of \a window uses, each with
// the texts of those controls.
QStringList sharedAltLetters(const QWidget *window) {
    QMap<QString, QStringList> users;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        QString text;
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            text = b->text();
        else if (const auto *l = qobject_cast<const QLabel *>(w); l && l->buddy())
            text = l->text();
        else if (const auto *g = qobject_cast<const QGroupBox *>(w))
            text = g->title();
        const QKeySequence letter = QKeySequence::mnemonic(text);
        if (!letter.isEmpty())
            users[letter.toString()] << text;
    }
    QStringList shared;
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        if (it.value().size() > 1)
            shared << it.key() + u": "_s + it.value().join(u", "_s);
    return shared;
}

tk::Timer *running(Incomp &incomp) {
    for (tk::Timer *timer : incomp.Timer)
        if (timer->isEnabled())
            return timer;
    return nullptr;
}

QPushButton *labButton(lab::Laboratory *lab, const QString &name) {
    auto *button = lab->findChild<QPushButton *>(name);
    if (!button)
        qWarning("the laboratory has no button %s", qPrintable(name));
    return button;
}

// The time axis of a grabbed oscillogram, read from its pixels: the lowest
// row with a black line across most of the picture, and where it starts and ends.
struct Axis {
    int y = -1;
    int left = 0;
    int right = 0;
};
Axis timeAxis(const QImage &image) {
    for (int y = image.height() - 1; y >= 0; --y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = image.pixel(x, y) == palette::Black.rgb() ? run + 1 : 0;
            if (run > image.width() / 2) {
                const int left = x - run + 1;
                while (x + 1 < image.width() && image.pixel(x + 1, y) == palette::Black.rgb())
                    ++x;
                return {y, left, x};
            }
        }
    }
    return {};
}

// The pixels of \a image exactly of \a colour, right of \a from.
int pixelsOf(const QImage &image, const QColor &colour, int from) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    return count;
}

} // namespace

class LaboratoryTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { tk::accessibility::install(); }

    // Opened in the middle of Incomp's animation and closed each way, the
    // laboratory gives back the page as it was: the same drawing, the same
    // focus, the animation going on from where it stopped; the course's
    // window waits behind it, as behind a dialog.
    void closingGivesThePageBack_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Échap") << u"escape"_s;
        QTest::newRow("bouton") << u"button"_s;
        QTest::newRow("fermeture de la fenêtre") << u"close"_s;
        QTest::newRow("Ctrl+L de nouveau") << u"ctrl-l"_s;
    }
    void closingGivesThePageBack() {
        QFETCH(QString, how);
        Lesson lesson;
        lesson.driver.walkTo(PageId::Incomp);
        Incomp &incomp = lesson.driver.page<Incomp>();
        CourseDriver::click(incomp.Suite);
        tk::Timer *timer = running(incomp);
        QVERIFY(timer);
        for (int i = 0; i < 30; ++i)
            timer->fire();
        const QImage before = incomp.grab().toImage();
        QWidget *focus = QApplication::focusWidget();

        lesson.driver.key(Qt::Key_L); // a letter alone is not the laboratory
        QVERIFY(!lesson.classroom->laboratory());
        QTest::keyClick(lesson.driver.visiblePage(), Qt::Key_L, Qt::ControlModifier);
        lab::Laboratory *lab = lesson.classroom->laboratory();
        QVERIFY(lab);
        QVERIFY(QTest::qWaitForWindowActive(lab));
        QVERIFY(!timer->fire()); // the page waits
        QTest::qWait(250);

        if (how == u"escape")
            QTest::keyClick(lab->findChild<QDoubleSpinBox *>(), Qt::Key_Escape);
        else if (how == u"button")
            QTest::mouseClick(labButton(lab, u"Fermer"_s), Qt::LeftButton);
        else if (how == u"close")
            QVERIFY(!lab->close()); // hidden, not destroyed: its values stay
        else
            QTest::keyClick(lab->findChild<QDoubleSpinBox *>(), Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(!lab->isVisible());
        QVERIFY(!lesson.classroom->laboratory());
        QCOMPARE(lesson.driver.visiblePages(), names({"Incomp"}));
        QCOMPARE(incomp.grab().toImage(), before);
        QCOMPARE(QApplication::focusWidget(), focus);
        QCOMPARE(running(incomp), timer);
        QVERIFY(timer->fire()); // and goes on
    }

    // While the laboratory is open, the course's window waits behind it as
    // behind a dialog: a click on one of its buttons goes nowhere.
    void theCourseWaitsBehind() {
        Lesson lesson;
        lesson.driver.walkTo(PageId::Demag);
        Demag &demag = lesson.driver.page<Demag>();
        QVERIFY(demag.BPKf->isVisible());
        QVERIFY(openLaboratory(lesson));
        const int beeps = lesson.driver.beeps();
        CourseDriver::clickAt(&demag, demag.BPKf->mapTo(&demag, demag.BPKf->rect().center()));
        QCOMPARE(lesson.driver.beeps(), beeps);
        QVERIFY(demag.BPKf->isVisible());
        lesson.classroom->laboratory()->close();
        CourseDriver::clickAt(&demag, demag.BPKf->mapTo(&demag, demag.BPKf->rect().center()));
        QCOMPARE(lesson.driver.beeps(), beeps + 1);
        QVERIFY(!demag.BPKf->isVisible());
    }

    // A pause the teacher asked for stays after the laboratory; P in the
    // laboratory is nothing of the course's.
    void theTeachersPauseOutlivesTheLaboratory() {
        Lesson lesson;
        lesson.driver.walkTo(PageId::Incomp);
        CourseDriver::click(lesson.driver.page<Incomp>().Suite);
        lesson.driver.key(Qt::Key_P);
        QVERIFY(lesson.classroom->isPaused());
        lab::Laboratory *lab = openLaboratory(lesson);
        QVERIFY(lab);
        QTest::keyClick(lab->findChild<QPushButton *>(u"Tracer"_s), Qt::Key_P);
        QVERIFY(lesson.classroom->isPaused());
        lab->close();
        QVERIFY(lesson.classroom->isPaused());
        QCOMPARE(lesson.driver.page<Incomp>().mark(), u"Pause"_s);
    }

    // The list of pages offers the laboratory after the thirteenth page; the
    // command line and a later start open it too; the course never shows it unasked.
    void theWaysIn() {
        Lesson lesson;
        lesson.driver.walkTo(PageId::Convent);
        QVERIFY(!lesson.classroom->laboratory());
        QTest::keyClick(lesson.driver.visiblePage(), Qt::Key_G, Qt::ControlModifier);
        QDialog *list = lesson.classroom->openDialog();
        QVERIFY(list);
        auto *pages = list->findChild<QListWidget *>(u"Pages"_s);
        QCOMPARE(pages->count(), shell::PageCount + 1);
        QCOMPARE(pages->item(shell::PageCount - 1)->text(), u"Laboratoire"_s);
        pages->setCurrentRow(shell::PageCount - 1);
        QTest::keyClick(pages, Qt::Key_Return);
        QTRY_VERIFY(lesson.classroom->laboratory());
        QCOMPARE(lesson.driver.visiblePages(), names({"Convent"}));
        lesson.classroom->laboratory()->close();

        const app::CommandLine line = app::parseCommandLine({u"--labo"_s});
        QCOMPARE(line.action, app::CommandLine::Action::Run);
        QVERIFY(line.laboratory);
        QVERIFY(app::forwardedOptions(line).contains(u"--labo"_s));
        lesson.classroom->take(line);
        QVERIFY(lesson.classroom->laboratory());
        lesson.classroom->laboratory()->close();

        // --labo FICHIER: the case it holds, or the command line refused with why
        QTemporaryDir folder;
        const QString path = folder.filePath(u"cas.txt"_s);
        const auto writeCase = [&path](const QByteArray &text) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
        };
        writeCase("cas = Incomp\nE = 12,5 V\n");
        for (const QStringList &arguments :
             {QStringList{u"--labo"_s, path}, QStringList{u"--labo="_s + path}}) {
            const app::CommandLine withCase = app::parseCommandLine(arguments);
            QCOMPARE(withCase.action, app::CommandLine::Action::Run);
            QCOMPARE(withCase.laboratoryCase, QFileInfo(path).absoluteFilePath());
            QVERIFY(
                app::forwardedOptions(withCase).contains(u"--labo="_s + withCase.laboratoryCase));
        }
        // a following option is not a file
        const app::CommandLine thenPage = app::parseCommandLine({u"--labo"_s, u"--page"_s, u"3"_s});
        QCOMPARE(thenPage.action, app::CommandLine::Action::Run);
        QVERIFY(thenPage.laboratory && thenPage.laboratoryCase.isEmpty());
        lesson.classroom->take(app::parseCommandLine({u"--labo"_s, path}));
        QVERIFY(lesson.classroom->laboratory());
        QCOMPARE(lesson.classroom->laboratory()->circuit().E, 12.5);
        QCOMPARE(lesson.classroom->laboratory()->circuit().T, 20.0); // the rest is Incomp's
        writeCase("cas = Incomp\nE = 150 V\n");
        const app::CommandLine refused = app::parseCommandLine({u"--labo"_s, path});
        QCOMPARE(refused.action, app::CommandLine::Action::Error);
        QVERIFY2(refused.error.contains(u"ligne 2"_s), qPrintable(refused.error));
        QCOMPARE(app::parseCommandLine({u"--labo"_s, folder.filePath(u"absent.txt"_s)}).action,
                 app::CommandLine::Action::Error);
        QCOMPARE(app::parseCommandLine({u"--labo="_s}).action, app::CommandLine::Action::Error);
        QVERIFY(app::usage().contains(u"--labo"_s));
        QVERIFY(app::Classroom::helpText().contains(u"Ctrl+L"_s));
    }

    // The laboratory follows the course's scale, contrast and silence.
    void itFollowsTheClassroom() {
        Lesson lesson;
        lesson.driver.walkTo(PageId::Demag);
        lab::Laboratory *lab = openLaboratory(lesson);
        QVERIFY(lab);
        const int small = lab->font().pixelSize();
        QTest::keyClick(lab->findChild<QPushButton *>(u"Tracer"_s), Qt::Key_Plus,
                        Qt::ControlModifier);
        QCOMPARE(lesson.classroom->scale(), 1.25);
        QVERIFY2(lab->font().pixelSize() > small, qPrintable(QString::number(small)));
        // At 300 % too: its least size fits this screen (3840 × 2160), and
        // the window is no larger than the screen.
        lesson.classroom->setScale(3);
        QCOMPARE(lab->shownZoom(), 3.0);
        QCOMPARE(lab->font().pixelSize(), 39); // 13 px × 3
        QVERIFY(lab->screen()->availableGeometry().contains(lab->frameGeometry()));
        // and so do its dialogs, shown as it is
        bool dialogSeen = false;
        QTimer::singleShot(0, lab, [lab, &dialogSeen] {
            auto *dialog = lab->findChild<QDialog *>(u"Fichier"_s);
            QVERIFY(dialog);
            dialogSeen = true;
            QCOMPARE(dialog->font().pixelSize(), 39);
            dialog->reject();
        });
        QTest::keyClick(lab->findChild<QPushButton *>(u"Tracer"_s), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(dialogSeen);
        lesson.classroom->setScale(1.25);
        // F11 is the laboratory's own: the course's window waits as it was.
        QTest::keyClick(lab->findChild<QPushButton *>(u"Tracer"_s), Qt::Key_F11);
        QVERIFY(lab->isFullScreen());
        QVERIFY(!lesson.driver.course().session().appearance().fullScreen());
        QTest::keyClick(lab->findChild<QPushButton *>(u"Tracer"_s), Qt::Key_F11);
        QVERIFY(!lab->isFullScreen());

        lab->choosePreset(lab::presetOf("Incomp"));
        const QImage course = lab->oscillogram()->image(1);
        QTest::keyClick(lab->findChild<QPushButton *>(u"Tracer"_s), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(lesson.classroom->isPaused()); // still waiting for the learner
        const QImage contrast = lab->oscillogram()->image(1);
        QVERIFY(contrast != course);
        // The flux's light green is darkened.
        int lime = 0;
        for (int y = 0; y < contrast.height(); ++y)
            for (int x = 0; x < contrast.width(); ++x)
                lime += contrast.pixel(x, y) == palette::Lime.rgb();
        QCOMPARE(lime, 0);

        lesson.driver.resetBeeps();
        QTest::mouseClick(labButton(lab, u"ToutTracer"_s), Qt::LeftButton);
        QCOMPARE(lesson.driver.beeps(), 1);
        QTest::keyClick(lab->findChild<QPushButton *>(u"Tracer"_s), Qt::Key_M, Qt::ControlModifier);
        QTest::mouseClick(labButton(lab, u"ToutTracer"_s), Qt::LeftButton);
        QCOMPARE(lesson.driver.beeps(), 1);
    }

    // A slider and its field say the same value; typed values take the
    // French comma and stay within their bounds; what does not take part
    // in the circuit cannot be set.
    void valuesUnderTheHands() {
        CourseDriver driver;
        lab::Laboratory lab(driver.course().session());
        lab.choosePreset(lab::presetOf("Incomp"));
        lab::ValueControl *e = lab.control(lab::Value::E);
        QTest::keyClick(e->slider(), Qt::Key_Right);
        QCOMPARE(lab.circuit().E, 10.5);
        QCOMPARE(e->field()->value(), 10.5);
        QCOMPARE(e->field()->text(), u"10,5 V"_s);

        QDoubleSpinBox *field = lab.control(lab::Value::Vz)->field();
        field->selectAll();
        QTest::keyClicks(field, u"2,5"_s);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(lab.circuit().Vz, 2.5);
        field->setValue(1e6);
        QCOMPARE(lab.circuit().Vz, lab::bound(lab::Value::Vz).max);

        // A logarithmic slider and its field agree at both ends and between.
        lab::ValueControl *l = lab.control(lab::Value::L);
        for (double x : {0.01, 1.0, 17.0, 100.0})
            QVERIFY2(std::abs(l->valueAt(l->positionOf(x)) - x) / x < 0.01,
                     qPrintable(QString::number(x)));
        l->slider()->setValue(l->slider()->maximum());
        QCOMPARE(lab.circuit().L, 100.0);

        lab.findChild<QRadioButton *>(u"DiodeSeule"_s)->click();
        QCOMPARE(lab.circuit().demag, lab::Demagnetisation::Diode);
        QVERIFY(!lab.control(lab::Value::Vz)->slider()->isEnabled());
        QVERIFY(!lab.control(lab::Value::R_load)->field()->isEnabled());
        lab.findChild<QCheckBox *>(u"Charge"_s)->click();
        QVERIFY(lab.circuit().loaded);
        QVERIFY(lab.control(lab::Value::R_load)->field()->isEnabled());
    }

    // What the learner types is the value used: either decimal mark, the
    // unit or none; beyond a bound, the bound, said next to the values; finer
    // than the field, rounded, and said; not a number, the value kept, and
    // said. From Incomp: E = 10 V, T = 20 µs, alpha = 0,50, L = 1 mH.
    void typedValuesAreTheValuesUsed_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("used");
        QTest::addColumn<QString>("said");
        using lab::Value;
        QTest::newRow("point") << int(Value::T) << u"12.5"_s << 12.5 << QString();
        QTest::newRow("comma") << int(Value::T) << u"12,5"_s << 12.5 << QString();
        QTest::newRow("with its unit") << int(Value::T) << u"12,5 µs"_s << 12.5 << QString();
        QTest::newRow("below one") << int(Value::L) << u"0.5"_s << 0.5 << QString();
        QTest::newRow("alpha") << int(Value::Alpha) << u"0.75"_s << 0.75 << QString();
        QTest::newRow("above its bound")
            << int(Value::E) << u"150"_s << 100.0
            << u"E : 150 V dépasse la plus grande valeur ; E ramené à 100,0 V."_s;
        QTest::newRow("negative")
            << int(Value::E) << u"-5"_s << 1.0
            << u"E : -5 V est sous la plus petite valeur ; E ramené à 1,0 V."_s;
        QTest::newRow("exponent")
            << int(Value::E) << u"1e9"_s << 100.0
            << u"E : 1e9 V dépasse la plus grande valeur ; E ramené à 100,0 V."_s;
        QTest::newRow("finer than the field")
            << int(Value::T) << u"12,53"_s << 12.5 << u"T : 12,53 µs arrondi à 12,5 µs."_s;
        QTest::newRow("not a number") << int(Value::E) << u"."_s << 10.0
                                      << u"E : « . » n'est pas un nombre ; E reste à 10,0 V."_s;
        QTest::newRow("letters refused") << int(Value::E) << u"abc"_s << 10.0 << QString();
    }
    void typedValuesAreTheValuesUsed() {
        QFETCH(int, value);
        QFETCH(QString, typed);
        QFETCH(double, used);
        QFETCH(QString, said);
        for (const bool enter : {true, false}) {
            Lesson lesson;
            lab::Laboratory *lab = openLaboratory(lesson);
            lab->choosePreset(lab::presetOf("Incomp"));
            QDoubleSpinBox *field = lab->control(lab::Value(value))->field();
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, typed);
            QCOMPARE(lab::get(lab->circuit(), lab::Value(value)),
                     lab::get(lab::presets()[lab::presetOf("Incomp")].circuit, lab::Value(value)));
            if (enter) // taken on Enter, or on leaving the field
                QTest::keyClick(field, Qt::Key_Return);
            else
                lab->control(lab::Value::Periods)->field()->setFocus();
            QCOMPARE(lab::get(lab->circuit(), lab::Value(value)), used);
            QCOMPARE(field->value(), used);
            QCOMPARE(lab->findChild<QLabel *>(u"Correction"_s)->text(), said);
            if (!said.isEmpty())
                QTRY_VERIFY2(lab->findChild<tk::Announcer *>()->message().endsWith(said),
                             qPrintable(lab->findChild<tk::Announcer *>()->message()));
        }
    }

    // Ctrl+L opens on the case of the page the learner is on, or of the
    // nearest page that has one; a case changed by hand says so, and opens
    // again as it was left from a page of the same case.
    void opensOnThePagesCase_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("preset");
        QTest::newRow("Fonction") << int(PageId::Fonction) << u"Fonctionnement à vide"_s;
        QTest::newRow("Vide") << int(PageId::Vide) << u"Fonctionnement à vide"_s;
        QTest::newRow("Produit") << int(PageId::Produit) << u"Fonctionnement à vide"_s;
        QTest::newRow("PasSat") << int(PageId::PasSat) << u"Démagnétisation par la diode D"_s;
        QTest::newRow("Demag") << int(PageId::Demag) << u"Démagnétisation par la diode D"_s;
        QTest::newRow("Incomp") << int(PageId::Incomp) << u"Démagnétisation incomplète"_s;
        QTest::newRow("RappCyc") << int(PageId::RappCyc) << u"Rapport cyclique 1/2 : Vd + Vz > E"_s;
        QTest::newRow("Variat") << int(PageId::Variat) << u"Commande des thyristors (IT249)"_s;
        QTest::newRow("FinProg") << int(PageId::FinProg) << u"Commande des thyristors (IT249)"_s;
    }
    void opensOnThePagesCase() {
        QFETCH(int, page);
        QFETCH(QString, preset);
        Lesson lesson;
        lesson.driver.walkTo(PageId(page));
        lab::Laboratory *lab = openLaboratory(lesson);
        auto *presets = lab->findChild<QComboBox *>(u"Presets"_s);
        QCOMPARE(presets->currentText(), preset);
        const double e = lab->circuit().E;
        QTest::keyClick(lab->control(lab::Value::E)->slider(), Qt::Key_PageUp);
        QCOMPARE(presets->currentText(), preset + u" (modifié)"_s);
        lab->close();
        QTRY_VERIFY(!lesson.classroom->laboratory());
        lab = openLaboratory(lesson);
        QCOMPARE(presets->currentText(), preset + u" (modifié)"_s);
        QVERIFY(lab->circuit().E > e);
        // Set back by hand, it is the case again.
        lab->control(lab::Value::E)->field()->setValue(e);
        QCOMPARE(lab->circuit().E, e);
        QCOMPARE(presets->currentText(), preset);
    }

    // Heard as well as seen: on arrival the case, its verdict and the
    // window's layout; after a change, the figures that moved; Ctrl+I, the
    // details; while it draws, the saturation as it is reached, and what the
    // oscillograms show once whole.
    void heardAsItChanges() {
        Lesson lesson;
        lesson.driver.walkTo(PageId::Incomp);
        lab::Laboratory *lab = openLaboratory(lesson);
        auto *announcer = lab->findChild<tk::Announcer *>();
        QTRY_VERIFY2(announcer->message().startsWith(
                         u"Laboratoire, cas : Démagnétisation incomplète. Saturation à la "
                         u"période 3, à t = 46,5 µs. À gauche le circuit"_s),
                     qPrintable(announcer->message()));
        // T from 20 to 16 µs: 80 V·µs a pulse, back through 5 V in 16 µs
        // instead of 20; the peaks stay at the saturating current.
        QTest::qWait(50);
        lab->control(lab::Value::T)->field()->setValue(16);
        QTRY_VERIFY2(announcer->message().contains(u"démagnétisation en 16,0 µs, en baisse"_s),
                     qPrintable(announcer->message()));
        QVERIFY(!announcer->message().contains(u"crête"_s));
        lab->choosePreset(lab::presetOf("RappCyc"));
        QTest::qWait(50);
        lab->control(lab::Value::E)->field()->setValue(11);
        // 110 V·µs into 1 mH: i1 from 100 to 110 mA.
        QTRY_VERIFY2(announcer->message().contains(u"i1 crête 110 mA, en hausse"_s),
                     qPrintable(announcer->message()));
        QTest::qWait(50);
        QTest::keyClick(lab->control(lab::Value::E)->slider(), Qt::Key_I, Qt::ControlModifier);
        QTRY_VERIFY2(announcer->message().contains(u"E × t d'une impulsion : 11,0 V × 10,0 µs"_s),
                     qPrintable(announcer->message()));

        lab->choosePreset(lab::presetOf("Incomp"));
        lab->play();
        lab->togglePause();
        while (lab->shownUntil() < 47)
            lab->step();
        QTRY_VERIFY2(announcer->message().contains(u"Saturation à t = 46,5 µs."_s),
                     qPrintable(announcer->message()));
        while (lab->shownUntil() < lab->simulation().duration())
            lab->step();
        QTRY_VERIFY2(announcer->message().contains(u"Oscillogrammes sur 4 période"_s),
                     qPrintable(announcer->message()));
    }

    // Réinitialiser, Ctrl+Z and Ctrl+Shift+Z: the learner's changes taken
    // back and given again, in the fields and the verdict.
    void resetUndoRedo() {
        Lesson lesson;
        lesson.driver.walkTo(PageId::Incomp);
        lab::Laboratory *lab = openLaboratory(lesson);
        QSlider *e = lab->control(lab::Value::E)->slider();
        e->setFocus();
        QTest::keyClick(e, Qt::Key_PageUp);
        QTest::keyClick(e, Qt::Key_PageUp);
        QCOMPARE(lab->circuit().E, 20.0);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(lab->circuit().E, 10.0); // one value moved: one change
        QCOMPARE(lab->control(lab::Value::E)->text(), u"10,0 V"_s);
        QCOMPARE(lab->verdictText(), u"Saturation à la période 3, à t = 46,5 µs"_s);
        QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(lab->circuit().E, 20.0);
        lab->findChild<QRadioButton *>(u"DiodeSeule"_s)->click();
        QTest::mouseClick(labButton(lab, u"Reinitialiser"_s), Qt::LeftButton);
        QCOMPARE(lab->circuit(), lab::clamped(lab::presets()[lab::presetOf("Incomp")].circuit));
        QVERIFY(lab->findChild<QRadioButton *>(u"DiodeZener"_s)->isChecked());
        QCOMPARE(lab->findChild<QComboBox *>(u"Presets"_s)->currentText(),
                 u"Démagnétisation incomplète"_s);
    }

    // A case saved to a file and opened again; a file that is not a case
    // is refused with why, and the values stay; the last case comes back
    // at the next run, on its page.
    void casesKept() {
        QTemporaryDir folder;
        QByteArray kept;
        {
            Lesson lesson;
            lesson.driver.walkTo(PageId::RappCyc);
            lab::Laboratory *lab = openLaboratory(lesson);
            lab->control(lab::Value::Vz)->field()->setValue(6.5);
            const QString path = folder.filePath(u"cas.txt"_s);
            QVERIFY(lab->saveCase(path));
            lab->choosePreset(lab::presetOf("Applic"));
            QVERIFY(lab->openCase(path));
            QCOMPARE(lab->circuit().Vz, 6.5);
            QCOMPARE(lab->findChild<QComboBox *>(u"Presets"_s)->currentText(),
                     u"Rapport cyclique 1/2 : Vd + Vz > E (modifié)"_s);

            QFile bad(folder.filePath(u"faux.txt"_s));
            QVERIFY(bad.open(QIODevice::WriteOnly));
            bad.write("cas = RappCyc\nE = 150 V\n");
            bad.close();
            QVERIFY(!lab->openCase(bad.fileName()));
            QVERIFY(!lab->openCase(folder.filePath(u"absent.txt"_s)));
            QCOMPARE(lab->circuit().Vz, 6.5);
            const QString said = lab->findChild<QLabel *>(u"Etat"_s)->text();
            QVERIFY2(said.contains(u"n'est pas ouvert : "_s) &&
                         said.endsWith(u"Les valeurs restent."_s),
                     qPrintable(said));
            QVERIFY(!lab->openCase(bad.fileName()));
            QCOMPARE(lab->findChild<QLabel *>(u"Etat"_s)->text(),
                     u"« "_s + QDir::toNativeSeparators(bad.fileName()) +
                         u" » n'est pas ouvert : ligne 2 : « E » doit rester entre 1,0 et 100,0 V. "
                         u"Les valeurs restent."_s);
            lab->close();
            QTRY_VERIFY(!lesson.classroom->laboratory());
            kept = lesson.settings.value(u"labo/cas"_s).toString().toUtf8();
        }
        QVERIFY(kept.contains("cas = RappCyc"));
        Lesson next;
        next.settings.setValue(u"labo/cas"_s, QString::fromUtf8(kept));
        next.driver.walkTo(PageId::RappCyc);
        lab::Laboratory *lab = openLaboratory(next);
        QCOMPARE(lab->circuit().Vz, 6.5);
    }

    // No two controls of one window share an Alt letter: the laboratory
    // (its Pause button under both its names), the exercises (with a yes or
    // no question), the help and the list of pages.
    void oneAltLetterPerControl_data() {
        QTest::addColumn<int>("language");
        for (const app::Language language : app::Languages)
            QTest::newRow(qPrintable(app::code(language))) << int(language);
    }
    void oneAltLetterPerControl() {
        QFETCH(int, language);
        app::speak(app::Language(language));
        const auto french = qScopeGuard([] { app::speak(app::Language::French); });
        Lesson lesson;
        lab::Laboratory *lab = openLaboratory(lesson);
        QCOMPARE(sharedAltLetters(lab), QStringList());
        QTest::mouseClick(labButton(lab, u"Tracer"_s), Qt::LeftButton);
        QTest::mouseClick(labButton(lab, u"Pause"_s), Qt::LeftButton);
        QVERIFY(labButton(lab, u"Pause"_s)->text().contains(u'&'));
        QCOMPARE(sharedAltLetters(lab), QStringList());
        lab->close();
        lesson.classroom->openPractice(app::Classroom::NewSeries{exercises::Topic::VoltSeconds, 1});
        QVERIFY(lesson.classroom->practice());
        QVERIFY(lesson.classroom->practice()->exercise().questions.back().yesNo);
        QCOMPARE(sharedAltLetters(lesson.classroom->practice()), QStringList());
        lesson.classroom->practice()->close();
        lesson.classroom->showHelp();
        QVERIFY(lesson.classroom->openDialog());
        QCOMPARE(sharedAltLetters(lesson.classroom->openDialog()), QStringList());
        lesson.classroom->openDialog()->reject();
        QTRY_VERIFY(!lesson.classroom->openDialog());
        lesson.classroom->showPageList();
        QVERIFY(lesson.classroom->openDialog());
        QCOMPARE(sharedAltLetters(lesson.classroom->openDialog()), QStringList());
    }

    // Escape while typing gives the value back; a second one closes the
    // laboratory.
    void escapeGivesTheValueBackThenCloses() {
        Lesson lesson;
        lab::Laboratory *lab = openLaboratory(lesson);
        QVERIFY(QTest::qWaitForWindowActive(lab));
        lab->choosePreset(lab::presetOf("Incomp"));
        QDoubleSpinBox *field = lab->control(lab::Value::E)->field();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, u"15"_s);
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(lab->isVisible());
        QCOMPARE(field->text(), u"10,0 V"_s);
        QCOMPARE(lab->circuit().E, 10.0);
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(!lab->isVisible());
        QCOMPARE(lab->circuit().E, 10.0);
    }

    // A screen reader reads a slider's value with its unit, not its
    // position; PageUp and PageDown go to round values, on the slider and in
    // the field; Home and End move in the field's text.
    void slidersAndFieldsUnderTheKeys() {
        CourseDriver driver;
        lab::Laboratory lab(driver.course().session());
        lab.choosePreset(lab::presetOf("Incomp"));
        lab::ValueControl *e = lab.control(lab::Value::E);
        QAccessibleInterface *slider = QAccessible::queryAccessibleInterface(e->slider());
        QVERIFY(slider && slider->valueInterface());
        QCOMPARE(slider->text(QAccessible::Value), u"10,0 V"_s);
        QCOMPARE(slider->valueInterface()->currentValue().toDouble(), 10.0);
        QCOMPARE(slider->valueInterface()->maximumValue().toDouble(), 100.0);
        QTest::keyClick(e->slider(), Qt::Key_PageUp);
        QCOMPARE(lab.circuit().E, 15.0);
        QCOMPARE(slider->text(QAccessible::Value), u"15,0 V"_s);
        QTest::keyClick(e->slider(), Qt::Key_PageDown);
        QTest::keyClick(e->slider(), Qt::Key_PageDown);
        QCOMPARE(lab.circuit().E, 5.0);
        QDoubleSpinBox *t = lab.control(lab::Value::T)->field();
        QTest::keyClick(t, Qt::Key_PageUp);
        QCOMPARE(lab.circuit().T, 50.0);
        QCOMPARE(lab.control(lab::Value::T)->slider()->value(),
                 lab.control(lab::Value::T)->positionOf(50));
        QTest::keyClick(t, Qt::Key_PageDown);
        QCOMPARE(lab.circuit().T, 20.0);
        // Home, then a digit: at the start of the text.
        t->setFocus();
        QTest::keyClick(t, Qt::Key_Home);
        QTest::keyClicks(t, u"1"_s);
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(lab.circuit().T, 120.0);
    }

    // A screen reader finds the window's areas as named groups, and hears
    // each box's value with its name as it lands on it.
    void areasAndBoxesForAScreenReader() {
        CourseDriver driver;
        lab::Laboratory lab(driver.course().session());
        QStringList groups;
        for (QWidget *w : lab.findChildren<QWidget *>()) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            if (a && a->role() == QAccessible::Grouping)
                groups << a->text(QAccessible::Name);
        }
        QCOMPARE(groups,
                 QStringList({u"Le circuit et ses valeurs"_s, u"Les oscillogrammes et leur tracé"_s,
                              u"Le verdict, pourquoi, les chiffres"_s, u"Les exports"_s}));
        // and the areas leave its least size as small as it was: whole on a
        // 1366 × 768 screen under a panel of 48 pixels and a frame (at most
        // 1366 × 690 pixels), at 100 % and at 125 %
        for (double zoom : {1.0, 1.25}) {
            driver.course().session().appearance().setZoom(zoom);
            lab.applyAppearance();
            const QSize least = lab.minimumSizeHint();
            QVERIFY2(
                least.width() <= 1366 && least.height() <= 690,
                qPrintable(u"%1 × %2 at %3"_s.arg(least.width()).arg(least.height()).arg(zoom)));
        }
        auto *presets = lab.findChild<QComboBox *>(u"Presets"_s);
        auto *speed = lab.findChild<QComboBox *>(u"Vitesse"_s);
        lab.choosePreset(lab::presetOf("RappCyc"));
        QCOMPARE(presets->accessibleName(),
                 u"Point de départ : Rapport cyclique 1/2 : Vd + Vz > E"_s);
        lab.setCircuit(
            [&] {
                lab::Circuit c = lab.circuit();
                c.E = 12;
                return c;
            }(),
            lab.bench().preset());
        QVERIFY2(presets->accessibleName().endsWith(u"(modifié)"_s),
                 qPrintable(presets->accessibleName()));
        QCOMPARE(speed->accessibleName(), u"Vitesse du tracé : × 1, celle du cours"_s);
        speed->setCurrentIndex(1);
        QCOMPARE(speed->accessibleName(), u"Vitesse du tracé : "_s + speed->currentText());
    }

    // Each preset is its page's case, and breaking it on purpose tells the
    // course's story: the verdict and the figures change with it.
    void presetsAndTheirStory() {
        CourseDriver driver;
        lab::Laboratory lab(driver.course().session());
        lab.choosePreset(lab::presetOf("Incomp"));
        QCOMPARE(lab.verdictText(), u"Saturation à la période 3, à t = 46,5 µs"_s);
        QVERIFY(lab.oscillogram()->accessibleDescription().contains(u"troisième période"_s));
        QVERIFY(lab.figuresText().contains(u"Rapport cyclique maximal : αmax = (Vd + Vz) / (E + "
                                           u"Vd + Vz) = 0,33, pour α = 0,50"_s));

        // Why, with this case's numbers: 100 V·µs in, 50 out at Vd + Vz =
        // 5 V, 50 left, then 100; Vd + Vz must bring 100 back in 10 µs, less
        // what r takes: Vz ≥ 10 - 1 - a hair; α ≤ 5 / 15.
        const QString why = lab.findChild<QLabel *>(u"Pourquoi"_s)->text();
        for (const QString &told :
             {u"Chaque impulsion demande 100 V.µs au noyau, qui en supporte 165."_s,
              u"Flux restant en fin de période : 50, 100 V.µs, soit 50 V.µs de plus à chaque "
              u"période."_s,
              u"à la période 3, à t = 46,5 µs : le noyau sature."_s,
              u"Avec Vz ≥ 9,0 V ou α ≤ 0,33, le noyau se démagnétiserait à chaque période."_s})
            QVERIFY2(why.contains(told), qPrintable(why));

        // One pulse of 100 V × 10 µs against 165 V·µs: no Zener voltage helps.
        lab.control(lab::Value::E)->field()->setValue(100);
        QVERIFY2(
            lab.findChild<QLabel *>(u"Pourquoi"_s)
                ->text()
                .endsWith(
                    u"Une seule impulsion sature le noyau : il faudrait un transformateur d'au moins "_s +
                    lab::texts::number(1000, 0) + u" V.µs, ou une impulsion plus courte."_s),
            qPrintable(lab.findChild<QLabel *>(u"Pourquoi"_s)->text()));

        lab.choosePreset(lab::presetOf("RappCyc"));
        QCOMPARE(lab.verdictText(), u"Démagnétisation complète à chaque période"_s);
        QVERIFY2(lab.findChild<QLabel *>(u"Pourquoi"_s)
                     ->text()
                     .contains(u"Vd + Vz = 13,0 V ramène le courant magnétisant à 0 en 7,7 µs, "
                               u"avant la fin des 10,0 µs où K reste ouvert : α = 0,50 ne "
                               u"dépasse pas αmax = 0,57."_s),
                 qPrintable(lab.findChild<QLabel *>(u"Pourquoi"_s)->text()));
        // Shorten the demagnetisation: a Zener voltage too low.
        lab.control(lab::Value::Vz)->field()->setValue(4);
        QVERIFY(lab.verdictText().startsWith(u"Saturation à la période 3"_s));
        // Or raise the duty cycle past αmax = 13 / 23.
        lab.choosePreset(lab::presetOf("RappCyc"));
        lab.control(lab::Value::Alpha)->field()->setValue(0.6);
        QVERIFY2(lab.verdictText() != u"Démagnétisation complète à chaque période"_s,
                 qPrintable(lab.verdictText()));

        lab.choosePreset(lab::presetOf("Applic"));
        QCOMPARE(lab.verdictText(), u"Démagnétisation complète à chaque période"_s);
        const QString figures = lab.figuresText();
        for (const QString &wanted : {u"15,0 V × 20,0 µs = 300 V.µs, pour 330 V.µs"_s,
                                      u"E + Vd + Vz = 34,0 V"_s, u"i2 = 150 mA par secondaire"_s})
            QVERIFY2(figures.contains(wanted), qPrintable(wanted + u" in "_s + figures));
    }

    // Step by step as the course draws: a step is T / 80 at the course's
    // speed, the circuit follows K, a beep when the core saturates.
    void drawingStepByStep() {
        CourseDriver driver;
        lab::Laboratory lab(driver.course().session());
        lab.choosePreset(lab::presetOf("Incomp"));
        const double duration = lab.simulation().duration();
        QCOMPARE(lab.shownUntil(), duration); // drawn at once after each change
        QCOMPARE(lab.stepLength(), lab.circuit().T / 80);
        lab.play();
        QVERIFY(lab.isPlaying());
        QCOMPARE(lab.shownUntil(), 0.0);
        auto *schematic = lab.findChild<lab::Schematic *>();
        lab.togglePause();
        QVERIFY(!lab.isPlaying());
        lab.step();
        QCOMPARE(lab.shownUntil(), lab.stepLength());
        QCOMPARE(schematic->picture(), art::Picture::ZenKf);
        while (lab.shownUntil() < lab.circuit().alpha * lab.circuit().T + 0.01)
            lab.step();
        QCOMPARE(schematic->picture(), art::Picture::ZenKfo);
        driver.resetBeeps();
        int steps = 0;
        while (lab.shownUntil() < duration && steps < 10000) {
            lab.step();
            ++steps;
        }
        QCOMPARE(lab.shownUntil(), duration);
        QCOMPARE(driver.beeps(), 2); // the two saturations
        lab.findChild<QComboBox *>(u"Vitesse"_s)->setCurrentIndex(1);
        QCOMPARE(lab.stepLength(), lab.circuit().T / 20);
        QTest::mouseClick(labButton(&lab, u"Tracer"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(lab.shownUntil() > 0, 1000);
        // A change of scale or colours leaves the drawing where it is.
        const double drawn = lab.shownUntil();
        lab.applyAppearance();
        QVERIFY(lab.isPlaying());
        QVERIFY(lab.shownUntil() >= drawn && lab.shownUntil() < duration);
        QTest::mouseClick(labButton(&lab, u"ToutTracer"_s), Qt::LeftButton);
        QVERIFY(!lab.isPlaying());
        QCOMPARE(lab.shownUntil(), duration);
    }

    // The exports: PNG and SVG of the oscillograms under the case's title,
    // values and verdict, the samples as CSV for a French spreadsheet, the
    // figures to the clipboard; a file that cannot be written is said, with
    // why, not taken for written.
    void exports() {
        CourseDriver driver;
        lab::Laboratory lab(driver.course().session());
        lab.resize(1000, 700);
        lab.choosePreset(lab::presetOf("ChargeTi"));
        QTemporaryDir folder;
        const QString png = folder.filePath(u"o.png"_s);
        QVERIFY(lab.exportPng(png));
        QImage image(png);
        QCOMPARE(image.width(), lab.oscillogram()->width() * 2);
        QVERIFY(image.height() > lab.oscillogram()->height() * 2);
        const QString svg = folder.filePath(u"o.svg"_s);
        QVERIFY(lab.exportSvg(svg));
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QByteArray svgText = svgFile.readAll();
        QVERIFY(svgText.contains("<svg"));
        QVERIFY(svgText.contains("i2"));
        // (each value in one piece: its blanks do not break; the Greek of
        // "Ω" is a text of its own in SVG)
        for (const QString &told :
             {u"Fonctionnement en charge"_s, u"E\u00a0=\u00a010,0\u00a0V"_s,
              u"R\u00a0=\u00a0100,0\u00a0"_s, u"Démagnétisation complète à chaque période"_s})
            QVERIFY2(svgText.contains(told.toHtmlEscaped().toUtf8()), qPrintable(told));

        const QString csv = folder.filePath(u"o.csv"_s);
        QVERIFY(lab.exportCsv(csv));
        QFile csvFile(csv);
        QVERIFY(csvFile.open(QIODevice::ReadOnly));
        const QByteArray csvBytes = csvFile.readAll();
        QVERIFY(csvBytes.startsWith("\xEF\xBB\xBF")); // UTF-8 said to the spreadsheet
        const QStringList all =
            QString::fromUtf8(csvBytes.mid(3)).split(u"\r\n"_s, Qt::SkipEmptyParts);
        // the case first: its title, a value a line with its unit, the branch, the verdict
        QVERIFY2(csvCells(all.first())
                     .first()
                     .startsWith(u"Transformateur d'impulsions : Fonctionnement en charge"_s),
                 qPrintable(all.first()));
        QCOMPARE(all.filter(QRegularExpression(u"^E;10;V;"_s)).size(), 1);
        QCOMPARE(all.filter(QRegularExpression(u"^R;100;Ω;"_s)).size(), 1);
        QVERIFY(all.contains(u"Démagnétisation par D et Dz"_s));
        QVERIFY(all.contains(u"Démagnétisation complète à chaque période"_s));
        const qsizetype table = all.indexOf(u"temps (µs);\"K (1 fermé, 0 ouvert)\";v1 (V);i1 (A);"
                                            u"i_m (A);flux (V.µs);v2 (V);i2 (A)"_s);
        QVERIFY(table > 0);
        const QStringList rows = all.mid(table);
        QVERIFY(rows.size() > 2 * 200);
        // a round step: T = 20 µs in 200 steps is 0,1 µs, and both sides of K's opening at 10 µs
        QCOMPARE(csvCells(rows.at(2)).first(), u"0,1"_s);
        QCOMPARE(csvCells(rows.at(8)).first(), u"0,7"_s);
        QCOMPARE(rows.filter(QRegularExpression(u"^10;"_s)).size(), 2);
        QCOMPARE(csvCells(rows.last()).first(), u"40"_s);
        const QStringList first = csvCells(rows.at(1));
        QCOMPARE(first.size(), 8);
        QCOMPARE(first.at(0), u"0"_s);
        QCOMPARE(first.at(1), u"1"_s);
        QCOMPARE(first.at(2), u"10"_s);
        // i1 = i_m + m i2 in every row, read back with the decimal comma.
        const QLocale french(QLocale::French);
        for (qsizetype r = 1; r < rows.size(); ++r) {
            const QStringList f = csvCells(rows.at(r));
            QCOMPARE(f.size(), 8);
            const double i1 = french.toDouble(f.at(3)), im = french.toDouble(f.at(4)),
                         i2 = french.toDouble(f.at(7));
            QVERIFY2(std::abs(i1 - (im + i2)) < 1e-6, qPrintable(rows.at(r)));
        }

        const QString nowhere = folder.filePath(u"pas/de/dossier/o.csv"_s);
        QVERIFY(!lab.exportCsv(nowhere));
        QVERIFY(!lab.exportPng(folder.filePath(u"pas/o.png"_s)));
        QVERIFY(!lab.exportSvg(folder.filePath(u"pas/o.svg"_s)));
        const QString failed = lab.findChild<QLabel *>(u"Etat"_s)->text();
        QVERIFY2(failed.startsWith(u"Impossible d'écrire « "_s) && failed.contains(u"» : "_s) &&
                     failed.size() > failed.indexOf(u"» : "_s) + 6,
                 qPrintable(failed));

        lab.copyFigures();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains(u"Verdict : démagnétisation complète à chaque période"_s),
                 qPrintable(copied));
        QVERIFY(copied.contains(u"R = 100,0 Ω (charge de chaque secondaire)"_s));
    }

    // The CSV opened as a teacher opens it: LibreOffice's import with its
    // first settings (in French, commas, semicolons and tabs all separate
    // cells and numbers are French; in English, commas separate and numbers
    // are English; UTF-8 told by the byte order mark), written back with
    // every text cell quoted. The accents and µ are there, each sample is eight
    // numbers equal to the model's, the smallest currents included.
    void csvInSpreadsheet_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("filter"); // the import's settings as the dialog's first ones
        QTest::newRow("fr") << int(app::Language::French) << u"CSV:44/59/9,34,76,1,,1036"_s;
        QTest::newRow("en") << int(app::Language::English) << u"CSV:44,34,76,1,,1033"_s;
    }
    void csvInSpreadsheet() {
        QFETCH(int, language);
        QFETCH(QString, filter);
        app::speak(app::Language(language));
        const auto french = qScopeGuard([] { app::speak(app::Language::French); });
        const QString office = QStandardPaths::findExecutable(u"soffice"_s);
        if (office.isEmpty()) {
            if (qEnvironmentVariable("CI") == u"true"_s)
                QFAIL("LibreOffice is missing: install the Debian package libreoffice-calc-nogui");
            QSKIP("LibreOffice is missing (Debian package libreoffice-calc-nogui)");
        }
        lab::Circuit circuit = lab::presets()[lab::presetOf("Demag")].circuit;
        circuit.E = 1.5; // currents of a few tens of µA, K's voltage 1,5 V
        circuit.L = 100;
        const lab::Simulation simulation(circuit);
        QTemporaryDir folder;
        QFile file(folder.filePath(u"cas.csv"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lab::exports::csv(simulation, u"Démagnétisation, à 1,5 V"_s));
        file.close();
        QProcess calc;
        calc.setWorkingDirectory(folder.path());
        calc.start(office, {u"-env:UserInstallation=file://"_s + folder.filePath(u"profil"_s),
                            u"--headless"_s, u"--infilter="_s + filter, u"--convert-to"_s,
                            u"csv:Text - txt - csv (StarCalc):124,34,76,1,,1033,true"_s,
                            u"--outdir"_s, folder.filePath(u"lu"_s), file.fileName()});
        QVERIFY(calc.waitForFinished(120000));
        QFile read(folder.filePath(u"lu/cas.csv"_s));
        QVERIFY2(read.open(QIODevice::ReadOnly), calc.readAllStandardError().constData());
        const QStringList lines =
            QString::fromUtf8(read.readAll()).split(QRegularExpression(u"\r?\n"_s));
        QCOMPARE(csvCells(lines.at(0), u'|').first(), u"Démagnétisation, à 1,5 V"_s);
        QVERIFY2(lines.at(1).startsWith(u"\"E\"|1.5|\"V\"|"_s), qPrintable(lines.at(1)));
        // The samples' header, in the language spoken.
        const QStringList heads =
            QCoreApplication::translate("lab::Laboratory", "temps (µs);K (1 fermé, 0 ouvert);v1 "
                                                           "(V);i1 (A);i_m (A);flux (V.µs);v2 "
                                                           "(V);i2 (A)")
                .split(u';');
        qsizetype table = 0;
        while (table < lines.size() && !lines.at(table).startsWith(u'"' + heads.at(0) + u"\"|"_s))
            ++table;
        QVERIFY2(table < lines.size() &&
                     lines.at(table).contains(u'"' + heads.at(1) + u"\"|\"v1 (V)\""_s),
                 qPrintable(lines.join(u'\n').left(600)));
        const std::vector<lab::Sample> samples =
            simulation.samplesEvery(lab::exports::csvStep(circuit.T));
        QVERIFY(lines.size() >= table + 1 + qsizetype(samples.size()));
        for (size_t n = 0; n < samples.size(); ++n) {
            const QString &line = lines.at(table + 1 + qsizetype(n));
            QVERIFY2(!line.contains(u'"'), qPrintable(line)); // numbers, not texts
            const QStringList cells = line.split(u'|');
            QCOMPARE(cells.size(), 8);
            const lab::Sample &s = samples.at(n);
            const double expected[] = {s.t, s.k, s.v1, s.i1, s.im, s.flux, s.v2, s.i2};
            for (int c = 0; c < 8; ++c)
                QVERIFY2(std::abs(cells.at(c).toDouble() - expected[c]) <=
                             1e-8 * std::abs(expected[c]) + 1e-15,
                         qPrintable(line));
        }
        QVERIFY(samples.size() > 100);
        QVERIFY(std::abs(samples.at(1).im) < 1e-5); // a small current is among them
    }

    // The keyboard starts at the starting points, marked, and Tab goes
    // from control to control with no stop that shows nothing.
    void theKeyboardWalksThroughIt() {
        CourseDriver driver;
        lab::Laboratory lab(driver.course().session());
        lab.show();
        QVERIFY(QTest::qWaitForWindowActive(&lab));
        QCOMPARE(QApplication::focusWidget(), lab.findChild<QComboBox *>(u"Presets"_s));
        QVERIFY(lab.testAttribute(Qt::WA_KeyboardFocusChange));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lab.control(lab::Value::E)->slider());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), lab.control(lab::Value::E)->field());
    }

    // Every control is named with its unit; the verdict is text, and a new
    // one is announced.
    void screenReadersHearIt() {
        CourseDriver driver;
        lab::Laboratory lab(driver.course().session());
        lab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lab));
        for (lab::Value v : {lab::Value::E, lab::Value::T, lab::Value::L, lab::Value::Rating,
                             lab::Value::R_primary, lab::Value::R_load}) {
            const QString name = lab.control(v)->field()->accessibleName();
            QVERIFY2(name.contains(u", en "_s), qPrintable(name));
            QCOMPARE(lab.control(v)->slider()->accessibleName(), name);
        }
        QCOMPARE(lab.control(lab::Value::E)->field()->accessibleName(),
                 u"E, tension de la source, en volts"_s);
        for (QWidget *w : lab.findChildren<QWidget *>())
            if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(&lab) &&
                (qobject_cast<QSlider *>(w) || qobject_cast<QComboBox *>(w)))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));

        lab.choosePreset(lab::presetOf("RappCyc"));
        QTest::qWait(20);
        auto *announcer = lab.findChild<tk::Announcer *>();
        QVERIFY(announcer);
        lab.control(lab::Value::Vz)->field()->setValue(4);
        QVERIFY2(announcer->message().startsWith(u"Saturation à la période 3"_s),
                 qPrintable(announcer->message()));
        // The verdict, then what moved: Vz from 12 to 4 V, the current no
        // longer falls to 0 and climbs to the saturating 165 mA.
        QCOMPARE(announcer->message(),
                 lab.findChild<QLabel *>(u"Verdict"_s)->text() +
                     u" i1 crête 165 mA, en hausse ; im crête 165 mA, en hausse ; "
                     u"démagnétisation en 20,0 µs, en hausse"_s);
    }

    // Under the bands, the time in round µs: 1, 2 or 5 times a power of ten,
    // 5 to 10 intervals, the ticks where the values fall on the axis.
    void timeAxisInRoundValues_data() {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("step");      // µs
        QTest::addColumn<int>("intervals"); // periods × 20 µs / step
        QTest::newRow("4 périodes, 80 µs") << 4 << 10 << 8;
        QTest::newRow("3 périodes, 60 µs") << 3 << 10 << 6;
        QTest::newRow("100 périodes, 2 ms") << 100 << 200 << 10;
    }
    void timeAxisInRoundValues() {
        QFETCH(int, periods);
        QFETCH(int, step);
        QFETCH(int, intervals);
        CourseDriver driver;
        lab::Laboratory lab(driver.course().session());
        lab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lab));
        lab.choosePreset(lab::presetOf("Incomp"));
        lab.control(lab::Value::Periods)->field()->setValue(periods);
        const QImage image = lab.oscillogram()->grab().toImage();
        const Axis axis = timeAxis(image);
        QVERIFY(axis.y > image.height() / 2);
        // The ticks hang below the axis.
        QList<int> ticks;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, axis.y + 2) == palette::Black.rgb())
                ticks << x;
        QCOMPARE(ticks.size(), intervals + 1);
        for (int k = 0; k <= intervals; ++k) {
            const double x = axis.left + double(k) / intervals * (axis.right - axis.left);
            QVERIFY2(std::abs(ticks[k] - x) <= 1, qPrintable(QString::number(k)));
        }
        // Their values, in the SVG, which the same routine paints (below
        // 1 000: the blank of thousands parts a text in SVG).
        const QByteArray svg = lab.oscillogram()->svg();
        for (int k = 0; k <= intervals && k * step < 1000; ++k)
            QVERIFY2(svg.contains(QByteArray(">" + QByteArray::number(k * step) + "</text>")),
                     qPrintable(QString::number(k * step)));
        QVERIFY(svg.contains(u"t (µs)"_s.toUtf8()));
    }

    // A cursor on the oscillograms, reached by Tab and marked: Home, the
    // arrows by T / 80 (Shift: ten times), End; it reads every trace there,
    // says it once the keys stop, and survives a change of the run, brought
    // within it. Without it the picture is as it was.
    void aCursorReadsTheTraces() {
        CourseDriver driver;
        lab::Laboratory lab(driver.course().session());
        lab.show();
        QVERIFY(QTest::qWaitForWindowActive(&lab));
        lab.choosePreset(lab::presetOf("Incomp"));
        lab::Oscillogram *plot = lab.oscillogram();
        const QImage plain = plot->grab().toImage();
        for (int n = 0; n < 60 && QApplication::focusWidget() != plot; ++n)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), plot);
        // The focus is marked along the edges.
        const QImage focused = plot->grab().toImage();
        int marked = 0;
        for (int y = 0; y < focused.height(); ++y)
            marked += focused.pixel(0, y) != plain.pixel(0, y);
        QVERIFY2(marked > focused.height() / 4, qPrintable(QString::number(marked)));

        QTest::keyClick(plot, Qt::Key_Home);
        for (int n = 0; n < 20; ++n)
            QTest::keyClick(plot, Qt::Key_Right);
        QCOMPARE(lab.bench().cursor().value_or(-1), 5.0); // 20 × 20 / 80 µs
        QCOMPARE(plot->cursor().value_or(-1), 5.0);
        // At 5 µs, K closed: i_m = E / r × (1 - exp(-r t / L)) = 49,988 mA
        // (E t / L = 50 mA, less r's share), the flux L i_m = 49,99 V·µs.
        const double im = 10 / 0.1 * -std::expm1(-0.1 * 5e-6 / 1e-3);
        QVERIFY(std::abs(lab.simulation().at(5).im - im) < 1e-12);
        const QString reading =
            u"t = 5,0 µs : K fermé, v1 10,0 V, i1 50,0 mA, im 50,0 mA, Flux 50 V.µs, v2 10,0 V"_s;
        QCOMPARE(plot->reading(), reading);
        QVERIFY(plot->accessibleDescription().startsWith(reading));
        // Said once, where the keys stopped.
        auto *announcer = lab.findChild<tk::Announcer *>();
        QTRY_COMPARE(announcer->message(), reading);
        QTest::qWait(100);
        int said = 0;
        for (const tk::Notice *notice : lab.findChildren<tk::Notice *>())
            said += notice->accessibleName().startsWith(u"t = "_s);
        QCOMPARE(said, 1);

        // The line stands where 5 µs falls on the axis, from the band's top
        // to the axis, and nowhere else.
        const QImage withCursor = plot->grab().toImage();
        const Axis axis = timeAxis(focused);
        const int x = qRound(axis.left + 5.0 / 80 * (axis.right - axis.left));
        QList<int> lines;
        for (int c = 1; c < withCursor.width() - 1; ++c) {
            int changed = 0;
            for (int y = 0; y < axis.y; ++y)
                changed += withCursor.pixel(c, y) != focused.pixel(c, y);
            if (changed > axis.y / 2)
                lines << c;
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(std::abs(lines.first() - x) <= 1,
                 qPrintable(QString::number(lines.first()) + u" for "_s + QString::number(x)));

        QTest::keyClick(plot, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(lab.bench().cursor().value_or(-1), 7.5);
        QTest::keyClick(plot, Qt::Key_Left);
        QCOMPARE(lab.bench().cursor().value_or(-1), 7.25);
        QTest::keyClick(plot, Qt::Key_End);
        QTest::keyClick(plot, Qt::Key_Right);
        QCOMPARE(lab.bench().cursor().value_or(-1), 80.0);
        // One period instead of four: the cursor at the run's end, 20 µs.
        lab.control(lab::Value::Periods)->field()->setValue(1);
        QCOMPARE(plot->cursor().value_or(-1), 20.0);
        QVERIFY2(plot->reading().startsWith(u"t = 20,0 µs : K ouvert"_s),
                 qPrintable(plot->reading()));
        // A click puts it under the mouse.
        lab.control(lab::Value::Periods)->field()->setValue(4);
        QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(x, axis.y / 2));
        QVERIFY2(std::abs(lab.bench().cursor().value_or(-1) - 5) < 80.0 / (axis.right - axis.left),
                 qPrintable(QString::number(lab.bench().cursor().value_or(-1))));
        // Suppr takes it away: the picture as without one; exports never show it.
        QTest::keyClick(plot, Qt::Key_Delete);
        QVERIFY(!lab.bench().cursor());
        QCOMPARE(plot->grab().toImage(), focused);
        QVERIFY(plot->reading().isEmpty());
    }

    // Comparer: after a change, the run before it faintly (halfway from its
    // colour to the page's grey) under the new one, on the new one's scale,
    // read as "précédent"; off, gone.
    void comparingKeepsThePreviousRun() {
        CourseDriver driver;
        lab::Laboratory lab(driver.course().session());
        lab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lab));
        lab.choosePreset(lab::presetOf("Incomp"));
        lab::Oscillogram *plot = lab.oscillogram();
        const QColor faintBlue(96, 96, 223); // (0 + 192) / 2, (255 + 192) / 2
        const int from = timeAxis(plot->grab().toImage()).left + 1;
        auto *compare = lab.findChild<QCheckBox *>(u"Comparer"_s);
        QVERIFY(compare);
        QTest::mouseClick(compare, Qt::LeftButton);
        QVERIFY(lab.bench().isComparing());
        QCOMPARE(pixelsOf(plot->grab().toImage(), faintBlue, from), 0); // nothing changed yet
        lab.control(lab::Value::E)->field()->setValue(15);
        // v1 and v2 at 10 V for 10 µs in each of 4 periods, under 15 V now.
        QVERIFY(pixelsOf(plot->grab().toImage(), faintBlue, from) > 40);
        plot->setFocus();
        QTest::keyClick(plot, Qt::Key_Home);
        QVERIFY2(plot->reading().startsWith(u"t = 0 µs : K fermé, v1 15,0 V"_s) &&
                     plot->reading().contains(u" ; précédent : K fermé, v1 10,0 V"_s),
                 qPrintable(plot->reading()));
        QTest::keyClick(plot, Qt::Key_Delete);
        QTest::mouseClick(compare, Qt::LeftButton);
        QVERIFY(!lab.bench().compared());
        QCOMPARE(pixelsOf(plot->grab().toImage(), faintBlue, from), 0);
        // The exports show the run alone.
        QTest::mouseClick(compare, Qt::LeftButton);
        lab.control(lab::Value::E)->field()->setValue(10);
        QVERIFY(pixelsOf(plot->grab().toImage(), faintBlue, from) > 40);
        QCOMPARE(pixelsOf(plot->image(1), faintBlue, from), 0);
    }

    // What the laboratory writes: French numbers, currents in mA or A,
    // periods in words.
    void frenchFigures_data() {
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("wanted");
        QTest::newRow("virgule") << lab::texts::time(46.5) << u"46,5 µs"_s;
        QTest::newRow("mA") << lab::texts::current(0.01764) << u"17,6 mA"_s;
        QTest::newRow("A") << lab::texts::current(100) << u"100 A"_s;
        QTest::newRow("zéro sans signe") << lab::texts::number(-0.00001, 1) << u"0,0"_s;
        QTest::newRow("troisième") << lab::texts::ordinal(3) << u"troisième"_s;
        QTest::newRow("12e") << lab::texts::ordinal(12) << u"12e"_s;
    }
    void frenchFigures() {
        QFETCH(QString, got);
        QFETCH(QString, wanted);
        QCOMPARE(got, wanted);
    }
};

QTEST_MAIN(LaboratoryTest)
#include "tst_laboratory.moc"
