/*
 * Builds the compression program's report templates as HTML text from one table of shape families.
 * families() gives each family its file and picture names, sketch, symmetry, classification rule,
 * section-class note flag and property rows. templateText() then joins fixed parts in reading
 * order: title block, heading, properties table, design data, classification, slenderness,
 * flexural buckling and torsional buckling. Values stay as brace tags such as {Cf}, and choices
 * stay as blocks written by block(); neither is filled here. reportTemplates() returns one
 * template per family, in table order.
 */
#include "ReportTemplates.h"

#include <QStringList>

namespace presmo {

namespace {

// Text pieces, written with HTML entities so the templates stay 7-bit.
const QString sqrtFy = QStringLiteral("&radic;F<SUB>y</SUB>");
// The two alternatives of every verdict() block, in the order OK then NOT OK.
const QString ok = QStringLiteral("<FONT COLOR=\"#008000\"><B>OK</B></FONT>");
const QString notOk = QStringLiteral("<FONT COLOR=\"#FF0000\"><B>NOT OK</B></FONT>");

// Writes a choice placeholder: the parameter name, then each alternative in its own braces, all
// inside one outer pair. For param "okParam" and groups {A, B} the result is "{okParam{A}{B}}".
// With no groups it is just "{okParam}". Alternatives keep the order given, so each caller fixes
// its own order of choices.
QString block(const QString& param, const QStringList& groups) {
    QString text = QLatin1Char('{') + param;
    for (const QString& group : groups) text += QLatin1Char('{') + group + QLatin1Char('}');
    return text + QLatin1Char('}');
}

// A pass/fail block whose first alternative is the green OK and whose second is the red NOT OK.
QString verdict(const QString& param) { return block(param, {ok, notOk}); }

// Chooses the body of the Classification paragraph in classification(), and also picks the angle
// variants in slenderness() and torsionalBuckling().
enum class Classes {
    IShape,  // web and flange in three bands
    RectangularWall,
    RoundWall,
    Channel,  // web in three bands, flange in the class 3 band
    Tee,
    DoubleAngle,  // both legs in the class 3 band
    Angle,
    None,
};

// Chooses the sentence torsionalBuckling() writes as the not-checked alternative.
enum class Symmetry { Doubly, Singly, Asymmetric, Unknown };

// One row of the properties table: label is the HTML shown, tag the brace placeholder printed in
// the value column, and unit the HTML after it.
struct Property {
    const char* label;
    const char* tag;
    const char* unit;
};

// One shape family, carrying everything templateText() and reportTemplates() need to build its
// entry.
struct Family {
    const char* fileName;
    const char* picture;
    Sketch sketch;
    const char* description;
    Symmetry symmetry;
    Classes classes;
    bool sectionClassNote;  // carries the block that explains a class 2 from class 1 elements
    // Rows of the properties table, in display order.
    std::vector<Property> properties;
};

// The property rows that families() combines into each family's list.
const Property area{"A", "{A}", "mm<SUP>2</SUP>"};
const Property depth{"d", "{d}", "mm"};
const Property width{"b", "{b}", "mm"};
const Property thickness{"t", "{t}", "mm"};
const Property web{"w", "{w}", "mm"};
const Property rx{"r<SUB>x</SUB>", "{rx}", "mm"};
const Property ry{"r<SUB>y</SUB>", "{ry}", "mm"};
const Property gap{"gap g", "{g}", "mm"};
const Property secondFlange{"b<SUB>1</SUB>", "{b1}", "mm"};

// The title block at the top of every template. Its &lt; and &gt; entities render as
// angle-bracketed field names rather than as tags.
QString header() {
    return QStringLiteral(
        "<TABLE WIDTH=\"100%\" BORDER=0>\n"
        "<TR><TD><B>&lt;COMPANY&gt;</B></TD><TD ALIGN=RIGHT>&lt;DATE&gt; &lt;TIME&gt;</TD></TR>\n"
        "<TR><TD>Project: &lt;PROJECT NAME&gt;</TD><TD ALIGN=RIGHT>Area: &lt;PROJECT AREA&gt;</TD></TR>\n"
        "<TR><TD>Designed by: &lt;AUTHOR&gt;</TD><TD ALIGN=RIGHT>Checked by: &lt;CHECKED&gt;</TD></TR>\n"
        "</TABLE>\n<HR>\n");
}

// Puts the picture beside a bordered table with one row per property, in list order. An empty list
// would leave only the heading row.
QString propertiesTable(const Family& family, const QString& picture) {
    QString rows;
    for (const Property& p : family.properties) {
        rows += QStringLiteral("<TR><TD>%1</TD><TD ALIGN=RIGHT>%2</TD><TD>%3</TD></TR>\n")
                    .arg(QLatin1String(p.label), QLatin1String(p.tag), QLatin1String(p.unit));
    }
    // Both markers are filled in a single arg() pass, so a marker-like sequence inside the picture
    // path is not rescanned as %2.
    return QStringLiteral(
               "<TABLE BORDER=0 CELLPADDING=2>\n"
               "<TR><TD VALIGN=TOP><IMG SRC=\"%1\" ALT=\"Section sketch\"></TD>\n"
               "<TD VALIGN=TOP>\n<TABLE BORDER=1 CELLPADDING=2>\n"
               "<TR><TH COLSPAN=3>Section properties</TH></TR>\n%2"
               "</TABLE>\n</TD></TR>\n</TABLE>\n")
        .arg(picture, rows);
}

// The same design-data table for every family. Only the note after n varies, as an nParam block
// with three alternatives.
QString designData() {
    return QStringLiteral(
               "<H3>Design data</H3>\n<TABLE BORDER=1 CELLPADDING=2>\n"
               "<TR><TD>C<SUB>f</SUB> = {Cf} kN</TD><TD>F<SUB>y</SUB> = {Fy} MPa</TD><TD>&phi; = {phi}</TD></TR>\n"
               "<TR><TD>K<SUB>x</SUB>L<SUB>x</SUB> = {KLx} mm</TD><TD>K<SUB>y</SUB>L<SUB>y</SUB> = {KLy} mm</TD>"
               "<TD>K<SUB>z</SUB>L<SUB>z</SUB> = {KLz} mm</TD></TR>\n"
               "<TR><TD>E = 200000 MPa</TD><TD>G = 77000 MPa</TD><TD>n = {n} %1</TD></TR>\n"
               "</TABLE>\n")
        .arg(block(QStringLiteral("nParam"),
                   {QStringLiteral("(hot-rolled, fabricated or cold-formed non-stress-relieved)"),
                    QStringLiteral("(welded, or hollow section of class H)"), QStringLiteral("(pipe)")}));
}

// Shared by the IShape and Channel cases, whose web limit depends on p.
const QString loadRatio =
    QStringLiteral("Axial load ratio p = 1000 C<SUB>f</SUB> / (A F<SUB>y</SUB>), at most 1.<BR>\n");

// A web line whose limit falls with the axial load ratio p. element is the name shown, such as
// "Web".
QString iShapeWeb(const char* element) {
    return QStringLiteral(
               "%1: h/w = {h/w}; class {wclass} limit {hwfact1} (1 &minus; {hwfact2} p) / %2 = {hwcmp}<BR>\n")
        .arg(QLatin1String(element), sqrtFy);
}

// The flange line used by the IShape and Tee cases.
QString bandedFlange() {
    return QStringLiteral("Flange: b/t = {b/t}; class {fclass} limit {btfact} / %1 = {btcmp}<BR>\n").arg(sqrtFy);
}

// Writes the Classification part in three steps: a body chosen by the family's rule, then the
// optional section-class note, then the class 4 block. Every case of the switch sets body, so each
// template has exactly one classification paragraph, ended with a full stop.
QString classification(const Family& family) {
    QString body;
    switch (family.classes) {
    case Classes::IShape:
        body = loadRatio + iShapeWeb("Web") + bandedFlange() + QStringLiteral("Section class {sclass}");
        break;
    case Classes::RectangularWall:
        body = QStringLiteral(
                   "Wall: (d &minus; 4t) / t = {b/t}; class {sclass} limit {btfact} / %1 = {btcmp}<BR>\n"
                   "Section class {sclass}")
                   .arg(sqrtFy);
        break;
    case Classes::RoundWall:
        // Round walls take a fixed class 3 limit divided by F_y itself rather than by its root, so
        // this text needs no arg() call.
        body = QStringLiteral(
            "Wall: d/t = {d/t}; class 3 limit 23000 / F<SUB>y</SUB> = {dtcmp}<BR>\n"
            "Section class {sclass} (classes 1 and 2 are not used in compression)");
        break;
    case Classes::Channel:
        // Channels share the I-shape's load-dependent web line but write their own flange line,
        // ending with the class 3 remark.
        body = loadRatio + iShapeWeb("Web") +
               QStringLiteral(
                   "Flange: b/t = {b/t}; class {fclass} limit {btfact} / %1 = {btcmp}<BR>\n"
                   "Section class {sclass} (a channel flange is rated against the class 3 limit only)")
                   .arg(sqrtFy);
        break;
    case Classes::Tee:
        // Tee stems use a single limit tag {hwfact} with no p term, unlike iShapeWeb().
        body = QStringLiteral("Stem: h/w = {h/w}; class {wclass} limit {hwfact} / %1 = {hwcmp}<BR>\n").arg(sqrtFy) +
               bandedFlange() + QStringLiteral("Section class {sclass}");
        break;
    case Classes::DoubleAngle:
        // QString::arg replaces every occurrence of the lowest marker, so the single arg() fills
        // both %1.
        body = QStringLiteral(
                   "Leg: h/w = {h/w}; class {wclass} limit {hwfact} / %1 = {hwcmp}<BR>\n"
                   "Leg: b/t = {b/t}; class {fclass} limit {btfact} / %1 = {btcmp}<BR>\n"
                   "Section class {sclass}")
                   .arg(sqrtFy);
        break;
    case Classes::Angle:
        body = QStringLiteral(
                   "Legs: b/t = {d/t}; class 3 limit {hwfact} / %1 = {hwcmp}<BR>\n"
                   "Section class {sclass}")
                   .arg(sqrtFy);
        break;
    case Classes::None:
        body = QStringLiteral("This family has no classification rule in the program.");
        break;
    }
    QString text = QStringLiteral("<H3>Classification</H3>\n<P>") + body + QStringLiteral(".</P>\n");
    // Only families flagged sectionClassNote get the ssParam block. Its first alternative states
    // the general rule and its second the all-class-1 case.
    if (family.sectionClassNote) {
        text += QStringLiteral("<P>%1</P>\n")
                    .arg(block(QStringLiteral("ssParam"),
                               {QStringLiteral("The section class is the larger of the element classes."),
                                QStringLiteral("Both elements are class 1; the section is taken as class 2.")}));
    }
    // Families without a classification rule get a sentence without the Cf and Fy tags, since no
    // element limit is checked for them.
    const QString slender =
        family.classes == Classes::None
            ? QStringLiteral(
                  "The section is treated as class 4 (slender elements) and lies outside this check: "
                  "the resistances below do not apply to it.")
            : QStringLiteral(
                  "An element exceeds its class 3 limit under C<SUB>f</SUB> = {Cf} kN and "
                  "F<SUB>y</SUB> = {Fy} MPa: the section is class 4 (slender elements) and lies "
                  "outside this check; the resistances below do not apply to it.");
    // In the c4Param block the first alternative is empty, so choosing it adds nothing. The second
    // alternative is the red slender-section warning.
    text += block(QStringLiteral("c4Param"),
                  {QString(), QStringLiteral("<P><FONT COLOR=\"#FF0000\"><B>Slender section.</B></FONT> ") + slender +
                                  QStringLiteral("</P>\n")});
    text += QLatin1Char('\n');
    return text;
}

// The governing KL/r phrase names only the two geometric ratios, except for single angles. Their
// phrase adds the two ratios about the minor principal axis, matching the extra lines angleTerm()
// prints.
QString slenderness(const Family& family) {
    QString governing = QStringLiteral("the larger");
    if (family.classes == Classes::Angle) {
        governing = QStringLiteral(
            "the largest of these and of K<SUB>x</SUB>L<SUB>x</SUB>/r<SUB>y'</SUB> and "
            "K<SUB>y</SUB>L<SUB>y</SUB>/r<SUB>y'</SUB> "
            "about the minor principal axis");
    }
    return QStringLiteral(
               "<H3>Slenderness</H3>\n"
               "<P>K<SUB>x</SUB>L<SUB>x</SUB>/r<SUB>x</SUB> = {KLrx}, K<SUB>y</SUB>L<SUB>y</SUB>/r<SUB>y</SUB> = "
               "{KLry}<BR>\n"
               "KL/r = {KLrmax} (%1) %2 200: %3</P>\n")
        .arg(governing, block(QStringLiteral("slParam"), {QStringLiteral("&le;"), QStringLiteral("&gt;")}),
             verdict(QStringLiteral("sokParam")));
}

// The same for every family: lambda, C_r, then an ltParam comparison sign and an okParam verdict.
QString flexuralBuckling() {
    return QStringLiteral(
               "<H3>Flexural buckling</H3>\n"
               "<P>&lambda; = (KL/r) &radic;(F<SUB>y</SUB> / (&pi;<SUP>2</SUP> E)) = {Lambda}<BR>\n"
               "C<SUB>r</SUB> = &phi; A F<SUB>y</SUB> (1 + &lambda;<SUP>2n</SUP>)<SUP>&minus;1/n</SUP> = {Cr} kN<BR>\n"
               "C<SUB>f</SUB> = {Cf} kN %1 C<SUB>r</SUB> = {Cr} kN: %2</P>\n")
        .arg(block(QStringLiteral("ltParam"), {QStringLiteral("&le;"), QStringLiteral("&gt;")}),
             verdict(QStringLiteral("okParam")));
}

// Closing lines shared by both torsional terms: lambda_e and C_re from the F_e each term derives,
// then the lteParam sign and okeParam verdict. It carries no heading or paragraph tags, because
// torsionalBuckling() wraps it.
QString torsionalResistance() {
    return QStringLiteral(
               "&lambda;<SUB>e</SUB> = &radic;(F<SUB>y</SUB> / F<SUB>e</SUB>) = {Lambdae}<BR>\n"
               "C<SUB>re</SUB> = &phi; A F<SUB>y</SUB> (1 + &lambda;<SUB>e</SUB><SUP>2n</SUP>)<SUP>&minus;1/n</SUP> = "
               "{Cre} kN<BR>\n"
               "C<SUB>f</SUB> = {Cf} kN %1 C<SUB>re</SUB> = {Cre} kN: %2")
        .arg(block(QStringLiteral("lteParam"), {QStringLiteral("&le;"), QStringLiteral("&gt;")}),
             verdict(QStringLiteral("okeParam")));
}

// Torsion constants and shear-centre offsets, the opening lines of both torsional terms.
const QString torsionConstants = QStringLiteral(
    "J = {J} mm<SUP>4</SUP>, C<SUB>w</SUB> = {Cw} mm<SUP>6</SUP><BR>\n"
    "Shear centre from the centroid: x<SUB>o</SUB> = {xo} mm, y<SUB>o</SUB> = {yo} mm<BR>\n");

// The torsional buckling stress F_ez, shared by both terms.
const QString torsionalStress = QStringLiteral(
    "F<SUB>ez</SUB> = (&pi;<SUP>2</SUP> E C<SUB>w</SUB> / (K<SUB>z</SUB>L<SUB>z</SUB>)<SUP>2</SUP> + G J) / "
    "(A r<SUB>o</SUB><SUP>2</SUP>) = {Fez} MPa<BR>\n");

// Torsional term for every family except single angles. It takes r_o^2 from the geometric radii
// r_x and r_y, then gives Omega, F_ey, F_ez, F_e in closed form and the shared resistance lines.
QString singlySymmetricTerm() {
    return torsionConstants +
           QStringLiteral(
               "r<SUB>o</SUB><SUP>2</SUP> = x<SUB>o</SUB><SUP>2</SUP> + y<SUB>o</SUB><SUP>2</SUP> + "
               "r<SUB>x</SUB><SUP>2</SUP> + "
               "r<SUB>y</SUB><SUP>2</SUP> = {rosqr} mm<SUP>2</SUP><BR>\n"
               "&Omega; = 1 &minus; (x<SUB>o</SUB><SUP>2</SUP> + y<SUB>o</SUB><SUP>2</SUP>) / "
               "r<SUB>o</SUB><SUP>2</SUP> = {beta}<BR>\n"
               "F<SUB>ey</SUB> = &pi;<SUP>2</SUP> E / (KL/r)<SUP>2</SUP> about the axis of symmetry = {Fey} "
               "MPa<BR>\n") +
           torsionalStress +
           QStringLiteral(
               "F<SUB>e</SUB> = (F<SUB>ey</SUB> + F<SUB>ez</SUB>) / (2 &Omega;) [1 &minus; &radic;(1 &minus; "
               "4 F<SUB>ey</SUB> F<SUB>ez</SUB> &Omega; / (F<SUB>ey</SUB> + F<SUB>ez</SUB>)<SUP>2</SUP>)] = {Fe} "
               "MPa<BR>\n") +
           torsionalResistance();
}

// Single-angle term. r_o^2 uses the principal-axis radii, and F_e is the smallest root of a cubic,
// shown through its coefficients, the trigonometric solution and the three roots F_1 to F_3.
QString angleTerm() {
    return torsionConstants +
           QStringLiteral(
               "Centroid: x = {x} mm, y = {y} mm<BR>\n"
               "Principal axes: r<SUB>x'</SUB> = {rxp} mm, r<SUB>y'</SUB> = {ryp} mm; "
               "K<SUB>x</SUB>L<SUB>x</SUB>/r<SUB>y'</SUB> = {KLrxy}, K<SUB>y</SUB>L<SUB>y</SUB>/r<SUB>y'</SUB> = "
               "{KLryp}<BR>\n"
               "r<SUB>o</SUB><SUP>2</SUP> = x<SUB>o</SUB><SUP>2</SUP> + y<SUB>o</SUB><SUP>2</SUP> + "
               "r<SUB>x'</SUB><SUP>2</SUP> + "
               "r<SUB>y'</SUB><SUP>2</SUP> = {rosqr} mm<SUP>2</SUP><BR>\n"
               "&Omega; = 1 &minus; (x<SUB>o</SUB><SUP>2</SUP> + y<SUB>o</SUB><SUP>2</SUP>) / "
               "r<SUB>o</SUB><SUP>2</SUP> = {beta}<BR>\n"
               "F<SUB>ex</SUB> = &pi;<SUP>2</SUP> E / (K<SUB>x</SUB>L<SUB>x</SUB>/r<SUB>x'</SUB>)<SUP>2</SUP> = {Fex} "
               "MPa<BR>\n"
               "F<SUB>ey</SUB> = &pi;<SUP>2</SUP> E / (K<SUB>y</SUB>L<SUB>y</SUB>/r<SUB>y'</SUB>)<SUP>2</SUP> = {Fey} "
               "MPa<BR>\n") +
           torsionalStress +
           QStringLiteral(
               "F<SUB>e</SUB> is the smallest root of (F<SUB>e</SUB> &minus; F<SUB>ex</SUB>)(F<SUB>e</SUB> &minus; "
               "F<SUB>ey</SUB>)"
               "(F<SUB>e</SUB> &minus; F<SUB>ez</SUB>) &minus; F<SUB>e</SUB><SUP>2</SUP> (F<SUB>e</SUB> &minus; "
               "F<SUB>ey</SUB>)"
               "(x<SUB>o</SUB>/r<SUB>o</SUB>)<SUP>2</SUP> &minus; F<SUB>e</SUB><SUP>2</SUP> (F<SUB>e</SUB> &minus; "
               "F<SUB>ex</SUB>)"
               "(y<SUB>o</SUB>/r<SUB>o</SUB>)<SUP>2</SUP> = 0, written F<SUB>e</SUB><SUP>3</SUP> + a<SUB>2</SUB> "
               "F<SUB>e</SUB><SUP>2</SUP> + "
               "a<SUB>1</SUB> F<SUB>e</SUB> + a<SUB>0</SUB> = 0:<BR>\n"
               "a<SUB>2</SUB> = {a2}, a<SUB>1</SUB> = {a1}, a<SUB>0</SUB> = {a0}<BR>\n"
               "q = (3 a<SUB>1</SUB> &minus; a<SUB>2</SUB><SUP>2</SUP>) / 9 = {fxm}, &minus;q = {fxmn}<BR>\n"
               "r = (9 a<SUB>2</SUB> a<SUB>1</SUB> &minus; 2 a<SUB>2</SUB><SUP>3</SUP> &minus; 27 a<SUB>0</SUB>) / 54 "
               "= {fxn}<BR>\n"
               "&theta; = arccos(r / &radic;((&minus;q)<SUP>3</SUP>)) = {theta} rad<BR>\n"
               "F<SUB>1</SUB> = 2 &radic;(&minus;q) cos(&theta;/3) &minus; a<SUB>2</SUB>/3 = {Fe1} MPa<BR>\n"
               "F<SUB>2</SUB> = 2 &radic;(&minus;q) cos(&theta;/3 + 2&pi;/3) &minus; a<SUB>2</SUB>/3 = {Fe2} MPa<BR>\n"
               "F<SUB>3</SUB> = 2 &radic;(&minus;q) cos(&theta;/3 + 4&pi;/3) &minus; a<SUB>2</SUB>/3 = {Fe3} MPa<BR>\n"
               "F<SUB>e</SUB> = the smallest root = {Fe} MPa<BR>\n") +
           torsionalResistance();
}

// Writes the torsional part as one ftParam block: first the not-checked sentence for the family's
// symmetry, then the worked term. Both alternatives are always written, so doubly symmetric
// families also carry the singly symmetric term as their second choice.
QString torsionalBuckling(const Family& family) {
    QString notChecked;
    switch (family.symmetry) {
    case Symmetry::Doubly:
        notChecked =
            QStringLiteral("Doubly symmetric section: flexural buckling governs; torsional buckling is not checked.");
        break;
    case Symmetry::Singly:
        notChecked = QStringLiteral(
            "Not checked: K<SUB>z</SUB>L<SUB>z</SUB> or the effective length about the axis of symmetry is 0.");
        break;
    case Symmetry::Asymmetric:
        notChecked = QStringLiteral(
            "Not checked: K<SUB>z</SUB>L<SUB>z</SUB>, K<SUB>x</SUB>L<SUB>x</SUB> or K<SUB>y</SUB>L<SUB>y</SUB> is 0.");
        break;
    case Symmetry::Unknown:
        notChecked = QStringLiteral(
            "Not checked for this section: it is doubly symmetric, or an effective length of the check is 0.");
        break;
    }
    // Only Classes::Angle selects the cubic term. Every other family, including the generic one,
    // gets singlySymmetricTerm().
    const QString term = family.classes == Classes::Angle ? angleTerm() : singlySymmetricTerm();
    return QStringLiteral("<H3>Torsional and flexural-torsional buckling</H3>\n<P>") +
           block(QStringLiteral("ftParam"), {notChecked, term}) + QStringLiteral("</P>\n");
}

// Joins the parts in reading order. {Section} stays a tag, while the description and picture path
// are inserted here as text.
QString templateText(const Family& family) {
    return QStringLiteral(
               "<HTML>\n<HEAD>\n<TITLE>Compression Member Design Report</TITLE>\n</HEAD>\n"
               "<BODY BGCOLOR=\"#FFFFFF\">\n") +
           header() +
           QStringLiteral("<H2>Compression Member Check: {Section}</H2>\n<P>%1.</P>\n\n")
               .arg(QLatin1String(family.description)) +
           propertiesTable(family, QLatin1String(family.picture)) + QLatin1Char('\n') + designData() +
           QLatin1Char('\n') + classification(family) + slenderness(family) + flexuralBuckling() +
           torsionalBuckling(family) + QStringLiteral("<HR>\n</BODY>\n</HTML>\n");
}

// The family table: 15 entries, each giving one template. common gives A, d, t, r_x, r_y, and
// with() places its rows between A, d and r_x, r_y; for example with({width, thickness}) gives A,
// d, b, t, r_x, r_y.
std::vector<Family> families() {
    const std::vector<Property> common{area, depth, thickness, rx, ry};
    const auto with = [&](std::initializer_list<Property> more) {
        std::vector<Property> list{area, depth};
        for (const Property& p : more) list.push_back(p);
        list.insert(list.end(), {rx, ry});
        return list;
    };
    return {
        {"CRPT_W.HTM", "pics/crpt_w.jpg", Sketch::IShape, "W, M, HP, WWF or SLB shape, doubly symmetric",
         Symmetry::Doubly, Classes::IShape, false, with({width, thickness, web})},
        {"CRPT_S.HTM", "pics/crpt_s.jpg", Sketch::SShape, "S shape (American standard beam), doubly symmetric",
         Symmetry::Doubly, Classes::IShape, false, with({width, thickness, web})},
        {"CRPT_WRF.HTM", "pics/crpt_wrf.jpg", Sketch::ReducedFlange,
         "Welded I-section with flanges of unequal width (WRF)", Symmetry::Singly, Classes::IShape, true,
         with({width, secondFlange, thickness, web})},
        {"CRPT_RE.HTM", "pics/crpt_re.jpg", Sketch::RectangularHollow, "Rectangular hollow section", Symmetry::Doubly,
         Classes::RectangularWall, false, with({width, thickness})},
        {"CRPT_SQ.HTM", "pics/crpt_sq.jpg", Sketch::SquareHollow, "Square hollow section", Symmetry::Doubly,
         Classes::RectangularWall, false, common},
        {"CRPT_RO.HTM", "pics/crpt_ro.jpg", Sketch::Round, "Round hollow section or pipe", Symmetry::Doubly,
         Classes::RoundWall, false, common},
        {"CRPT_C.HTM", "pics/crpt_c.jpg", Sketch::Channel, "C or MC channel, symmetric about the x-axis",
         Symmetry::Singly, Classes::Channel, true, with({width, thickness, web})},
        {"CRPT_CBB.HTM", "pics/crpt_cbb.jpg", Sketch::ChannelsBackToBack, "Two channels back to back", Symmetry::Doubly,
         Classes::Channel, false, with({width, thickness, web, gap})},
        {"CRPT_CTT.HTM", "pics/crpt_ctt.jpg", Sketch::ChannelsToeToToe, "Two channels toe to toe", Symmetry::Doubly,
         Classes::Channel, false, with({width, thickness, web, gap})},
        {"CRPT_L.HTM", "pics/crpt_l.jpg", Sketch::Angle, "Single angle, asymmetric", Symmetry::Asymmetric,
         Classes::Angle, false, with({width, thickness})},
        {"CRPT_LE.HTM", "pics/crpt_le.jpg", Sketch::LongLegsBackToBack,
         "Double angle with equal legs, or unequal legs with the long legs back to back", Symmetry::Singly,
         Classes::DoubleAngle, true, with({width, thickness, gap})},
        {"CRPT_LS.HTM", "pics/crpt_ls.jpg", Sketch::ShortLegsBackToBack,
         "Double angle with the short legs back to back", Symmetry::Singly, Classes::DoubleAngle, true,
         with({width, thickness, gap})},
        {"CRPT_WT.HTM", "pics/crpt_wt.jpg", Sketch::Tee, "Tee cut from a W, M or S shape, symmetric about the y-axis",
         Symmetry::Singly, Classes::Tee, true, with({width, thickness, web})},
        {"CRPT_WWT.HTM", "pics/crpt_wwt.jpg", Sketch::WeldedTee, "Welded tee, symmetric about the y-axis",
         Symmetry::Singly, Classes::Tee, true, with({width, thickness, web})},
        {"CRPT_GEN.HTM", "pics/crpt_gen.jpg", Sketch::Generic, "Section of a family without a report of its own",
         Symmetry::Unknown, Classes::None, false, common},
    };
}

}  // namespace

// One template per family, in families() order. File name and picture are converted from Latin-1,
// and the HTML comes from templateText().
std::vector<ReportTemplate> reportTemplates() {
    std::vector<ReportTemplate> templates;
    for (const Family& family : families()) {
        templates.push_back(
            {QLatin1String(family.fileName), QLatin1String(family.picture), family.sketch, templateText(family)});
    }
    return templates;
}

}  // namespace presmo
