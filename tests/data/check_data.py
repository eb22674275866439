#!/usr/bin/env python3
"""Checks the installed course data below data/.

    check_data.py lists      book lists, results files and folders of every book
    check_data.py lessons    every lesson file parses; sentences lie inside their recording
                             and do not overlap
    check_data.py audio      the decoded recording is silent just before each sentence and
                             just after it, and holds speech inside it
    check_data.py settings   the first-start settings file and the study logs

Exit status 0 when every check passes; each failure is printed on its own line.
"""

from __future__ import annotations

import array
import json
import math
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from common import tvfiles  # noqa: E402
from common.catalogue import catalogue_tree  # noqa: E402

DATA = os.path.join(ROOT, "data")
CATALOGUE = os.path.join(ROOT, "src", "lesson", "catalogue.json")
RATE = 22050
FRAME_SAMPLES = 441     # energy frames of exactly 20 ms
FRAME = FRAME_SAMPLES / RATE
STRETCH = 0.15          # the stretch before a start and after an end that must be silent
EDGE = 0.3              # speech must be heard this close to both ends of a sentence
# Measured on the installed recordings: the silences decode to RMS 0 (the loudest frame
# of any silent stretch), speech frames reach RMS 2000-8000, and the quietest end of a
# sentence (its last 0.3 s, a soft closing consonant) still reaches RMS 390.
SILENT_RMS = 60
SPEECH_RMS = 150
NUMBER = re.compile(r"^\d+(\.\d+)?$")

failures: list[str] = []


def fail(message: str) -> None:
    failures.append(message)


def load_catalogue() -> dict:
    with open(CATALOGUE, encoding="utf-8") as f:
        return json.load(f)


def catalogue_books(cat: dict) -> list[str]:
    return [text for kind, text in catalogue_tree(cat) if kind == "book"]


def every_book(cat: dict) -> list[str]:
    return catalogue_books(cat) + [cat["notebookBook"]] + cat["selfMadeDefaults"]


def path(*parts: str) -> str:
    return os.path.join(DATA, *parts)


def read_titles(book: str) -> list[str] | None:
    """The titles of a book list, or None when the list is not well formed."""
    p = path("SETTING", "BookList", book + ".dat")
    if not os.path.exists(p):
        fail("%s: no book list" % book)
        return None
    text = tvfiles.rtf_read(p)
    if len(text) < 2 or not text.startswith("^") or not text.endswith("^"):
        fail("%s: book list %r is not framed by ^" % (book, text[:40]))
        return None
    titles = text[1:-1].split("^")
    for t in titles:
        if not t or any(c in t for c in "#*$\r\n"):
            fail("%s: bad lesson title %r" % (book, t))
    for i, a in enumerate(titles):
        for j, b in enumerate(titles):
            if i != j and a in b:
                fail("%s: title %r is part of %r (lessons %d and %d)" % (book, a, b, i + 1, j + 1))
    return titles


def check_lists() -> None:
    cat = load_catalogue()
    books = every_book(cat)
    if len(catalogue_books(cat)) != 104:
        fail("catalogue holds %d books, not 104" % len(catalogue_books(cat)))
    expected_counts = {cat["notebookBook"]: 20, **{b: 100 for b in cat["selfMadeDefaults"]}}
    for book in books:
        titles = read_titles(book)
        for top in ("Book", "Sound"):
            if not os.path.isdir(path(top, book)):
                fail("%s: no folder %s" % (book, top))
        if titles is None:
            continue
        if book in expected_counts and len(titles) != expected_counts[book]:
            fail("%s: %d titles, expected %d" % (book, len(titles), expected_counts[book]))
        results = path("SETTING", "Results", book + ".dat")
        if not os.path.exists(results):
            fail("%s: no results file" % book)
            continue
        text = tvfiles.rtf_read(results)
        if text != "^" + "".join("☆" + t + "^" for t in titles):
            fail("%s: results file does not match the book list" % book)
    known = set(books)
    for folder in ("BookList", "Results"):
        for name in os.listdir(path("SETTING", folder)):
            if name[:-4] not in known:
                fail("%s/%s belongs to no book" % (folder, name))


def record_problems(record: str) -> list[str]:
    problems = []
    if record.count("#") != 16:
        problems.append("%d '#' instead of 16" % record.count("#"))
        return problems
    fields = record.split("#")
    english = fields[0]
    if not (english.startswith("^") and english.endswith("^") and len(english) > 2):
        problems.append("English field not framed by ^")
    else:
        pieces = english[1:-1].split("^")
        tokens = [p for p in pieces if "$" in p]
        if not tokens:
            problems.append("no word token")
        for p in tokens:
            sub = p.split("$")
            if len(sub) != 7 or not sub[0] or not sub[1] or any(sub[2:]):
                problems.append("bad token %r" % p)
        for a, b in zip(pieces, pieces[1:]):
            if "$" in a and "$" in b:
                problems.append("two tokens touch: %r %r" % (a, b))
    if not fields[1]:
        problems.append("no Chinese")
    if not (NUMBER.match(fields[2]) and NUMBER.match(fields[3])):
        problems.append("times %r %r are not numbers" % (fields[2], fields[3]))
    elif float(fields[2]) >= float(fields[3]):
        problems.append("start %s not before end %s" % (fields[2], fields[3]))
    if "#0#0#" in record:
        problems.append("reads as untimed")
    if any(fields[k] for k in list(range(4, 11)) + list(range(12, 17))):
        problems.append("reserved or result fields are not empty")
    return problems


def recording_name(cat: dict, book: str, n: int) -> str:
    for row in cat["videoBookTable"]:
        if row["match"] == "leading" and book.startswith(row["title"]):
            return "%d.wmv" % (n // 3 if n % 3 == 0 else n // 3 + 1)
    video = book.endswith(cat["volumeEnding"]) or book in cat["filmTitleList"]
    for row in cat["videoBookTable"]:
        if row["match"] == "exact" and row["title"] == book:
            video = video or row["videoLessons"] == "all" or (n % 2 == 0 and n < 297)
    return "%d.%s" % (n, "wmv" if video else "mp3")


def sample_lessons(cat: dict):
    """(book, n, records, recording path) of every lesson file."""
    for book in every_book(cat):
        folder = path("Book", book)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if name == ".keep":
                continue
            stem, ext = os.path.splitext(name)
            if ext != ".dat" or not stem.isdigit():
                fail("%s: stray file %s" % (book, name))
                continue
            n = int(stem)
            text = tvfiles.rtf_read(os.path.join(folder, name))
            if not (text.startswith("*") and text.endswith("*")) or text == "*":
                fail("%s lesson %d: not a lesson text with sentences" % (book, n))
                continue
            yield book, n, text[1:-1].split("*"), path("Sound", book, recording_name(cat, book, n))


def duration(media: str) -> float:
    out = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of",
                          "default=noprint_wrappers=1:nokey=1", media], capture_output=True, text=True)
    return float(out.stdout.strip() or "nan")


def check_lessons() -> None:
    cat = load_catalogue()
    count = 0
    per_category: dict[str, int] = {}
    book_category = {}
    category = None
    for kind, text in catalogue_tree(cat):
        if kind == "top":
            category = text
        elif kind == "book":
            book_category[text] = category
    for book, n, records, media in sample_lessons(cat):
        count += 1
        where = "%s lesson %d" % (book, n)
        titles = read_titles(book) or []
        if n > len(titles):
            fail("%s: beyond the %d titles of the book list" % (where, len(titles)))
        if not os.path.exists(media):
            fail("%s: no recording %s" % (where, os.path.relpath(media, DATA)))
            continue
        total = duration(media)
        previous_end = 0.0
        speakers = set()
        for i, record in enumerate(records, 1):
            problems = record_problems(record)
            for p in problems:
                fail("%s sentence %d: %s" % (where, i, p))
            if problems:
                continue
            fields = record.split("#")
            start, end = float(fields[2]), float(fields[3])
            speakers.add(fields[11])
            if start < previous_end:
                fail("%s sentence %d starts at %s before the previous end %s" % (where, i, start, previous_end))
            if not end <= total:
                fail("%s sentence %d ends at %s after the recording's %.3f s" % (where, i, end, total))
            previous_end = end
        if len(speakers) > 1 and "" in speakers:
            fail("%s: a dialogue sentence without a speaker" % where)
        category_name = book_category.get(book)
        per_category[category_name] = per_category.get(category_name, 0) + 1
    default = cat["defaultBook"]
    default_lessons = [r for b, n, r, _ in sample_lessons(cat) if b == default]
    if len(default_lessons) < 12:
        fail("the default course has %d lessons, fewer than 12" % len(default_lessons))
    for records in default_lessons:
        if not 8 <= len(records) <= 25:
            fail("a lesson of the default course has %d sentences" % len(records))
    for name in ("出国口语", "职场口语", "品牌教材", "英语考试", "美文演讲"):
        if per_category.get(name, 0) < 2:
            fail("category %s has %d sample lessons" % (name, per_category.get(name, 0)))
    if per_category.get("视频教程", 0) < 1:
        fail("no video lesson")
    print("lessons checked: %d" % count)


def decode(media: str) -> array.array:
    out = subprocess.run(["ffmpeg", "-v", "error", "-i", media, "-vn", "-f", "s16le", "-ac", "1",
                          "-ar", str(RATE), "-"], capture_output=True, check=True)
    return array.array("h", out.stdout)


def frame_rms(pcm: array.array) -> list[float]:
    n = FRAME_SAMPLES
    out = []
    for i in range(0, len(pcm) - n + 1, n):
        chunk = pcm[i:i + n]
        out.append(math.sqrt(sum(x * x for x in chunk) / n))
    return out


def stretch_max(rms: list[float], a: float, b: float) -> float:
    lo = max(int(math.floor(a / FRAME)), 0)
    hi = min(int(math.ceil(b / FRAME)), len(rms))
    return max(rms[lo:hi], default=0.0)


def check_audio() -> None:
    cat = load_catalogue()
    loudest_silence = 0.0
    quietest_edge = float("inf")
    for book, n, records, media in sample_lessons(cat):
        if not os.path.exists(media):
            fail("%s lesson %d: no recording" % (book, n))
            continue
        rms = frame_rms(decode(media))
        spans = [tuple(float(x) for x in r.split("#")[2:4]) for r in records]
        for i, (start, end) in enumerate(spans):
            where = "%s lesson %d sentence %d (%.3f-%.3f)" % (book, n, i + 1, start, end)
            # Frames that reach into the sentence are not part of the silent stretch.
            before = stretch_max(rms, start - STRETCH, start - FRAME)
            after = stretch_max(rms, end + FRAME, end + STRETCH)
            head = stretch_max(rms, start, min(start + EDGE, end))
            tail = stretch_max(rms, max(end - EDGE, start), end)
            loudest_silence = max(loudest_silence, before, after)
            quietest_edge = min(quietest_edge, head, tail)
            if before > SILENT_RMS:
                fail("%s: sound before the start (RMS %.0f)" % (where, before))
            if after > SILENT_RMS:
                fail("%s: sound after the end (RMS %.0f)" % (where, after))
            if head < SPEECH_RMS or tail < SPEECH_RMS:
                fail("%s: no speech near its start or end (RMS %.0f, %.0f)" % (where, head, tail))
    print("loudest silent stretch RMS %.1f (limit %d); quietest sentence edge RMS %.0f (limit %d)"
          % (loudest_silence, SILENT_RMS, quietest_edge, SPEECH_RMS))


def check_settings() -> None:
    cat = load_catalogue()
    p = path("SETTING", "SetFile.dat")
    if not os.path.exists(p):
        fail("no settings file")
        return
    text = tvfiles.rtf_read(p)
    if not text.endswith("/") or text.count("/") != 208:
        fail("settings text holds %d values" % text.count("/"))
        return
    values = text[:-1].split("/")
    for k, v in enumerate(values, 1):
        if v == "":
            fail("settings field %d is empty" % k)
    # Tree position of lesson 1 of the default course, from the installed book lists.
    index = 0
    node = None
    for kind, title in catalogue_tree(cat):
        index += 1
        if kind == "book":
            if title == cat["defaultBook"]:
                node = index + 1
                break
            index += len(read_titles(title) or [])
    if values[0] != str(node) or values[1] != "1":
        fail("settings start at node %s sentence %s, expected node %s sentence 1" % (values[0], values[1], node))
    if not 1 <= int(values[2] or 0) <= 12:
        fail("settings mode %r" % values[2])
    zero_slots = [1, 2, 3, 4, 6, 7, 8, 13, 26, 28, 30, 38, 39, 42]
    for slot in zero_slots:
        if values[110 + slot - 1] != "0":
            fail("slot TM%d is %r, not the default 0" % (slot, values[110 + slot - 1]))
    for log in ("StudyData.dat", "StudyData2.dat", "WordData.dat", "WordData2.dat"):
        lp = path("SETTING", log)
        if not os.path.exists(lp) or tvfiles.ansi_read(lp) != "*":
            fail("study log %s is not \"*\"" % log)


CHECKS = {"lists": check_lists, "lessons": check_lessons, "audio": check_audio, "settings": check_settings}


def main() -> int:
    names = sys.argv[1:] or list(CHECKS)
    if ("lessons" in names or "audio" in names) and not all(shutil.which(t) for t in ("ffmpeg", "ffprobe")):
        print("ffmpeg and ffprobe are needed to decode the recordings")
        return 77
    for name in names:
        CHECKS[name]()
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
