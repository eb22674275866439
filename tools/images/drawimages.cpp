// Renders the interface pictures of data/Bitmap/ from their SVG sources in this folder:
// JPEG and BMP through Qt, GIF through the small writer below (Qt reads GIF but cannot write it).
//   drawimages <source folder> <output folder>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// A GIF of up to 255 colours plus one transparent index. The LZW stream never grows past
// 9-bit codes: a clear code follows every 254 literal codes, which every reader accepts.
bool writeGif(const QImage &source, const QString &file)
{
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> palette;
    QHash<QRgb, int> index;
    QByteArray pixels;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb c = img.pixel(x, y);
            if (qAlpha(c) < 128) {
                pixels.append(char(255));
                continue;
            }
            c = qRgb(qRed(c) / 51 * 51, qGreen(c) / 51 * 51, qBlue(c) / 51 * 51) ;
            if (palette.size() < 255 && !index.contains(c)) {
                index.insert(c, int(palette.size()));
                palette << c;
            }
            pixels.append(char(index.value(c, 0)));
        }
    QByteArray out("GIF89a");
    auto u16 = [&](int v) { out.append(char(v & 0xff)).append(char(v >> 8)); };
    u16(img.width());
    u16(img.height());
    out.append(char(0xF7)).append(char(0)).append(char(0));  // 256-entry global table
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(255, 255, 255);
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    out.append("\x21\xF9\x04\x01\x00\x00\xFF\x00", 8);  // transparent index 255
    out.append(char(0x2C));
    u16(0); u16(0); u16(img.width()); u16(img.height());
    out.append(char(0));
    out.append(char(8));  // minimum code size
    QByteArray data;
    quint32 bits = 0;
    int nbits = 0;
    auto emit9 = [&](int code) {
        bits |= quint32(code) << nbits;
        nbits += 9;
        while (nbits >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            nbits -= 8;
        }
    };
    emit9(256);
    int run = 0;
    for (char p : pixels) {
        emit9(uchar(p));
        if (++run == 254) {
            emit9(256);
            run = 0;
        }
    }
    emit9(257);
    if (nbits > 0)
        data.append(char(bits & 0xff));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size())).append(block);
    }
    out.append(char(0)).append(char(0x3B));
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(out) == out.size();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: drawimages <sources> <output>\n");
        return 2;
    }
    const QDir src(QString::fromLocal8Bit(argv[1])), dst(QString::fromLocal8Bit(argv[2]));
    int failures = 0;
    for (const QString &name : src.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name)) {
        // "check_0.jpg.svg" becomes "check_0.jpg".
        const QString target = name.chopped(4);
        QSvgRenderer svg(src.filePath(name));
        if (!svg.isValid()) {
            ++failures;
            continue;
        }
        QImage img(svg.defaultSize(), QImage::Format_ARGB32);
        const bool jpeg = target.endsWith(QLatin1String(".jpg"));
        const bool bmp = target.endsWith(QLatin1String(".bmp"));
        img.fill(jpeg || bmp ? Qt::white : Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        p.end();
        const QString out = dst.filePath(target);
        const QImage opaque = img.convertToFormat(QImage::Format_RGB32);
        const bool ok = jpeg ? opaque.save(out, "JPEG", 95) : bmp ? opaque.save(out, "BMP") : writeGif(img, out);
        if (!ok)
            ++failures;
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(out));
    }
    return failures ? 1 : 0;
}
