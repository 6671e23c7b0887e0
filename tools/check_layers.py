"""Checks that the core's folders stack: a file of src/core includes only its own folder and the
folders of lower layers. Folders of one layer do not include each other, so no two folders can
include each other. A folder missing from LAYERS is an error too: a new folder gets its place here.

Usage: check_layers.py [SRC_CORE]   (default: src/core beside this script's folder)
"""

import os
import re
import sys

# Bottom to top; "" stands for the files directly in src/core (the platform interface).
LAYERS = [
    [""],
    ["base"],
    ["util"],
    ["seal"],
    ["stats"],
    ["questions"],
    ["graphics", "output"],
    ["cad"],
    ["drawings"],
    ["config"],
    ["tables", "help", "dialogs"],
    ["print"],
    ["app"],
]

LEVEL = {folder: level for level, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s*"(core/(?:([^"/]+)/)?[^"/]+)"')


def name(folder):
    return folder or "the platform interface"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    core = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src", "core")
    faults = []
    for root, _, files in os.walk(core):
        for file in sorted(files):
            path = os.path.join(root, file)
            rel = os.path.relpath(path, core)
            own = os.path.dirname(rel).split(os.sep)[0]
            if own not in LEVEL:
                faults.append(f"src/core/{rel}: folder {own}/ has no layer in tools/check_layers.py")
                continue
            with open(path, encoding="latin-1") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    other = match.group(2) or ""
                    if other == own or LEVEL.get(other, len(LAYERS)) < LEVEL[own]:
                        continue
                    below = [name(f) for layer in LAYERS[: LEVEL[own]] for f in layer]
                    faults.append(
                        f"src/core/{rel}:{number}: includes {match.group(1)}, but "
                        f"{name(own)} may include only its own folder and the layers below it "
                        f"({', '.join(below) or 'none'})")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) in the layers; the order is LAYERS in tools/check_layers.py")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
