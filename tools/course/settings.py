"""The settings file of a first start: 208 values, each followed by "/".

Fields 1 to 110 are the named settings; fields 111 to 208 the slots TM1..TM53 and
TM55..TM99. A slot whose owner replaces "0" by its default holds "0"; the position is
lesson 1 of the default course, given by its tree index.
"""

from __future__ import annotations

WHITE = 255 + 256 * 255 + 65536 * 255
RED = 255
KEY_SENTENCE_YELLOW = 255 + 256 * 255 + 65536 * 192
ORANGE = 255 + 256 * 128

# Fields 2 to 110; field 1 is the tree position.
NAMED = {
    2: 1,            # start sentence
    3: 1,            # full-text mode
    4: 0, 5: 255,    # recall page: text top, scroll thumb top (twips)
    6: 0,            # not maximised
    7: 1,            # full text shows the Chinese
    8: 0,            # recall page: nothing covered
    9: 80,           # dictation pass mark
    10: 2, 11: 80000,   # sentence study: read twice, pause of one sentence length
    12: 3, 13: 2000,    # word dictation
    14: 1, 15: 1000,    # full text
    16: 2, 17: 2000,    # listen and identify
    18: 3, 19: 3000,    # sentence dictation
    20: 1, 21: 1, 22: 1, 23: 0, 24: 1,   # Chinese shown, dictation English masked
    25: 1,           # sentence page moves on by itself
    26: 1, 27: 1,    # video subtitles: English and Chinese shown
    28: RED,         # new-word colour
    29: "True", 30: "True", 31: "False", 32: "True",   # fill-in hints
    33: 2,           # dictation tab: word by word
    34: 2,           # default engine
    35: 1,           # sentence numbers shown
    36: 1, 37: 1000,    # word ordering
    38: 3, 39: 3000,    # any-order dictation
    40: KEY_SENTENCE_YELLOW,
    41: 0,           # whole lesson, not key sentences only
    42: 0,           # dictation practice, not test
    43: 1, 44: 1000,    # mini mode
    45: 0,           # mini mode shows the Chinese
    46: 0, 47: 0, 48: 0,
    49: 0,           # mini mode loops in the lesson
    50: 1,           # recording engine 1
    51: "True", 52: "True", 53: "True", 54: "True", 55: "True",   # automatic hints
    56: 0,           # automatic hints off
    57: "True",
    58: 1,           # notebook 1
    59: 1, 60: 1, 61: 1,
    62: 1,           # hint order: meaning, letter, sound, phonetics, word
    63: 0, 64: 0,    # new-word list: browse, shown
    65: "True", 66: "True",
    67: "True",      # word page moves on by itself
    68: 2, 69: 2000,    # word page: word read twice, two seconds apart
    70: 1, 71: 80000,   # word page: its sentence
    72: "False", 73: "True",
    74: 0, 75: 0, 76: 0,
    77: "False", 78: "True",
    79: 0,
    80: "0",         # no last run: a new day
    81: 0, 82: 0, 83: 0, 84: 0, 85: 0, 86: 0,
    87: "0",         # first study day not known yet
    88: WHITE,
    89: 14.25, 90: "新宋体", 91: 10.5, 92: "新宋体",
    93: "新宋体", 94: 18,
    95: 10.5, 96: "新宋体", 97: 36, 98: "Arial", 99: 24, 100: "新宋体",
    101: 14.25, 102: "宋体", 103: 10.5, 104: "新宋体",
    105: ORANGE,     # word mark colour of the word page
    106: 1,          # video zoom step
    107: 240 * 65793, 108: 235 * 65793,   # recall page covers: the default theme's greys
    109: 0,          # online dictionary 0
    110: "名词",     # grammar topic shown first
}

# Slots that do not start at "0".
SLOTS = {
    16: 100, 17: 100,   # manual volumes, used only once the learner picks manual volume
}


def fields(node_index: int) -> list[str]:
    values = {1: node_index, **NAMED}
    for slot in list(range(1, 54)) + list(range(55, 100)):
        field = 110 + slot if slot <= 53 else 109 + slot
        values[field] = SLOTS.get(slot, 0)
    out = []
    for k in range(1, 209):
        v = values[k]
        text = ("%g" % v) if isinstance(v, float) else str(v)
        if "/" in text:
            raise ValueError("field %d holds /" % k)
        out.append(text)
    return out


def first_start_text(node_index: int) -> str:
    return "".join(v + "/" for v in fields(node_index))
