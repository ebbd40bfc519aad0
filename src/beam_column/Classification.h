#pragma once
// Section classes 1 to 4 from the width-to-thickness limits of each shape
// family: classes 1 and 2 may use plastic moduli, class 3 elastic moduli, and
// class 4 (slender elements) is left out of the candidate curves. Every limit
// lets a ratio equal to it pass; a ratio above the class 3 limit is class 4.
#include "steel/Section.h"

#include <string>
#include <string_view>

namespace beam_column {

enum class ClassKind { Axial = 1, Flexure = 2 };

struct ClassificationInput {
    std::string ShapeCode;  // family code of the shape table
    // Reads A, b/t and h/w (the wall ratio of HRE, HSQ and HRO), and d and t
    // of a pipe, whose ratio is d / t.
    steel::Section Section;
    double DesignCf = 0;  // factored compressive force, kN
    double DesignFy = 0;  // yield strength, MPa
};

struct SectionClasses {
    int AxialClass = 0;
    int FlexuralClass = 0;
};

// The class of one kind. Only circular hollow sections classify differently
// for the two kinds. CTT and CBB are class 4 whatever their ratios; so is a
// family code the program does not know, so such a section never gets plastic
// moduli and never becomes a candidate curve. Throws fpmath::ArithmeticError on bad data (A = 0 for an
// I-shape, t = 0 for a pipe, Fy = 0).
int sectionClass(const ClassificationInput& input, ClassKind kind);

// The flexural class kept for the selected section: a circular hollow
// section under compression (Cf > 0) is always taken as class 3.
int adjustedFlexuralClass(std::string_view shapeCode, int flexuralClass, double designCf);

// Both classes of the selected section, the flexural one adjusted.
SectionClasses classifySelectedSection(const ClassificationInput& input);

}  // namespace beam_column
