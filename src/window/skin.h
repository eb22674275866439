#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QSvgRenderer;

// One picture of the frame skin, drawn from an SVG file of the program folder and stretched
// over the widget. A missing file leaves a flat fill of the skin's colour, so the frame
// still reads as a frame.
class SkinTile final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SkinTile)

public:
    SkinTile(const QString &svgFile, QWidget *parent);
    ~SkinTile() override;
    const QString &file() const { return m_file; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_file;
    std::unique_ptr<QSvgRenderer> m_svg;
};

// A control array of skin tiles whose element 0 is designed; further elements are copies
// of element 0 (same picture and size), created hidden on demand.
class TileArray final
{
public:
    TileArray(const QString &svgFile, QWidget *parent, const QRect &designPx);
    TileArray(const TileArray &) = delete;
    TileArray &operator=(const TileArray &) = delete;

    int count() const { return int(m_tiles.size()); }
    QWidget *element(int i) const;
    bool exists(int i) const { return element(i) != nullptr; }
    // Creates element i as a hidden copy of element 0; false when it exists already or
    // does not follow the last one.
    bool create(int i);
    // Destroys elements from..last.
    void destroyFrom(int from);
    // Called with every element as it is made (element 0 included).
    void setOnCreate(std::function<void(QWidget *)> onCreate);
    // Shows or hides every element.
    void setAllVisible(bool visible);

private:
    QString m_file;
    QPointer<QWidget> m_parent;
    std::vector<QPointer<SkinTile>> m_tiles;
    std::function<void(QWidget *)> m_onCreate;
};
