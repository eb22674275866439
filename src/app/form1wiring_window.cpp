// Form1Wiring: the sentence page's recorder buttons, and the menu holder's colour-theme and
// font items reaching the window subsystem.
#include "app/form1wiring.h"

#include "app/form1.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "menus/form2.h"
#include "speech/voicerecorder.h"
#include "window/windowsubsystem.h"

#include <QPushButton>

namespace {

const QString ThemeGroup = QStringLiteral("BackColorSet");
const QString NoMicrophoneTip = QStringLiteral("没有找到录音设备（麦克风），不能录音。接上麦克风后换一句即可录音。");

} // namespace

void Form1Wiring::connectRecorder()
{
    SentencePage *page = m_form.lessonPages()->SenModePicture();
    ControlMap &controls = m_form.windowFrame()->controls();
    controls.add(QStringLiteral("RecordCommand"), page->RecordCommand());
    controls.add(QStringLiteral("RecordStopCommand"), page->RecordStopCommand());
    controls.add(QStringLiteral("UserVoiceCommand"), page->UserVoiceCommand());
    // Each click goes to the recorder; the page then shows what the recorder holds.
    auto click = [this](void (VoiceRecorder::*operation)()) {
        return [this, operation] {
            if (!m_recorder)
                return;
            (m_recorder.get()->*operation)();
            drawRecordButtons();
        };
    };
    connect(page, &SentencePage::recordRequested, this, click(&VoiceRecorder::RecordCommand_Click));
    connect(page, &SentencePage::recordStopRequested, this, click(&VoiceRecorder::RecordStopCommand_Click));
    connect(page, &SentencePage::userVoiceRequested, this, click(&VoiceRecorder::UserVoiceCommand_Click));
    drawRecordButtons();
}

// The recorder's states go into the session's controls, which the page shows and the
// sentence change reads ("停止" visible: a recording runs and is stopped first).
void Form1Wiring::drawRecordButtons()
{
    ControlRegistry &c = m_form.lessonPages()->session().controls();
    SentencePage *page = m_form.lessonPages()->SenModePicture();
    if (m_recorder) {
        const VoiceRecorder::Buttons &b = m_recorder->buttons();
        c.setVisible(QStringLiteral("RecordCommand"), b.recordVisible);
        c.setEnabled(QStringLiteral("RecordCommand"), m_canRecord);
        c.setVisible(QStringLiteral("RecordStopCommand"), b.stopVisible);
        c.setEnabled(QStringLiteral("UserVoiceCommand"), b.userVoiceEnabled);
        page->RecordCommand()->setToolTip(m_canRecord ? QString() : NoMicrophoneTip);
    } else {
        // No recording device was made: nothing to record with.
        c.setEnabled(QStringLiteral("RecordCommand"), false);
        c.setVisible(QStringLiteral("RecordStopCommand"), false);
        c.setEnabled(QStringLiteral("UserVoiceCommand"), false);
    }
    page->showRecordButtons();
}

void Form1Wiring::handOverWindowMenus(Form2 &menus)
{
    ColourThemes *themes = &m_form.windowFrame()->themes();
    FontMenus *fonts = &m_form.windowFrame()->fonts();
    // The item's own check toggles with the click; the themes' preset is what stays checked.
    menus.setHandler(ThemeGroup, [this, themes](int index) {
        themes->BackColorSet_Click(index);
        drawThemeChecks();
    });
    menus.setHandler(QStringLiteral("SenSize"), [fonts](int i) { fonts->SenSize_Click(i); });
    menus.setHandler(QStringLiteral("AllFontSize"), [fonts](int i) { fonts->AllFontSize_Click(i); });
    menus.setHandler(QStringLiteral("MiniSize"), [fonts](int i) { fonts->MiniSize_Click(i); });
    menus.setHandler(QStringLiteral("VideoSize"), [fonts](int i) { fonts->VideoSize_Click(i); });
    drawThemeChecks();
}

void Form1Wiring::drawThemeChecks()
{
    if (!m_menus)
        return;
    const std::optional<int> preset = m_form.windowFrame()->themes().checkedItem();
    for (int i : m_menus->indices(ThemeGroup))
        m_menus->setChecked(ThemeGroup, i, preset && *preset == i);
}
