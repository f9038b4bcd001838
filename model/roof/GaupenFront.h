// The steps of a dormer roof's transfer at a layer's level that place sections anew on the dormer
// front (CGaupenDach::ProfileUebertragen), and the lookups it shares with the dormer's back
// (GaupenRuecken.h): the front is the vertical plane of the raised dormer front, its normal
// pointing out of the dormer.
#pragma once

#include <optional>
#include <vector>

class C3DProfil;
class CAusmittlung;
class CEbene;
class CEbenenProfil;
class CObject;
class CPunkt;
class CKennungsObject;

// The first profile of the solver's ring whose lowest plane was made for the side; null for none.
CEbenenProfil* ProfilDerSeite(const CAusmittlung& dach, const CObject* pSeite);
// The plane of edge i of the placed section in the world: through the edge, along the side.
CEbene EbeneDerKante(const C3DProfil& profil, int i);

// Where the dormer's raised roof meets the raised main roof: the dormer's top over the joining
// point of the roof at its own level (the ridge where its two cheek planes meet, or, with one plane,
// that plane's line of steepest slope through the point) met with the plane of the main roof's
// section there. The layers raise the main roof by another height than the dormer's flatter roof,
// so the two meet in front of or behind the joining point of the roof at its own level. None when
// the top runs level with the main roof or the section never reaches the point.
std::optional<CPunkt> SchichtAnschluss(const C3DProfil& haupt, const std::vector<CEbene>& dachEbenen,
                                       const CEbene& front, const CPunkt& anschluss);

// The main roof's section from where the dormer meets it on: the curve cut over the line through
// the joining point along the front, its origin moved there, mirrored, every edge given the main
// roof's plane, and placed on that line at that height with its direction reversed, so that it runs
// from the dormer's back up the main roof in the main roof's own plane. The height where the front
// meets the main roof; none, and the section unchanged, when the section never reaches the front.
std::optional<double> HauptdachAnDieFront(C3DProfil& haupt, const CEbene& front, const CPunkt& anschluss,
                                          CKennungsObject* pHaupt);

// A cheek's section started at the height where the front meets the main roof: its curve cut at
// that height and the profile placed where the cheek's roof plane meets the front there. FALSE
// when the curve never reaches the height, or the plane meets the front along no sloped line; the
// curve stays cut in the second case.
bool WangeAnDieFront(C3DProfil& wange, const CEbene& front, double dTreffHoehe);
