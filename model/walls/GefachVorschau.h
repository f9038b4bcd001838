// The placement previews of bay members: the figure of a nog across a bay, of the stud braces
// beside a stud and of a bay brace, built in the carrier plane's frame (x along the wall, y = 0 in
// its plane, z the height), carried into the model and shown as the program's one preview figure.
// A brace is shown as its axis through the bay, from where it enters to where it leaves it.
#pragma once

class CBand;
class CBandLage;
class CGefach;
class CGefachPosition;
class CPositionsHolz;
class CZeichenBereich;

// Nog kinds: rising from left to right, falling, level.
inline constexpr int kRiegelSteigend = 1;
inline constexpr int kRiegelFallend = 2;
inline constexpr int kRiegelWaagerecht = 4;

// The nog's diagonal (or level line at half height) across the bay; nothing without a carrier plane.
void RiegelVorschau(CZeichenBereich& bereich, const CGefach& gefach, int nArt);
// The braces the pattern lays at the stud in the uppermost bay (head brace) or the lowest (foot
// brace) on each side switched on, joined to one figure; nothing when the stud has no carrier
// plane. A side whose brace cannot be laid (no stud body, a plumb inclination) shows nothing.
void BandVorschau(const CBand& band, const CPositionsHolz& stud, CZeichenBereich& bereich);
// The nog figure on the position's bay, the kind from its pattern; nothing without a bay or a bay
// member pattern.
void RiegelVorschauPosition(const CGefachPosition& position, CZeichenBereich& bereich);
// The brace figure of the position's or the row's brace pattern and stud, when it has both.
void BandVorschauPosition(const CGefachPosition& position, CZeichenBereich& bereich);
void BandVorschauLage(const CBandLage& lage, CZeichenBereich& bereich);
// The bay brace of the position as it lies now, through its start and end bays; nothing without a
// bay brace pattern, a bay or a carrier plane.
void StrebeVorschauPosition(const CGefachPosition& position, CZeichenBereich& bereich);
