// Writes the shape browser's property-report templates, one per family group
// ("W_RPT.HTM" ... and "_RPT.HTM" for the codes without a group of their
// own), and the section sketch each one shows, into the folder given.
// Every template comes from the one page below; a family lists the rows it
// has tags for.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

// One property row: the caption shown, the tag the shape browser replaces with the section's
// value, and the unit written as HTML text.
struct Row {
    const char* caption;
    const char* tag;
    const char* unit;
};

// This array sets the row order of every template. templateText walks it and keeps only the rows
// whose tag the family lists, so the order of a family's own list has no effect, and a listed tag
// with no row here is never shown.
const Row kRows[] = {
    {"Depth, d", "{d}", "mm"},
    {"Width, b", "{b}", "mm"},
    {"Second flange width, b1", "{b1}", "mm"},
    {"Flange or wall thickness, t", "{t}", "mm"},
    {"Web thickness, w", "{w}", "mm"},
    {"Gap between members, g", "{g}", "mm"},
    {"Area, A", "{A}", "mm&sup2;"},
    {"Radius of gyration, rx", "{rx}", "mm"},
    {"Radius of gyration, ry", "{ry}", "mm"},
    {"Moment of inertia, Ix", "{Ix}", "mm<SUP>4</SUP>"},
    {"Elastic modulus, Sx", "{Sx}", "mm&sup3;"},
    {"Elastic modulus (second flange), Sx2", "{Sx2}", "mm&sup3;"},
    {"Plastic modulus, Zx", "{Zx}", "mm&sup3;"},
    {"Moment of inertia, Iy", "{Iy}", "mm<SUP>4</SUP>"},
    {"Elastic modulus, Sy", "{Sy}", "mm&sup3;"},
    {"Plastic modulus, Zy", "{Zy}", "mm&sup3;"},
    {"Torsion constant, J", "{J}", "mm<SUP>4</SUP>"},
    {"Warping constant, Cw", "{Cw}", "mm<SUP>6</SUP>"},
    {"Centroid, x", "{x}", "mm"},
    {"Centroid, y", "{y}", "mm"},
    {"Shear centre, xo", "{xo}", "mm"},
    {"Shear centre, yo", "{yo}", "mm"},
};

// Picks the outline drawSketch paints for a family; Blank leaves the white canvas unchanged.
enum class Sketch {
    I,
    Tee,
    Channel,
    Angle,
    Rectangle,
    Square,
    Round,
    DoubleAngle,
    ChannelsBackToBack,
    ChannelsToeToToe,
    Blank
};

// group names both the template file ("W" gives "W_RPT.HTM") and, through pictureName, the sketch
// file.
struct Family {
    const char* group;  // file name before "_RPT.HTM"
    Sketch sketch;
    QStringList tags;  // the rows shown
};

const QStringList kI{"{d}",  "{b}",  "{t}",  "{w}",  "{A}",  "{rx}", "{ry}", "{Ix}",
                     "{Sx}", "{Zx}", "{Iy}", "{Sy}", "{Zy}", "{J}",  "{Cw}"};
const QStringList kTee{"{d}",  "{b}",  "{t}",  "{w}",  "{A}", "{rx}", "{ry}", "{Ix}", "{Sx}",
                       "{Zx}", "{Iy}", "{Sy}", "{Zy}", "{J}", "{Cw}", "{y}",  "{yo}"};
const QStringList kChannel{"{d}",  "{b}",  "{t}",  "{w}",  "{A}", "{rx}", "{ry}", "{Ix}", "{Sx}",
                           "{Zx}", "{Iy}", "{Sy}", "{Zy}", "{J}", "{Cw}", "{x}",  "{xo}"};
const QStringList kAngle{"{d}",  "{b}",  "{t}",  "{A}", "{rx}", "{ry}", "{Ix}", "{Sx}", "{Zx}",
                         "{Iy}", "{Sy}", "{Zy}", "{J}", "{Cw}", "{x}",  "{y}",  "{xo}", "{yo}"};
// The double-angle list adds the gap {g} and has no web thickness {w}.
const QStringList kDoubleAngle{"{d}",  "{b}",  "{t}",  "{g}",  "{A}", "{rx}", "{ry}", "{Ix}", "{Sx}",
                               "{Zx}", "{Iy}", "{Sy}", "{Zy}", "{J}", "{Cw}", "{y}",  "{yo}"};
const QStringList kDoubleChannel{"{d}",  "{b}",  "{t}",  "{w}",  "{g}",  "{A}",  "{rx}", "{ry}",
                                 "{Ix}", "{Sx}", "{Zx}", "{Iy}", "{Sy}", "{Zy}", "{J}",  "{Cw}"};
// Hollow sections have no web-thickness row and no warping-constant row.
const QStringList kHollow{"{d}",  "{b}",  "{t}",  "{A}",  "{rx}", "{ry}", "{Ix}",
                          "{Sx}", "{Zx}", "{Iy}", "{Sy}", "{Zy}", "{J}"};
// Round sections show a single radius of gyration and no y-axis rows.
const QStringList kRound{"{d}", "{t}", "{A}", "{rx}", "{Ix}", "{Sx}", "{Zx}", "{J}"};
const QStringList kWrf{"{d}",  "{b}",   "{b1}", "{t}",  "{w}",  "{A}",  "{rx}", "{ry}", "{Ix}",
                       "{Sx}", "{Sx2}", "{Zx}", "{Iy}", "{Sy}", "{Zy}", "{J}",  "{Cw}", "{y}"};
// Holds the same tags as kI and serves the catch-all template with the empty group.
const QStringList kOther{"{d}",  "{b}",  "{t}",  "{w}",  "{A}",  "{rx}", "{ry}", "{Ix}",
                         "{Sx}", "{Zx}", "{Iy}", "{Sy}", "{Zy}", "{J}",  "{Cw}"};

// The list is built on the first call, inside main, after the file-scope tag lists above it
// already exist. Its last entry, with the empty group, writes "_RPT.HTM".
const std::vector<Family>& families() {
    static const std::vector<Family> all{
        {"W", Sketch::I, kI},
        {"WWF", Sketch::I, kI},
        {"S", Sketch::I, kI},
        {"WRF", Sketch::I, kWrf},
        {"HRE", Sketch::Rectangle, kHollow},
        {"HSQ", Sketch::Square, kHollow},
        {"RO", Sketch::Round, kRound},
        {"CTT", Sketch::ChannelsToeToToe, kDoubleChannel},
        {"CBB", Sketch::ChannelsBackToBack, kDoubleChannel},
        {"C", Sketch::Channel, kChannel},
        {"LE", Sketch::DoubleAngle, kDoubleAngle},
        {"LL", Sketch::DoubleAngle, kDoubleAngle},
        {"LS", Sketch::DoubleAngle, kDoubleAngle},
        {"WT", Sketch::Tee, kTee},
        {"WWT", Sketch::Tee, kTee},
        {"L", Sketch::Angle, kAngle},
        {"", Sketch::Blank, kOther},
    };
    return all;
}

// For example, group "HSQ" gives "HSQSECT.BMP"; the empty group gives "XSECT.BMP" rather than a
// bare "SECT.BMP".
QString pictureName(const Family& family) {
    return QStringLiteral("%1SECT.BMP")
        .arg(QString::fromLatin1(family.group).isEmpty() ? QStringLiteral("X") : QString::fromLatin1(family.group));
}

// The row lines are built first and then placed in the page. The two-argument arg fills %1 and %2
// in a single pass, so a '%' inside the rows is not substituted again. {sName} and {sType} are
// left for the browser to fill, as are the row tags.
QString templateText(const Family& family) {
    QString rows;
    for (const Row& row : kRows) {
        if (!family.tags.contains(QString::fromLatin1(row.tag))) continue;
        // The tag itself goes in the value cell; the browser replaces it with the number.
        rows += QStringLiteral("<TR><TD>%1</TD><TD ALIGN=\"RIGHT\">%2</TD><TD>%3</TD></TR>\n")
                    .arg(QString::fromLatin1(row.caption), QString::fromLatin1(row.tag), QString::fromLatin1(row.unit));
    }
    // The image path "PICS\…" points into the PICS folder that main creates beside the templates.
    return QStringLiteral(
               "<HTML>\n<HEAD><TITLE>{sName}</TITLE></HEAD>\n<BODY>\n"
               "<TABLE WIDTH=\"100%\"><TR><TD><B>&lt;COMPANY&gt;</B></TD><TD ALIGN=\"RIGHT\">&lt;DATE&gt; "
               "&lt;TIME&gt;</TD></TR>\n"
               "<TR><TD>&lt;PROJECT NAME&gt;</TD><TD ALIGN=\"RIGHT\">&lt;PROJECT AREA&gt;</TD></TR></TABLE>\n<HR>\n"
               "<H3>{sType}</H3>\n<H2>{sName}</H2>\n"
               "<TABLE><TR><TD VALIGN=\"TOP\"><IMG SRC=\"PICS\\%1\"></TD><TD VALIGN=\"TOP\">\n"
               "<TABLE BORDER=\"1\" CELLPADDING=\"4\">\n<TR><TH>Property</TH><TH>Value</TH><TH>Unit</TH></TR>\n%2"
               "</TABLE></TD></TR></TABLE>\n</BODY>\n</HTML>\n")
        .arg(pictureName(family), rows);
}

// Each sketch is drawn on the 160 x 160 canvas with a 2-pixel black outline and a grey fill.
void drawSketch(Sketch sketch, QPainter& p) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(200, 200, 200));
    switch (sketch) {
    case Sketch::I:
        // The flanges are 120 wide and 14 deep, at y 20 to 34 and 126 to 140. The web spans x 73
        // to 87, which centres it on x 80.
        p.drawRect(20, 20, 120, 14);
        p.drawRect(73, 34, 14, 92);
        p.drawRect(20, 126, 120, 14);
        break;
    case Sketch::Tee:
        p.drawRect(20, 20, 120, 14);
        p.drawRect(73, 34, 14, 106);
        break;
    case Sketch::Channel:
        p.drawRect(40, 20, 70, 14);
        p.drawRect(40, 34, 14, 92);
        p.drawRect(40, 126, 70, 14);
        break;
    case Sketch::Angle:
        p.drawRect(40, 20, 14, 120);
        p.drawRect(54, 126, 80, 14);
        break;
    case Sketch::DoubleAngle:
        // The vertical legs at x 66–78 and 84–96 leave a 6-pixel gap at the centre, and each
        // horizontal leg points outward.
        p.drawRect(66, 20, 12, 120);
        p.drawRect(20, 128, 46, 12);
        p.drawRect(84, 20, 12, 120);
        p.drawRect(96, 128, 46, 12);
        break;
    case Sketch::ChannelsBackToBack:  // webs together at the gap, flanges outward
        p.drawRect(20, 20, 50, 12);
        p.drawRect(58, 32, 12, 96);
        p.drawRect(20, 128, 50, 12);
        p.drawRect(90, 20, 50, 12);
        p.drawRect(90, 32, 12, 96);
        p.drawRect(90, 128, 50, 12);
        break;
    case Sketch::ChannelsToeToToe:  // webs outside, flange tips facing across the gap
        p.drawRect(20, 20, 50, 12);
        p.drawRect(20, 32, 12, 96);
        p.drawRect(20, 128, 50, 12);
        p.drawRect(90, 20, 50, 12);
        p.drawRect(128, 32, 12, 96);
        p.drawRect(90, 128, 50, 12);
        break;
    case Sketch::Rectangle:  // deeper than wide
        p.drawRect(30, 20, 100, 120);
        // The inner rectangle, filled white, leaves a 12-pixel wall on every side.
        p.setBrush(Qt::white);
        p.drawRect(42, 32, 76, 96);
        break;
    case Sketch::Square:  // depth and width equal
        p.drawRect(20, 20, 120, 120);
        p.setBrush(Qt::white);
        p.drawRect(32, 32, 96, 96);
        break;
    case Sketch::Round:
        p.drawEllipse(20, 20, 120, 120);
        p.setBrush(Qt::white);
        // An outer diameter of 120 and an inner diameter of 92 leave a 14-pixel wall.
        p.drawEllipse(34, 34, 92, 92);
        break;
    case Sketch::Blank:
        break;
    }
}

}  // namespace

// Writes each family's template and then its sketch. The first failed write returns 1 and leaves
// the files already written in place.
int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_shape_reports <program folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath also creates the program folder itself and succeeds if both folders already exist.
    if (!QDir().mkpath(folder + QStringLiteral("/PICS"))) return 1;
    for (const Family& family : families()) {
        QFile file(folder + QLatin1Char('/') + QString::fromLatin1(family.group) + QStringLiteral("_RPT.HTM"));
        // The page is written as Latin-1 text; the file closes when it goes out of scope at the
        // end of the pass.
        if (!file.open(QIODevice::WriteOnly) || file.write(templateText(family).toLatin1()) < 0) return 1;
        // Filled white, so the Blank sketch saves as a plain white picture.
        QImage image(160, 160, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawSketch(family.sketch, painter);
        // Painting is ended before the image is saved.
        painter.end();
        if (!image.save(folder + QStringLiteral("/PICS/") + pictureName(family), "BMP")) return 1;
    }
    return 0;
}
