/*
 * Checks the byte layout of TConfigRecord through toBytes and fromBytes: local helpers spell each
 * field's expected bytes, least significant byte first, and distinctRecord gives every field its
 * own value so that a field written at the wrong offset shows. An offset table walks the 1296-byte
 * block and checks that fields follow each other without gap or overlap. Further tests cover
 * length-prefixed Windows-1252 text fields and their capacities, textLengthFault, the default
 * records of the three programs, the repair and completion of records without factor data, the
 * renumbering of old shape-table positions, and overlayOldRecord, which replaces only the first
 * 768 bytes.
 */
#include "frame/ConfigRecord.h"

#include "beam_column/TarvoxProgram.h"
#include "beam_column/TarvoxRecord.h"
#include "bending/KurvatRecord.h"
#include "compression/PresmoRecord.h"
#include "platform/text/Real48.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using namespace frame;
using beam_column::beamColumnDefaults;
using beam_column::completeOldValues;
using beam_column::repairMissingFactors;
using bending::bendingDefaults;
using compression::compressionDefaults;

namespace {

QByteArray int32Bytes(std::int32_t value) {
    QByteArray out(4, '\0');
    // Going through the unsigned type makes the shifts well defined for negative values; 300 gives
    // the bytes 2c 01 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<char>(bits >> (8 * i));
    return out;
}

QByteArray doubleBytes(double value) {
    QByteArray out(8, '\0');
    // bit_cast yields the double's IEEE bit pattern, which is then laid out least significant byte
    // first.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) out[i] = static_cast<char>(bits >> (8 * i));
    return out;
}

QByteArray slotBytes(const TScrollSlot& s) {
    // A slot takes 32 bytes in this order, which is why the slot offsets advance by 0x20.
    return doubleBytes(s.LimitMin) + doubleBytes(s.LimitMax) + doubleBytes(s.Value) + doubleBytes(s.Increment);
}

QByteArray criterionBytes(const TCriterionSlot& c) {
    // Five doubles and one int32 take 44 bytes, the step between criterion offsets.
    return doubleBytes(c.RangeMin) + doubleBytes(c.RangeMax) + doubleBytes(c.RangeLow) + doubleBytes(c.RangeHigh) +
           doubleBytes(c.RangeInc) + int32Bytes(c.ComboIndex);
}

// A length byte, the text, zeros up to the field's capacity.
QByteArray stringBytes(const QByteArray& text, int capacity) {
    // The field takes capacity plus one bytes; "W310" with capacity 80 gives 1 length byte, 4 text
    // bytes and 76 zeros, 81 in all. The text must not be longer than the capacity.
    QByteArray out(1, static_cast<char>(text.size()));
    out += text;
    out += QByteArray(capacity + 1 - out.size(), '\0');
    return out;
}

QByteArray hex(const char* digits) { return QByteArray::fromHex(digits); }

// Quarters and eighths are exact in binary, so the comparisons need no tolerance, and n keeps the
// slots apart.
TScrollSlot slotNumbered(int n) { return {n + 0.125, n + 0.25, n + 0.5, n + 0.75}; }

// Every field set to a value of its own, so that a field written at the wrong
// offset cannot go unnoticed.
TConfigRecord distinctRecord() {
    TConfigRecord r;
    r.Version = 300;
    r.CfSlot = slotNumbered(1);
    r.MfxSlot = slotNumbered(2);
    r.MfxMinSlot = slotNumbered(3);
    r.MfySlot = slotNumbered(4);
    r.MfyMinSlot = slotNumbered(5);
    r.LxSlot = slotNumbered(6);
    r.LySlot = slotNumbered(7);
    r.KxSlot = slotNumbered(8);
    r.KySlot = slotNumbered(9);
    r.FySlot = slotNumbered(10);
    r.Omega1XSlot = slotNumbered(11);
    r.Omega2XSlot = slotNumbered(12);
    r.Omega1YSlot = slotNumbered(13);
    r.KappaSlot = slotNumbered(14);
    r.Criteria[0] = {21, 22, 23, 24, 25, 26};
    r.Criteria[1] = {31, 32, 33, 34, 35, 36};
    // A negative combination index checks that the sign bytes of the int32 are written.
    r.Criteria[2] = {41, 42, 43, 44, 45, -46};
    r.KappaX = -0.5;
    r.KappaY = 0.25;
    r.ShapeTableIndex = 7;
    r.GraphMode = 3;
    r.LoadCaseX = 2;
    r.LoadCaseY = 3;
    // Each flag byte gets its own value, so two flags swapped in the layout would show.
    r.MomentBetweenSupports = 0x11;
    r.SingleCurvatureX = 0x12;
    r.KappaAuto = 0x13;
    r.SingleCurvatureY = 0x14;
    r.Reserved = 0x15;
    r.FlangeUnsupported = 0x16;
    r.Omega1XAuto = 0x17;
    r.Omega2XAuto = 0x18;
    r.Omega1YAuto = 0x19;
    r.MetricDesignations = 0x1a;
    r.SearchText = QStringLiteral("W310");
    r.SectionName = QStringLiteral("W310x97");
    // The outer margins are pre-rounded to the 6-byte real, so the record read back compares equal
    // to this one.
    r.PrintMargins = {text::roundToReal48(3.8), 2.0, 1.5, text::roundToReal48(2.6)};
    r.ProjectName = QStringLiteral("Bridge");
    r.ProjectArea = QStringLiteral("Span 2");
    r.Company = QStringLiteral("Steel Works");
    r.Author = QStringLiteral("A. Smith");
    r.Checker = QStringLiteral("B. Jones");
    r.KLzSlot = slotNumbered(15);
    r.ProgramKind = 2;
    return r;
}

// One expected run of bytes with the offset where it should begin in the block.
struct FieldBytes {
    const char* field;
    int offset;
    QByteArray expected;
};

}  // namespace

TEST(ConfigRecord, EveryFieldLiesAtItsOffsetAndTheFieldsFillTheBlock) {
    const TConfigRecord r = distinctRecord();
    const QByteArray bytes = toBytes(r);
    ASSERT_EQ(bytes.size(), 1296);

    const std::vector<FieldBytes> table = {
        {"Version", 0x000, int32Bytes(300)},
        {"CfSlot", 0x004, slotBytes(r.CfSlot)},
        {"MfxSlot", 0x024, slotBytes(r.MfxSlot)},
        {"MfxMinSlot", 0x044, slotBytes(r.MfxMinSlot)},
        {"MfySlot", 0x064, slotBytes(r.MfySlot)},
        {"MfyMinSlot", 0x084, slotBytes(r.MfyMinSlot)},
        {"LxSlot", 0x0a4, slotBytes(r.LxSlot)},
        {"LySlot", 0x0c4, slotBytes(r.LySlot)},
        {"KxSlot", 0x0e4, slotBytes(r.KxSlot)},
        {"KySlot", 0x104, slotBytes(r.KySlot)},
        {"FySlot", 0x124, slotBytes(r.FySlot)},
        {"Omega1XSlot", 0x144, slotBytes(r.Omega1XSlot)},
        {"Omega2XSlot", 0x164, slotBytes(r.Omega2XSlot)},
        {"Omega1YSlot", 0x184, slotBytes(r.Omega1YSlot)},
        {"KappaSlot", 0x1a4, slotBytes(r.KappaSlot)},
        {"Criteria[1]", 0x1c4, criterionBytes(r.Criteria[0])},
        {"Criteria[2]", 0x1f0, criterionBytes(r.Criteria[1])},
        {"Criteria[3]", 0x21c, criterionBytes(r.Criteria[2])},
        {"KappaX", 0x248, doubleBytes(-0.5)},
        {"KappaY", 0x250, doubleBytes(0.25)},
        {"ShapeTableIndex", 0x258, int32Bytes(7)},
        {"GraphMode", 0x25c, int32Bytes(3)},
        {"LoadCaseX", 0x260, int32Bytes(2)},
        {"LoadCaseY", 0x264, int32Bytes(3)},
        {"MomentBetweenSupports", 0x268, hex("11")},
        {"SingleCurvatureX", 0x269, hex("12")},
        {"KappaAuto", 0x26a, hex("13")},
        {"SingleCurvatureY", 0x26b, hex("14")},
        {"reserved", 0x26c, hex("15")},
        {"FlangeUnsupported", 0x26d, hex("16")},
        {"Omega1XAuto", 0x26e, hex("17")},
        {"Omega2XAuto", 0x26f, hex("18")},
        {"Omega1YAuto", 0x270, hex("19")},
        {"MetricDesignations", 0x271, hex("1a")},
        {"SearchText", 0x272, stringBytes("W310", 80)},
        {"SectionName", 0x2c3, stringBytes("W310x97", 60)},
        {"PrintMargins[0]", 0x300, hex("823333333373")},
        {"PrintMargins[1]", 0x306, hex("820000000000")},
        {"PrintMargins[2]", 0x30c, hex("810000000040")},
        {"PrintMargins[3]", 0x312, hex("826666666626")},
        {"ProjectName", 0x318, stringBytes("Bridge", 100)},
        {"ProjectArea", 0x37d, stringBytes("Span 2", 100)},
        {"Company", 0x3e2, stringBytes("Steel Works", 100)},
        {"Author", 0x447, stringBytes("A. Smith", 80)},
        {"Checker", 0x498, stringBytes("B. Jones", 80)},
        {"padding", 0x4e9, hex("000000")},
        {"KLzSlot", 0x4ec, slotBytes(r.KLzSlot)},
        {"ProgramKind", 0x50c, hex("02")},
        {"padding", 0x50d, hex("000000")},
    };

    // end is where the previous field stopped; each offset must equal it, and the last field must
    // reach 1296.
    int end = 0;
    for (const FieldBytes& f : table) {
        SCOPED_TRACE(f.field);
        EXPECT_EQ(f.offset, end) << "fields must follow each other without a gap";
        EXPECT_EQ(bytes.mid(f.offset, f.expected.size()).toHex(), f.expected.toHex());
        end = f.offset + static_cast<int>(f.expected.size());
    }
    EXPECT_EQ(end, 1296);
}

// Both directions are checked: the record survives bytes and back, and so do the bytes.
TEST(ConfigRecord, BytesReadBackIntoTheSameRecord) {
    const TConfigRecord r = distinctRecord();
    EXPECT_EQ(fromBytes(toBytes(r)), r);
    EXPECT_EQ(toBytes(fromBytes(toBytes(r))), toBytes(r));
}

TEST(ConfigRecord, ShortInputReadsZerosAfterItsEnd) {
    const QByteArray full = toBytes(distinctRecord());
    // A 768-byte input holds everything up to the section name; every field after it reads as
    // zero, empty or an all-zero slot.
    const TConfigRecord r = fromBytes(full.left(kOldConfigRecordSize));
    EXPECT_EQ(r.SectionName, QStringLiteral("W310x97"));
    EXPECT_EQ(r.LySlot, slotNumbered(7));
    EXPECT_EQ(r.PrintMargins, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(r.Company.isEmpty());
    EXPECT_EQ(r.KLzSlot, TScrollSlot{});
    EXPECT_EQ(r.ProgramKind, 0);
}

TEST(ConfigRecord, StringsUseTheWindows1252CodePage) {
    const QString text = QStringLiteral("Caf\u00e9 \u20ac5 \u2013 \u00bd \u2122");
    const QByteArray bytes = toWindows1252(text);
    EXPECT_EQ(bytes.toHex(), hex("436166e9208035209620bd2099").toHex());
    EXPECT_EQ(fromWindows1252(bytes), text);

    // Outside the code page: one "?" per character, also for a character
    // outside the basic plane.
    EXPECT_EQ(toWindows1252(QStringLiteral("\u03a9 \U0001F600!")), QByteArray("? ?!"));

    // Every byte survives a read and a write, the five undefined ones too.
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
    // Each byte value, including the five the code page leaves undefined, must map back to itself.
    EXPECT_EQ(toWindows1252(fromWindows1252(all)), all);
}

TEST(ConfigRecord, StringFieldsAreCutToTheirCapacityAndReadByTheirLength) {
    TConfigRecord r;
    r.SectionName = QString(70, QLatin1Char('x'));
    r.Author = QStringLiteral("\u00c5sa \u0394");
    QByteArray bytes = toBytes(r);
    // A 70-character name is cut to 60, and the length byte says 60.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[offsets::SectionName]), 60);
    // The byte just past the section name's capacity belongs to the next field and stays zero.
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[offsets::SectionName + 61]), 0) << "the next field stays untouched";
    // Five characters; Δ lies outside the code page and is written as "?".
    EXPECT_EQ(bytes.mid(offsets::Author, 6).toHex(), hex("05c57361203f").toHex());
    EXPECT_EQ(fromBytes(bytes).SectionName, QString(60, QLatin1Char('x')));

    // Bytes after the length are not significant; a length beyond the field is
    // taken as the field's capacity.
    bytes[offsets::SearchText] = 2;
    bytes.replace(offsets::SearchText + 1, 4, "HSSx");
    // A length of 200 is more than the checker's 80-character capacity, so reading takes 80
    // characters.
    bytes[offsets::Checker] = static_cast<char>(200);
    bytes.replace(offsets::Checker + 1, 80, QByteArray(80, 'c'));
    const TConfigRecord read = fromBytes(bytes);
    EXPECT_EQ(read.SearchText, QStringLiteral("HS"));
    EXPECT_EQ(read.Checker, QString(80, QLatin1Char('c')));
}

TEST(ConfigRecord, ATextLongerThanItsFieldIsNamed) {
    const QByteArray fits = toBytes(TConfigRecord{});
    // Default records fit, which gives an empty fault.
    EXPECT_EQ(textLengthFault(fits), QString());
    struct Case {
        int offset;
        int length;
        QString fault;  // empty: it fits
    };
    const Case cases[] = {
        {offsets::SearchText, 80, ""},
        {offsets::SearchText, 81, "the search text is 81 characters long, but its field holds at most 80"},
        {offsets::SectionName, 61, "the section name is 61 characters long, but its field holds at most 60"},
        {offsets::ProjectName, 101, "the project name is 101 characters long, but its field holds at most 100"},
        {offsets::ProjectArea, 255, "the project area is 255 characters long, but its field holds at most 100"},
        {offsets::Company, 250, "the company name is 250 characters long, but its field holds at most 100"},
        {offsets::Author, 81, "the author is 81 characters long, but its field holds at most 80"},
        {offsets::Checker, 100, "the checker is 100 characters long, but its field holds at most 80"},
    };
    for (const Case& c : cases) {
        QByteArray bytes = fits;
        // Only the length byte is changed; the fault names the field and compares its length with
        // its capacity, and a length equal to the capacity is not a fault.
        bytes[c.offset] = static_cast<char>(c.length);
        EXPECT_EQ(textLengthFault(bytes), c.fault) << c.offset;
    }
    // An old record ends before the report header: only its own texts count.
    QByteArray old = fits.left(kOldConfigRecordSize);
    EXPECT_EQ(textLengthFault(old), QString());
    // The section name lies inside the first 768 bytes, so it is still checked in an old record.
    old[offsets::SectionName] = static_cast<char>(200);
    EXPECT_EQ(textLengthFault(old),
              QStringLiteral("the section name is 200 characters long, but its field holds at most 60"));
}

namespace {

struct DefaultRow {
    const char* field;
    // Picks one slot out of a record, so that the three programs' defaults can be compared row by
    // row.
    std::function<TScrollSlot(const TConfigRecord&)> get;
    // Expected slots for the records returned by beamColumnDefaults, compressionDefaults and
    // bendingDefaults, in that order.
    TScrollSlot b, c, m;
};

}  // namespace

TEST(ConfigRecord, DefaultSlotsOfTheThreePrograms) {
    const TConfigRecord B = beamColumnDefaults();
    const TConfigRecord C = compressionDefaults();
    const TConfigRecord M = bendingDefaults();
    // An all-zero slot marks a slot that program does not set.
    const TScrollSlot none{};
    const std::vector<DefaultRow> rows = {
        {"Cf", [](auto& r) { return r.CfSlot; }, {0, 12000, 6000, 100}, {0, 12000, 6000, 100}, none},
        {"Mfx", [](auto& r) { return r.MfxSlot; }, {0, 12000, 4000, 100}, none, {0, 12000, 6000, 100}},
        {"MfxMin", [](auto& r) { return r.MfxMinSlot; }, {0, 6000, 0, 50}, none, {0, 6000, 3000, 50}},
        {"Mfy", [](auto& r) { return r.MfySlot; }, {0, 12000, 0, 100}, none, {0, 12000, 0, 100}},
        {"MfyMin", [](auto& r) { return r.MfyMinSlot; }, {0, 6000, 0, 50}, none, none},
        {"Lx", [](auto& r) { return r.LxSlot; }, {0, 25000, 10000, 250}, {0, 25000, 10000, 250}, none},
        {"Ly", [](auto& r) { return r.LySlot; }, {0, 25000, 5000, 250}, {0, 25000, 10000, 250}, {0, 25000, 10000, 250}},
        {"Kx", [](auto& r) { return r.KxSlot; }, {0.5, 2.0, 1.0, 0.01}, none, none},
        {"Ky", [](auto& r) { return r.KySlot; }, {0.5, 2.0, 1.0, 0.01}, none, none},
        {"Fy", [](auto& r) { return r.FySlot; }, {200, 700, 350, 5}, {200, 700, 350, 5}, {200, 700, 350, 5}},
        {"Omega1X", [](auto& r) { return r.Omega1XSlot; }, {0.4, 1.0, 0.6, 0.01}, none, none},
        {"Omega2X", [](auto& r) { return r.Omega2XSlot; }, {1.0, 2.5, 1.75, 0.01}, none, none},
        {"Omega1Y", [](auto& r) { return r.Omega1YSlot; }, {0.4, 1.0, 0.6, 0.01}, none, none},
        {"Kappa", [](auto& r) { return r.KappaSlot; }, none, none, {-1, 1, 0, 0.01}},
        {"KLz", [](auto& r) { return r.KLzSlot; }, none, {0, 25000, 10000, 250}, none},
    };
    for (const DefaultRow& row : rows) {
        SCOPED_TRACE(row.field);
        EXPECT_EQ(row.get(B), row.b);
        EXPECT_EQ(row.get(C), row.c);
        EXPECT_EQ(row.get(M), row.m);
    }
}

TEST(ConfigRecord, DefaultFieldsOfTheThreePrograms) {
    struct Column {
        TConfigRecord r;
        std::uint8_t kind;
        // The same load case is expected for both the X and Y fields.
        std::int32_t graphMode, loadCase;
        std::uint8_t betweenSupports, singleX, kappaAuto, singleY, flange, omegaAuto;
    };
    const std::vector<Column> columns = {
        {beamColumnDefaults(), 2, 1, 1, 0, 1, 0, 1, 0, 1},
        {compressionDefaults(), 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {bendingDefaults(), 1, 1, 0, 0, 1, 1, 0, 0, 0},
    };
    const TCriterionSlot criterion{0, 100, 0, 100, 1, 0};
    for (const Column& c : columns) {
        SCOPED_TRACE(c.kind);
        const TConfigRecord& r = c.r;
        EXPECT_EQ(r.Version, 300);
        EXPECT_EQ(r.ProgramKind, c.kind);
        EXPECT_EQ(r.Criteria, (std::array<TCriterionSlot, 3>{criterion, criterion, criterion}));
        EXPECT_EQ(r.KappaX, 0);
        EXPECT_EQ(r.KappaY, 0);
        EXPECT_EQ(r.ShapeTableIndex, 0);
        EXPECT_EQ(r.GraphMode, c.graphMode);
        EXPECT_EQ(r.LoadCaseX, c.loadCase);
        EXPECT_EQ(r.LoadCaseY, c.loadCase);
        EXPECT_EQ(r.MomentBetweenSupports, c.betweenSupports);
        EXPECT_EQ(r.SingleCurvatureX, c.singleX);
        EXPECT_EQ(r.KappaAuto, c.kappaAuto);
        EXPECT_EQ(r.SingleCurvatureY, c.singleY);
        EXPECT_EQ(r.Reserved, 0);
        EXPECT_EQ(r.FlangeUnsupported, c.flange);
        EXPECT_EQ(r.Omega1XAuto, c.omegaAuto);
        EXPECT_EQ(r.Omega2XAuto, c.omegaAuto);
        EXPECT_EQ(r.Omega1YAuto, c.omegaAuto);
        EXPECT_EQ(r.MetricDesignations, 1);
        EXPECT_TRUE(r.SearchText.isEmpty());
        EXPECT_TRUE(r.SectionName.isEmpty());
        EXPECT_EQ(r.ProjectName, QStringLiteral("PROJECT NAME"));
        EXPECT_EQ(r.ProjectArea, QStringLiteral("PROJECT AREA"));
        EXPECT_EQ(r.Company, QStringLiteral("Quorndale Development Corporation"));
        EXPECT_EQ(r.Author, QStringLiteral("AUTHOR"));
        EXPECT_EQ(r.Checker, QStringLiteral("CHECKER"));
        // The margins as stored: 3.8, 2.0, 2.0, 2.6 cm.
        EXPECT_EQ(toBytes(r).mid(offsets::PrintMargins, 24).toHex(), hex("823333333373"
                                                                         "820000000000"
                                                                         "820000000000"
                                                                         "826666666626")
                                                                         .toHex());
    }
}

TEST(ConfigRecord, RepairFillsARecordWithoutFactorData) {
    // As the bending program writes it: no Cf, Kx or factor slots.
    TConfigRecord r = bendingDefaults();
    r.LySlot = {0, 25000, 7500, 250};
    r.Criteria[1] = {1, 2, 3, 4, 5, 6};
    repairMissingFactors(r);
    // Both minimum-moment slots are reset, including the bending MfxMin value of 3000, which falls
    // back to 0.
    EXPECT_EQ(r.MfxMinSlot, (TScrollSlot{0, 6000, 0, 50}));
    EXPECT_EQ(r.MfyMinSlot, (TScrollSlot{0, 6000, 0, 50}));
    EXPECT_EQ(r.KxSlot, (TScrollSlot{0.5, 2.0, 1.0, 0.01}));
    EXPECT_EQ(r.KySlot, (TScrollSlot{0.5, 2.0, 1.0, 0.01}));
    EXPECT_EQ(r.Omega1XSlot, (TScrollSlot{0.4, 1.0, 0.6, 0.01}));
    EXPECT_EQ(r.Omega2XSlot, (TScrollSlot{1.0, 2.5, 1.75, 0.01}));
    EXPECT_EQ(r.Omega1YSlot, (TScrollSlot{0.4, 1.0, 0.6, 0.01}));
    EXPECT_EQ(r.CfSlot, (TScrollSlot{0, 12000, 0, 100}));
    // Lx is copied whole from Ly, limits included.
    EXPECT_EQ(r.LxSlot, r.LySlot);
    EXPECT_EQ(r.MfxSlot, (TScrollSlot{0, 12000, 6000, 100})) << "Mfx has limits, so it stays";
    // The repair also resets every criterion to the default range.
    EXPECT_EQ(r.Criteria[1], (TCriterionSlot{0, 100, 0, 100, 1, 0}));

    // No Mfx either (a compression record without its kind): both moments reset.
    TConfigRecord c = compressionDefaults();
    // Compression defaults have Cf with limits but no Mfx or Mfy.
    const TScrollSlot cf = c.CfSlot;
    repairMissingFactors(c);
    // Cf has limits, so Cf and Lx keep their values, while both moment slots go to their ranges
    // with value 0.
    EXPECT_EQ(c.CfSlot, cf) << "Cf has limits, so it and Lx stay";
    EXPECT_EQ(c.LxSlot, (TScrollSlot{0, 25000, 10000, 250}));
    EXPECT_EQ(c.MfxSlot, (TScrollSlot{0, 12000, 0, 100}));
    EXPECT_EQ(c.MfySlot, (TScrollSlot{0, 12000, 0, 100}));

    // A record with factor data is left alone, even with odd criteria.
    TConfigRecord b = beamColumnDefaults();
    // The Kx slot still has limits here, so clearing Cf and adding an odd combination index leave
    // the record unchanged.
    b.Criteria[0].ComboIndex = 4;
    b.CfSlot = {};
    const TConfigRecord before = b;
    repairMissingFactors(b);
    EXPECT_EQ(b, before);
}

TEST(ConfigRecord, OldValuesAreCompletedOnlyWithoutFactorData) {
    // A default-constructed record has all-zero slots, standing for an old record without factor
    // data.
    TConfigRecord old;
    old.LySlot = {0, 25000, 4200, 250};
    old.MfxSlot.Value = 55;
    old.MfySlot.Value = 66;
    old.CfSlot.Value = 77;
    completeOldValues(old);
    // Only values are filled: K factors 1.0, omegas 0.6, 1.75 and 0.6, Cf and both moments 0, and
    // Lx takes Ly's value of 4200.
    EXPECT_EQ(old.KxSlot.Value, 1.0);
    EXPECT_EQ(old.KySlot.Value, 1.0);
    EXPECT_EQ(old.Omega1XSlot.Value, 0.6);
    EXPECT_EQ(old.Omega2XSlot.Value, 1.75);
    EXPECT_EQ(old.Omega1YSlot.Value, 0.6);
    EXPECT_EQ(old.CfSlot.Value, 0);
    EXPECT_EQ(old.LxSlot.Value, 4200);
    EXPECT_EQ(old.MfxSlot.Value, 0);
    EXPECT_EQ(old.MfySlot.Value, 0);
    EXPECT_EQ(old.KxSlot.LimitMax, 0) << "only values are completed";

    // The beam-column defaults carry factor data, so even a changed Kx value is left as it is.
    TConfigRecord withFactors = beamColumnDefaults();
    withFactors.KxSlot.Value = 1.3;
    const TConfigRecord before = withFactors;
    completeOldValues(withFactors);
    EXPECT_EQ(withFactors, before);
}

TEST(ConfigRecord, OldShapeTablePositionsAreRenumbered) {
    // Pairs of old and current positions; the listed values outside the renumbered ones, including
    // -1 and the largest int32, pass through unchanged.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {12, 5},  {7, 8},   {5, 6},
        {4, 4},   {3, 3},   {0, 0},
        {-1, -1}, {13, 14}, {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()}};
    for (const auto& [old, now] : cases) EXPECT_EQ(mapOldShapeTableIndex(old), now) << old;
}

TEST(ConfigRecord, AnOldRecordReplacesOnlyTheFirst768Bytes) {
    const TConfigRecord config = distinctRecord();
    TConfigRecord oldRecord = beamColumnDefaults();
    oldRecord.Version = 202;
    oldRecord.SectionName = QStringLiteral("HP250x62");
    const QByteArray oldBytes = toBytes(oldRecord).left(kOldConfigRecordSize);

    // The first 768 bytes come from the old record and the rest from config, so the section name
    // is the old one and the company name stays.
    const TConfigRecord merged = overlayOldRecord(config, oldBytes);
    const QByteArray mergedBytes = toBytes(merged);
    EXPECT_EQ(mergedBytes.left(768), oldBytes);
    EXPECT_EQ(mergedBytes.mid(768), toBytes(config).mid(768));
    EXPECT_EQ(merged.SectionName, QStringLiteral("HP250x62"));
    EXPECT_EQ(merged.Company, QStringLiteral("Steel Works"));

    // Text outside the code page in the kept part is not touched.
    TConfigRecord greek = config;
    greek.Company = QStringLiteral("\u03a9mega Steel");
    EXPECT_EQ(overlayOldRecord(greek, oldBytes).Company, greek.Company);
}
