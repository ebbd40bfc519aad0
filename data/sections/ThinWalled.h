#pragma once
// Sectorial properties of an open thin-walled section drawn by its wall
// midlines: straight walls between points, each with a thickness. The walls
// must join all points into one tree (an open section without loops). A wall
// of thickness 0 carries no area but joins its ends, so that two members
// connected by packs warp as one section.
#include <vector>

namespace sections {

struct MidlinePoint {
    double x = 0, y = 0;
};

struct MidlineWall {
    int from = 0, to = 0;  // indices into the points
    double t = 0;
};

struct MidlineSection {
    std::vector<MidlinePoint> points;
    std::vector<MidlineWall> walls;
};

struct SectorialProperties {
    double area = 0;
    double cx = 0, cy = 0;           // centroid
    double Ix = 0, Iy = 0, Ixy = 0;  // about centroidal axes parallel to x and y
    double shearX = 0, shearY = 0;   // shear centre from the centroid
    double Cw = 0;                   // warping constant about the shear centre
};

// Throws ImportError when the walls do not form one tree over the points or
// the section has no area.
SectorialProperties sectorialProperties(const MidlineSection& section);

}  // namespace sections
