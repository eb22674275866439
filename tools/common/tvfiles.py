"""File helpers shared by the data tools.

Rich-text documents are written in exactly the minimal form the program writes:

    {\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil SimSun;}}\\uc1\\pard\\f0\\fs18 <body>\\par}

ANSI text is code page 936, handled as GB18030 without a byte-order mark.
Every write goes to a temporary file in the target folder and is renamed over it.
"""

from __future__ import annotations

import os
import tempfile

__all__ = [
    "RTF_HEADER", "rtf_encode", "rtf_decode", "rtf_write", "rtf_read",
    "ansi_write", "ansi_read", "atomic_write_bytes",
]

RTF_HEADER = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil SimSun;}}\\uc1\\pard\\f0\\fs18 "
RTF_FOOTER = "\\par}"
ANSI_CODEC = "gb18030"


def atomic_write_bytes(path: str | os.PathLike, data: bytes) -> None:
    """Writes data to path through a temporary file in the same folder and a rename."""
    path = os.fspath(path)
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix=".tmp-", dir=folder)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        try:
            os.unlink(tmp)
        except FileNotFoundError:
            pass
        raise


def _utf16_units(text: str):
    raw = text.encode("utf-16-le", "surrogatepass")
    for i in range(0, len(raw), 2):
        yield raw[i] | (raw[i + 1] << 8)


def rtf_encode(text: str) -> str:
    """The whole minimal document for text (ASCII only, so it is the file's bytes)."""
    out = [RTF_HEADER]
    units = list(_utf16_units(text))
    i, n = 0, len(units)
    while i < n:
        u = units[i]
        if u == 13 and i + 1 < n and units[i + 1] == 10:
            out.append("\\par\r\n")
            i += 2
            continue
        if u == 9:
            out.append("\\tab ")
        elif u in (0x5C, 0x7B, 0x7D):
            out.append("\\" + chr(u))
        elif 0x20 <= u <= 0x7E:
            out.append(chr(u))
        else:
            out.append("\\u%d?" % (u - 65536 if u >= 32768 else u))
        i += 1
    out.append(RTF_FOOTER)
    return "".join(out)


def rtf_write(path: str | os.PathLike, text: str) -> None:
    atomic_write_bytes(path, rtf_encode(text).encode("ascii"))


# Destinations whose content is not document text.
_SKIP_DESTINATIONS = {
    "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "footer",
    "headerl", "headerr", "footerl", "footerr", "footnote", "listtable", "listoverridetable",
    "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles",
    "datastore", "filetbl", "revtbl", "pgdsctbl", "mmathPr", "bkmkstart", "bkmkend", "field",
    "fldinst", "template", "userprops", "docvar",
}
_CODEPAGES = {936: "gb18030", 1252: "cp1252", 950: "cp950", 65001: "utf-8", 437: "cp437"}


def _units_to_str(units) -> str:
    raw = bytearray()
    for u in units:
        raw.append(u & 0xFF)
        raw.append((u >> 8) & 0xFF)
    return bytes(raw).decode("utf-16-le", "replace")


def rtf_decode(data: bytes) -> str:
    """The plain text of a rich-text document; other bytes are read as GB18030 text."""
    if not data.startswith(b"{\\rtf"):
        return data.decode(ANSI_CODEC, "replace")
    end = data.find(b"\x00")
    if end >= 0:
        data = data[:end]
    codec = "gb18030"
    units: list[int] = []
    pending = bytearray()        # \'hh and raw 8-bit bytes, decoded together
    stack: list[tuple[bool, int]] = []
    skip, uc, skip_fallback = False, 1, 0
    last_par = -1                # length of units right after the latest \par

    def flush():
        if pending:
            units.extend(_utf16_units(bytes(pending).decode(codec, "replace")))
            pending.clear()

    def emit_char(c: int):
        nonlocal skip_fallback
        if skip_fallback:
            skip_fallback -= 1
            return
        if not skip:
            flush()
            units.append(c)

    i, n = 0, len(data)
    while i < n:
        b = data[i]
        if b == 0x7B:            # {
            stack.append((skip, uc))
            skip_fallback = 0
            i += 1
            if data.startswith(b"\\*", i):
                skip = True
                i += 2
            continue
        if b == 0x7D:            # }
            flush()
            if stack:
                skip, uc = stack.pop()
            skip_fallback = 0
            i += 1
            continue
        if b in (0x0D, 0x0A):
            i += 1
            continue
        if b != 0x5C:            # plain character or 8-bit byte
            if skip_fallback:
                skip_fallback -= 1
            elif not skip:
                if b >= 0x80:
                    pending.append(b)
                else:
                    flush()
                    units.append(b)
            i += 1
            continue
        # control symbol or word
        i += 1
        if i >= n:
            break
        c = data[i]
        if c == 0x27:            # \'hh
            hexs = data[i + 1:i + 3]
            i += 3
            try:
                val = int(hexs, 16)
            except ValueError:
                continue
            if skip_fallback:
                skip_fallback -= 1
            elif not skip:
                pending.append(val)
            continue
        if not (0x41 <= c <= 0x5A or 0x61 <= c <= 0x7A):
            i += 1
            if c in (0x5C, 0x7B, 0x7D):
                emit_char(c)
            elif c == 0x7E:
                emit_char(0xA0)
            elif c == 0x5F:      # non-breaking hyphen; \- (optional hyphen) is dropped
                emit_char(0x2D)
            elif c in (0x0D, 0x0A):
                emit_char(13)
                emit_char(10)
            continue
        j = i
        while j < n and (0x41 <= data[j] <= 0x5A or 0x61 <= data[j] <= 0x7A):
            j += 1
        word = data[i:j].decode("ascii")
        k = j
        if k < n and data[k] == 0x2D:
            k += 1
        while k < n and 0x30 <= data[k] <= 0x39:
            k += 1
        param = int(data[j:k]) if k > j and data[j:k] != b"-" else None
        if k < n and data[k] == 0x20:
            k += 1
        i = k
        if word in _SKIP_DESTINATIONS:
            skip = True
            continue
        if word == "ansicpg" and param is not None:
            codec = _CODEPAGES.get(param, "gb18030")
        elif word == "uc" and param is not None:
            uc = max(param, 0)
        elif word == "u" and param is not None:
            if not skip:
                flush()
                units.append(param + 65536 if param < 0 else param)
            skip_fallback = uc
            continue
        elif word in ("par", "line", "sect", "row"):
            if not skip:
                flush()
                units.extend((13, 10))
                last_par = len(units)
        elif word == "tab":
            emit_char(9)
        elif word == "cell":
            emit_char(9)
        skip_fallback = 0
    flush()
    # The last \par before the closing brace is the final paragraph mark, not text.
    if last_par == len(units) and last_par >= 2:
        del units[-2:]
    return _units_to_str(units)


def rtf_read(path: str | os.PathLike) -> str:
    with open(path, "rb") as f:
        return rtf_decode(f.read())


def ansi_write(path: str | os.PathLike, text: str) -> None:
    atomic_write_bytes(path, text.encode(ANSI_CODEC))


def ansi_read(path: str | os.PathLike) -> str:
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):
        return data[3:].decode("utf-8", "replace")
    return data.decode(ANSI_CODEC, "replace")
