// ApplyFilter with the grid's refresh, SearchByName per keystroke and
// UpdateReport, on the shipped table with the most rows.
#include "platform/db/Table.h"
#include "platform/dialogs/RecordingDialogs.h"
#include "shape_browser/Browser.h"
#include "shape_browser/Report.h"
#include "shape_browser/Table.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Assigned in main before the benchmarks run; every benchmark dereferences it, so none of them can
// run before main has created and shown the form.
shape_browser::TMainForm* mainForm = nullptr;

// Opens every table once and stays on the largest.
void openLargestTable(shape_browser::TTableForm& table) {
    int largest = 0;
    // Starting at -1 lets the first table count as the largest even when it has no records; the
    // strict > keeps the earlier index when two tables tie.
    int rows = -1;
    for (int i = 0; i < table.SectCombo->count(); ++i) {
        table.SectCombo->setCurrentIndex(i);
        table.SectComboChange();
        // Filtering is switched off before counting, so recordCount gives every row of the table
        // rather than only those a filter lets through.
        table.ShapeTable->setFiltered(false);
        if (table.ShapeTable->recordCount() > rows) {
            rows = table.ShapeTable->recordCount();
            largest = i;
        }
    }
    // The loop ends on the last table, so the largest is selected again; SectComboChange is called
    // explicitly, as in the loop, to load it.
    table.SectCombo->setCurrentIndex(largest);
    table.SectComboChange();
}

void ApplyFilter(benchmark::State& state) {
    shape_browser::TTableForm& table = *mainForm->TableForm;
    for (auto _ : state) {
        table.ApplyFilter();
        // repaint paints the grid's viewport at once instead of queueing the paint, so each
        // iteration's time includes the grid's refresh.
        table.ShapeGrid->viewport()->repaint();
    }
}
BENCHMARK(ApplyFilter)->Unit(benchmark::kMillisecond);

void SearchByName(benchmark::State& state) {
    shape_browser::TTableForm& table = *mainForm->TableForm;
    // Takes up to the first six characters of the current shape name in lower case. A shorter name
    // is used whole, and an empty name makes the inner loop do nothing.
    const QString typed = mainForm->State.ShapeName.left(6).toLower();
    for (auto _ : state) {
        // Each prefix length is one simulated keystroke: for a six-character name the edit gets 1,
        // 2, … 6 characters and SearchByName runs six times per iteration.
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            table.SearchEdit->setText(typed.left(n));
            table.SearchByName();
        }
    }
    // Counts keystrokes, so the reported rate is searches per second rather than whole names.
    state.SetItemsProcessed(state.iterations() * typed.size());
}
BENCHMARK(SearchByName)->Unit(benchmark::kMillisecond);

void UpdateReport(benchmark::State& state) {
    // Page 1 is selected before timing and page 0 restored afterwards, so the benchmarks after
    // this one see the form as they found it.
    mainForm->PageControl1->setCurrentIndex(1);
    for (auto _ : state) mainForm->ReportForm->UpdateReport();
    mainForm->PageControl1->setCurrentIndex(0);
}
BENCHMARK(UpdateReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed so that it takes effect, letting the benchmark run
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SUITE_SHAPE_DIR", SUITE_STAGE_DIR "/database");
    QApplication application(argc, argv);
    // Records message boxes instead of showing them; any box raised while the form starts makes
    // main return 1 before timing.
    dialogs::RecordingDialogs boxes;
    auto form =
        std::make_unique<shape_browser::TMainForm>(QSize(1024, 768), QStringLiteral(SUITE_STAGE_DIR "/suite/shape/"));
    // Replaced with a no-op so that anything the form does to end the application cannot stop the
    // run.
    form->TerminateApplication = [] {};
    form->show();
    mainForm = form.get();
    if (!boxes.boxes.isEmpty()) return 1;
    openLargestTable(*form->TableForm);
    // Called after QApplication, which may remove its own options from argc and argv before the
    // benchmark library parses the rest.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
