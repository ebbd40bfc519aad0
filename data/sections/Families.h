#pragma once
// The single-shape families of the source, read into sections in mm units
// with the ratios and shear-centre coordinates the programs use:
//   flange b/t = bf / (2 tf) and web h/w = (d - 2 tf) / tw for I shapes;
//   b/t = bf / tf and h/w = (d - 2 tf) / tw for channels;
//   b/t = bf / (2 tf) and stem h/w = d / tw for tees;
//   b/t = long leg / t and h/w = short leg / t for angles;
//   rectangular hollow sections h/w = (max(B, H) - 4 t) / t, b/t = (min(B, H) - 4 t) / t,
//   round ones and pipe D / t in both, t the design wall thickness.
// Shear centre from the centroid (thin-walled): channels xo = x + eo; tees
// yo = y - tf/2; single angles in their principal axes, since the rules pair
// xo and yo with the principal radii (see principalShearCentre).
// Rows keep the order of the file. Every reader throws ImportError naming
// the row and column of a value it cannot read.
#include "sections/Section.h"
#include "sections/SourceTable.h"

#include <vector>

namespace sections {

std::vector<Section> readIShapes(const SourceTable& source, const QString& family);   // W, S, M, HP
std::vector<Section> readChannels(const SourceTable& source, const QString& family);  // C, MC
std::vector<Section> readTees(const SourceTable& source, const QString& family);      // WT, MT, ST
std::vector<Section> readAngles(const SourceTable& source);                           // L
std::vector<Section> readPipes(const SourceTable& source);                            // PIPE

// A single angle's shear centre from its centroid in the principal axes:
// xo along the major axis (that of rx'), yo along the minor one. u and v are
// the offsets in the leg axes, x - t/2 across the long leg and y - t/2 along
// it; the major axis lies at alpha from the short leg's direction, tilted
// toward the legs. Magnitudes; an equal-leg angle has yo = 0 exactly.
struct PrincipalOffset {
    double xo = 0;
    double yo = 0;
};
PrincipalOffset principalShearCentre(double u, double v, double tanAlpha);

struct HollowSections {
    std::vector<Section> square;
    std::vector<Section> rectangular;
    std::vector<Section> round;
};
HollowSections readHollowSections(const SourceTable& source);  // HSS

// How the two angles of a source double-angle row stand.
enum class AnglePair { EqualLegs, LongLegsBackToBack, ShortLegsBackToBack };

// A double angle as the source tabulates it, for checking the derived pairs.
struct SourceDoubleAngle {
    Section section;      // A, d, b, t, y, Ix, Sx, Zx, rx, Iy, Sy, Zy, ry, sourceRo
    QString singleLabel;  // SI name of the single angle, e.g. "L203X152X25.4"
    AnglePair pair = AnglePair::EqualLegs;
    double gap = 0;  // mm, from the US name's fraction of an inch
};
std::vector<SourceDoubleAngle> readSourceDoubleAngles(const SourceTable& source);

}  // namespace sections
