/*
 * Prepares the carrier faces that laths are laid on and holds the steps the derived lath divisions
 * share: exchanging the pattern, fixing the options and computing under a guard. The faces are
 * built from the carrier body's roof planes as moved copies, so the roof planes themselves stay
 * where they are.
 */
#include "model/computation/LattenTeilung.h"

#include "core/VersionWord.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Wand.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "values/ValueArchive.h"

IMPLEMENT_DYNAMIC(CLattenTeilung, CTeilung)
IMPLEMENT_DYNAMIC(CWandLatten, CHolzMuster)

void CLattenTeilung::Serialize(CArchive& ar)
{
    CTeilung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

CRefObjectArray<CSchichtTraegerFlaeche> CLattenTeilung::BildeAussenFlaechen(CSchicht& schicht,
                                                                            const CWand* pSeite)
{
    CRefObjectArray<CSchichtTraegerFlaeche> flaechen;
    const CTraegerMultiPlane* pKoerper = CTraegerUmgebung::Get().GetTraegerMultiPlane();
    const CTraegerPtrArray* pDach = pKoerper && pSeite ? pKoerper->FindKennungsListe(pSeite) : nullptr;
    // Without a carrier body, a side or a list for that side, pDach is null: the loop ends before
    // its first pass and the result is empty.
    for (int i = pDach ? pDach->m_nBase : 0; pDach && i <= pDach->GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = pDach->GetAt(i);
        if (!pFlaeche || !pFlaeche->IsDachflaeche())
            continue;
        CRefPointer<CSchichtTraegerFlaeche> pAussen(new CSchichtTraegerFlaeche(&schicht));
        if (!pAussen->Kopieren(*pFlaeche))
            continue;
        pAussen->SetArt(0, CTraegerFlaeche::kArtSchichtAussen);
        pAussen->TeileKennung(*pFlaeche);
        pAussen->SetBezugsObjekt(pFlaeche);
        pAussen->VerschiebeNormal(schicht.GetAbstand());
        flaechen.Add(pAussen);
    }
    return flaechen;
}

void CLattenTeilung::Berechnen(CGesbeFla& set)
{
    VersucheSchritt(_T("CLattenTeilung::Berechnen"), [&] { CTeilung::Berechnen(set); });
}

void CLattenTeilung::TauscheMuster(CHolzMuster* pNeu)
{
    // The old pattern leaves the store before the new one replaces it, while GetMuster still
    // reaches it. Passing the current pattern again must not remove it, hence the comparison.
    if (CHolzMuster* pAlt = GetMuster(); pAlt && pAlt != pNeu)
        pAlt->RemoveFromDataBase();
    SetMuster(pNeu);
}

void CLattenTeilung::SetzeLattenOptionen()
{
    CTeilungsOptionen& optionen = GetOptionen();
    SetzeGesetzt(optionen.m_Nachbarn, 1);
    SetzeGesetzt(optionen.m_UeberKanten, 0);
}

void CWandLatten::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}
