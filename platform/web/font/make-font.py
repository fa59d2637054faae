#!/usr/bin/python3
# Cuts the site's font from the program's own Song face: exactly the characters of the program's
# texts, gathered from the string literals of its C++ sources and the text of its page, with the
# printable ASCII letters that formatted numbers and Latin names are written in.
#
# Usage: make-font.py FONT INDEX OUT.woff2 SOURCE...
# A source ending in .html gives its text outside tags and comments; any other gives its C and
# C++ string literals, outside comments.
import html.parser
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection


def literals(code):
    """The contents of the string literals of C or C++ code, comments and character literals
    skipped, escapes left as they are (they are ASCII, which is kept whole anyway)."""
    out, i, n = [], 0, len(code)
    while i < n:
        c = code[i]
        if code.startswith('//', i):
            i = code.find('\n', i)
            i = n if i < 0 else i
        elif code.startswith('/*', i):
            i = code.find('*/', i + 2)
            i = n if i < 0 else i + 2
        elif c in '"\'':
            j = i + 1
            while j < n and code[j] != c:
                j += 2 if code[j] == '\\' else 1
            if c == '"':
                out.append(code[i + 1:j])
            i = j + 1
        else:
            i += 1
    return out


class PageText(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.texts = []

    def handle_data(self, data):
        self.texts.append(data)


def texts_of(path):
    with open(path, encoding='utf-8') as f:
        content = f.read()
    if path.endswith('.html'):
        page = PageText()
        page.feed(content)
        return page.texts
    return literals(content)


def main(argv):
    if len(argv) < 5:
        sys.exit('usage: make-font.py FONT INDEX OUT.woff2 SOURCE...')
    font_file, index, out_font, sources = argv[1], int(argv[2]), argv[3], argv[4:]
    characters = {chr(c) for c in range(0x20, 0x7F)}
    for source in sources:
        for text in texts_of(source):
            characters.update(ch for ch in text if ch >= ' ')
    text = ''.join(sorted(characters))

    font = TTCollection(font_file).fonts[index]
    options = subset.Options()
    options.flavor = 'woff2'
    # Browsers draw a downloaded face from its outlines only, never from the embedded bitmaps
    # that the machine's copy shows at small sizes: fonttools leaves those out, and hinting too.
    options.hinting = False
    options.name_IDs = ['*']
    options.name_languages = ['*']
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    missing = [ch for ch in text if ord(ch) not in font.getBestCmap()]
    if missing:
        sys.exit(f'make-font.py: {font_file} has no glyph for {"".join(missing)!r}')
    # The same sources give the same file: the face keeps its own date.
    font.recalcTimestamp = False
    subset.save_font(font, out_font, options)


if __name__ == '__main__':
    main(sys.argv)
