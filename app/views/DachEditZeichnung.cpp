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
#include <utility>
#include <vector>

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

// The extent of the lines in the area.
CRect2D Ausdehnung(const CGraphObjArray& objekte, const CArbeitsBereich& bereich)
{
    CRect2D rect;
    rect.SetLeer();
    for (int i = 0; i < objekte.GetSize(); ++i)
        objekte.GetAt(i)->ErweitereRect(&bereich, &rect);
    return rect;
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
    // The labels' outline edges; they are placed once the lines are drawn.
    std::vector<std::pair<CString, CRefPointer<CObjKante>>> beschriftungen;
    if (CGeschoss* pGeschoss = m_Blatt.GetGeschoss())
    {
        CRefObjectArray<CHausGrund> hausGruende;
        pGeschoss->GetHausGruende(hausGruende);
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
                CObjKante* pAussen = umriss.GetAt(umriss.m_nBase + n - 1);
                const CObjKante* pInnen = n <= band.GetSize() ? band.GetAt(band.m_nBase + n - 1) : nullptr;
                for (const CObjKante* pKante : {static_cast<const CObjKante*>(pAussen), pInnen})
                    if (pKante)
                        AddGO(pBereich, new CGOKante(kSeitenStift, kSeitenLayer, *pKante->GetAnfangsPunkt(),
                                                     *pKante->GetEndPunkt(), CGraphObjDaten::GO_SICHTBAR));
                auto* pDefinition = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(pHausGrund->GetHausseite(n));
                if (pAussen && pDefinition)
                    beschriftungen.emplace_back(Beschriftung(*pDefinition), pAussen);
            }
        }
    }
    if (CDachKoerper* pKoerper = m_Blatt.GetKoerper())
        for (int i = 0; i < pKoerper->GetAnzahlFlaechen(); ++i)
            AddGO(pBereich, new CGOFlaeche(kDachStift, kDachLayer, pKoerper->GetFlaeche(i)));
    const BOOL bGezeichnet = GetGOListe().GetSize() > 0;
    // The labels stand a paper distance beside their sides, so the area is fitted to the lines
    // before: at the scale of an earlier extent they would stand off their sides.
    if (pBereich)
        const_cast<CArbeitsBereich*>(pBereich)->UpdateAusschnitt(Ausdehnung(GetGOListe(), *pBereich), TRUE);
    const double dAbstand = pBereich ? kTextAbstand * pBereich->GetMassstab() : kTextAbstand;
    for (const auto& [text, pKante] : beschriftungen)
        AddGO(pBereich, new CGOText(pBereich, 0, kSeitenStift, kSeitenLayer, text,
                                    TextPosition(*pKante, dAbstand), 0.0, 0, 0, 0));
    return bGezeichnet;
}
