#pragma once
// State of the section after the cut by the neutral axis
// (SezioneParzializzata).
namespace StatoSezione {

// The neutral axis cuts the outline: a cracked section.
inline constexpr int Parzializzata = 1;
// The axis misses the outline, which reacts whole.
inline constexpr int InteramenteReagente = 0;
// The axis misses the outline and no concrete reacts: the steel carries the load.
inline constexpr int SoloAcciaio = -1;
// No state carries the load (no steel and concrete alone cannot, a load off
// a line of steel at the concrete's edge, ...): no stresses.
inline constexpr int SenzaEquilibrio = -2;
// Allowable-stress method on the whole section: concrete reacting in
// tension, or bars only.
inline constexpr int SezioneIntera = 2;

}  // namespace StatoSezione
