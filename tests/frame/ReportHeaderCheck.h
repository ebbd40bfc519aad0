#pragma once
// The report header texts and print margins of a design state as one value,
// so that a test compares them whole and a failure prints all of them.
#include "frame/DesignState.h"

#include <array>
#include <ostream>

namespace testsupport {

struct ReportHeader {
    QString company;
    QString projectName;
    QString projectArea;
    QString author;
    QString checker;
    std::array<double, 4> margins{};  // left, top, right, bottom
    bool operator==(const ReportHeader&) const = default;
};

inline ReportHeader reportHeaderOf(const frame::DesignState& s) {
    return {s.ReportCompany, s.ReportProjectName, s.ReportProjectArea,
            s.ReportAuthor,  s.ReportChecker,     {s.MarginLeft, s.MarginTop, s.MarginRight, s.MarginBottom}};
}

// The header of a new case; a converted old file has a bottom margin of 2.0.
inline ReportHeader defaultReportHeader(double bottomMargin = 2.6) {
    return {QStringLiteral("Quorndale Development Corporation"),
            QStringLiteral("PROJECT NAME"),
            QStringLiteral("PROJECT AREA"),
            QStringLiteral("AUTHOR"),
            QStringLiteral("CHECKER"),
            {3.8, 2.0, 2.0, bottomMargin}};
}

inline void PrintTo(const ReportHeader& h, std::ostream* os) {
    *os << '{' << h.company.toStdString() << " | " << h.projectName.toStdString() << " | "
        << h.projectArea.toStdString() << " | " << h.author.toStdString() << " | " << h.checker.toStdString()
        << " | margins " << h.margins[0] << ' ' << h.margins[1] << ' ' << h.margins[2] << ' ' << h.margins[3] << '}';
}

}  // namespace testsupport
