#!/usr/bin/env python3
"""Builds the installed course data below data/ from the sources in tools/course/.

    tools/course/make_course.py            # rebuild what changed
    tools/course/make_course.py --force    # synthesise every recording again

Writes, for every book of the catalogue (src/lesson/catalogue.json), the notebook book and
the five self-made books: the book list, the results file and the folders Book\\<book>\\ and
Sound\\<book>\\; the sample lessons with their recordings (espeak-ng, lame, ffmpeg); the
first-start settings file and the study logs. Sentence times come from the synthesis and
are kept in timings.json, so that a run without changed sources rewrites the same files
without synthesising anything.
"""

from __future__ import annotations

import argparse
import hashlib
import json
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, HERE)

from common import tvfiles  # noqa: E402
from common.catalogue import catalogue_tree  # noqa: E402
import lessons as lesson_sources  # noqa: E402
import recording  # noqa: E402
import settings  # noqa: E402
import wordforms  # noqa: E402

CATALOGUE = os.path.join(ROOT, "src", "lesson", "catalogue.json")
BOOKLISTS = os.path.join(HERE, "booklists.json")
TIMINGS = os.path.join(HERE, "timings.json")
DATA = os.path.join(ROOT, "data")
KEEP = ".keep"  # keeps an empty folder in git; the program reads only numbered files
FORBIDDEN = set("#*^$@~")


def lesson_titles(book: str, lists: dict, samples: dict[int, "lesson_sources.Lesson"]) -> list[str]:
    entry = lists["books"].get(book)
    if entry is None:
        raise SystemExit("booklists.json has no entry for %s" % book)
    count = entry["lessons"] if isinstance(entry, dict) else entry
    pattern = entry.get("pattern", lists["pattern"]) if isinstance(entry, dict) else lists["pattern"]
    count = max(count, max(samples, default=0))
    parts = "一二三"
    titles = []
    for n in range(1, count + 1):
        if n in samples:
            titles.append(samples[n].title)
        else:
            titles.append(pattern.format(n=n, e=(n + 2) // 3, p=parts[(n - 1) % 3]))
    return titles


def check_titles(book: str, titles: list[str]) -> None:
    for t in titles:
        if "^" in t or "#" in t or "*" in t or "$" in t:
            raise SystemExit("%s: title %r holds a delimiter" % (book, t))
    # Results and study lists find a lesson by the first occurrence of its title.
    for i, a in enumerate(titles):
        for j, b in enumerate(titles):
            if i != j and a in b:
                raise SystemExit("%s: title %r is part of %r" % (book, a, b))


def book_list_text(titles: list[str]) -> str:
    return "^" + "".join(t + "^" for t in titles)


def results_text(titles: list[str]) -> str:
    return "^" + "".join("☆" + t + "^" for t in titles)


def write_if_changed(path: str, writer, text: str) -> bool:
    """Writes only when the file's text differs, so that unchanged files keep their bytes."""
    if os.path.exists(path):
        reader = tvfiles.rtf_read if writer is tvfiles.rtf_write else tvfiles.ansi_read
        if reader(path) == text:
            with open(path, "rb") as f:
                data = f.read()
            expected = (tvfiles.rtf_encode(text).encode("ascii") if writer is tvfiles.rtf_write
                        else text.encode(tvfiles.ANSI_CODEC))
            if data == expected:
                return False
    writer(path, text)
    return True


def sentence_record(tokens: str, chinese: str, start: float, end: float, speaker: str) -> str:
    # Fields 0 to 3, 4 to 10 empty, 11 the speaker, 12 to 16 empty: 16 "#".
    return "%s#%s#%s#%s%s%s%s" % (tokens, chinese, fmt_time(start), fmt_time(end), "#" * 8, speaker, "#" * 5)


def fmt_time(t: float) -> str:
    text = ("%.3f" % t).rstrip("0").rstrip(".")
    return text or "0"


def validate_lesson(lesson) -> None:
    if not 1 <= len(lesson.sentences) <= 60:
        raise SystemExit("%s: %d sentences" % (lesson.where, len(lesson.sentences)))
    for s in lesson.sentences:
        for text in (s.english, s.chinese, s.speaker):
            bad = FORBIDDEN & set(text.replace("{", "").replace("}", ""))
            if bad:
                raise SystemExit("%s: %r holds %s" % (lesson.where, text, "".join(sorted(bad))))
        if not s.chinese:
            raise SystemExit("%s: %r has no translation" % (lesson.where, s.english))
        if any(ord(c) > 127 for c in wordforms.spoken_text(s.english)):
            raise SystemExit("%s: %r holds non-ASCII English" % (lesson.where, s.english))


class Builder:
    def __init__(self, force: bool):
        self.force = force
        with open(CATALOGUE, encoding="utf-8") as f:
            self.cat = json.load(f)
        with open(BOOKLISTS, encoding="utf-8") as f:
            self.lists = json.load(f)
        self.timings = {}
        if os.path.exists(TIMINGS):
            with open(TIMINGS, encoding="utf-8") as f:
                self.timings = json.load(f)
        self.samples = lesson_sources.load_all(os.path.join(HERE, "lessons"))
        self.changed = 0

    def all_books(self) -> list[str]:
        books = [text for kind, text in catalogue_tree(self.cat) if kind == "book"]
        return books + [self.cat["notebookBook"]] + self.cat["selfMadeDefaults"]

    def titles_of(self, book: str) -> list[str]:
        if book == self.cat["notebookBook"]:
            return ["第%d笔记本" % n for n in range(1, 21)]
        if book in self.cat["selfMadeDefaults"]:
            return ["第%d课" % n for n in range(1, 101)]
        return lesson_titles(book, self.lists, self.samples.get(book, {}))

    def default_node_index(self, titles: dict[str, list[str]]) -> int:
        """Tree index of lesson 1 of the default book: every catalogue row is one node and
        every book is followed by its lesson nodes."""
        index = 0
        for kind, text in catalogue_tree(self.cat):
            index += 1
            if kind == "book":
                if text == self.cat["defaultBook"]:
                    return index + 1
                index += len(titles[text])
        raise SystemExit("default book not in the tree")

    def run(self) -> None:
        unknown = set(self.samples) - set(self.all_books())
        if unknown:
            raise SystemExit("lesson sources for books outside the catalogue: %s" % ", ".join(sorted(unknown)))
        titles = {}
        for book in self.all_books():
            titles[book] = self.titles_of(book)
            check_titles(book, titles[book])
        setting = os.path.join(DATA, "SETTING")
        for book in self.all_books():
            self.write(os.path.join(setting, "BookList", book + ".dat"), tvfiles.rtf_write,
                       book_list_text(titles[book]))
            self.write(os.path.join(setting, "Results", book + ".dat"), tvfiles.rtf_write,
                       results_text(titles[book]))
        self.prune(os.path.join(setting, "BookList"), {b + ".dat" for b in self.all_books()})
        self.prune(os.path.join(setting, "Results"), {b + ".dat" for b in self.all_books()})

        made = {}
        forms = wordforms.BaseForms()
        all_english = [s.english for book in self.samples.values() for l in book.values() for s in l.sentences]
        proper = wordforms.proper_nouns(all_english)
        with tempfile.TemporaryDirectory(prefix="talvenor-course-") as work:
            for book, lessons in sorted(self.samples.items()):
                for n, lesson in sorted(lessons.items()):
                    validate_lesson(lesson)
                    made.setdefault(book, set()).update(self.build_lesson(book, n, lesson, forms, proper, work))
        forms.save()
        if forms.missing:
            print("no dictionary form for: %s (add them to baseforms.txt)" % " ".join(sorted(set(forms.missing))))
        self.save_timings()

        for book in self.all_books():
            for top in ("Book", "Sound"):
                self.fill_folder(os.path.join(DATA, top, book), made.get(book, set()), top)
        self.prune_folders()

        node = self.default_node_index(titles)
        self.write(os.path.join(setting, "SetFile.dat"), tvfiles.rtf_write, settings.first_start_text(node))
        for log in ("StudyData.dat", "StudyData2.dat", "WordData.dat", "WordData2.dat"):
            self.write(os.path.join(setting, log), tvfiles.ansi_write, "*")
        os.makedirs(os.path.join(setting, "studylist"), exist_ok=True)
        self.touch(os.path.join(setting, "studylist", KEEP))
        print("course data: %d files written, default lesson at tree node %d" % (self.changed, node))

    def write(self, path: str, writer, text: str) -> None:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if write_if_changed(path, writer, text):
            self.changed += 1

    def touch(self, path: str) -> None:
        if not os.path.exists(path):
            open(path, "wb").close()
            self.changed += 1

    def build_lesson(self, book, n, lesson, forms, proper, work) -> set[str]:
        """Writes lesson n and its recording; returns the file names made in both folders."""
        media_name = recording.media_name(self.cat, book, n)
        media = os.path.join(DATA, "Sound", book, media_name)
        key = "%s/%d" % (book, n)
        stamp = recording.stamp(lesson, media_name)
        entry = self.timings.get(key)
        if self.force or not entry or entry.get("stamp") != stamp or not os.path.exists(media):
            os.makedirs(os.path.dirname(media), exist_ok=True)
            entry = recording.make(lesson, media, work)
            entry["stamp"] = stamp
            self.timings[key] = entry
            self.changed += 1
            print("recorded %s lesson %d: %.1f s, %d sentences" % (book, n, entry["duration"], len(entry["times"])))
        records = []
        for s, (start, end) in zip(lesson.sentences, entry["times"]):
            tokens = wordforms.word_tokens(s.english, forms, proper)
            records.append(sentence_record(tokens, s.chinese, start, end, s.speaker))
        text = "*" + "".join(r + "*" for r in records)
        self.write(os.path.join(DATA, "Book", book, "%d.dat" % n), tvfiles.rtf_write, text)
        return {"%d.dat" % n, media_name}

    def fill_folder(self, folder: str, keep: set[str], top: str) -> None:
        os.makedirs(folder, exist_ok=True)
        for name in os.listdir(folder):
            if name != KEEP and name not in keep:
                os.remove(os.path.join(folder, name))
                self.changed += 1
        names = set(os.listdir(folder)) - {KEEP}
        placeholder = os.path.join(folder, KEEP)
        if names and os.path.exists(placeholder):
            os.remove(placeholder)
        elif not names:
            self.touch(placeholder)

    def prune(self, folder: str, keep: set[str]) -> None:
        for name in os.listdir(folder):
            if name not in keep:
                os.remove(os.path.join(folder, name))
                self.changed += 1

    def prune_folders(self) -> None:
        books = set(self.all_books())
        for top in ("Book", "Sound"):
            for name in os.listdir(os.path.join(DATA, top)):
                if name not in books:
                    shutil.rmtree(os.path.join(DATA, top, name))
                    self.changed += 1

    def save_timings(self) -> None:
        known = {"%s/%d" % (b, n) for b, ls in self.samples.items() for n in ls}
        timings = {k: v for k, v in sorted(self.timings.items()) if k in known}
        # One line per lesson field and per sentence, so that diffs stay readable.
        blocks = []
        for key, entry in timings.items():
            fields = ['    "%s": %s' % (name, json.dumps(entry[name])) for name in sorted(entry) if name != "times"]
            times = ",\n".join("      %s" % json.dumps(t) for t in entry["times"])
            fields.append('    "times": [\n%s\n    ]' % times)
            blocks.append('  %s: {\n%s\n  }' % (json.dumps(key, ensure_ascii=False), ",\n".join(fields)))
        text = "{\n" + ",\n".join(blocks) + "\n}\n"
        assert json.loads(text) == timings
        old = open(TIMINGS, encoding="utf-8").read() if os.path.exists(TIMINGS) else ""
        if text != old:
            with open(TIMINGS, "w", encoding="utf-8") as f:
                f.write(text)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--force", action="store_true", help="synthesise every recording again")
    args = parser.parse_args()
    Builder(args.force).run()


if __name__ == "__main__":
    main()
