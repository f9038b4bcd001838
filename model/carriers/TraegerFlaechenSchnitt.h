// Building and cutting carrier planes: a new outline for a plane that keeps what its edges carried
// on the same lines, planes made from an area or four corners, clipping away the part on a plane's
// positive side (the new edges in the cutting plane get head patterns), and trimming a plane along
// a cutting line between its two edges on the sides parallel to a direction. A plane handed in
// through a reference pointer disappears when the pointer is set to null.
#pragma once

#include "core/RefObjectArray.h"
#include "core/ScopedInstall.h"
#include "geometry/Ebene.h"
#include "model/carriers/TraegerKante.h"
#include "platform/base/Array.h"
#include "platform/base/ObArray.h"

#include <vector>

class CFlaeche;
class CKopfMuster;
class CTraegerFlaeche;
class CTraegerMultiPlane;

// What the carrier-plane functions need of the building: its carrier body, and the plan direction
// of the members laid on a plane. The building computation installs its own; the plain one knows
// no carrier body and takes the plane's own direction.
class CTraegerUmgebung : public CInstallierbar<const CTraegerUmgebung>
{
public:
    virtual ~CTraegerUmgebung() = default;
    virtual CTraegerMultiPlane* GetTraegerMultiPlane() const;
    virtual double GetStabRichtung(const CTraegerFlaeche& flaeche) const;
};

// The plane to use instead of one that a newer plane of its identification replaced (state 2):
// the last other plane of the identification of the same kind that is not replaced itself, else
// the plane; null without carrier body or identification. Any other plane is its own answer.
CTraegerFlaeche* GetAktuelleTraegerFlaeche(CTraegerFlaeche* pFlaeche);
// Appends the carrier body's roof planes (dormer roof planes only with bMitGauben); the body's
// face count, 0 without carrier body.
int SammleDachTraegerFlaechen(CObArray& flaechen, BOOL bMitGauben);

// Gives the plane a new outer outline through the points (repeats dropped, holes gone), whose edges
// on the lines of old edges take their kind and head pattern; the plane keeps all else. The answer
// of CFlaeche::SetPunkteBereinigt: 1 when the outline has an area.
int SetzeUmrissMitKanten(CTraegerFlaeche& flaeche, CRefObjectArray<CObjPunkt>& punkte);
// Replaces the plane by a new one through the points (repeats dropped), which takes the old plane's
// number, reference point, and the kind and head pattern of old edges on the same lines. 0, the
// plane left as it was, when the outline has no area. Throws the null-reference text for no plane.
int ErneuereTraegerFlaeche(CRefPointer<CTraegerFlaeche>& flaeche, CRefObjectArray<CObjPunkt>& punkte);
// A new plane through the corners of all the area's curves, or none when they have no area.
void BildeTraegerFlaecheAusFlaeche(CRefPointer<CTraegerFlaeche>& flaeche, const CFlaeche& quelle);
// A corner of an outline with what the edge from it to the next corner carries.
struct STraegerEcke
{
    CPunkt punkt;
    int nArt = CTraegerKante::kUnbestimmt;
    CKopfMuster* pKopfMuster = nullptr;
};
// A new plane through the corners (repeats dropped), each edge from one corner to the next with
// that corner's kind and head pattern; none when they have no area.
void BildeTraegerFlaecheAusEcken(CRefPointer<CTraegerFlaeche>& flaeche,
                                 const std::vector<STraegerEcke>& ecken);
// A new plane through the four corners, or none when P1, P2 or P2, P3 coincide or they have no area.
void BildeTraegerFlaecheAusEcken(CRefPointer<CTraegerFlaeche>& flaeche, const CPunkt& P1, const CPunkt& P2,
                                 const CPunkt& P3, const CPunkt& P4);

// Keeps the part on the cutting plane's non-positive side; the plane disappears when nothing of it
// lies strictly below. The edges in the cutting plane get head patterns, at the members' angle
// pWinkel or, without it, their direction on the plane.
void BeschneideTraegerFlaeche(CRefPointer<CTraegerFlaeche>& flaeche, const CEbene& ebene,
                              const double* pWinkel);
// Clips every plane of the array; the planes that remain come back last first, then the first to
// the last but one.
void BeschneideTraegerFlaechen(CRefObjectArray<CTraegerFlaeche>& flaechen, const CEbene& ebene,
                               const double* pWinkel);
// Trims the plane along the cutting plane between its two outline edges on the sides parallel to D
// of its corners' rectangle in the frame (first corner, D, V).
void KappeTraegerFlaeche(CRefPointer<CTraegerFlaeche>& flaeche, const CPunkt& D, const CPunkt& V,
                         const CEbene& ebene);
// Trims the plane of the array whose corners reach furthest to the cutting plane's positive side.
void KappeTraegerFlaechen(CRefObjectArray<CTraegerFlaeche>& flaechen, const CPunkt& D, const CPunkt& V,
                          const CEbene& ebene);

// The rectangle of the points in the frame at O with the directions U and V: its minimum and
// maximum corners and its extents; false when an extent is below the tolerance.
BOOL BildeUmgebendesRechteck(CPunkt& R0, CPunkt& R1, double& w1, double& w2, const CArray<CPunkt*>& punkte,
                             const CPunkt& O, const CPunkt& U, const CPunkt& V);
