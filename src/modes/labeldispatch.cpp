/*
 * Handles the click and mouse events of the Form1.Label1 caption array by switching on each
 * label's index. Each case drives ModeContext's controls, state and ports directly. Some indexes
 * share state across events: label 227 stores a drag origin on mouse-down that mouse-move uses to
 * drag its panel. Labels 237 and 238 resize the window while the mouse moves with a button held,
 * and on mouse-up maximise it and store its size. Free helpers parse and format the time boxes and
 * build the exam-list tip text.
 */
#include "modes/labeldispatch.h"

#include "core/records.h"
#include "lesson/studylistfile.h"
#include "modes/helptexts.h"
#include "modes/modeswitch.h"
#include "words/sentencewordmarks.h"

#include <QRegularExpression>

namespace {
constexpr qint64 Black = 0;
} // namespace

namespace modes {

std::optional<double> timeBoxValue(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

QString secondsText(double seconds)
{
    // 'g' with precision 15 drops trailing zeros: 2.5 gives "2.5" and 3.0 gives "3".
    return QString::number(seconds, 'g', 15);
}

QString examTipText(const QString &tag)
{
    QString t = tag;
    // Every parenthesis is removed, wherever it stands in the tag.
    t.remove(u'(');
    t.remove(u')');
    return t + QStringLiteral("词汇");
}

} // namespace modes

LabelDispatch::LabelDispatch(ModeContext &context, ModeSwitch &modeSwitch)
    : m_ctx(context), m_switch(modeSwitch)
{
}

void LabelDispatch::Label1_Click(int index)
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    switch (index) {
    case 74: case 85: case 109: case 155: case 267: {
        sv.sound->VoicePause();
        // The help text depends on both the label's index and WriteTestMode.
        const modes::HelpMessage help = modes::helpMessage(index, int(s.WriteTestMode.toInt()));
        sv.app->message(help.title, help.text);
        break;
    }
    case 93: case 94:
        c.hide(u"Picture7(30)");
        // The option flags are set before ChangePlayMode is called.
        s.Option3 = true;
        s.Option4 = false;
        sv.sound->ChangePlayMode();
        sv.app->message(QStringLiteral("提示"), QStringLiteral("语音引擎更换完毕"));
        break;
    case 114: case 115: case 116: case 117: case 118: case 119: case 120: case 121: case 122: case 151:
        reveal(index);
        break;
    case 127: case 128:
        // The "first" labels go to the first word in modes 6 and 9 and to the first sentence in
        // every other mode.
        if (m_ctx.mode() == 6 || m_ctx.mode() == 9)
            sv.words->WordFrist();
        else
            sv.lesson->SenFrist();
        break;
    case 134:
        sv.dictionary->hideWordCard();
        c.hide(u"Picture7(49)");
        break;
    case 143: sv.tutorials->showForm19(); break;
    case 144: meaningToggle(); break;
    case 150: sv.words->WordHelp(); break;
    case 166:
        sv.words->ListMode();
        // Clears the hover index after the switch to list mode.
        s.ListHoverIndex = 0;
        c.hide(u"ModeShape(29)");
        break;
    case 168: case 169:
        c.setCaption(u"Form11.Label1", QStringLiteral("单词词形变化说明"));
        c.setCaption(u"Form11.RichTextBox1.FileName", QStringLiteral("\\SETTING\\word.rtf"));
        sv.progress->showForm11();
        break;
    case 184: sv.progress->showForm23(); break;
    case 227: sv.dictionary->hideWordCard(); break;
    // 2370 is scaled by r() like the other layout sizes.
    case 234: c.setHeight(u"Picture7(20)", 2370 * m_ctx.r()); break;
    case 272: case 273:
        // The level is taken from the clicked label's own caption.
        s.CurrentWordLevel = c.caption(element(u"Label1", index));
        sv.words->msl();
        break;
    case 294: sv.progress->showForm25(); break;
    case 295: passCounter(false); break;
    case 296: sv.progress->ShowResults(); break;
    case 297: passCounter(true); break;
    default: break;
    }
}

void LabelDispatch::reveal(int index)
{
    Controls &c = m_ctx.controls;
    const QString self = element(u"Label1", index);
    switch (index) {
    case 114:
        c.hide(self);
        c.show(u"SenChineseLabel");
        c.show(u"SenNoteText");
        // The "no note" picture is shown only when the note text is empty.
        c.setVisible(u"NoneNotePicture", c.caption(u"SenNoteText").isEmpty());
        break;
    case 115: c.hide(self); c.show(u"WriteWordChineseLabel"); break;
    case 122: c.hide(self); c.show(u"ClickWordChineseLabel"); break;
    case 151: c.hide(self); c.show(u"VoiceChineseTextLabel"); break;
    default: {
        // The pairs 116/117, 118/119, 120/121: the sentence and its cover swap.
        const int other = index % 2 == 0 ? index + 1 : index - 1;
        c.hide(self);
        c.show(element(u"Label1", other));
        break;
    }
    }
}

void LabelDispatch::passCounter(bool dictation)
{
    Form1State &s = m_ctx.state;
    const Ports &sv = m_ctx.ports;
    if (dictation)
        sv.dictation->ClearToResults();
    else
        sv.listening->ClearToOrder();
    // The counters are cleared and moved to the first sentence before the pass count is read.
    sv.lesson->SenFrist();
    if (dictation) {
        if (m_ctx.mode() == 4)
            sv.dictation->WriteToRest();
        else if (m_ctx.mode() == 11)
            sv.dictation->BackToRest();
    } else {
        sv.listening->RestOrder();
    }
    // The one copy of the book's study list, as the last save or count left it.
    s.StudyListText = s.StudyListData;
    // The entry is found by its whole title at an entry boundary, as the lesson code finds
    // it: a title inside another lesson's title never gives that lesson's counts.
    const StudyListFile list(s.StudyListText.toText());
    const QString title = sv.lesson->lessonTitle();
    const QString field = list.field(title, dictation ? StudyListFile::DictationPasses : StudyListFile::OrderingPasses);
    // The caption shows the next pass: a stored count of 2 gives "[第3遍]".
    const double passes = Variant(field).toNumber();
    if (dictation)
        s.DictationPassCount = passes;
    else
        s.OrderPassCount = passes;
    m_ctx.controls.setCaption(dictation ? u"Label1(296)" : u"Label1(294)",
                              QStringLiteral("[第") + Variant(passes + 1).toText() + QStringLiteral("遍]"));
}

void LabelDispatch::meaningToggle()
{
    Controls &c = m_ctx.controls;
    const qint64 cover = c.colour(u"Label1(221)", Controls::Colour::Back);
    // The meaning counts as covered when its text colour equals the cover label's background,
    // which makes the text invisible.
    const bool covered = c.colour(u"Label1(144)", Controls::Colour::Fore) == cover;
    if (covered) {
        c.setColour(u"Label1(144)", Controls::Colour::Fore, Black);
        c.setCaption(u"Label1(144)", c.caption(u"WordPictureForm.WordChineseTextLabel"));
        c.show(u"RichTextBox5");
        c.show(u"Picture7(62)");
    } else {
        c.setColour(u"Label1(144)", Controls::Colour::Fore, cover);
        // Covering swaps in the cover text as well as the colour and hides the meaning panels.
        c.setCaption(u"Label1(144)", m_ctx.state.WordChineseCover.toText());
        c.hide(u"RichTextBox5");
        c.hide(u"Picture7(62)");
    }
}

void LabelDispatch::Label1_MouseDown(int index, int button, double x, double y)
{
    Form1State &s = m_ctx.state;
    Q_UNUSED(button);
    switch (index) {
    // Label 123 takes the end point and 124 the start point.
    case 123: takePoint(true); break;
    case 124: takePoint(false); break;
    case 142:
        m_ctx.timers.stop(26);
        s.WordEditMode = false;
        words::showTokenWord(s, m_ctx.ports);
        m_ctx.ports.words->SetWordCommand();
        break;
    case 227:
        // Stores the drag origin that the move handler for label 227 uses.
        s.DragX = float(x);
        s.DragY = float(y);
        break;
    default: break;
    }
}

void LabelDispatch::examTip(int index)
{
    Controls &c = m_ctx.controls;
    const bool wordPage = index == 272;
    const QString tag = wordPage ? QStringLiteral("Picture7(64)") : QStringLiteral("Picture7(65)");
    const QString tip = wordPage ? QStringLiteral("Picture7(68)") : QStringLiteral("Picture7(70)");
    const QString label = wordPage ? QStringLiteral("Label1(276)") : QStringLiteral("Label1(277)");
    const QRectF t = c.rect(tag);
    c.setLeft(tip, t.left());
    c.show(tip);
    c.setTop(tip, t.top() + t.height() + 30 * m_ctx.r());
    c.hide(wordPage ? u"Picture7(60)" : u"Picture7(69)");
    // The caption is set before the label's width is read, so the tip's width fits the new text
    // plus 120 scaled units.
    c.setCaption(label, modes::examTipText(c.caption(element(u"Label1", index))));
    c.setWidth(tip, c.rect(label).width() + 120 * m_ctx.r());
    c.hide(wordPage ? u"Picture7(74)" : u"Picture7(73)");
}

void LabelDispatch::Label1_MouseMove(int index, int button, double x, double y)
{
    Controls &c = m_ctx.controls;
    switch (index) {
    case 56:
        if (c.isVisible(u"Picture7(36)"))
            c.hide(u"Picture7(36)");
        break;
    case 127: case 128: m_ctx.timers.stop(7); break;
    case 129: c.hide(u"Picture7(16)"); break;
    case 134:
        if (!m_ctx.state.MenuWordSen)
            c.hide(u"Picture7(49)");
        break;
    case 227:
        // Only a held left button drags. The panel moves by the pointer's offset from the stored
        // origin: left 100, DragX 10 and x 25 gives 115.
        if (button == 1) {
            QRectF p = c.rect(u"Picture7(49)");
            p.moveTo(p.left() - m_ctx.state.DragX + x, p.top() - m_ctx.state.DragY + y);
            c.setRect(u"Picture7(49)", p);
        }
        break;
    case 237: case 238: edgeMove(index, button, x, y); break;
    case 270:
        c.hide(u"Picture7(61)");
        c.hide(u"Picture7(67)");
        c.hide(u"Picture7(71)");
        break;
    case 272: case 273: examTip(index); break;
    default: break;
    }
}

void LabelDispatch::edgeMove(int index, int button, double x, double y)
{
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    // With WindowsMode "1" the edge labels show the arrow cursor; otherwise they show resize
    // cursors.
    if (m_ctx.state.WindowsMode == QStringLiteral("1"))
        sv.modes->setPointer(element(u"Label1", index), Qt::ArrowCursor);
    else
        sv.modes->setPointer(element(u"Label1", index), index == 237 ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    // With no button held, only the cursor changes.
    if (button == 0)
        return;
    sv.window->showSkinTiles(false);
    const QRectF w = c.rect(u"Form1");
    // The window grows by the pointer offset only while the new size stays above 500.
    if (index == 237 && w.width() + x > 500)
        c.setWidth(u"Form1", w.width() + x);
    if (index == 238 && w.height() + y > 500)
        c.setHeight(u"Form1", w.height() + y);
}

void LabelDispatch::Label1_MouseUp(int index, int button, double x, double y)
{
    Q_UNUSED(button);
    Q_UNUSED(x);
    Q_UNUSED(y);
    if (index != 237 && index != 238)
        return;
    m_ctx.ports.window->WinMax();
    m_ctx.ports.window->showSkinTiles(true);
    const QRectF w = m_ctx.controls.rect(u"Form1");
    // The stored size passes through float, so it keeps only single precision.
    m_ctx.state.TM21 = double(float(w.width()));
    m_ctx.state.TM22 = double(float(w.height()));
}

void LabelDispatch::takePoint(bool end)
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const std::optional<double> position = m_ctx.ports.sound->playerPosition();
    if (!position)
        return; // no sound open: nothing to take
    // Label 123 fills the end box Text1(1); label 124 fills the start box Text1(0).
    c.setCaption(end ? u"Text1(1)" : u"Text1(0)", modes::secondsText(*position));
    QString record = m_ctx.ports.lesson->currentRecord();
    // Only a non-negative decimal number reaches the record; a box holding anything else
    // gets the record's old value back.
    for (int field : {2, 3}) {
        const QString box = field == 2 ? QStringLiteral("Text1(0)") : QStringLiteral("Text1(1)");
        const QString text = c.caption(box).trimmed();
        if (modes::timeBoxValue(text)) {
            record = records::replaceSeparatedField(record, u'#', field, text);
        } else {
            c.setCaption(box, records::separatedField(record, u'#', field));
        }
    }
    m_ctx.ports.lesson->setCurrentRecord(record);
    // A box that still fails to parse keeps the previous sentence time.
    s.SenStartTime = modes::timeBoxValue(c.caption(u"Text1(0)")).value_or(s.SenStartTime);
    s.SenEndTime = modes::timeBoxValue(c.caption(u"Text1(1)")).value_or(s.SenEndTime);
    m_ctx.ports.lesson->SaveData();
    // Focus goes back through the mode switch once the record is saved.
    m_switch.SetFoc();
}
