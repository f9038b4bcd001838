// The window in the architecture drawings: in the section and the view, and a roof window also in
// the ground plan, each face of its body that faces as its plane does, with a ring 5 cm and one
// 10 cm inside it, each lifted a little off the face below it so that the rings show on top.
#include "model/openings/BaseFenster.h"

#include "core/GraphObjArray.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/areas/FlaechenKantenVersatz.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/Wand.h"
#include "model/openings/AuswechslungsMultiPlane.h"
#include "model/services/BereichsAnsicht.h"

namespace
{
constexpr int kArchitekturGrundriss = 2200;
constexpr int kArchitekturSchnitt = 2201;
constexpr int kArchitekturAnsicht = 2202;

struct SRing
{
    double dVersatz;
    double dAnheben;
};
constexpr SRing kRinge[] = {{0.05, 0.001}, {0.1, 0.002}};
} // namespace

BOOL CBaseFenster::BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const
{
    const auto* pAnsicht = dynamic_cast<const CBereichsAnsicht*>(pBereich);
    const int nArt = pAnsicht ? pAnsicht->GetZeichnungsArt() : 0;
    const bool bFlaechen = nArt == kArchitekturSchnitt || nArt == kArchitekturAnsicht ||
                           (nArt == kArchitekturGrundriss && IsDachFenster());
    if (!bFlaechen || !pArray)
        return CAuswechslung::BuildGOArray(pBereich, pArray);
    const CAuswechslungsMultiPlane* pKoerper = GetKoerper();
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    const CPunkt* pNormale = pFlaeche ? pFlaeche->GetNormale() : nullptr;
    const auto* pWand = dynamic_cast<const CWand*>(GetTraegerObjekt());
    if (!pKoerper || !pNormale || (pWand && pWand->IsInnenWand()))
        return FALSE;
    BOOL bHinzu = FALSE;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        CFlaeche* pSeite = pKoerper->GetFlaeche(i);
        const CPunkt* pSeitenNormale = pSeite ? pSeite->GetNormale() : nullptr;
        if (!pSeitenNormale || (*pSeitenNormale - *pNormale).BetragQuadrat() >= GeoEps2())
            continue;
        pArray->Add(new CGOFlaeche(GetStift(), GetLayer(), pSeite));
        const std::vector<CPunkt> ecken = AussenkurvenEcken(*pSeite);
        for (const SRing& ring : kRinge)
        {
            CRefObjectArray<CObjPunkt> innen;
            for (const CPunkt& p : VersetzeFlaechenKanten(ecken, *pSeitenNormale, ring.dVersatz))
                innen.Add(new CObjPunkt(p + ring.dAnheben * *pSeitenNormale));
            pArray->Add(new CGOFlaeche(GetStift(), GetLayer(), innen));
        }
        bHinzu = TRUE;
    }
    return bHinzu;
}
