#pragma once
// Section class 1 to 4 of a compression member from the width-to-thickness
// ratios of its elements. Class 4 (slender elements) keeps a section out of
// the candidates.
#include <array>
#include <string>

namespace compression {

struct ClassInput {
    std::string ShapeCode;  // family code, compared exactly
    double A = 0;           // mm²
    double BT = 0;          // the table's b/t
    double HW = 0;          // the table's h/w (wall ratio of HRE/HSQ/HRO, stem ratio of tees)
    double Depth = 0;       // outside diameter and wall of a pipe, mm
    double t = 0;
    double DesignCf = 0;  // kN
    double DesignFy = 0;  // MPa
};

// One element's ratio, the limits it was tested against, lowest class first,
// and its class. A ratio equal to a limit passes it.
struct ElementClass {
    bool rated = false;
    double ratio = 0;
    std::array<double, 3> limits{};
    int limitCount = 0;
    int firstClass = 0;  // class given by limits[0]; the limits give consecutive classes
    int elementClass = 0;
};

struct SectionClassResult {
    bool knownFamily = false;
    double p = 0;  // axial load ratio 1000 Cf / (A Fy), not limited to 1
    // The b/t element: flange, or the first leg of an angle. Not rated for
    // hollow sections.
    ElementClass flange;
    // The h/w element: web, tee stem, hollow-section wall, or the second leg
    // of an angle.
    ElementClass web;
    int sectionClass = 4;  // an unknown family code gets 4
};

// Throws fpmath::ArithmeticError on a floating-point fault (A = 0, Fy = 0, a
// pipe with t = 0).
SectionClassResult classifySection(const ClassInput& in);

}  // namespace compression
