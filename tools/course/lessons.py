"""The text sources of the sample lessons.

lessons/<folder>/book.txt names the book ("book: <title>"); every other file <n>.txt of the
folder is lesson n:

    title: 第1课 见面问候
    rate: 145                      (words per minute, optional)
    voice Anna: en-us+f3           (one line per speaker)
    narrator: en-gb+m3             (voice of lines without a speaker, optional)

    Anna: Good morning, Ben!
    = 早上好，本！

A line that begins with a declared speaker and ": " is that speaker's; any other text line
belongs to the narrator (no speaker name in the record). The line after it, starting with
"= ", is its Chinese translation. "word{form}" gives a word's dictionary form by hand.
Lines starting with "//" are comments.
"""

from __future__ import annotations

import os
from dataclasses import dataclass, field

DEFAULT_RATE = 150


@dataclass
class Sentence:
    speaker: str
    english: str
    chinese: str
    voice: str


@dataclass
class Lesson:
    book: str
    number: int
    title: str
    where: str
    rate: int = DEFAULT_RATE
    sentences: list[Sentence] = field(default_factory=list)


def parse_lesson(path: str, book: str, number: int) -> Lesson:
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n").rstrip() for line in f]
    lesson = Lesson(book, number, "", "%s:%d" % (path, number))
    voices: dict[str, str] = {}
    narrator = None
    body_at = len(lines)
    for i, line in enumerate(lines):
        if not line.strip():
            body_at = i + 1
            break
        key, _, value = line.partition(":")
        key, value = key.strip(), value.strip()
        if key == "title":
            lesson.title = value
        elif key == "rate":
            lesson.rate = int(value)
        elif key == "narrator":
            narrator = value
        elif key.startswith("voice "):
            voices[key[len("voice "):].strip()] = value
        else:
            raise SystemExit("%s:%d: unknown header %r" % (path, i + 1, key))
    if not lesson.title:
        raise SystemExit("%s: no title" % path)
    for i, line in enumerate(lines[body_at:], body_at + 1):
        text = line.strip()
        if not text or text.startswith("//"):
            continue
        if text.startswith("= "):
            if not lesson.sentences or lesson.sentences[-1].chinese:
                raise SystemExit("%s:%d: translation without its sentence" % (path, i))
            lesson.sentences[-1].chinese = text[2:].strip()
            continue
        if lesson.sentences and not lesson.sentences[-1].chinese:
            raise SystemExit("%s:%d: the sentence before has no translation" % (path, i))
        speaker = next((name for name in voices if text.startswith(name + ": ")), None)
        if speaker is not None:
            lesson.sentences.append(Sentence(speaker, text[len(speaker) + 2:].strip(), "", voices[speaker]))
        elif narrator:
            lesson.sentences.append(Sentence("", text, "", narrator))
        else:
            raise SystemExit("%s:%d: no speaker and no narrator" % (path, i))
    if lesson.sentences and not lesson.sentences[-1].chinese:
        raise SystemExit("%s: the last sentence has no translation" % path)
    return lesson


def load_all(folder: str) -> dict[str, dict[int, Lesson]]:
    """book title -> lesson number -> lesson."""
    books: dict[str, dict[int, Lesson]] = {}
    for name in sorted(os.listdir(folder)):
        sub = os.path.join(folder, name)
        if not os.path.isdir(sub):
            continue
        with open(os.path.join(sub, "book.txt"), encoding="utf-8") as f:
            book = f.read().split("book:", 1)[1].strip().splitlines()[0].strip()
        lessons = books.setdefault(book, {})
        for entry in sorted(os.listdir(sub)):
            stem, ext = os.path.splitext(entry)
            if ext == ".txt" and stem.isdigit():
                lessons[int(stem)] = parse_lesson(os.path.join(sub, entry), book, int(stem))
    return books
