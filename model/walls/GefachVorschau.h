// The placement previews of nogs and braces: the figure of a nog across a bay and of the braces
// beside a member, built in the carrier plane's frame (x along the wall, y = 0 in its plane, z the
// height), carried into the model and shown as the program's one preview figure.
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
// The braces from the outer corners of the bays beside the member to the middles of their sides
// facing it; nothing when the member has no carrier plane.
void BandVorschau(const CBand& band, const CPositionsHolz& holz, CZeichenBereich& bereich);
// The nog figure on the position's bay, the kind from its pattern; nothing without a bay or a bay
// member pattern.
void RiegelVorschauPosition(const CGefachPosition& position, CZeichenBereich& bereich);
// The brace figure of the position's or the row's brace pattern and member, when it has both.
void BandVorschauPosition(const CGefachPosition& position, CZeichenBereich& bereich);
void BandVorschauLage(const CBandLage& lage, CZeichenBereich& bereich);
