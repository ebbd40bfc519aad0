#pragma once
// Sample sections of the curve and report tests, from the metric tables (mm
// units): stocky sections of class 3 or better at Fy = 350 MPa and Cf = 0.
// Shear-centre coordinates are measured from the centroid.
#include "steel/Section.h"

#include <cmath>

namespace compression::testing::sections {

inline steel::Section wideFlange() {  // W310x97
    steel::Section s;
    s.A = 12300;
    s.d = 308;
    s.b = 305;
    s.t = 15.4;
    s.w = 9.9;
    s.bt = 9.9;
    s.hw = 28.0;
    s.rx = 134;
    s.ry = 76.7;
    s.J = 907e3;
    s.Cw = 1550e9;
    return s;
}

inline steel::Section rectangularTube() {  // 200 x 100 x 8 hollow section
    steel::Section s;
    s.A = 5900;
    s.d = 200;
    s.b = 100;
    s.t = 8;
    s.bt = 8.5;
    s.hw = 21.0;
    s.rx = 78;
    s.ry = 60;
    return s;
}

inline steel::Section tee() {  // WT155x48.5
    steel::Section s;
    s.A = 6150;
    s.d = 155;
    s.b = 305;
    s.t = 15.4;
    s.w = 9.9;
    s.bt = 9.9;
    s.hw = 15.7;
    s.rx = 37.3;
    s.ry = 76.7;
    s.J = 454e3;
    s.Cw = 0.798e9;
    s.yo = 17.3;
    return s;
}

inline steel::Section angle() {  // L152x102x12.7 with legs of class 3
    steel::Section s;
    s.A = 3060;
    s.d = 152;
    s.b = 102;
    s.t = 12.7;
    s.bt = 10.0;
    s.hw = 8.0;
    s.rx = 48.5;
    s.ry = 29.0;
    s.ryPrime = 21.9;
    s.rxPrime = std::sqrt(48.5 * 48.5 + 29.0 * 29.0 - 21.9 * 21.9);
    s.J = 169e3;
    s.Cw = 0.226e9;
    s.X = 24.9;
    s.Y = 50.3;
    s.xo = 18.55;
    s.yo = 43.95;
    return s;
}

}  // namespace compression::testing::sections
