#!/usr/bin/env python3
"""Converts the ECDICT package into the program's word data below generated/data/:

    SETTING/lib.dll            word table: "$" then every entry followed by "$",
                               entry = headword "[" IPA "]" meaning
    SETTING/wg.dll             the two- and three-word phrases of the table, same form
    SETTING/Level/1.dat..5.dat Collins star lists, "$word$" form
    SETTING/Level/S1.dat..S7.dat  exam lists (junior, senior, CET-4, CET-6, IELTS, TOEFL, GRE)
    SETTING/ecdict-LICENSE.txt the data package's licence
    Dic/<letter>/<word>.txt    dictionary articles (level-list and lesson words)
    Word/<letter>/<word>.wav   espeak-ng pronunciations (lesson and five-star words)

Text files are GB18030 (code page 936) without byte-order mark. The output depends only on
the inputs, which a stamp records: a second run with the same inputs does nothing.
"""

from __future__ import annotations

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import articles  # noqa: E402
import ecdict  # noqa: E402
import lessons  # noqa: E402

FORMAT_VERSION = "1"
MAX_RANK = 30000
NO_MEANING = "暂无解释"
ESPEAK_ARGS = ["-v", "en", "-s", "150"]
_FORM_RE = re.compile(r"^[A-Za-z][A-Za-z'\-]*$")


@dataclass
class Entry:
    headword: str
    phonetic: str
    meaning: str
    row: ecdict.Row | None = None
    lemma: str = ""          # for a form the data has no row (or no meaning) for
    lemma_kind: str = ""
    rank: int = 0

    def text(self) -> str:
        return "%s[%s]%s" % (self.headword, self.phonetic, self.meaning)


@dataclass
class Tables:
    entries: list[Entry]
    levels: list[list[str]]              # index 0 = one star
    exams: list[list[str]]               # S1..S7
    phrases: list[Entry]
    article_words: list[Entry]
    sound_words: list[Entry]
    unknown_lesson_words: list[str] = field(default_factory=list)


def _entry_of_row(row: ecdict.Row) -> Entry:
    meaning = ecdict.meaning_text(row.translation) or NO_MEANING
    return Entry(row.word, ecdict.clean_phonetic(row.phonetic), meaning, row, rank=row.rank)


def _form_kind(lemma_row: ecdict.Row | None, form: str) -> str:
    if lemma_row is None:
        return ""
    codes = "".join(code for code, value in lemma_row.exchange.items()
                    if code in ecdict.FORM_KINDS and form.lower() in value.lower().split(","))
    return ecdict.form_kind_name(codes)


def _entry_of_form(form: str, lemma: str, rows: ecdict.Rows) -> Entry:
    """A form's own row when it has a meaning, else a meaning made from its lemma."""
    row = rows.get(form.lower())
    if row is not None and ecdict.meaning_text(row.translation):
        entry = _entry_of_row(row)
        entry.lemma = lemma
        return entry
    lemma_row = rows.get(lemma.lower())
    lemma_word = lemma_row.word if lemma_row else lemma
    kind = _form_kind(lemma_row, form)
    meaning = "%s的%s" % (lemma_word, kind or "变形")
    phonetic = ecdict.clean_phonetic(row.phonetic) if row else ""
    return Entry(row.word if row else form, phonetic, meaning, row, lemma_word, kind,
                 rank=row.rank if row else 0)


def build_tables(rows: ecdict.Rows, lemma_list, lesson_words: list[str]) -> Tables:
    entries: dict[str, Entry] = {}
    for key in rows.selected_keys(MAX_RANK):
        row = rows.get(key)
        if ecdict.table_headword_ok(row.word):
            entries[key] = _entry_of_row(row)

    form_lemma: dict[str, str] = {}
    for lemma, forms in lemma_list:
        for form in forms:
            form_lemma.setdefault(form.lower(), lemma)
    for lemma, forms in lemma_list:
        if lemma.lower() not in entries:
            continue
        for form in forms:
            key = form.lower()
            if key in entries or not _FORM_RE.match(form):
                continue
            entry = _entry_of_form(form, lemma, rows)
            # A form the data knows neither as a word nor as a form of its lemma is
            # mostly noise of the lemma list (plurals of names).
            if entry.row is not None or entry.lemma_kind:
                entries[key] = entry

    unknown = []
    lesson_entries: list[Entry] = []
    for word in lesson_words:
        key = word.lower()
        if key not in entries and ecdict.table_headword_ok(word):
            if key in rows:
                entries[key] = _entry_of_row(rows.get(key))
            elif key in form_lemma:
                entries[key] = _entry_of_form(word, form_lemma[key], rows)
            else:
                entries[key] = Entry(word, "", NO_MEANING)
                unknown.append(word)
        if key in entries:
            lesson_entries.append(entries[key])

    ordered = sorted(entries.values(),
                     key=lambda e: (e.rank == 0, e.rank, e.headword.lower(), e.headword))
    levels = [[e.headword for e in ordered if e.row and e.row.collins == n] for n in range(1, 6)]
    exams = [[e.headword for e in ordered if e.row and tag in e.row.tags]
             for tag in ecdict.EXAM_TAGS]
    phrases = [e for e in ordered if 2 <= len(e.headword.split(" ")) <= 3]

    def unique_files(candidates):
        seen, out = set(), []
        for e in candidates:
            if ecdict.file_name_ok(e.headword) and e.headword.lower() not in seen:
                seen.add(e.headword.lower())
                out.append(e)
        return sorted(out, key=lambda e: (e.headword.lower(), e.headword))

    level_entries = [e for e in ordered if e.row and e.row.collins]
    article_words = unique_files([e for e in level_entries + lesson_entries
                                  if e.row is not None or e.lemma])
    sound_words = unique_files([e for e in level_entries if e.row.collins == 5] + lesson_entries)
    return Tables(ordered, levels, exams, phrases, article_words, sound_words, unknown)


# --- writing -----------------------------------------------------------------

def word_list_text(words: list[str]) -> str:
    return "$" + "".join(w + "$" for w in words)


def table_text(entries: list[Entry]) -> str:
    return "$" + "".join(e.text() + "$" for e in entries)


def _write(path: str, text: str) -> None:
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(text.encode("gb18030"))


def article_of(entry: Entry, rows: ecdict.Rows) -> str:
    row = entry.row
    meanings = ecdict.meaning_lines(row.translation, None) if row else []
    if not meanings:
        meanings = [("", entry.meaning)]
    english = ecdict.definitions(row.definition) if row else []
    exchange = row.exchange if row else {}
    if entry.lemma and not exchange:
        lemma_row = rows.get(entry.lemma.lower())
        exchange = {}
        if lemma_row is not None:
            exchange = {k: v for k, v in lemma_row.exchange.items() if k in ecdict.FORM_KINDS}
    forms = articles.forms_lines(entry.headword, exchange, entry.lemma, entry.lemma_kind)
    return articles.article(entry.headword, entry.phonetic, meanings, english, forms)


def write_tree(out: str, tables: Tables, rows: ecdict.Rows, licence_path: str) -> None:
    setting = os.path.join(out, "SETTING")
    _write(os.path.join(setting, "lib.dll"), table_text(tables.entries))
    _write(os.path.join(setting, "wg.dll"), table_text(tables.phrases))
    for n, words in enumerate(tables.levels, start=1):
        _write(os.path.join(setting, "Level", "%d.dat" % n), word_list_text(words))
    for n, words in enumerate(tables.exams, start=1):
        _write(os.path.join(setting, "Level", "S%d.dat" % n), word_list_text(words))
    shutil.copyfile(licence_path, os.path.join(setting, "ecdict-LICENSE.txt"))
    for entry in tables.article_words:
        path = os.path.join(out, "Dic", ecdict.folder_letter(entry.headword), entry.headword + ".txt")
        _write(path, article_of(entry, rows))


# --- sounds ------------------------------------------------------------------

def espeak_version() -> str:
    try:
        done = subprocess.run(["espeak-ng", "--version"], capture_output=True, text=True, check=True)
    except (OSError, subprocess.CalledProcessError):
        return ""
    return done.stdout.strip()


def _speak(word: str, target: str) -> str | None:
    tmp = target + ".part"
    try:
        subprocess.run(["espeak-ng", *ESPEAK_ARGS, "-w", tmp, word],
                       check=True, capture_output=True, timeout=60)
        os.replace(tmp, target)
        return None
    except (OSError, subprocess.SubprocessError) as e:
        try:
            os.unlink(tmp)
        except OSError:
            pass
        return "%s: %s" % (word, e)


def write_sounds(out: str, words: list[str], cache: str, jobs: int) -> int:
    """Makes the sound of every word (cached by word), links it into the tree; returns the
    number that had to be synthesised."""
    os.makedirs(cache, exist_ok=True)
    cached = {w: os.path.join(cache, hashlib.sha1(w.encode("utf-8")).hexdigest() + ".wav")
              for w in words}
    missing = [w for w in words if not os.path.isfile(cached[w])]
    errors = []
    with ThreadPoolExecutor(max_workers=max(jobs, 1)) as pool:
        for err in pool.map(lambda w: _speak(w, cached[w]), missing):
            if err:
                errors.append(err)
    for err in errors:
        print("worddata: espeak-ng failed for " + err, file=sys.stderr)
    for w in words:
        if not os.path.isfile(cached[w]):
            continue
        target = os.path.join(out, "Word", ecdict.folder_letter(w), w + ".wav")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        try:
            os.link(cached[w], target)
        except OSError:
            shutil.copyfile(cached[w], target)
    if errors:
        raise RuntimeError("%d word sounds could not be made" % len(errors))
    return len(missing)


# --- the run -----------------------------------------------------------------

def _digest(parts: list[bytes]) -> str:
    h = hashlib.sha256()
    for p in parts:
        h.update(len(p).to_bytes(8, "little"))
        h.update(p)
    return h.hexdigest()


def input_stamp(package_id: str, lesson_words: list[str], voice: str) -> str:
    here = os.path.dirname(os.path.abspath(__file__))
    sources = sorted(n for n in os.listdir(here) if n.endswith(".py") or n == "prepare")
    parts = [FORMAT_VERSION.encode(), package_id.encode(), voice.encode()]
    common = os.path.join(os.path.dirname(here), "common", "tvfiles.py")
    for path in [os.path.join(here, n) for n in sources] + [common]:
        with open(path, "rb") as f:
            parts.append(f.read())
    parts.append("\n".join(lesson_words).encode("utf-8"))
    return _digest(parts)


def _replace_tree(new: str, final: str) -> None:
    old = final + ".old"
    shutil.rmtree(old, ignore_errors=True)
    if os.path.exists(final):
        os.rename(final, old)
    os.rename(new, final)
    shutil.rmtree(old, ignore_errors=True)


def _size(path: str) -> int:
    return os.path.getsize(path) if os.path.exists(path) else 0


def main(argv=None) -> int:
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--package", required=True, help="the unpacked ecdict package folder")
    ap.add_argument("--package-id", default="ecdict", help="name, version and integrity of it")
    ap.add_argument("--books", required=True, help="the lessons folder (data/Book)")
    ap.add_argument("--generated", required=True, help="output root (generated/)")
    ap.add_argument("--sound-cache", required=True, help="folder of cached word sounds")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--force", action="store_true", help="convert even when up to date")
    args = ap.parse_args(argv)

    started = time.monotonic()
    words = lessons.lesson_words(args.books)
    voice = espeak_version()
    if not voice:
        print("worddata: espeak-ng is missing", file=sys.stderr)
        return 1
    stamp = input_stamp(args.package_id, words, voice + " " + " ".join(ESPEAK_ARGS))
    out = os.path.join(args.generated, "data")
    stamp_path = os.path.join(args.generated, "worddata.stamp")
    if not args.force and os.path.isfile(os.path.join(out, "SETTING", "lib.dll")):
        try:
            with open(stamp_path, encoding="ascii") as f:
                if f.read().strip() == stamp:
                    print("worddata: up to date")
                    return 0
        except OSError:
            pass

    assets = os.path.join(args.package, "assets")
    rows = ecdict.read_rows(os.path.join(assets, "ecdict.csv"))
    lemma_list = ecdict.read_lemmas(os.path.join(assets, "lemma.en.txt"))
    tables = build_tables(rows, lemma_list, words)
    t_tables = time.monotonic()

    os.makedirs(args.generated, exist_ok=True)
    try:
        os.unlink(stamp_path)
    except FileNotFoundError:
        pass
    new = os.path.join(args.generated, ".data-new")
    shutil.rmtree(new, ignore_errors=True)
    write_tree(new, tables, rows, os.path.join(args.package, "LICENSE"))
    t_files = time.monotonic()
    cache = os.path.join(args.sound_cache, _digest([voice.encode(), " ".join(ESPEAK_ARGS).encode()])[:16])
    made = write_sounds(new, [e.headword for e in tables.sound_words], cache, args.jobs)
    _replace_tree(new, out)
    with open(stamp_path, "w", encoding="ascii") as f:
        f.write(stamp + "\n")

    lib = os.path.join(out, "SETTING", "lib.dll")
    print("worddata: %d entries, lib.dll %d bytes; %d phrases; %d articles; %d sounds (%d new); "
          "%d lesson words (%d without data)"
          % (len(tables.entries), _size(lib), len(tables.phrases), len(tables.article_words),
             len(tables.sound_words), made, len(words), len(tables.unknown_lesson_words)))
    if tables.unknown_lesson_words:
        print("worddata: lesson words not in the data: " + ", ".join(tables.unknown_lesson_words[:40]))
    print("worddata: tables %.1f s, files %.1f s, sounds %.1f s"
          % (t_tables - started, t_files - t_tables, time.monotonic() - t_files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
