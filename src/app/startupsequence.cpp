#include "app/startupsequence.h"
#include "platform/programfolder.h"
#include "app/fontsubstitutes.h"
#include "app/startup.h"

#include "app/form1.h"
#include "app/form1wiring.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "state/allports.h"
#include "state/settingstext.h"
#include "state/studylogs.h"
#include "core/values.h"
#include "core/vbtimer.h"
#include "menus/form2.h"
#include "platform/richtextstore.h"

#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>

#include <cmath>

namespace {

QString L(const char *t) { return QString::fromLatin1(t); }
QString U(const char16_t *t) { return QString::fromUtf16(t); }

} // namespace

StartupSequence::StartupSequence(Form1 &form, settings::SettingsText &text)
    : m_form(form)
    , m_state(form.state())
    , m_text(text)
{
}

std::optional<QString> StartupSequence::text(int field) const
{
    return m_text.field(field);
}

std::optional<double> StartupSequence::number(int field) const
{
    const auto t = m_text.field(field);
    if (!t)
        return std::nullopt;
    return values::numberFromText(*t);
}

std::optional<bool> StartupSequence::yesNo(int field) const
{
    const auto t = m_text.field(field);
    if (!t)
        return std::nullopt;
    return values::yesNoFromText(*t);
}

std::optional<double> StartupSequence::strictSize(int field) const
{
    const auto t = m_text.field(field);
    if (!t)
        return std::nullopt;
    const auto n = values::strictNumber(*t);
    if (!n || *n <= 0)
        return std::nullopt;
    return float(*n);
}

void StartupSequence::check(const char *name, int index, bool on)
{
    m_menus->setChecked(L(name), index, on);
}

void StartupSequence::caption(const char *name, int index, const char16_t *text)
{
    m_menus->setCaption(L(name), index, U(text));
}

void StartupSequence::run()
{
    beforeSettings();
    readSettings();
    if (const auto name = text(93))
        m_state.SenWordFontName = *name;
    if (const auto size = strictSize(94))
        m_state.SenWordFontSize = *size;
    m_state.fwl = 390;
    selfMadeBooks();
    slotMenus();
    fontsSentence();
    readCounts();
    optionMenus();
    soundEngine();
    newDay();
    colourTheme();
    fontsFullText();
    m_form.ports().dictionary->stb();
    studyPosition();
    startLesson();
    afterLesson();
    wordPage();
    videoAndEditor();
    GetTime();
    m_state.TM99 = QStringLiteral("1");
}

void StartupSequence::beforeSettings()
{
    Form1State &s = m_state;
    s.CurrentTime = values::dateText(m_form.today());
    s.LastDate = values::settingsDateText(s.CurrentTime.toText());
    const QScreen *screen = QGuiApplication::primaryScreen();
    s.DC0 = screen ? 1 : 0;
    s.DPI = screen ? qRound(screen->logicalDotsPerInchX()) : 0;
    if (s.DPI != 0)
        s.DpiRatio = float(1440.0 / s.DPI / 15.0);
    s.NoteReadSen = true;
    s.LastWordCount = 0;
    s.LastSenCount = 0;
    studylogs::read(m_form.folder(), s); // each log on its own; a missing one is "*"
    s.SenSetWord = false;
    s.AllSetWord = false;
    m_form.ports().dictation->BackCaption();
    m_menus = m_form.ensureForm2();
    m_menus->mlt();
    m_form.resize(qRound(12255 * s.DpiRatio / 15), qRound(9115 * s.DpiRatio / 15));
    s.WriteEnglishCheck = 0;
    s.WriteChineseCheck = 1;
    s.AllChineseCheck = 1;
    s.SenChineseCheck = 1;
    m_form.ports().speech->openRecorderDevice();
}

namespace {

// The settings file as the installation brings it (a first start's).
std::optional<settings::SettingsText> installedSettings()
{
    for (const QString &dir : startup::installDataDirs()) {
        const auto path = ProgramFolder(dir).resolve(u"\\SETTING\\SetFile.dat");
        if (!path || !QFileInfo::exists(*path))
            continue;
        const ReadResult read = RichText::load(*path);
        if (read.ok)
            return settings::SettingsText(read.text);
    }
    return std::nullopt;
}

bool knownFont(const QString &name)
{
    return QFontDatabase::families().contains(name) || !QFont::substitutes(name).isEmpty();
}

// Whether a value of the settings file can be taken as it stands. What a damaged or hostile
// file holds instead (a study mode of 2147483648, a font size of 1e9, a font name of
// megabytes) is replaced by the first-start value and so never written back.
bool acceptableSetting(int field, const QString &value)
{
    constexpr qsizetype LongestValue = 4096; // far above any value the program writes
    if (value.size() > LongestValue)
        return false;
    static const QSet<int> fontNames{90, 92, 93, 96, 98, 100, 102, 104};
    static const QSet<int> fontSizes{89, 91, 94, 95, 97, 99, 101, 103};
    const std::optional<double> n = values::strictNumber(value);
    if (field == 3)
        return n && *n == std::floor(*n) && *n >= 1 && *n <= 12;
    if (fontNames.contains(field))
        return value.size() <= 64 && knownFont(value);
    if (fontSizes.contains(field))
        return n && *n >= 6 && *n <= 72;
    // Every number the program keeps fits a 32-bit integer.
    return !n || std::abs(*n) <= 2147483647.0;
}

} // namespace

void StartupSequence::readSettings()
{
    fonts::installSubstitutes(); // the names the settings may give are known from here on
    QString settingsText;
    if (const auto path = m_form.folder().resolve(u"\\SETTING\\SetFile.dat")) {
        const ReadResult read = RichText::load(*path);
        if (read.ok)
            settingsText = read.text;
    }
    m_text = settings::SettingsText(settingsText);
    if (const auto installed = installedSettings())
        m_text = settings::SettingsText(settings::repairedText(m_text, *installed, acceptableSetting));
    m_text.fillSlots(m_state);
    // A field the file does not hold reads as "0" where the slot has a default.
    settings::defaultMissingSlots(m_text, m_state);
    // Names reach us from an older file too: keep "/" out of them.
    for (Variant *slot : {&m_state.TM4, &m_state.TM6, &m_state.TM7, &m_state.TM8,
                          &m_state.TM38, &m_state.TM39})
        if (slot->isText())
            *slot = settings::safeName(slot->toText());
}

void StartupSequence::selfMadeBooks()
{
    Form1State &s = m_state;
    auto defaulted = [](Variant &slot, const char16_t *value) -> Variant & {
        if (slot == u"0")
            slot = U(value);
        return slot;
    };
    s.PickIndex = defaulted(s.TM1, u"1");
    s.PickBook = defaulted(s.TM4, u"[自建]课本1");
    s.NewBook1 = defaulted(s.TM6, u"[自建]课本1");
    s.NewBook2 = defaulted(s.TM7, u"[自建]课本2");
    s.NewBook3 = defaulted(s.TM8, u"[自建]课本3");
    s.NewBook4 = defaulted(s.TM38, u"[自建]课本4");
    s.NewBook5 = defaulted(s.TM39, u"[自建]课本5");
}
