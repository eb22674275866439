"""The words of the installed sample lessons (data/Book/<book>/<n>.dat).

A lesson is a rich-text document whose text is "*" followed by sentence records, each
followed by "*"; field 0 of a record (up to its first "#") is "^" followed by pieces, each
followed by "^"; a word piece is word $ dictionary form $ mark $ $ $ $.
"""

from __future__ import annotations

import os
import sys

_TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if _TOOLS not in sys.path:
    sys.path.insert(0, _TOOLS)

from common import tvfiles  # noqa: E402


def lesson_files(book_dir: str) -> list[str]:
    """Every .dat file below book_dir, in a fixed order."""
    found = []
    if not os.path.isdir(book_dir):
        return found
    for root, dirs, files in os.walk(book_dir):
        dirs.sort()
        for name in sorted(files):
            if name.lower().endswith(".dat"):
                found.append(os.path.join(root, name))
    return found


def words_of_text(text: str) -> list[str]:
    """Dictionary forms (else the shown words) of every word token, in order."""
    out = []
    sentences = text.split("*")[1:-1] if text.count("*") >= 2 else []
    for record in sentences:
        english = record.split("#", 1)[0]
        pieces = english.split("^")[1:-1]
        for piece in pieces:
            if "$" not in piece:
                continue
            sub = piece.split("$")
            form = sub[1].strip() if len(sub) > 1 else ""
            word = form or sub[0].strip()
            if word:
                out.append(word)
    return out


def lesson_words(book_dir: str) -> list[str]:
    """The distinct words of all lessons, first spelling kept, sorted without regard to case."""
    seen: dict[str, str] = {}
    for path in lesson_files(book_dir):
        try:
            text = tvfiles.rtf_read(path)
        except OSError as e:
            print("worddata: cannot read %s: %s" % (path, e), file=sys.stderr)
            continue
        for word in words_of_text(text):
            seen.setdefault(word.lower(), word)
    return sorted(seen.values(), key=lambda w: (w.lower(), w))
