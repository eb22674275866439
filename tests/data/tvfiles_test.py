#!/usr/bin/env python3
"""The shared file helpers of the data tools: the minimal rich-text form, reading other
writers' documents, ANSI text and atomic writes."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from common import tvfiles  # noqa: E402

HEAD = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil SimSun;}}\\uc1\\pard\\f0\\fs18 "


class RichText(unittest.TestCase):
    def test_writes_the_minimal_form(self):
        cases = [
            ("", HEAD + "\\par}"),
            ("a{b}\\c", HEAD + "a\\{b\\}\\\\c\\par}"),
            ("中", HEAD + "\\u20013?\\par}"),
            ("x\r\ny", HEAD + "x\\par\r\ny\\par}"),
            ("\t\rx\n", HEAD + "\\tab \\u13?x\\u10?\\par}"),
            ("￥", HEAD + "\\u-27?\\par}"),
            ("😀", HEAD + "\\u-10179?\\u-8704?\\par}"),
            ("a\r\n", HEAD + "a\\par\r\n\\par}"),
        ]
        for text, document in cases:
            with self.subTest(text=text):
                self.assertEqual(tvfiles.rtf_encode(text), document)
                self.assertEqual(tvfiles.rtf_decode(document.encode("ascii")), text)

    def test_reads_other_writers(self):
        cases = [
            (b"{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0 SimSun;}}{\\colortbl;\\red0\\green0\\blue0;}"
             b"\\f0 \\'d6\\'d0\\'ce\\'c4 ab\\line c\\par }\x00junk", "中文 ab\r\nc"),
            (b"{\\rtf1{\\*\\generator Other;}\\uc2\\u20013 ??x\\par\\par}", "中x\r\n"),
            (b"{\\rtf1 \\u-27?\\tab end}", "￥\tend"),
            ("^第1课^".encode("gb18030"), "^第1课^"),
        ]
        for document, text in cases:
            with self.subTest(document=document):
                self.assertEqual(tvfiles.rtf_decode(document), text)


class Files(unittest.TestCase):
    def test_ansi_is_gb18030_without_bom(self):
        with tempfile.TemporaryDirectory() as d:
            p = os.path.join(d, "a.dat")
            tvfiles.ansi_write(p, "*词$*")
            with open(p, "rb") as f:
                self.assertEqual(f.read(), "*词$*".encode("gb18030"))
            self.assertEqual(tvfiles.ansi_read(p), "*词$*")

    def test_atomic_write_leaves_no_temporary_file(self):
        with tempfile.TemporaryDirectory() as d:
            p = os.path.join(d, "sub", "x.dat")
            tvfiles.rtf_write(p, "one")
            tvfiles.rtf_write(p, "two")
            self.assertEqual(tvfiles.rtf_read(p), "two")
            self.assertEqual(os.listdir(os.path.dirname(p)), ["x.dat"])


if __name__ == "__main__":
    unittest.main()
