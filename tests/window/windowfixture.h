#pragma once

#include "state/form1state.h"
#include "window/windowsubsystem.h"
#include "recordingports.h"

#include <QLabel>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWidget>

#include <memory>
#include <vector>

// A main window with the frame and stand-ins for the pages that are built: the course
// tree, the sentence page and the recall and full-text viewports, created at their design
// places and registered by name as their pages do.
struct WindowFixture
{
    Form1State state;
    QWidget window;
    PortRecorder rec;
    std::unique_ptr<WindowSubsystem> sub;
    // Word labels in order; element 0 is an empty anchor, and the SenWordLabel array resolves its
    // indices through this vector.
    std::vector<QLabel *> words;
    // Number of LoadData requests routed through rec since construction.
    int reloads = 0;

    WindowFixture()
    {
        state.DpiRatio = 1;
        state.WindowsMode = u"0";
        state.ModeIndex = 2;
        // Position slots hold twips: 10 and 20 pixels times 15. The size slots, 12150 and 8700,
        // are 810 x 580 pixels.
        state.TM19 = 10 * 15;
        state.TM20 = 20 * 15;
        state.TM21 = 12150;
        state.TM22 = 8700;
        window.setWindowFlag(Qt::FramelessWindowHint);
        rec.route = [this](const QString &name) {
            if (name == u"LoadData")
                ++reloads;
        };
        // Created once the state slots and the route are in place; the two null arguments are
        // passed empty in these tests.
        sub = std::make_unique<WindowSubsystem>(state, nullptr, &window, nullptr, rec.ports);
        buildPages();
    }

    ControlMap &controls() { return sub->controls(); }

    // Creates a T under parent at a design rectangle given in twips, divides each value by 15 with
    // truncation to get pixels, and registers it by name; parent owns the widget.
    template <typename T = QWidget> T *make(const QString &name, QWidget *parent, QRect designTw)
    {
        auto *w = new T(parent);
        w->setGeometry(designTw.x() / 15, designTw.y() / 15, designTw.width() / 15, designTw.height() / 15);
        controls().add(name, w);
        return w;
    }
    // A named label with text; adjustSize then replaces the design width and height with those of
    // the text.
    QLabel *label(const QString &name, QWidget *parent, QRect designTw, const QString &text)
    {
        auto *l = make<QLabel>(name, parent, designTw);
        l->setText(text);
        l->adjustSize();
        return l;
    }

    // Each parent is made before its children. The recall and full-text pages are hidden, so only
    // the sentence page shows.
    void buildPages()
    {
        make<QTreeWidget>(QStringLiteral("TreeView1"), &window, {30, 1020, 2955, 7095});
        QWidget *sen = make(QStringLiteral("SenModePicture"), &window, {3045, 1020, 8985, 7065});
        make(QStringLiteral("ModeShape(3)"), sen, {15, 435, 8925, 6165});
        label(QStringLiteral("SenEnglishTextLabel"), sen, {645, 855, 120, 315},
              QStringLiteral("The quick brown fox jumps over the lazy dog near the river bank."));
        // The word labels of the current sentence, set in a row from the anchor.
        controls().addArray(QStringLiteral("SenWordLabel"), [this](int i) -> QWidget * {
            // Resolves SenWordLabel(i) from words each time it is asked for, and gives null for
            // any index outside 0 to size - 1.
            return i >= 0 && i < int(words.size()) ? words[size_t(i)] : nullptr;
        });
        // Words start at the anchor column, 390 twips = 26 pixels.
        int left = 390 / 15;
        // The empty first entry only marks the anchor; the rest spell a sample sentence.
        for (const char *w : {"", "Good", " ", "morning", ","}) {
            auto *l = new QLabel(QString::fromLatin1(w), sen);
            l->adjustSize();
            l->move(left, 855 / 15);
            // The anchor's width is not added, so the first real word starts at the anchor's own
            // left edge (26), and each later word starts where the previous one ends.
            if (!words.empty())
                left += l->width();
            words.push_back(l);
        }
        // The count leaves out the anchor: five labels give 4.
        state.SenWordCount = int(words.size()) - 1;
        label(QStringLiteral("SenChineseLabel"), sen, {405, 1545, 420, 210}, QStringLiteral("早上好，今天天气很好。"));
        make<QTextEdit>(QStringLiteral("SenNoteText"), sen, {420, 2400, 8385, 2385});
        label(QStringLiteral("Label1(38)"), sen, {405, 6780, 3000, 180}, QStringLiteral("点击句中单词可以查词并朗读"));
        make(QStringLiteral("IconImage(1)"), sen, {60, 6735, 240, 240});
        label(QStringLiteral("Label1(9)"), sen, {8070, 6780, 600, 180}, QStringLiteral("拼写："));
        // Designed at negative x, outside the page; expectInside in the frame tests needs the
        // layout to bring these inside.
        make(QStringLiteral("SenChineseCheckImage"), sen, {-870, 6720, 195, 195});
        label(QStringLiteral("SenShowChineseLabel"), sen, {-875, 6735, 360, 180}, QStringLiteral("中文"));
        make(QStringLiteral("Image10(2)"), sen, {8400, 90, 255, 255});
        // Shares the Chinese line's design rectangle.
        label(QStringLiteral("Label1(114)"), sen, {405, 1545, 420, 210}, QStringLiteral("■■■，■■■■■■。"));
        // Two hidden labels far outside the window; the tests use them as references for font
        // family and line height.
        auto *en = label(QStringLiteral("Label1(57)"), &window, {-3000, -3000, 0, 0}, QStringLiteral("点击"));
        auto *cn = label(QStringLiteral("Label1(53)"), &window, {-3000, -3000, 0, 0}, QStringLiteral("点击"));
        en->hide();
        cn->hide();
        // The recall page is built hidden, so tests show it themselves when they check it.
        QWidget *recall = make(QStringLiteral("TextModePicture"), &window, {3030, 1020, 9045, 7065});
        recall->hide();
        QWidget *text = make(QStringLiteral("TextPicture"), recall, {60, 360, 8865, 6210});
        make(QStringLiteral("MainPicture"), text, {390, 2880, 3975, 1575});
        make(QStringLiteral("ModeShape(9)"), recall, {45, 345, 8895, 6240});
        QWidget *all = make(QStringLiteral("AllWordModePicture"), &window, {3110, 1020, 9045, 7065});
        all->hide();
        QWidget *allText = make(QStringLiteral("AllWordTextPicture"), all, {60, 360, 8865, 6210});
        make(QStringLiteral("AllWordMainPicture"), allText, {735, 3840, 7605, 1800});
        make(QStringLiteral("Image10(4)"), all, {8200, 90, 255, 255});
    }
};
