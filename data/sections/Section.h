#pragma once
// One section as the shape tables hold it, in millimetre units: areas mm²,
// lengths mm, moduli mm³, moments of inertia and J mm⁴, Cw mm⁶. Which of the
// fields become columns depends on the family; the meaning of the dimensions
// per family:
//   I shapes, channels, tees: d depth, b flange width, t flange, w web
//   single angles: d long leg, b short leg, t = w leg thickness
//   double angles: d the legs back to back, b the outstanding leg of one angle
//   rectangular hollow sections: d the larger and b the smaller outside size,
//     t = w design wall thickness
//   round hollow sections and pipe: d = b outside diameter, t = w design wall
//   channel pairs: d, b, t, w of one channel
#include <QString>

namespace sections {

struct Section {
    QString designation;  // metric name, in the letter case of the name search
    QString imperial;     // the source's US name, in the letter case of the name search
    QString sourceLabel;  // the source's SI name (for pairs: of the single member)
    int sourceLine = 0;   // row of the source file

    double mass = 0;  // kg/m
    double area = 0;
    double d = 0, b = 0, t = 0, w = 0;
    double bt = 0, hw = 0;  // element slenderness ratios the classifiers read
    double Ix = 0, Sx = 0, Zx = 0, rx = 0;
    double Iy = 0, Sy = 0, Zy = 0, ry = 0;
    double J = 0, Cw = 0;
    double x = 0, y = 0;    // centroid from the back of the web or leg (channels, angles, tees)
    double xo = 0, yo = 0;  // shear centre from the centroid (magnitudes; single angles in principal axes)
    double rxPrincipal = 0, ryPrincipal = 0;  // single angles: major and minor principal radii

    double eo = 0;        // channels: shear centre from the web's outer face (source)
    double sourceRo = 0;  // the source's polar radius about the shear centre, 0 when none
};

}  // namespace sections
