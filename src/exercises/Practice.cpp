/*
 * The practice window: build() lays out a topic chooser, the exercise's text, a grid of answer
 * rows and a scrolling feedback label once, and every later step reuses those widgets. newSeries()
 * or resume() set m_progress and redraw m_series from its topic and seed, then showExercise()
 * rebuilds the answer rows for the exercise at m_progress.position. checkAnswers() reads each row
 * not yet right, stops if any cannot be read, and otherwise judges the rows and writes the
 * feedback; giveHint(), showSolution() and next() act on the same rows and flags. Each
 * showExercise() resets m_counted, m_solutionShown and m_solved, and count() uses m_counted to add
 * the exercise to the score at most once. count(), next() and newSeries() emit progressChanged(),
 * and most texts put on screen are also passed to the announcer.
 */
#include "exercises/Practice.h"
#include "exercises/ExerciseTexts.h"
#include "fonts/Fonts.h"
#include "lab/Schematic.h"
#include "palette/Palette.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Appearance.h"
#include "toolkit/ColourScheme.h"
#include "toolkit/Screen.h"
#include "toolkit/Session.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

namespace exercises {

namespace {

// The window's size at 100 %, in logical pixels.
constexpr QSize Designed(980, 700);
// The width of an answer's field, at 100 %.
constexpr int FieldWidth = 200;
// The widest the schematic is drawn, at 100 %.
constexpr int SchematicWidth = 380;

// How much larger than its own size a wide schematic is drawn, at 100 %.
constexpr double WideScale = 1.4;

// Whether \a picture is too wide for the column beside the exercise's text.
bool isWide(art::Picture picture) {
    const QSize natural = art::size(picture);
    // Wide means more than three times as wide as high: a 600 × 150 picture is wide (600 > 450),
    // and a 400 × 150 one is not.
    return natural.width() > 3 * natural.height();
}

// Each paragraph is HTML-escaped before it is wrapped in <p>, so a "<" or "&" in an exercise's
// text shows as written in the rich-text feedback label; an empty list gives an empty string,
// which clears the label.
QString paragraphs(const QStringList &list) {
    QString html;
    for (const QString &each : list)
        html += QStringLiteral("<p>%1</p>").arg(each.toHtmlEscaped());
    return html;
}

} // namespace

Practice::Practice(tk::Session &session, QWidget *parent)
    : tk::SideWindow(session, Designed, parent) {
    setObjectName(QStringLiteral("Exercices"));
    setWindowTitle(tr("S'exercer : transformateur d'impulsions"));
    // build() must run first, because newSeries() and showExercise() fill the widgets it creates;
    // the auto-default loop below reaches only the push buttons that exist by then.
    build();
    // Enter presses the button that has the focus: after a right answer,
    // "Exercice suivant".
    for (QPushButton *each : findChildren<QPushButton *>())
        each->setAutoDefault(true);
    // The first series covers the whole course with seed 1; the window is not yet visible, so
    // newSeries() announces nothing here.
    newSeries(std::nullopt, 1);
    applyAppearance();
}

Practice::~Practice() = default;

void Practice::build() {
    auto *layout = new QVBoxLayout(this);

    // The series: its topic, a new one, the score.
    auto *seriesRow = new QHBoxLayout;
    auto *topicLabel = new QLabel(tr("&Thème :"));
    m_topics = new QComboBox;
    m_topics->setObjectName(QStringLiteral("Themes"));
    m_topics->addItem(tr("Tout le cours"));
    for (Topic topic : Topics)
        m_topics->addItem(texts::topicName(topic));
    topicLabel->setBuddy(m_topics);
    // activated is emitted only on the user's choice, not on the setCurrentIndex() in
    // drawSeries(), so redrawing a series cannot start another one. Item 0 is the whole course,
    // and item k is Topics[k - 1], in the order the items were added above.
    connect(m_topics, &QComboBox::activated, this, [this](int index) {
        newSeries(index == 0 ? std::nullopt : std::optional(Topics[std::size_t(index - 1)]));
    });
    seriesRow->addWidget(topicLabel);
    seriesRow->addWidget(m_topics);
    // The current topic is kept, and no seed is passed, so the values are drawn at random.
    seriesRow->addWidget(button(QStringLiteral("NouvelleSerie"), tr("Nouvelle &série"), [this] {
        const int index = m_topics->currentIndex();
        newSeries(index == 0 ? std::nullopt : std::optional(Topics[std::size_t(index - 1)]));
    }));
    seriesRow->addStretch();
    m_score = new QLabel;
    m_score->setObjectName(QStringLiteral("Score"));
    seriesRow->addWidget(m_score);
    layout->addLayout(seriesRow);

    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("Titre"));
    m_title->setWordWrap(true);
    layout->addWidget(m_title);

    // The exercise: its circuit in words and its answers; its schematic beside.
    auto *exerciseRow = m_exerciseRow = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    m_statement = new QLabel;
    m_statement->setObjectName(QStringLiteral("Enonce"));
    m_statement->setWordWrap(true);
    m_statement->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    left->addWidget(m_statement);
    m_answers = new QWidget;
    m_answers->setObjectName(QStringLiteral("Reponses"));
    m_answerGrid = new QGridLayout(m_answers);
    m_answerGrid->setContentsMargins(0, 0, 0, 0);
    m_answerGrid->setColumnStretch(1, 1);
    m_answerGrid->setColumnMinimumWidth(0, FieldWidth);
    left->addWidget(m_answers);
    m_tolerance = new QLabel;
    m_tolerance->setObjectName(QStringLiteral("Tolerance"));
    m_tolerance->setWordWrap(true);
    left->addWidget(m_tolerance);
    left->addStretch();
    exerciseRow->addLayout(left, 3);
    m_schematic = new lab::Schematic;
    exerciseRow->addWidget(m_schematic, 2, Qt::AlignTop);
    layout->addLayout(exerciseRow);
    // A wide schematic (the application's trigger) goes below, across the window.
    m_wideRow = new QHBoxLayout;
    // showExercise() inserts a wide schematic at index 0, before this stretch, with stretch factor
    // 1, so the schematic takes the row's width up to its maximum and this stretch takes the rest.
    m_wideRow->addStretch(0); // what the schematic leaves, on its right
    layout->addLayout(m_wideRow);

    auto *actions = new QHBoxLayout;
    m_check = button(QStringLiteral("Verifier"), tr("&Vérifier"), [this] { checkAnswers(); });
    m_check->setToolTip(tr("Vérifier les réponses (Entrée dans un champ)"));
    m_hint = button(QStringLiteral("Indice"), tr("&Indice"), [this] { giveHint(); });
    m_solution = button(QStringLiteral("Solution"), tr("Sol&ution"), [this] { showSolution(); });
    m_next = button(QStringLiteral("Suivant"), tr("Exercice suiv&ant"), [this] { next(); });
    actions->addWidget(m_check);
    actions->addWidget(m_hint);
    actions->addWidget(m_solution);
    // The origin uses position + 1, the same one-based number that the exercise's title shows.
    actions->addWidget(button(QStringLiteral("VoirLabo"), tr("Voir au &laboratoire"), [this] {
        emit showInLaboratory(exercise().circuit,
                              tr("Exercice %1 de la série").arg(m_progress.position + 1));
    }));
    actions->addWidget(m_next);
    actions->addStretch();
    actions->addWidget(
        button(QStringLiteral("Fermer"), tr("&Fermer les exercices"), [this] { close(); }));
    layout->addLayout(actions);

    // What the program says of the answers: read where it is long.
    m_feedback = new QLabel;
    m_feedback->setObjectName(QStringLiteral("Retour"));
    m_feedback->setWordWrap(true);
    m_feedback->setTextFormat(Qt::RichText);
    m_feedback->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_feedback->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The label takes the focus so that the keyboard can reach a long feedback and scroll it; the
    // scroll area takes none, so Tab stops on the feedback only once.
    m_feedback->setFocusPolicy(Qt::StrongFocus);
    m_feedbackArea = new QScrollArea;
    m_feedbackArea->setWidget(m_feedback);
    m_feedbackArea->setWidgetResizable(true);
    m_feedbackArea->setFrameShape(QFrame::NoFrame);
    m_feedbackArea->setFocusPolicy(Qt::NoFocus);
    // Stretch 1 gives the feedback area the window's spare height.
    layout->addWidget(m_feedbackArea, 1);
}

// Progress{} resets the position and the score before the topic and seed are set. The series is
// drawn before the exercise is shown, and progressChanged() is emitted only after both are done.
void Practice::newSeries(std::optional<Topic> topic, std::optional<std::uint32_t> seed) {
    m_progress = Progress{};
    m_progress.topic = topic;
    m_progress.seed = seed ? *seed : QRandomGenerator::global()->generate();
    drawSeries();
    showExercise();
    emit progressChanged();
    // Said where the learner asked for it; on arrival, the window says it.
    if (isVisible())
        announcer()->announce(
            tr("Nouvelle série de %1 exercices. %2")
                .arg(SeriesLength)
                .arg(m_title->text() + QStringLiteral(". ") + m_statement->text()));
}

// Invalid progress is ignored, and the series on screen stays. progressChanged() is not emitted
// here.
void Practice::resume(const Progress &progress) {
    if (!progress.isValid())
        return;
    m_progress = progress;
    drawSeries();
    showExercise();
}

void Practice::drawSeries() {
    m_series = series(m_progress.topic, SeriesLength, m_progress.seed);
    // setCurrentIndex() does not emit activated, so this cannot start a new series; the accessible
    // name is set again because it includes the current text.
    m_topics->setCurrentIndex(m_progress.topic ? int(*m_progress.topic) + 1 : 0);
    m_topics->setAccessibleName(tr("Thème : %1").arg(m_topics->currentText()));
}

void Practice::showExercise() {
    const Exercise &e = exercise();
    // These flags belong to one exercise and start afresh with each.
    m_counted = m_solutionShown = m_solved = false;
    m_title->setText(tr("Exercice %1 sur %2 : %3")
                         .arg(m_progress.position + 1)
                         .arg(SeriesLength)
                         .arg(texts::title(e.kind)));
    m_statement->setText(texts::statement(e));
    m_schematic->setPicture(texts::schematic(e.kind));
    const bool wide = isWide(m_schematic->picture());
    // The schematic is in m_wideRow exactly when indexOf finds it there, so it moves only when its
    // wideness changes; for example, a wide picture shown from the exercise row is removed from
    // m_exerciseRow and placed first in m_wideRow.
    if (wide != (m_wideRow->indexOf(m_schematic) >= 0)) {
        (wide ? m_exerciseRow : m_wideRow)->removeWidget(m_schematic);
        if (wide)
            m_wideRow->insertWidget(0, m_schematic, 1); // its stretch, before the row's
        else
            m_exerciseRow->addWidget(m_schematic, 2, Qt::AlignTop);
    }

    // A row for each answer: what it is with its unit, and the field or yes and no.
    qDeleteAll(m_answers->findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    m_rows.clear();
    QStringList tolerances;
    for (std::size_t i = 0; i < e.questions.size(); ++i) {
        const Question &q = e.questions[i];
        Row row;
        // What is asked on a line of its own; below it, the answer and what is said of it.
        const int line = int(i) * 2;
        row.asked = new QLabel(QStringLiteral("&%1. %2").arg(i + 1).arg(texts::asked(e, i)));
        row.asked->setWordWrap(true);
        m_answerGrid->addWidget(row.asked, line, 0, 1, 2);
        if (q.yesNo) {
            auto *choices = new QWidget(m_answers);
            auto *choiceLayout = new QHBoxLayout(choices);
            choiceLayout->setContentsMargins(0, 0, 0, 0);
            row.yesNo = new QButtonGroup(choices);
            auto *yes = new QRadioButton(tr("oui"));
            auto *no = new QRadioButton(tr("non"));
            yes->setObjectName(QStringLiteral("Oui%1").arg(i + 1));
            no->setObjectName(QStringLiteral("Non%1").arg(i + 1));
            yes->setAccessibleName(texts::asked(e, i) + QStringLiteral(" ") + tr("oui"));
            no->setAccessibleName(texts::asked(e, i) + QStringLiteral(" ") + tr("non"));
            // The ids are the values that checkAnswers() reads from checkedId(): 1 for oui, 0 for
            // non, and -1 while neither is chosen.
            row.yesNo->addButton(yes, 1);
            row.yesNo->addButton(no, 0);
            choiceLayout->addWidget(yes);
            choiceLayout->addWidget(no);
            choiceLayout->addStretch();
            row.asked->setBuddy(yes);
            m_answerGrid->addWidget(choices, line + 1, 0);
        } else {
            row.field = new QLineEdit;
            row.field->setObjectName(QStringLiteral("Reponse%1").arg(i + 1));
            row.field->setAccessibleName(texts::asked(e, i));
            row.asked->setBuddy(row.field);
            connect(row.field, &QLineEdit::returnPressed, this, &Practice::checkAnswers);
            m_answerGrid->addWidget(row.field, line + 1, 0);
            // Only numeric answers add a tolerance. Duplicates are removed below, so two answers
            // with the same tolerance give a single phrase.
            if (const QString tolerance = texts::tolerance(q); !tolerance.isEmpty())
                tolerances << tolerance;
        }
        row.message = new QLabel;
        row.message->setObjectName(QStringLiteral("Message%1").arg(i + 1));
        row.message->setWordWrap(true);
        m_answerGrid->addWidget(row.message, line + 1, 1);
        m_rows.append(row);
    }
    tolerances.removeDuplicates();
    m_tolerance->setText(
        tolerances.isEmpty()
            ? QString()
            : tr("Une valeur est juste %1 ; un nombre seul est lu dans l'unité demandée, et "
                 "µ, m, k sont acceptés ; virgule ou point.")
                  .arg(tolerances.join(tr(", ou "))));
    m_tolerance->setVisible(!tolerances.isEmpty());
    // An empty list clears the feedback, and nothing is announced.
    setFeedback({});
    m_check->setEnabled(true);
    m_hint->setEnabled(true);
    m_solution->setEnabled(true);
    showScore();
    orderTabs();
    // The scale it is shown at, unless this exercise no longer fits there.
    refit();
    colourMessages();
    // The first answer's buddy is its field, or its "oui" button for a yes-or-no question.
    if (!m_rows.isEmpty())
        m_rows.first().asked->buddy()->setFocus(Qt::TabFocusReason);
}

void Practice::orderTabs() {
    // As the window reads: the series, the answers, the buttons, the feedback
    // (the answers' fields are made after the buttons, with each exercise).
    QList<QWidget *> order{m_topics, findChild<QPushButton *>(QStringLiteral("NouvelleSerie"))};
    for (const Row &row : std::as_const(m_rows)) {
        if (row.field)
            order << row.field;
        else
            for (QAbstractButton *choice : row.yesNo->buttons())
                order << choice;
    }
    for (const char *name : {"Verifier", "Indice", "Solution", "VoirLabo", "Suivant", "Fermer"})
        order << findChild<QPushButton *>(QString::fromLatin1(name));
    order << m_feedback;
    // The tab order is set pair by pair along the list: the theme box, then "Nouvelle série", then
    // the first answer, and so on to the feedback.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

QLineEdit *Practice::field(int index) const {
    // An index out of range gives nullptr, as a yes-or-no row also does, because its field is
    // null.
    return index >= 0 && index < m_rows.size() ? m_rows[index].field : nullptr;
}

void Practice::chooseYesNo(int index, bool yes) {
    // An index out of range, or a row that has a field, is ignored.
    if (index >= 0 && index < m_rows.size() && m_rows[index].yesNo)
        m_rows[index].yesNo->button(yes ? 1 : 0)->setChecked(true);
}

QString Practice::fieldMessage(int index) const {
    return index >= 0 && index < m_rows.size() ? m_rows[index].message->text() : QString();
}

QString Practice::feedbackText() const {
    // This is the plain text of the paragraphs joined by spaces, not the HTML shown in the label.
    return m_said.join(QLatin1Char(' '));
}

QString Practice::scoreText() const {
    return tr("%1 réussis sur %2").arg(m_progress.right).arg(m_progress.done);
}

void Practice::showScore() {
    m_score->setText(scoreText());
    m_score->setAccessibleName(tr("Score : %1").arg(scoreText()));
}

// Only the first verdict counts: if a check first finds a wrong answer, count(false) adds one to
// done, and a later count(true) returns here, so the exercise is never counted right.
void Practice::count(bool right) {
    if (m_counted)
        return;
    m_counted = true;
    ++m_progress.done;
    if (right)
        ++m_progress.right;
    showScore();
    emit progressChanged();
}

void Practice::setFeedback(const QStringList &list) {
    // m_said keeps the plain paragraphs for feedbackText(), and the label gets them as HTML; an
    // empty list is not announced.
    m_said = list;
    m_feedback->setText(paragraphs(list));
    if (!list.isEmpty())
        announcer()->announce(list.join(QLatin1Char(' ')));
}

void Practice::checkAnswers() {
    // Once the exercise is solved, or its solution shown, Enter in a field does nothing.
    if (m_solved)
        return;
    const Exercise &e = exercise();
    // First, whether every answer can be read: one that cannot counts for nothing.
    std::vector<double> values(m_rows.size());
    QStringList unreadable;
    QWidget *firstFault = nullptr;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        // Rows already right are skipped; their entry in values stays 0 and is not used.
        if (row.right)
            continue;
        const Question &q = e.questions[std::size_t(i)];
        QString fault;
        if (row.yesNo) {
            if (row.yesNo->checkedId() < 0)
                fault = tr("Choisissez oui ou non.");
            // The value -1 for no choice is stored, but the fault set above keeps it from reaching
            // check().
            values[std::size_t(i)] = row.yesNo->checkedId();
        } else {
            // A number alone is in the unit the question is asked in.
            Reading reading = readAnswer(row.field->text().toStdString(), q.dimension);
            // A number typed alone is read again with the question's unit appended: for a question
            // asked in mA, "18" is read as "18 mA".
            if (reading.fault == Reading::NoUnit)
                reading = readAnswer(
                    QString(row.field->text() + u' ' + texts::unit(q.dimension)).toStdString(),
                    q.dimension);
            if (reading.fault != Reading::None)
                fault = texts::unreadable(reading.fault, q);
            values[std::size_t(i)] = reading.value;
        }
        // An empty fault clears the message left by a previous check.
        row.message->setText(fault);
        if (!fault.isEmpty()) {
            unreadable << tr("Réponse %1 : %2").arg(i + 1).arg(fault);
            if (!firstFault)
                firstFault =
                    row.field ? static_cast<QWidget *>(row.field) : row.yesNo->buttons().first();
        }
    }
    // If any answer is unreadable, no row is judged and the score stays as it is; the readable
    // rows keep the empty messages just set.
    if (!unreadable.isEmpty()) {
        colourMessages();
        announcer()->announce(unreadable.join(QLatin1Char(' ')));
        firstFault->setFocus(Qt::OtherFocusReason);
        return;
    }

    QStringList said;
    bool allRight = true;
    QWidget *firstWrong = nullptr;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        const std::size_t n = std::size_t(i);
        if (row.right)
            continue;
        const Check verdict = check(e.questions[n], values[n]);
        if (verdict.result == Check::Right) {
            row.right = true;
            row.message->setText(tr("Juste."));
            if (row.field)
                row.field->setReadOnly(true);
            else
                for (QAbstractButton *choice : row.yesNo->buttons())
                    choice->setEnabled(false);
            said << tr("Réponse %1 : juste.").arg(i + 1);
            continue;
        }
        allRight = false;
        // wrongTries is kept per row across checks: the first wrong try gets a hint, and the
        // second or any later one gets the worked solution, without setting m_solutionShown.
        ++row.wrongTries;
        const QString wrong =
            verdict.result == Check::Mistaken
                ? tr("Pas tout à fait. %1").arg(texts::mistaken(verdict.mistake, e.questions[n]))
                : tr("Ce n'est pas la bonne réponse.");
        row.message->setText(wrong);
        said << tr("Réponse %1 : %2").arg(i + 1).arg(wrong);
        if (row.wrongTries >= 2)
            said << tr("Voici la solution :") << texts::solution(e, n);
        else
            said << tr("Indice : %1").arg(texts::hint(e, n));
        if (!firstWrong)
            firstWrong =
                row.field ? static_cast<QWidget *>(row.field) : row.yesNo->buttons().first();
    }
    colourMessages();
    // allRight covers only the rows judged in this check, so the exercise is solved once the last
    // rows not yet right become right. m_solutionShown is false whenever this point is reached, so
    // it is m_counted that decides whether this solve counts as right.
    if (allRight) {
        m_solved = true;
        count(!m_solutionShown);
        QStringList computation{tr("Juste ! Voici le calcul :")};
        for (std::size_t n = 0; n < e.questions.size(); ++n)
            computation << texts::solution(e, n);
        setFeedback(computation);
        m_check->setEnabled(false);
        m_hint->setEnabled(false);
        m_solution->setEnabled(false);
        m_next->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A wrong answer counts the exercise as done, not as right.
    count(false);
    setFeedback(said);
    firstWrong->setFocus(Qt::OtherFocusReason);
    // The wrong text is selected, so typing replaces it.
    if (auto *edit = qobject_cast<QLineEdit *>(firstWrong))
        edit->selectAll();
}

// A message is green when its row is right and maroon otherwise, even when it is empty and shows
// nothing.
void Practice::colourMessages() {
    for (const Row &row : std::as_const(m_rows)) {
        QPalette colours = row.message->palette();
        colours.setColor(QPalette::WindowText,
                         session().appearance().shown(row.right ? palette::Green : palette::Maroon,
                                                      tk::TextContrast));
        row.message->setPalette(colours);
    }
}

// Hints change neither the score nor a row's wrongTries.
void Practice::giveHint() {
    if (m_solved)
        return;
    const Exercise &e = exercise();
    QStringList hints;
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        if (!m_rows[i].right)
            hints << tr("Indice pour la réponse %1 : %2")
                         .arg(i + 1)
                         .arg(texts::hint(e, std::size_t(i)));
    setFeedback(hints);
}

void Practice::showSolution() {
    if (m_solved)
        return;
    const Exercise &e = exercise();
    m_solutionShown = true;
    m_solved = true;
    // If the exercise is not yet counted, it is counted as done and not right; if it is already
    // counted, the score stays as it is.
    count(false);
    QStringList steps{tr("La solution :")};
    for (std::size_t n = 0; n < e.questions.size(); ++n) {
        steps << tr("Réponse %1 :").arg(n + 1);
        steps << texts::solution(e, n);
    }
    setFeedback(steps);
    m_check->setEnabled(false);
    m_hint->setEnabled(false);
    m_solution->setEnabled(false);
    m_next->setFocus(Qt::OtherFocusReason);
}

void Practice::next() {
    // The score is read before newSeries() resets it. The new series keeps the topic and draws a
    // random seed, and this message replaces the feedback that showExercise() cleared.
    if (m_progress.position + 1 >= SeriesLength) {
        const QString score = scoreText();
        newSeries(m_progress.topic);
        setFeedback({tr("Série terminée : %1. Voici une nouvelle série.").arg(score)});
        return;
    }
    // showExercise() reads exercise() at the new position, so the position must be raised first.
    ++m_progress.position;
    showExercise();
    emit progressChanged();
    announcer()->announce(m_title->text() + QStringLiteral(". ") + m_statement->text());
}

void Practice::applyAppearance() {
    applyScale();
    colourMessages();
}

void Practice::textsScaled(double zoom) {
    QFont bold = font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_score->setFont(bold);
    // A wide schematic may grow to 1.4 times its natural width: at zoom 1.5, a natural width of
    // 600 gives 1260. Other schematics are capped at 380 × 1.5 = 570.
    const QSize natural = art::size(m_schematic->picture());
    m_schematic->setMaximumWidth(int(
        (isWide(m_schematic->picture()) ? WideScale * natural.width() : SchematicWidth) * zoom));
    m_answerGrid->setColumnMinimumWidth(0, int(FieldWidth * zoom));
}

void Practice::showEvent(QShowEvent *event) {
    tk::SideWindow::showEvent(event);
    // If nothing has the focus, the first answer gets it, and the window is marked as if the focus
    // had been moved by the keyboard.
    if (!focusWidget() && !m_rows.isEmpty()) {
        m_rows.first().asked->buddy()->setFocus(Qt::TabFocusReason);
        setAttribute(Qt::WA_KeyboardFocusChange);
    }
    // On arrival, the score and the exercise: said once the window is
    // active, where a screen reader listens.
    if (!event->spontaneous())
        m_arrivalUntold = true;
}

void Practice::changeEvent(QEvent *event) {
    tk::SideWindow::changeEvent(event);
    // The arrival is announced once, at the first activation after such a show.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_arrivalUntold) {
        m_arrivalUntold = false;
        announcer()->announce(
            tr("S'exercer. %1. %2. %3").arg(scoreText(), m_title->text(), m_statement->text()));
    }
}

} // namespace exercises
