#include "toolkit/Activation.h"

#include <QApplication>
#include <QWidget>

#if defined(COURSE_WITH_WAYLAND_ACTIVATION)
#include "xdg-activation-v1-client-protocol.h"

#include <cstring>
#include <wayland-client.h>
#endif

namespace tk {
namespace {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

#if defined(COURSE_WITH_WAYLAND_ACTIVATION)
// What a connection of the course's own learns from the compositor.
struct Asked {
    xdg_activation_v1 *activation = nullptr;
    QString token;
    bool done = false;
};

void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t) {
    auto *asked = static_cast<Asked *>(data);
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0 && !asked->activation)
        asked->activation = static_cast<xdg_activation_v1 *>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}
void globalRemoved(void *, wl_registry *, uint32_t) {}
const wl_registry_listener RegistryListener = {global, globalRemoved};

void tokenDone(void *data, xdg_activation_token_v1 *, const char *token) {
    auto *asked = static_cast<Asked *>(data);
    asked->token = QString::fromUtf8(token);
    asked->done = true;
}
const xdg_activation_token_v1_listener TokenListener = {tokenDone};
#endif

} // namespace

QString requestActivationToken() {
#if defined(COURSE_WITH_WAYLAND_ACTIVATION)
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return {};
    Asked asked;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &asked);
    wl_display_roundtrip(display);
    if (asked.activation) {
        xdg_activation_token_v1 *token = xdg_activation_v1_get_activation_token(asked.activation);
        xdg_activation_token_v1_add_listener(token, &TokenListener, &asked);
        const QByteArray application = QGuiApplication::desktopFileName().toUtf8();
        if (!application.isEmpty())
            xdg_activation_token_v1_set_app_id(token, application.constData());
        xdg_activation_token_v1_commit(token);
        // The compositor answers the commit at once; two round trips at most.
        for (int trip = 0; trip < 2 && !asked.done; ++trip)
            if (wl_display_roundtrip(display) < 0)
                break;
        xdg_activation_token_v1_destroy(token);
        xdg_activation_v1_destroy(asked.activation);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return asked.token;
#else
    return {};
#endif
}

void activate(QWidget &window, const QString &token) {
    window.raise();
    if (onWayland()) {
        // Qt's Wayland plugin shows the compositor the token that this
        // variable holds at the next activation, then clears it.
        const QString shown = token.isEmpty() ? requestActivationToken() : token;
        if (!shown.isEmpty())
            qputenv("XDG_ACTIVATION_TOKEN", shown.toUtf8());
    }
    window.activateWindow();
    // Without the launcher's token, the compositor may refuse the window the
    // keyboard: it asks for attention besides, in the standard way.
    if (onWayland() && token.isEmpty())
        QApplication::alert(&window);
}

} // namespace tk
