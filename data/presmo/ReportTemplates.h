#pragma once
// The report templates of the compression program, made from one description
// of the shape families: the same title block, design data, slenderness and
// resistance parts in every template, with each family's properties,
// classification, torsional part and sketch.
#include <QString>

#include <vector>

namespace presmo {

// The section a template's picture shows.
enum class Sketch {
    IShape,
    SShape,
    ReducedFlange,
    RectangularHollow,
    SquareHollow,
    Round,
    Channel,
    ChannelsBackToBack,
    ChannelsToeToToe,
    Angle,
    LongLegsBackToBack,
    ShortLegsBackToBack,
    Tee,
    WeldedTee,
    Generic,
};

struct ReportTemplate {
    QString fileName;  // "CRPT_W.HTM"
    QString picture;   // relative to the program folder, "pics/crpt_w.jpg"
    Sketch sketch = Sketch::Generic;
    QString text;  // HTML, 7-bit characters only
};

std::vector<ReportTemplate> reportTemplates();

}  // namespace presmo
