/*
 * A desktop's launcher, as the tests of the course need one on a Wayland
 * compositor: a plain window that covers the course, takes the keyboard,
 * and, when it is clicked, asks the compositor for an activation token (the
 * one a launcher gives the program it starts, in XDG_ACTIVATION_TOKEN).
 *
 *   launcher WIDTH HEIGHT
 *
 * It says on its standard output, one line each, as they happen:
 *   ready                 its window is on screen
 *   focus / unfocus       it has the keyboard, or has lost it
 *   token TOKEN           the token asked for at a click
 * and runs until it is ended. The compositor is WAYLAND_DISPLAY's.
 */
#define _GNU_SOURCE
#include "xdg-activation-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

/* State shared by every listener through its data pointer: the globals bound from the registry,
   the one surface, the seat's pointer and keyboard once offered, and the window's size from the
   command line. */
struct launcher {
    struct wl_compositor *compositor;
    struct wl_shm *shm;
    struct wl_seat *seat;
    struct xdg_wm_base *wm_base;
    struct xdg_activation_v1 *activation;
    struct wl_surface *surface;
    struct wl_pointer *pointer;
    struct wl_keyboard *keyboard;
    int width, height;
    /* Set once the first configure has been answered with a buffer; later configures are only
       acknowledged. */
    int configured;
};

/* Each line is flushed at once, so that a test reading the pipe sees it as it happens rather than
   when the buffer fills. */
static void say(const char *line) {
    printf("%s\n", line);
    fflush(stdout);
}

/* Makes one buffer painted in a single colour through shared memory, or NULL when the memory
   cannot be had. It uses four bytes a pixel for XRGB8888: at 640 by 480 the stride is 2560 and the
   size 1,228,800 bytes. */
static struct wl_buffer *make_buffer(struct launcher *l, int width, int height) {
    const int stride = width * 4;
    const int size = stride * height;
    const int fd = memfd_create("launcher", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, size) < 0)
        return NULL;
    uint32_t *pixels = mmap(NULL, (size_t)size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED)
        return NULL;
    /* The dark blue of a terminal, so that it is told apart from the course. */
    for (int i = 0; i < width * height; ++i)
        pixels[i] = 0xff102040;
    /* The mapping is only for painting; the pixels stay in the memory file, which the pool below
       hands to the compositor. */
    munmap(pixels, (size_t)size);
    struct wl_shm_pool *pool = wl_shm_create_pool(l->shm, fd, size);
    struct wl_buffer *buffer =
        wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
    /* The shm protocol allows the pool to be destroyed at once: its memory stays as long as a
       buffer made from it does. */
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

/* The token the compositor made. */
static void token_done(void *data, struct xdg_activation_token_v1 *token, const char *name) {
    (void)data;
    /* One line per token, in the order the compositor answers; the token object is not needed once
       its string has been read. */
    printf("token %s\n", name);
    fflush(stdout);
    xdg_activation_token_v1_destroy(token);
}
static const struct xdg_activation_token_v1_listener token_listener = {.done = token_done};

/* Asks for a token tied to the click. The press's serial and the seat let the compositor see that
   the request comes from input, and the surface names the window that got it. Without the
   activation global, the test is told so instead of waiting for a token that never comes. */
static void ask_token(struct launcher *l, uint32_t serial) {
    if (!l->activation) {
        say("token-unavailable");
        return;
    }
    struct xdg_activation_token_v1 *token = xdg_activation_v1_get_activation_token(l->activation);
    xdg_activation_token_v1_add_listener(token, &token_listener, l);
    xdg_activation_token_v1_set_serial(token, serial, l->seat);
    xdg_activation_token_v1_set_surface(token, l->surface);
    /* Nothing is sent for the token until the commit; the answer arrives later as done, through
       token_listener. */
    xdg_activation_token_v1_commit(token);
}

/* Every pointer event that the bound seat version can carry has an entry, even one that does
   nothing, because libwayland calls the listener's entry for whatever event arrives. */
static void pointer_enter(void *d, struct wl_pointer *p, uint32_t s, struct wl_surface *surface,
                          wl_fixed_t x, wl_fixed_t y) {
    (void)d, (void)p, (void)s, (void)surface, (void)x, (void)y;
}
static void pointer_leave(void *d, struct wl_pointer *p, uint32_t s, struct wl_surface *surface) {
    (void)d, (void)p, (void)s, (void)surface;
}
static void pointer_motion(void *d, struct wl_pointer *p, uint32_t t, wl_fixed_t x, wl_fixed_t y) {
    (void)d, (void)p, (void)t, (void)x, (void)y;
}
static void pointer_button(void *data, struct wl_pointer *p, uint32_t serial, uint32_t time,
                           uint32_t button, uint32_t state) {
    (void)p, (void)time;
    /* Only a left press asks; its release, other buttons and every other pointer event are
       ignored, so one click makes one token. */
    if (button == BTN_LEFT && state == WL_POINTER_BUTTON_STATE_PRESSED)
        ask_token(data, serial);
}
static void pointer_axis(void *d, struct wl_pointer *p, uint32_t t, uint32_t a, wl_fixed_t v) {
    (void)d, (void)p, (void)t, (void)a, (void)v;
}
static void pointer_frame(void *d, struct wl_pointer *p) {
    (void)d, (void)p;
}
static void pointer_axis_source(void *d, struct wl_pointer *p, uint32_t s) {
    (void)d, (void)p, (void)s;
}
static void pointer_axis_stop(void *d, struct wl_pointer *p, uint32_t t, uint32_t a) {
    (void)d, (void)p, (void)t, (void)a;
}
static void pointer_axis_discrete(void *d, struct wl_pointer *p, uint32_t a, int32_t v) {
    (void)d, (void)p, (void)a, (void)v;
}
static const struct wl_pointer_listener pointer_listener = {
    .enter = pointer_enter,
    .leave = pointer_leave,
    .motion = pointer_motion,
    .button = pointer_button,
    .axis = pointer_axis,
    .frame = pointer_frame,
    .axis_source = pointer_axis_source,
    .axis_stop = pointer_axis_stop,
    .axis_discrete = pointer_axis_discrete,
};

/* The keymap's file descriptor belongs to the client once received; closing it keeps one from
   being left open for each keymap sent. */
static void keyboard_keymap(void *d, struct wl_keyboard *k, uint32_t f, int32_t fd, uint32_t s) {
    (void)d, (void)k, (void)f, (void)s;
    close(fd);
}
/* Entering and leaving are all that the keyboard tells the test; keys, modifiers and repeat
   settings are dropped. */
static void keyboard_enter(void *d, struct wl_keyboard *k, uint32_t s, struct wl_surface *surface,
                           struct wl_array *keys) {
    (void)d, (void)k, (void)s, (void)surface, (void)keys;
    say("focus");
}
static void keyboard_leave(void *d, struct wl_keyboard *k, uint32_t s, struct wl_surface *surface) {
    (void)d, (void)k, (void)s, (void)surface;
    say("unfocus");
}
static void keyboard_key(void *d, struct wl_keyboard *k, uint32_t s, uint32_t t, uint32_t key,
                         uint32_t state) {
    (void)d, (void)k, (void)s, (void)t, (void)key, (void)state;
}
static void keyboard_modifiers(void *d, struct wl_keyboard *k, uint32_t s, uint32_t a, uint32_t b,
                               uint32_t c, uint32_t g) {
    (void)d, (void)k, (void)s, (void)a, (void)b, (void)c, (void)g;
}
static void keyboard_repeat(void *d, struct wl_keyboard *k, int32_t r, int32_t delay) {
    (void)d, (void)k, (void)r, (void)delay;
}
static const struct wl_keyboard_listener keyboard_listener = {
    .keymap = keyboard_keymap,
    .enter = keyboard_enter,
    .leave = keyboard_leave,
    .key = keyboard_key,
    .modifiers = keyboard_modifiers,
    .repeat_info = keyboard_repeat,
};

/* Capabilities can be sent again when devices come and go; the null checks keep a second pointer
   or keyboard from being got for the same seat. */
static void seat_capabilities(void *data, struct wl_seat *seat, uint32_t caps) {
    struct launcher *l = data;
    if ((caps & WL_SEAT_CAPABILITY_POINTER) && !l->pointer) {
        l->pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(l->pointer, &pointer_listener, l);
    }
    if ((caps & WL_SEAT_CAPABILITY_KEYBOARD) && !l->keyboard) {
        l->keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(l->keyboard, &keyboard_listener, l);
    }
}
static void seat_name(void *d, struct wl_seat *s, const char *n) {
    (void)d, (void)s, (void)n;
}
static const struct wl_seat_listener seat_listener = {.capabilities = seat_capabilities,
                                                      .name = seat_name};

/* Answering every ping keeps the compositor from taking the window for one that no longer
   responds. */
static void wm_ping(void *d, struct xdg_wm_base *base, uint32_t serial) {
    (void)d;
    xdg_wm_base_pong(base, serial);
}
static const struct xdg_wm_base_listener wm_listener = {.ping = wm_ping};

/* xdg-shell lets a surface have a buffer only after its first configure is acknowledged, so the
   window gets its content here rather than in main. Each configure is acknowledged, but the size
   offered to the toplevel is ignored, so the window keeps the size it was started with. */
static void surface_configure(void *data, struct xdg_surface *xdg, uint32_t serial) {
    struct launcher *l = data;
    xdg_surface_ack_configure(xdg, serial);
    if (l->configured)
        return;
    l->configured = 1;
    struct wl_buffer *buffer = make_buffer(l, l->width, l->height);
    /* Without a buffer the test would wait for ready forever; it is told no-buffer instead, and
       the launcher ends. */
    if (!buffer) {
        say("no-buffer");
        exit(1);
    }
    wl_surface_attach(l->surface, buffer, 0, 0);
    wl_surface_damage(l->surface, 0, 0, l->width, l->height);
    wl_surface_commit(l->surface);
    say("ready");
}
static const struct xdg_surface_listener surface_listener = {.configure = surface_configure};

static void toplevel_configure(void *d, struct xdg_toplevel *t, int32_t w, int32_t h,
                               struct wl_array *states) {
    (void)d, (void)t, (void)w, (void)h, (void)states;
}
static void toplevel_close(void *d, struct xdg_toplevel *t) {
    (void)d, (void)t;
    exit(0);
}
static const struct xdg_toplevel_listener toplevel_listener = {.configure = toplevel_configure,
                                                               .close = toplevel_close};

/* Binds the globals the launcher uses as the registry announces them; any others are left unbound. */
static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version) {
    struct launcher *l = data;
    if (strcmp(interface, wl_compositor_interface.name) == 0)
        l->compositor = wl_registry_bind(registry, name, &wl_compositor_interface, 4);
    else if (strcmp(interface, wl_shm_interface.name) == 0)
        l->shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
    else if (strcmp(interface, wl_seat_interface.name) == 0) {
        /* The seat is bound at the compositor's version but at most 5, the highest whose pointer
           events pointer_listener handles. */
        l->seat = wl_registry_bind(registry, name, &wl_seat_interface, version < 5 ? version : 5);
        wl_seat_add_listener(l->seat, &seat_listener, l);
    } else if (strcmp(interface, xdg_wm_base_interface.name) == 0) {
        l->wm_base = wl_registry_bind(registry, name, &xdg_wm_base_interface, 1);
        xdg_wm_base_add_listener(l->wm_base, &wm_listener, l);
    } else if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        l->activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}
static void global_remove(void *d, struct wl_registry *r, uint32_t name) {
    (void)d, (void)r, (void)name;
}
static const struct wl_registry_listener registry_listener = {.global = global,
                                                              .global_remove = global_remove};

/* Takes the window's width and height from the arguments, 640 by 480 when they are not given, then
   runs the Wayland event loop until the connection fails or a listener exits. */
int main(int argc, char **argv) {
    struct launcher l = {0};
    l.width = argc > 1 ? atoi(argv[1]) : 640;
    l.height = argc > 2 ? atoi(argv[2]) : 480;
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        say("no-compositor");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &l);
    /* One round trip waits for the registry to announce every global, so the checks below see all
       that global() bound. Activation is not required here; its absence is reported only at a
       click. */
    wl_display_roundtrip(display);
    if (!l.compositor || !l.shm || !l.wm_base || !l.seat) {
        say("no-globals");
        return 1;
    }
    /* The surface is made a toplevel with title and app id before its first commit; that commit
       carries no buffer and asks the compositor for the first configure. */
    l.surface = wl_compositor_create_surface(l.compositor);
    struct xdg_surface *xdg = xdg_wm_base_get_xdg_surface(l.wm_base, l.surface);
    xdg_surface_add_listener(xdg, &surface_listener, &l);
    struct xdg_toplevel *toplevel = xdg_surface_get_toplevel(xdg);
    xdg_toplevel_add_listener(toplevel, &toplevel_listener, &l);
    xdg_toplevel_set_title(toplevel, "Lanceur");
    xdg_toplevel_set_app_id(toplevel, "lanceur");
    wl_surface_commit(l.surface);
    /* Dispatch blocks for events and calls the listeners; all of the launcher's work from here on
       happens in them. */
    while (wl_display_dispatch(display) != -1) {
    }
    return 0;
}
