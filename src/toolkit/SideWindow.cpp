#include "toolkit/SideWindow.h"

#include "fonts/Fonts.h"
#include "toolkit/Accessibility.h"
#include "toolkit/Appearance.h"
#include "toolkit/ColourScheme.h"
#include "toolkit/Screen.h"
#include "toolkit/Session.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace tk {

namespace {

// What the window leaves free on each side of the screen.
constexpr int RoomMargin = 8;

} // namespace

SideWindow::SideWindow(Session &session, QSize designed, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_session(session), m_designed(designed) {
    setPalette(coursePalette());
    setAutoFillBackground(true);
    m_announcer = new Announcer(this);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

SideWindow::~SideWindow() = default;

QPushButton *SideWindow::button(const QString &name, const QString &text,
                                std::function<void()> act) {
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, [this, act] {
        m_session.sound().beep();
        act();
    });
    return b;
}

void SideWindow::applyScale() {
    // The session's scale, or the largest step below it at which the window
    // fits the room the screen leaves it (full screen: the screen itself).
    const QSize space = room();
    m_zoom = largestFitting(m_session.appearance().zoom(), 1,
                            [this, space](double z) { return fitsAt(z, space); });
    setTextScale(m_zoom);
    layout()->activate(); // its least size, before it is given its size
    if (!isFullScreen())
        resize(QSize(int(m_designed.width() * m_zoom), int(m_designed.height() * m_zoom))
                   .boundedTo(space));
}

void SideWindow::refit() {
    if (!fitsAt(m_zoom, room())) {
        applyScale();
        return;
    }
    layout()->activate();
}

void SideWindow::showAbove(bool fullScreen) {
    if (fullScreen) {
        showFullScreen();
        applyAppearance(); // the scale that the whole screen allows
    } else {
        applyAppearance(); // its size before it is placed
        show();
    }
    bringForward();
}

void SideWindow::bringForward() {
    raise();
    activateWindow();
}

bool SideWindow::fitsAt(double zoom, QSize space) {
    // Its least size at that scale, the texts taking the height they need at
    // the width they get.
    setTextScale(zoom);
    const QSize least = layout()->totalMinimumSize();
    const int width = std::min(int(m_designed.width() * zoom), space.width());
    const int height =
        std::max(least.height(), layout()->totalHeightForWidth(width) - heightToGive());
    return least.width() <= space.width() && height <= space.height();
}

void SideWindow::setTextScale(double zoom) {
    setFont(fonts::font(qMax(1, int(std::floor(fonts::Pt9_75 * zoom + 1e-9)))));
    textsScaled(zoom);
    // A combo box forgets its preferred size with its font, not its least:
    // a change of style is what makes it measure both again.
    for (QComboBox *box : findChildren<QComboBox *>()) {
        QEvent restyled(QEvent::StyleChange);
        QCoreApplication::sendEvent(box, &restyled);
    }
    // Every layout measures again now, not when the requests that the font
    // posted arrive: the scale is chosen, and the window sized, from them.
    for (QLayout *each : findChildren<QLayout *>())
        each->invalidate();
}

void SideWindow::toggleFullScreen() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
    applyScale(); // the scale that the new room allows
    m_announcer->announce(isFullScreen() ? tr("Plein écran.") : tr("Fin du plein écran."));
}

QSize SideWindow::room() const {
    const QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen)
        return m_designed;
    // Out of full screen, its frame too (guessed until it is framed), and a
    // margin: a window that fills the free area exactly is hard to tell from
    // one cut by it, and some window managers place it off by a pixel.
    if (isFullScreen())
        return screen->geometry().size();
    const QWindow *shown = windowHandle();
    const QMargins frame =
        shown && !shown->frameMargins().isNull() ? shown->frameMargins() : GuessedFrame;
    return usableArea(screen).size().shrunkBy(frame) - QSize(2 * RoomMargin, 2 * RoomMargin);
}

void SideWindow::closeEvent(QCloseEvent *event) {
    // Closing hides the window: what it holds stays for the next time. The
    // parent's window is made active first, while this one still has the
    // focus to hand over (a Wayland compositor lets only the window that has
    // it give it away).
    event->ignore();
    if (QWidget *parent = parentWidget()) {
        parent->window()->raise();
        parent->window()->activateWindow();
    }
    hide();
}

void SideWindow::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit closed();
}

} // namespace tk
