/*
 * Tests the check form, which turns the design state of a steel section into an HTML report and
 * then shows, exports, prints or copies it. Each build picks a template in the program folder from
 * the section code, class and unbraced length. It fills the header tags and the formatter's
 * placeholders and caches the inputs, so that an unchanged state is not rebuilt. The fixture
 * builds a main form and a check form around a program description. Its formatter hook counts
 * calls and records the busy signs. Messages such as UM_UPDATEREPORT drive each action, and
 * RecordingDialogs collects the message boxes instead of showing them. A last test checks that
 * every shipped template reduces cleanly.
 */
#include "beam_column/BeamColumnTemplate.h"
#include "beam_column/TarvoxProgram.h"
#include "common/FileSizeLimit.h"
#include "common/TestSupport.h"
#include "frame/Check.h"
#include "frame/DesignState.h"
#include "frame/Main.h"
#include "frame/Messages.h"
#include "frame/ProgramDescription.h"
#include "frame/ReportText.h"
#include "frame/StatusBar.h"
#include "platform/dialogs/RecordingDialogs.h"
#include "platform/dialogs/SuiteApplication.h"
#include "platform/html/FooterCanvas.h"
#include "platform/html/HtmlViewer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPrinter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <set>
#include <stdexcept>

using namespace frame;

namespace {

// What the formatter saw of the busy signs while it ran.
struct FormatterView {
    QString status;
    int progress = 0;
    bool progressVisible = false;
    bool hourglass = false;
};

class CheckForm : public testing::Test {
protected:
    void SetUp() override {
        // The working folder is saved so that TearDown can put it back if the form changes it.
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(tree.isValid());
        // exeDir ends in a slash, so template names are appended to it directly, and the forms
        // look for templates there.
        exeDir = tree.path() + "/suite/tarvox/";
        ASSERT_TRUE(QDir().mkpath(exeDir));
        // The hook runs in the middle of a report build. It takes a snapshot of the status text,
        // the progress bar and the wait cursor as they are at that moment. With no test formatter
        // set, it returns an empty fill, so only the header gets filled.
        program.reportFill = [this](const DesignState& state) {
            ++formats;
            seen = {statusText(), main->SBProgBar->value(), main->SBProgBar->isVisibleTo(main.get()),
                    QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor};
            return formatter ? formatter(state) : steel::ReportFill{};
        };
        // The main form is built after the hook is set. The test that changes the program builds
        // it again.
        main = std::make_unique<TMainForm>(program, QSize(1024, 768), exeDir);
        check = std::make_unique<TCheckForm>(*main);
        // A fixed clock makes the DATE and TIME tags in the report predictable.
        check->Now = [] { return QDateTime(QDate(2026, 12, 14), QTime(9, 5, 7)); };
        // This is the idle status text that expectIdle expects to see again after every build.
        main->AStatusBar->Panels[0].Text = "Table W";
        // A W section of class 1 with a laterally unsupported length.
        state().ShapeName = "W310x97";
        state().ShapeTableName = "W Shapes";
        state().ShapeCode = "W";
        state().FlexuralClass = 1;
        state().DesignLy = 5000;
    }
    void TearDown() override {
        // The check form is given a reference to the main form, so it is destroyed first.
        // Restoring every override cursor keeps a wait cursor left by a throwing test from leaking
        // into the next one.
        check.reset();
        main.reset();
        QDir::setCurrent(previousFolder);
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }

    DesignState& state() { return main->State; }
    QString statusText() const { return main->AStatusBar->Panels[0].Text; }
    QString shown() const { return check->HTMLViewer1->toPlainText(); }
    QString writeTemplate(const QString& name, const QByteArray& bytes) {
        return testsupport::writeFile(exeDir + name, bytes);
    }
    // After a build, the status text is back to the idle text, the progress bar is hidden and no
    // wait cursor remains.
    void expectIdle() {
        EXPECT_EQ(statusText(), "Table W");
        EXPECT_FALSE(main->SBProgBar->isVisibleTo(main.get()));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    QTemporaryDir tree;
    QString exeDir;
    QString previousFolder;
    dialogs::RecordingDialogs boxes;
    ProgramDescription program = beam_column::tarvoxProgram();
    // This is set by individual tests. When it is null, the hook returns an empty fill.
    std::function<steel::ReportFill(const DesignState&)> formatter;
    int formats = 0;
    FormatterView seen;
    std::unique_ptr<TMainForm> main;
    std::unique_ptr<TCheckForm> check;
};

TEST_F(CheckForm, BuildsTheReportFromTheSectionsTemplate) {
    writeTemplate("BI_C1U.HTM",
                  "<HTML><HEAD><TITLE>Check</TITLE></HEAD><BODY>"
                  "<P>&lt;COMPANY&gt;|&lt;AUTHOR&gt;|&lt;DATE&gt;|&lt;TIME&gt;</P>"
                  "<P>{Section}: Cf = {Cf} kN, Ix = {Ix}</P>"
                  "<P>{sokParam{OK}\n{NOT OK}}</P></BODY></HTML>");
    state().ReportCompany = "Acme";
    state().ReportAuthor = "A. Author";
    state().DesignCf = 1234.5;
    state().ReportHeaderChanged = true;
    formatter = [](const DesignState& s) {
        steel::ReportFill fill;
        fill.text("{Section}", s.ShapeName);
        fill.number("{Cf}", s.DesignCf, text::FloatFormat::Fixed, 7, 0);
        fill.number("{Ix}", 222e6, text::FloatFormat::Exponent, 3, 1);
        fill.alternative("sokParam", 2);
        fill.stepProgress();
        return fill;
    };

    // The tags written as escaped angle brackets are replaced by the header texts. Cf 1234.5 with
    // Fixed format and 0 digits becomes 1235. 222e6 with Exponent format, precision 3 and 1 digit
    // becomes 2.22E+8. alternative("sokParam", 2) keeps the second brace group, NOT OK.
    sendMessage(check.get(), UM_UPDATEREPORT);

    EXPECT_EQ(check->ReportTemplateName, exeDir + "BI_C1U.HTM");
    EXPECT_EQ(shown(), "Acme|A. Author|14 Dec 2026|09:05:07\nW310x97: Cf = 1235 kN, Ix = 2.22E+8\nNOT OK")
        << "the C locale's formats";
    EXPECT_EQ(check->HTMLViewer1->documentTitle(), "Check");
    EXPECT_EQ(formats, 1);
    EXPECT_EQ(seen.status, "Formatting design report:");
    // The progress bar reads 3 while the formatter runs, and the formatter's single stepProgress
    // brings it to 4 after the build.
    EXPECT_EQ(seen.progress, 3);
    EXPECT_TRUE(seen.progressVisible);
    EXPECT_TRUE(seen.hourglass);
    EXPECT_EQ(main->SBProgBar->value(), 4);
    expectIdle();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    // The cache records the section, the table and the input values. The header flag is cleared,
    // so the next identical request can be skipped.
    EXPECT_EQ(state().ReportCache.SectionName, "W310x97");
    EXPECT_EQ(state().ReportCache.TableName, "W Shapes");
    EXPECT_EQ(state().ReportCache.Values, reportCacheValues(state(), main->Program));
    EXPECT_FALSE(state().ReportHeaderChanged);
}

TEST_F(CheckForm, AnEmptySelectionClearsTheViewerAndNothingElse) {
    writeTemplate("BI_C1U.HTM", "<P>report</P>");
    sendMessage(check.get(), UM_UPDATEREPORT);
    ASSERT_EQ(shown(), "report");

    // With no section, only the viewer is emptied. The progress bar keeps its value 2 and the
    // formatter is not called.
    state().ShapeName.clear();
    main->SBProgBar->setValue(2);
    sendMessage(check.get(), UM_UPDATEREPORT);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(main->SBProgBar->value(), 2);
    expectIdle();
    EXPECT_EQ(formats, 1);

    // The same section again with the same inputs shows its report again.
    state().ShapeName = "W310x97";
    // The formatter count rising to 2 shows that the empty selection made the earlier cache stale.
    sendMessage(check.get(), UM_UPDATEREPORT);
    EXPECT_EQ(shown(), "report");
    EXPECT_EQ(formats, 2);
}

TEST_F(CheckForm, NothingChangedReadsNoTemplateAndKeepsTheView) {
    const QString path = writeTemplate("BI_C1U.HTM", "<P>report</P>");
    sendMessage(check.get(), UM_UPDATEREPORT);
    // The template is deleted, so the second request would fail if it read the file at all.
    ASSERT_TRUE(QFile::remove(path));
    check->HTMLViewer1->selectAll();

    sendMessage(check.get(), UM_UPDATEREPORT);
    EXPECT_EQ(formats, 1);
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(shown(), "report");
    // The selection of the six characters of report survives, which shows the viewer was not
    // reloaded.
    EXPECT_EQ(check->HTMLViewer1->selectionLength(), 6) << "the view is left alone";
}

// One parameter case: a name used for the gtest case, and a change applied to the state after a
// first build.
struct ChangeCase {
    const char* name;
    std::function<void(DesignState&)> change;
};

class CheckFormChanges : public CheckForm, public testing::WithParamInterface<ChangeCase> {};

// Each change must cause exactly one rebuild, after which the same state counts as current again.
TEST_P(CheckFormChanges, AnyChangeRebuilds) {
    writeTemplate("BI_C1U.HTM", "<P>report</P>");
    // Setting Ly to 0 switches to the supported template, so BI_C1S.HTM must exist as well.
    writeTemplate("BI_C1S.HTM", "<P>supported</P>");
    sendMessage(check.get(), UM_UPDATEREPORT);
    GetParam().change(state());
    sendMessage(check.get(), UM_UPDATEREPORT);
    EXPECT_EQ(formats, 2);
    EXPECT_FALSE(state().ReportHeaderChanged);
    sendMessage(check.get(), UM_UPDATEREPORT);
    EXPECT_EQ(formats, 2) << "and then counts as current";
}

INSTANTIATE_TEST_SUITE_P(Table, CheckFormChanges,
                         testing::Values(ChangeCase{"section", [](DesignState& s) { s.ShapeName = "W310x107"; }},
                                         ChangeCase{"table", [](DesignState& s) { s.ShapeTableName = "WWF Shapes"; }},
                                         ChangeCase{"Cf", [](DesignState& s) { s.DesignCf += 1e-9; }},
                                         ChangeCase{"Mfx", [](DesignState& s) { s.DesignMfx = 1; }},
                                         ChangeCase{"Mfy", [](DesignState& s) { s.DesignMfy = 1; }},
                                         ChangeCase{"Lx", [](DesignState& s) { s.DesignLx = 1; }},
                                         ChangeCase{"Ly", [](DesignState& s) { s.DesignLy = 0; }},
                                         ChangeCase{"Kx", [](DesignState& s) { s.DesignKx = 0.8; }},
                                         ChangeCase{"Ky", [](DesignState& s) { s.DesignKy = 0.8; }},
                                         ChangeCase{"Omega1X", [](DesignState& s) { s.DesignOmega1X = 1; }},
                                         ChangeCase{"Omega2X", [](DesignState& s) { s.DesignOmega2X = 1; }},
                                         ChangeCase{"Omega1Y", [](DesignState& s) { s.DesignOmega1Y = 1; }},
                                         ChangeCase{"n", [](DesignState& s) { s.ExponentN = 2.24; }},
                                         ChangeCase{"Fy", [](DesignState& s) { s.DesignFy = 300; }},
                                         ChangeCase{"header", [](DesignState& s) { s.ReportHeaderChanged = true; }}),
                         [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST_F(CheckForm, OtherInputsDoNotRebuild) {
    writeTemplate("BI_C1U.HTM", "<P>report</P>");
    sendMessage(check.get(), UM_UPDATEREPORT);
    // Neither change forces a rebuild: KLz is not among the cached values, and a header text
    // counts only together with ReportHeaderChanged.
    state().DesignKLz = 500;          // an input the beam-column report does not read
    state().ReportCompany = "Other";  // without the set-up form's flag
    sendMessage(check.get(), UM_UPDATEREPORT);
    EXPECT_EQ(formats, 1);
}

TEST_F(CheckForm, AMissingTemplateIsReportedAndTriedAgain) {
    check->ReportText = "earlier";
    // Code PIPE, class 2 and Ly 0 select BRO_C1S.HTM, a file that does not exist yet.
    state().ShapeCode = "PIPE";
    state().FlexuralClass = 2;
    state().DesignLy = 0;
    sendMessage(check.get(), UM_UPDATEREPORT);

    const QString path = exeDir + "BRO_C1S.HTM";
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].caption, "Error");
    EXPECT_EQ(boxes.boxes[0].text, "Error opening file " + path);
    EXPECT_EQ(boxes.boxes[0].icon, dialogs::Icon::Error);
    // The earlier ReportText is kept, while the cache section name is reset to the placeholder
    // {Shape}, so the same inputs are tried again next time.
    EXPECT_EQ(check->ReportText, "earlier");
    EXPECT_EQ(state().ReportCache.SectionName, "{Shape}");
    EXPECT_EQ(formats, 0);
    EXPECT_EQ(shown(), "");
    expectIdle();

    // Nothing of the earlier section goes out under this one.
    bool printDialogShown = false;
    // For its scope, the runner stands in for the print dialog. It returns true and records the
    // call if the dialog is reached.
    ScopedPrintDialogRunner printDialog([&](QPrinter&, PrintRange&) { return printDialogShown = true; });
    const QString exported = exeDir + "out.htm";
    main->SaveDialog1.FileName = exported;
    sendMessage(check.get(), UM_EXPORTREPORT);
    sendMessage(check.get(), UM_PRINTREPORT);
    // With no current report, export writes no file and print opens no dialog. Each gives one
    // kNoReportText box, which brings the count to 3.
    EXPECT_FALSE(QFile::exists(exported));
    EXPECT_FALSE(printDialogShown);
    ASSERT_EQ(boxes.boxes.size(), 3);
    EXPECT_EQ(boxes.boxes[1].text, kNoReportText);
    EXPECT_EQ(boxes.boxes[2].text, kNoReportText);

    writeTemplate("BRO_C1S.HTM", "<P>pipe</P>");
    sendMessage(check.get(), UM_UPDATEREPORT);
    EXPECT_EQ(shown(), "pipe");
    // Once the template exists, the retry succeeds without another box, and export then writes the
    // file.
    EXPECT_EQ(boxes.boxes.size(), 3);
    sendMessage(check.get(), UM_EXPORTREPORT);
    EXPECT_TRUE(QFile::exists(exported));
}

TEST_F(CheckForm, ATemplateEndsAtANulByte) {
    // The 22 bytes hold a NUL byte after the first paragraph. Everything after it is dropped, both
    // from ReportText and from the view.
    writeTemplate("BI_C1U.HTM", QByteArray("<P>one</P>\0<P>two</P>", 22));
    sendMessage(check.get(), UM_UPDATEREPORT);
    EXPECT_EQ(check->ReportText, "<P>one</P>");
    EXPECT_EQ(shown(), "one");
}

TEST_F(CheckForm, AFormatterErrorLeavesNoStaleReportBehind) {
    writeTemplate("BI_C1U.HTM", "<P>report</P>");
    formatter = [](const DesignState&) -> steel::ReportFill {
        throw std::runtime_error("Floating point division by zero");
    };
    // The formatter's exception goes out of sendMessage unchanged. The busy signs are still undone
    // and the view is emptied.
    EXPECT_THROW(sendMessage(check.get(), UM_UPDATEREPORT), std::runtime_error);
    expectIdle();
    EXPECT_EQ(shown(), "");
    // The cache section name goes back to the placeholder, so the same inputs count as changed on
    // the next request.
    EXPECT_EQ(state().ReportCache.SectionName, "{Shape}");

    // The same inputs are tried again rather than skipped.
    formatter = nullptr;
    sendMessage(check.get(), UM_UPDATEREPORT);
    // The count of 2 includes the call that threw.
    EXPECT_EQ(formats, 2);
    EXPECT_EQ(shown(), "report");
}

TEST_F(CheckForm, WithoutAFormatterOnlyTheHeaderIsFilled) {
    // The forms are rebuilt around the changed program, the check form first because it refers to
    // the main form.
    program.reportFill = nullptr;
    check.reset();
    main = std::make_unique<TMainForm>(program, QSize(1024, 768), exeDir);
    check = std::make_unique<TCheckForm>(*main);
    check->Now = [] { return QDateTime(QDate(2026, 1, 2), QTime(13, 0, 0)); };
    main->State.ShapeName = "HSS";
    main->State.ReportChecker = "C. Checker";
    // With no ShapeCode set, the template name is BC1U.HTM.
    writeTemplate("BC1U.HTM", "<P>&lt;CHECKED&gt; &lt;DATE&gt; {Cf} {nParam{a}{b}}</P>");
    sendMessage(check.get(), UM_UPDATEREPORT);
    // Without a formatter, the header tags are filled, but placeholders and alternative blocks
    // stay exactly as written.
    EXPECT_EQ(shown(), "C. Checker 2 Jan 2026 {Cf} {nParam{a}{b}}");
    EXPECT_EQ(main->State.ReportCache.SectionName, "HSS");
}

// A "&" or "<" of the user's must not break the page: the header texts and
// the section name go in escaped, once, whatever the formatter does next.
TEST_F(CheckForm, HeaderTextsAndTheSectionNameGoInEscaped) {
    writeTemplate("BI_C1U.HTM",
                  "<HTML><BODY><P>&lt;COMPANY&gt;|&lt;PROJECT NAME&gt;|&lt;PROJECT AREA&gt;|"
                  "&lt;AUTHOR&gt;|&lt;CHECKED&gt;</P><P>{Section}</P><P>end</P></BODY></HTML>");
    const QString nasty = "A & B <Ltd>";
    state().ReportCompany = state().ReportProjectName = state().ReportProjectArea = nasty;
    state().ReportAuthor = state().ReportChecker = nasty;
    state().ShapeName = "W<310>&97";
    formatter = [](const DesignState&) {
        steel::ReportFill fill;
        fill.text("{Section}", "raw");  // already filled: nothing left to replace
        return fill;
    };
    sendMessage(check.get(), UM_UPDATEREPORT);
    // The viewer shows the raw texts, because each was escaped exactly once in the HTML.
    EXPECT_EQ(shown(), QStringList(5, nasty).join('|') + "\nW<310>&97\nend");
    EXPECT_TRUE(check->ReportText.contains("<P>W&lt;310&gt;&amp;97</P>"));
    // Five tags, each holding the escaped text once, show that no & was escaped a second time.
    EXPECT_EQ(check->ReportText.count("A &amp; B &lt;Ltd&gt;"), 5);
    // The cache keeps the section name unescaped.
    EXPECT_EQ(state().ReportCache.SectionName, "W<310>&97");
}

TEST_F(CheckForm, ReplaceFloatUsesTheReportNumberFormats) {
    struct Case {
        double value;
        text::FloatFormat format;
        int precision;
        int digits;
        QString expected;
    };
    // Worked cases: General shows 0.00001 as 1E-5. Fixed with 1 digit rounds 7.751 to 7.8. Fixed
    // with 2 digits pads 0.6 to 0.60. Fixed with 0 digits shows 145 without a decimal point.
    const QList<Case> cases{
        {1234.5, text::FloatFormat::General, 7, 1, "1234.5"},  {0.00001, text::FloatFormat::General, 7, 0, "1E-5"},
        {222e6, text::FloatFormat::Exponent, 3, 1, "2.22E+8"}, {7.751, text::FloatFormat::Fixed, 7, 1, "7.8"},
        {145, text::FloatFormat::Fixed, 7, 0, "145"},          {0.6, text::FloatFormat::Fixed, 7, 2, "0.60"}};
    for (const Case& c : cases) {
        // ReplaceFloat works on ReportText itself, so the field is reset for each case.
        check->ReportText = "[{v}]";
        check->ReplaceFloat("{v}", c.value, c.format, c.precision, c.digits);
        EXPECT_EQ(check->ReportText, "[" + c.expected + "]") << c.value;
    }
}

TEST(ReportFooter, TitleAndPageLeftProjectRight) {
    // Left lines sit at x 80 and right lines at 793 minus 80, which is 713. Within each side, y is
    // 0 and 12. The last field is true only on the right-hand lines.
    EXPECT_EQ(
        reportFooterLines("Design", 3, "Bridge", "North", 793),
        (QList<FooterLine>{
            {80, 0, "Design", false}, {80, 12, "Page 3", false}, {713, 0, "Bridge", true}, {713, 12, "North", true}}));
    // Empty title and project texts produce no lines, but the page line is always present.
    EXPECT_EQ(reportFooterLines("", 1, "", "", 600), (QList<FooterLine>{{80, 12, "Page 1", false}}));
}

TEST_F(CheckForm, PrintsTheChosenPagesWithNumberedFooters) {
    QString html = "<HTML><HEAD><TITLE>Report</TITLE></HEAD><BODY><P>One</P>";
    html +=
        "<P style=\"page-break-before: always\">Two</P><P style=\"page-break-before: always\">Three</P></BODY></HTML>";
    // The two page-break styles split the report into three pages, which is the range the dialog
    // is offered.
    check->Panel1->showReport(html, exeDir);
    state().MarginLeft = 3.8;
    state().MarginBottom = 2.6;
    const QString pdf = tree.filePath("report.pdf");
    PrintRange offered;
    QList<int> footers;
    // Each footer the viewer paints records the page number the form set, which shows which pages
    // were printed.
    QObject::connect(check->HTMLViewer1, &html::HtmlViewer::printFooter,
                     [&](html::FooterCanvas&) { footers << check->PrintPageNo; });
    {
        ScopedPrintDialogRunner runner([&](QPrinter& printer, PrintRange& range) {
            offered = range;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // Choosing pages 2 to 3 must yield footers numbered 2 and 3, not 1 and 2.
            range.fromPage = 2;
            range.toPage = 3;
            return true;
        });
        sendMessage(check.get(), UM_PRINTREPORT);
    }
    EXPECT_EQ(offered.fromPage, 1);
    EXPECT_EQ(offered.minPage, 1);
    EXPECT_EQ(offered.toPage, 3);
    EXPECT_EQ(offered.maxPage, 3);
    EXPECT_EQ(footers, (QList<int>{2, 3}));
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    // The left and bottom margins come from the state. The other two are fixed at 2.0.
    EXPECT_EQ(check->HTMLViewer1->printMargins(), (html::PrintMargins{3.8, 2.0, 2.0, 2.6}));

    footers.clear();
    QFile::remove(pdf);
    ScopedPrintDialogRunner cancel([&](QPrinter& printer, PrintRange&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // A cancelled dialog prints nothing: no footers are painted and no PDF is written.
        return false;
    });
    sendMessage(check.get(), UM_PRINTREPORT);
    EXPECT_TRUE(footers.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(CheckForm, APrintToAFileTheDiskRefusesSaysWhyAndLeavesNoFile) {
    check->Panel1->showReport("<HTML><BODY><P>One</P></BODY></HTML>", exeDir);
    const QString folder = tree.filePath("printed");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pdf = folder + "/report.pdf";
    ScopedPrintDialogRunner toPdf([&](QPrinter& printer, PrintRange&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    const auto printOnAFullDisk = [&] {
        // With the limit in place, any write past 64 bytes fails with File too large. guarded
        // returns false when the message ends in an error.
        const testsupport::FileSizeLimit full(64);
        return dialogs::guarded([&] { sendMessage(check.get(), UM_PRINTREPORT); });
    };

    EXPECT_FALSE(printOnAFullDisk());
    ASSERT_EQ(boxes.texts(), QStringList{"Cannot write file " + pdf + ": File too large."});
    // The listing includes hidden files, so no partial PDF or temporary file may be left in the
    // folder.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList()) << "a cut file is left";

    // An earlier file of that name stays as it was.
    testsupport::writeFile(pdf, "earlier print");
    EXPECT_FALSE(printOnAFullDisk());
    EXPECT_EQ(testsupport::readFile(pdf), "earlier print");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});

    // With room again the PDF is written whole.
    sendMessage(check.get(), UM_PRINTREPORT);
    const QByteArray printed = testsupport::readFile(pdf);
    EXPECT_TRUE(printed.startsWith("%PDF-"));
    EXPECT_TRUE(printed.trimmed().endsWith("%%EOF"));
    // Two boxes, one for each refused print, and none for the print that succeeded.
    EXPECT_EQ(boxes.boxes.size(), 2);
}

class CheckFormExport : public CheckForm {
protected:
    void SetUp() override {
        CheckForm::SetUp();
        // There are two pictures inside the program folder and one in suite, which is outside it.
        testsupport::writeFile(exeDir + "pics/beam.jpg", "beam picture");
        testsupport::writeFile(exeDir + "pics/col.gif", "column picture");
        testsupport::writeFile(tree.filePath("suite/secret.jpg"), "outside the program");
        // The report uses double, single and no quotes, a backslash path, a path that leaves the
        // folder, a file that does not exist and a lowercase tag.
        check->ReportText =
            "<P>caf\u00e9</P><IMG SRC=\"pics/beam.jpg\"><IMG SRC='pics\\col.gif'>"
            "<IMG SRC=pics/beam.jpg><IMG SRC=\"../secret.jpg\"><IMG SRC=\"pics/none.gif\">"
            "<img src=\"pics/beam.jpg\">";
        check->Panel1->showReport(check->ReportText, exeDir);
    }
    // The names of the files in the Images folder beside the export, joined by commas.
    QString images(const QString& folder) const {
        QStringList names = QDir(folder + "/Images").entryList(QDir::Files);
        return names.join(',');
    }
};

TEST_F(CheckFormExport, WritesTheReportWithItsPicturesBesideIt) {
    const QString before = check->ReportText;
    const QString out = tree.filePath("out");
    QDir().mkpath(out);
    main->SaveDialog1.FileName = out + "/report.htm";
    sendMessage(check.get(), UM_EXPORTREPORT);

    // Every upper-case SRC, in any quote style, is changed to Images/ plus the file name, while
    // the lowercase img keeps its path. The accented letter is written as one byte.
    EXPECT_EQ(testsupport::readFile(out + "/report.htm"),
              QByteArray("<P>caf\xE9</P><IMG SRC=\"Images/beam.jpg\"><IMG SRC='Images/col.gif'>"
                         "<IMG SRC=Images/beam.jpg><IMG SRC=\"Images/secret.jpg\"><IMG SRC=\"Images/none.gif\">"
                         "<img src=\"pics/beam.jpg\">"));
    // secret.jpg lies outside exeDir and none.gif does not exist, so neither is copied, although
    // both links are rewritten.
    EXPECT_EQ(images(out), "beam.jpg,col.gif") << "only pictures of the program's folder are copied";
    EXPECT_EQ(testsupport::readFile(out + "/Images/beam.jpg"), "beam picture");
    // Export rewrites a copy, so the shown ReportText is unchanged.
    EXPECT_EQ(check->ReportText, before);

    // A second folder gets its own copies.
    const QString second = tree.filePath("second");
    QDir().mkpath(second);
    check->ExportReport(second + "/again.htm");
    EXPECT_EQ(images(second), "beam.jpg,col.gif");
}

TEST_F(CheckFormExport, NeverOverwritesAPictureAlreadyThere) {
    const QString out = tree.filePath("out");
    testsupport::writeFile(out + "/Images/beam.jpg", "the user's own");
    check->ExportReport(out + "/report.htm");
    // A picture already in the Images folder is left as it is, while missing ones are still
    // copied.
    EXPECT_EQ(testsupport::readFile(out + "/Images/beam.jpg"), "the user's own");
    EXPECT_EQ(testsupport::readFile(out + "/Images/col.gif"), "column picture");
}

TEST_F(CheckFormExport, AReportWithoutPicturesMakesNoImagesFolder) {
    check->ReportText = "<P>No pictures <img src=\"pics/beam.jpg\"></P>";
    const QString out = tree.filePath("plain");
    QDir().mkpath(out);
    check->ExportReport(out + "/report.htm");
    // The only link is lowercase, so nothing is rewritten and no Images folder is made.
    EXPECT_EQ(testsupport::readFile(out + "/report.htm"), "<P>No pictures <img src=\"pics/beam.jpg\"></P>");
    EXPECT_FALSE(QFileInfo::exists(out + "/Images"));
}

TEST_F(CheckFormExport, AFileThatCannotBeWrittenIsAnErrorAndCopiesNothing) {
    const QString out = tree.filePath("missing/folder");
    try {
        check->ExportReport(out + "/report.htm");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_FALSE(QString::fromUtf8(e.what()).isEmpty());
    }
    // The failed write creates none of the missing folders.
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST_F(CheckFormExport, AnEarlierExportSurvivesAFailedOne) {
    const QString out = tree.filePath("keep");
    const QString file = testsupport::writeFile(out + "/report.htm", "earlier export");
    QFile(file).setPermissions(QFileDevice::ReadOwner);
    QFile(out).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // When the process can still write a read-only folder, the failure cannot be provoked, so the
    // test skips.
    if (QFileInfo(out).isWritable()) GTEST_SKIP() << "running with rights that ignore permissions";
    EXPECT_THROW(check->ExportReport(file), std::runtime_error);
    // Write permission is restored so that the temporary tree can be removed and the file read
    // back.
    QFile(out).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(testsupport::readFile(file), "earlier export");
}

TEST_F(CheckFormExport, AnExportTheDiskRefusesSaysWhyAndKeepsTheEarlierFile) {
    const QString out = tree.filePath("full");
    const QString file = out + "/report.htm";
    QDir().mkpath(out);
    check->ExportReport(file);
    const QByteArray earlier = testsupport::readFile(file);
    ASSERT_FALSE(earlier.isEmpty());
    // Removing one picture makes the next export try to copy it, and that copy meets the limit.
    QFile::remove(out + "/Images/beam.jpg");  // to be copied again
    main->SaveDialog1.FileName = file;
    {
        const testsupport::FileSizeLimit full(4);  // less than any file the export writes
        EXPECT_FALSE(dialogs::guarded([&] { sendMessage(check.get(), UM_EXPORTREPORT); }));
    }
    EXPECT_EQ(boxes.texts(), QStringList{"Cannot write file " + file + ": File too large."});
    EXPECT_EQ(testsupport::readFile(file), earlier);
    // The beam picture is not recreated, even in part, and col.gif remains from the first export.
    EXPECT_EQ(images(out), "col.gif") << "a cut picture is left";
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{"report.htm"});

    // With room again, the picture missing is copied.
    sendMessage(check.get(), UM_EXPORTREPORT);
    EXPECT_EQ(images(out), "beam.jpg,col.gif");
    EXPECT_EQ(testsupport::readFile(out + "/Images/beam.jpg"), "beam picture");
    EXPECT_EQ(testsupport::readFile(file), earlier);
}

TEST_F(CheckForm, CopyFollowsTheSelection) {
    check->HTMLViewer1->showHtml("<P>Selected text</P>");
    // Copy1 is enabled only while the viewer has a selection, and UM_COPYREPORT puts the selected
    // plain text on the clipboard.
    EXPECT_FALSE(main->Copy1->isEnabled());
    check->HTMLViewer1->selectAll();
    EXPECT_TRUE(main->Copy1->isEnabled());
    sendMessage(check.get(), UM_COPYREPORT);
    EXPECT_EQ(QApplication::clipboard()->text(), "Selected text");
    QTextCursor cursor = check->HTMLViewer1->textCursor();
    cursor.clearSelection();
    check->HTMLViewer1->setTextCursor(cursor);
    EXPECT_FALSE(main->Copy1->isEnabled());
}

// The templates shipped with the beam-column program, filled as a formatter
// does: every placeholder first, then every block with each of its choices.
TEST(ShippedTemplates, EveryBlockReducesCleanly) {
    const QString folder = testsupport::stagedPath("suite/tarvox");
    // For each block name, the number of choices the formatter makes.
    const QMap<QString, int> groups{
        {"nParam", 3},   {"slParam", 2},   {"sokParam", 2}, {"cParam", 2},    {"cokParam", 2}, {"mParam", 2},
        {"xParam", 2},   {"xokParam", 2},  {"yParam", 2},   {"yokParam", 2},  {"iParam", 2},   {"iokParam", 2},
        {"w2Param", 4},  {"wxParam", 5},   {"wyParam", 5},  {"croParam", 2},  {"cssParam", 2}, {"csokParam", 2},
        {"omsParam", 2}, {"omokParam", 2}, {"ltsParam", 2}, {"ltokParam", 2}, {"c4Param", 2}};
    const QStringList headerTags{"&lt;COMPANY&gt;", "&lt;PROJECT NAME&gt;", "&lt;PROJECT AREA&gt;", "&lt;AUTHOR&gt;",
                                 "&lt;CHECKED&gt;", "&lt;TIME&gt;",         "&lt;DATE&gt;"};
    // A placeholder is letters, digits or slashes between braces. Alternative blocks also begin
    // with a brace, but they do not close right after their name.
    const QRegularExpression placeholder(R"(\{[A-Za-z0-9/]+\})");
    std::set<QString> ruleNamesSet;
    // Every template name the program can ask for, across section codes, classes 1 to 4, and an
    // unbraced length that is zero or nonzero.
    for (const QString code : {"W", "S", "HRE", "HSQ", "PIPE", "WT"})
        for (int sectionClass = 1; sectionClass <= 4; ++sectionClass)
            for (const double ly : {0.0, 1000.0})
                ruleNamesSet.insert(beam_column::beamColumnTemplateName(code, sectionClass, ly));
    const QStringList ruleNames(ruleNamesSet.begin(), ruleNamesSet.end());
    int templates = 0;
    for (QDirIterator it(folder, {"*.HTM"}, QDir::Files); it.hasNext();) {
        const QString path = it.next();
        ++templates;
        SCOPED_TRACE(path.toStdString());
        const std::optional<QString> text = readTemplateFile(path);
        ASSERT_TRUE(text);
        for (const QString& tag : headerTags) EXPECT_TRUE(text->contains(tag)) << tag.toStdString();
        QString filled = *text;
        // All placeholders are filled first, so that the braces left over belong to alternative
        // blocks.
        filled.replace(placeholder, "1");
        for (const QString& param : groups.keys()) {
            if (!filled.contains("{" + param)) continue;
            for (int k = 1; k <= groups[param]; ++k) {
                const QString reduced = selectAlternativeAll(param, k, filled);
                EXPECT_FALSE(reduced.contains("{" + param)) << param.toStdString() << ' ' << k;
            }
            // A choice one past the formatter's count must leave the block in place. Otherwise the
            // template would offer a choice the formatter never makes.
            EXPECT_TRUE(selectAlternativeAll(param, groups[param] + 1, filled).contains("{" + param))
                << param.toStdString() << " has more choices than the formatter makes";
            // The block is reduced with its first choice, so that later groups and the final brace
            // check see text with this block already removed.
            filled = selectAlternativeAll(param, 1, filled);
        }
        EXPECT_FALSE(filled.contains('{') || filled.contains('}')) << "a brace no formatter fills";
        EXPECT_TRUE(ruleNames.contains(QFileInfo(path).fileName())) << "a name the program never asks for";
    }
    // At least one template must be found, so an empty or missing folder does not pass silently.
    EXPECT_GE(templates, 1);
}

}  // namespace
