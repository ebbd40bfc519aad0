#include "frame/ColumnMap.h"

#include "platform/db/Table.h"

namespace frame {

const std::array<QString, ColumnMapSize>& columnMapFields() {
    static const std::array<QString, ColumnMapSize> fields = {
        QStringLiteral("Area"), QStringLiteral("rx"), QStringLiteral("ry"), QStringLiteral("Depth"),
        QStringLiteral("Width"), QStringLiteral("t"), QStringLiteral("w"), QStringLiteral("b/t"),
        QStringLiteral("h/w"), QStringLiteral("Ix"), QStringLiteral("Sx"), QStringLiteral("Zx"),
        QStringLiteral("Iy"), QStringLiteral("Sy"), QStringLiteral("Zy"), QStringLiteral("J"),
        QStringLiteral("Cw")};
    return fields;
}

namespace {

bool withoutPlasticModuli(const ColumnMap& map) {
    return map[cmZx] == kNoPlasticModulus || map[cmZy] == kNoPlasticModulus;
}

}  // namespace

QString strongAxisModulusColumn(const ColumnMap& map) { return withoutPlasticModuli(map) ? map[cmSx] : map[cmZx]; }

QString weakAxisModulusColumn(const ColumnMap& map) { return withoutPlasticModuli(map) ? map[cmSy] : map[cmZy]; }

SectionRow readSectionProperties(const db::Table& table, const ColumnMap& map, const QString& shapeCode) {
    const auto read = [&](int entry) { return table.fieldByName(map[entry]).asFloat(); };
    SectionRow p{};
    for (int entry : {cmArea, cmRx, cmRy, cmDepth, cmWidth, cmT, cmW, cmIx, cmSx, cmIy, cmSy}) p[entry] = read(entry);
    if (shapeCode == QStringLiteral("PIPE")) {
        p[cmBT] = p[cmT] == 0 ? 0 : p[cmDepth] / p[cmT];
        p[cmHW] = p[cmBT];
    } else {
        p[cmBT] = read(cmBT);
        p[cmHW] = read(cmHW);
    }
    // Each plastic modulus falls back on its own elastic one.
    p[cmZx] = map[cmZx] == kNoPlasticModulus ? p[cmSx] : read(cmZx);
    p[cmZy] = map[cmZy] == kNoPlasticModulus ? p[cmSy] : read(cmZy);
    p[cmJ] = map[cmJ] == kZeroProperty ? 0 : read(cmJ);
    p[cmCw] = map[cmCw] == kZeroProperty ? 0 : read(cmCw);
    return p;
}

}  // namespace frame
