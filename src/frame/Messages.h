#pragma once
// The numbered messages the forms of a design program send each other. Both
// message parameters are always 0 and no result is used, so a message is just
// its number.
#include <QString>

namespace frame {

inline constexpr int WM_USER = 0x400;

inline constexpr int UM_APPLYFILTER = WM_USER + 100;
inline constexpr int UM_UPDATEPROPERTIES = WM_USER + 101;
inline constexpr int UM_REDRAWGRAPH = WM_USER + 102;
inline constexpr int UM_SELECTCURVE = WM_USER + 103;
inline constexpr int UM_UPDATEREPORT = WM_USER + 104;
inline constexpr int UM_RESETSHAPETABLE = WM_USER + 105;
inline constexpr int UM_SAVESTATE = WM_USER + 106;
inline constexpr int UM_LOADSTATE = WM_USER + 107;
inline constexpr int UM_PRINTREPORT = WM_USER + 108;
inline constexpr int UM_EXPORTREPORT = WM_USER + 109;
inline constexpr int UM_COPYREPORT = WM_USER + 110;
inline constexpr int UM_SHOWDEFAULTDIAGRAM = WM_USER + 111;
inline constexpr int UM_CHECKSECTION = WM_USER + 112;
inline constexpr int UM_CHANGESHAPETABLE = WM_USER + 113;

// "UM_APPLYFILTER" for UM_APPLYFILTER and so on; the number as text for any other.
QString messageName(int message);

}  // namespace frame
