// The beam-column program's window on the shipped section database, as the
// user meets it: the screening of the candidate curves over the largest
// table (filter marks and the graph's redraw included), one criterion change
// (filter, curves, drawing), and a full design report.
#include "beam_column/TarvoxProgram.h"
#include "frame/Check.h"
#include "frame/Main.h"
#include "frame/MessageDispatch.h"
#include "frame/Messages.h"
#include "frame/Select.h"
#include "platform/db/StorageWriter.h"
#include "platform/db/Table.h"
#include "platform/dialogs/RecordingDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

namespace {

struct Window {
    Window() {
        static int argc = 1;
        static char name[] = "bench_tarvox_window";
        static char* argv[] = {name, nullptr};
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static QApplication app(argc, argv);
        // A copy of the shipped database: the screening writes its "Filter" marks.
        QFile::copy(QStringLiteral(SUITE_STAGE_DIR "/database/") + db::databaseFileName(),
                    database.filePath(db::databaseFileName()));
        setenv("SUITE_SHAPE_DIR", database.path().toLocal8Bit().constData(), 1);
        main = std::make_unique<frame::TMainForm>(beam_column::tarvoxProgram(), QSize(1024, 768),
                                                  QStringLiteral(SUITE_STAGE_DIR "/suite/tarvox/"));
        main->show();
        // The table with the most sections.
        int largest = 0;
        int rows = -1;
        for (int i = 0; i < sections().SectCombo->count(); ++i) {
            choose(i);
            sections().ShapeTable->setFiltered(false);
            if (sections().ShapeTable->recordCount() > rows) {
                rows = sections().ShapeTable->recordCount();
                largest = i;
            }
        }
        choose(largest);
    }
    frame::TSelectForm& sections() { return *static_cast<frame::TSelectForm*>(main->form(frame::TabRole::Sections)); }
    frame::TCheckForm& check() { return *static_cast<frame::TCheckForm*>(main->form(frame::TabRole::Check)); }
    void choose(int table) {
        sections().SectCombo->setCurrentIndex(table);
        sections().SectComboChange();
    }

    QTemporaryDir database;
    dialogs::RecordingDialogs boxes;
    std::unique_ptr<frame::TMainForm> main;
};

Window& window() {
    static Window w;
    return w;
}

void CalcCurvesOverTheLargestTable(benchmark::State& state) {
    Window& w = window();
    for (auto _ : state) {
        w.main->State.SectionsDirty = true;
        w.sections().CalcCurves();
    }
    state.counters["curves"] = w.main->State.Curves.CurveCount;
}
BENCHMARK(CalcCurvesOverTheLargestTable)->Unit(benchmark::kMillisecond);

// A criterion change: the filter, the curves and the graph's drawing.
void CriterionChange(benchmark::State& state) {
    Window& w = window();
    w.main->PageControl1->setCurrentIndex(beam_column::GraphTab);
    for (auto _ : state) {
        w.main->State.SectionsDirty = true;
        frame::sendMessage(&w.sections(), frame::UM_APPLYFILTER);
    }
}
BENCHMARK(CriterionChange)->Unit(benchmark::kMillisecond);

void UpdateReport(benchmark::State& state) {
    Window& w = window();
    w.main->PageControl1->setCurrentIndex(beam_column::CheckTab);
    for (auto _ : state) {
        w.main->State.ReportCache.SectionName = QStringLiteral("{Shape}");
        w.check().UpdateReport();
    }
}
BENCHMARK(UpdateReport)->Unit(benchmark::kMillisecond);

}  // namespace
