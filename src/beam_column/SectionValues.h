#pragma once
// The properties of one section as the rules read them, in mm-based units.
// Whoever reads the shape table has already resolved its column map: a table
// without plastic moduli carries Sx and Sy in Zx and Zy, and a missing J or Cw
// is 0.
#include <array>

namespace beam_column {

struct SectionValues {
    double A = 0;       // area, mm²
    double rx = 0;      // radii of gyration, mm
    double ry = 0;
    double d = 0;       // depth, mm (outside diameter D of a pipe)
    double b = 0;       // flange width, mm
    double t = 0;       // flange or wall thickness, mm
    double w = 0;       // web thickness, mm
    double bOverT = 0;  // flange ratio b/t
    double hOverW = 0;  // web ratio h/w; the wall ratio of hollow sections
    double Ix = 0;      // mm⁴
    double Sx = 0;      // elastic and plastic moduli, mm³
    double Zx = 0;
    double Iy = 0;
    double Sy = 0;
    double Zy = 0;
    double J = 0;       // St. Venant torsion constant, mm⁴
    double Cw = 0;      // warping constant, mm⁶
};

// The design state keeps a section as 17 numbers in the order A, rx, ry, d,
// b, t, w, b/t, h/w, Ix, Sx, Zx, Iy, Sy, Zy, J, Cw.
SectionValues sectionFromProperties(const std::array<double, 17>& properties);

}  // namespace beam_column
