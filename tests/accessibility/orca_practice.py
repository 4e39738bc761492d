#!/usr/bin/python3
""""S'exercer" heard through Orca, by a learner on the keyboard alone.

Orca is started first, with a speech server that writes down what it would
say (speech_log.py). The course is opened on the page of the incomplete
demagnetisation; once Orca has said it, a second start (as from the
launcher) opens the exercises above it, on the series of the magnetising
current drawn from seed 3, whose first exercise asks for the current at the
end of a pulse of 12 V for 8 µs in 5 mH: 19,2 mA. The learner, waiting each
time until Orca has fallen silent:

- hears the window, the exercise, and the field that has the focus, named
  with its unit;
- types a word and Enter: Orca says why it cannot be read;
- types "19,2 A" and Enter: Orca says which typical mistake it is;
- types "19,2 mA" and Enter: Orca says it is right;
- presses Enter again (on "Exercice suivant"): Orca says the next exercise;
- presses Escape: the window closes, and Orca says the page again.

usage: orca_practice.py COURSE_EXECUTABLE SPEECH_LOG PAGE_NUMBER
"""

import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # (nothing written into the source tree)
import orca_labo  # noqa: E402
from orca_labo import Learner, expect, fail, heard, show  # noqa: E402
from orca_walk import Speech, with_orca, words  # noqa: E402
from screen_reader_walk import TITLES  # noqa: E402

WINDOW = "S'exercer"
FIELD = "Courant magnétisant à la fin de l'impulsion"


def main():
    course, log, page = sys.argv[1], sys.argv[2], int(sys.argv[3])
    speech = Speech(log)
    return with_orca(speech, [course, "--page", str(page)],
                     lambda process, launched: listen(Learner(speech), course, TITLES[page]))


def listen(learner, course, title):
    speech = learner.speech
    if not speech.wait(re.escape(title), 30):
        fail(f"the page «{title}» was never spoken")
        return 1
    learner.settle()
    subprocess.run([course, "--exercices", "--graine", "3", "--theme", "courant"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=20, check=False)
    if not speech.wait(re.escape(WINDOW), 30):
        fail("the exercises were never spoken")
        return 1
    if not speech.wait(r"Exercice 1 sur 10", 15):
        fail("the exercise was not said on arrival")
    learner.settle()
    arrival = [words(u["text"]) for u in speech.utterances()]
    expect(arrival, "arrival", re.escape(FIELD) + r".*\(mA\)",
           f"the field «{FIELD}» was not said with its unit")

    expect(learner.type("beaucoup") + learner.press("Return"), "a word",
           r"commence par un nombre", "why a word cannot be read was not said")
    learner.press("ctrl+a")
    expect(learner.type("19,2 A") + learner.press("Return"), "amperes",
           r"puissance de 10", "the mistake of a power of ten was not said")
    learner.press("ctrl+a")
    expect(learner.type("19,2 mA") + learner.press("Return"), "right", r"Juste",
           "a right answer was not said")
    expect(learner.press("Return"), "next", r"Exercice 2 sur 10",
           "the next exercise was not said")

    said = learner.press("Escape")
    expect(said, "Escape", re.escape(title),
           f"the page «{title}» was not said after the exercises")
    if heard(said, re.escape(WINDOW + " :")):
        fail(f"the exercises were still spoken after Escape: {show(said)}")
    return 1 if orca_labo.problems else 0


if __name__ == "__main__":
    sys.exit(main())
