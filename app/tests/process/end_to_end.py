#!/usr/bin/env python3
"""A house taken to the joinery machine and the timber list, as a carpenter does it: the installed
`Tamrol` and `Qorvin` under Xvfb with Openbox and a fresh home folder, driven by keys and clicks
through menus, dialogs and tools only, in one session:
1. the README's first house of 10 m x 8 m with a roof of 40 degrees on all four sides, "Start timber
   macro" ticked in the settings;
2. the building computed: rafters at the settings' spacing on every roof plane, four hip rafters,
   the purlins with their supports and the members' cuts, seen in the 3D view;
3. a gable dormer and a roof window on one roof plane, the dormer's roof and the trimmed rafters;
4. the roof's laths and tiles;
5. a rafter's timber info;
6. the rafter list and the timber list printed to PDF, one exported as HTML;
7. the members handed to `Qorvin`, sorted, their cutting optimised, its lists printed to PDF;
8. the members sent to the joinery machine in the BTL format and a Hundegger format;
9. the project saved as .tam and .tac, closed and reopened: the same house, the same store.
After each step the model is read back from the saved project (e2e_model.py) and compared with what
the program shows, prints and writes; the readers of the PDFs, the HTML, the transfer file and the
machine files are written from the files' grammars. Screenshots, PDFs and machine files are left in
the working folder (end-to-end-*).

The points of the menus are those of the German menus on a 1600x1200 screen.

Usage: end_to_end.py BUILD_TREE (a configured and built tree)."""

import sys

import e2e_dormer
import e2e_house
import e2e_lists
import e2e_machine
import e2e_qorvin
import e2e_reopen
from desktop import run
from e2e_model import House

STEPS = (e2e_house.steps_1_2, e2e_dormer.step_3, e2e_house.step_4, e2e_house.step_5, e2e_lists.step_6,
         e2e_qorvin.step_7, e2e_machine.step_8, e2e_reopen.step_9)


def main(session):
    session.start()
    house = House(session, sys.argv[1])
    for step in STEPS:
        step(session, session.display, house)
    return "the first house taken through its nine steps to the machine files and the timber list"


if __name__ == "__main__":
    run(__doc__, main)
