#pragma once
// The properties of one section as the compression rules read them, in the
// shape tables' millimetre units (mm, mm², mm⁴, mm⁶).

namespace compression {

struct SectionProperties {
    double A = 0;   // gross area
    double d = 0;   // depth (outside diameter of a pipe)
    double b = 0;   // flange width
    double t = 0;   // flange or wall thickness
    double w = 0;   // web thickness
    double BT = 0;  // b/t as the table stores it (Depth / t for a pipe)
    double HW = 0;  // h/w as the table stores it (Depth / t for a pipe)
    double rx = 0;  // radii of gyration about the geometric axes
    double ry = 0;
    double J = 0;   // St. Venant torsion constant
    double Cw = 0;  // warping constant
    double X = 0;   // centroid distances
    double Y = 0;
    double xo = 0;  // shear centre relative to the centroid
    double yo = 0;
    // Principal-axis radii of a single angle, rxPrime the larger; read only
    // for single-angle tables.
    double rxPrime = 0;
    double ryPrime = 0;
    double b1 = 0;  // second flange width of a WRF section
};

}  // namespace compression
