/*
 * Unpacks the state's 17 section numbers into a steel::Section by fixed position, p[0] to A
 * through p[16] to Cw, the same order as the program's section columns.
 */
#include "beam_column/SectionValues.h"

namespace beam_column {

steel::Section sectionFromProperties(const std::array<double, 17>& p) {
    steel::Section s;
    s.A = p[0];
    s.rx = p[1];
    s.ry = p[2];
    s.d = p[3];
    s.b = p[4];
    s.t = p[5];
    s.w = p[6];
    s.bt = p[7];
    s.hw = p[8];
    s.Ix = p[9];
    s.Sx = p[10];
    s.Zx = p[11];
    s.Iy = p[12];
    s.Sy = p[13];
    s.Zy = p[14];
    s.J = p[15];
    s.Cw = p[16];
    return s;
}

}  // namespace beam_column
