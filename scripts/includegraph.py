#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The include graph of the program's folders, drawn from the #include lines
# (and the headers the window descriptions name), and checked: every include
# names its folder (in the tests, benchmarks and docs too), a folder includes
# only folders below it in LAYERS, and neither the folders nor the files (a
# header with its .cpp) include each other in a loop. Prints the graph; exits
# 1 on a fault.
#
#   scripts/includegraph.py            # from the repository root
#   scripts/includegraph.py --files    # the file graph too
import os
import re
import sys

# Bottom first: each folder may include only those before it.
LAYERS = ['logic', 'model', 'layout', 'board', 'stepping', 'exercises', 'circuitwindow',
          'circuits', 'app']
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
UI_HEADER = re.compile(r'<header>([^<]+)</header>')


def sources(root):
    for folder in LAYERS:
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if name.endswith(('.h', '.cpp', '.ui')):
                yield folder, name


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    faults = []
    folder_edges = {}
    file_edges = {}
    for folder, name in sources(root):
        text = open(os.path.join(root, folder, name), encoding='utf-8').read()
        found = UI_HEADER.findall(text) if name.endswith('.ui') else INCLUDE.findall(text)
        module = folder + '/' + os.path.splitext(name)[0]
        for target in found:
            # uic's headers and the generated version header live in the build tree.
            if re.fullmatch(r'ui_\w+\.h', target) or target == 'app/version.h':
                continue
            if '/' not in target:
                faults.append(f'{folder}/{name}: bare include "{target}"')
                continue
            to = target.split('/')[0]
            if to not in LAYERS:
                faults.append(f'{folder}/{name}: include "{target}" outside the layers')
                continue
            if to != folder:
                folder_edges.setdefault((folder, to), set()).add(target)
                if LAYERS.index(to) > LAYERS.index(folder):
                    faults.append(f'{folder}/{name}: includes "{target}" from a layer above')
            other = os.path.splitext(target)[0]
            if other != module:
                file_edges.setdefault(module, set()).add(other)

    # The tests, benchmarks and the screenshot tool include by folder too.
    for top in ('tests', 'bench', 'docs'):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(folder, name)
                for target in INCLUDE.findall(open(path, encoding='utf-8').read()):
                    if '/' not in target and not target.endswith('.moc'):
                        faults.append(f'{os.path.relpath(path, root)}: bare include "{target}"')

    def cycles(edges):
        found, state = [], {}

        def visit(node, path):
            state[node] = 1
            for nxt in sorted(edges.get(node, ())):
                if state.get(nxt) == 1:
                    found.append(path[path.index(nxt):] + [nxt])
                elif nxt not in state:
                    visit(nxt, path + [nxt])
            state[node] = 2

        for node in sorted(edges):
            if node not in state:
                visit(node, [node])
        return found

    folder_graph = {}
    for (a, b) in folder_edges:
        folder_graph.setdefault(a, set()).add(b)
    for loop in cycles(folder_graph):
        faults.append('folder loop: ' + ' -> '.join(loop))
    for loop in cycles(file_edges):
        faults.append('file loop: ' + ' -> '.join(loop))

    print('Layers, bottom first: ' + ' < '.join(LAYERS))
    print('Folder graph (folder -> folders it includes, with the headers):')
    for folder in LAYERS:
        targets = sorted({b for (a, b) in folder_edges if a == folder}, key=LAYERS.index)
        print(f'  {folder:14} -> ' + (', '.join(
            f'{b} ({len(folder_edges[(folder, b)])})' for b in targets) or '(nothing)'))
    if '--files' in sys.argv:
        print('File graph (header with its .cpp -> what they include):')
        for module in sorted(file_edges):
            print(f'  {module} -> ' + ', '.join(sorted(file_edges[module])))
    if faults:
        print('\n'.join(faults), file=sys.stderr)
        return 1
    print('No bare include, no include from a layer above, no loop among folders or files.')
    return 0


if __name__ == '__main__':
    sys.exit(main())
