// Writes the bending program's report templates and the section sketches
// they show. Every template comes from the pieces below, so the 36 files
// share one title block, one check table and one set of formulas and differ
// only by family, class and support.
// Usage: make_kurvat_reports <program folder>
#include "JpegWriter.h"
#include "bending/BendingReport.h"
#include "frame/SectionOutline.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// ---------------------------------------------------------------- sketches

constexpr int PictureSize = 180;
// Outline and Fill are shared by drawShape, so every sketch gets the same pen and brush.
const QColor Outline(0, 0, 96);
const QColor Fill(176, 196, 222);

// Draws dash-dot centre lines through (cx, cy) across the 180 px picture, keeping a 12 px margin
// left and right and 10 px top and bottom, then labels them x and y near their ends.
void drawAxes(QPainter& p, double cx, double cy) {
    p.setPen(QPen(Qt::darkRed, 1, Qt::DashDotLine));
    p.drawLine(QPointF(12, cy), QPointF(PictureSize - 12, cy));
    p.drawLine(QPointF(cx, 10), QPointF(cx, PictureSize - 10));
    p.setPen(Qt::darkRed);
    p.drawText(QPointF(PictureSize - 14, cy - 4), QStringLiteral("x"));
    p.drawText(QPointF(cx + 4, PictureSize - 8), QStringLiteral("y"));
}

// A dimension line with ticks at both ends and its letter beside the middle.
void drawDimension(QPainter& p, QPointF from, QPointF to, const QString& label, QPointF labelAt) {
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(from, to);
    // A line counts as vertical only when both x values are exactly equal; ticks are drawn across
    // the line, so they are horizontal for a vertical dimension and vertical for a horizontal one.
    const bool vertical = from.x() == to.x();
    for (const QPointF& end : {from, to}) {
        if (vertical)
            p.drawLine(end + QPointF(-4, 0), end + QPointF(4, 0));
        else
            p.drawLine(end + QPointF(0, -4), end + QPointF(0, 4));
    }
    p.drawText(labelAt, label);
}

void drawShape(QPainter& p, const QPainterPath& shape) {
    p.setPen(QPen(Outline, 2));
    p.setBrush(Fill);
    p.drawPath(shape);
}

// Wraps a single point list into frame::outlinePath, so each simple sketch is built from one
// polygon.
QPainterPath polygon(std::initializer_list<QPointF> points) { return frame::outlinePath({QPolygonF(points)}); }

// I-section; `taper` slopes the inner faces of the flanges (an S shape).
QImage drawI(bool taper) {
    QImage image(PictureSize, PictureSize, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // With taper the inner flange faces drop from 40 to 37 at the tips and rise to 43 at the web,
    // so the flange is 7 px thick at the tip and 13 px at the root.
    const double slope = taper ? 3 : 0;
    drawShape(p, polygon({{50, 30},
                          {130, 30},
                          {130, 40 - slope},
                          {96, 40 + slope},
                          {96, 140 - slope},
                          {130, 140 + slope},
                          {130, 150},
                          {50, 150},
                          {50, 140 + slope},
                          {84, 140 - slope},
                          {84, 40 + slope},
                          {50, 40 - slope}}));
    // The section spans 50–130 across and 30–150 down, so its centre, and the axes, sit at (90,
    // 90) in the middle of the picture.
    drawAxes(p, 90, 90);
    drawDimension(p, {30, 30}, {30, 150}, QStringLiteral("d"), {18, 94});
    drawDimension(p, {50, 16}, {130, 16}, QStringLiteral("b"), {118, 12});
    p.drawText(QPointF(136, 40), QStringLiteral("t"));
    p.drawText(QPointF(100, 118), QStringLiteral("w"));
    return image;
}

QImage drawRectangularHollow(double width, double height) {
    QImage image(PictureSize, PictureSize, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The outer rectangle is centred on (90, 90). The inner one is inset 9 px on every side, so
    // the wall is 9 px thick. In a QPainterPath's default odd-even fill the inner one becomes a
    // hole.
    const QRectF outer(90 - width / 2, 90 - height / 2, width, height);
    QPainterPath shape;
    shape.addRoundedRect(outer, 10, 10);
    shape.addRoundedRect(outer.adjusted(9, 9, -9, -9), 5, 5);
    drawShape(p, shape);
    drawAxes(p, 90, 90);
    // The depth dimension runs 16 px left of the outer face and the width dimension 10 px above
    // it, so both follow the tube's size: for 90 × 130 the tube spans 45–135 across and 25–155
    // down.
    drawDimension(p, {outer.left() - 16, outer.top()}, {outer.left() - 16, outer.bottom()}, QStringLiteral("d"),
                  {outer.left() - 28, 94});
    drawDimension(p, {outer.left(), outer.top() - 10}, {outer.right(), outer.top() - 10}, QStringLiteral("b"),
                  {outer.right() - 12, outer.top() - 14});
    p.drawText(QPointF(outer.right() + 4, outer.top() + 24), QStringLiteral("t"));
    return image;
}

QImage drawRound() {
    QImage image(PictureSize, PictureSize, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addEllipse(QPointF(90, 90), 60, 60);
    // Radii 60 and 51 give a 9 px wall; the inner circle is a hole under the default odd-even
    // fill.
    shape.addEllipse(QPointF(90, 90), 51, 51);
    drawShape(p, shape);
    drawAxes(p, 90, 90);
    drawDimension(p, {18, 30}, {18, 150}, QStringLiteral("D"), {6, 94});
    p.drawText(QPointF(140, 42), QStringLiteral("t"));
    return image;
}

// A channel with its web at `webX`, its flanges toward +1 (right) or -1.
QPainterPath channel(double webX, int opens, double top, double bottom, double width) {
    // Example: channel(60, 1, 30, 150, 60) puts the flange tips at x = 120 and the web's inner
    // face at x = 70, so the web and both flanges are 10 px thick.
    const double tip = webX + opens * width;
    const double inner = webX + opens * 10;
    return polygon({{webX, top},
                    {tip, top},
                    {tip, top + 10},
                    {inner, top + 10},
                    {inner, bottom - 10},
                    {tip, bottom - 10},
                    {tip, bottom},
                    {webX, bottom}});
}

QImage drawChannel() {
    QImage image(PictureSize, PictureSize, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Web at x = 60 with flanges reaching x = 120, between y = 30 and 150.
    drawShape(p, channel(60, 1, 30, 150, 60));
    // The shear centre lies behind the web, on the x-axis.
    drawAxes(p, 78, 90);
    p.setPen(QPen(Qt::darkGreen, 2));
    // The shear-centre mark at x = 44 and the x-axis at x = 78 are the two ends of the xo
    // dimension below.
    p.drawEllipse(QPointF(44, 90), 3, 3);
    p.drawText(QPointF(26, 84), QStringLiteral("SC"));
    drawDimension(p, {44, 100}, {78, 100}, QStringLiteral("xo"), {52, 114});
    drawDimension(p, {60, 16}, {120, 16}, QStringLiteral("b"), {112, 12});
    drawDimension(p, {140, 30}, {140, 150}, QStringLiteral("d"), {146, 94});
    p.drawText(QPointF(124, 44), QStringLiteral("t"));
    p.drawText(QPointF(74, 134), QStringLiteral("w"));
    return image;
}

// Two channels: back to back (webs facing across the gap) or toe to toe.
QImage drawChannelPair(bool backToBack) {
    QImage image(PictureSize, PictureSize, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    double gapFrom = 0;
    double gapTo = 0;
    if (backToBack) {
        // Back to back: the webs sit at x = 84 and 96 with flanges running out to 34 and 146, so
        // the gap dimension spans the 12 px between the webs.
        drawShape(p, channel(84, -1, 30, 150, 50));
        drawShape(p, channel(96, 1, 30, 150, 50));
        gapFrom = 84;
        gapTo = 96;
    } else {
        // Toe to toe: the webs sit at x = 30 and 150 and their 50 px flanges end at 80 and 100, so
        // the gap spans the 20 px between the tips.
        drawShape(p, channel(30, 1, 30, 150, 50));
        drawShape(p, channel(150, -1, 30, 150, 50));
        gapFrom = 80;
        gapTo = 100;
    }
    drawAxes(p, 90, 90);
    drawDimension(p, {gapFrom, 162}, {gapTo, 162}, QStringLiteral("g"), {gapFrom - 14, 166});
    drawDimension(p, {14, 30}, {14, 150}, QStringLiteral("d"), {2, 80});
    return image;
}

// --------------------------------------------------------------- templates

struct Family {
    QString part;         // the family part of the template names
    QString code;         // a shape code that selects it
    QString description;  // the kind of section, for the report's first line
    QString picture;      // JPEG under pics/, empty when the family has no sketch
    // Draws the family's sketch. main writes a picture only when this is set, so the generic
    // family, whose draw is empty, gets no JPEG.
    std::function<QImage()> draw;
    QString properties;      // rows of the property table above the common ones
    QString classification;  // the element classes, empty when the family has none
};

// Both fragments fill the two branches of each braced OK / NOT OK choice in the check table.
const QString Ok = QStringLiteral("<FONT COLOR=\"#008000\"><B>OK</B></FONT>");
const QString NotOk = QStringLiteral("<FONT COLOR=\"#FF0000\"><B>NOT OK</B></FONT>");

QString row(const QString& name, const QString& value) {
    // The two-argument arg fills %1 and %2 in one pass, so a percent sign inside `name` is not
    // substituted a second time.
    return QStringLiteral("<TR><TD>%1</TD><TD>%2</TD></TR>\n").arg(name, value);
}

QString classRow(const QString& element, const QString& ratio, const QString& limit, const QString& cls) {
    return QStringLiteral("<TR><TD>%1</TD><TD>%2</TD><TD>%3</TD><TD ALIGN=CENTER>%4</TD></TR>\n")
        .arg(element, ratio, limit, cls);
}

// Wraps the element rows in a four-column table with its header and follows it with the closing
// sentence as a paragraph.
QString classTable(const QString& rows, const QString& closing) {
    return QStringLiteral(
               "<H3>Classification</H3>\n<TABLE BORDER=1 CELLPADDING=2>\n"
               "<TR><TH>Element</TH><TH>Ratio</TH><TH>Limit of its class</TH><TH>Class</TH></TR>\n") +
           rows + QStringLiteral("</TABLE>\n<P>") + closing + QStringLiteral("</P>\n");
}

const QString RootFy = QStringLiteral("&radic;F<SUB>y</SUB>");

QString webRow() {
    // Braced names such as {h/w} and {wclass} are written into the template literally; only the
    // √Fy markup is joined in here.
    return classRow(QStringLiteral("Web"), QStringLiteral("h/w = {h/w}"),
                    QStringLiteral("{hwfact1} / ") + RootFy + QStringLiteral(" = {hwcmp}"), QStringLiteral("{wclass}"));
}

QString flangeRow() {
    return classRow(QStringLiteral("Flange"), QStringLiteral("b/t = {b/t}"),
                    QStringLiteral("{btfact} / ") + RootFy + QStringLiteral(" = {btcmp}"), QStringLiteral("{fclass}"));
}

const QString DepthRow = row(QStringLiteral("d"), QStringLiteral("{d} mm"));
const QString WidthRow = row(QStringLiteral("b"), QStringLiteral("{b} mm"));
const QString ThicknessRow = row(QStringLiteral("t"), QStringLiteral("{t} mm"));
const QString WebRow = row(QStringLiteral("w"), QStringLiteral("{w} mm"));
const QString ShearCentreRow =
    row(QStringLiteral("x<SUB>o</SUB> (shear centre to centroid)"), QStringLiteral("{xo} mm"));
const QString GapRow = row(QStringLiteral("g (gap)"), QStringLiteral("{g} mm"));

std::vector<Family> families() {
    // For I-shapes the closing sentence takes the section class as the larger of the web and
    // flange classes.
    const QString iClasses = classTable(
        webRow() + flangeRow(), QStringLiteral("Section class {sclass} (the larger of the web and flange classes)."));
    const QString channelClasses = classTable(
        webRow() + flangeRow(), QStringLiteral("Section class {sclass} (the larger of the web and flange classes; "
                                               "the flanges of channels reach class 3 at best)."));
    // Hollow sections have a single wall row. The ratio label and the divisor vary by family:
    // round pipes divide by Fy, and the rectangular tubes divide by √Fy.
    const auto wallClasses = [](const QString& ratio, const QString& divisor) {
        return classTable(classRow(QStringLiteral("Wall"), ratio + QStringLiteral(" = {b/t}"),
                                   QStringLiteral("{btfact} / ") + divisor + QStringLiteral(" = {btcmp}"),
                                   QStringLiteral("{sclass}")),
                          QStringLiteral("Section class {sclass}."));
    };
    const QString iRows = DepthRow + WidthRow + ThicknessRow + WebRow;
    // Nine families, each written for two section classes and two support cases, give the 36
    // templates. The last family, with an empty code, picture and classification, is the generic
    // one.
    return {
        {"W_", "W", "I-shaped section (W, M, HP, WWF or SLB)", "mw_sect.jpg", [] { return drawI(false); }, iRows,
         iClasses},
        {"S_", "S", "S-shape (tapered flanges)", "ms_sect.jpg", [] { return drawI(true); }, iRows, iClasses},
        {"RE_", "HRE", "Rectangular hollow section", "mre_sect.jpg", [] { return drawRectangularHollow(90, 130); },
         DepthRow + WidthRow + ThicknessRow, wallClasses(QStringLiteral("h/w"), RootFy)},
        {"SQ_", "HSQ", "Square hollow section", "msq_sect.jpg", [] { return drawRectangularHollow(120, 120); },
         DepthRow + ThicknessRow, wallClasses(QStringLiteral("h/w"), RootFy)},
        {"RO_", "PIPE", "Round hollow section or pipe", "mro_sect.jpg", drawRound,
         row(QStringLiteral("D"), QStringLiteral("{d} mm")) + ThicknessRow,
         wallClasses(QStringLiteral("D/t"), QStringLiteral("F<SUB>y</SUB>"))},
        {"C_", "C", "Channel (C or MC)", "mc_sect.jpg", drawChannel, iRows + ShearCentreRow, channelClasses},
        {"CB_", "CBB", "Two channels back to back", "mcb_sect.jpg", [] { return drawChannelPair(true); },
         iRows + ShearCentreRow + GapRow, channelClasses},
        {"CT_", "CTT", "Two channels toe to toe", "mct_sect.jpg", [] { return drawChannelPair(false); },
         iRows + ShearCentreRow + GapRow, channelClasses},
        {"", "", "Section", "", {}, DepthRow + ThicknessRow, ""},
    };
}

QString titleBlock() {
    // The angle brackets are escaped, so <COMPANY>, <DATE> and the other fields show as text in
    // the page instead of being read as HTML tags.
    return QStringLiteral(
        "<HTML>\n<HEAD>\n<TITLE>Bending Member Design Report</TITLE>\n</HEAD>\n<BODY BGCOLOR=\"#FFFFFF\">\n"
        "<TABLE WIDTH=\"100%\" BORDER=0>\n"
        "<TR><TD><B>&lt;COMPANY&gt;</B></TD><TD ALIGN=RIGHT>&lt;DATE&gt; &lt;TIME&gt;</TD></TR>\n"
        "<TR><TD>Project: &lt;PROJECT NAME&gt;</TD><TD ALIGN=RIGHT>Area: &lt;PROJECT AREA&gt;</TD></TR>\n"
        "<TR><TD>Designed by: &lt;AUTHOR&gt;</TD><TD ALIGN=RIGHT>Checked by: &lt;CHECKED&gt;</TD></TR>\n"
        "</TABLE>\n<HR>\n");
}

QString reportTemplate(const Family& family, bool plastic, bool supported) {
    // `plastic` selects the Z moduli and the plastic wording for class 1 or 2; otherwise the S
    // moduli and class 3 wording are used.
    const QString x = plastic ? QStringLiteral("Z") : QStringLiteral("S");
    QString t = titleBlock();
    t += QStringLiteral("<H2>Bending Member Check: {Section}</H2>\n<P>") + family.description +
         QStringLiteral(" in bending about both axes, checked with the ") +
         (plastic ? QStringLiteral("plastic section moduli (class 1 or 2), ")
                  : QStringLiteral("elastic section moduli (class 3), ")) +
         (supported ? QStringLiteral("laterally supported.")
                    : QStringLiteral("laterally unsupported over L = {L} mm.")) +
         QStringLiteral("</P>\n");
    // The braced choice has an empty first branch and the class-4 warning as its second, so the
    // warning text appears in every template unchanged.
    t += QStringLiteral(
        "{c4Param{}{<P><FONT COLOR=\"#FF0000\"><B>Slender section (class 4).</B> An element of this section "
        "exceeds its class 3 limit, so local buckling governs before the yield moment is reached. The section "
        "is outside this check: the values below use the elastic moduli with the class 3 limits and must not "
        "be relied on.</FONT></P>\n}}");

    t += QStringLiteral("<TABLE BORDER=0 CELLPADDING=2>\n<TR>");
    // Only families with a picture get an image cell, so the generic family's table starts
    // straight with the property table.
    if (!family.picture.isEmpty())
        t += QStringLiteral("<TD VALIGN=TOP><IMG SRC=\"pics/%1\" ALT=\"%2\"></TD>")
                 .arg(family.picture, family.description);
    t += QStringLiteral(
        "<TD VALIGN=TOP>\n<TABLE BORDER=1 CELLPADDING=2>\n<TR><TH COLSPAN=2>Section {Section}</TH></TR>\n");
    t += family.properties;
    // The rows after the family's own properties are common to all families: second moments,
    // moduli, J and Cw.
    t += row(QStringLiteral("I<SUB>x</SUB>, S<SUB>x</SUB>, Z<SUB>x</SUB>"),
             QStringLiteral("{Ix} mm<SUP>4</SUP>, {Sx} mm<SUP>3</SUP>, {Zx} mm<SUP>3</SUP>"));
    t += row(QStringLiteral("I<SUB>y</SUB>, S<SUB>y</SUB>, Z<SUB>y</SUB>"),
             QStringLiteral("{Iy} mm<SUP>4</SUP>, {Sy} mm<SUP>3</SUP>, {Zy} mm<SUP>3</SUP>"));
    t += row(QStringLiteral("J, C<SUB>w</SUB>"), QStringLiteral("{J} mm<SUP>4</SUP>, {Cw} mm<SUP>6</SUP>"));
    t += QStringLiteral("</TABLE>\n</TD></TR>\n</TABLE>\n");

    t += QStringLiteral(
        "<H3>Design data</H3>\n<TABLE BORDER=1 CELLPADDING=2>\n"
        "<TR><TD>M<SUB>fx</SUB> = {Mfx} kN m</TD><TD>M<SUB>fy</SUB> = {Mfy} kN m</TD><TD>F<SUB>y</SUB> = {Fy} "
        "MPa</TD></TR>\n");
    t += supported ? QStringLiteral("<TR><TD>L = {L} mm (laterally supported)</TD>")
                   : QStringLiteral("<TR><TD>L = {L} mm</TD>");
    t += supported ? QStringLiteral("<TD>&nbsp;</TD>") : QStringLiteral("<TD>&kappa; = {Kappa}</TD>");
    t += QStringLiteral(
        "<TD>&phi; = {phi}</TD></TR>\n"
        "<TR><TD COLSPAN=3>E = 200 000 MPa, G = 77 000 MPa</TD></TR>\n</TABLE>\n");

    // Families without element limits, which here means only the generic one, get a paragraph
    // pointing to the class found on the Select tab instead of a classification table.
    if (family.classification.isEmpty())
        t += QStringLiteral("<H3>Classification</H3>\n<P>No element limits are given for this family; the ") +
             (plastic ? QStringLiteral("plastic") : QStringLiteral("elastic")) +
             QStringLiteral(" section moduli are used as for the section class found on the Select tab.</P>\n");
    else
        t += family.classification;

    // Z F_y is the plastic moment, S F_y the yield moment: named for which it is.
    const QString m = plastic ? QStringLiteral("M<SUB>p</SUB>") : QStringLiteral("M<SUB>y</SUB>");
    // Whether `m` is Mp or My, the value placeholder stays {Mp}, and φ times the moment is {Mrx2}.
    t += QStringLiteral("<H3>Moment resistances</H3>\n<P>") + m + QStringLiteral(" = ") + x +
         QStringLiteral("<SUB>x</SUB> F<SUB>y</SUB>") +
         (plastic ? QStringLiteral(" (plastic moment)") : QStringLiteral(" (yield moment)")) +
         QStringLiteral(" = {Mp} kN m, &phi; ") + m + QStringLiteral(" = {Mrx2} kN m<BR>\n");
    // A supported member takes Mrx as φ times the full moment; otherwise the lateral-torsional
    // buckling formulas follow.
    if (supported) {
        t += QStringLiteral("Laterally supported (L = 0): M<SUB>rx</SUB> = &phi; ") + m +
             QStringLiteral(" = {Mrx} kN m<BR>\n");
    } else {
        t +=
            QStringLiteral(
                "&omega;<SUB>2</SUB> = 1.75 + 1.05 &kappa; + 0.3 &kappa;<SUP>2</SUP> &le; 2.5: &omega;<SUB>2</SUB> = "
                "{w2}<BR>\n"
                "M<SUB>u</SUB> = (&omega;<SUB>2</SUB> &pi; / L) &radic;((&pi; E / L)<SUP>2</SUP> I<SUB>y</SUB> "
                "C<SUB>w</SUB>"
                " + E I<SUB>y</SUB> G J) = {Mu} kN m, 0.67 %1 = {Mucmp} kN m<BR>\n"
                "{mParam{M<SUB>u</SUB> &gt; 0.67 %1: M<SUB>rx</SUB> = 1.15 &phi; %1 (1 &minus; 0.28 %1 / M<SUB>u</SUB>)"
                " = {Mrx1} kN m, not more than &phi; %1 = {Mrx2} kN m}"
                "{M<SUB>u</SUB> &le; 0.67 %1: elastic lateral-torsional buckling, M<SUB>rx</SUB> = &phi; "
                "M<SUB>u</SUB>}}<BR>\n"
                "M<SUB>rx</SUB> = {Mrx} kN m<BR>\n")
                .arg(m);
    }
    // The weak-axis resistance uses the same Z or S choice as the strong axis, with no buckling
    // reduction.
    t +=
        QStringLiteral("M<SUB>ry</SUB> = &phi; ") + x + QStringLiteral("<SUB>y</SUB> F<SUB>y</SUB> = {Mry} kN m</P>\n");

    t += QStringLiteral("<H3>Check</H3>\n<TABLE BORDER=1 CELLPADDING=2>\n");
    // Each check row holds two braced choices: xParam picks ≤ or > between the moments, and
    // xokParam picks OK or NOT OK.
    t += QStringLiteral(
             "<TR><TD>Strong axis</TD><TD>M<SUB>fx</SUB> = {Mfx} kN m {xParam{&le;}{&gt;}} M<SUB>rx</SUB> = "
             "{Mrx} kN m</TD><TD>M<SUB>fx</SUB> / M<SUB>rx</SUB> = {rMx}</TD><TD>{xokParam{") +
         Ok + QStringLiteral("}{") + NotOk + QStringLiteral("}}</TD></TR>\n");
    t += QStringLiteral(
             "<TR><TD>Weak axis</TD><TD>M<SUB>fy</SUB> = {Mfy} kN m {yParam{&le;}{&gt;}} M<SUB>ry</SUB> = "
             "{Mry} kN m</TD><TD>M<SUB>fy</SUB> / M<SUB>ry</SUB> = {rMy}</TD><TD>{yokParam{") +
         Ok + QStringLiteral("}{") + NotOk + QStringLiteral("}}</TD></TR>\n");
    // The biaxial row adds the two ratios and compares the sum with 1.
    t += QStringLiteral(
             "<TR><TD>Biaxial bending</TD><TD COLSPAN=2>M<SUB>fx</SUB> / M<SUB>rx</SUB> + M<SUB>fy</SUB> / "
             "M<SUB>ry</SUB> = {intChk} {iParam{&le; 1}{&gt; 1}}</TD><TD>{iokParam{") +
         Ok + QStringLiteral("}{") + NotOk + QStringLiteral("}}</TD></TR>\n</TABLE>\n");
    t += QStringLiteral("<P>The section passes when all three tests are OK.</P>\n<HR>\n</BODY>\n</HTML>\n");
    return t;
}

bool writeText(const QString& text, const QString& path) {
    QFile out(path);
    // The text is converted to Latin-1, so it has to stay within that set; the Greek letters and
    // symbols are written as HTML entities.
    const QByteArray bytes = text.toLatin1();
    // The short-circuit means a file that fails to open is never written, and a short write skips
    // the flush and returns false.
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_kurvat_reports <program folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath creates the program folder as well as pics inside it, so one call prepares both.
    if (!folder.mkpath(QStringLiteral("pics"))) {
        std::fprintf(stderr, "cannot make the pictures folder in %s\n", argv[1]);
        return 1;
    }
    for (const Family& family : families()) {
        // When draw is empty the && skips writing a picture entirely; otherwise any failed JPEG
        // stops the program with 1.
        if (family.draw &&
            !datagen::writeJpeg(family.draw(), folder.filePath(QStringLiteral("pics/") + family.picture))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(family.picture));
            return 1;
        }
        // Class 1 selects the plastic text and class 3 the elastic. L = 0 selects the supported
        // form, and 1.0 stands for any unsupported length. For example, the channel family with
        // class 3 and L = 1.0 gives the elastic, unsupported template under the name
        // bendingTemplateName returns.
        for (const int sectionClass : {1, 3})
            for (const double L : {0.0, 1.0}) {
                const QString name = bending::bendingTemplateName(family.code, sectionClass, L);
                if (!writeText(reportTemplate(family, sectionClass < 3, L == 0), folder.filePath(name))) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                    return 1;
                }
            }
    }
    return 0;
}
