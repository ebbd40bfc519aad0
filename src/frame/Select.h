#pragma once
// The Sections tab: the shape tables of the section database, three
// selection criteria and a search by name that filter the current table, and
// the grid the user picks the selected section from. The form reads the
// selected section's properties, has the program classify and check it, and
// keeps the table's "Filter" column, which the screening of candidate curves
// writes, reset whenever it leaves a table.
#include "frame/ColumnMap.h"
#include "frame/Global.h"
#include "frame/ShapeTables.h"
#include "steel/Section.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace frame {

// The candidate curves could not be computed; the message is the program's
// "Shape table is corrupted." text.
class CurvesCorrupted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TSelectForm : public TChildForm, public ShapeTablesLayout {
    Q_OBJECT
public:
    explicit TSelectForm(FormHost& mainForm);
    ~TSelectForm() override;

    void FormCreate();
    void FormShow();
    void ShapeTableInit(const QString& TableName);
    void NewShapeTable();
    void SectComboChange();
    void ShapeCellClick();
    void ResetShapeTable();
    // Around a screening: every row kept, then the rejected ones among the
    // first 300 filtered rows marked 0. KeepRow holds one entry per filtered
    // row in table order, 1 kept, 0 rejected.
    void ClearFilterField();
    void SetFilterField(const std::vector<std::uint8_t>& KeepRow);
    void GetGeometry(double& A, double& d, double& b, double& t, double& w, double& BT, double& HW);
    void GetProperties(double& Ix, double& Sx, double& Zx, double& Iy, double& Sy, double& Zy, double& rx, double& ry,
                       double& Cw, double& J);

    // Selected section: read, classify, check.
    void UpdateProperties();
    void CheckSection();
    int SectionClass(int Kind);

    // Criteria and filters.
    void ScrollBarInit();
    void RestoreCriteria();
    void PrimaryComboChange();
    void SecondaryComboChange();
    void TertiaryComboChange();
    void OnScrollChange(QObject* Sender);
    QString GetUnitStr(const QString& Name);
    // The items a criterion list would hold for the table at a position of
    // the table list: "[none]", the design quantities and the table's columns.
    std::optional<int> criterionItems(int tablePosition, bool metricNames) const;
    void GetScrollRange(const QString& Name, double& RangeMin, double& RangeMax, double& Inc, double& AbsMin,
                        double& AbsMax);
    void SearchEditChange();
    // A typed text selects the section it names, or the first that begins
    // with it; a case being loaded keeps its stored section.
    enum class SearchSelection { KeepSection, TypedSection };
    void SearchByName(SearchSelection selection = SearchSelection::KeepSection);
    void ApplyFilter();
    void ApplyRange(bool WithGroup);
    void MakeQuery(const QString& Name, QString& Term, double Low, double High);
    // The candidate curves over the filtered rows; they end by asking the
    // graph to redraw.
    void CalcCurves();

    void UMApplyFilter();
    void UMUpdateProperties();
    void UMResetShapeTable();
    void SaveState();
    void LoadState();
    void UMCheckSection();
    void UMChangeShapeTable();

    // The current row's section name (NameField), empty when no row passes.
    QString currentSectionName() const;

    // While set, a screening that finds the table corrupted throws
    // CurvesCorrupted instead of showing the program's message, so that a
    // case being opened can be refused whole.
    bool CurveFaultsThrow = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createComponents();
    ScrollRange scrollRange(const QString& Name);
    void criterionComboChange(const Criterion& criterion);
    bool readIndexRow(const QString& title, QString& formatName, QString& shapeName);
    void applyFormatTable(const QString& formatName);
    void markAllRowsKept();
    bool locateSection(const QString& name);
    void setDiagramPrefix();
    // The table has the "Filter" column the screening writes.
    bool hasFilterColumn() const;
    // The current row's section as the program reads it.
    steel::Section readCurrentSection() const;
    void showSectionCount();

    // The tables the form shows; it remembers the table that opened last,
    // which a failed switch to another table goes back to.
    std::unique_ptr<ShapeTables> Tables;
};

TChildForm* createSelectForm(FormHost& mainForm);

}  // namespace frame
