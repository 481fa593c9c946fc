// SPDX-License-Identifier: MIT
// Registering the shipped faces and making fonts of them.
#include "layout/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

namespace {

constexpr int kWindowFontPixels = 17;
// Consolas advances 1126/2048 em per character, and the tables and aligned
// texts were sized for it; DejaVu Sans Mono advances 1233/2048 em, so it is
// set at this stretch (a ratio, right at every size; measuring the face here
// would cost every start a font engine it never draws with).
constexpr int kMonoStretch = 100 * 1126 / 1233;

} // namespace

void LoadProgramFonts()
{
    // Registered after the system's faces, the shipped files take the place of
    // a system copy of the same family, so every machine measures the same.
    static const bool loaded = [] {
        for (const char* file : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf",
                                 ":/fonts/DejaVuSansMono.ttf"}) {
            // Stored uncompressed, the data is not copied: the font engine
            // reads the files where they lie in the program.
            const QResource resource(QString::fromLatin1(file));
            const int id = QFontDatabase::addApplicationFontFromData(resource.uncompressedData());
            Q_ASSERT_X(id >= 0, "LoadProgramFonts", file);
            Q_UNUSED(id);
        }
        return true;
    }();
    Q_UNUSED(loaded);
}

QFont ProgramFont(const QFont& designed, int pixelSize)
{
    LoadProgramFonts();
    QFont font = designed;
    const bool mono = designed.family() == QLatin1String("Consolas") ||
                      designed.family() == QLatin1String(kProgramMonoFace);
    font.setFamilies({QString::fromLatin1(mono ? kProgramMonoFace : kProgramFace)});
    font.setStyleHint(mono ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(pixelSize);
    if (mono)
        font.setStretch(kMonoStretch);
    // Light hinting keeps the faces' own advances; a desktop set to full
    // hinting would otherwise widen every text by its rounding.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void SetProgramFont()
{
    QApplication::setFont(ProgramFont(QApplication::font(), kWindowFontPixels));
}
