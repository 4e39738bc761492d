/*
 * Provides the template shared by the course pages. The constructor places "Quitter le programme",
 * "Page précédente" and a forward button either on the page or, shifted by the panel's offset,
 * inside FrameBoutons, and wires them to the click handlers. A page declares its arrival and its
 * reveal steps. enter() applies the arrival, shows the page and announces its pictures. Each step
 * applies its changes and announces what became visible, and leave() hides everything that steps
 * or the animation revealed, except the controls the arrival sets. Moving between pages goes
 * through the Course, which creates pages on demand, and the next page is always entered before
 * this one is hidden.
 */
#include "shell/CoursePage.h"
#include "shell/Course.h"
#include "shell/Debut.h"

#include "toolkit/ImageBox.h"
#include "toolkit/PlotSurface.h"

#include <algorithm>

namespace shell {
namespace {

constexpr QSize ClientTwips(9510, 6825);
constexpr int ButtonWidth = 1695;
constexpr int ButtonHeight = 495;
// The three navigation buttons share this top. Their lefts are 1920 twips apart, and each is 1695
// wide, which leaves a gap of 225 twips between neighbours.
constexpr int ButtonTop = 6240;
constexpr int QuitterLeft = 3840;
constexpr int PrecedentLeft = 5760;
constexpr int SuivantLeft = 7680;
// The panel puts its buttons at the same places on the page.
constexpr tk::Tw PanelPlace{3720, 6000, 5775, 855};

} // namespace

// Builds a rectangle at the origin, so toPixels() contributes only the scaled size, not an offset.
QSize CoursePage::clientSizeAt(double zoom) {
    return tk::Tw{0, 0, ClientTwips.width(), ClientTwips.height()}.toPixels(zoom).size();
}

QSize CoursePage::clientTwips() {
    return ClientTwips;
}

// Null buttons are skipped, since Suivant is null on the end page. On the other pages m_forward is
// Suivant itself, and the contains() check keeps it once. Either way the list holds three buttons.
QList<tk::Button *> CoursePage::navigationButtons() const {
    QList<tk::Button *> buttons;
    for (tk::Button *button : {Quitter, Precedent, Suivant, m_forward})
        if (button && !buttons.contains(button))
            buttons << button;
    return buttons;
}

QString coursePageCaption(const QString &title) {
    return QString(20, QLatin1Char(' ')) + title;
}

CoursePage::CoursePage(Course &course, PageId id, Navigation navigation)
    : tk::PageWindow(course.session(), formName(id), coursePageCaption(pageTitle(id)), ClientTwips),
      m_course(course), m_id(id) {
    // Buttons go on the page itself unless the panel layout replaces holder and the offsets below.
    QWidget *holder = this;
    int dx = 0;
    int dy = 0;
    if (navigation == Navigation::Panel) {
        FrameBoutons = new tk::Frame(this, QStringLiteral("FrameBoutons"), PanelPlace,
                                     tk::Frame::Kind::Active);
        FrameBoutons->hide();
        holder = FrameBoutons;
        dx = PanelPlace.left;
        dy = PanelPlace.top;
    }
    // Converts a page position into one relative to holder. For example, in the panel Quitter
    // lands at 3840 - 3720 = 120 and 6240 - 6000 = 240, which is the same spot on the page as
    // without the panel.
    const auto place = [&](int left) {
        return tk::Tw{left - dx, ButtonTop - dy, ButtonWidth, ButtonHeight};
    };
    Quitter = new tk::Button(holder, QStringLiteral("Quitter"), place(QuitterLeft),
                             tr("Quitter le programme"));
    Precedent = new tk::Button(holder, QStringLiteral("Precedent"), place(PrecedentLeft),
                               tr("Page précédente"));
    // The end page puts "Tout recommencer" where Suivant would stand, leaves Suivant null, and is
    // the only layout that sets a cancel button.
    if (navigation == Navigation::EndPage) {
        m_forward = new tk::Button(holder, QStringLiteral("Recommencer"), place(SuivantLeft),
                                   tr("Tout recommencer"));
        setCancelButton(Quitter);
    } else {
        Suivant = new tk::Button(holder, QStringLiteral("Suivant"), place(SuivantLeft),
                                 tr("Page suivante"));
        m_forward = Suivant;
    }
    // In every layout the default button is the forward one: Suivant, or Recommencer on the end
    // page.
    setDefaultButton(m_forward);
    // A page whose buttons stand on it from the start is entered with the
    // focus on "Page suivante"; the other pages declare their arrival.
    if (navigation == Navigation::OnPage)
        m_arrival.focus = Suivant;
    connect(Quitter, &tk::Button::activated, this, &CoursePage::Quitter_Click);
    connect(Precedent, &tk::Button::activated, this, &CoursePage::Precedent_Click);
    // The forward button calls moveForward() directly, so Recommencer also enters whatever
    // nextPage() returns.
    connect(m_forward, &tk::Button::activated, this, &CoursePage::moveForward);
}

// Parented to the page, not to the panel, at a fixed position whose top and height match the
// navigation buttons. It stays hidden until a step shows it.
tk::Button *CoursePage::makeSuite(const QString &name) {
    auto *suite = new tk::Button(this, name, {7920, 6240, 1215, 495}, tr("Suite"));
    suite->hide();
    return suite;
}

QString CoursePage::navigationShown() {
    return tr("Les boutons de navigation sont affichés.");
}

// The hidden check comes before show(), because afterwards the control is never hidden.
QList<const QWidget *> CoursePage::reveal(QWidget *control) {
    const bool hidden = control->isHidden();
    control->show();
    return hidden ? QList<const QWidget *>{control} : QList<const QWidget *>{};
}

QString CoursePage::drawingStarts() {
    return tr("Tracé des oscillogrammes en cours…");
}

// FrameBoutons is tested before the generic frame case, because it is itself a tk::Frame. A frame
// is told through its visible direct children, recursively and ordered by y. The sort is stable,
// so children at equal heights keep their child order. Children that yield nothing are dropped,
// and any other kind of control yields an empty string.
QString CoursePage::toldWhenShown(const QWidget *control) const {
    if (control == FrameBoutons)
        return navigationShown();
    if (const auto *text = qobject_cast<const tk::TextBox *>(control))
        //: A text box told by a screen reader: its name, then its text.
        return tr("%1 : %2").arg(text->accessibleName(), text->plainText().simplified());
    if (qobject_cast<const tk::ImageBox *>(control) ||
        qobject_cast<const tk::PlotSurface *>(control))
        //: A picture told by a screen reader: its name, then its description.
        return tr("%1 : %2").arg(control->accessibleName(), control->accessibleDescription());
    if (qobject_cast<const tk::Frame *>(control)) {
        // What the frame holds, top to bottom.
        QList<const QWidget *> held;
        for (const QWidget *w : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                held << w;
        std::stable_sort(held.begin(), held.end(),
                         [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
        QStringList parts;
        for (const QWidget *w : held)
            if (const QString told = toldWhenShown(w); !told.isEmpty())
                parts << told;
        return parts.join(QLatin1Char(' '));
    }
    return {};
}

void CoursePage::announceShown(const QList<const QWidget *> &controls, const QString &more) {
    QStringList parts;
    for (const QWidget *control : controls)
        parts << toldWhenShown(control);
    if (!more.isEmpty())
        parts << more;
    announce(parts.join(QLatin1Char(' ')));
}

// The next page is the one whose number follows this page's number in the page table.
PageId CoursePage::nextPage() const {
    return pageAt(number(m_id) + 1);
}

// Changes run in list order, so a later change on the same target overrides an earlier one.
void CoursePage::apply(const QList<Change> &changes) {
    for (const Change &change : changes) {
        switch (change.kind) {
        case Change::Kind::Show:
            change.target->show();
            break;
        case Change::Kind::Hide:
            change.target->hide();
            break;
        case Change::Kind::Focus:
            change.target->setFocus();
            break;
        }
    }
}

// The order is fixed: the before changes, then the prepareArrival() hook, then showing the page,
// then the after changes, and finally the declared focus, which may override a Focus change.
void CoursePage::enter() {
    apply(m_arrival.before);
    prepareArrival();
    showPage();
    apply(m_arrival.after);
    if (m_arrival.focus)
        m_arrival.focus->setFocus();
    // The screen reader reads the page as the focus comes into it, naming
    // its pictures; then it hears each picture described, as a picture that
    // a step reveals is.
    QList<const QWidget *> pictures;
    for (const QWidget *picture : shownPictures())
        pictures << picture;
    announceShown(pictures);
}

// The changes are recorded in m_steps so that revealed() and leave() can undo them, and the lambda
// keeps its own copy. The controls that will appear are collected before apply(), because
// afterwards none is hidden. For example, if a step shows A (hidden) and B (already visible), only
// A is told.
void CoursePage::declareStep(tk::Button *button, QList<Change> changes, const QString &intro) {
    m_steps << changes;
    connect(button, &tk::Button::activated, this, [this, changes, intro] {
        beep();
        // What the step shows that was hidden, told once it is shown.
        QList<QWidget *> appearing;
        for (const Change &change : changes)
            if (change.kind == Change::Kind::Show && change.target->isHidden())
                appearing << change.target;
        apply(changes);
        QStringList parts;
        if (!intro.isEmpty())
            parts << intro;
        for (const QWidget *control : appearing)
            if (const QString told = toldWhenShown(control); !told.isEmpty())
                parts << told;
        announce(parts.join(QLatin1Char(' ')));
    });
}

// Step targets come first in declaration order, then the animated controls, each listed once.
QList<QWidget *> CoursePage::revealed() const {
    QList<QWidget *> controls;
    for (const QList<Change> &step : m_steps)
        for (const Change &change : step)
            if (change.kind == Change::Kind::Show && !controls.contains(change.target))
                controls << change.target;
    for (QWidget *control : m_animated)
        if (!controls.contains(control))
            controls << control;
    return controls;
}

// Controls touched by the arrival are left alone because enter() sets them again. A control both
// shown by a step and hidden by the arrival is not hidden here.
void CoursePage::leave() {
    // Everything a visit revealed, but what the arrival sets again itself.
    QList<QWidget *> arrivalSets;
    for (const QList<Change> *changes : {&m_arrival.before, &m_arrival.after})
        for (const Change &change : *changes)
            arrivalSets << change.target;
    for (QWidget *control : revealed())
        if (!arrivalSets.contains(control))
            control->hide();
    // An animation left midway is drawn no more.
    for (tk::PlotSurface *plot : findChildren<tk::PlotSurface *>())
        plot->setBeingDrawn(false);
}

// The next page is created if needed and entered before this one hides, so no gap appears between
// windows. The reset comes last.
void CoursePage::moveForward() {
    beep();
    m_course.coursePage(nextPage()).enter();
    hidePage();
    leave();
}

void CoursePage::Suivant_Click() {
    moveForward();
}

// From Fonction the title page is shown. From Convent the title page's timer handler runs at once.
// Any other page asks the page two places back to move forward: from page 7, page 5's
// Suivant_Click() enters page 6. That also hides and resets page 5, and creates it first if it
// does not exist yet.
void CoursePage::Precedent_Click() {
    beep();
    switch (m_id) {
    case PageId::Fonction:
        // Back through the title page, which re-enters the course after its 5000 ms.
        m_course.debut().showPage();
        break;
    case PageId::Convent:
        // Straight back to the first page, the title page never shown.
        m_course.debut().Timer1_Timer();
        break;
    default:
        m_course.coursePage(pageAt(number(m_id) - 2)).Suivant_Click();
        break;
    }
    beforeHidingOnReturn();
    hidePage();
    leave();
}

// Ends through the title page, as the host window's close request does.
void CoursePage::Quitter_Click() {
    beep();
    m_course.debut().Quitter();
}

} // namespace shell
