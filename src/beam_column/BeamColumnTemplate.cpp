#include "beam_column/BeamColumnTemplate.h"

namespace beam_column {

namespace {

QString familyPart(const QString& shapeCode) {
    static const QStringList iShaped{"W", "M", "HP", "WWF", "SLB"};
    if (iShaped.contains(shapeCode)) return QStringLiteral("I_");
    if (shapeCode == QLatin1String("S")) return QStringLiteral("S_");
    if (shapeCode == QLatin1String("HRE")) return QStringLiteral("RE_");
    if (shapeCode == QLatin1String("HSQ")) return QStringLiteral("SQ_");
    if (shapeCode == QLatin1String("HRO") || shapeCode == QLatin1String("PIPE")) return QStringLiteral("RO_");
    return {};
}

}  // namespace

QString beamColumnTemplateName(const QString& shapeCode, int flexuralClass, double designLy) {
    const QString family = familyPart(shapeCode);
    // Only the I-shaped families and S shapes have a template of their own
    // for class 2; every other family shares the class 1 text.
    const bool classTwoShown = family == QLatin1String("I_") || family == QLatin1String("S_");
    QString sectionClass = QStringLiteral("C1");
    if (classTwoShown && flexuralClass == 2)
        sectionClass = QStringLiteral("C2");
    else if (flexuralClass >= 3)
        sectionClass = QStringLiteral("C3");

    const QString support = designLy == 0 ? QStringLiteral("S.HTM") : QStringLiteral("U.HTM");
    return QStringLiteral("B") + family + sectionClass + support;
}

QStringList beamColumnTemplateNames() {
    // One code per family part; "WT" stands for any code outside the families.
    QStringList names;
    for (const char* code : {"W", "S", "HRE", "HSQ", "PIPE", "WT"})
        for (int flexuralClass = 1; flexuralClass <= 3; ++flexuralClass)
            for (const double ly : {0.0, 1.0}) {
                const QString name = beamColumnTemplateName(QString::fromLatin1(code), flexuralClass, ly);
                if (!names.contains(name)) names << name;
            }
    return names;
}

}  // namespace beam_column
