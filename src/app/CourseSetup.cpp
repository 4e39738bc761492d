#include "app/CourseSetup.h"
#include "app/Language.h"

#include "art/Art.h"
#include "art/Baked.h"
#include "fonts/Fonts.h"
#include "pages/CoursePages.h"
#include "shell/Course.h"
#include "text/CourseText.h"

#include "toolkit/ColourScheme.h"
#include "toolkit/KeyGuard.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QToolTip>

namespace app {

void assemble(shell::Course &course) {
    pages::installPages(course);
    course.setTextLoader(&text::Messages);
}

void configureApplication() {
    // The same look on every desktop: Qt's own style, the embedded face (its
    // faces are registered when a text first needs them), the course's
    // colours also in tooltips and menus.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(fonts::font(fonts::Pt8_25));
    QToolTip::setPalette(tk::coursePalette());
    tk::KeyGuard::installOnApplication();
    // The language chosen before the application started (French unless
    // told otherwise): its words, Qt's own, its numbers.
    speak(spoken());
    QApplication::setWindowIcon(art::icon(art::Icon::Bridge));
    QApplication::setQuitOnLastWindowClosed(false);
    art::loadBakedPictures();
}

} // namespace app
