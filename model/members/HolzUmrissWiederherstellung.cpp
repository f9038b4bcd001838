// The outline of a member stored without one. Projects of earlier versions kept only the body of
// the members their positions cut from an outline, and a member without outline has nothing to be
// cut from: its next update, a hand machining's, would leave it without a body. Its stored body,
// when it is the plain prism of its top face, tells the outline it was cut from.
#include "geometry/ObjPunkt.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/members/Holz.h"
#include "model/members/HolzAusmittlung.h"
#include "model/positions/BasePosition.h"

namespace
{
// The only face of the body's top side, or null.
const CHolzFlaeche* EinzigeOberseite(const CHolzMultiPlane& koerper)
{
    const CHolzFlaeche* pOben = nullptr;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        if (const CHolzFlaeche* pFlaeche = koerper.GetFlaeche(i);
            pFlaeche && pFlaeche->GetFlaechenArt() == CHolzFlaeche::kOben)
        {
            if (pOben)
                return nullptr;
            pOben = pFlaeche;
        }
    return pOben;
}
} // namespace

BOOL CHolz::HatUmriss() const
{
    return m_pTraegerKoerper && m_pTraegerKoerper->GetAnzahlFlaechen() > 0;
}

BOOL CHolz::StelleUmrissWiederHer()
{
    const CBasePosition* pPosition = GetPosition();
    const CRefPointer<CHolzMultiPlane> pGespeichert(GetKoerper());
    if (HatUmriss() || !pGespeichert || !pPosition || !pPosition->HatKontur() || !IstHolzDerPosition())
        return FALSE;
    const CHolzFlaeche* pOben = EinzigeOberseite(*pGespeichert);
    const CKurve* pKurve = pOben ? pOben->GetAussenKurve() : nullptr;
    if (!pKurve || pOben->GetAnzahlKurven() != 1)
        return FALSE;
    CRefObjectArray<CObjPunkt> ecken;
    for (int i = 1; i <= pKurve->GetAnzahlKanten(); ++i)
        ecken.Add(new CObjPunkt(static_cast<const CPunkt&>(*pKurve->GetKante(i, FALSE)->GetAnfangsPunkt())));
    CTraegerFlaeche* pTraeger = pPosition->GetTraegerFlaeche();
    const CPunkt bezugspunkt = pTraeger ? pTraeger->GetBezugspunkt() : *ecken.GetAt(ecken.m_nBase);
    const CRefPointer<CTraegerFlaeche> pUmriss(
        new CTraegerFlaeche(bezugspunkt, CTraegerFlaeche::kArtErgebnis, 0, ecken, pTraeger));
    CTraegerArray umriss;
    umriss.Add(pUmriss);

    // The trial cut gets a body of its own: the stored one is the member's whatever it answers.
    SetKoerper(nullptr);
    CHolzAusmittlung ausmittlung;
    const bool bGleich =
        ausmittlung.Ausmitteln(*this, umriss) && GetKoerper() && GetKoerper()->IsGleich(*pGespeichert);
    SetKoerper(pGespeichert);
    if (!bGleich)
        return FALSE;
    if (!m_pTraegerKoerper)
        m_pTraegerKoerper = new CTraegerMultiPlane;
    m_pTraegerKoerper->AddObjFlaeche(*pUmriss);
    return TRUE;
}
