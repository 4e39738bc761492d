/*
 * Runs the pulse-transformer laboratory window: the learner sets the circuit's values, and the
 * window shows the simulated oscillograms, the verdict, its explanation and the figures, draws the
 * run step by step, and opens, saves and exports cases. Every change goes through m_bench, which
 * holds the circuit, the chosen preset, the undo history, the cursor and the compared run.
 * recompute() then builds a new Simulation from the bench's circuit, shares it with the
 * Oscillogram and fills the texts from it. m_playback tracks how much of the run is drawn, and
 * showPlayback() keeps the timer, the pause button, the plot and the schematic in step with it.
 * Messages for screen readers go through announcer(), and only while the window is visible.
 */
#include "lab/Laboratory.h"

#include "lab/CaseFile.h"
#include "lab/Export.h"
#include "lab/LabTexts.h"
#include "lab/Oscillogram.h"
#include "lab/Schematic.h"
#include "lab/ValueControl.h"
#include "lab/model/Presets.h"

#include "fonts/Fonts.h"
#include "palette/Palette.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Appearance.h"
#include "toolkit/ColourScheme.h"
#include "toolkit/Screen.h"
#include "toolkit/Session.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace lab {
namespace {

// A tick of the step-by-step drawing, as the course's animations tick.
constexpr int TickMs = 100;
// The course draws a half-period in 40 steps: a step is T / 80.
constexpr double StepsPerPeriod = 80;
// The speeds offered, the course's first.
constexpr int Speeds[] = {1, 4, 16, 64};
// The laboratory's size at 100 %, in logical pixels.
constexpr QSize Designed(1180, 760);

} // namespace

// m_simulation starts on a default Circuit so that it is never null. startOn() replaces it with
// the preset's run before the constructor returns.
Laboratory::Laboratory(tk::Session &session, QWidget *parent)
    : tk::SideWindow(session, Designed, parent),
      m_simulation(std::make_shared<Simulation>(Circuit{})) {
    setObjectName(QStringLiteral("Laboratoire"));
    setWindowTitle(tr("Laboratoire : transformateur d'impulsions"));
    // The timer calls tick() every TickMs while a drawing plays. It is started and stopped only by
    // showPlayback(), never directly.
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(TickMs);
    connect(m_timer, &QTimer::timeout, this, &Laboratory::tick);
    build();
    // A standard key can have several sequences on one platform, so each sequence gets its own
    // QShortcut.
    const auto shortcut = [this](QKeySequence::StandardKey key, void (Laboratory::*act)()) {
        for (const QKeySequence &sequence : QKeySequence::keyBindings(key))
            connect(new QShortcut(sequence, this), &QShortcut::activated, this, act);
    };
    shortcut(QKeySequence::Undo, &Laboratory::undo);
    shortcut(QKeySequence::Redo, &Laboratory::redo);
    shortcut(QKeySequence::Open, &Laboratory::chooseCase);
    shortcut(QKeySequence::Save, &Laboratory::keepCase);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this), &QShortcut::activated, this,
            &Laboratory::readDetails);
    // The incomplete demagnetisation first: the case to break and to mend.
    startOn(std::max(0, presetOf("Incomp")));
    // This must come after build() and startOn(), because it colours the verdict label and gives
    // the plot its colours.
    applyAppearance();
}

Laboratory::~Laboratory() = default;

// Builds the two columns, the circuit on the left and the oscillograms on the right, with widths
// in the ratio 5 to 7. Only signal connections are made here; the values are filled in later by
// startOn().
void Laboratory::build() {
    auto *layout = new QHBoxLayout(this);

    // Left: the starting points, the circuit, its values.
    auto *circuitArea = area(tr("Le circuit et ses valeurs"));
    auto *left = new QVBoxLayout(circuitArea);
    left->setContentsMargins(0, 0, 0, 0);
    auto *presetRow = new QHBoxLayout;
    // The label is the box's buddy, so its mnemonic moves the focus to the box. nameBoxes() later
    // gives both the same accessible name.
    auto *presetLabel = m_presetsLabel = new QLabel(tr("&Point de départ :"));
    m_presets = new QComboBox;
    m_presets->setObjectName(QStringLiteral("Presets"));
    // As wide as the row leaves it, not as its longest name: the laboratory
    // fits a small projector's screen.
    m_presets->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Sixteen characters is the least width the box asks for, whatever the length of the preset
    // names.
    m_presets->setMinimumContentsLength(16);

    for (const Preset &preset : presets())
        m_presets->addItem(texts::presetName(preset));
    presetLabel->setBuddy(m_presets);
    presetRow->addWidget(presetLabel);
    presetRow->addWidget(m_presets, 1);
    left->addLayout(presetRow);
    // activated is emitted only by the learner's choice, so namePreset()'s own setCurrentIndex
    // does not choose the preset again.
    connect(m_presets, &QComboBox::activated, this, [this](int index) { choosePreset(index); });

    m_schematic = new Schematic;
    left->addWidget(m_schematic);

    auto *values = new QWidget;
    auto *grid = new QGridLayout(values);
    grid->setColumnStretch(1, 1);
    int row = 0;
    // The rows follow the order of bounds(): one ValueControl per bound. The demagnetisation
    // choice goes on the row before Vz, and the load check box on the row before R_load.
    for (const Bound &b : bounds()) {
        if (b.value == Value::Vz) {
            // The demagnetising branch, before its Zener voltage.
            auto *branch = new QWidget;
            auto *branchLayout = new QHBoxLayout(branch);
            branchLayout->setContentsMargins(0, 0, 0, 0);
            auto *diode = new QRadioButton(tr("par D &seule"));
            auto *zener = new QRadioButton(tr("par D et &Dz"));
            diode->setObjectName(QStringLiteral("DiodeSeule"));
            zener->setObjectName(QStringLiteral("DiodeZener"));
            // The button ids are the Demagnetisation values, so idClicked maps back with
            // Demagnetisation(id), and showValues() finds the button with int(demag).
            m_demag = new QButtonGroup(this);
            m_demag->addButton(diode, int(Demagnetisation::Diode));
            m_demag->addButton(zener, int(Demagnetisation::DiodeZener));
            branchLayout->addWidget(new QLabel(tr("Démagnétisation :")));
            branchLayout->addWidget(diode);
            branchLayout->addWidget(zener);
            branchLayout->addStretch();
            grid->addWidget(branch, row++, 0, 1, 3);
            // idClicked comes only from a click, not from setChecked, so showValues() can check a
            // button without blocking the group.
            connect(m_demag, &QButtonGroup::idClicked, this, [this](int id) {
                m_bench.setDemagnetisation(Demagnetisation(id));
                recompute();
            });
        }
        if (b.value == Value::R_load) {
            m_loaded = new QCheckBox(tr("&Charge au secondaire : R à travers une diode"));
            m_loaded->setObjectName(QStringLiteral("Charge"));
            grid->addWidget(m_loaded, row++, 0, 1, 3);
            // toggled is also emitted by setChecked, which is why showValues() blocks this box's
            // signals while it shows the bench's value.
            connect(m_loaded, &QCheckBox::toggled, this, [this](bool on) {
                m_bench.setLoaded(on);
                recompute();
            });
        }
        // Each control places itself on its own grid row. The lambda captures the value, so
        // setValue() knows which value the number is for.
        auto *control = new ValueControl(b.value, grid, row++, this);
        connect(control, &ValueControl::changed, this,
                [this, value = b.value](double x) { setValue(value, x); });
        // The control reports how it corrected a typed value it could not use; tellCorrection()
        // shows the message below the grid and announces it.
        connect(control, &ValueControl::corrected, this, &Laboratory::tellCorrection);
        m_controls.append(control);
    }
    // Below the values, what was done with one typed that could not be used.
    m_correction = new QLabel;
    m_correction->setObjectName(QStringLiteral("Correction"));
    m_correction->setWordWrap(true);
    grid->addWidget(m_correction, row++, 0, 1, 3);
    grid->setRowStretch(row, 1); // the rows together at the top
    auto *scroll = new QScrollArea;
    scroll->setWidget(values);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Not a stop of its own for Tab: the keyboard goes from value to value,
    // and the area scrolls to the one that takes the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    left->addWidget(scroll, 1);
    // The case's values back, a case to keep, or one kept before.
    auto *files = new QHBoxLayout;
    // Resetting returns the bench to its case's values through resetCase(), which also announces
    // it.
    files->addWidget(
        button(QStringLiteral("Reinitialiser"), tr("Réinitia&liser"), [this] { resetCase(); }));
    auto *open =
        button(QStringLiteral("OuvrirCas"), tr("Ouvrir un cas…"), [this] { chooseCase(); });
    open->setToolTip(tr("Ouvrir un cas enregistré (Ctrl+O)"));
    auto *save =
        button(QStringLiteral("EnregistrerCas"), tr("Enregistrer le cas…"), [this] { keepCase(); });
    save->setToolTip(tr("Enregistrer les valeurs dans un fichier (Ctrl+S)"));
    files->addWidget(open);
    files->addWidget(save);
    files->addStretch();
    left->addLayout(files);
    layout->addWidget(circuitArea, 5);

    // Right: the oscillograms, their drawing, the figures, the exports.
    auto *right = new QVBoxLayout;
    auto *plotArea = area(tr("Les oscillogrammes et leur tracé"));
    auto *plotLayout = new QVBoxLayout(plotArea);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    right->addWidget(plotArea, 1);
    m_plot = new Oscillogram;
    plotLayout->addWidget(m_plot, 1);
    // The cursor is the bench's: the plot asks, the bench keeps it within the run.
    connect(m_plot, &Oscillogram::cursorRequested, this, [this](double t) {
        m_bench.setCursor(t);
        m_plot->setCursor(m_bench.cursor());
    });
    connect(m_plot, &Oscillogram::cursorCleared, this, [this] {
        m_bench.setCursor(std::nullopt);
        m_plot->setCursor(m_bench.cursor());
    });
    // The plot's settled reading at the cursor goes straight to the screen reader.
    connect(m_plot, &Oscillogram::readingSettled, announcer(), &tk::Announcer::announce);

    auto *transport = new QHBoxLayout;
    transport->addWidget(
        button(QStringLiteral("Tracer"), tr("&Tracer pas à pas"), [this] { play(); }));
    m_pause = button(QStringLiteral("Pause"), tr("P&ause"), [this] { togglePause(); });
    transport->addWidget(m_pause);
    transport->addWidget(button(QStringLiteral("Pas"), tr("&Un pas"), [this] { step(); }));
    transport->addWidget(
        button(QStringLiteral("ToutTracer"), tr("Tout trac&er"), [this] { drawAll(); }));
    auto *speedLabel = m_speedLabel = new QLabel(tr("&Vitesse :"));
    m_speed = new QComboBox;
    m_speed->setObjectName(QStringLiteral("Vitesse"));

    // The items are in the order of Speeds, so stepLength() reads the speed by indexing Speeds
    // with the box's current index.
    for (int speed : Speeds)
        m_speed->addItem(speed == 1 ? tr("× 1, celle du cours")
                                    : QStringLiteral("× %1").arg(speed));
    speedLabel->setBuddy(m_speed);
    // stepLength() reads the box at each step, so a change of speed only needs the accessible
    // names renamed.
    connect(m_speed, &QComboBox::currentIndexChanged, this, [this] { nameBoxes(); });
    m_compare = new QCheckBox(tr("Co&mparer"));
    m_compare->setObjectName(QStringLiteral("Comparer"));
    m_compare->setToolTip(tr("Garder le tracé précédent, plus pâle, sous le nouveau"));
    // The bench decides which earlier run is compared, and the plot only draws what the bench
    // gives back.
    connect(m_compare, &QCheckBox::toggled, this, [this](bool on) {
        m_bench.setComparing(on);
        m_plot->setCompared(m_bench.compared());
    });
    transport->addWidget(m_compare);
    transport->addStretch();
    transport->addWidget(speedLabel);
    transport->addWidget(m_speed);
    plotLayout->addLayout(transport);

    auto *verdictArea = area(tr("Le verdict, pourquoi, les chiffres"));
    auto *verdictLayout = new QVBoxLayout(verdictArea);
    verdictLayout->setContentsMargins(0, 0, 0, 0);
    right->addWidget(verdictArea);

    m_verdict = new QLabel;
    m_verdict->setObjectName(QStringLiteral("Verdict"));
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The verdict and the texts below it take the keyboard focus, so a keyboard user can reach
    // them and select them.
    m_verdict->setFocusPolicy(Qt::StrongFocus);
    verdictLayout->addWidget(m_verdict);
    m_explanation = new QLabel;
    m_explanation->setObjectName(QStringLiteral("Pourquoi"));
    m_explanation->setWordWrap(true);
    m_explanation->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    m_explanation->setFocusPolicy(Qt::StrongFocus);
    verdictLayout->addWidget(m_explanation);
    m_figures = new QLabel;
    m_figures->setObjectName(QStringLiteral("Chiffres"));
    m_figures->setWordWrap(true);
    m_figures->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_figures->setFocusPolicy(Qt::StrongFocus);
    m_figures->setToolTip(tr("Ctrl+I : lire le verdict, pourquoi, et tous les chiffres"));
    verdictLayout->addWidget(m_figures);

    auto *exportsArea = area(tr("Les exports"));
    auto *exports = new QHBoxLayout(exportsArea);
    exports->setContentsMargins(0, 0, 0, 0);
    exports->addWidget(
        button(QStringLiteral("Copier"), tr("C&opier les chiffres"), [this] { copyFigures(); }));
    exports->addWidget(button(QStringLiteral("ExportPng"), tr("Image P&NG…"), [this] {
        chooseAndExport(tr("Image PNG (*.png)"), QStringLiteral("png"), &Laboratory::exportPng);
    }));
    exports->addWidget(button(QStringLiteral("ExportSvg"), tr("Image SV&G…"), [this] {
        chooseAndExport(tr("Image SVG (*.svg)"), QStringLiteral("svg"), &Laboratory::exportSvg);
    }));
    exports->addWidget(button(QStringLiteral("ExportCsv"), tr("Éc&hantillons CSV…"), [this] {
        chooseAndExport(tr("Tableau CSV (*.csv)"), QStringLiteral("csv"), &Laboratory::exportCsv);
    }));
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("Etat"));
    exports->addWidget(m_status, 1);
    exports->addWidget(
        button(QStringLiteral("Fermer"), tr("&Fermer le laboratoire"), [this] { close(); }));
    right->addWidget(exportsArea);
    layout->addLayout(right, 7);
}

// Gives each part of the window a named group for assistive technologies.
QWidget *Laboratory::area(const QString &name) {
    auto *widget = new QWidget;
    tk::accessibility::showAsGroup(widget, name);
    return widget;
}

// Searches the controls one by one, and returns null when no control shows that value.
ValueControl *Laboratory::control(Value value) const {
    for (ValueControl *c : m_controls)
        if (c->value() == value)
            return c;
    return nullptr;
}

// An index outside the presets, such as −1 from an empty box, is ignored.
void Laboratory::choosePreset(int index) {
    if (index < 0 || index >= int(presets().size()))
        return;
    m_bench.choosePreset(index);
    benchChanged();
}

// Builds a fresh Bench on the preset, then shows it like any other change.
void Laboratory::startOn(int preset) {
    m_bench = Bench(preset);
    benchChanged();
}

// The order matters. The correction message concerns the value before the change, so it goes
// first. The controls show the bench's values before recompute() renames the boxes and redraws.
void Laboratory::benchChanged() {
    m_correction->clear();
    showValues();
    recompute();
}

// The bench goes back to its case's values; unlike a change of value, this is announced.
void Laboratory::resetCase() {
    m_bench.reset();
    benchChanged();
    announcer()->announce(tr("Valeurs du cas rétablies."));
}

// When there is nothing to undo, the shortcut neither redraws nor announces.
void Laboratory::undo() {
    if (!m_bench.canUndo())
        return;
    m_bench.undo();
    benchChanged();
    announcer()->announce(tr("Annulé."));
}

// Mirrors undo(): nothing happens when there is nothing to redo.
void Laboratory::redo() {
    if (!m_bench.canRedo())
        return;
    m_bench.redo();
    benchChanged();
    announcer()->announce(tr("Rétabli."));
}

// Selects the bench's preset with the box's signals blocked. A case read from a file has preset
// −1, which leaves the box with no current item, so it shows the placeholder text set by
// setCircuit().
void Laboratory::namePreset() {
    const std::vector<Preset> &all = presets();
    {
        const QSignalBlocker block(m_presets);
        m_presets->setCurrentIndex(m_bench.preset());
    }
    // Only the chosen preset gets " (modifié)" once its values differ. Texts are rewritten only
    // when they change, and the loop stops at the shorter of the box and the list.
    for (int n = 0; n < m_presets->count() && n < int(all.size()); ++n) {
        QString name = texts::presetName(all[std::size_t(n)]);
        if (n == m_bench.preset() && m_bench.isModified())
            name += tr(" (modifié)");
        if (m_presets->itemText(n) != name)
            m_presets->setItemText(n, name);
    }
    nameBoxes();
}

// For a case with no preset, the name is the case's origin, or a generic phrase when the origin is
// empty.
void Laboratory::nameBoxes() {
    const QString preset = m_bench.preset() >= 0 ? m_presets->currentText()
                           : m_origin.isEmpty()  ? tr("un cas ouvert d'un fichier")
                                                 : m_origin;
    // A screen reader names a box by its label: both say the value.
    for (auto [box, label, name] :
         {std::tuple{m_presets, m_presetsLabel, tr("Point de départ : %1").arg(preset)},
          std::tuple{m_speed, m_speedLabel,
                     tr("Vitesse du tracé : %1").arg(m_speed->currentText())}}) {
        box->setAccessibleName(name);
        label->setAccessibleName(name);
    }
}

// The origin is kept for nameBoxes(), and shown as placeholder text because no item of the box
// matches this case.
void Laboratory::setCircuit(const Circuit &circuit, int preset, const QString &origin) {
    m_origin = origin;
    // Shown in the box of the starting points, which has none for this case.
    m_presets->setPlaceholderText(origin);
    m_bench.setCase(circuit, preset);
    benchChanged();
}

// The figures are taken before bench.set(), so figuresMoved() can compare the old run with the new
// one. When no figure moves as the learner reads it, nothing is announced.
void Laboratory::setValue(Value value, double x) {
    m_correction->clear();
    const Figures before = m_simulation->figures();
    m_bench.set(value, x);
    recompute();
    // A screen reader hears the new value from its control, the verdict
    // when it changes, and here the figures that moved.
    const QString moved = texts::figuresMoved(before, m_simulation->figures());
    if (!moved.isEmpty() && isVisible())
        announcer()->announce(moved);
}

// Reads the verdict, its explanation and every figure as one announcement, with the pieces joined
// by ". ".
void Laboratory::readDetails() {
    announcer()->announce(verdictText() + QStringLiteral(". ") + texts::explanation(*m_simulation) +
                          u' ' + texts::figures(*m_simulation).join(QStringLiteral(". ")) + u'.');
}

// The message stays below the values until the next change of value or of bench clears it.
void Laboratory::tellCorrection(const QString &message) {
    m_correction->setText(message);
    announcer()->announce(message);
}

// Puts the bench's values into the controls, the radio buttons and the check boxes, without
// sending any of them back to the bench. A demagnetisation with no button leaves the buttons as
// they were.
void Laboratory::showValues() {
    for (ValueControl *c : m_controls)
        c->show(get(m_bench.circuit(), c->value()));
    if (QAbstractButton *b = m_demag->button(int(m_bench.circuit().demag)))
        b->setChecked(true);
    {
        const QSignalBlocker block(m_loaded);
        m_loaded->setChecked(m_bench.circuit().loaded);
    }
    {
        const QSignalBlocker block(m_compare);
        m_compare->setChecked(m_bench.isComparing());
    }
}

// The new Simulation replaces the old one in the plot. The playback is given the new run's
// duration, and the texts and the verdict's colour follow.
void Laboratory::recompute() {
    namePreset();
    m_plot->setCompared(m_bench.compared()); // the run shown until now, if it is the one
    m_simulation = std::make_shared<Simulation>(m_bench.circuit());
    // What does not take part is shown but cannot be set.
    for (ValueControl *c : m_controls)
        c->setEnabled(takesPart(m_bench.circuit(), c->value()));
    m_plot->setSimulation(m_simulation);
    m_plot->setCursor(m_bench.cursor());
    m_playback.setRun(m_simulation->duration());
    showPlayback();
    m_figures->setText(texts::figures(*m_simulation).join(u'\n'));
    const QString verdict = verdictText();
    m_verdict->setText(verdict);
    m_verdict->setAccessibleName(verdict);
    const QString why = texts::explanation(*m_simulation);
    m_explanation->setText(why);
    m_explanation->setAccessibleName(why);
    // m_lastVerdict is updated even while the window is hidden. A change made then is therefore
    // not announced later, when the window is shown.
    colourVerdict();
    // A screen reader hears the field's new value from the field itself, and
    // the verdict when it changes.
    if (verdict != m_lastVerdict && isVisible())
        announcer()->announce(verdict);
    m_lastVerdict = verdict;
}

// Saturation and a missing demagnetising voltage both show in red, and every other verdict in
// green. The correction message shows in maroon. shown() adapts each colour to the appearance at
// text contrast, which is why applyAppearance() calls this again.
void Laboratory::colourVerdict() {
    const Verdict::Kind kind = m_simulation->verdict().kind;
    const bool saturates = kind == Verdict::Saturation || kind == Verdict::NoDemagnetisingVoltage;
    QPalette colours = m_verdict->palette();
    colours.setColor(
        QPalette::WindowText,
        session().appearance().shown(saturates ? palette::Red : palette::Green, tk::TextContrast));
    m_verdict->setPalette(colours);
    QPalette warning = m_correction->palette();
    warning.setColor(QPalette::WindowText,
                     session().appearance().shown(palette::Maroon, tk::TextContrast));
    m_correction->setPalette(warning);
}

QString Laboratory::verdictText() const {
    return texts::verdictSentence(*m_simulation);
}

QString Laboratory::figuresText() const {
    return exports::figuresText(*m_simulation);
}

// Divides one period into StepsPerPeriod steps and multiplies by the speed. For example, T = 80 at
// × 4 gives 80 / 80 × 4 = 4, a twentieth of a period. std::max keeps an empty box from indexing
// Speeds with −1.
double Laboratory::stepLength() const {
    const int speed = Speeds[std::max(0, m_speed->currentIndex())];
    return m_bench.circuit().T / StepsPerPeriod * speed;
}

double Laboratory::shownUntil() const {
    return m_playback.until();
}

bool Laboratory::isPlaying() const {
    return m_playback.isPlaying();
}

void Laboratory::play() {
    m_playback.play();
    showPlayback();
}

void Laboratory::togglePause() {
    m_playback.togglePause();
    showPlayback();
}

// Draws one stretch of stepLength() by hand. tellDrawn() then beeps for any saturation inside it.
void Laboratory::step() {
    const Playback::Stretch drawn = m_playback.step(stepLength());
    showPlayback();
    tellDrawn(drawn);
}

void Laboratory::drawAll() {
    m_playback.drawAll();
    showPlayback();
}

// Each timer tick draws one stretch at the chosen speed, exactly as step() does.
void Laboratory::tick() {
    const Playback::Stretch drawn = m_playback.tick(stepLength());
    showPlayback();
    tellDrawn(drawn);
}

// The timer runs exactly while the playback plays. The pause button is relabelled "Reprendre"
// while the drawing is paused.
void Laboratory::showPlayback() {
    if (!m_playback.isPlaying())
        m_timer->stop();
    else if (!m_timer->isActive())
        m_timer->start();
    // Pause and resume are offered only while a drawing is under way.
    m_pause->setEnabled(m_playback.isUnderWay());
    m_pause->setText(m_playback.state() == Playback::State::Paused ? tr("Rep&rendre")
                                                                   : tr("P&ause"));
    setUntil(m_playback.until());
}

// An event counts when it falls in (from, to], so a saturation at the boundary of two stretches
// beeps once. It is announced only in the period that the verdict names.
void Laboratory::tellDrawn(const Playback::Stretch &drawn) {
    // The course beeps while the core is saturated: here once as it
    // saturates, and a screen reader hears it the first time.
    for (const Event &e : m_simulation->events())
        if (e.kind == Event::Saturation && e.t > drawn.from && e.t <= drawn.to) {
            session().sound().beep();
            if (e.period == m_simulation->verdict().period)
                announcer()->announce(tr("Saturation à t = %1.").arg(texts::time(e.t)));
        }
    // The drawing is whole: what it shows, in words.
    if (drawn.finished)
        announcer()->announce(texts::description(*m_simulation));
}

// Both the plot and the schematic follow how far the run is drawn.
void Laboratory::setUntil(double t) {
    m_plot->setShownUntil(t);
    updateSchematic();
}

// With the load connected, the schematic always shows the loaded circuit, whatever the phase.
void Laboratory::updateSchematic() {
    if (m_bench.circuit().loaded) {
        m_schematic->setPicture(art::Picture::LoadCircuit);
        return;
    }
    // While the drawing grows, the circuit follows K and the demagnetising current.
    Phase phase = Phase::Rest;
    // Once the drawing is complete, or when no piece covers the time, the phase stays Rest and the
    // switch is shown open.
    if (shownUntil() < m_simulation->duration())
        if (const Piece *piece = m_simulation->pieceAt(shownUntil()))
            phase = piece->phase;
    const bool zener = m_bench.circuit().demag == Demagnetisation::DiodeZener;
    switch (phase) {
    // While the switch is closed the picture is the same whether the core is saturated or not.
    case Phase::Closed:
    case Phase::Saturated:
        m_schematic->setPicture(zener ? art::Picture::ZenKf : art::Picture::DiodeKf);
        break;
    case Phase::Demagnetising:
        m_schematic->setPicture(zener ? art::Picture::ZenKfo : art::Picture::DiodeKfo);
        break;
    case Phase::Rest:
        m_schematic->setPicture(zener ? art::Picture::ZenKo : art::Picture::DiodeKo);
        break;
    }
}

// Called at construction and, through the window's base, when the appearance changes. The traces
// take colours at trace contrast, and the verdict is coloured again.
void Laboratory::applyAppearance() {
    // The course's scale where the laboratory fits; whether it is full
    // screen is its own (F11 in it), set as the course's when it opens.
    applyScale();
    m_plot->setColours(
        [this](const QColor &c) { return session().appearance().shown(c, tk::TraceContrast); });
    colourVerdict();
}

// The difference between the plot's preferred height and its least height is what the window can
// take back when the screen is short.
int Laboratory::heightToGive() const {
    // The oscillograms give up what they would like beyond their least height.
    return m_plot->sizeHint().height() - m_plot->minimumSizeHint().height();
}

// The verdict takes the window's current font, made bold, so it follows each change of scale.
void Laboratory::textsScaled(double) {
    QFont bold = font();
    bold.setBold(true);
    m_verdict->setFont(bold);
}

// The header's title names the current preset box text. The CSV export keeps only the header's
// first line.
QStringList Laboratory::exportHeader() const {
    return exports::header(*m_simulation,
                           tr("Transformateur d'impulsions : %1").arg(m_presets->currentText()));
}

bool Laboratory::exportPng(const QString &path) {
    return write(path, m_plot->png(exportHeader()));
}

bool Laboratory::exportSvg(const QString &path) {
    return write(path, m_plot->svg(exportHeader()));
}

bool Laboratory::exportCsv(const QString &path) {
    return write(path, exports::csv(*m_simulation, exportHeader().value(0)));
}

// Empty bytes are reported as "nothing to write" without touching the file. exports::save()
// returns an empty reason on success. The result is shown, announced, and returned as true only
// when the file was written.
bool Laboratory::write(const QString &path, const QByteArray &bytes) {
    const QString why = bytes.isEmpty() ? tr("rien à écrire") : exports::save(path, bytes);
    const QString name = QDir::toNativeSeparators(path);
    m_status->setText(why.isEmpty() ? tr("Enregistré : %1").arg(name)
                                    : tr("Impossible d'écrire « %1 » : %2.").arg(name, why));
    announcer()->announce(m_status->text());
    return why.isEmpty();
}

void Laboratory::copyFigures() {
    QGuiApplication::clipboard()->setText(figuresText());
    m_status->setText(tr("Chiffres copiés."));
    announcer()->announce(m_status->text());
}

// Proposes "oscillogrammes.<suffix>" in the case folder and adds the suffix when the learner typed
// none. write is one of the export methods, called through the member pointer.
void Laboratory::chooseAndExport(const QString &filter, const QString &suffix,
                                 bool (Laboratory::*write)(const QString &)) {
    const QString proposed = QDir(caseFolder()).filePath(tr("oscillogrammes") + u'.' + suffix);
    QString path = askPath(QFileDialog::AcceptSave, tr("Enregistrer"), proposed, filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    // Only a folder where the file was written is proposed again.
    if ((this->*write)(path))
        m_lastFolder = QFileInfo(path).absolutePath();
}

// An empty, missing or read-only last folder falls back to the home folder, which is then stored
// as the last folder.
QString Laboratory::caseFolder() {
    const QFileInfo last(m_lastFolder);
    if (m_lastFolder.isEmpty() || !last.isDir() || !last.isWritable())
        m_lastFolder = QDir::homePath();
    return m_lastFolder;
}

// In save mode, proposed is a file path split into folder and name; in open mode, it is the folder
// itself. Returns an empty string when the dialog is cancelled or no file is selected. The dialog
// is at least 640 × 400 at the shown zoom, and no larger than room().
QString Laboratory::askPath(QFileDialog::AcceptMode mode, const QString &title,
                            const QString &proposed, const QString &filter) {
    QFileDialog dialog(this, title, QString(), filter);
    dialog.setObjectName(QStringLiteral("Fichier"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    const QFileInfo where(proposed);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setDirectory(where.absolutePath());
        dialog.selectFile(where.fileName());
    } else {
        dialog.setDirectory(proposed);
    }
    // The laboratory's scale: its texts at the laboratory's size (a dialog
    // of the desktop's own keeps the desktop's).
    dialog.setFont(font());
    dialog.resize(dialog.sizeHint().expandedTo(QSize(640, 400) * shownZoom()).boundedTo(room()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The case is saved as "cas.txt" by default; a name typed with no suffix gets ".txt".
void Laboratory::keepCase() {
    const QString proposed = QDir(caseFolder()).filePath(tr("cas") + QStringLiteral(".txt"));
    QString path = askPath(QFileDialog::AcceptSave, tr("Enregistrer le cas"), proposed,
                           tr("Cas du laboratoire (*.txt)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    if (saveCase(path))
        m_lastFolder = QFileInfo(path).absolutePath();
}

// The folder is remembered only when the case was actually opened.
void Laboratory::chooseCase() {
    const QString path = askPath(QFileDialog::AcceptOpen, tr("Ouvrir un cas"), caseFolder(),
                                 tr("Cas du laboratoire (*.txt)"));
    if (!path.isEmpty() && openCase(path))
        m_lastFolder = QFileInfo(path).absolutePath();
}

// The text holds the circuit and the bench's preset index. It goes through write(), so success and
// failure are reported like an export.
bool Laboratory::saveCase(const QString &path) {
    return write(path, QByteArray::fromStdString(caseText(circuit(), m_bench.preset())));
}

// A file that cannot be read leaves the current values in place and reports why. A case that is
// read replaces the bench's case through setCircuit().
bool Laboratory::openCase(const QString &path) {
    const QString name = QDir::toNativeSeparators(path);
    const CaseFile file = readCaseFile(path);
    if (!file.why.isEmpty()) {
        m_status->setText(
            tr("« %1 » n'est pas ouvert : %2. Les valeurs restent.").arg(name, file.why));
        announcer()->announce(m_status->text());
        return false;
    }
    setCircuit(file.read.circuit, file.read.preset);
    m_status->setText(tr("Cas ouvert : %1").arg(name));
    announcer()->announce(m_status->text());
    return true;
}

// The focus is placed only when nothing has it yet, so a return to the window keeps the learner's
// place. The announcement is made only when the program shows the window, not when the window
// system does.
void Laboratory::showEvent(QShowEvent *event) {
    tk::SideWindow::showEvent(event);
    // The keyboard starts at the top: the starting points, then the values.
    // Marked as a focus the keyboard gave, so that it shows from the start.
    if (!focusWidget()) {
        m_presets->setFocus(Qt::TabFocusReason);
        setAttribute(Qt::WA_KeyboardFocusChange);
    }
    // On arrival, the case, its verdict, and how the window is laid out.
    if (!event->spontaneous())
        announcer()->announce(tr("Laboratoire, cas : %1. %2. À gauche le circuit et ses "
                                 "valeurs, à droite les oscillogrammes, le verdict et les "
                                 "chiffres ; Ctrl+I les lit.")
                                  .arg(m_presets->currentText(), verdictText()));
}

// The drawing is completed before the base class hides the window, and only when the program hides
// it.
void Laboratory::hideEvent(QHideEvent *event) {
    // Back in the laboratory, the learner finds the whole run drawn.
    if (!event->spontaneous())
        drawAll();
    tk::SideWindow::hideEvent(event);
}

} // namespace lab
