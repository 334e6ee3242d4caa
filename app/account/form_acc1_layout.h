#pragma once
// Where the account window's pieces lie (page coordinates unless said
// otherwise).

namespace viz::account::layout {

inline constexpr int kClientWidth = 660;
inline constexpr int kPageHeight = 440;
inline constexpr int kBottomBar = 52;
// The grey design 3's ribbon would take too much of the window.
inline constexpr int kMaxHeader = 90;

// "My account": the label, field and lamp columns, the right column and the
// row of buttons.
inline constexpr int kLabelX = 14;
inline constexpr int kFieldX = 140;
inline constexpr int kFieldWidth = 200;
inline constexpr int kLampX = 348;
inline constexpr int kRightX = 396;
inline constexpr int kRightWidth = 236;
inline constexpr int kButtonsY = 322;
inline constexpr int kNickY = 44;
inline constexpr int kPasswordY = 78;
inline constexpr int kMailY = 112;
inline constexpr int kCityY = 146;
inline constexpr int kContinentY = 180;
inline constexpr int kCountryY = 212;
inline constexpr int kSexY = 246;
inline constexpr int kRegistrationY = 280;
inline constexpr int kMembersY = 372;

// The picture pages: the frame (220 x 270) and the picture inside it.
inline constexpr int kFrameX = 16;
inline constexpr int kFrameY = 16;
inline constexpr int kCardX = 252;

} // namespace viz::account::layout
