"""Rules of the word data converter, on small made-up inputs."""

import contextlib
import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "worddata"))
sys.path.insert(0, os.path.join(ROOT, "tools"))

import convert  # noqa: E402
import ecdict  # noqa: E402
import lessons  # noqa: E402
from common import tvfiles  # noqa: E402


class PhoneticTest(unittest.TestCase):
    CASES = [
        ("'æpl", "ˈæpl"),
        ("hә'lәu", "həˈləu"),                      # Cyrillic schwa
        (",æbә'di:nʃә(r)", "ˌæbəˈdiːnʃə(r)"),       # secondary stress, optional r
        (".æbdi'keiʃәn", "ˌæbdiˈkeiʃən"),          # "." as secondary stress
        ("'ɑ:ftә.mɑ:kit. 'æf-", "ˈɑːftəˌmɑːkit"),   # second alternative dropped
        ("'eibrәhæm, -hәm", "ˈeibrəhæm"),
        ("'ɔ:lbәn,'æl-", "ˈɔːlbən"),
        ("'infiltreitә(r),in'fil-", "ˈinfiltreitə(r)"),
        ("kelt; selt", "kelt"),
        ("bɔnɔ'mi:; (?@) bɔnә'mi:", "bɔnɔˈmiː"),
        ("æf'^æni", "æfˈgæni"),                    # "^" is an old code for g
        ("'æɡi", "ˈægi"),
        ("'kɒ:nә", "ˈkɔːnə"),                      # ɒ is never long: the source means ɔː
        ("b\\\\:t", "bɜːt"),                       # backslashes are an old code for ɜ
        (".æktju'єәriәl", "ˌæktjuˈɛəriəl"),
        ("'lu（:）iʃəm", "ˈlu(ː)iʃəm"),
        ("\u00a0ə'lɑːmɪŋli", "əˈlɑːmɪŋli"),
        ("[ˈɔ:ltmən", "ˈɔːltmən"),                 # no bracket may stay in the field
        ("ɪˈmɚdʒənsi /ˈsɜːvɪsis/", "ɪˈmɚdʒənsi ˈsɜːvɪsis"),
        ("ə,mi:nəu 'æsid", "əˌmiːnəu ˈæsid"),      # the blank between two words stays
        ("-ʃi", ""),                                # a partial transcription is no transcription
        ("ab2C$d", "abd"),                          # digits and capitals are font codes
        ("", ""),
    ]

    def test_cases(self):
        for raw, want in self.CASES:
            with self.subTest(raw=raw):
                self.assertEqual(ecdict.clean_phonetic(raw), want)


class MeaningTest(unittest.TestCase):
    CASES = [
        ("n. 苹果, 家伙\\n[医] 苹果", "n.苹果，家伙"),
        ("pron. 什么\\ninterj. 怎么, 多么", "pron.什么 interj.怎么，多么"),
        ("n. 一\\nn. 二\\nv. 三", "n.一 v.三"),                 # one line per word class
        ("[网络] 胡德；兜帽", "（网络）胡德；兜帽"),            # a subject line when alone
        ("第一个字母 A; 一个\\r\\nart. [计] 累加器", "第一个字母 A；一个"),
        ("n. 美元($)", "n.美元(＄)"),
        ("prep. [诗歌用语] = between [亦作 tweeny]", "prep.（诗歌用语）= between （亦作 tweeny）"),
        ("vi. 去, 走, 达到, 运转, 查阅, 消失, 结束, 放弃, 花费, 流传", "vi.去，走，达到，运转，查阅，消失，结束"),
        ("n. 一个很长很长很长很长很长很长很长很长的意思, 二", "n.一个很长很长很长很长很长很长很长很长的意思"),
        ("", ""),
    ]

    def test_cases(self):
        for raw, want in self.CASES:
            with self.subTest(raw=raw):
                text = ecdict.meaning_text(raw)
                self.assertEqual(text, want)
                self.assertFalse(set(text) & set("$[]"))

    def test_articles_keep_whole_lines(self):
        lines = ecdict.meaning_lines("vi. 去, 走, 达到, 运转, 查阅, 消失, 结束, 放弃, 花费, 流传", None)
        self.assertEqual(lines, [("vi.", "去，走，达到，运转，查阅，消失，结束，放弃，花费，流传")])

    def test_definitions_join_continuation_lines_and_name_classes(self):
        text = "n. fruit\\ns. crisp and\\n   sweet\\nr. quickly\\nv take"
        self.assertEqual(ecdict.definitions(text),
                         [("n.", "fruit"), ("adj.", "crisp and sweet"), ("adv.", "quickly"), ("v.", "take")])


class FileNameTest(unittest.TestCase):
    def test_cases(self):
        for word, ok in [("apple", True), ("ice cream", True), ("o'clock", True),
                         ("well-known", True), ("café", True), ("Mr.", False), ("'tis", False),
                         ("a/b", False), ("3D", False), ("x  y", False), ("", False),
                         (" a", False), ("a$", False)]:
            with self.subTest(word=word):
                self.assertEqual(ecdict.file_name_ok(word), ok)


class LessonWordsTest(unittest.TestCase):
    def test_forms_of_word_tokens(self):
        text = ("*^Hello$hello$$$$$$^, ^Runs$run$◆$$$$^^world$$$$$$^.^#你好#0#1#############*"
                "^Again$again$$$$$$^#再#1#2#############*")
        self.assertEqual(lessons.words_of_text(text), ["hello", "run", "world", "again"])

    def test_no_sentences(self):
        self.assertEqual(lessons.words_of_text(""), [])
        self.assertEqual(lessons.words_of_text("*"), [])


CSV = """word,phonetic,definition,translation,pos,collins,oxford,tag,bnc,frq,exchange,detail,audio
apple,'æpl,n. fruit,"n. 苹果, 家伙\\n[医] 苹果",,3,1,zk gk,2446,2695,s:apples,,
go,gou,v. move,"vi. 去, 走\\nn. 尝试",,5,1,zk gk ielts,44,35,p:went/d:gone/i:going/3:goes,,
went,went,v. moved,go的过去式,,,,,0,0,0:go/1:p,,
ice cream,,,冰淇淋,,2,1,zk,0,0,,,
look after,,,"目送, 照顾",,,1,,0,0,,,
rare,rɛə,,a. 稀有的,,,,,0,90000,,,
Mr.,'mistә(r),,先生,,,,zk,0,0,,,
"""
LEMMAS = """; lemma list
go/100 -> went,gone,going,goes
apple/10 -> apples
rare/1 -> rarer
"""


@unittest.skipUnless(shutil.which("espeak-ng"), "espeak-ng is not installed")
class ConvertRunTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="worddata-test-")
        self.package = os.path.join(self.tmp, "package")
        os.makedirs(os.path.join(self.package, "assets"))
        with open(os.path.join(self.package, "assets", "ecdict.csv"), "w", encoding="utf-8") as f:
            f.write(CSV)
        with open(os.path.join(self.package, "assets", "lemma.en.txt"), "w", encoding="utf-8") as f:
            f.write(LEMMAS)
        with open(os.path.join(self.package, "LICENSE"), "w", encoding="utf-8") as f:
            f.write("MIT License\n")
        self.books = os.path.join(self.tmp, "Book")
        tvfiles.rtf_write(os.path.join(self.books, "演示", "1.dat"),
                          "*^Apples$apples$$$$$$^ ^Talvenor$talvenor$$$$$$^ ^Went$went$$$$$$^"
                          "#苹果#0#1#############*")

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def run_convert(self, generated, *extra):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            rc = convert.main(["--package", self.package, "--package-id", "test",
                               "--books", self.books, "--generated", generated,
                               "--sound-cache", os.path.join(self.tmp, "sounds"), "--jobs", "2",
                               *extra])
        self.assertEqual(rc, 0)
        return out.getvalue()

    @staticmethod
    def tree(root):
        files = {}
        for folder, _, names in os.walk(root):
            for name in names:
                path = os.path.join(folder, name)
                with open(path, "rb") as f:
                    files[os.path.relpath(path, root)] = f.read()
        return files

    def read(self, generated, rel):
        with open(os.path.join(generated, "data", rel), "rb") as f:
            return f.read().decode("gb18030")

    def test_tables(self):
        gen = os.path.join(self.tmp, "g1")
        self.run_convert(gen)
        self.assertEqual(
            self.read(gen, "SETTING/lib.dll"),
            # ranked words by frequency, then the rest alphabetically
            "$go[gou]vi.去，走 n.尝试$apple[ˈæpl]n.苹果，家伙"
            "$apples[]apple的复数$goes[]go的第三人称单数$going[]go的现在分词$gone[]go的过去分词"
            "$ice cream[]冰淇淋$look after[]目送，照顾$Mr.[ˈmistə(r)]先生$talvenor[]暂无解释"
            "$went[went]go的过去式$")
        self.assertEqual(self.read(gen, "SETTING/wg.dll"), "$ice cream[]冰淇淋$look after[]目送，照顾$")
        self.assertEqual(self.read(gen, "SETTING/Level/5.dat"), "$go$")
        self.assertEqual(self.read(gen, "SETTING/Level/2.dat"), "$ice cream$")
        self.assertEqual(self.read(gen, "SETTING/Level/1.dat"), "$")
        self.assertEqual(self.read(gen, "SETTING/Level/S1.dat"), "$go$apple$ice cream$Mr.$")
        self.assertEqual(self.read(gen, "SETTING/Level/S5.dat"), "$go$")
        names = sorted(self.tree(os.path.join(gen, "data")))
        self.assertIn("Dic/a/apple.txt", names)
        self.assertIn("Dic/a/apples.txt", names)          # lesson word, a form of apple
        self.assertIn("Dic/w/went.txt", names)
        self.assertNotIn("Dic/t/talvenor.txt", names)     # nothing to say beyond the table
        self.assertNotIn("Dic/m/Mr..txt", names)          # not a file name
        self.assertEqual([n for n in names if n.startswith("Word/")],
                         ["Word/a/apples.wav", "Word/g/go.wav", "Word/t/talvenor.wav", "Word/w/went.wav"])
        article = self.read(gen, "Dic/w/went.txt")
        self.assertIn("[went]]></单词>", article)
        self.assertIn("原形：go（过去式）", article)
        self.assertNotIn("\r", article)

    def test_deterministic_and_skipped_when_up_to_date(self):
        one, two = os.path.join(self.tmp, "g1"), os.path.join(self.tmp, "g2")
        self.run_convert(one)
        shutil.rmtree(os.path.join(self.tmp, "sounds"))   # sounds made afresh, too
        self.run_convert(two)
        self.assertEqual(self.tree(os.path.join(one, "data")), self.tree(os.path.join(two, "data")))
        lib = os.path.join(one, "data", "SETTING", "lib.dll")
        before = os.stat(lib).st_mtime_ns
        self.assertIn("up to date", self.run_convert(one))
        self.assertEqual(os.stat(lib).st_mtime_ns, before)
        # A new lesson word is an input change.
        tvfiles.rtf_write(os.path.join(self.books, "演示", "2.dat"), "*^Rare$rare$$$$$$^#稀#0#1#############*")
        self.assertNotIn("up to date", self.run_convert(one))
        self.assertIn("$rare[rɛə]a.稀有的$", self.read(one, "SETTING/lib.dll"))


if __name__ == "__main__":
    unittest.main()
