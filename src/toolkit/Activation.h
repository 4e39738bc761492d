#pragma once

#include <QString>

class QWidget;

namespace tk {

/// \brief Brings \a window to the front and gives it the keyboard, as far as
/// the desktop allows it.
///
/// On X11 the window is raised and made active. On Wayland no program may
/// take the keyboard by itself: it shows the compositor a token
/// (xdg-activation). \a token is the one that the desktop's launcher gave
/// the program that asked for the window (XDG_ACTIVATION_TOKEN); without
/// one, the window asks the compositor for a token of its own, with no input
/// behind it, so that the compositor brings it forward or marks it as
/// asking for attention, as its rules say, and asks for attention besides.
void activate(QWidget &window, const QString &token = {});

/// \brief A token of the compositor's for this program (its desktop file
/// name as the application), asked for on a connection of its own; empty
/// where there is no Wayland compositor or it has no xdg-activation.
QString requestActivationToken();

} // namespace tk
