// Draws the launcher's start picture and the glyphs of its five picture
// buttons into the folder given as the argument, at build time.
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The two colours shared by the start picture and the button glyphs: steel for lines and bands,
// light for the section fills.
const QColor steel(38, 70, 110);
const QColor light(222, 232, 244);

// An I-section in outline, centred on `centre`, `h` high.
void drawISection(QPainter& p, QPointF centre, double h) {
    // Flange width, flange thickness and web thickness are fixed fractions of the height: h = 120
    // gives b = 72, tf = 12 and tw = 8.4.
    const double b = h * 0.6, tf = h * 0.1, tw = h * 0.07;
    QPainterPath path;
    path.moveTo(-b / 2, -h / 2);
    path.lineTo(b / 2, -h / 2);
    path.lineTo(b / 2, -h / 2 + tf);
    path.lineTo(tw / 2, -h / 2 + tf);
    path.lineTo(tw / 2, h / 2 - tf);
    path.lineTo(b / 2, h / 2 - tf);
    path.lineTo(b / 2, h / 2);
    path.lineTo(-b / 2, h / 2);
    path.lineTo(-b / 2, h / 2 - tf);
    path.lineTo(-tw / 2, h / 2 - tf);
    path.lineTo(-tw / 2, -h / 2 + tf);
    path.lineTo(-b / 2, -h / 2 + tf);
    path.closeSubpath();
    // The path is built around the origin and moved by translate; save and restore keep that
    // translation from shifting later drawing.
    p.save();
    p.translate(centre);
    p.drawPath(path);
    p.restore();
}

QImage startPicture() {
    QImage image(615, 454, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The gradient spans the full 454 px height, but only the top 120 px are filled, so the band
    // runs from steel to only part of the way toward its lighter end.
    QLinearGradient band(0, 0, 0, 454);
    band.setColorAt(0, steel);
    band.setColorAt(1, steel.lighter(160));
    p.fillRect(0, 0, 615, 120, band);

    p.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"), 34, QFont::Bold);
    p.setFont(title);
    p.drawText(QRect(24, 18, 560, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("MERLIX 2002"));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    p.drawText(QRect(26, 74, 560, 28), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Design of steel members by limit states"));

    // A portal frame of I-sections: two columns and a beam.
    p.setPen(QPen(steel, 2));
    p.setBrush(light);
    // Two 18 px columns from y = 170 to 390 and a beam across their tops from x = 60 to 388.
    p.drawRect(QRectF(70, 170, 18, 220));
    p.drawRect(QRectF(360, 170, 18, 220));
    p.drawRect(QRectF(60, 152, 328, 18));
    p.setBrush(steel);
    // The loop runs for x = 60 and 370 only, drawing a base plate under each column.
    for (int x = 60; x <= 370; x += 310) p.drawRect(QRectF(x, 390, 38, 8));
    p.setBrush(light);
    drawISection(p, QPointF(224, 290), 120);

    p.setPen(steel);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 10, QFont::Bold));
    p.drawText(QRect(500, 150, 110, 24), Qt::AlignCenter, QStringLiteral("Start"));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    p.drawText(QRect(465, 438, 148, 16), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("www.example.org"));
    return image;
}

// The face of a launcher button.
QImage glyph() {
    // A transparent ARGB image keeps the rounded corners see-through; the 0.5 px offset puts the 1
    // px border on pixel centres so it stays sharp.
    QImage image(91, 28, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 28);
    fill.setColorAt(0, steel.lighter(150));
    fill.setColorAt(1, steel);
    p.setPen(QPen(steel.darker(130), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, 90, 27), 5, 5);
    // The launcher writes the caption over the glyph in one font for all buttons.
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_launcher_art <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath on the folder's path also creates any missing parent folders; failure returns 1
    // without a message.
    if (!QDir().mkpath(folder.path())) return 1;
    bool ok = startPicture().save(folder.filePath(QStringLiteral("start.png")));
    for (const char* button : {"btnMedia", "btnBeam", "btnColumn", "btnTarvoxen", "btnShape"})
        ok = glyph().save(folder.filePath(QString::fromLatin1(button) + ".png")) && ok;
    if (!ok) std::fprintf(stderr, "make_launcher_art: cannot write the pictures\n");
    return ok ? 0 : 1;
}
