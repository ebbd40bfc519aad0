#pragma once
// Built-up members derived exactly from single shapes by parallel axes.
//
// Double angles stand with two legs back to back at a gap and the other legs
// outstanding at the bottom; channel pairs stand with their webs upright,
// either back to back at a gap or toe to toe at the gap d - 2 bf (so the pair
// is as wide as it is deep). Area, mass, J, and the moduli about the axis
// across the backs are twice the single's; the other axis by parallel axes,
// its plastic modulus 2 A e with e the distance of each member's centroid
// from the axis of symmetry, its elastic modulus I over the distance to the
// outermost fibre.
//
// Cw of a pair comes from thin-walled theory: the two members' midlines,
// joined by the packs (a wall of no area from heel to heel of the angles, or
// from web centre to web centre of the channels), warp as one open section;
// Cw is the sectorial moment about the pair's own shear centre. The midline
// of a single angle has no warping, so each angle adds its own tabulated Cw
// (the share that comes from the leg thickness); a channel's midline value is
// its tabulated Cw.
//
// The shear centre of a double angle lies on the axis of symmetry at the
// midline of the outstanding legs: yo = y - t/2. Channel pairs are doubly
// symmetric: xo = yo = 0.
#include "sections/Families.h"
#include "sections/Section.h"
#include "sections/ThinWalled.h"

#include <optional>

namespace sections {

// A pair of single angles (read with readAngles) at a gap in mm. Equal legs
// use the long-legs formulas.
Section doubleAngle(const Section& single, AnglePair pair, double gap);

// A pair of channels (read with readChannels).
Section channelsBackToBack(const Section& channel, double gap);
// Nothing when the flanges would meet or overlap (d - 2 bf <= 0).
std::optional<Section> channelsToeToToe(const Section& channel);

// The midline models used for Cw, exposed for checking.
MidlineSection doubleAngleMidline(double backLeg, double outstandingLeg, double t, double gap);
MidlineSection channelPairMidline(double d, double bf, double tf, double tw, double webCentre, bool flangesOutward);
MidlineSection channelMidline(double d, double bf, double tf, double tw);

}  // namespace sections
