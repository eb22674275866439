/*
 * Wires the text pages into the main window. servicesFor turns each page service into a lambda on
 * the Form1, mostly by parsing a name such as "Form2.RSW(1)" into a menu item and index, or
 * "Timer25(7)" into a timer number. attachTextPages creates the pages and registers their
 * procedures, layout placers and controls. It also follows the lesson session's signals and copies
 * word captions into the mode store after each lesson is built. Menu choices are routed to the
 * pages only once the menu holder exists, and only once per pages object.
 */
#include "modes/fulltext/textpageshost.h"

#include "app/form1.h"
#include "audio/soundsystem.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "menus/form2.h"
#include "menus/optionmenu.h"
#include "modes/fulltext/textpages.h"
#include "modes/modeshost.h"
#include "modes/widgetcontrols.h"
#include "window/controlmap.h"
#include "window/windowlayout.h"
#include "window/windowsubsystem.h"

#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>

namespace fulltext {

namespace {

// "Form2.RSW(1)" -> ("RSW", 1); "Form2.ShowKeySen" -> ("ShowKeySen", -1).
std::pair<QString, int> menuItem(QStringView name)
{
    // A "Form2." prefix is dropped first, so qualified and bare names resolve to the same item.
    QString item = name.toString();
    if (item.startsWith(u"Form2."))
        item = item.mid(6);
    // Only a trailing parenthesised run of digits counts as an index; a name like "A(x)" stays
    // whole with index -1.
    static const QRegularExpression indexed(QStringLiteral("^(.*)\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = indexed.match(item);
    if (m.hasMatch())
        return {m.captured(1), m.captured(2).toInt()};
    return {item, -1};
}

int timerIndex(QStringView name)
{
    // "Timer25(12)" gives 12; any other name gives -1.
    static const QRegularExpression element(QStringLiteral("^Timer25\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = element.match(name.toString());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TextPageServices servicesFor(Form1 &form)
{
    // Every lambda captures the raw Form1 pointer, so the services are usable only while that form
    // lives. Each lambda checks the subsystem it needs and does nothing, or returns an empty or
    // false value, when that subsystem is absent.
    TextPageServices s;
    Form1 *f = &form;
    s.call = [f](QStringView name) { f->callProcedure(name); };
    s.test = [f](QStringView name) {
        // This visibility test always answers false; all other names are read as menu check
        // states.
        if (name == u"WordPictureForm.Visible")
            return false;
        const auto [item, index] = menuItem(name);
        return f->form2() && f->form2()->checked(item, index);
    };
    s.setTimer = [f](QStringView name, bool on) {
        // ReadTimer goes to the sound subsystem and Timer25(n) goes to the mode timers; any other
        // name is ignored.
        if (name == u"ReadTimer") {
            if (f->sound())
                f->sound()->ReadTimer.setEnabled(on);
            return;
        }
        const int i = timerIndex(name);
        if (i >= 0 && f->modes())
            on ? f->modes()->timers().start(i) : f->modes()->timers().stop(i);
    };
    s.setChecked = [f](QStringView name, bool on) {
        const auto [item, index] = menuItem(name);
        if (f->form2())
            f->form2()->setChecked(item, index, on);
    };
    s.setMenuVisible = [f](QStringView name, bool on) {
        const auto [item, index] = menuItem(name);
        if (f->form2())
            f->form2()->setItemVisible(item, index, on);
    };
    s.setMenuEnabled = [f](QStringView name, bool on) {
        const auto [item, index] = menuItem(name);
        if (f->form2())
            f->form2()->setItemEnabled(item, index, on);
    };
    s.setMenuCaption = [f](QStringView name, const QString &caption) {
        const auto [item, index] = menuItem(name);
        if (f->form2())
            f->form2()->setCaption(item, index, caption);
    };
    s.popup = [f](QStringView name) {
        const auto [item, index] = menuItem(name);
        // Only the item name picks the top menu and the parsed index is ignored. exec blocks until
        // the menu closes.
        if (f->form2())
            if (QMenu *menu = f->form2()->topMenu(item))
                menu->exec(QCursor::pos());
    };
    s.message = [f](const QString &text) { QMessageBox::information(f, QStringLiteral("提示"), text); };
    // The key-sentence selector (Form20) and the interface sounds belong to subsystems that
    // are not built yet: their procedures are called by name and nobody answers so far.
    s.showWindow = [f](QStringView window) { f->callProcedure(window.toString() + QStringLiteral(".Show")); };
    s.playSound = [f](const QString &path) {
        // Any path not ending in MouDown.wav plays the mouse-up sound.
        f->callProcedure(path.endsWith(QStringLiteral("MouDown.wav")) ? u"PlayMouseDownSound" : u"PlayMouseUpSound");
    };
    s.copyToClipboard = [](const QString &text) {
        if (QClipboard *clipboard = QGuiApplication::clipboard()) {
            // The clipboard is cleared before the new text is set.
            clipboard->clear();
            clipboard->setText(text);
        }
    };
    s.chooseColour = [f](unsigned current) -> std::optional<unsigned> {
        const QColor c = QColorDialog::getColor(QColor::fromRgb(current), f);
        // A cancelled dialog returns an invalid colour, which is reported as no choice.
        if (!c.isValid())
            return std::nullopt;
        return c.rgb();
    };
    // A path the folder cannot resolve gives an empty string.
    s.resolvePath = [f](const QString &path) { return f->folder().filePath(path).value_or(QString()); };
    // Records are read from and written to the lesson session by index. Without lesson pages,
    // reads are empty and writes are dropped.
    s.record = [f](int i) { return f->lessonPages() ? f->lessonPages()->session().BasicLabel(i) : QString(); };
    s.setRecord = [f](int i, const QString &r) {
        if (f->lessonPages())
            f->lessonPages()->session().setBasicLabel(i, r);
    };
    s.setLabel2 = [f](const QStringList &records) {
        if (f->lessonPages())
            f->lessonPages()->session().setLabel2(records);
    };
    return s;
}

// Items of the menu holder whose work is done on the text pages.
void followMenus(Form1 &form, TextPages *pages)
{
    Form2 *menus = form.form2();
    if (!menus)
        return;
    // pages is the connection's context, so the dispatch ends when pages is destroyed. Unlisted
    // items are ignored; irk index 6 copies the text and irk index 5 shows the annotation box.
    QObject::connect(menus, &Form2::itemChosen, pages, [pages, &form](const QString &name, int index) {
        if (name == u"TextStyle")
            pages->TextStyle_Click(index);
        else if (name == u"ShowIndex")
            pages->TheSenIndex();
        else if (name == u"RSW")
            pages->RSW_Click(index);
        else if (name == u"FaceColor")
            pages->FaceColor_Click(index);
        else if (name == u"ShowTextMode")
            pages->ShowTextMode_Click(index);
        else if (name == u"ShowKeySen") {
            pages->invoke(u"SetKeyImage");
            // After SetKeyImage runs, the full-text content is repainted.
            pages->fullTextContent()->update();
        } else if (name == u"irk" && index == 6)
            pages->CopyTo();
        else if (name == u"irk" && index == 5)
            pages->SetAnnoShow();
        (void)form;
    });
}

} // namespace

TextPages *attachTextPages(Form1 &form)
{
    // The pages are parented to the form, which deletes them along with itself.
    auto *pages = new TextPages(form.state(), form.hub(), servicesFor(form), &form);
    // Both panels stay hidden children of the form until the study modes host them.
    for (QWidget *panel : {pages->fullTextPage(), pages->recallPage()}) {
        panel->setParent(&form);
        panel->hide();
    }
    ControlMap &controls = form.windowFrame()->controls();
    pages->registerControls(controls);
    // Each procedure name is registered to forward to invoke with that same name.
    for (const QString &name : TextPages::procedureNames())
        form.registerProcedure(name, [pages, name] { pages->invoke(name); });

    WindowLayout &layout = form.windowFrame()->layout();
    // These layout placers also forward to invoke by name.
    for (const char *placer : {"SetEnglishMode", "ResetCommand_Click", "SetVScroll", "TextSen", "AllSen"})
        layout.setPlacer(QString::fromLatin1(placer), [pages, placer] { pages->invoke(QString::fromLatin1(placer)); });

    if (LessonPages *lesson = form.lessonPages()) {
        LessonSession *session = &lesson->session();
        // Opening a lesson ensures the model exists, and a change of sentence re-marks the current
        // one.
        QObject::connect(session, &LessonSession::lessonOpened, pages, [pages] { pages->ensureModel(); });
        QObject::connect(session, &LessonSession::sentenceChanged, pages, [pages] { pages->markCurrentSentence(); });
    }
    // The mode code reads the word captions of the full text by name.
    QObject::connect(pages, &TextPages::lessonBuilt, pages, [pages, &form] {
        if (!form.modes())
            return;
        StoredControls &store = form.modes()->controls().store();
        const FullTextModel &m = pages->model();
        // Labels 1..AllWordCount are stored as AllWordTextLabel(k), so mode code can read each
        // caption by name.
        for (int k = 1; k <= m.AllWordCount; ++k)
            store.setCaption(QStringLiteral("AllWordTextLabel(%1)").arg(k), m.label(k).caption);
    });
    // The heap flag is shared by both signal handlers, so followMenus connects only once: on
    // whichever signal first finds a menu holder. The flag is freed when pages is destroyed.
    bool *menusFollowed = new bool(false);
    const auto follow = [pages, &form, menusFollowed] {
        if (*menusFollowed || !form.form2())
            return;
        *menusFollowed = true;
        followMenus(form, pages);
    };
    QObject::connect(&form.hub(), &AppHub::settingsRestored, pages, follow);
    QObject::connect(&form.hub(), &AppHub::startupFinished, pages, follow);
    QObject::connect(pages, &QObject::destroyed, [menusFollowed] { delete menusFollowed; });
    return pages;
}

} // namespace fulltext
