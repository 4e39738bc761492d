#pragma once

#include "art/Art.h"
#include "shell/PageId.h"

#include <QList>

/// \brief A picture as a screen reader hears it described: what it shows,
/// and the name it is heard by.
struct HeardPicture {
    art::Picture picture;
    const char *name;
    /// what a plot says it shows, where it is not the picture's own description
    const char *description = nullptr;
};

/// \brief The state in which a page is entered, written out by the tests
/// for every page: the controls shown and hidden as it arrives, the control
/// that has the focus, and the pictures that a screen reader hears
/// described once it has read the page.
struct Arrival {
    shell::PageId page;
    QList<const char *> shown;
    QList<const char *> hidden;
    const char *focus; ///< the control focused on arrival, "" for none
    /// the pictures seen as the page comes, top to bottom, then left to right
    QList<HeardPicture> described = {};
};

/// \brief The arrival state of \a page, from the table of the tests.
const Arrival &arrivalOf(shell::PageId page);
