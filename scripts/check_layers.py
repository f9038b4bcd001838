#!/usr/bin/env python3
"""Checks the includes of every source file against the layers of docs/architecture.md.

The map there lists the layers from the bottom up, one numbered line each, naming the layer's folders
in backticks before the dash. A file may include headers of its own layer and of the layers below it
(earlier in the list). Beside that order:
- toolkit headers (wx, GTK, GDK, X11, cairo, Pango, GLib) only in the .cpp files of the platform's
  user-interface layer (the drawing benchmark's toolkit reference among them);
- headers of a tests/ folder only in tests;
- the model's vocabulary and the model include neither the message boxes nor the application
  profile: they reach the user and the application's choices through the services they are handed;
- the shell services of both programs use of the layers below them only the platform, the language
  library's ids, the object model, the vocabulary, the dialogs and, of the model, the transfer file;
  the timber-list program uses the same and the shell services;
- inside model/ the sub-folders keep the order of the map's section on the layers inside model/: a
  file of a sub-folder may include headers of its own sub-folder and of those below it.

Prints every offending include as "file:line: reason" and exits with 1 when there is one.
"""

import argparse
import os
import re
import sys

MAP_FILE = os.path.join('docs', 'architecture.md')
MAP_HEADING = '## Layers'
MODEL_FOLDER = 'model'
MODEL_HEADING = '## Layers inside `model/`'
SOURCE_SUFFIXES = ('.h', '.cpp', '.cc')
TOOLKIT_PREFIXES = ('wx/', 'gtk/', 'gdk/', 'gdk-pixbuf/', 'X11/', 'cairo', 'pango/', 'glib', 'gio/')
TOOLKIT_FOLDER = 'platform/ui'
SERVICE_HEADERS = ('platform/base/MessageBox.h', 'platform/base/AppProfile.h')
SERVICE_LAYERS = ('values', 'model')
# The layers that use only some of the layers below them: the folders each may include.
SHELL_USES = ('platform/', 'sprache/', 'core/', 'values/', 'dialogs/', 'model/lists/', 'shell/')
RESTRICTED_USES = {
    'shell': SHELL_USES,
    'timberlist': SHELL_USES + ('timberlist/',),
}

LAYER_LINE = re.compile(r'^\d+\.\s+(.*)$')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


class MapError(Exception):
    pass


def read_section(root, heading):
    """The numbered lines of a section of the map in order: a list of (name, folders), the name
    being the first folder."""
    path = os.path.join(root, MAP_FILE)
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.read().split('\n')
    except OSError as e:
        raise MapError(f'{MAP_FILE}: {e.strerror}')
    try:
        start = lines.index(heading) + 1
    except ValueError:
        raise MapError(f'{MAP_FILE}: no section "{heading}"')
    layers = []
    for line in lines[start:]:
        if line.startswith('## '):
            break
        m = LAYER_LINE.match(line)
        if not m:
            continue
        head = re.split(r'\s+[—-]\s+', m.group(1), maxsplit=1)[0]
        folders = re.findall(r'`([^`]+)`', head)
        if folders:
            layers.append((folders[0], folders))
    if not layers:
        raise MapError(f'{MAP_FILE}: section "{heading}" lists no layers')
    return layers


def read_layers(root):
    """The top-level layers in order."""
    return read_section(root, MAP_HEADING)


def read_model_layers(root):
    """The layers inside model/ in order, their folders as paths from the root."""
    return [(f'{MODEL_FOLDER}/{name}', [f'{MODEL_FOLDER}/{folder}' for folder in folders])
            for name, folders in read_section(root, MODEL_HEADING)]


def layer_of(path, layers):
    """The index of the layer whose folder holds the path most closely, or None."""
    best, best_len = None, -1
    for index, (_, folders) in enumerate(layers):
        for folder in folders:
            if (path == folder or path.startswith(folder + '/')) and len(folder) > best_len:
                best, best_len = index, len(folder)
    return best


def is_test(path):
    return 'tests' in path.split('/')[:-1]


def source_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith('.') and not d.startswith('build'))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')


def resolve(root, source, name):
    """The included file as a path from the root, or None for a header outside the project."""
    for candidate in (name, os.path.join(os.path.dirname(source), name)):
        candidate = os.path.normpath(candidate).replace(os.sep, '/')
        if not candidate.startswith('..') and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check_file(root, source, layers, model_layers):
    """The file's offending includes."""
    problems = []
    layer = layer_of(source, layers)
    if layer is None:
        return [f'{source}:1: lies in no layer of {MAP_FILE}']
    layer_name = layers[layer][0]
    model_layer = None
    if layer_name == MODEL_FOLDER and not is_test(source):
        model_layer = layer_of(source, model_layers)
        if model_layer is None:
            problems.append(f'{source}:1: lies in no layer of the section "{MODEL_HEADING}" of {MAP_FILE}')
    with open(os.path.join(root, source), encoding='utf-8', errors='replace') as f:
        lines = f.read().split('\n')
    for number, line in enumerate(lines, 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        name = m.group(2)
        where = f'{source}:{number}'
        if name.startswith(TOOLKIT_PREFIXES):
            if not (layer_name == TOOLKIT_FOLDER and source.endswith('.cpp')):
                problems.append(f'{where}: toolkit header <{name}> outside the .cpp files of {TOOLKIT_FOLDER}')
            continue
        target = resolve(root, source, name)
        if target is None:
            continue
        target_layer = layer_of(target, layers)
        if target_layer is not None and target_layer > layer:
            problems.append(f'{where}: includes "{name}" of layer {target_layer + 1} '
                            f'({layers[target_layer][0]}), above its own layer {layer + 1} ({layer_name})')
        if model_layer is not None:
            target_model_layer = layer_of(target, model_layers)
            if target_model_layer is not None and target_model_layer > model_layer:
                problems.append(f'{where}: includes "{name}" of {model_layers[target_model_layer][0]}, '
                                f'above {model_layers[model_layer][0]} in the order inside {MODEL_FOLDER}/')
        uses = RESTRICTED_USES.get(layer_name)
        below = target_layer is not None and target_layer <= layer
        if uses and below and not target.startswith(uses):
            problems.append(f'{where}: includes "{name}"; {layer_name} uses only '
                            f'{", ".join(uses[:-1])} of what lies below it')
        if is_test(target) and not is_test(source):
            problems.append(f'{where}: includes the test header "{name}" outside the tests')
        if layer_name in SERVICE_LAYERS and not is_test(source) and target in SERVICE_HEADERS:
            problems.append(f'{where}: includes "{name}"; {layer_name} reaches the user and the '
                            f'application only through the services it is handed')
    return problems


def check(root):
    """The offending includes, the number of files checked and the layers."""
    layers, model_layers = read_layers(root), read_model_layers(root)
    problems = []
    count = 0
    for source in source_files(root):
        count += 1
        problems += check_file(root, source, layers, model_layers)
    return problems, count, layers


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'),
                        help='the repository root (default: the one holding this script)')
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    try:
        problems, count, layers = check(root)
    except MapError as e:
        print(e, file=sys.stderr)
        return 1
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f'layer check: {len(problems)} offending includes in {count} files', file=sys.stderr)
        return 1
    print(f'layer check: {count} files keep to the {len(layers)} layers of {MAP_FILE}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
