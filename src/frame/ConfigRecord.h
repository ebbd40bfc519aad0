#pragma once
// The design record: one design case as a fixed 1296-byte little-endian block,
// shared in layout by the three design programs. Each program fills the fields
// it uses and marks the record with its kind byte. Version-202 files hold only
// the first 768 bytes of the same layout.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace frame {

inline constexpr int kConfigRecordSize = 1296;
inline constexpr int kOldConfigRecordSize = 768;
inline constexpr std::int32_t kCurrentVersion = 300;
inline constexpr std::int32_t kOldVersion = 202;

// Stored state of one TLimitScroll, in the order of its SetParams.
struct TScrollSlot {
    double LimitMin = 0;
    double LimitMax = 0;
    double Value = 0;
    double Increment = 0;
    bool operator==(const TScrollSlot&) const = default;
};

// Stored state of one selection criterion of the Sections tab.
struct TCriterionSlot {
    double RangeMin = 0;
    double RangeMax = 0;
    double RangeLow = 0;
    double RangeHigh = 0;
    double RangeInc = 0;
    std::int32_t ComboIndex = 0;  // position in the criterion's list, 0 = "[none]"
    bool operator==(const TCriterionSlot&) const = default;
};

// The ProgramKind byte: which design program wrote the record.
enum ProgramKind : std::uint8_t { pkCompression = 0, pkBending = 1, pkCombined = 2 };

// The record with every field decoded. Byte fields keep the stored byte as is
// (switches are 0 or 1). Strings are held as program text and stored in the
// Windows-1252 code page; a string longer than its field is cut to the field
// when written. The three padding bytes at 0x4e9 and at 0x50d are written as 0.
struct TConfigRecord {
    std::int32_t Version = 0;  // 0x000
    TScrollSlot CfSlot;        // 0x004
    TScrollSlot MfxSlot;       // 0x024
    TScrollSlot MfxMinSlot;    // 0x044
    TScrollSlot MfySlot;       // 0x064
    TScrollSlot MfyMinSlot;    // 0x084
    TScrollSlot LxSlot;        // 0x0a4
    TScrollSlot LySlot;        // 0x0c4
    TScrollSlot KxSlot;        // 0x0e4
    TScrollSlot KySlot;        // 0x104
    TScrollSlot FySlot;        // 0x124
    TScrollSlot Omega1XSlot;   // 0x144
    TScrollSlot Omega2XSlot;   // 0x164
    TScrollSlot Omega1YSlot;   // 0x184
    TScrollSlot KappaSlot;     // 0x1a4
    // Criteria[0..2] are the first, second and third criterion.
    std::array<TCriterionSlot, 3> Criteria;  // 0x1c4, 0x1f0, 0x21c
    double KappaX = 0;                       // 0x248
    double KappaY = 0;                       // 0x250
    std::int32_t ShapeTableIndex = 0;        // 0x258
    std::int32_t GraphMode = 0;              // 0x25c
    std::int32_t LoadCaseX = 0;              // 0x260
    std::int32_t LoadCaseY = 0;              // 0x264
    std::uint8_t MomentBetweenSupports = 0;  // 0x268
    std::uint8_t SingleCurvatureX = 0;       // 0x269
    std::uint8_t KappaAuto = 0;              // 0x26a
    std::uint8_t SingleCurvatureY = 0;       // 0x26b
    std::uint8_t Reserved = 0;               // 0x26c
    std::uint8_t FlangeUnsupported = 0;      // 0x26d
    std::uint8_t Omega1XAuto = 0;            // 0x26e
    std::uint8_t Omega2XAuto = 0;            // 0x26f
    std::uint8_t Omega1YAuto = 0;            // 0x270
    std::uint8_t MetricDesignations = 0;     // 0x271
    QString SearchText;                      // 0x272 string[80]
    QString SectionName;                     // 0x2c3 string[60]
    // Left, top, right, bottom in cm, stored as 6-byte reals.
    std::array<double, 4> PrintMargins{};  // 0x300
    QString ProjectName;                   // 0x318 string[100]
    QString ProjectArea;                   // 0x37d string[100]
    QString Company;                       // 0x3e2 string[100]
    QString Author;                        // 0x447 string[80]
    QString Checker;                       // 0x498 string[80]
    TScrollSlot KLzSlot;                   // 0x4ec
    std::uint8_t ProgramKind = 0;          // 0x50c

    bool operator==(const TConfigRecord&) const = default;
};

// Field offsets and string capacities of the layout.
namespace offsets {
inline constexpr int Version = 0x000, CfSlot = 0x004, MfxSlot = 0x024, MfxMinSlot = 0x044, MfySlot = 0x064,
                     MfyMinSlot = 0x084, LxSlot = 0x0a4, LySlot = 0x0c4, KxSlot = 0x0e4, KySlot = 0x104, FySlot = 0x124,
                     Omega1XSlot = 0x144, Omega2XSlot = 0x164, Omega1YSlot = 0x184, KappaSlot = 0x1a4, Criteria = 0x1c4,
                     KappaX = 0x248, KappaY = 0x250, ShapeTableIndex = 0x258, GraphMode = 0x25c, LoadCaseX = 0x260,
                     LoadCaseY = 0x264, MomentBetweenSupports = 0x268, SingleCurvatureX = 0x269, KappaAuto = 0x26a,
                     SingleCurvatureY = 0x26b, Reserved = 0x26c, FlangeUnsupported = 0x26d, Omega1XAuto = 0x26e,
                     Omega2XAuto = 0x26f, Omega1YAuto = 0x270, MetricDesignations = 0x271, SearchText = 0x272,
                     SectionName = 0x2c3, PrintMargins = 0x300, ProjectName = 0x318, ProjectArea = 0x37d,
                     Company = 0x3e2, Author = 0x447, Checker = 0x498, Padding1 = 0x4e9, KLzSlot = 0x4ec,
                     ProgramKind = 0x50c, Padding2 = 0x50d;
inline constexpr int ScrollSlotSize = 32, CriterionSlotSize = 44;
inline constexpr int SearchTextLength = 80, SectionNameLength = 60, ProjectNameLength = 100, ProjectAreaLength = 100,
                     CompanyLength = 100, AuthorLength = 80, CheckerLength = 80;
}  // namespace offsets

// The 1296 bytes of a record. Throws std::overflow_error when a margin is too
// large for a 6-byte real.
QByteArray toBytes(const TConfigRecord& record);
// Decodes a record from the first 1296 bytes of `bytes`; missing bytes read as
// 0, so 768 bytes of an old file give its fields and zeros after SectionName.
// A string's length byte beyond its field's capacity is taken as the capacity.
TConfigRecord fromBytes(const QByteArray& bytes);

// The first text of `bytes` whose length byte exceeds the room of its field,
// worded for the engineer ("the company name is 250 characters long, but its
// field holds at most 100"); empty when every text fits. Texts past the end
// of `bytes` (an old record's header) are not looked at.
QString textLengthFault(const QByteArray& bytes);

// Program text to and from the Windows-1252 code page; characters outside the
// code page become "?". Every byte maps to a character, so bytes read from a
// file are written back unchanged.
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

// Building blocks of the programs' default records: the range and step of
// each kind of slot (the start value is the caller's) and the fields every
// program sets the same way (Version 300, the kind byte, Fy, the criteria,
// metric names, margins and header texts).
constexpr TScrollSlot loadSlot(double value) { return {0, 12000, value, 100}; }     // kN, kN m
constexpr TScrollSlot endMomentSlot(double value) { return {0, 6000, value, 50}; }  // kN m
constexpr TScrollSlot lengthSlot(double value) { return {0, 25000, value, 250}; }   // mm
inline constexpr TScrollSlot kFySlot{200, 700, 350, 5};
inline constexpr TCriterionSlot kCriterionDefault{0, 100, 0, 100, 1, 0};
TConfigRecord commonDefaults(ProgramKind kind);
// A slot that was never written: both limits 0.
bool hasNoLimits(const TScrollSlot& slot);

// Shape-table position of a version-202 file in the current numbering:
// 12 becomes 5, above 4 moves up by one, others stay.
std::int32_t mapOldShapeTableIndex(std::int32_t oldIndex);
// `config` with its first 768 bytes replaced by `oldBytes` (only the first 768
// are used; missing ones read as 0): the fields up to SectionName come from
// the old block, the later ones stay those of `config`.
TConfigRecord overlayOldRecord(const TConfigRecord& config, const QByteArray& oldBytes);

}  // namespace frame
