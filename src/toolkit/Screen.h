#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;

namespace tk {

/// \brief Size of the desktop (primary screen) in twips.
QSize screenSizeTwips();
/// \brief The part of the desktop (primary screen) that windows may take, its
/// panels left out, in twips.
QRect availableAreaTwips();

/// \brief A window manager's frame, before it has framed a window: a title
/// bar and thin borders, as the desktops' largest, in logical pixels.
inline constexpr QMargins GuessedFrame(8, 40, 8, 8);
/// \brief The room that the panels of a desktop may take, where the window
/// system does not say (Wayland): the tallest of GNOME's top bar and of
/// Plasma's default panel, with a little to spare, in logical pixels.
inline constexpr int GuessedPanels = 48;

/// \brief The part of \a screen that a window, its frame included, may take
/// without going under a panel or off the screen, in logical pixels. Where
/// the window system says nothing of the panels (on Wayland the whole screen
/// is said to be free), the panels' room is guessed and left out.
QRect usableArea(const QScreen *screen);

} // namespace tk
