#pragma once

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The word card: a frameless tool window above the program's windows. The main window
// fills and lays it out through its controls, registered by the names the layout uses
// ("WordPictureForm.Label5(3)"); the card's own handlers tell the dictionary through the
// signals below and keep its tips and dragging to itself. Lengths are twips.
class WordPictureForm final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WordPictureForm)

public:
    explicit WordPictureForm(QWidget *parent = nullptr);
    ~WordPictureForm() override;

    // The display ratio (Form1.DpiRatio) that twips are converted with.
    void setRatio(std::function<double()> ratio) { m_ratio = std::move(ratio); }
    double r() const;
    // The texts of the level tips: 0 the headword, 1..3 the related rows (Form1.Label7).
    void setLevelTexts(std::function<QString(int)> texts) { m_levelTexts = std::move(texts); }

    // Every control by its name without the window prefix ("Label1(89)", "Text1(6)").
    const QHash<QString, QWidget *> &controls() const { return m_controls; }
    QWidget *control(const QString &name) const { return m_controls.value(name); }
    // Meaning character i (0 is the template); created on demand from the template.
    QLabel *meaningLabel(int i, bool create = false);
    int meaningLabelCount() const { return int(m_chars.size()) - 1; }

    QLabel *headLabel() const { return m_head; }
    QLabel *pronLabel() const { return m_pron; }
    QLabel *meaningTextLabel() const { return m_meaning; }
    QLabel *rowWord(int k) const { return m_rowWord[k - 1]; }
    QLabel *rowPron(int k) const { return m_rowPron[k - 1]; }
    QLabel *rowMeaning(int k) const { return m_rowMeaning[k - 1]; }
    QLineEdit *pronBox() const { return m_editPron; }
    QLineEdit *headBox() const { return m_editHead; }
    QPlainTextEdit *meaningBox() const { return m_editMeaning; }
    QWidget *background() const { return m_picture; }

    // The pictures of the sound icons and the mastered icon, from the program's \Bitmap\.
    void loadPictures(const std::function<QString(const QString &)> &bitmapFile);

    // The phonetic as stored (digits of the phonetic coding included); the label shows it
    // drawn through the phonetic table.
    QString pronText() const { return m_pronRaw; }
    void setPronText(const QString &stored);
    void setRowPron(int k, const QString &stored);

    // Keeps the card inside the work area of the screen it is on.
    void keepInside();

    // Handlers that tests and the dictionary reach by name, as a press would.
    void keypadKey(int index); // Label1(209)..(218)

signals:
    void rowPressed(int row, bool leftAlone);
    // onIcon: the release was on the row's sound icon (article first, then the sound).
    void rowReleased(int row, bool onIcon);
    void headPressed(bool leftAlone);
    void headReleased();
    void morePressed(bool leftAlone);
    void moreReleased();
    // A click on the headword area or the more-icon: the word menu.
    void menuClicked();
    void starClicked();
    void tagReleased(const QString &tag);
    void formNoteReleased();
    void meaningClicked();
    void pronClicked();
    void masteredReleased();
    // The pointer moved over the background: a pending hide is cancelled.
    void backgroundMoved();
    // An edit box lost the focus: 4 phonetic, 5 headword, 6 meaning.
    void editFinished(int box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    template <typename W> W *add(const QString &name, W *w, QWidget *parent);
    QLabel *label(const QString &name, QWidget *parent, const QString &text, const QString &font, double size,
                  unsigned colour, bool bold = false);
    QLabel *image(const QString &name, QWidget *parent, const QString &picture);
    QWidget *box(const QString &name, QWidget *parent, bool border);
    void placeTw(QWidget *w, double left, double top, double width, double height);
    QPoint twipsPoint(const QPoint &px) const;
    void dragPress(const QPoint &windowPx);
    void dragMove(QMouseEvent *event);
    void hideTips();
    void levelTip(int k);
    void listTip();
    int rowOf(QObject *o, bool *onIcon) const;

    std::function<double()> m_ratio;
    std::function<QString(int)> m_levelTexts;
    QHash<QString, QWidget *> m_controls;
    QHash<QObject *, QString> m_names;
    QList<QLabel *> m_chars;
    QWidget *m_picture = nullptr;
    QFrame *m_shape = nullptr;
    QLabel *m_head = nullptr, *m_pron = nullptr, *m_meaning = nullptr;
    QLabel *m_hit = nullptr, *m_more = nullptr;
    QLabel *m_star[4] = {};
    QLabel *m_tag = nullptr;
    QLabel *m_rowWord[3] = {}, *m_rowIcon[3] = {}, *m_rowPron[3] = {}, *m_rowMeaning[3] = {};
    QWidget *m_levelTip = nullptr, *m_listTip = nullptr, *m_masteredTip = nullptr;
    QLabel *m_levelTipText = nullptr, *m_listTipText = nullptr;
    QLineEdit *m_editPron = nullptr, *m_editHead = nullptr;
    QPlainTextEdit *m_editMeaning = nullptr;
    QLabel *m_mastered = nullptr;
    QString m_pronRaw;
    QPoint m_drag; // DragX, DragY (pixels of the window)
    bool m_levelTipOn = false;
    bool m_sortTipOn = false;
    bool m_keeping = false;
};
