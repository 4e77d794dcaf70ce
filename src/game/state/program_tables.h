// The screen's measures, and the fonts, colours, music and words that the screens share. Parts of V.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "game/state/list.h"

namespace game {

// There is no fixed design size: screens are laid out in fractions of W and H.
struct ScreenMetrics {
    double W = 0;
    double H = 0;
    double MW = 0;  // the middle
    double MH = 0;
    double FH = 0;   // the full height
    std::string DM;  // "portrait" or "landscape"
    double mainFontSize = 0;
    double achievementLabelFontSize = 0;
    double notchAddY = 0;  // the top inset of the safe area

    bool isTallerThan16by9() const { return H * 9 > W * 16; }
};

// The positions in Fonts::fonts, by what each is for.
enum Font {
    signatureFont = 1,
    bodyFont,
    actionFont,
    messageFont,
    titleFont,
    fixedWidthFont,
    certificateNameFont,
    certificateTextFont,
};

struct Fonts {
    static inline const List<std::string> fonts{
        "fonts/Arabella-Modified.ttf",    "fonts/ErasITC-Medium.ttf",  "fonts/Chivo-BlackItalic.ttf",
        "fonts/KottaOne-Regular.ttf",     "fonts/LithosPro-Black.ttf", "fonts/AnonymousPro-Italic.ttf",
        "fonts/GreatVibes-Regular_0.otf", "fonts/COMMUNIS.ttf",
    };
};

struct Palette {
    static constexpr engine::Color color_darkBlue{0, 0, 0.44};
    static constexpr engine::Color color0a{0.44, 0.66, 1};  // panes that can be touched
    static constexpr engine::Color color1a{0, 0, 0.7};      // the base blue, then ever darker
    static constexpr engine::Color color2a{0, 0, 0.7 * 0.7};
    static constexpr engine::Color color3a{0, 0, 0.7 * 0.35};
    static constexpr engine::Color color4a{0, 0, 0.7 * 0.18};
    static constexpr engine::Color color5{1, 0.66, 0.42};  // the meter of wrong answers
    static constexpr engine::Color colorSpinText{1, 1, 1};
    static constexpr engine::Color colorSpinButton{0, 0, 0, 0.25};
    static constexpr engine::Color strokeColor1a{0.209, 0.417, 0.863};
    static constexpr engine::Color strokeColor2a{1, 1, 1};

    // By wheel slot, as painted on the wheel.
    static inline const List<engine::Color> colorsInWheel{
        {174 / 255.0, 61 / 255.0, 200 / 255.0}, {122 / 255.0, 90 / 255.0, 186 / 255.0},
        {66 / 255.0, 163 / 255.0, 226 / 255.0}, {208 / 255.0, 31 / 255.0, 32 / 255.0},
        {193 / 255.0, 121 / 255.0, 23 / 255.0}, {44 / 255.0, 196 / 255.0, 147 / 255.0},
    };
};

// Files in sounds/.
struct MusicTracks {
    static constexpr double defaultMusicLevel = 0.6;

    static inline const List<std::string> gameMusic{"m1365_01.mp3", "m1984_02.mp3", "m2139_05.mp3",
                                                    "m2422_10.mp3", "m2717_04.mp3", "m2723_04.mp3",
                                                    "m2915_03.mp3"};
    static constexpr const char* answeredRightMusic = "m2521_103.mp3";
    static constexpr const char* answeredWrongMusic = "wronganswermusic.mp3";
    static constexpr const char* startGameMusic = "m1961_03.mp3";
    static constexpr const char* moneyMusic = "m1365_01.mp3";
    static constexpr const char* levelUpMusic = "m1328_52.mp3";
    static constexpr const char* levelUpArrives = "m1001_64.mp3";
    static constexpr const char* readBibleMusic = "neverforget.mp3";
    static constexpr const char* achievementsMusic1 = "rightanswermusic.mp3";
    static constexpr const char* achievementsMusic2 = "bonus.mp3";
};

struct WordLists {
    static inline const List<std::string> inquiryEmailList{"First Name", "Last Name", "Nickname",
                                                           "Email Address", "Confirm Email"};
    static inline const List<std::string> rankHeadings{"Rank", "", "Level & Accuracy", "Nickname"};
    static inline const List<std::string> monthNames{"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
    // Not accepted as nicknames.
    static const List<std::string> badWords;
};

}  // namespace game
