/*
 * Holds the four dictionary sites, reads host overrides from the settings file and builds the page
 * address of a word. hosts starts from each site's default and replaces one only for a well-formed
 * line whose host passes acceptableHost. address checks the host again itself, so a host that did
 * not come from hosts is also refused.
 */
#include "dictionary/onlinelookup.h"

#include "platform/ansitext.h"
#include "platform/programfolder.h"

#include <QRegularExpression>

namespace onlinelookup {

const std::array<Site, DictionaryCount> &sites()
{
    static const std::array<Site, DictionaryCount> table{{
        {u"词霸", u"https://www.iciba.com", u"/", u""},
        {u"有道", u"https://dict.youdao.com", u"/search?q=", u"&keyfrom=dict.index"},
        {u"海词", u"https://dict.cn", u"/", u""},
        {u"必应", u"https://cn.bing.com", u"/dict/search?q=", u"&go=&qs=bs&form=CM"},
    }};
    return table;
}

bool acceptableHost(const QString &host)
{
    // Each dot-separated label is 1 to 63 letters, digits or hyphens and neither starts nor ends
    // with a hyphen; a port is up to five digits; no path, query or trailing slash may follow, and
    // the 255 limit below counts the scheme too.
    static const QRegularExpression form(
        QStringLiteral("^https://[A-Za-z0-9](?:[A-Za-z0-9-]{0,62}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,62}"
                       "[A-Za-z0-9])?)*(?::[0-9]{1,5})?$"));
    return host.size() <= 255 && form.match(host).hasMatch();
}

std::array<QString, DictionaryCount> hosts(const ProgramFolder &folder)
{
    std::array<QString, DictionaryCount> out;
    for (int i = 0; i < DictionaryCount; ++i)
        out[size_t(i)] = QString::fromUtf16(sites()[size_t(i)].defaultHost);
    const auto path = folder.resolve(u"\\SETTING\\WebDic.dat");
    if (!path)
        return out;
    const ReadResult read = AnsiText::load(*path);
    if (!read.ok)
        return out;
    for (const QString &line : read.text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        // A line without "=" gives -1 here and is refused by the eq > 0 test below; a later line
        // for the same index overwrites an earlier one.
        const qsizetype eq = line.indexOf(u'=');
        bool ok = false;
        const int index = line.left(eq).trimmed().toInt(&ok);
        const QString host = line.mid(eq + 1).trimmed();
        if (eq > 0 && ok && index >= 0 && index < DictionaryCount && acceptableHost(host))
            out[size_t(index)] = host;
    }
    return out;
}

QUrl address(int index, const QString &host, const QString &word)
{
    if (index < 0 || index >= DictionaryCount || word.isEmpty() || !acceptableHost(host))
        return {};
    const Site &site = sites()[size_t(index)];
    // Every character but the unreserved ones is escaped: a blank is %20, "&" "?" "#" "/"
    // cannot leave the word's place in the address.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(word));
    // For index 0 with its default host, "ice cream" becomes that host, then "/", then
    // ice%20cream, with nothing after it.
    const QUrl url(host + QString::fromUtf16(site.before) + encoded + QString::fromUtf16(site.after),
                   QUrl::StrictMode);
    return url.isValid() && url.scheme() == u"https" ? url : QUrl();
}

} // namespace onlinelookup
