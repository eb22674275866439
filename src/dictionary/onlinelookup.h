#pragma once

#include <QString>
#include <QUrl>

#include <array>

class ProgramFolder;

// The four online dictionaries of "选择词典" and the page address of a word on each. Every
// host is a setting (\SETTING\WebDic.dat, lines "<index>=https://host"); a host that is
// missing, not https or more than scheme, host and port takes its default. The word is
// percent-encoded into the fixed form that follows the host.
namespace onlinelookup {

constexpr int DictionaryCount = 4;

struct Site
{
    const char16_t *name;        // the item of "选择词典"
    const char16_t *defaultHost; // https default
    const char16_t *before;      // what follows the host, before the word
    const char16_t *after;       // what follows the word
};

const std::array<Site, DictionaryCount> &sites();

// The hosts as set in the program folder, defaults where the setting is missing or refused.
std::array<QString, DictionaryCount> hosts(const ProgramFolder &folder);
// A host the setting may give: "https://" and a host name with an optional port, nothing more.
bool acceptableHost(const QString &host);

// The page of word on dictionary index (0..3) at host; an invalid URL for another index, an
// empty word or a host that is not acceptable.
QUrl address(int index, const QString &host, const QString &word);

} // namespace onlinelookup

// Opens a web page in the learner's browser (never through a shell).
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const QUrl &url) = 0;
};
