"""Lesson recordings: espeak-ng per sentence, joined with known silences, encoded with lame
(sound courses) or ffmpeg (video courses, the sentences drawn over a plain background).

Sentence times are taken from the synthesis. The decoders the program uses (GStreamer) and
ffmpeg both keep the encoder's start delay (the LAME info frame and its 529 samples of
delay, 1105 samples at 22.05 kHz), so the delay is measured on the decoded file and added
to every time.
"""

from __future__ import annotations

import array
import hashlib
import json
import os
import subprocess
import textwrap
import wave

import wordforms

RATE = 22050
LEAD = 0.6          # silence before the first sentence
GAP = 0.75          # between two sentences of one speaker
GAP_TURN = 0.85     # between two speakers
TAIL = 0.8          # after the last sentence
PRE = 0.12          # a sentence starts this long before its first sound
POST = 0.12         # and ends this long after its last
THRESHOLD = 60      # sample magnitude taken as sound when trimming
MP3_KBPS = 32
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
# Bump to re-record everything after a change of the steps below.
RECIPE = 1


def media_name(cat: dict, book: str, n: int) -> str:
    """File name of lesson n's recording by the program's file rule."""
    rows = cat["videoBookTable"]
    ending = cat["volumeEnding"]
    for row in rows:
        if row["match"] == "leading" and book.startswith(row["title"]):
            k = n // 3 if n % 3 == 0 else n // 3 + 1
            return "%d.wmv" % k
    video = bool(ending) and book.endswith(ending)
    for row in rows:
        if row["match"] == "exact" and row["title"] == book:
            video = video or row["videoLessons"] == "all" or (n % 2 == 0 and n < 297)
    video = video or book in cat["filmTitleList"]
    return "%d.%s" % (n, "wmv" if video else "mp3")


def espeak_version() -> str:
    out = subprocess.run(["espeak-ng", "--version"], capture_output=True, text=True, check=True)
    return out.stdout.strip()


def stamp(lesson, media: str) -> str:
    spoken = [[s.voice, wordforms.spoken_text(s.english), s.speaker] for s in lesson.sentences]
    extra = [[s.chinese] for s in lesson.sentences] if media.endswith(".wmv") else []
    key = [RECIPE, media, lesson.rate, lesson.title if extra else "", spoken, extra,
           espeak_version(), LEAD, GAP, GAP_TURN, TAIL, PRE, POST, MP3_KBPS]
    return hashlib.sha256(json.dumps(key, ensure_ascii=False).encode("utf-8")).hexdigest()[:16]


def read_wav(path: str) -> array.array:
    with wave.open(path) as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            raise SystemExit("%s: not 16-bit mono" % path)
        rate = w.getframerate()
        data = w.readframes(w.getnframes())
    if rate != RATE:
        raise SystemExit("%s: %d Hz, expected %d" % (path, rate, RATE))
    return array.array("h", data)


def write_wav(path: str, pcm: array.array) -> None:
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def synthesise(text: str, voice: str, rate: int, path: str) -> array.array:
    subprocess.run(["espeak-ng", "-v", voice, "-s", str(rate), "-w", path], input=text.encode("utf-8"),
                   check=True, capture_output=True)
    pcm = read_wav(path)
    loud = [i for i, x in enumerate(pcm) if abs(x) > THRESHOLD]
    if not loud:
        raise SystemExit("espeak-ng produced silence for %r" % text)
    first = max(loud[0] - int(0.01 * RATE), 0)
    last = min(loud[-1] + int(0.02 * RATE), len(pcm))
    return pcm[first:last]


def silence(seconds: float) -> array.array:
    return array.array("h", bytes(2 * int(round(seconds * RATE))))


def decode(path: str) -> array.array:
    out = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-vn", "-f", "s16le", "-ac", "1",
                          "-ar", str(RATE), "-"], capture_output=True, check=True)
    return array.array("h", out.stdout)


def measure_lag(reference: array.array, decoded: array.array, onset: int) -> int:
    """Samples by which the decoded sound lags the reference, found near the first sentence."""
    window = range(onset, min(onset + 8000, len(reference)), 8)

    def cost(lag: int) -> int:
        return sum(abs(reference[i] - decoded[i + lag]) for i in window if i + lag < len(decoded))

    best = min(range(0, 4000, 4), key=cost)
    return min(range(max(best - 4, 0), best + 5), key=cost)


def make(lesson, media: str, work: str) -> dict:
    """Synthesises the lesson into media; returns its sentence times and duration."""
    pcm = silence(LEAD)
    spans = []
    previous = None
    for i, s in enumerate(lesson.sentences):
        if previous is not None:
            pcm.extend(silence(GAP if s.speaker == previous else GAP_TURN))
        speech = synthesise(wordforms.spoken_text(s.english), s.voice, lesson.rate,
                            os.path.join(work, "s%d.wav" % i))
        spans.append((len(pcm), len(pcm) + len(speech)))
        pcm.extend(speech)
        previous = s.speaker
    pcm.extend(silence(TAIL))
    wav = os.path.join(work, "lesson.wav")
    write_wav(wav, pcm)
    tmp = media + ".tmp" + os.path.splitext(media)[1]
    if media.endswith(".wmv"):
        make_video(lesson, spans, wav, tmp, work)
    else:
        subprocess.run(["lame", "--silent", "-m", "m", "--cbr", "-b", str(MP3_KBPS), "-q", "2", wav, tmp],
                       check=True)
    decoded = decode(tmp)
    lag = measure_lag(pcm, decoded, spans[0][0])
    if not 0 < lag < 3000:
        raise SystemExit("%s: implausible decoder delay of %d samples" % (media, lag))
    os.replace(tmp, media)
    times = [[round((a + lag) / RATE - PRE, 3), round((b + lag) / RATE + POST, 3)] for a, b in spans]
    return {"times": times, "lag": lag, "duration": round(len(decoded) / RATE, 3)}


def video_text(path: str, text: str) -> str:
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def wrap_chinese(text: str, width: int) -> list[str]:
    """Lines of at most width characters; punctuation never starts a line."""
    lines = textwrap.wrap(text, width)
    for i in range(1, len(lines)):
        while lines[i] and lines[i][0] in "，。！？；：、”）》":
            lines[i - 1] += lines[i][0]
            lines[i] = lines[i][1:]
    return [line for line in lines if line]


def make_video(lesson, spans, wav: str, out: str, work: str) -> None:
    """A plain background, the lesson title, and each sentence (speaker, English, Chinese)
    shown from its start to the next sentence's start."""
    def esc(path):
        return path.replace("\\", "\\\\").replace(":", "\\:").replace("'", "\\'")

    font = esc(FONT)
    filters = ["color=c=0x1d3557:s=640x360:r=10[bg]",
               "[bg]drawtext=fontfile='%s':textfile='%s':fontcolor=0xa8dadc:fontsize=18:x=20:y=16[v0]"
               % (font, esc(video_text(os.path.join(work, "title.txt"), lesson.title)))]
    total = spans[-1][1] / RATE + TAIL
    label = "v0"
    for i, (s, (a, b)) in enumerate(zip(lesson.sentences, spans)):
        shown_from = max(a / RATE - PRE, 0)
        shown_to = spans[i + 1][0] / RATE - PRE if i + 1 < len(spans) else total
        english = "\n".join(textwrap.wrap(wordforms.spoken_text(s.english), 42))
        chinese = "\n".join(wrap_chinese(s.chinese, 24))
        enable = "between(t,%.3f,%.3f)" % (shown_from, shown_to)
        parts = [(s.speaker + ":" if s.speaker else "", "0xf1c453", 20, 90),
                 (english, "white", 26, 130), (chinese, "0xffd6a5", 24, 245)]
        for j, (text, colour, size, y) in enumerate(parts):
            if not text:
                continue
            path = video_text(os.path.join(work, "t%d_%d.txt" % (i, j)), text)
            nxt = "v%d_%d" % (i, j)
            filters.append("[%s]drawtext=fontfile='%s':textfile='%s':fontcolor=%s:fontsize=%d:"
                           "line_spacing=6:x=(w-text_w)/2:y=%d:enable='%s'[%s]"
                           % (label, font, esc(path), colour, size, y, enable, nxt))
            label = nxt
    script = os.path.join(work, "filters.txt")
    with open(script, "w", encoding="utf-8") as f:
        f.write(";\n".join(filters))
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-filter_complex_script", script, "-i", wav,
                    "-map", "[%s]" % label, "-map", "0:a", "-t", "%.3f" % total, "-fflags", "+bitexact",
                    "-c:v", "wmv2", "-b:v", "110k", "-g", "50", "-c:a", "libmp3lame", "-b:a", "%dk" % MP3_KBPS,
                    "-ar", str(RATE), "-ac", "1", "-f", "asf", out], check=True)
