/*
 * Encodes and decodes the design record's fixed block and supports reading old version-202 files.
 * A Writer places each field at its layout offset in a zero-filled 1296-byte block, and a Reader
 * takes the fields back out, reading any byte past its input as 0. Because of that, a 768-byte old
 * block decodes with zeros after SectionName. Strings pass through a Windows-1252 mapping in both
 * directions. The remaining functions check raw text length bytes, build the common defaults,
 * renumber old shape-table positions and lay an old block over a current record.
 */
#include "frame/ConfigRecord.h"

#include "platform/text/Real48.h"

#include <QList>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace frame {

namespace {

// Characters of the code page's bytes 0x80..0x9f. The five bytes the code
// page leaves undefined map to the control characters of the same number, so
// that every byte survives a read and a write.
constexpr char32_t kHighControls[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Only 0x80..0x9f go through the table; every other byte is its own code point, so 0xe9 gives
// U+00E9 and 0x80 gives kHighControls[0].
char32_t charOfByte(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9f) return kHighControls[byte - 0x80];
    return byte;
}

// Inverse of charOfByte: ASCII and 0xa0..0xff map straight back, and anything else is searched
// among the 32 table entries, so U+0081 finds index 1 and becomes byte 0x81.
char byteOfChar(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xa0 && ch <= 0xff)) return static_cast<char>(ch);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == ch) return static_cast<char>(0x80 + i);
    }
    // Characters above 0xff, and those in the 0x80..0x9f range that the table does not list, fall
    // through to here.
    return '?';
}

// Writes fields into a block of zeros at fixed offsets.
class Writer {
public:
    // Starting from zeros means the padding at 0x4e9 and 0x50d, and the unused tail of every
    // string field, are written as 0 without further code.
    Writer() : bytes_(kConfigRecordSize, '\0') {}

    // Little-endian, lowest byte first: 300 (0x12c) is written as 2c 01 00 00.
    void int32(int offset, std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) at(offset + i) = static_cast<char>(bits >> (8 * i));
    }
    void byte(int offset, std::uint8_t value) { at(offset) = static_cast<char>(value); }
    // The double's IEEE bits are stored unchanged, little-endian, so a value written here reads
    // back exactly.
    void real(int offset, double value) {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i) at(offset + i) = static_cast<char>(bits >> (8 * i));
    }
    void real48(int offset, double value) {
        const text::Real48Bytes encoded = text::encodeReal48(value);
        for (int i = 0; i < 6; ++i) at(offset + i) = static_cast<char>(encoded[i]);
    }
    // A length byte followed by the text. The encoding is cut to `capacity` before the length is
    // stored, so the length never exceeds the field; at most 100, which fits the byte.
    void string(int offset, int capacity, const QString& text) {
        const QByteArray encoded = toWindows1252(text).left(capacity);
        byte(offset, static_cast<std::uint8_t>(encoded.size()));
        std::memcpy(bytes_.data() + offset + 1, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    }
    // Four doubles in SetParams order, 32 bytes, matching ScrollSlotSize.
    void slot(int offset, const TScrollSlot& s) {
        real(offset, s.LimitMin);
        real(offset + 8, s.LimitMax);
        real(offset + 16, s.Value);
        real(offset + 24, s.Increment);
    }
    // Five doubles and then the int32, 44 bytes, matching CriterionSlotSize.
    void criterion(int offset, const TCriterionSlot& c) {
        real(offset, c.RangeMin);
        real(offset + 8, c.RangeMax);
        real(offset + 16, c.RangeLow);
        real(offset + 24, c.RangeHigh);
        real(offset + 32, c.RangeInc);
        int32(offset + 40, c.ComboIndex);
    }
    QByteArray result() const { return bytes_; }

private:
    // Every offset used comes from the layout constants, the last being ProgramKind at 0x50c,
    // inside the 1296-byte block.
    char& at(int offset) { return bytes_[offset]; }
    QByteArray bytes_;
};

// Reads fields at fixed offsets; bytes beyond the input read as 0.
class Reader {
public:
    // Only a reference is kept, so `bytes` must outlive the Reader; fromBytes keeps it for the
    // length of the call.
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    // Returning 0 past the end is what lets a short block decode: every later int, real and length
    // byte reads as zero.
    std::uint8_t byte(int offset) const {
        return offset < bytes_.size() ? static_cast<std::uint8_t>(bytes_[offset]) : 0;
    }
    std::int32_t int32(int offset) const {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= std::uint32_t{byte(offset + i)} << (8 * i);
        return static_cast<std::int32_t>(bits);
    }
    double real(int offset) const {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= std::uint64_t{byte(offset + i)} << (8 * i);
        return std::bit_cast<double>(bits);
    }
    double real48(int offset) const {
        text::Real48Bytes raw{};
        for (int i = 0; i < 6; ++i) raw[i] = byte(offset + i);
        return text::decodeReal48(raw);
    }
    // The length byte is clamped to the capacity, so a stored 250 in Company reads 100 bytes;
    // textLengthFault sees the unclamped byte.
    QString string(int offset, int capacity) const {
        const int length = std::min<int>(byte(offset), capacity);
        QByteArray raw(length, '\0');
        for (int i = 0; i < length; ++i) raw[i] = static_cast<char>(byte(offset + 1 + i));
        return fromWindows1252(raw);
    }
    TScrollSlot slot(int offset) const {
        return {real(offset), real(offset + 8), real(offset + 16), real(offset + 24)};
    }
    TCriterionSlot criterion(int offset) const {
        return {real(offset),      real(offset + 8),  real(offset + 16),
                real(offset + 24), real(offset + 32), int32(offset + 40)};
    }

private:
    const QByteArray& bytes_;
};

}  // namespace

// toUcs4 makes a character outside the BMP a single code point, so it becomes one '?' rather than
// two.
QByteArray toWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const char32_t ch : text.toUcs4()) out.append(byteOfChar(ch));
    return out;
}

QString fromWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    // Every value from charOfByte is below 0x10000, so the cast to char16_t loses nothing.
    for (const char b : bytes) out.append(QChar(static_cast<char16_t>(charOfByte(static_cast<std::uint8_t>(b)))));
    return out;
}

// Fields are written one by one at their offsets; the padding bytes are never touched and stay 0.
QByteArray toBytes(const TConfigRecord& r) {
    namespace o = offsets;
    Writer w;
    w.int32(o::Version, r.Version);
    w.slot(o::CfSlot, r.CfSlot);
    w.slot(o::MfxSlot, r.MfxSlot);
    w.slot(o::MfxMinSlot, r.MfxMinSlot);
    w.slot(o::MfySlot, r.MfySlot);
    w.slot(o::MfyMinSlot, r.MfyMinSlot);
    w.slot(o::LxSlot, r.LxSlot);
    w.slot(o::LySlot, r.LySlot);
    w.slot(o::KxSlot, r.KxSlot);
    w.slot(o::KySlot, r.KySlot);
    w.slot(o::FySlot, r.FySlot);
    w.slot(o::Omega1XSlot, r.Omega1XSlot);
    w.slot(o::Omega2XSlot, r.Omega2XSlot);
    w.slot(o::Omega1YSlot, r.Omega1YSlot);
    w.slot(o::KappaSlot, r.KappaSlot);
    // Criterion i starts at 0x1c4 + 44·i: 0x1c4, 0x1f0 and 0x21c.
    for (int i = 0; i < 3; ++i) w.criterion(o::Criteria + i * o::CriterionSlotSize, r.Criteria[i]);
    w.real(o::KappaX, r.KappaX);
    w.real(o::KappaY, r.KappaY);
    w.int32(o::ShapeTableIndex, r.ShapeTableIndex);
    w.int32(o::GraphMode, r.GraphMode);
    w.int32(o::LoadCaseX, r.LoadCaseX);
    w.int32(o::LoadCaseY, r.LoadCaseY);
    w.byte(o::MomentBetweenSupports, r.MomentBetweenSupports);
    w.byte(o::SingleCurvatureX, r.SingleCurvatureX);
    w.byte(o::KappaAuto, r.KappaAuto);
    w.byte(o::SingleCurvatureY, r.SingleCurvatureY);
    w.byte(o::Reserved, r.Reserved);
    w.byte(o::FlangeUnsupported, r.FlangeUnsupported);
    w.byte(o::Omega1XAuto, r.Omega1XAuto);
    w.byte(o::Omega2XAuto, r.Omega2XAuto);
    w.byte(o::Omega1YAuto, r.Omega1YAuto);
    w.byte(o::MetricDesignations, r.MetricDesignations);
    w.string(o::SearchText, o::SearchTextLength, r.SearchText);
    w.string(o::SectionName, o::SectionNameLength, r.SectionName);
    // Four 6-byte reals back to back at 0x300, 0x306, 0x30c and 0x312, ending at 0x318 where
    // ProjectName starts.
    for (int i = 0; i < 4; ++i) w.real48(o::PrintMargins + 6 * i, r.PrintMargins[i]);
    w.string(o::ProjectName, o::ProjectNameLength, r.ProjectName);
    w.string(o::ProjectArea, o::ProjectAreaLength, r.ProjectArea);
    w.string(o::Company, o::CompanyLength, r.Company);
    w.string(o::Author, o::AuthorLength, r.Author);
    w.string(o::Checker, o::CheckerLength, r.Checker);
    w.slot(o::KLzSlot, r.KLzSlot);
    w.byte(o::ProgramKind, r.ProgramKind);
    return w.result();
}

// Mirrors toBytes field for field. An old block ends at 0x300 (768) just after SectionName, so its
// margins, header texts, KLzSlot and kind come out 0 or empty.
TConfigRecord fromBytes(const QByteArray& bytes) {
    namespace o = offsets;
    const Reader in(bytes);
    TConfigRecord r;
    r.Version = in.int32(o::Version);
    r.CfSlot = in.slot(o::CfSlot);
    r.MfxSlot = in.slot(o::MfxSlot);
    r.MfxMinSlot = in.slot(o::MfxMinSlot);
    r.MfySlot = in.slot(o::MfySlot);
    r.MfyMinSlot = in.slot(o::MfyMinSlot);
    r.LxSlot = in.slot(o::LxSlot);
    r.LySlot = in.slot(o::LySlot);
    r.KxSlot = in.slot(o::KxSlot);
    r.KySlot = in.slot(o::KySlot);
    r.FySlot = in.slot(o::FySlot);
    r.Omega1XSlot = in.slot(o::Omega1XSlot);
    r.Omega2XSlot = in.slot(o::Omega2XSlot);
    r.Omega1YSlot = in.slot(o::Omega1YSlot);
    r.KappaSlot = in.slot(o::KappaSlot);
    for (int i = 0; i < 3; ++i) r.Criteria[i] = in.criterion(o::Criteria + i * o::CriterionSlotSize);
    r.KappaX = in.real(o::KappaX);
    r.KappaY = in.real(o::KappaY);
    r.ShapeTableIndex = in.int32(o::ShapeTableIndex);
    r.GraphMode = in.int32(o::GraphMode);
    r.LoadCaseX = in.int32(o::LoadCaseX);
    r.LoadCaseY = in.int32(o::LoadCaseY);
    r.MomentBetweenSupports = in.byte(o::MomentBetweenSupports);
    r.SingleCurvatureX = in.byte(o::SingleCurvatureX);
    r.KappaAuto = in.byte(o::KappaAuto);
    r.SingleCurvatureY = in.byte(o::SingleCurvatureY);
    r.Reserved = in.byte(o::Reserved);
    r.FlangeUnsupported = in.byte(o::FlangeUnsupported);
    r.Omega1XAuto = in.byte(o::Omega1XAuto);
    r.Omega2XAuto = in.byte(o::Omega2XAuto);
    r.Omega1YAuto = in.byte(o::Omega1YAuto);
    r.MetricDesignations = in.byte(o::MetricDesignations);
    r.SearchText = in.string(o::SearchText, o::SearchTextLength);
    r.SectionName = in.string(o::SectionName, o::SectionNameLength);
    for (int i = 0; i < 4; ++i) r.PrintMargins[i] = in.real48(o::PrintMargins + 6 * i);
    r.ProjectName = in.string(o::ProjectName, o::ProjectNameLength);
    r.ProjectArea = in.string(o::ProjectArea, o::ProjectAreaLength);
    r.Company = in.string(o::Company, o::CompanyLength);
    r.Author = in.string(o::Author, o::AuthorLength);
    r.Checker = in.string(o::Checker, o::CheckerLength);
    r.KLzSlot = in.slot(o::KLzSlot);
    r.ProgramKind = in.byte(o::ProgramKind);
    return r;
}

// Reads the raw length bytes rather than going through fromBytes, because fromBytes clamps them
// and would hide an overlong text.
QString textLengthFault(const QByteArray& bytes) {
    namespace o = offsets;
    struct Text {
        const char* name;
        int offset;
        int room;
    };
    static constexpr Text texts[] = {
        {"search text", o::SearchText, o::SearchTextLength},
        {"section name", o::SectionName, o::SectionNameLength},
        {"project name", o::ProjectName, o::ProjectNameLength},
        {"project area", o::ProjectArea, o::ProjectAreaLength},
        {"company name", o::Company, o::CompanyLength},
        {"author", o::Author, o::AuthorLength},
        {"checker", o::Checker, o::CheckerLength},
    };
    for (const Text& text : texts) {
        // For a 768-byte old block, the header texts at 0x318 and beyond are skipped; only the
        // search text and the section name are checked. A section name length byte of 61 gives
        // "the section name is 61 characters long, but its field holds at most 60".
        if (text.offset >= bytes.size()) continue;
        const int length = static_cast<std::uint8_t>(bytes[text.offset]);
        if (length > text.room)
            return QStringLiteral("the %1 is %2 characters long, but its field holds at most %3")
                .arg(QLatin1String(text.name))
                .arg(length)
                .arg(text.room);
    }
    return {};
}

// Exact comparison with 0: a slot that was read from zeros, or never filled, counts, while a slot
// with any nonzero limit does not.
bool hasNoLimits(const TScrollSlot& slot) { return slot.LimitMin == 0 && slot.LimitMax == 0; }

// Only the shared fields are set; every slot, switch and load case stays at its struct default of
// 0 for the program to fill.
TConfigRecord commonDefaults(ProgramKind kind) {
    TConfigRecord r;
    r.Version = kCurrentVersion;
    r.ProgramKind = kind;
    r.FySlot = kFySlot;
    r.Criteria = {kCriterionDefault, kCriterionDefault, kCriterionDefault};
    r.ShapeTableIndex = 0;
    r.MetricDesignations = 1;
    // Stored as 6-byte reals, so a saved 3.8 reads back as 3.79999999999927.
    r.PrintMargins = {3.8, 2.0, 2.0, 2.6};
    r.ProjectName = QStringLiteral("PROJECT NAME");
    r.ProjectArea = QStringLiteral("PROJECT AREA");
    r.Company = QStringLiteral("Quorndale Development Corporation");
    r.Author = QStringLiteral("AUTHOR");
    r.Checker = QStringLiteral("CHECKER");
    return r;
}

// Traced: 12→5, 5→6, 11→12, 13→14; 4, 0 and negative indexes stay as they are.
std::int32_t mapOldShapeTableIndex(std::int32_t oldIndex) {
    if (oldIndex == 12) return 5;
    // The largest index has no successor; it stays as unusable as it was.
    if (oldIndex > 4 && oldIndex < std::numeric_limits<std::int32_t>::max()) return oldIndex + 1;
    return oldIndex;
}

TConfigRecord overlayOldRecord(const TConfigRecord& config, const QByteArray& oldBytes) {
    // The old block ends with SectionName; every field after it is kept as
    // it is, without a trip through the code page.
    TConfigRecord merged = fromBytes(oldBytes.left(kOldConfigRecordSize));
    // Taking the fields from `config` keeps each margin as the exact double held, where a round
    // trip through the 6-byte real would change 3.8 slightly.
    merged.PrintMargins = config.PrintMargins;
    merged.ProjectName = config.ProjectName;
    merged.ProjectArea = config.ProjectArea;
    merged.Company = config.Company;
    merged.Author = config.Author;
    merged.Checker = config.Checker;
    merged.KLzSlot = config.KLzSlot;
    // The kind byte comes from `config` as well, so the merged record keeps the current program's
    // kind instead of the 0 an old block would give.
    merged.ProgramKind = config.ProgramKind;
    return merged;
}

}  // namespace frame
