#pragma once

/// The clips that the animation drivers ask a weapon for. It needs only those that its settings lead to.
namespace Zarn::ClipNames {

inline constexpr char reloadAnimName[] = "Reload";
inline constexpr char reload2AnimName[] = "Reload2";
inline constexpr char reloadAutoAnimName[] = "Reload_Automatic";

inline constexpr char singleShotAnimName[] = "Single_Shot1";
inline constexpr char singleShot2AnimName[] = "Single_Shot2";
inline constexpr char singleShot3AnimName[] = "Single_Shot3";
inline constexpr char singleShotStartAnimName[] = "Single_Shot_Start";
inline constexpr char singleShotFinishAnimName[] = "Single_Shot_End";

inline constexpr char multyShotLoopAnimName[] = "Automatic_Shooting1";
inline constexpr char multyShotLoop2AnimName[] = "Automatic_Shooting2";
inline constexpr char multyShotLoop3AnimName[] = "Automatic_Shooting3";
inline constexpr char multyShotStartAnimName[] = "Automatic_Shooting_Start";
inline constexpr char multyShotFinishAnimName[] = "Automatic_Shooting_End";

inline constexpr char singleSwitchAnimName[] = "Switch_Single_Shooting";
inline constexpr char multySwitchAnimName[] = "Switch_Automatic_Shooting";

// The cartridge's number follows these two.
inline constexpr char PartialShotAnimationName[] = "Single_Shot";
inline constexpr char EjectionAnimationName[] = "Ejection_Bullet";

}  // namespace Zarn::ClipNames
