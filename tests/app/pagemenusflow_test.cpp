// The whole program with fake devices on a copy of the installation data: the sentence
// page's recorder buttons, and the colour themes and fonts chosen in the menu holder.
#include "app/form1.h"
#include "app/form1wiring.h"
#include "audio/soundsystem.h"
#include "fakeplayer.h"
#include "fakerecorder.h"
#include "fakevoice.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "menus/form2.h"
#include "platform/richtextstore.h"
#include "speech/voicerecorder.h"
#include "programrig.h"
#include "testenv.h"
#include "window/colourthemes.h"
#include "window/fontmenus.h"
#include "window/windowsubsystem.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the whole program through its sentence page and its menu holder, checking the recorder
// buttons, the colour presets and the font menus. Each test calls start(), which builds the
// program on the fixture's folder with fake devices that write lines to m_log, then installs
// FakeChooser as the font dialog and m_colour as the colour dialog. A test clicks page buttons or
// calls Form2::choose, then compares button visibility, log lines counted from a mark, colours or
// font sizes. Restart tests let the first program end at the close of an inner block and call
// start() again on the same folder.
QString L(const char *t) { return QString::fromLatin1(t); }

// Font dialog for the tests: each choose() counts itself in opened and returns next, ignoring the
// font it is handed, so an empty next behaves as a cancelled dialog.
class FakeChooser final : public FontChooser
{
public:
    // What the following choose() returns; tests set it before each font menu choice and reset()
    // it to cancel.
    std::optional<fontbook::FontSpec> next;
    // Lets a test tell whether a menu entry opened the dialog at all, as "恢复默认" must not.
    int opened = 0;
    std::optional<fontbook::FontSpec> choose(const fontbook::FontSpec &) override
    {
        ++opened;
        return next;
    }
};

// The program on the sentence page (settings field 3), its recorders logging to m_log.
class PageMenusFlow : public ::testing::Test
{
protected:
    // Every test gets its own folder filled from the installation data with start mode 2, which
    // the first test checks as ModeIndex 2.
    PageMenusFlow()
    {
        EXPECT_TRUE(testenv::fillFromInstallData(m_folder));
        EXPECT_TRUE(testenv::setStartMode(m_folder, 2));
    }

    // Can be called twice in one test: both programs use m_folder, so the second one sees what the
    // first left there.
    std::unique_ptr<Form1> start()
    {
        // fakeDevices is given &m_players, and this clear leaves no players from an earlier
        // start() of the same test in it.
        m_players.clear();
        testenv::FakeDeviceNames names;
        names.player = [](int n) { return QStringLiteral("p%1").arg(n); };
        names.voice = [](bool chinese) { return L(chinese ? "zh" : "en"); };
        // Capture device 0 is named "mci" and any other is named "capture", which is why tests
        // expect "mci record" under RecordMode 1 and "capture record" under RecordMode 2.
        names.capture = [](int n) { return n == 0 ? L("mci") : L("capture"); };
        auto form = testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log, &m_players, names));
        // Installed after start, so these dialogs serve menu choices only; the lambda reads
        // m_colour at each opening, and a test may change it between choices.
        form->windowFrame()->fonts().setChooser(m_chooser);
        form->windowFrame()->themes().setColourDialog([this] { return m_colour; });
        return form;
    }

    static SentencePage &page(Form1 &form) { return *form.lessonPages()->SenModePicture(); }
    // Reads state().f as an int; the tests compare it with 1 and 2 around the next and back
    // buttons.
    static int f(Form1 &form) { return int(form.state().f.toInt()); }

    // Counts log lines equal to line from index from onwards; tests take from as m_log.size() just
    // before a click so only that click's lines count, e.g. mark 10 and one new "capture record"
    // line gives 1, and from equal to the size gives 0.
    int countIn(const QString &line, qsizetype from) const
    {
        int n = 0;
        for (const QString &l : m_log.mid(from))
            n += l == line ? 1 : 0;
        return n;
    }

    // "录音" or "停止" showing, and whether "您的读音" can be pressed.
    static void expectButtons(Form1 &form, bool recording, bool takeOffered)
    {
        SentencePage &p = page(form);
        // isVisibleTo(&p) looks only at visibility relative to the page, so the check holds
        // although most tests never show the form.
        EXPECT_EQ(p.RecordCommand()->isVisibleTo(&p), !recording);
        EXPECT_EQ(p.RecordStopCommand()->isVisibleTo(&p), recording);
        EXPECT_EQ(p.UserVoiceCommand()->isEnabled(), takeOffered);
    }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    // Every fake device appends its lines here; tests never clear it and count only past a mark.
    QStringList m_log;
    std::vector<FakePlayer *> m_players;
    FakeChooser m_chooser;
    // The colour the dialog returns; an empty value acts as a cancelled dialog.
    std::optional<QColor> m_colour;
};

} // namespace

TEST_F(PageMenusFlow, RecordStopAndPlayTheTakeOnTheSentencePage)
{
    auto form = start();
    ASSERT_EQ(form->state().ModeIndex, 2);
    ASSERT_NE(form->wiring(), nullptr);
    SentencePage &p = page(*form);
    ControlMap &controls = form->windowFrame()->controls();
    // The control map returns the page's own buttons by name, so lookups by name reach the same
    // widgets the test clicks.
    EXPECT_EQ(controls.find(u"RecordCommand"), p.RecordCommand());
    EXPECT_EQ(controls.find(u"RecordStopCommand"), p.RecordStopCommand());
    EXPECT_EQ(controls.find(u"UserVoiceCommand"), p.UserVoiceCommand());
    EXPECT_EQ(p.RecordCommand()->text(), QStringLiteral("录音"));
    EXPECT_EQ(p.RecordStopCommand()->text(), QStringLiteral("停止"));
    EXPECT_EQ(p.UserVoiceCommand()->text(), QStringLiteral("您的读音"));
    // One place for "录音" and "停止", on the bottom row beside "播放".
    EXPECT_EQ(p.RecordCommand()->geometry(), p.RecordStopCommand()->geometry());
    EXPECT_EQ(p.RecordCommand()->y(), p.SenPlayCommand()->y());
    EXPECT_FALSE(p.RecordCommand()->geometry().intersects(p.SenPlayCommand()->geometry()));
    EXPECT_FALSE(p.UserVoiceCommand()->geometry().intersects(p.RecordCommand()->geometry()));
    // At start: "录音" showing and no take to play.
    expectButtons(*form, false, false);

    // The expected device name follows RecordMode, so the test holds for whichever engine the
    // installation data selects.
    const bool engine1 = form->state().RecordMode == 1;
    const QString device = engine1 ? L("mci") : L("capture");
    qsizetype mark = m_log.size();
    p.RecordCommand()->click();
    expectButtons(*form, true, false);
    EXPECT_EQ(countIn(device + L(" record"), mark), 1);

    mark = m_log.size();
    p.RecordStopCommand()->click();
    expectButtons(*form, false, true);
    EXPECT_EQ(countIn(device + L(" stop"), mark), 1);
    // After the stop the sound system's ReadTimer is expected to be off.
    EXPECT_FALSE(form->sound()->ReadTimer.isEnabled());

    mark = m_log.size();
    p.UserVoiceCommand()->click();
    EXPECT_EQ(countIn(device + L(" play 0"), mark), 1);
    expectButtons(*form, false, true); // play-back changes no button

    // A second recording keeps the earlier take on offer until it stops.
    p.RecordCommand()->click();
    // During the second recording the first take stays playable.
    expectButtons(*form, true, true);
    p.RecordStopCommand()->click();
    expectButtons(*form, false, true);
}

TEST_F(PageMenusFlow, ChangingTheSentenceStopsARecordingAndOffersNoTake)
{
    auto form = start();
    SentencePage &p = page(*form);
    const QString device = form->state().RecordMode == 1 ? L("mci") : L("capture");
    p.RecordCommand()->click();
    expectButtons(*form, true, false);
    const qsizetype mark = m_log.size();
    // Moving to the next sentence while recording must send exactly one stop to the recorder and
    // withdraw the take.
    p.SenNextCommand()->click();
    EXPECT_EQ(f(*form), 2);
    EXPECT_EQ(countIn(device + L(" stop"), mark), 1);
    expectButtons(*form, false, false);
    // The session's own record of the stop button agrees with the widget.
    EXPECT_EQ(form->lessonPages()->session().controls().isVisible(L("RecordStopCommand")), false);
    // The stop pauses the player before the new sentence starts: the new one is heard.
    MediaPlayer *player = form->sound()->sentencePlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->state(), MediaPlayer::State::Playing);

    // Without a recording a change of sentence sends the recorder nothing.
    p.RecordCommand()->click();
    p.RecordStopCommand()->click();
    expectButtons(*form, false, true);
    const qsizetype quiet = m_log.size();
    p.SenBackCommand()->click();
    EXPECT_EQ(f(*form), 1);
    EXPECT_EQ(countIn(device + L(" stop"), quiet), 0);
    expectButtons(*form, false, false);
}

// An engine choice is made through the menu holder while a take is on offer.
TEST_F(PageMenusFlow, EngineChoiceWithdrawsTheTakeAndTheNextRecordingUsesIt)
{
    auto form = start();
    SentencePage &p = page(*form);
    Form2 &menus = *form->form2();
    p.RecordCommand()->click();
    p.RecordStopCommand()->click();
    expectButtons(*form, false, true);

    // Choosing an engine withdraws the finished take even though nothing was recorded with the new
    // engine.
    menus.choose(L("SenRecSet"), 0); // "录音引擎1"
    EXPECT_EQ(form->state().RecordMode, 1);
    expectButtons(*form, false, false);
    qsizetype mark = m_log.size();
    p.RecordCommand()->click();
    EXPECT_EQ(countIn(L("mci record"), mark), 1);
    EXPECT_EQ(countIn(L("capture record"), mark), 0);
    p.RecordStopCommand()->click();

    menus.choose(L("SenRecSet"), 1); // "录音引擎2"
    EXPECT_EQ(form->state().RecordMode, 2);
    expectButtons(*form, false, false);
    mark = m_log.size();
    p.RecordCommand()->click();
    EXPECT_EQ(countIn(L("capture record"), mark), 1);
}

TEST_F(PageMenusFlow, ThemePresetFromTheMenuPaintsThePageAndSurvivesARestart)
{
    // The colour of the preset at index 2.
    const QColor green(199, 237, 204);
    {
        auto form = start();
        Form2 &menus = *form->form2();
        ControlMap &controls = form->windowFrame()->controls();
        QWidget *frame = controls.find(u"ModeShape(3)"); // the sentence page's working area
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(backColor(frame), green);
        menus.choose(L("BackColorSet"), 2); // "护眼色（标准）"
        EXPECT_EQ(backColor(frame), green);
        EXPECT_EQ(backColor(controls.find(u"SenNoteText")), green);
        EXPECT_EQ(backColor(controls.find(u"AllWordTextPicture")), green);
        // What the learner sees: the working area and the annotation box's text area.
        SentencePage &p = page(*form);
        const QImage shot = p.grab().toImage();
        const QRect area = frame->geometry();
        // Reads the grabbed image, not only the stored colour, at a point 4 pixels in from the top
        // right corner of the working area.
        EXPECT_EQ(QColor(shot.pixel(area.right() - 4, area.top() + 4)), green);
        QWidget *text = p.SenNoteText()->viewport();
        EXPECT_EQ(QColor(shot.pixel(text->mapTo(&p, text->rect().center()))), green);
        // Only the chosen preset at index 2 carries a check.
        for (int i : {0, 1, 2, 4})
            EXPECT_EQ(menus.checked(L("BackColorSet"), i), i == 2) << i;
        EXPECT_EQ(f(*form), 1); // the lesson opened again where it was
        EXPECT_GT(form->lessonPages()->session().SenCountLabel(), 1);

        // A cancelled "自定义" changes nothing, its own check included.
        m_colour.reset();
        menus.choose(L("BackColorSet"), 4);
        for (int i : {0, 1, 2, 4})
            EXPECT_EQ(menus.checked(L("BackColorSet"), i), i == 2) << i;
        EXPECT_EQ(backColor(frame), green);
        EXPECT_TRUE(form->SetDat().isEmpty());
    }
    auto again = start();
    Form2 &menus = *again->form2();
    for (int i : {0, 1, 2, 4})
        EXPECT_EQ(menus.checked(L("BackColorSet"), i), i == 2) << i;
    // Theme state and menu checks agree after the restart.
    EXPECT_EQ(again->windowFrame()->themes().checkedItem(), 2);
    EXPECT_EQ(backColor(again->windowFrame()->controls().find(u"ModeShape(3)")), green);
    EXPECT_EQ(backColor(again->windowFrame()->controls().find(u"SenNoteText")), green);

    // A custom colour leaves no preset checked, "自定义" neither.
    m_colour = QColor(250, 240, 200);
    // The custom colour from m_colour is applied and no preset or "自定义" stays checked.
    menus.choose(L("BackColorSet"), 4);
    for (int i : {0, 1, 2, 4})
        EXPECT_FALSE(menus.checked(L("BackColorSet"), i)) << i;
    EXPECT_EQ(backColor(again->windowFrame()->controls().find(u"ModeShape(3)")), QColor(250, 240, 200));
}

TEST_F(PageMenusFlow, FontStepUpThenDownFromTheMenuGivesBackTheSizes)
{
    auto form = start();
    Form2 &menus = *form->form2();
    SentencePage &p = page(*form);
    ASSERT_FALSE(p.SenWordLabel().isEmpty());
    QLabel *word = p.SenWordLabel().first();
    const Form1State &s = form->state();
    // Keeps the starting fonts as FontSpecs so the step down can hand back the exact originals.
    const fontbook::FontSpec english{s.SenWordFontName, s.SenWordFontSize};
    const fontbook::FontSpec chinese{s.SenChineseFontName, s.SenChineseFontSize};
    const double wordSize = word->font().pointSizeF();
    const double chineseSize = p.SenChineseLabel()->font().pointSizeF();
    const int firstLeft = word->x();

    // "英文字体" and "中文字体" of "单句模式字体设置", one point larger each.
    m_chooser.next = fontbook::FontSpec{english.name, english.size + 1};
    // Entry 0 of "SenSize" sets the English words, entry 1 the Chinese line.
    menus.choose(L("SenSize"), 0);
    m_chooser.next = fontbook::FontSpec{chinese.name, chinese.size + 1};
    menus.choose(L("SenSize"), 1);
    // One dialog per menu choice.
    EXPECT_EQ(m_chooser.opened, 2);
    // Looked up again so the check reads whichever label the page now shows first.
    word = p.SenWordLabel().first();
    EXPECT_DOUBLE_EQ(word->font().pointSizeF(), wordSize + 1);
    EXPECT_DOUBLE_EQ(p.SenChineseLabel()->font().pointSizeF(), chineseSize + 1);
    // The note box is sized by fontbook::noteSize of the new Chinese size, within 0.01 points.
    EXPECT_NEAR(p.SenNoteText()->font().pointSizeF(), fontbook::noteSize(chineseSize + 1), 0.01);
    EXPECT_EQ(f(*form), 1);

    // And back down: the sizes and the place of the first word are those of before.
    m_chooser.next = english;
    menus.choose(L("SenSize"), 0);
    m_chooser.next = chinese;
    menus.choose(L("SenSize"), 1);
    word = p.SenWordLabel().first();
    EXPECT_DOUBLE_EQ(word->font().pointSizeF(), wordSize);
    EXPECT_DOUBLE_EQ(p.SenChineseLabel()->font().pointSizeF(), chineseSize);
    // The note box follows the Chinese line at 0.857 of its size once a menu set it (the start
    // gives it the Chinese size itself).
    EXPECT_NEAR(p.SenNoteText()->font().pointSizeF(), fontbook::noteSize(chineseSize), 0.01);
    // The first word returns to its earlier left edge, so the layout follows the sizes and keeps
    // no trace of the larger step.
    EXPECT_EQ(word->x(), firstLeft);

    // A cancelled dialog changes nothing.
    m_chooser.next.reset();
    menus.choose(L("SenSize"), 0);
    EXPECT_DOUBLE_EQ(p.SenWordLabel().first()->font().pointSizeF(), wordSize);
    // s is a reference to the live state, so this reads the size after the cancelled dialog, which
    // must still be the original.
    EXPECT_EQ(s.SenWordFontSize, english.size);
}

TEST_F(PageMenusFlow, AChosenFontReachesTheWordsOfTheNextSentencesAndTheNextStart)
{
    {
        auto form = start();
        m_chooser.next = fontbook::FontSpec{QStringLiteral("Times New Roman"), 21};
        form->form2()->choose(L("SenSize"), 0);
        // Steps through every later sentence, k from 1 to n − 1, and requires each new sentence's
        // word labels to carry size 21; ASSERT stops at the first label that does not.
        const int n = form->lessonPages()->session().SenCountLabel();
        for (int k = 1; k < n; ++k) {
            page(*form).SenNextCommand()->click();
            for (QLabel *w : page(*form).SenWordLabel())
                ASSERT_DOUBLE_EQ(w->font().pointSizeF(), 21) << k << " " << w->objectName().toStdString();
        }
        EXPECT_TRUE(form->SetDat().isEmpty());
    }
    auto again = start();
    // The second program starts with the chosen size in its state and on its labels.
    EXPECT_DOUBLE_EQ(again->state().SenWordFontSize, 21);
    for (QLabel *w : page(*again).SenWordLabel())
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), 21) << w->objectName().toStdString();
}

TEST_F(PageMenusFlow, RecorderButtonsKeepClearOfTheBottomRowAtEverySize)
{
    auto form = start();
    // Shown so that childAt below finds the widgets as laid out on screen.
    form->show();
    SentencePage &p = page(*form);
    const QWidget *tip = p.findChild<QLabel *>(QStringLiteral("Label1(38)"));
    ASSERT_NE(tip, nullptr);
    const struct {
        int w, h;
        const char *where;
    } sizes[] = {{12150 / 15, 8700 / 15, "minimum size"}, {14700 / 15, 10200 / 15, "default size"}, {1280, 990, "large"}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(size.where);
        form->resize(size.w, size.h);
        // Each size is followed by WinMax() from the layout before anything is measured.
        form->windowFrame()->layout().WinMax();
        const QList<const QWidget *> row{tip, p.UserVoiceCommand(), p.RecordCommand(), p.SenPlayCommand(),
                                         p.SenBackCommand(), p.SenNextCommand()};
        // Each widget must lie inside the page, and each pair is tested once; six widgets give 15
        // pairs.
        for (qsizetype i = 0; i < row.size(); ++i) {
            EXPECT_TRUE(p.rect().contains(row[i]->geometry())) << row[i]->objectName().toStdString();
            for (qsizetype j = i + 1; j < row.size(); ++j)
                EXPECT_FALSE(row[i]->geometry().intersects(row[j]->geometry()))
                    << row[i]->objectName().toStdString() << " overlaps " << row[j]->objectName().toStdString();
        }
        // Geometry alone cannot show a widget from outside the row lying on top, so childAt at
        // each button's centre must return the button itself.
        for (const QPushButton *button : {p.RecordCommand(), p.UserVoiceCommand()}) {
            const QPoint centre = button->mapTo(form.get(), button->rect().center());
            EXPECT_EQ(form->childAt(centre), button) << button->objectName().toStdString() << " is covered";
        }
    }
}

TEST_F(PageMenusFlow, TheOtherFontMenusSetTheirCarriersAndTheNextStartKeepsThem)
{
    // Member pointers into Form1State let one loop set and check each menu's name and size fields.
    struct Menu
    {
        const char *group;
        QString Form1State::*name;
        double Form1State::*size;
        fontbook::Carrier carrier;
    };
    const Menu menus[] = {
        {"AllFontSize", &Form1State::AllWordFontName, &Form1State::AllWordFontSize, fontbook::Carrier::AllWord},
        {"MiniSize", &Form1State::MiniEnglishFontName, &Form1State::MiniEnglishFontSize, fontbook::Carrier::MiniEnglish},
        {"VideoSize", &Form1State::SubEnglishFontName, &Form1State::SubEnglishFontSize,
         fontbook::Carrier::SubtitleEnglish},
    };
    {
        auto form = start();
        for (const Menu &m : menus) {
            SCOPED_TRACE(m.group);
            m_chooser.next = fontbook::FontSpec{QStringLiteral("Times New Roman"), 20};
            // Entry 0 of each group opens the font dialog, which gives three openings in all.
            form->form2()->choose(L(m.group), 0);
            EXPECT_EQ(form->state().*m.name, QStringLiteral("Times New Roman"));
            EXPECT_DOUBLE_EQ(form->state().*m.size, 20);
        }
        EXPECT_EQ(m_chooser.opened, 3);
        EXPECT_TRUE(form->SetDat().isEmpty());
    }
    auto again = start();
    for (const Menu &m : menus) {
        SCOPED_TRACE(m.group);
        EXPECT_EQ(again->state().*m.name, QStringLiteral("Times New Roman"));
        EXPECT_DOUBLE_EQ(again->state().*m.size, 20);
        // Entry 3 restores the carrier's default font without opening the dialog.
        again->form2()->choose(L(m.group), 3); // "恢复默认"
        EXPECT_EQ(fontbook::carrier(again->state(), m.carrier), fontbook::defaultOf(m.carrier));
    }
    EXPECT_EQ(m_chooser.opened, 3); // the defaults open no dialog
}
