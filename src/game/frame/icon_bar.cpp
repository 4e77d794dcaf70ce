#include "game/frame/icon_bar.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "game/frame/counters.h"
#include "game/frame/widgets.h"

namespace game {
namespace {

struct Counter {
    Object icon;
    Text text;
    std::string value;
    double iconHeight = 1;  // of its width
    double overlap = 0;     // of the text over the icon
};

using Counters = std::array<Counter, 4>;

Counters counters() {
    const std::string level = G.questionModulesUnlocked.size() > 1 ? fmt::format("{}|{}", G.level, G.levels)
                                                                   : std::to_string(G.level);
    return {{{V.emoji_D, V.scoreTextObj_D, std::to_string(G.score), 0.8},
             {V.level_D, V.levelTextObj_D, level, 0.8, 0.003 * V.W},
             {V.heart_D, V.livesTextObj_D, std::to_string(shownLives())},
             {V.goldCoin_D, V.goldTextObj_D, std::to_string(shownGold())}}};
}

void createBar() {
    V.G_icons = newGroup();
    V.G_icons.setAlpha(hiddenAlpha);
    const auto add = [](const char* file, Object& icon, Text& text) {
        icon = newImage(V.G_icons, file, {});
        text = newText(V.G_icons, "", textStyle(bodyFont, V.mainFontSize));
    };
    add("images/emoji.png", V.emoji_D, V.scoreTextObj_D);
    add("images/level.png", V.level_D, V.levelTextObj_D);
    add("images/heart.png", V.heart_D, V.livesTextObj_D);
    add("images/coin.png", V.goldCoin_D, V.goldTextObj_D);
}

// A cell for each character, and room for the icons, the gaps and the question's seconds.
double cellWidth(const Counters& all) {
    std::size_t cells = 12;
    for (const Counter& counter : all) cells += counter.value.size();
    return V.W / static_cast<double>(std::max<std::size_t>(cells, 25));
}

void setSizes(const Counters& all) {
    for (const Counter& counter : all) {
        counter.icon.setSize(V.topLineFontSize, counter.iconHeight * V.topLineFontSize);
        counter.text.setFontSize(V.topLineFontSize);
    }
}

void lineUp(const Counters& all, double gap) {
    double x = 0.005 * V.W;
    for (const Counter& counter : all) {
        counter.icon.setPosition({x, V.topLineFontY + 0.005 * V.H});
        counter.text.setText(counter.value);
        counter.text.setPosition({counter.icon.right() - counter.overlap, V.topLineFontY});
        x = counter.text.right() + gap;
    }
}

}  // namespace

void displayIcons() {
    const bool isNew = !V.G_icons;
    if (isNew) {
        createBar();
    } else {
        V.G_icons.setAlpha(1);
    }

    const Counters all = counters();
    const double cell = cellWidth(all);
    V.topLineFontY = G.hasNotch() ? V.notchAddY : 0;
    V.topLineFontSize = std::floor(1.5 * cell);
    V.bottomOfIcons = V.topLineFontY + V.topLineFontSize + 0.005 * V.H;

    if (isNew) setSizes(all);
    lineUp(all, cell);
    // The sizes stay those of the first drawing until the numbers reach the corner of the seconds.
    if (std::max(V.goldTextObj_D.left() + V.goldCoin_D.width(), V.goldTextObj_D.right()) > 0.88 * V.W) {
        setSizes(all);
        lineUp(all, cell);
    }
}

void displayIconsIfNotOnTitleScreen() {
    // A title that is leaving, or that a tutorial pane has faded, no longer hides the bar.
    const bool titleIsUp = V.G_title && V.G_title.y() >= 0 && V.G_title.alpha() > 0;
    if (!titleIsUp) displayIcons();
}

void hideIcons(double alpha) {
    cancelTweens(V.G_icons);
    V.G_icons.setAlpha(alpha);
}

}  // namespace game
