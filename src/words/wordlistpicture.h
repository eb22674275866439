#pragma once

#include "words/newwordlistview.h"

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QFrame>
#include <QWidget>

#include <functional>

class QLabel;
class QFrame;

// WordListPicture: the new-word list under the full text. Row i (from 1) is a word, its
// phonetic and meaning, a speaker icon in front and a menu icon behind, with two mouse
// areas over the word and the meaning columns; the header holds the column titles and the
// reset button of the study styles. Hidden cells are drawn in the page's background colour.
class WordListPicture final : public QWidget, public NewWordListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordListPicture)

public:
    enum class Area { English, Chinese };

    // What the rows' mouse actions reach (the words subsystem through the main window).
    struct Handlers
    {
        std::function<void(int row, Area area, Qt::MouseButton button)> press;
        std::function<void(int row, Area area, Qt::MouseButton button)> release;
        std::function<void(int row, Area area)> click;     // after the area's own toggle
        std::function<void(int row, Area area)> doubleClick;
        std::function<void(int row, Area area)> hover;     // the pointer entered a row
        std::function<void(int row)> speaker;              // the speaker icon released
        std::function<void(int row, Qt::MouseButton button)> menuPress;
        std::function<void(int row, Qt::MouseButton button)> menuRelease;
        std::function<void()> reset;                       // "重置"
        std::function<void()> background;                  // a click on the list itself
        std::function<void()> backgroundMove;
    };

    explicit WordListPicture(QWidget *parent = nullptr);
    ~WordListPicture() override;

    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }
    // Twips per pixel and the display ratio the list's design lengths scale with.
    void setScale(double dpiRatio) { m_r = dpiRatio; }
    // The background colour of the page (hidden cells take it).
    void setPageColour(const QColor &colour);
    // The speaker at rest and pressed, and the menu icon (\Bitmap\Read_0.gif, Read_1.gif,
    // WordAdd.gif); without them the icons are drawn as text.
    void setPictures(const QPixmap &read, const QPixmap &readPressed, const QPixmap &add);

    // NewWordListView
    void setRows(const QList<NewWordRow> &rows) override;
    void applyStyle(int style) override;
    void setOpen(bool open) override;

    int rowCount() const { return int(m_rows.size()); }
    // The controls of row i (1..rowCount) and the header, for the control map and tests.
    QLabel *englishLabel(int i) const;
    QLabel *pronLabel(int i) const;
    QLabel *chineseLabel(int i) const;
    QWidget *englishArea(int i) const;
    QWidget *chineseArea(int i) const;
    QLabel *readImage(int i) const;
    QLabel *addImage(int i) const;
    QWidget *resetPanel() const { return m_resetPanel; }
    QLabel *resetButton() const { return m_reset; }
    // The badges beside the clicked row: level (Picture7(61): IconImage(67), Label1(270)),
    // exam list (Picture7(67): Label1(275)) and study count (Picture7(71)).
    QWidget *levelBadge() const { return m_levelBadge; }
    QLabel *levelStars() const { return m_levelStars; }
    QLabel *levelText() const { return m_levelText; }
    QWidget *tagBadge() const { return m_tagBadge; }
    QLabel *tagText() const { return m_tagText; }
    QWidget *countBadge() const { return m_countBadge; }
    bool isCellHidden(int i, int column) const override;
    void setCellHidden(int i, int column, bool hidden) override;
    int style() const { return m_style; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct Row
    {
        QLabel *english = nullptr, *pron = nullptr, *chinese = nullptr;
        QLabel *read = nullptr, *add = nullptr;
        QWidget *englishArea = nullptr, *chineseArea = nullptr;
        QFrame *line = nullptr;
        bool hidden[3] = {false, false, false};
    };
    int px(double twips) const;
    void paintCell(Row &row, int column);
    void layoutHeader();
    int rowOf(QObject *o, Area *area) const;

    Handlers m_handlers;
    QList<Row> m_rows;
    double m_r = 1;
    int m_style = 0;
    QColor m_page = Qt::white;
    QLabel *m_band = nullptr, *m_titleWord = nullptr, *m_titlePron = nullptr, *m_titleMeaning = nullptr;
    QFrame *m_headerLine = nullptr;
    QWidget *m_resetPanel = nullptr;
    QLabel *m_reset = nullptr;
    QFrame *m_levelBadge = nullptr, *m_tagBadge = nullptr, *m_countBadge = nullptr;
    QLabel *m_levelStars = nullptr, *m_levelText = nullptr, *m_tagText = nullptr;
    int m_hoverRow = 0;
    QPixmap m_read, m_readPressed, m_add;
};
