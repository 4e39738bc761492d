#pragma once

#include <QSize>
#include <QWidget>
#include <functional>

class QPushButton;

namespace tk {

class Announcer;
class Session;

/// \brief A window of its own above the application's window (its parent),
/// framed as a dialog that can be minimised and maximised, in the
/// session's palette.
///
/// It is shown at the session's scale, or at the largest step below it at
/// which its least size fits the room that its screen leaves it (whole, a
/// margin around it); F11 shows it full screen. Escape, its closing button
/// or the window's close hide it, the parent's window made active first,
/// and closed() says so: what it holds stays for the next time.
class SideWindow : public QWidget {
    Q_OBJECT
public:
    /// \a designed: its size at 100 %, which it takes where the screen has room.
    SideWindow(Session &session, QSize designed, QWidget *parent);
    ~SideWindow() override;

    /// The scale the window is shown at.
    double shownZoom() const { return m_zoom; }
    /// F11: full screen, or back to its window, at the scale the new room allows; said.
    void toggleFullScreen();
    /// \brief Its scale and colours as the session's appearance says; the
    /// base takes the scale.
    virtual void applyAppearance() { applyScale(); }
    /// \brief Shows it above its parent (full screen or sized before it is
    /// placed, at the scale its room allows), active.
    void showAbove(bool fullScreen);
    /// Raises it and makes it active.
    void bringForward();

signals:
    void closed();

protected:
    Session &session() const { return m_session; }
    /// What a screen reader is told in this window.
    Announcer *announcer() const { return m_announcer; }
    /// \brief Takes the session's scale, or the largest step below it at
    /// which the window fits its room, and its size at that scale.
    void applyScale();
    /// \brief Measures again at the scale it is shown at, after its contents
    /// changed; the whole choice of scale again only if it no longer fits.
    void refit();
    /// \brief Its texts at \a zoom times their size, the widgets following
    /// them; textsScaled() then sets what differs from the window's font.
    void setTextScale(double zoom);
    virtual void textsScaled(double zoom) { Q_UNUSED(zoom) }
    /// \brief How much height the window may give up below its preferred
    /// size beyond what its layout's least size says (an area that shrinks).
    virtual int heightToGive() const { return 0; }
    /// The room the screen leaves the window, in logical pixels.
    QSize room() const;
    /// A push button that beeps, as the course's buttons do, then does \a act.
    QPushButton *button(const QString &name, const QString &text, std::function<void()> act);

    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    /// Whether the window fits \a space at \a zoom (its texts then at that scale).
    bool fitsAt(double zoom, QSize space);

    Session &m_session;
    QSize m_designed;
    Announcer *m_announcer = nullptr;
    double m_zoom = 1;
};

} // namespace tk
