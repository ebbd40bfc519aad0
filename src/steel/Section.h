#pragma once
// One section of a shape table as the design rules read it, in the tables'
// millimetre units (mm, mm², mm³, mm⁴, mm⁶). Whoever reads the table has
// already resolved its column map: a table without plastic moduli carries Sx
// and Sy in Zx and Zy, and a column the map marks "0" reads as 0.

namespace steel {

struct Section {
    double A = 0;   // gross area
    double rx = 0;  // radii of gyration about the geometric axes
    double ry = 0;
    double d = 0;   // depth (outside diameter of a pipe)
    double b = 0;   // flange width
    double t = 0;   // flange or wall thickness
    double w = 0;   // web thickness
    double bt = 0;  // b/t as the table stores it
    double hw = 0;  // h/w as the table stores it (wall ratio of hollow sections)
    double Ix = 0;
    double Sx = 0;  // elastic moduli
    double Zx = 0;  // plastic moduli
    double Iy = 0;
    double Sy = 0;
    double Zy = 0;
    double J = 0;        // St. Venant torsion constant
    double Cw = 0;       // warping constant
    double rxPrime = 0;  // principal-axis radii of a single angle, rxPrime the larger
    double ryPrime = 0;
    double b1 = 0;  // second flange width of a WRF section
    double X = 0;   // centroid distances
    double Y = 0;
    double xo = 0;  // shear centre relative to the centroid
    double yo = 0;
    double MemberGap = 0;  // gap between the two members of a double section, from the table title
};

}  // namespace steel
