// Builds the shipped section database from the shapes file:
//   make_sections <shapes.csv> <database file>
// Prints one line per table with its row count; on any error prints the
// message (naming the row and column of a bad value) and exits with 1,
// leaving no database file behind.
#include "platform/db/DatabaseError.h"
#include "sections/CsvReader.h"
#include "sections/DatabaseWriter.h"
#include "sections/ImportError.h"
#include "sections/ShapeTables.h"
#include "sections/SourceTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: make_sections <shapes.csv> <database file>\n";
        return 2;
    }
    try {
        const sections::SourceTable source(sections::readCsvFile(args[1]));
        const std::vector<sections::ShapeTable> tables = sections::buildShapeTables(source);
        sections::writeSectionDatabase(tables, args[2]);
        int rows = 0;
        for (const sections::ShapeTable& table : tables) {
            out << table.shape << '\t' << table.sections.size() << '\t' << table.title << '\n';
            rows += static_cast<int>(table.sections.size());
        }
        out << tables.size() << " shape tables, " << rows << " sections written to " << args[2] << '\n';
        return 0;
    } catch (const sections::ImportError& error) {
        err << "make_sections: " << error.message() << '\n';
    } catch (const db::DatabaseError& error) {
        err << "make_sections: " << error.message() << '\n';
    }
    return 1;
}
