#pragma once

#include "engine/core/math.h"

/// The colours, sizes and motion of every screen. Lengths are design units, on a screen of 506 by 900.
namespace Scenes {

/// The colour of a button or a ribbon: coral leads on, mint adds, butter turns pages, cream is the quiet
/// choice.
enum class Tone { Coral, Cream, Mint, Butter, Sky, Lilac };

struct TextLook {
    float size;
    Engine::Color color;
    /// The width of the ink edge.
    float edge = 0;
    bool isBold = true;
};

namespace Theme {

using Engine::Color;

inline constexpr Color kInk = Color::hex(0x5B3A44);
inline constexpr Color kFadedInk = Color::hex(0x9A7C7C);
inline constexpr Color kWhite = Color::hex(0xFFFFFF);
inline constexpr Color kClear = Color::hex(0xFFFFFF, 0);
inline constexpr Color kCream = Color::hex(0xFFF8EA);
inline constexpr Color kBiscuit = Color::hex(0xF3DFC0);
inline constexpr Color kSand = Color::hex(0xDCC4A2);
inline constexpr Color kCoral = Color::hex(0xFF7F86);
inline constexpr Color kMint = Color::hex(0x6FD3B0);
inline constexpr Color kButter = Color::hex(0xFFD45E);
inline constexpr Color kBerry = Color::hex(0xF2566B);
inline constexpr Color kSky = Color::hex(0x7CC8F5);
inline constexpr Color kLilac = Color::hex(0xBCA4F2);
inline constexpr Color kDimmer = Color::hex(0x372C6B, 0.66F);
/// Lies over a button that cannot be pressed. Fading the button itself would let its layers show through.
inline constexpr Color kLocked = kCream.withAlpha(0.62F);

// The pale grounds of tiles and plates.
inline constexpr Color kPaleRose = Color::hex(0xFFDDE0);
inline constexpr Color kPaleButter = Color::hex(0xFFEFB8);
inline constexpr Color kPaleMint = Color::hex(0xD3F2E4);
inline constexpr Color kPaleSky = Color::hex(0xD6EDFC);
inline constexpr Color kPalePeach = Color::hex(0xFFE3CF);
inline constexpr Color kPaleLilac = Color::hex(0xE8DEFC);
inline constexpr Color kPaleBiscuit = Color::hex(0xFBEED6);

/// A ground for the nth tile of a grid, unlike its neighbours'.
constexpr Color paleTint(int index) {
    constexpr Color kTints[] = {kPaleSky,  kPaleButter, kPaleMint, kPaleLilac, kPalePeach,
                                kPaleRose, kPaleMint,   kPaleSky,  kPaleButter};
    return kTints[static_cast<std::size_t>(index) % std::size(kTints)];
}

// White with an ink edge: on ribbons, and wherever text lies over the scene.
inline constexpr TextLook kBanner{36, kWhite, 3.5F};
inline constexpr TextLook kTitle{30, kWhite, 3};
inline constexpr TextLook kOverlay{20, kWhite, 2.5F};
// Ink: on panels.
inline constexpr TextLook kHeading{23, kInk};
inline constexpr TextLook kLabel{19, kInk};
inline constexpr TextLook kCaption{16, kInk};
inline constexpr TextLook kBody{18, kInk, 0, false};
inline constexpr TextLook kNote{15, kInk, 0, false};
inline constexpr TextLook kSmall{13, kFadedInk};

/// Between neighbours, and from the screen's edge.
inline constexpr float kGap = 14;
inline constexpr float kMargin = 18;
/// The strip at the top that the banner page covers.
inline constexpr float kBannerHeight = 82;
inline constexpr float kPanelWidth = 458;
inline constexpr float kQuestionWidth = 420;
/// The tallest panel that leaves room for its ribbon, its close button and the banner.
inline constexpr float kTallPanel = 668;
inline constexpr float kRowHeight = 48;

inline constexpr float kPressDepth = 4;
inline constexpr float kPressSeconds = 0.07F;
inline constexpr float kOpenSeconds = 0.26F;
inline constexpr float kCloseSeconds = 0.14F;
inline constexpr float kToastSeconds = 1.9F;

} // namespace Theme

} // namespace Scenes
