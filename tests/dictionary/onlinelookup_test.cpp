// The online dictionaries' addresses and host settings, the phonetic drawing table and the
// reading view of the installed rich-text page on word forms.
#include "dictionary/onlinelookup.h"
#include "dictionary/phonetics.h"
#include "dictionary/rtfview.h"
#include "platform/ansitext.h"
#include "platform/programfolder.h"
#include "testenv.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Exercises the pieces behind online lookup, phonetic display and the rich-text reading view.
// Addresses are built from each site's default host and compared in fully encoded form, so every
// percent escape counts. The host tests check a single acceptance rule twice: directly, and
// through the address builder refusing the same hosts. Host settings come from a file in a
// temporary program folder, and only accepted https hosts replace the defaults, index by index.
// The RTF tests convert both the installed word-form page and a small inline document, then look
// for expected fragments in the HTML.
TEST(OnlineLookup, EachDictionaryHasItsFixedAddressFormWithTheWordEncoded)
{
    const struct {
        int index;
        const char16_t *word;
        const char *address;
    } cases[] = {
        {0, u"apple", "https://www.iciba.com/apple"},
        {1, u"give up", "https://dict.youdao.com/search?q=give%20up&keyfrom=dict.index"},
        {2, u"well-to-do", "https://dict.cn/well-to-do"},
        {3, u"rock&roll", "https://cn.bing.com/dict/search?q=rock%26roll&go=&qs=bs&form=CM"},
        // Nothing of the word leaves its place in the address.
        {0, u"a/../b?c#d", "https://www.iciba.com/a%2F..%2Fb%3Fc%23d"},
        {1, u"x&keyfrom=evil", "https://dict.youdao.com/search?q=x%26keyfrom%3Devil&keyfrom=dict.index"},
        {2, u"café", "https://dict.cn/caf%C3%A9"},
        {2, u"\"quoted\" 'word'", "https://dict.cn/%22quoted%22%20%27word%27"},
    };
    // Looked up once; each case picks its site by index and passes that site's default host.
    const auto &sites = onlinelookup::sites();
    for (const auto &c : cases) {
        const QUrl url = onlinelookup::address(c.index, QString::fromUtf16(sites[size_t(c.index)].defaultHost),
                                               QString::fromUtf16(c.word));
        // FullyEncoded keeps the percent escapes, so the comparison sees exactly what leaves the
        // program.
        EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(), c.address);
    }
    EXPECT_EQ(QString::fromUtf16(sites[0].name), QStringLiteral("词霸"));
    EXPECT_EQ(QString::fromUtf16(sites[3].name), QStringLiteral("必应"));
}

TEST(OnlineLookup, NoAddressOutsideTheFourDictionariesForAnEmptyWordOrAnUnsafeHost)
{
    const QString host = QStringLiteral("https://dict.cn");
    // Only indices 0 to 3 name a dictionary, as the four cases above show; an invalid QUrl means
    // no address.
    for (int index : {-1, 4, 109})
        EXPECT_FALSE(onlinelookup::address(index, host, QStringLiteral("word")).isValid()) << index;
    EXPECT_FALSE(onlinelookup::address(2, host, QString()).isValid());
    // Each is refused for one reason: plain http or another scheme, a path, a query, user info, an
    // empty host, no scheme, an empty port, a label starting with a hyphen, or an empty label.
    for (const char *bad : {"http://dict.cn", "file:///etc/passwd", "https://dict.cn/path", "https://dict.cn?x=1",
                            "https://user@dict.cn", "https://", "dict.cn", "https://dict.cn:", "javascript:alert(1)",
                            "https://-bad.example", "https://a..b"}) {
        EXPECT_FALSE(onlinelookup::acceptableHost(QString::fromLatin1(bad))) << bad;
        EXPECT_FALSE(onlinelookup::address(2, QString::fromLatin1(bad), QStringLiteral("word")).isValid()) << bad;
    }
    // A port and an inner hyphen are allowed.
    for (const char *good : {"https://dict.cn", "https://localhost:8443", "https://a-b.example.org"})
        EXPECT_TRUE(onlinelookup::acceptableHost(QString::fromLatin1(good))) << good;
}

TEST(OnlineLookup, HostSettingsTakeHttpsHostsAndKeepTheDefaultsOtherwise)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProgramFolder folder(dir.path());
    // With no setting file, every index keeps its site's default host.
    const auto defaults = onlinelookup::hosts(folder); // no setting file
    for (int i = 0; i < onlinelookup::DictionaryCount; ++i)
        EXPECT_EQ(defaults[size_t(i)], QString::fromUtf16(onlinelookup::sites()[size_t(i)].defaultHost));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("SETTING")));
    // The text mixes CRLF and LF endings and ends without one. Index 7 and the line without "="
    // have no place to go.
    ASSERT_TRUE(AnsiText::save(dir.path() + QStringLiteral("/SETTING/WebDic.dat"),
                               QStringLiteral("0=https://mirror.example\r\n1 = http://plain.example\n"
                                              "2=https://x.example/evil\n7=https://seven.example\nnonsense\n"
                                              "3=https://bing.example:444"))
                    .ok);
    const auto hosts = onlinelookup::hosts(folder);
    EXPECT_EQ(hosts[0], QStringLiteral("https://mirror.example"));
    // Index 1 is plain http and index 2 has a path, so both fall back to the defaults.
    EXPECT_EQ(hosts[1], defaults[1]);
    EXPECT_EQ(hosts[2], defaults[2]);
    EXPECT_EQ(hosts[3], QStringLiteral("https://bing.example:444"));
}

TEST(Phonetics, TheCodingDrawsAsIpaAndIpaStaysAsItIs)
{
    const struct {
        const char16_t *stored;
        const char16_t *shown;
    } cases[] = {
        {u"w8t", u"wɒt"},       {u"k1t", u"kæt"},       {u"4'baut", u"əˈbaut"}, {u"T9n", u"θɪn"},
        {u"'v9Z4n", u"ˈvɪʒən"}, {u"si0", u"siː"},       {u"si:", u"siː"},       {u"hE4", u"hɛə"},
        {u"ˈæpl", u"ˈæpl"},     {u"", u""},             {u"s9N,", u"sɪŋˌ"},     {u"D9s S", u"ðɪs ʃ"},
    };
    // Stored letters such as 0 and ":" both draw as the length mark, as in "si0" and "si:". Text
    // already in IPA, spaces and the empty string pass through unchanged.
    for (const auto &c : cases)
        EXPECT_EQ(phonetics::display(QString::fromUtf16(c.stored)), QString::fromUtf16(c.shown));
}

TEST(RtfView, TheInstalledWordFormPageReadsWithItsHeadingsAndText)
{
    QFile file(testenv::installDataDir() + QStringLiteral("/SETTING/word.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = rtfview::toHtml(file.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("单词词形变化说明")));
    EXPECT_TRUE(html.contains(QStringLiteral("过去式")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:bold")));
    EXPECT_FALSE(html.contains(QStringLiteral("fonttbl")));
    EXPECT_FALSE(html.contains(QStringLiteral("\\u")));
}

TEST(RtfView, FormatsAndEscapesOfASmallDocument)
{
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0 SimSun;}}{\\colortbl ;\\red0\\green0\\blue128;}"
                           "\\pard\\li600\\fs36\\b Title\\b0\\par\\cf1 a \\{b\\} \\\\ <c> \\'c4\\'e3 \\u22909?\\par}";
    const QString html = rtfview::toHtml(rtf);
    // \fs counts half-points, so 36 gives 18pt.
    EXPECT_TRUE(html.contains(QStringLiteral("font-size:18pt;font-weight:bold;\">Title")));
    // \li counts twips; at 15 twips per pixel, 600 gives 40px.
    EXPECT_TRUE(html.contains(QStringLiteral("margin-left:40px")));
    // \cf1 picks the first real colour-table entry, since entry 0 is empty; red 0, green 0, blue
    // 128 gives #000080.
    EXPECT_TRUE(html.contains(QStringLiteral("color:#000080")));
    EXPECT_TRUE(html.contains(QStringLiteral("a {b} \\ &lt;c&gt; 你 好")));
    EXPECT_FALSE(html.contains(QStringLiteral("SimSun")));
}
