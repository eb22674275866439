#pragma once

#include "state/ports.h"

#include "window/controlmap.h"
#include "window/layoutsteps.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

struct Form1State;
class TileArray;

// WinMax: lays the main window out for its current Width and Height in two passes, the
// frame pass (skin tiles, caption buttons, page panels and frames, viewports, scroll bars,
// bottom rows, video page, wrap widths) and the page-contents pass (sentence lines and their
// copies, notes, dictation boxes, hint labels, tips, icons, the option strip). Every page is
// laid out on every call, visible or not.
//
// The work that belongs to other subsystems is done by their procedures ("SetCue", "AllSen",
// ...), called through their ports at their places in the passes. Controls are found by
// name in the ControlMap; a statement naming an absent control is skipped.
class WindowLayout final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowLayout)

public:
    WindowLayout(Form1State &state, ControlMap &controls, QWidget *window, const Ports &ports,
                 QObject *parent = nullptr);
    ~WindowLayout() override;

    // The tile arrays of the skin (FaceImage, Image8, Image14, Image5, Image6).
    void setTileArray(const QString &base, TileArray *tiles);
    // Shows or hides every element of the tile array base (nothing when it has none).
    void setTilesVisible(const QString &base, bool visible);

    // Indices and counts that the owning subsystems keep ("BlankWordCount",
    // "OrderSlotIndex", "WordListCount"); 0 while nobody provides them.
    void setIndexSource(const QString &name, std::function<qint64()> source);
    qint64 index(const QString &name) const;

    void WinMax();
    void framePass();
    void pageContentsPass();
    void SetChineseLabel();
    void SetOptionPicture();
    void SetAllOptionImage();

    const TwipView &view() const { return m_v; }

signals:
    // A full layout has just ended.
    void laidOut();

private:
    // A procedure of another subsystem: one that fails inside does not stop the layout.
    void place(const std::function<void()> &procedure);
    void placeUnplacedPanels();
    double winW() const;
    double winH() const;
    int mode() const;
    // Frame pass steps.
    void tileTitleBand();
    void tileStrip();
    void tileBorders();
    void tileBottomBand();
    void placeCornersAndButtons();
    void placeTextViewports();
    void placeScrollBars();
    void placeTextBottomRows();
    void placePanelsAndFrames();
    void placeTreeAndTextFrames();
    void placeVideoPage();
    void placeSentenceWidth();
    // Page-contents steps.
    void wrapLine(QStringView label, QStringView lineRef);
    void autoSize(QStringView label);
    void placeSentenceLines();
    void placeNoteAndCopies();
    void placeDictationAndVideo();
    void placeFillInput();
    void placePanelsAndStrips();
    void placeFrontAndInputs();
    void placeHintCard();
    void placePointersAndTips();
    void placeFullTextAndTips();
    void placeVideoAndSubtitles();
    void placeOrderingResult();
    void placeStripRows(int step);

    Form1State &m_state;
    ControlMap &m_controls;
    QWidget *m_window;
    TwipView m_v;
    const Ports &m_ports;
    QHash<QString, TileArray *> m_tiles;
    QHash<QString, std::function<qint64()>> m_indices;
};
