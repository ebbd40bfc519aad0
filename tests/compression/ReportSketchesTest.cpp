// Every section sketch of the compression reports is drawn from closed
// outlines, so the pen runs all round each part and the fill stays inside.
#include "ReportSketches.h"

#include <gtest/gtest.h>

#include <QPainterPath>

namespace {

// The parts of a path whose last point is not the point they started from.
int openParts(const QPainterPath& path) {
    int open = 0;
    QPointF start;
    QPointF last;
    bool inPart = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (inPart && last != start) ++open;
            start = last = e;
            inPart = true;
        } else {
            last = e;
        }
    }
    if (inPart && last != start) ++open;
    return open;
}

TEST(ReportSketches, EveryOutlineIsClosed) {
    const presmo::Sketch all[] = {
        presmo::Sketch::IShape,
        presmo::Sketch::SShape,
        presmo::Sketch::ReducedFlange,
        presmo::Sketch::RectangularHollow,
        presmo::Sketch::SquareHollow,
        presmo::Sketch::Round,
        presmo::Sketch::Channel,
        presmo::Sketch::ChannelsBackToBack,
        presmo::Sketch::ChannelsToeToToe,
        presmo::Sketch::Angle,
        presmo::Sketch::LongLegsBackToBack,
        presmo::Sketch::ShortLegsBackToBack,
        presmo::Sketch::Tee,
        presmo::Sketch::WeldedTee,
        presmo::Sketch::Generic,
    };
    for (presmo::Sketch sketch : all) {
        const QPainterPath path = presmo::sketchPath(sketch);
        EXPECT_FALSE(path.isEmpty()) << static_cast<int>(sketch);
        EXPECT_EQ(openParts(path), 0) << static_cast<int>(sketch);
    }
}

// The channel's web back, the edge from its last corner to its first, is
// part of the outline a pen strokes.
TEST(ReportSketches, TheChannelsWebBackIsStroked) {
    const QPainterPath path = presmo::sketchPath(presmo::Sketch::Channel);
    const QRectF box = path.boundingRect();
    QPainterPathStroker stroker;
    stroker.setWidth(2);
    const QPainterPath stroke = stroker.createStroke(path);
    EXPECT_TRUE(stroke.contains(QPointF(box.left(), box.center().y())));
}

}  // namespace
