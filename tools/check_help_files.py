#!/usr/bin/python3
"""Reads the built help files with Python's own code-page codecs, independently of the program:
every help number of src/core/base/help_numbers.h heads an entry with a text in the German
(code page 850) and the English (plain ASCII) set, every line ends with CR LF, the demo script
holds its eleven texts.

usage: check_help_files.py BUILT_DATA_FOLDER HELP_NUMBERS_HEADER
"""
import re
import sys
from pathlib import Path


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def lines_of(path, codec):
    data = path.read_bytes()
    if not data.endswith(b"\r\n"):
        fail(f"{path}: last line without CR LF")
    raw = data[:-2].split(b"\r\n")
    if any(b"\n" in line or b"\r" in line for line in raw):
        fail(f"{path}: a line end other than CR LF")
    try:
        return [line.decode(codec) for line in raw]
    except UnicodeDecodeError as e:
        fail(f"{path}: not {codec}: {e}")


def headings(lines):
    """Help number -> text line of every number line (first four characters a number)."""
    found = {}
    i = 0
    while i < len(lines):
        head = lines[i][:4]
        if head.strip().isdigit() and head.lstrip(" ").isdigit():
            number = int(head)
            if i + 1 >= len(lines):
                fail(f"number line {number} is the last line")
            found.setdefault(number, lines[i + 1])
            i += 2
        else:
            i += 1
    return found


def main():
    folder, header = Path(sys.argv[1]), Path(sys.argv[2])
    numbers = {int(n) for n in re.findall(r"=\s*(\d{4});", header.read_text())}
    numbers.discard(9500)  # the base of the table topics
    if len(numbers) < 50:
        fail(f"only {len(numbers)} help numbers read from {header}")
    for sub, codec in (("", "cp850"), ("en", "ascii")):
        base = folder / sub
        own = headings(lines_of(base / "rg4.hlp", codec))
        common = headings(lines_of(base / "talvorn.hlp", codec))
        for n in sorted(numbers):
            entries = own if n >= 4000 else common
            text = entries.get(n, "")
            if len(text.strip()) < 10:
                fail(f"{base}: help number {n} has no text")
        if any(n < 4000 for n in own) or any(n >= 4000 for n in common):
            fail(f"{base}: a number in the wrong help file")
        demo = lines_of(base / "rg4.dem", codec)
        for n in range(1, 12):
            index = 2 + 4 * (n - 1) + 2
            if index >= len(demo) or len(demo[index].strip()) < 20:
                fail(f"{base}/rg4.dem: demo text {n} missing")
    german = "\n".join(lines_of(folder / "rg4.hlp", "cp850"))
    for word in ("Außendichtung", "Nutfüllung", "Schnurstärke"):
        if word not in german:
            fail(f"German help lacks '{word}'")
    print(f"ok: {len(numbers)} help numbers in German and English, demo texts 1..11")


if __name__ == "__main__":
    main()
