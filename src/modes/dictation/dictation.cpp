// Dictation: the tab's sub-mode, the button rows, the tips, the sentence dictation page's
// show flags, the option menus and the score of a finished sentence.
#include "modes/dictation/dictation.h"

#include "modes/dictation/dictationrules.h"

#include "core/vbtimer.h"
#include "lesson/sentencerecord.h"
#include "lesson/studylistfile.h"
#include "modes/controls.h"
#include "platform/programfolder.h"
#include "platform/richtextstore.h"
#include "state/allports.h"
#include "state/form1state.h"

using dictation::labelNumber;
using dictation::numberText;

// Builds three timers: m_timer16 (300 ms, single-shot) runs Timer16_Timer, m_timer17 (50 ms,
// repeating) runs Timer17_Timer, and m_advance (10 ms, single-shot) runs advanceAfterStart.
// Controls come through a function, so c() fetches them on every use rather than holding one
// reference from construction.
Dictation::Dictation(Form1State &state, const Ports &ports, std::function<Controls &()> controls, ManualClock *clock,
                     QObject *parent)
    : QObject(parent), m_s(state), m_ports(ports), m_controls(std::move(controls))
{
    // Each timer runs on virtual time when a clock is given and on the event loop otherwise. It is
    // parented to this object, so Qt deletes it with the Dictation, and it starts out single-shot.
    auto make = [this, clock](int ms) {
        auto *t = clock ? new VbTimer(clock, this) : new VbTimer(this);
        t->setInterval(ms);
        t->setSingleShot(true);
        return t;
    };
    m_timer16 = make(300);
    m_timer17 = make(50);
    // Set after make, because make always returns a single-shot timer; 17 is the only repeating
    // one here.
    m_timer17->setSingleShot(false);
    m_advance = make(10);
    connect(m_timer16, &VbTimer::timeout, this, &Dictation::Timer16_Timer);
    connect(m_timer17, &VbTimer::timeout, this, &Dictation::Timer17_Timer);
    connect(m_advance, &VbTimer::timeout, this, &Dictation::advanceAfterStart);
}

// The timers are QObject children and are destroyed by the base class, so nothing else needs
// freeing.
Dictation::~Dictation() = default;

// --- Helpers ---------------------------------------------------------------------------------

bool Dictation::practice() const
{
    // Only a WriteTestMode of 0 counts as practice; any other value takes the scoring path in
    // sentenceEnd.
    return m_s.WriteTestMode.toNumber() == 0;
}

bool Dictation::autoNextLesson() const
{
    return m_ports.menus->checked(u"AutoNextLesson");
}

bool Dictation::hasNextSentence() const
{
    // f is the current sentence number, in the same 1..count range recordPass walks. With f = 3
    // and SenCountLabel() = 3 there is no next sentence.
    return int(m_s.f.toInt()) < m_ports.lesson->SenCountLabel();
}

void Dictation::play(const QString &sound)
{
    m_ports.app->playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\") + sound);
}

// Adds one to the counter label and takes points off the sentence score. For example, a counter of
// "2", a score of "100" and 5 points give "3" and "95".
void Dictation::charge(const char16_t *counter, int points)
{
    Controls &c = this->c();
    c.setCaption(counter, numberText(labelNumber(c.caption(counter)) + 1));
    c.setCaption(u"SenFractionLabel", numberText(labelNumber(c.caption(u"SenFractionLabel")) - points));
}

// The panel is 180 DPI-scaled units wider than its text. When frame is non-null, it takes the
// panel's new width, so the width must be set first.
void Dictation::sizePanel(const char16_t *panel, const char16_t *text, const char16_t *frame)
{
    Controls &c = this->c();
    c.setWidth(panel, c.rect(text).width() + 180 * m_s.DpiRatio);
    if (frame)
        c.setWidth(frame, c.rect(panel).width());
}

// Shown when an input that is not from the keyboard is refused during a test.
void Dictation::testModeRefusal()
{
    m_ports.app->message(QStringLiteral("提示"), QStringLiteral("测试模式下请使用键盘进行输入"));
}

// --- The tab's sub-mode ---------------------------------------------------------------------------

void Dictation::SetWriteMode()
{
    // Acts only on the three dictation tabs (4, 7, 11). WriteMode 1, 2 and 5 pick tab 7, 4 and 11,
    // hide the other two tab images and tick the same sub-mode item (2, 0, 1) in all three option
    // menus. The second switch then shows the page picture of the resulting tab.
    Controls &c = this->c();
    const int mode = int(m_s.ModeIndex.toInt());
    if (mode != 4 && mode != 7 && mode != 11)
        return;
    auto tick = [this](const char16_t *item, int index, bool on) { m_ports.menus->setChecked(item, index, on); };
    auto tickSubMode = [&](int item) {
        for (const char16_t *menu : {u"LookWriteModeSet", u"PenWriteModeSet", u"BackWriteModeSet"})
            tick(menu, item, true);
    };
    switch (int(m_s.WriteMode.toNumber())) {
    case 1:
        m_s.ModeIndex = 7;
        c.hide(u"TabImage(4)");
        c.hide(u"TabImage(11)");
        tick(u"PenMode1", -1, true);
        tick(u"PenMode2", -1, false);
        tickSubMode(2);
        break;
    case 2:
        m_s.ModeIndex = 4;
        c.hide(u"TabImage(7)");
        c.hide(u"TabImage(11)");
        tick(u"WordMode1", -1, false);
        tick(u"WordMode2", -1, true);
        tickSubMode(0);
        break;
    case 5:
        m_s.ModeIndex = 11;
        c.hide(u"TabImage(4)");
        c.hide(u"TabImage(7)");
        tick(u"PenMode1", -1, true);
        tick(u"PenMode2", -1, false);
        tickSubMode(1);
        break;
    default:
        break;
    }
    switch (int(m_s.ModeIndex.toInt())) {
    case 7:
        c.show(u"WriteModePicture");
        c.hide(u"WriteWordModePicture");
        c.hide(u"ClickWordModePicture");
        break;
    case 4:
        c.show(u"WriteWordModePicture");
        c.hide(u"WriteModePicture");
        c.hide(u"ClickWordModePicture");
        // A sentence without words to write that became current in another mode ends when
        // its page is shown; a move on from there waits for the page to be up.
        if (blanks() == 0 && !sentenceComplete() && m_ports.lesson->SenCountLabel() > 0) {
            m_starting = true;
            m_s.WriteWordIndex = 0;
            FindNextWrite();
        }
        break;
    default:
        break;
    }
}

// The Click of the three sub-mode items of the options menus (WriteModeLoad).
void Dictation::menuChosen(const QString &item, int index)
{
    // Index 0, 1 and 2 select the word-order page (mode 4), the BackModePicture page (mode 11) and
    // the WriteModePicture page (mode 7). An index outside 0..2 is ignored.
    Controls &c = this->c();
    if (item == u"LookWriteModeSet" || item == u"PenWriteModeSet" || item == u"BackWriteModeSet") {
        struct Load
        {
            const char16_t *page;
            int mode, writeMode, tab;
        };
        static constexpr Load loads[] = {{u"WriteWordModePicture", 4, 2, 4}, {u"BackModePicture", 11, 5, 11},
                                         {u"WriteModePicture", 7, 1, 7}};
        if (index < 0 || index > 2)
            return;
        const Load &l = loads[index];
        for (const Load &other : loads) {
            // The pointer comparison marks the chosen entry, so exactly one page and one tab image
            // end up visible.
            c.setVisible(other.page, &other == &l);
            c.setVisible(element(u"TabImage", other.tab), &other == &l);
        }
        m_s.ModeIndex = l.mode;
        m_s.WriteMode = l.writeMode;
        // The "2" items are ticked only for the word-order page, and the "1" items for the other
        // two.
        m_ports.menus->setChecked(u"WordMode2", -1, index == 0);
        m_ports.menus->setChecked(u"PenMode2", -1, index == 0);
        m_ports.menus->setChecked(u"WordMode1", -1, index != 0);
        m_ports.menus->setChecked(u"PenMode1", -1, index != 0);
        m_ports.modes->ModeSelect();
        m_ports.modes->startSetFocusTimer();
    } else if (item == u"PenStudySet" || item == u"BackTestSet") {
        // The menu holder has set WriteTestMode and the checks of both menus.
        const bool test = index == 1;
        if (test)
            WriteToRest();
        SetModeCommand();
        c.setVisible(u"Picture7(27)", test);
        if (!test && m_ports.menus->caption(u"OpenAutoCue") == u"关闭自动提示")
            m_ports.hints->startAutoCue();
    }
}

// --- The button rows and the tips ----------------------------------------------------------------

void Dictation::SetModeCommand()
{
    // A DpiRatio of zero or below is treated as 1. The tables hold unscaled sizes per button. For
    // example, with r = 1.5, WriteCommand(3) gets a width of 1755 and a left of 3667.5, while
    // buttons 1 and 9 stay at a left of 15.
    Controls &c = this->c();
    const double r = m_s.DpiRatio > 0 ? m_s.DpiRatio : 1.0;
    // Width and practice Left of WriteCommand(0..9); the Left of 15 is not scaled.
    static constexpr double widths[] = {1200, 1200, 1200, 1170, 1170, 1170, 1170, 1170, 1170, 1200};
    static constexpr double lefts[] = {1230, 15, 1230, 2445, 4815, 4815, 3630, 6000, 7185, 15};
    for (int i = 0; i <= 9; ++i) {
        const QString button = element(u"WriteCommand", i);
        c.setWidth(button, widths[i] * r);
        c.setLeft(button, lefts[i] == 15 ? 15 : lefts[i] * r);
    }
    const bool test = m_s.WriteTestMode.toNumber() == 1;
    // In a test, buttons 8 and 7 take the slots of 4 and 6, and 4 is forced visible. In practice,
    // 4 shows only while 5 is disabled.
    if (test) {
        c.setLeft(u"WriteCommand(8)", c.rect(u"WriteCommand(4)").left());
        c.setLeft(u"WriteCommand(7)", c.rect(u"WriteCommand(6)").left());
        c.show(u"WriteCommand(4)");
    } else {
        c.setVisible(u"WriteCommand(4)", !c.isEnabled(u"WriteCommand(5)"));
    }
    // Each BackModeCommand is placed one scaled 15-unit gap after the right edge of the one
    // before. The order matters because each call reads the left just set. In a test, 5 moves to
    // 4's slot before 4 moves to 7's.
    auto right = [&c, r](const char16_t *button) {
        const QRectF b = c.rect(button);
        return b.left() + b.width() + 15 * r;
    };
    c.setLeft(u"BackModeCommand(7)", right(u"BackModeCommand(3)"));
    c.setLeft(u"BackModeCommand(4)", right(u"BackModeCommand(7)"));
    c.setLeft(u"BackModeCommand(5)", right(u"BackModeCommand(4)"));
    if (test) {
        c.setLeft(u"BackModeCommand(5)", c.rect(u"BackModeCommand(4)").left());
        c.setLeft(u"BackModeCommand(4)", c.rect(u"BackModeCommand(7)").left());
    }
}

void Dictation::SetUseNum()
{
    Controls &c = this->c();
    const double r = m_s.DpiRatio > 0 ? m_s.DpiRatio : 1.0;
    // The tip stays under the Chinese label only while fewer than three wrong-word tips have been
    // shown and StartCount is below 5. Otherwise it is parked at a top of -880 scaled units, where
    // Picture7(33) is always sent.
    if (m_wrongTipCount < 3 && m_s.StartCount.toNumber() < 5) {
        const QRectF chinese = c.rect(u"WriteWordChineseLabel");
        c.setTop(u"Picture7(34)", chinese.top() + chinese.height() + 90 * r);
    } else {
        c.setTop(u"Picture7(34)", -880 * r);
    }
    c.setTop(u"Picture7(33)", -880 * r);
}

void Dictation::SetProgressPicture()
{
    // The strip's own layout comes with the redo of a lesson's results.
}

// --- The sentence dictation page's show flags --------------------------------------------------------

void Dictation::picture(QStringView image, bool shown)
{
    // Does nothing until the page has supplied setPicture. The two bitmaps stand for a ticked and
    // an unticked box.
    if (m_page.setPicture)
        m_page.setPicture(image, shown ? QStringLiteral("\\Bitmap\\check_1.jpg") : QStringLiteral("\\Bitmap\\check_0.jpg"));
}

void Dictation::showSentencePageFlags()
{
    Controls &c = this->c();
    const bool chinese = m_s.WriteChineseCheck.toNumber() == 1, english = m_s.WriteEnglishCheck.toNumber() == 1;
    picture(u"ChineseCheckImage", chinese);
    picture(u"EnglishCheckImage", english);
    // With Chinese off, the label takes its placeholder text from Label1(114).
    c.setCaption(u"WriteSenChineseLabel", chinese ? m_ports.lesson->senChineseText() : c.caption(u"Label1(114)"));
    QString masked = m_ports.lesson->senEnglishText();
    // With English off, each character that isWritable accepts is replaced by '_'. Any other
    // character stays, so the sentence keeps its shape.
    if (!english) {
        for (QChar &ch : masked)
            if (dictation::isWritable(QStringView(&ch, 1)))
                ch = u'_';
    }
    c.setCaption(u"WriteSenEnglishLabel", masked);
}

void Dictation::ChineseCheckImage_Click()
{
    Controls &c = this->c();
    // The flag flips, and the menu item's caption is set to the action that would undo the new
    // state.
    if (m_s.WriteChineseCheck.toNumber() == 1) {
        m_s.WriteChineseCheck = 0;
        picture(u"ChineseCheckImage", false);
        c.setCaption(u"WriteSenChineseLabel", c.caption(u"Label1(114)"));
        // Hiding also copies the placeholder's text colour. Showing resets the colour to 0.
        c.setColour(u"WriteSenChineseLabel", Controls::Colour::Fore, c.colour(u"Label1(114)", Controls::Colour::Fore));
        m_ports.menus->setCaption(u"SetChineseText", -1, QStringLiteral("显示中文"));
    } else {
        m_s.WriteChineseCheck = 1;
        picture(u"ChineseCheckImage", true);
        c.setCaption(u"WriteSenChineseLabel", m_ports.lesson->senChineseText());
        c.setColour(u"WriteSenChineseLabel", Controls::Colour::Fore, 0);
        m_ports.menus->setCaption(u"SetChineseText", -1, QStringLiteral("隐藏中文"));
    }
}

void Dictation::EnglishCheckImage_Click()
{
    Controls &c = this->c();
    if (m_s.WriteEnglishCheck.toNumber() == 1) {
        m_s.WriteEnglishCheck = 0;
        picture(u"EnglishCheckImage", false);
        QString masked = m_ports.lesson->senEnglishText();
        for (QChar &ch : masked)
            if (dictation::isWritable(QStringView(&ch, 1)))
                ch = u'_';
        c.setCaption(u"WriteSenEnglishLabel", masked);
        m_ports.menus->setCaption(u"SetEnglishText", -1, QStringLiteral("显示英文"));
    } else {
        // Showing English also fills RichTextBox2 with the sentence and runs the hint port's
        // English cue.
        m_s.WriteEnglishCheck = 1;
        picture(u"EnglishCheckImage", true);
        const QString english = m_ports.lesson->senEnglishText();
        c.setCaption(u"WriteSenEnglishLabel", english);
        c.setCaption(u"RichTextBox2", english);
        m_ports.menus->setCaption(u"SetEnglishText", -1, QStringLiteral("隐藏英文"));
        m_ports.hints->CueEnglishCommand_Click();
    }
}

// --- Hints that cover the sentence -------------------------------------------------------------------

void Dictation::SetShowEnglish()
{
    // Adds one use to the word-hint counter and deducts a penalty that depends on how many words
    // remain to be written.
    charge(u"WordCueCountLabel", dictation::showEnglishPenalty(blanks()));
}

// The charge is made before anything is revealed. Each visible word label gets the text colour of
// Text1(2) on the page background, which makes it readable. The input box is swapped for Text1(2),
// which holds the current word and takes the focus.
void Dictation::WriteCueMode()
{
    Controls &c = this->c();
    SetShowEnglish();
    const qint64 page = c.colour(u"AllWordTextPicture", Controls::Colour::Back);
    const qint64 shown = c.colour(u"Text1(2)", Controls::Colour::Fore);
    const int n = int(m_s.SenWordCount.toInt());
    for (int k = 1; k <= n; ++k) {
        if (!c.isVisible(element(u"WriteWordLine", k)))
            continue;
        c.setColour(element(u"WriteWordLabel", k), Controls::Colour::Fore, shown);
        c.setColour(element(u"WriteWordLabel", k), Controls::Colour::Back, page);
    }
    c.hide(u"WriteWordText");
    c.setColour(u"Text1(2)", Controls::Colour::Back, page);
    c.setCaption(u"Text1(2)", wordText(wordIndex()));
    c.show(u"Text1(2)");
    c.setFocus(u"Text1(2)");
    if (m_page.placeCaret)
        m_page.placeCaret(u"Text1(2)", false);
    emit wordsChanged();
}

// Undoes WriteCueMode. Giving each label the same text and background colour as the page hides the
// words again.
void Dictation::ReturnWrite()
{
    Controls &c = this->c();
    c.hide(u"Text1(2)");
    c.show(u"WriteWordText");
    m_ports.modes->SetFoc();
    const qint64 page = c.colour(u"AllWordTextPicture", Controls::Colour::Back);
    const int n = int(m_s.SenWordCount.toInt());
    for (int k = 1; k <= n; ++k) {
        if (!c.isVisible(element(u"WriteWordLine", k)))
            continue;
        c.setColour(element(u"WriteWordLabel", k), Controls::Colour::Fore, page);
        c.setColour(element(u"WriteWordLabel", k), Controls::Colour::Back, page);
    }
    emit wordsChanged();
}

// --- The end of a sentence ------------------------------------------------------------------------------

void Dictation::sentenceEnd()
{
    Controls &c = this->c();
    // m_starting is read before the steps below run.
    const bool starting = m_starting;
    c.hide(u"WriteWordText");
    c.setEnabled(u"WriteCommand(5)", false);
    SetWritePicture();
    c.show(u"Picture7(5)");
    for (const char16_t *tip : {u"Picture7(38)", u"Picture7(34)", u"Picture7(37)", u"Picture7(33)"})
        c.hide(tip);
    m_s.WordEditMode = false;
    c.setFocus(u"WriteWordModePicture");
    play(QStringLiteral("SenDone.wav"));
    // In practice a finished sentence only gets its sound; scoring happens only in a test.
    if (practice())
        return;
    // An empty S4 means the sentence has not been passed yet. For example, with a pass mark of 80,
    // a score of "75" shows the fail message and "80" records the pass.
    if (m_s.S4.toText().isEmpty()) {
        const QString s = c.caption(u"SenFractionLabel");
        const double pass = m_s.SetFraction.toNumber();
        if (labelNumber(s) < pass) {
            c.setCaption(u"Label1(72)", dictation::failMessage(s, numberText(pass)));
            sizePanel(u"Picture7(5)", u"Label1(72)", u"ModeShape(15)");
            c.show(u"Picture7(5)");
            m_resultShown = true;
            play(QStringLiteral("SenWrong.wav"));
        } else {
            recordPass();
        }
        return;
    }
    // Passed before: on to the next sentence; never from inside the opening of a sentence,
    // and never past the last one.
    if (!hasNextSentence())
        return;
    // When the end came from opening the sentence, the move waits for m_advance, which remembers
    // which sentence it was for.
    if (starting) {
        m_advanceFrom = int(m_s.f.toInt());
        m_advance->start();
    } else {
        m_ports.lesson->SenNextCommand_Click();
    }
}

void Dictation::advanceAfterStart()
{
    // Moves on only if, after the 10 ms, the dictation tab is still up, the same sentence is
    // current and complete, and another sentence follows. Any change in between cancels the move.
    if (m_s.ModeIndex.toInt() == 4 && int(m_s.f.toInt()) == m_advanceFrom && sentenceComplete() && hasNextSentence())
        m_ports.lesson->SenNextCommand_Click();
}

void Dictation::recordPass()
{
    // finishEdits must run before BasicLabel is read, or the note being typed would be missing
    // from field 4. If passedRecord returns nothing, the sentence stays as it was.
    Controls &c = this->c();
    LessonPort &lesson = *m_ports.lesson;
    // A note still being typed is written into the record first: field 4 takes it.
    lesson.finishEdits();
    const int f = int(m_s.f.toInt());
    const QString before = lesson.BasicLabel(f);
    const auto passed = dictation::passedRecord(before, SentenceRecord(before).annotation());
    if (!passed)
        return;
    m_s.S4 = QStringLiteral("1");
    c.show(u"Picture7(35)");
    lesson.setBasicLabel(f, *passed);

    const int count = lesson.SenCountLabel();
    QStringList records;
    for (int i = 1; i <= count; ++i)
        records.append(lesson.BasicLabel(i));
    // The lesson counts as complete only when it has sentences and every record from 1 to count
    // has passed.
    const int n = dictation::passedCount(records);
    const bool complete = count > 0 && n == count;

    // The completed lesson: its results entry and one more pass in the study list, written
    // with the lesson; a failed write leaves every file and the sentence as they were.
    const QString title = lesson.lessonTitle();
    const QString resultsBefore = m_s.LessonResultsData.toText();
    const QString studyListBefore = m_s.StudyListData.toText();
    const QString resultsPath = m_ports.app->filePath(QStringLiteral("\\SETTING\\Results\\") + m_s.CurrentBook
                                                      + QStringLiteral(".dat"));
    // Puts back the record, S4, the icon and the study list. The results text is restored in
    // memory only if its file was never written or was rewritten with the old text, so memory and
    // file agree.
    auto undo = [&](bool resultsWritten) {
        lesson.setBasicLabel(f, before);
        m_s.S4 = QString();
        c.hide(u"Picture7(35)");
        m_s.StudyListData = studyListBefore;
        // The results text follows what its file holds.
        if (!resultsWritten || RichText::save(resultsPath, resultsBefore).ok)
            m_s.LessonResultsData = resultsBefore;
    };
    bool resultsWritten = false;
    // markLessonDone may return nothing, and then no results file is written. A failed save, an
    // empty path or folders that cannot be made undoes everything and returns before SaveData.
    if (complete) {
        if (const auto done = dictation::markLessonDone(resultsBefore, title)) {
            const bool ok = !resultsPath.isEmpty() && ProgramFolder::makeParentFolders(resultsPath)
                            && RichText::save(resultsPath, *done).ok;
            if (!ok) {
                undo(false);
                m_ports.app->message(QStringLiteral("提示"),
                                     QStringLiteral("听写结果未能保存，本句未记为过关，请检查课本文件夹后重做本句。"));
                return;
            }
            m_s.LessonResultsData = *done;
            resultsWritten = true;
        }
        StudyListFile list(studyListBefore);
        // The pass count is the stored field plus one, so "2" becomes "3". If setField fails, the
        // study list and DictationPassCount are left unchanged.
        const int passes = int(labelNumber(list.field(title, StudyListFile::DictationPasses))) + 1;
        if (list.setField(title, StudyListFile::DictationPasses, QString::number(passes))) {
            m_s.StudyListData = list.text();
            m_s.DictationPassCount = passes;
        }
    }
    // After undo, the second SaveData writes the restored study list back with the lesson.
    if (!lesson.SaveData()) {
        undo(resultsWritten);
        lesson.SaveData(); // the study list goes back as well
        m_ports.app->message(QStringLiteral("提示"),
                             QStringLiteral("听写结果未能保存，本句未记为过关，请检查课本文件夹后重做本句。"));
        return;
    }

    // The caption shows passed sentences over all sentences, for example "4 / 10". The fill bar's
    // left is computed from the same two numbers.
    c.setCaption(u"Label1(27)", QString::number(n) + QStringLiteral(" / ") + QString::number(count));
    c.setVisible(u"Label1(297)", complete);
    c.setVisible(u"IconImage(36)", complete);
    if (complete)
        c.setCaption(u"Label1(296)", QStringLiteral("[第") + m_s.DictationPassCount.toText() + QStringLiteral("遍]"));
    const QRectF bar = c.rect(u"ProgressPicture");
    const QRectF fill = c.rect(u"WidthPicture");
    c.setLeft(u"WidthPicture", dictation::progressFillLeft(bar.width(), fill.width(), n, count));

    const QString s = c.caption(u"SenFractionLabel");
    QString message;
    // A completed lesson, a sentence with one after it and the last sentence each get their own
    // message. The last one also names what follows, based on the automatic-next-lesson setting.
    if (complete)
        message = dictation::completeMessage(s);
    else if (hasNextSentence())
        message = dictation::nextMessage(s);
    else
        message = dictation::lastMessage(s, dictation::lastSenAction(autoNextLesson()));
    c.setCaption(u"Label1(72)", message);
    sizePanel(u"Picture7(5)", u"Label1(72)", u"ModeShape(15)");
    c.show(u"Picture7(5)");
    m_resultShown = true;
    // The results view opens only when this pass completed the lesson.
    if (complete)
        m_ports.progress->ShowResults();
}
