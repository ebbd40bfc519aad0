#pragma once
// The minimum end moment's strip on a moment-gradient tab: what every
// program with such a tab does to it each time the tab is shown.
class TLimitScroll;

namespace frame {

// The minimum end moment may not exceed the maximum moment: its strip ends
// there, and a strip of fewer than five steps gets a step of a hundredth of
// its span. A step once lowered stays until a record is loaded. True when
// the value had to come down to the new limit (setting it fires no change).
bool limitMinMoment(TLimitScroll& scroll, double maxMoment);

}  // namespace frame
