// The report of each design program, filled for a section and printed to a
// PDF as File > Print does: its text must be readable on paper and stay on
// the page.
#include "beam_column/TarvoxProgram.h"
#include "bending/KurvatProgram.h"
#include "common/TestSupport.h"
#include "compression/PresmoProgram.h"
#include "frame/Check.h"
#include "frame/Main.h"
#include "frame/Messages.h"
#include "html/PrintedText.h"
#include "platform/dialogs/RecordingDialogs.h"
#include "platform/html/HtmlViewer.h"
#include "platform/html/PrintLayout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace frame;

namespace {

struct ProgramCase {
    const char* folder;
    std::function<ProgramDescription()> program;
};

class ReportPrint : public testing::TestWithParam<ProgramCase> {};

// A W310x45 of class 1, as the Sections tab leaves it in the state.
void selectSection(DesignState& state) {
    state.ShapeName = "W310x45";
    state.ShapeTableName = "W Shapes";
    state.ShapeCode = "W";
    state.FlexuralClass = 1;
    steel::Section& s = state.SectionProperties;
    s.A = 5690, s.d = 313, s.b = 166, s.t = 11.2, s.w = 6.6, s.bt = 7.4, s.hw = 40;
    s.Ix = 9.91e7, s.Sx = 6.33e5, s.Zx = 7.1e5, s.Iy = 8.45e6, s.Sy = 1.02e5, s.Zy = 1.55e5;
    s.J = 2.14e5, s.Cw = 1.95e11, s.rx = 132, s.ry = 38.5;
}

TEST_P(ReportPrint, PrintsReadableTextWithinThePage) {
    const ProgramCase& c = GetParam();
    const QString exeDir = testsupport::stagedPath(QString("suite/") + c.folder) + "/";
    dialogs::RecordingDialogs boxes;
    TMainForm main(c.program(), QSize(1024, 768), exeDir);
    TCheckForm check(main);
    selectSection(main.State);
    check.UpdateReport();
    ASSERT_TRUE(check.Panel1->reportShown()) << boxes.texts().join('|').toStdString();
    EXPECT_FALSE(check.ReportText.contains('{')) << "a placeholder left unfilled";

    // With REPORT_PDF_FOLDER set, the printed report is kept there to be looked at.
    QTemporaryDir folder;
    const QString keep = qEnvironmentVariable("REPORT_PDF_FOLDER");
    const QString pdf = keep.isEmpty() ? folder.filePath("report.pdf") : keep + "/" + c.folder + ".pdf";
    int pages = 0;
    QList<int> footers;
    QObject::connect(check.HTMLViewer1, &html::HtmlViewer::printFooter,
                     [&](html::FooterCanvas&) { footers << check.PrintPageNo; });
    ScopedPrintDialogRunner toPdf([&](QPrinter& printer, PrintRange& range) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        pages = range.toPage;
        return true;
    });
    sendMessage(&check, UM_PRINTREPORT);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_GE(pages, 1);
    EXPECT_EQ(footers.size(), pages);

    // The same page laid out again, to read what went onto it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("again.pdf"));
    const html::PrintLayout layout(check.HTMLViewer1->reportDocument(), printer, check.HTMLViewer1->printMargins());
    EXPECT_EQ(layout.pageCount(), pages);
    const QList<printedtext::Run> runs = printedtext::runs(layout, printer);
    ASSERT_FALSE(runs.isEmpty());
    EXPECT_GE(printedtext::medianPoints(runs), 8.0);
    // Subscripts are set smaller than the text around them, but stay legible.
    EXPECT_GE(printedtext::smallestPoints(runs), 5.0);
    EXPECT_LE(printedtext::textRight(layout), layout.bodyRect().width() + 1) << "wider than the page";
}

INSTANTIATE_TEST_SUITE_P(Programs, ReportPrint,
                         testing::Values(ProgramCase{"tarvox", beam_column::tarvoxProgram},
                                         ProgramCase{"presmo", compression::presmoProgram},
                                         ProgramCase{"kurvat", bending::kurvatProgram}),
                         [](const testing::TestParamInfo<ProgramCase>& info) { return info.param.folder; });

}  // namespace
