#pragma once

namespace shell {
class Course;
}

namespace app {

/// \brief Gives the registry every page and the course text loader.
void assemble(shell::Course &course);

/// \brief Application-wide settings: widget style, fonts, window icon, the
/// guard against held-down keys, the language spoken (its words and Qt's).
/// Needs a QApplication.
void configureApplication();

} // namespace app
