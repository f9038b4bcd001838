"""The layer check on small planted trees: what it lets through and what it refuses."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
sys.path.insert(0, SCRIPTS)

import check_layers  # noqa: E402

# Toolkit headers named through the checker's own prefixes, so that this file includes none itself.
WX, GTK, GDK, _, X11, CAIRO = check_layers.TOOLKIT_PREFIXES[:6]


def toolkit_include(header, spacing=''):
    return '#' + spacing + 'include <' + header + '>\n'

MAP = '''# Architecture as built

## Layers
Some words before the list.

1. `platform/base` — the toolkit-free platform, with `Types.h` named in the text.
2. `core` — the object model.
3. `values` — the vocabulary.
4. `model` — the building model.
5. `platform/ui` — the platform over the toolkit.
6. `shell` — the services of both programs.
7. `timberlist` — the timber list.
8. `app`, `programs` — the application and its executables.

## Layers inside `model/`
1. `services` — the interfaces filled from above.
2. `lists` — the transfer file.
3. `groundplan` — what is entered.
4. `members` — what is made of it.
5. `computation` — what drives the recomputation.

## `core/`
1. `app` — a numbered line of another section is no layer.
'''

# A tree that keeps every rule; each test plants one more file in it.
CLEAN = {
    'platform/base/Types.h': '#pragma once\n#include <cstdint>\n',
    'platform/base/MessageBox.h': '#include "platform/base/Types.h"\n',
    'platform/ui/Wnd.h': '#include "platform/base/Types.h"\n',
    'platform/ui/Wnd.cpp': '#include "platform/ui/Wnd.h"\n' + toolkit_include(WX + 'window.h'),
    'platform/ui/tests/UiTest.cpp': toolkit_include(GTK + 'gtk.h'),
    'core/Object.h': '#include "platform/base/Types.h"\n',
    'core/Object.cpp': '#include "Object.h"\n',
    'core/tests/Helper.h': '#include "core/Object.h"\n',
    'core/tests/ObjectTest.cpp': '#include "core/tests/Helper.h"\n#include "platform/base/MessageBox.h"\n',
    'model/services/Dienste.h': '#include "core/Object.h"\n',
    'model/groundplan/Wand.h': '#include "model/services/Dienste.h"\n',
    'model/members/Holz.h': '#include "values/Wert.h"\n#include "model/groundplan/Wand.h"\n',
    'model/members/Holz.cpp': '#include "Holz.h"\n#include "../groundplan/Wand.h"\n',
    'model/computation/Berechnung.cpp': '#include "model/members/Holz.h"\n#include "model/services/Dienste.h"\n',
    'model/tests/HolzTest.cpp': '#include "model/computation/Berechnung.cpp"\n#include "platform/base/MessageBox.h"\n',
    'values/Wert.h': '#include "core/Object.h"\n',
    'model/lists/Transfer.h': '#include "core/Object.h"\n',
    'shell/Ordner.h': '#include "values/Wert.h"\n#include "model/lists/Transfer.h"\n#include "platform/ui/Wnd.h"\n',
    'timberlist/Liste.h': ('#include "values/Wert.h"\n#include "model/lists/Transfer.h"\n#include "platform/ui/Wnd.h"\n'
                           '#include "shell/Ordner.h"\n'),
    'app/App.h': ('#include "platform/ui/Wnd.h"\n#include "model/members/Holz.h"\n'
                  '#include "platform/base/MessageBox.h"\n'),
    'programs/main.cpp': '#include "app/App.h"\n',
    'build/generated.cpp': '#include "app/App.h"\n',
}


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.put('docs/architecture.md', MAP)
        for path, text in CLEAN.items():
            self.put(path, text)

    def tearDown(self):
        self.folder.cleanup()

    def put(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(text)

    def problems(self):
        return check_layers.check(self.root)[0]

    def test_map_is_read_in_order_from_its_own_section(self):
        layers = check_layers.read_layers(self.root)
        self.assertEqual([name for name, _ in layers],
                         ['platform/base', 'core', 'values', 'model', 'platform/ui', 'shell', 'timberlist', 'app'])
        self.assertEqual(layers[7][1], ['app', 'programs'])
        self.assertEqual([name for name, _ in check_layers.read_model_layers(self.root)],
                         ['model/services', 'model/lists', 'model/groundplan', 'model/members',
                          'model/computation'])

    def test_clean_tree_passes(self):
        self.assertEqual(self.problems(), [])

    def test_refused_includes(self):
        cases = [
            ('core/Bad.cpp', '#include "app/App.h"\n', 'above its own layer 2 (core)'),
            ('core/Bad.h', '\n#include "model/members/Holz.h"\n',
             'core/Bad.h:2: includes "model/members/Holz.h" of layer 4'),
            ('values/Bad.cpp', '#include "../model/members/Holz.h"\n', 'of layer 4 (model)'),
            ('model/members/Bad.cpp', '#include "platform/ui/Wnd.h"\n', 'of layer 5 (platform/ui)'),
            ('model/members/Bad.cpp', toolkit_include(WX + 'string.h'), 'toolkit header <' + WX + 'string.h>'),
            ('core/Bad.cpp', toolkit_include(X11 + 'Xlib.h', '  '), 'toolkit header <' + X11 + 'Xlib.h>'),
            ('platform/base/Bad.cpp', toolkit_include(CAIRO + '.h'), 'toolkit header <' + CAIRO + '.h>'),
            ('platform/ui/Bad.h', toolkit_include(GDK + 'gdk.h'), 'toolkit header <' + GDK + 'gdk.h>'),
            ('core/Bad.cpp', '#include "core/tests/Helper.h"\n', 'test header'),
            ('model/members/Bad.cpp', '#include "platform/base/MessageBox.h"\n', 'services it is handed'),
            ('values/Bad.cpp', '#include "platform/base/AppProfile.h"\n', 'services it is handed'),
            ('tools/Bad.cpp', '\n', 'lies in no layer'),
            ('timberlist/Bad.cpp', '#include "model/members/Holz.h"\n', 'timberlist uses only'),
            ('shell/Bad.cpp', '#include "model/members/Holz.h"\n', 'shell uses only'),
            ('shell/Bad.cpp', '#include "timberlist/Liste.h"\n', 'above its own layer 6 (shell)'),
        ]
        self.put('platform/base/AppProfile.h', '\n')
        for path, text, expected in cases:
            with self.subTest(path=path, include=text.strip()):
                self.put(path, text)
                problems = self.problems()
                os.remove(os.path.join(self.root, path))
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])
                self.assertTrue(problems[0].startswith(path + ':'), problems[0])

    def test_order_inside_the_model(self):
        cases = [
            # An include of a higher sub-folder, by its path from the root or from its own folder.
            ('model/groundplan/Wand.cpp', '#include "model/members/Holz.h"\n',
             'includes "model/members/Holz.h" of model/members, above model/groundplan'),
            ('model/services/Bad.h', '\n#include "../computation/Berechnung.cpp"\n',
             'model/services/Bad.h:2: includes "../computation/Berechnung.cpp" of model/computation'),
            # Includes of the own sub-folder and of lower ones pass, and so do the tests'.
            ('model/computation/Teilung.cpp', '#include "model/groundplan/Wand.h"\n#include "Berechnung.cpp"\n',
             None),
            ('model/groundplan/tests/WandTest.cpp', '#include "model/computation/Berechnung.cpp"\n', None),
            # Every file of the model lies in one of its sub-folders.
            ('model/Bad.cpp', '#include "core/Object.h"\n', 'lies in no layer of the section'),
            ('model/cad/Bad.cpp', '#include "model/services/Dienste.h"\n', 'lies in no layer of the section'),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path, include=text.strip()):
                self.put(path, text)
                problems = self.problems()
                os.remove(os.path.join(self.root, path))
                if expected is None:
                    self.assertEqual(problems, [])
                    continue
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])

    def test_missing_map_is_an_error(self):
        self.put('docs/architecture.md', '# Architecture as built\n\nNo layers here.\n')
        with self.assertRaises(check_layers.MapError):
            check_layers.read_layers(self.root)
        self.put('docs/architecture.md', MAP.replace('## Layers inside `model/`', '## Model'))
        with self.assertRaises(check_layers.MapError):
            check_layers.read_model_layers(self.root)

    def test_command_fails_on_a_planted_upward_include_and_passes_without_it(self):
        command = [sys.executable, os.path.join(SCRIPTS, 'check_layers.py'), '--root', self.root]
        passed = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(passed.returncode, 0, passed.stderr)
        self.put('core/Upward.cpp', '#include "model/members/Holz.h"\n')
        failed = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(failed.returncode, 1)
        self.assertIn('core/Upward.cpp:1: includes "model/members/Holz.h"', failed.stderr)
        os.remove(os.path.join(self.root, 'core/Upward.cpp'))
        self.put('model/groundplan/Upward.cpp', '#include "model/computation/Berechnung.cpp"\n')
        failed = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(failed.returncode, 1)
        self.assertIn('model/groundplan/Upward.cpp:1: includes "model/computation/Berechnung.cpp"', failed.stderr)


if __name__ == '__main__':
    unittest.main()
