#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"
#include "geometry/solids/MultiPlane.h"

#include <cmath>

namespace
{
// Marks the face that stands for the cutting plane, so its pieces are found among the results.
constexpr int kSchnittEbenenMarke = 9876;
// How far a result face may lie from the cutting plane and still count as lying in it.
constexpr double kEbenenAbstand = 0.001;

bool LiegtInEbene(const CFlaeche& flaeche, const CEbene& ebene)
{
    if (flaeche.m_nMark == kSchnittEbenenMarke)
        return true;
    const CPunkt* pNormale = flaeche.GetNormale();
    const CEbene* pEbene = flaeche.GetEbene();
    if (pNormale == nullptr || pEbene == nullptr)
        return false;
    const bool bGleicheNormale =
        pNormale == &ebene.GetNormale() || pNormale->AbstandQuadrat(ebene.GetNormale()) < GeoEps() * GeoEps();
    return bGleicheNormale && std::abs(pEbene->AbstandEbene(ebene)) < kEbenenAbstand;
}
} // namespace

void CMultiPlane::SchneideMitEbenen(CMehrEbenenSchnitt& schnitt, CRefObjectArray<CMultiPlane>& ergebnis)
{
    CRefObjectArray<CMultiPlane> teile;
    schnitt.Mehrebenenschnitt(this, teile);
    for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
        ergebnis.Add(teile.GetAt(i));
    teile.RemoveAll();
}

CRefObjectArray<CFlaeche>& CMultiPlane::GetSchnittFlaechen(const CEbene& ebene,
                                                           CRefObjectArray<CFlaeche>& flaechen)
{
    try
    {
        CRefPointer<CFlaeche> pSchnittEbene(CreateFlaeche());
        pSchnittEbene->SetEbene(ebene, 0);
        pSchnittEbene->m_nMark = kSchnittEbenenMarke;
        CRefObjectArray<CFlaeche> kette;
        kette.Add(pSchnittEbene);
        CMehrEbenenSchnitt schnitt(kette, TRUE);
        CRefObjectArray<CMultiPlane> teile;
        SchneideMitEbenen(schnitt, teile);
        for (int i = teile.m_nBase; i <= teile.GetUpperBound(); ++i)
        {
            const CMultiPlane& teil = *teile.GetAt(i);
            for (int j = teil.GetAnzahlFlaechen(); j >= 1; --j)
                if (CFlaeche* pFlaeche = teil.GetFlaeche(j); pFlaeche && LiegtInEbene(*pFlaeche, ebene))
                    flaechen.Add(pFlaeche);
        }
    }
    catch (...)
    {
        // A failed section answers the faces found so far.
        DropCaughtException();
    }
    return flaechen;
}
