#pragma once

#include "state/ports.h"
#include "state/variant.h"
#include "modes/fulltext/fulltextinput.h"
#include "modes/fulltext/fulltextlayout.h"
#include "modes/fulltext/keysentences.h"
#include "modes/fulltext/textpagewidgets.h"
#include "modes/fulltext/textscroll.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <optional>

struct Form1State;
class AppHub;
class ControlMap;
class QFrame;
class QLabel;
class QPushButton;

namespace fulltext {

// The full-text page (FullTextMode) and the recall page (TextRecallMode): their layouts in
// the three text styles, the style switch and display toggles, scrolling, the covers of the
// recall mode, the mouse input of both pages, the key-sentence view, copying the text and
// the Chinese on demand. The procedures keep the program's names; the other subsystems
// reach them through TextPagesEntry.
class TextPages final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextPages)

public:
    TextPages(Form1State &state, AppHub &hub, const Ports &ports, QObject *parent = nullptr);
    ~TextPages() override;

    // The two page panels (AllWordModePicture, TextModePicture); the mode switch hosts them.
    QWidget *fullTextPage() const { return m_fullPanel; }
    QWidget *recallPage() const { return m_recallPanel; }
    // Puts every control of both pages into the window's control map by its name.
    void registerControls(ControlMap &controls);
    // The places the window layout gives the viewports and scroll bars, for use without it.
    void placeDefault();
    // The settings icon Image10(4): a click pops up "全文模式设置".
    QLabel *settingsIcon() const { return m_settingsIcon; }
    QLabel *moreLabel() const { return m_moreLabel; }          // Label1(267), "更多"
    QLabel *engineLink() const { return m_engineLink; }        // Label1(94), "这里"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    // --- Lesson opening ----------------------------------------------------------------
    // The per-lesson controls of both pages, from BasicLabel(1..AllSenCount).
    void buildLesson();
    // The underline of the current sentence and SenLabelStart (part of LoadSentence).
    void markCurrentSentence();
    // Rebuilds and lays out both pages when the open lesson's texts changed since the last
    // build (a new lesson, a filtered view, an edited word); refreshes the key marks.
    void ensureModel();

    // --- Layouts and style (full text, recall lines, picture book) -----------------------
    void ShowEnglishChinese();
    void OnlyShowEnglish();
    void ShowTextMode();
    void SetEnglishMode();
    void TextStyle_Click(int index);
    void kmb();
    void TheSenIndex();
    void showSentenceNumbers();
    void placeFirstSentenceMarkers();
    void SetKeyImage();
    QString showIndexCaption() const { return m_showIndexCaption; }
    bool isPictureBookCourse() const;
    // PictureBookList and its three named courses (Label1(236) and the fixed names).
    void setPictureBookCourses(const QString &list, const QString &course1, const QString &course2,
                               const QString &evenLessonCourse);

    // --- Scrolling -----------------------------------------------------------------------
    void SetVScroll();
    void AllSen();
    void TextSen();
    // Continuous reading: the last word of the current sentence is kept inside the viewport.
    void keepCurrentSentenceInView();
    void scrollToTop();
    void hideChineseBubble();
    // The fonts and colours of the state onto both pages, which are laid out again.
    void refreshLookAndLayout();
    void stepFullText(bool up);
    void stepRecall(bool up);
    void fullTextKey(int keyCode);
    void recallKey(int keyCode);
    double fullTextContentTop() const;
    double recallContentTop() const;
    double fullTextThumbTop() const;
    double recallThumbTop() const;

    // --- Recall covers --------------------------------------------------------------------
    void PointChinese();
    void PointEnglish();
    void PointEnglishChinese();
    void ResetCommand_Click();
    void RSW_Click(int index);
    void FaceColor_Click(int index);
    void OptionCommand_Click();
    // The cover colours from the state (defaults for empty or black stored colours).
    void applyCoverColours();

    // --- Hold actions (Timer25(39), Timer25(34)) -------------------------------------------
    void holdAction(int timerIndex);

    // --- Filters, copy, Chinese on demand, annotation box ---------------------------------
    void ShowTextMode_Click(int index);
    void ShowKeySen();
    void ShowAllSen();
    void wsd();
    void keyViewFallBack(); // Timer25(22)
    // Every shown record copied into its own whole-lesson entry (before a save in the
    // key-sentence view).
    void syncKeySentences();
    const std::optional<KeySentenceView> &keyView() const { return m_keyView; }
    // The key-sentence view's whole lesson replaced by records with the same key sentences
    // (new-word marks written from the selector); false when there is no such view.
    bool setWholeLesson(const QStringList &records);
    // The new-word list placed under the text again, the content area and the scroll bars
    // with it, without a new layout of the text.
    void placeWordList();
    QString CopyTo();
    void AutoShowChinese();
    void SetAnnoShow();

    // --- What tests and the window read ----------------------------------------------------
    const FullTextModel &model() const { return m_model; }
    FullTextModel &model() { return m_model; }
    const TextLook &look() const { return m_look; }
    // The painted areas (content pictures and viewports).
    EventArea *fullTextContent() const { return m_fullContent; }
    EventArea *recallContent() const { return m_recallContent; }
    QWidget *fullTextViewport() const { return m_fullViewport; }
    QWidget *recallViewport() const { return m_recallViewport; }
    ScrollBarSet *fullTextBars() const { return m_fullBars; }
    ScrollBarSet *recallBars() const { return m_recallBars; }
    QWidget *chineseBubble() const { return m_bubble; }
    QString coverHintText() const;
    // Dispatch of one pointer event, as the painted areas send them.
    void onFullTextEvent(const PageEvent &e);
    void onRecallEvent(const PageEvent &e);

signals:
    // The per-lesson controls were built anew (captions of every word label).
    void lessonBuilt();

private:
    void buildWidgets();
    void placeBottomRowsAtDesign();
    void refreshLook();
    Measure measure();
    LayoutInput layoutInput() const;
    void layoutPlain(TextStyle style);
    void applyFullTextGeometry();
    void applyRecallGeometry();
    void repaint();
    QStringList records() const;
    double r() const;
    ScrollGeometry fullGeometry() const;
    ScrollGeometry recallGeometry() const;
    void setFullTop(double contentTop, std::optional<double> thumbTop);
    void setRecallTop(double contentTop, std::optional<double> thumbTop);
    void hideNamed(QStringView name);
    void playOnce(int sentence);
    void hideWordCard();
    void getWordToken();

    // Full-text input (steps C to H).
    void wordDown(int k, Qt::MouseButton button);
    void wordUp(int k, Qt::MouseButton button);
    void wordMove(int k);
    void sentenceBranch(int k, const SentenceSpan &span);
    void lookupBranch(int k);
    SentenceSpan pickWord(int pick, bool onWord);
    void voiceDown(int i);
    void voiceUp(int i, Qt::MouseButton button);
    void contentClick(bool content);
    void contentDown(bool viewport, Qt::MouseButton button);
    void fullTextMove(Target target);
    void followFocus(Variant &count);
    void captionKeySen();
    void chineseBubble(int k);
    void chineseLineEvent(const PageEvent &e);
    void placeBubble(int anchorFirst, int anchorLast, int heightLabel, bool pictureBook, double r);

    void setCoverMode(int mode);

    // Recall input.
    void englishUp(int i, Qt::MouseButton button, double x, double y);
    void chineseUp(int i, Target target);
    void hoverPlay(int i);
    void hornDown(int i);
    void hornUp(int i, Qt::MouseButton button);
    void recallBackground(const PageEvent &e);
    void setEnglishCovered(int i, bool covered);

    void setKeyMenus(bool keyView);

    Form1State &m_state;
    AppHub &m_hub;
    const Ports &m_ports;
    FullTextModel m_model;
    TextLook m_look;
    QHash<QString, double> m_widthCache;
    QHash<QString, double> m_chineseWidthCache;

    QString m_showIndexCaption = QStringLiteral("显示句子序号");
    QString m_pictureBookList, m_pictureBook1, m_pictureBook2, m_evenLessonBook;
    std::optional<KeySentenceView> m_keyView;
    QString m_builtSignature;
    QStringList m_lastRecords;
    bool m_laidOut = false;
    bool m_pagesFiltered = false; // the pages hold the key sentences only

    // Scroll positions in twips (the widgets hold them in pixels).
    double m_fullTop = 0, m_fullThumb = 255, m_recallTop = 0, m_recallThumb = 255;
    double m_dragOriginY = 0;

    // Input counters of this run.
    int m_wordReleases = 0, m_iconReleases = 0, m_lastHovered = 0, m_lastSpan[2] = {0, 0};
    int m_hoverSenIndex = 0;
    bool m_iconPressed = false;

    QPointer<EventArea> m_fullPanel, m_fullViewport, m_fullContent;
    QPointer<EventArea> m_recallPanel, m_recallViewport, m_recallContent;
    ScrollBarSet *m_fullBars = nullptr;
    ScrollBarSet *m_recallBars = nullptr;
    QPointer<QWidget> m_bubble, m_tip41, m_tip30, m_hint8;
    QPointer<QLabel> m_bubbleText, m_recallHint;
    QPointer<QPushButton> m_resetButton, m_optionButton;
    // Previous and next lesson on the full-text page (Command12(24), Command12(25)).
    QPointer<QPushButton> m_backLesson, m_nextLesson;
    QPointer<QLabel> m_chineseCheckImage, m_chineseCheckLabel;
    QPointer<QLabel> m_engineLink, m_tipIcon, m_tipLine, m_moreLabel, m_settingsIcon;
    QPointer<QFrame> m_fullFrame, m_recallFrame; // ModeShape(6), ModeShape(9)
    ControlMap *m_controls = nullptr;
};

} // namespace fulltext
