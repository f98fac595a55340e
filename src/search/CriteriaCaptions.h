// The captions of the buttons during the criteria dialog.
#pragma once

namespace zemal::caption {

inline constexpr const char* OKSurCritere = "OK sur crit\xE8re";
inline constexpr const char* OKHorsCritere = "OK hors crit\xE8re";
inline constexpr const char* AutreCritere = "Autre crit\xE8re";

}  // namespace zemal::caption
