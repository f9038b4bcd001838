#include "app/views/DachEditZeichnung.h"

#include "drawings/area/ArbeitsBereich.h"
#include "graphics/objects/GOFlaeche.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/GOText.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "app/views/DachEditBlatt.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <cmath>

namespace
{
// The label stands this far beside the middle of its side, in sheet metres.
constexpr double kTextAbstand = 0.025;

// The label's place: the middle of the outline edge, moved to the left of its direction.
CPunkt TextPosition(const CObjKante& kante, double dAbstand)
{
    const CPunkt a = *kante.GetAnfangsPunkt();
    const CPunkt b = *kante.GetEndPunkt();
    const CPunkt mitte = 0.5 * (a + b);
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double dLaenge = std::hypot(dx, dy);
    if (dLaenge <= 0.0)
        return mitte;
    return CPunkt(mitte.x - dy / dLaenge * dAbstand, mitte.y + dx / dLaenge * dAbstand, mitte.z);
}

// The side's name; "!" marks a plane that is not defined yet (neither pitch nor link).
CString Beschriftung(const CKonstruktionsDachflaechenDialogTyp& definition)
{
    CString text = definition.GetKurzname();
    if (!definition.IsDefiniert())
        text += "!";
    return text;
}
} // namespace

BOOL CDachEditZeichnung::BuildGOArray(const CArbeitsBereich* pBereich)
{
    CArbeitsZeichnung::BuildGOArray(pBereich);
    BOOL bGezeichnet = FALSE;
    if (CGeschoss* pGeschoss = m_Blatt.GetGeschoss())
    {
        CRefObjectArray<CHausGrund> hausGruende;
        pGeschoss->GetHausGruende(hausGruende);
        const double dAbstand = pBereich ? kTextAbstand * pBereich->GetMassstab() : kTextAbstand;
        for (int h = hausGruende.GetUpperBound(); h >= hausGruende.m_nBase; --h)
        {
            const CHausGrund* pHausGrund = hausGruende.GetAt(h);
            if (!pHausGrund || pHausGrund->IsGaupe())
                continue;
            CRefObjectArray<CObjKante> umriss;
            CRefObjectArray<CObjKante> band;
            pHausGrund->GetWandKanten(umriss, band);
            // Side n stands on edge n of the outline and of the band.
            for (int n = umriss.GetSize(); n >= 1; --n)
            {
                const CObjKante* pAussen = umriss.GetAt(umriss.m_nBase + n - 1);
                const CObjKante* pInnen = n <= band.GetSize() ? band.GetAt(band.m_nBase + n - 1) : nullptr;
                for (const CObjKante* pKante : {pAussen, pInnen})
                    if (pKante)
                    {
                        AddGO(pBereich, new CGOKante(kSeitenStift, kSeitenLayer, *pKante->GetAnfangsPunkt(),
                                                     *pKante->GetEndPunkt(), 0));
                        bGezeichnet = TRUE;
                    }
                auto* pDefinition = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(pHausGrund->GetHausseite(n));
                if (pAussen && pDefinition)
                    AddGO(pBereich,
                          new CGOText(pBereich, 0, kSeitenStift, kSeitenLayer, Beschriftung(*pDefinition),
                                      TextPosition(*pAussen, dAbstand), 0.0, 0, 0, 0));
            }
        }
    }
    if (CDachKoerper* pKoerper = m_Blatt.GetKoerper())
        for (int i = 0; i < pKoerper->GetAnzahlFlaechen(); ++i)
        {
            AddGO(pBereich, new CGOFlaeche(kDachStift, kDachLayer, pKoerper->GetFlaeche(i)));
            bGezeichnet = TRUE;
        }
    return bGezeichnet;
}
