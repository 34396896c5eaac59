#!/usr/bin/env python3
"""Writes the text of the file-naming help window as C++ string data.

Usage: gen_file_naming_help.py SOURCE.md OUTPUT.inc
       gen_file_naming_help.py --check SOURCE.md OUTPUT.inc

SOURCE.md holds the text as a numbered list of quoted lines after the paragraph that
starts with `FileNamingHelp`; a list item may hold several quoted pieces, which make one
line together. OUTPUT.inc receives one C++ string literal per line, in order, UTF-8 as it
stands, for an array initialiser. With --check nothing is written: the script exits 1
when OUTPUT.inc differs from what it would write.
"""
import re
import sys

ITEM = re.compile(r'^(\d+)\.\s+(.*)$')
QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def read_lines(source):
    with open(source, encoding='utf-8') as f:
        text = f.read().split('\n')
    start = next((i for i, line in enumerate(text) if line.startswith('`FileNamingHelp`')), None)
    if start is None:
        sys.exit(f'{source}: no paragraph starting with `FileNamingHelp`')
    lines = []
    for line in text[start + 1:]:
        if not line.strip():
            if lines:
                break
            continue
        m = ITEM.match(line)
        if not m:
            break
        number = int(m.group(1))
        if number != len(lines) + 1:
            sys.exit(f'{source}: item {number} out of order')
        pieces = QUOTED.findall(m.group(2))
        if not pieces:
            sys.exit(f'{source}: item {number} holds no quoted text')
        # A backslash in the list marks the next character as part of the text.
        lines.append(''.join(re.sub(r'\\(.)', r'\1', p) for p in pieces))
    if not lines:
        sys.exit(f'{source}: no lines found')
    return lines


def literal(line):
    return '"' + line.replace('\\', '\\\\').replace('"', '\\"') + '"'


def render(lines):
    out = ['// The file-naming help text, one line per literal; the window joins them with',
           '// carriage returns. Written by scripts/gen_file_naming_help.py: do not edit.']
    out += [literal(line) + ',' for line in lines]
    return '\n'.join(out) + '\n'


def main(argv):
    check = len(argv) == 4 and argv[1] == '--check'
    args = argv[2:] if check else argv[1:]
    if len(args) != 2:
        sys.exit(__doc__)
    source, output = args
    content = render(read_lines(source))
    if check:
        try:
            with open(output, encoding='utf-8', newline='') as f:
                same = f.read() == content
        except FileNotFoundError:
            same = False
        if not same:
            print(f'{output} is out of date', file=sys.stderr)
            return 1
        return 0
    with open(output, 'w', encoding='utf-8', newline='\n') as f:
        f.write(content)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
