#!/usr/bin/env python3
"""The include graph of src/ between its folders: prints each folder and the
folders it includes from, and fails when the graph has a circle, or when an
include of another folder's header does not name that folder."""
import os
import re
import sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
edges = {}
faults = []
for folder, _, files in os.walk(root):
    here = os.path.relpath(folder, root)
    for name in files:
        if not name.endswith(('.h', '.cpp')):
            continue
        path = os.path.join(folder, name)
        with open(path, encoding='utf-8') as f:
            text = f.read()
        for target in include.findall(text):
            if '/' not in target:
                if not os.path.exists(os.path.join(folder, target)) and not target.startswith('ui_'):
                    faults.append(f'{here}/{name}: "{target}" is not in its own folder')
                continue
            if not os.path.exists(os.path.join(root, target)):
                faults.append(f'{here}/{name}: "{target}" is not under src/')
                continue
            there = os.path.dirname(target)
            if there != here:
                edges.setdefault(here, set()).add(there)

for folder in sorted(edges):
    print(f'{folder} -> {", ".join(sorted(edges[folder]))}')

# A circle is a folder reached again while its own includes are being followed.
state = {}
def visit(node, trail):
    state[node] = 'open'
    for nxt in sorted(edges.get(node, ())):
        if state.get(nxt) == 'open':
            faults.append('circle: ' + ' -> '.join(trail[trail.index(nxt):] + [nxt]))
        elif nxt not in state:
            visit(nxt, trail + [nxt])
    state[node] = 'done'

for node in sorted(edges):
    if node not in state:
        visit(node, [node])

for fault in faults:
    print(fault, file=sys.stderr)
print('include graph: ' + ('FAILED' if faults else 'no circle, every include names its folder'))
sys.exit(1 if faults else 0)
