/*
 * Reads one section's properties from the table's current row, through a map from property names
 * to column names. The plastic moduli Zx and Zy come in a second pass, because a kNoPlasticModulus
 * entry makes them copy the elastic Sx or Sy read in the first pass. Columns tied to a shape code
 * are read only for that code. A kZeroProperty entry gives 0. For PIPE shapes, b/t and h/w can be
 * derived from d/t instead.
 */
#include "frame/ColumnMap.h"

#include "platform/db/Table.h"

namespace frame {

namespace {

bool withoutPlasticModuli(const ColumnMap& map) {
    // A missing plastic modulus on either axis switches both axes to the elastic columns.
    return map.value(QStringLiteral("Zx")) == kNoPlasticModulus || map.value(QStringLiteral("Zy")) == kNoPlasticModulus;
}

}  // namespace

QString strongAxisModulusColumn(const ColumnMap& map) {
    return map.value(withoutPlasticModuli(map) ? QStringLiteral("Sx") : QStringLiteral("Zx"));
}

QString weakAxisModulusColumn(const ColumnMap& map) {
    return map.value(withoutPlasticModuli(map) ? QStringLiteral("Sy") : QStringLiteral("Zy"));
}

steel::Section readSection(const db::Table& table, const ColumnMap& map, const std::vector<SectionColumn>& columns,
                           const QString& shapeCode, bool pipeRatiosFromGeometry) {
    steel::Section s;
    const bool pipeRatios = pipeRatiosFromGeometry && shapeCode == QStringLiteral("PIPE");
    // Plain properties first: a plastic modulus may fall back on an elastic one.
    for (const SectionColumn& c : columns) {
        if (!c.onlyForCode.isEmpty()) {
            // Code-specific entries use mapField as the column name itself, without the map.
            if (c.onlyForCode == shapeCode) s.*c.member = table.fieldByName(c.mapField).asFloat();
            continue;
        }
        const QString entry = map.value(c.mapField);
        if (c.mapField == QStringLiteral("Zx") || c.mapField == QStringLiteral("Zy")) continue;
        if (pipeRatios && (c.mapField == QStringLiteral("b/t") || c.mapField == QStringLiteral("h/w"))) continue;
        // kZeroProperty yields 0 without reading any column.
        s.*c.member = entry == kZeroProperty ? 0 : table.fieldByName(entry).asFloat();
    }
    for (const SectionColumn& c : columns) {
        if (c.mapField == QStringLiteral("Zx"))
            s.Zx =
                map.value(c.mapField) == kNoPlasticModulus ? s.Sx : table.fieldByName(map.value(c.mapField)).asFloat();
        else if (c.mapField == QStringLiteral("Zy"))
            s.Zy =
                map.value(c.mapField) == kNoPlasticModulus ? s.Sy : table.fieldByName(map.value(c.mapField)).asFloat();
    }
    if (pipeRatios) {
        // Zero thickness gives 0 rather than dividing by zero; d = 10 and t = 0.5 give 20 for both
        // ratios.
        s.bt = s.t == 0 ? 0 : s.d / s.t;
        s.hw = s.bt;
    }
    return s;
}

}  // namespace frame
