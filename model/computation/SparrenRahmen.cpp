// The frame of a rafter at its division position.
//
// The rafter runs up its carrier plane TF at Winkel1 from the base direction a (the reference
// direction for a division of kind 5, else the plane's horizontal direction): the plan direction at
// a + Winkel1 is brought vertically onto TF, X is that direction in the plane, Z stands square to X
// in the vertical plane through it (elevation + pi/2), Y = Z x X. The reference point lies on the
// division's axis at the position's place.
//
// An oblique jack rafter starts where the line through that point along TF's reference direction
// first meets the outline of TF's faces in the carrier body: of all crossings of the plane E1
// (square to the reference direction, through the point) with the faces' outer edges, the one least
// far along the reference direction's normal E2.
#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsPosition.h"
#include "model/positions/HolzMuster.h"

#include <cmath>
#include <optional>

namespace
{
// The division kind whose rafters are laid from the plane's reference direction.
constexpr int kTeilungsArtBezugsrichtung = 5;

CPunkt Waagerecht(double dWinkel)
{
    return CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0, FALSE, FALSE);
}
} // namespace

BOOL CSparren::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug, const CBasePosition& position)
{
    const CTeilungsPosition* pPosition = const_cast<CBasePosition&>(position).AlsTeilungsPosition();
    const CTeilung* pTeilung = pPosition ? pPosition->GetTeilung() : nullptr;
    const CTraegerFlaeche* pTF = pTeilung ? pTeilung->GetTraegerFlaeche() : nullptr;
    if (!pTF)
        return FALSE;
    const double a =
        pTeilung->GetArt() == kTeilungsArtBezugsrichtung ? pTF->GetBezugsRichtung() : pTF->GetRichtung();
    const CPunkt& ursprung = pTF->GetBezugspunkt();
    CPunkt q = ursprung + Waagerecht(a + GetWinkel1Wert().m_Value);
    pTF->ProjiziereLotrecht(q);
    x = q - ursprung;
    x.SetPosition(FALSE);
    if (!x.Normiere())
        return FALSE;
    const double el = x.GetNeigungswinkel();
    const double az = x.GetWinkelXY();
    z = CPunkt(std::cos(az) * std::cos(el + kPi / 2), std::sin(az) * std::cos(el + kPi / 2),
               std::sin(el + kPi / 2), FALSE, FALSE);
    y = z.Kreuzprodukt(x);
    y.Normiere();
    bezug = pTeilung->GetUrsprung() + pPosition->GetPosition() * pTeilung->GetRichtung();
    bezug.SetPosition(TRUE);
    if (GetBenutzerBezeichnungId() == IDS_KIND_OBLIQUE_JACK_RAFTER)
        KorrigiereSchifterBezugspunkt(bezug, *pTeilung);
    return TRUE;
}

void CSparren::KorrigiereSchifterBezugspunkt(CPunkt& bezug, const CTeilung& teilung) const
{
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    const CTraegerFlaeche* pTF = teilung.GetTraegerFlaeche();
    if (!pKoerper || !pTF)
        return;
    const double b = pTF->GetBezugsRichtung();
    const CEbene e1(bezug, Waagerecht(b));
    const CEbene e2(bezug, Waagerecht(b + kPi / 2));
    std::optional<CPunkt> naechster;
    double dNaechster = 0.0;
    if (const CTraegerPtrArray* pFlaechen = CTraegerMultiPlane::GetKennungsListe(pTF))
        for (int i = pFlaechen->m_nBase; i <= pFlaechen->GetUpperBound(); ++i)
        {
            const CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(i);
            const CKurve* pUmriss = pFlaeche ? pFlaeche->GetAussenKurve() : nullptr;
            for (int k = 1; pUmriss && k <= pUmriss->GetAnzahlKanten(); ++k)
            {
                const CObjKante* pKante = pUmriss->GetKante(k);
                const CRefPointer<CObjPunkt> pSchnitt(pKante ? e1.GetSchnittpunkt(*pKante, TRUE) : nullptr);
                if (!pSchnitt)
                    continue;
                const double d = e2.Abstand(*pSchnitt);
                if (!naechster || d < dNaechster)
                {
                    naechster = CPunkt(pSchnitt->x, pSchnitt->y, pSchnitt->z);
                    dNaechster = d;
                }
            }
        }
    if (naechster)
        bezug = *naechster;
    else if (std::fabs(GetWinkel1Wert().m_Value - b) < GeoEps())
        bezug = pTF->GetBezugspunkt();
}
