// The depths that several classes share. More negative is nearer; behind the camera is hidden.
#pragma once

namespace hearthmere::depth {

inline constexpr float kCardHolder = -80;
inline constexpr float kHud = -88;
inline constexpr float kMenu = -90;
inline constexpr float kLogo = -92;
inline constexpr float kMenuButtons = -93;
inline constexpr float kBottomButtons = -94;
inline constexpr float kDraggedCard = -95;
inline constexpr float kMenuArrows = -97;
inline constexpr float kMessage = -99;
inline constexpr float kCamera = -100;
inline constexpr float kHidden = -200;
inline constexpr float kHiddenMenu = -500;

}  // namespace hearthmere::depth
