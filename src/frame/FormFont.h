#pragma once
// The font the frame's forms are laid out for. Their fixed positions and
// sizes leave each caption the room an 8-point sans-serif at 96 dpi takes.
// DejaVu Sans, the sans-serif every supported machine has, is wider than that
// at the same height: at 9 pixels its captions take that room. Horizontal
// hinting is left off so that a caption has the same width on every desktop,
// whatever hinting the desktop asks for.
#include <QFont>
#include <QString>

namespace frame {

inline constexpr const char* kFormFontFamily = "DejaVu Sans";
inline constexpr int kFormFontPixelSize = 9;

inline QFont formFont(int pixelSize = kFormFontPixelSize) {
    QFont font(QString::fromLatin1(kFormFontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(QFont::Unstretched);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

}  // namespace frame
