/*
 * Converts the primary screen's size and free area from logical pixels to twips, falling back to
 * an 800 x 600 screen when there is none, and works out the area a window may take.
 */
#include "toolkit/Screen.h"
#include "toolkit/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace tk {

QSize screenSizeTwips() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(800, 600);
    return size * TwipsPerPixel;
}

QRect availableAreaTwips() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    return QRect(area.topLeft() * TwipsPerPixel, area.size() * TwipsPerPixel);
}

QRect usableArea(const QScreen *screen) {
    if (!screen)
        return QRect(0, 0, 800, 600);
    const QRect area = screen->availableGeometry();
    // An available area smaller than the screen already leaves out the panels, and it is kept off
    // Wayland too. Only a Wayland screen reported wholly free loses GuessedPanels at the bottom:
    // 1920 x 1080 gives 1920 x 1032.
    if (area != screen->geometry() ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return area;
    return area.adjusted(0, 0, 0, -GuessedPanels);
}

} // namespace tk
