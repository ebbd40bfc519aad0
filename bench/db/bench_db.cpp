// The table operations the Sections forms repeat on every change: a
// three-term filter with its row count, and the reset of "Filter" in every row;
// a program's first open of the shipped database, clean or with marks left in
// every shape table; its start-up check that it can write there; and a
// screening's write of its marks. The shipped database's journal against the
// write-ahead log of earlier builds.
#include "platform/db/ScreeningMarks.h"
#include "platform/db/Sqlite.h"
#include "platform/db/StorageWriter.h"
#include "platform/db/Table.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int tableRows = 2000;

QString writeTable(const QTemporaryDir& dir) {
    const QString file = dir.filePath("shapes.sqlite");
    db::StorageWriter writer(file);
    writer.createTable("W", {{"Designation", db::ColumnType::Text},
                             {"Name Imperial", db::ColumnType::Text},
                             {"Area", db::ColumnType::Real},
                             {"Zx", db::ColumnType::Real},
                             {"rx", db::ColumnType::Real},
                             {"d", db::ColumnType::Real},
                             {"b/t", db::ColumnType::Real},
                             {"h/w", db::ColumnType::Real},
                             {"Ix", db::ColumnType::Real},
                             {"Iy", db::ColumnType::Real},
                             {"J", db::ColumnType::Real},
                             {"Cw", db::ColumnType::Real},
                             {"Group", db::ColumnType::Integer},
                             {"Filter", db::ColumnType::Integer}});
    for (int i = 0; i < tableRows; ++i)
        writer.insertRow("W", {QStringLiteral("W%1x%2").arg(100 + i % 900).arg(i), QStringLiteral("W%1X%2").arg(i),
                               1000.0 + i * 5, 1e5 + i * 700.0, 20.0 + (i % 100), 100.0 + (i % 600), 4.0 + (i % 10),
                               20.0 + (i % 40), 1e7 + i, 1e6 + i, 1e5 + i, 1e9 + i, i % 3 == 0 ? 1 : 0, 1});
    writer.commit();
    return file;
}

struct OpenTable {
    QTemporaryDir dir;
    db::Table table;
    OpenTable() {
        table.setDatabaseName(writeTable(dir));
        table.setTableName("W.db");
        table.open();
    }
};

void BM_ThreeTermFilterAndCount(benchmark::State& state) {
    OpenTable fixture;
    const QString expression = "(Filter = 1) AND (Area >= 6349.21) AND ((d >= 200) AND (d <= 400)) AND (rx >= 45)";
    int count = 0;
    for (auto _ : state) {
        fixture.table.setFilter(expression);
        fixture.table.setFiltered(true);
        count = fixture.table.recordCount();
        benchmark::DoNotOptimize(count);
    }
    state.counters["rows"] = count;
}
BENCHMARK(BM_ThreeTermFilterAndCount)->Unit(benchmark::kMillisecond);

void writeFilter(db::Table& table, int rows, qint64 value) {
    table.disableControls();
    table.first();
    for (int i = 0; i < rows; ++i, table.next()) {
        table.edit();
        table.fieldByName("Filter").setAsInteger(value);
        table.post();
    }
    table.enableControls();
}

// The reset after a screening: 1 into every row, of which 300 were marked 0.
void BM_ResetFilterInEveryRow(benchmark::State& state) {
    OpenTable fixture;
    db::Table& table = fixture.table;
    table.setFiltered(false);
    for (auto _ : state) {
        state.PauseTiming();
        writeFilter(table, 300, 0);
        state.ResumeTiming();
        writeFilter(table, table.recordCount(), 1);
    }
}
BENCHMARK(BM_ResetFilterInEveryRow)->Unit(benchmark::kMillisecond);

// The worst case: every row of the table changes its value.
void BM_WriteFilterChangingEveryRow(benchmark::State& state) {
    OpenTable fixture;
    db::Table& table = fixture.table;
    table.setFiltered(false);
    qint64 value = 1;
    for (auto _ : state) {
        value = 1 - value;
        writeFilter(table, table.recordCount(), value);
    }
}
BENCHMARK(BM_WriteFilterChangingEveryRow)->Unit(benchmark::kMillisecond);

// The shipped database the build staged; empty, with the benchmark marked
// skipped, when there is none.
QString shippedDatabase(benchmark::State& state) {
    const QString shipped = QStringLiteral(SUITE_STAGE_DIR "/database/") + db::databaseFileName();
    if (QFile::exists(shipped)) return shipped;
    state.SkipWithError("no staged database");
    return QString();
}

// The index table of `file`, opened as a program opens it first.
void openIndexTable(db::Table& index, const QString& file, bool takesPart) {
    index.setDatabaseName(file);
    index.setTableName(QStringLiteral("Index.db"));
    index.setProgramPresence(takesPart);
    index.open();
}

// A copy of the shipped database in `dir`, named `name`, as shipped (a
// rollback journal) or as earlier builds shipped it (a write-ahead log).
QString copyOfTheShippedDatabase(const QString& shipped, const QTemporaryDir& dir, const QString& name, bool log) {
    const QString file = dir.filePath(name);
    QFile::copy(shipped, file);
    if (log)
        db::sqlite::Connection(file, db::sqlite::OpenMode::ReadWrite).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    return file;
}

// A program's first open of a copy of the shipped database (the index table,
// as a program opens it first): without taking part among the programs, taking
// part on a clean database, and taking part where a killed program left 300
// marks in every shape table, which the open clears; each with the journal as
// shipped and with the write-ahead log of earlier builds, which an open that
// takes part changes to a journal.
void BM_FirstOpenOfTheShippedDatabase(benchmark::State& state) {
    const bool takesPart = state.range(0) != 0;
    const bool marked = state.range(1) != 0;
    const bool log = state.range(2) != 0;
    const QString shipped = shippedDatabase(state);
    if (shipped.isEmpty()) return;
    QTemporaryDir dir;
    int copy = 0;
    int tables = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new file each time: a process clears only at its first open of one.
        const QString file = copyOfTheShippedDatabase(shipped, dir, QStringLiteral("copy%1.sqlite").arg(++copy), log);
        if (marked) {
            db::sqlite::Connection connection(file, db::sqlite::OpenMode::ReadWrite);
            const QList<QString> marks = db::screeningMarkCounts(connection).keys();
            tables = static_cast<int>(marks.size());
            for (const QString& table : marks)
                connection.exec(QStringLiteral("UPDATE %1 SET \"Filter\" = 0 WHERE _rowid_ IN "
                                               "(SELECT _rowid_ FROM %1 LIMIT 300)")
                                    .arg(db::sqlite::quoteIdentifier(table)));
        }
        state.ResumeTiming();
        db::Table index;
        openIndexTable(index, file, takesPart);
        benchmark::DoNotOptimize(index.recordCount());
    }
    state.counters["marked tables"] = tables;
}
BENCHMARK(BM_FirstOpenOfTheShippedDatabase)
    ->ArgNames({"part", "marked", "log"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The check a design program makes at start that it can write its screening
// marks: a write rolled back on the open index table of a copy of the shipped
// database, with its journal and with a write-ahead log. The table takes no
// part among the programs, so that the log stays.
void BM_WriteCheckOfTheShippedDatabase(benchmark::State& state) {
    const bool log = state.range(0) != 0;
    const QString shipped = shippedDatabase(state);
    if (shipped.isEmpty()) return;
    QTemporaryDir dir;
    db::Table index;
    openIndexTable(index, copyOfTheShippedDatabase(shipped, dir, db::databaseFileName(), log), false);
    for (auto _ : state) {
        const QString refusal = index.writeRefusal();
        if (!refusal.isEmpty()) state.SkipWithError(refusal.toStdString().c_str());
    }
}
BENCHMARK(BM_WriteCheckOfTheShippedDatabase)->ArgNames({"log"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A screening's write: 200 sections of the shipped W table marked in one
// transaction (and unmarked in the next), with the journal and with a
// write-ahead log, each at the sync a program gives it.
void BM_ScreeningWriteOnTheShippedDatabase(benchmark::State& state) {
    const bool log = state.range(0) != 0;
    const QString shipped = shippedDatabase(state);
    if (shipped.isEmpty()) return;
    QTemporaryDir dir;
    db::Table w;
    w.setDatabaseName(copyOfTheShippedDatabase(shipped, dir, db::databaseFileName(), log));
    w.setTableName(QStringLiteral("W.db"));
    w.open();
    w.setFiltered(false);
    qint64 value = 1;
    for (auto _ : state) {
        value = 1 - value;
        writeFilter(w, 200, value);
    }
}
BENCHMARK(BM_ScreeningWriteOnTheShippedDatabase)->ArgNames({"log"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
