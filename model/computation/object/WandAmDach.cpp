// The cut of a wall's carrier planes at the roof.
#include "model/computation/object/DachKoerperZuAbstand.h"

#include "core/ProgramExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Parameter.h"
#include "geometry/TGeoSet.h"
#include "geometry/areas/SchnittFlaechen.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/ConstructionIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <cmath>

namespace
{
// The edge whose end lies lowest moves this far out of the plane, so that a roof running below the
// wall's foot still cuts it.
constexpr double kUnterkanteHinaus = -100.0;
// The start values of the search for the highest and the lowest corner.
constexpr double kStartOben = -10000.0;
constexpr double kStartUnten = 10000.0;
// A purlin must reach this far above the plane's lowest corner to cut it.
constexpr double kPfettenUeberstand = 0.01;
// Code -999 with the layer switch: the wall's load-bearing layer.
constexpr int kTragschichtCode = -999;

bool ImBereich(int nCode, int nVon, int nBis)
{
    return nCode >= nVon && nCode <= nBis;
}

// The layers of the object when it has any: those of a wall.
CSchichten* GetSchichten(const CObject* pObjekt)
{
    auto* pWand = const_cast<CWand*>(dynamic_cast<const CWand*>(pObjekt));
    return pWand ? pWand->GetSchichten() : nullptr;
}

// Whether the segment k holds the point, ends included.
bool AufStrecke(const CPunkt& a, const CPunkt& b, const CPunkt& p)
{
    const CPunkt d = b - a;
    const double dLaenge = d.Betrag();
    if (dLaenge < GeoEps())
        return p == a;
    const double t = (p - a).Skalarprodukt(d) / dLaenge;
    return t > -GeoEps() && t < dLaenge + GeoEps() && (p - a).Kreuzprodukt(d).Betrag() / dLaenge < GeoEps();
}

// A cut edge on an outer edge of the roof face is dropped when the face lies on the wall plane's
// front side of that edge.
bool AufAbgewandterKante(const CObjKante& schnitt, const CFlaeche& dachFlaeche, const CPunkt& normale)
{
    const CKurve* pAussen = dachFlaeche.GetAussenKurve();
    if (!pAussen)
        return false;
    for (int i = 1; i <= pAussen->GetAnzahlKanten(); ++i)
    {
        const CObjKante* pKante = pAussen->GetKante(i, TRUE);
        const CObjPunkt* pA = pKante->GetAnfangsPunkt(pAussen);
        const CObjPunkt* pB = pKante->GetEndPunkt(pAussen);
        if (!pA || !pB || !AufStrecke(*pA, *pB, *schnitt.GetAnfangsPunkt()) ||
            !AufStrecke(*pA, *pB, *schnitt.GetEndPunkt()))
            continue;
        if ((*pB - *pA).Kreuzprodukt(*dachFlaeche.GetNormale()).Skalarprodukt(normale) < 0.0)
            return true;
    }
    return false;
}

// Whether the cut mode lets a purlin whose box lies from s1 to s2 off the plane cut it.
bool PfetteSchneidet(int nModus, double s1, double s2, double t)
{
    const double e = GeoEps();
    switch (nModus)
    {
    case 0:
        return s1 < -e && s2 > e;
    case 1:
        return s1 < -e && e - t < s2;
    case 2:
        return s1 < t - e && e < s2;
    default:
        return false;
    }
}

// The cut edges under the purlins that run along the plane and reach above its lowest corner.
void SammlePfettenSchnitte(const CFlaeche& flaeche, double dUnten, int nModus, double t,
                           CRefObjectArray<CObjKante>& schnitte)
{
    const CEbene& ebene = *flaeche.GetEbene();
    CTypIter<CHolz> iter;
    for (CHolz* pHolz = iter.GetNext(); pHolz; pHolz = iter.GetNext())
    {
        if (pHolz->GetBezeichnungsId() != IDS_KIND_PURLIN)
            continue;
        CPunkt x;
        pHolz->GetRichtungX(x);
        if (std::fabs(x.Skalarprodukt(ebene.GetNormale())) >= GeoEps())
            continue;
        CPunkt b1, b2;
        pHolz->HuellKoerper(b1, b2);
        if (std::max(b1.z, b2.z) <= dUnten + kPfettenUeberstand)
            continue;
        const double d1 = ebene.Abstand(b1);
        const double d2 = ebene.Abstand(b2);
        if (!PfetteSchneidet(nModus, std::min(d1, d2), std::max(d1, d2), t))
            continue;
        CPunkt q;
        ebene.Durchstosspunkt(b1, q, nullptr);
        schnitte.Add(flaeche.GetGeoSet()->InsertStrecke(q, q + pHolz->GetLaenge() * x));
    }
}

// The pieces of the plane that lie under the roof body (and the purlins), turned to face along n.
void SchneideFlaeche(const CTraegerFlaeche& flaeche, const CDachKoerper& dach, const CPunkt& n,
                     const CWandSchnittModus& modus, double t, BOOL bSchicht, CGeoSet& set,
                     CRefObjectArray<CTraegerFlaeche>& aus)
{
    CRefPointer<CFlaeche> pArbeit(new CFlaeche(&set));
    if (!pArbeit->Kopiere(flaeche) || !pArbeit->GetAussenKurve())
        ThrowConstructionFailed(IDS_KONSTRUKTION_WANDEBENE_KOPIE);
    double dOben = kStartOben;
    double dUnten = kStartUnten;
    CObjKante* pUntersteKante = nullptr;
    const CKurve& aussen = *pArbeit->GetAussenKurve();
    for (int i = 1; i <= aussen.GetAnzahlKanten(); ++i)
    {
        CObjKante* pKante = aussen.GetKante(i, TRUE);
        const double z = pKante->GetEndPunkt(&aussen)->z;
        dOben = std::max(dOben, z);
        if (z < dUnten)
        {
            dUnten = z;
            pUntersteKante = pKante;
        }
    }
    pArbeit->VerschiebeKante(pUntersteKante, kUnterkanteHinaus);

    CRefObjectArray<CObjKante> schnitte(1);
    for (int i = 1; i <= dach.GetAnzahlFlaechen(); ++i)
    {
        CFlaeche& dachFlaeche = *dach.GetFlaeche(i);
        CRefObjectArray<CObjKante> kanten(1);
        pArbeit->SchneideFlaeche(dachFlaeche, kanten, 3);
        for (int k = kanten.m_nBase; k <= kanten.GetUpperBound(); ++k)
            if (!AufAbgewandterKante(*kanten.GetAt(k), dachFlaeche, *pArbeit->GetNormale()))
                schnitte.Add(kanten.GetAt(k));
    }
    if (bSchicht)
        SammlePfettenSchnitte(*pArbeit, dUnten, modus.nModus, t, schnitte);

    CRefObjectArray<CFlaeche> ueber(1);
    ErzeugeSchnittFlaechen(schnitte, ueber, *pArbeit);
    CRefObjectArray<CTraegerFlaeche> teile(1);
    if (ueber.GetSize() == 0)
    {
        CRefPointer<CTraegerFlaeche> pTeil(new CTraegerFlaeche);
        pTeil->CFlaeche::Kopiere(flaeche);
        teile.Add(pTeil);
    }
    else
    {
        CFlaechenListe set0(1);
        set0.Add(const_cast<CTraegerFlaeche*>(&flaeche));
        KantenFlaechenArray ergebnis;
        if (!FlaechenDifferenz(ergebnis, &set0, nullptr, &ueber, nullptr, nullptr, nullptr))
            ThrowConstructionFailed(IDS_KONSTRUKTION_WANDEBENE_UNTER_DACH);
        for (int i = 0; i < ergebnis.GetSize(); ++i)
        {
            CRefPointer<CTraegerFlaeche> pTeil(new CTraegerFlaeche);
            if (!pTeil->SetAusFlaeche(*ergebnis.GetAt(i), 0) || pTeil->IsLeer())
                continue;
            if (pTeil->GetNormale()->Skalarprodukt(n) < 0.0)
                pTeil->Umdrehen();
            teile.Add(pTeil);
        }
    }
    // A piece of four edges still reaching the uncut top lies above the roof between its planes.
    const auto reichtNachOben = [dOben](const CTraegerFlaeche& teil)
    {
        const CKurve* pAussen = teil.GetAussenKurve();
        if (teil.GetAnzahlKurven() != 1 || !pAussen || pAussen->GetAnzahlKanten() != 4)
            return false;
        for (int i = 1; i <= 4; ++i)
        {
            const CObjKante* pKante = pAussen->GetKante(i, TRUE);
            if (std::fabs(pKante->GetAnfangsPunkt()->z - dOben) < GeoEps() &&
                std::fabs(pKante->GetEndPunkt()->z - dOben) < GeoEps())
                return true;
        }
        return false;
    };
    const bool bMehrere = teile.GetSize() > 1;
    for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
        if (!bMehrere || !reichtNachOben(*teile.GetAt(i)))
            aus.Add(teile.GetAt(i));
}
} // namespace

CWandSchnittModus DecodiereWandSchnitt(int nCode, BOOL bSchicht, const CObject* pObjekt)
{
    if (ImBereich(nCode, -99, 99))
        return {1, nCode};
    if (ImBereich(nCode, 901, 1099))
        return {2, nCode - 1000};
    if (ImBereich(nCode, 1901, 2099))
        return {3, nCode - 2000};
    if (nCode == kTragschichtCode && bSchicht)
    {
        const CSchichten* pSchichten = GetSchichten(pObjekt);
        return pSchichten ? CWandSchnittModus{1, pSchichten->GetTragschichtIndex()}
                          : CWandSchnittModus{0, nCode};
    }
    return {0, nCode};
}

void SchneideWandAmDach(typeDachArr& dach, const CRefObjectArray<CTraegerFlaeche>& ein,
                        CRefObjectArray<CTraegerFlaeche>& aus, const CObject* pObjekt, BOOL bSchicht,
                        int nCode)
{
    VersucheSchritt("SchneideWandAmDach",
                    [&]
                    {
                        CPunkt n(0.0, 0.0, 1.0);
                        if (ein.GetSize() > 0 && ein.GetAt(ein.m_nBase))
                            n = *ein.GetAt(ein.m_nBase)->GetNormale();
                        const CRefPointer<CGeoSet> pSet(new CTGeoSet<CObjKante>(17, 10));
                        const CRefPointer<CDachKoerper> pDach =
                            GetDachKoerperZuAbstand(pObjekt, dach, 0.0, 0);
                        const CWandSchnittModus modus = DecodiereWandSchnitt(nCode, bSchicht, pObjekt);
                        double t = 0.0;
                        if (const CSchichten* pSchichten = GetSchichten(pObjekt))
                            t = pSchichten->GetStaerke(modus.nSchicht).m_Value;
                        aus.RemoveAll();
                        if (!pDach)
                            ThrowNullPointer();
                        for (int i = ein.m_nBase; i <= ein.GetUpperBound(); ++i)
                            if (const CTraegerFlaeche* pFlaeche = ein.GetAt(i))
                                SchneideFlaeche(*pFlaeche, *pDach, n, modus, t, bSchicht, *pSet, aus);
                    });
}
