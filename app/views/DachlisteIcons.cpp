/*
 * Builds the icons' graphic objects from the model each time BuildGOArray runs. The setters only
 * store weak pointers, so the container, the marked planes or the opening must be set before the
 * build. The roof-plane and load-area icons share one backdrop of roof planes, windows and
 * chimneys and differ in what they add for the marked faces. Windows and chimneys are not filtered
 * by the container, so choosing another roof changes the planes drawn but not these openings.
 */
#include "app/views/DachlisteIcons.h"

#include "core/GraphObjDaten.h"
#include "core/iter/SimpleIter.h"
#include "drawings/area/ArbeitsBereich.h"
#include "geometry/ObjKante.h"
#include "geometry/Rect2D.h"
#include "geometry/areas/FlaecheSchraffur.h"
#include "geometry/solids/MultiPlane.h"
#include "graphics/objects/GOText.h"
#include "model/carriers/LastFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/groundplan/Geschoss.h"
#include "model/openings/DachFenster.h"
#include "model/openings/Kamin.h"
#include "values/numbers/NumberText.h"

#include <algorithm>
#include <numbers>

namespace
{
// The faces of the marked plane: those of its identity, or the plane alone.
std::vector<CFlaeche*> MarkierteTeilflaechen(CFlaeche& flaeche)
{
    auto* pTraeger = dynamic_cast<CTraegerFlaeche*>(&flaeche);
    // A face that is no carrier plane, or has no identity list, stands for itself. Null entries of
    // the list are skipped below, so the answer can hold fewer faces than the list, even none.
    const CTraegerPtrArray* pKennung = pTraeger ? CTraegerMultiPlane::GetKennungsListe(pTraeger) : nullptr;
    if (!pKennung || pKennung->GetSize() == 0)
        return {&flaeche};
    std::vector<CFlaeche*> flaechen;
    for (int i = pKennung->m_nBase; i <= pKennung->GetUpperBound(); ++i)
        if (CTraegerFlaeche* pFlaeche = pKennung->GetAt(i))
            flaechen.push_back(pFlaeche);
    return flaechen;
}

// Every roof plane of the container into the icon; nothing without one.
void ZeichneDachflaechenDesDachs(CArbeitsZeichnung& icon, const CArbeitsBereich* pBereich,
                                 CDataBaseObject* pDach)
{
    const auto* pKoerper = dynamic_cast<const CMultiPlane*>(pDach);
    // Faces count from 1 here. A null container, or one that is no CMultiPlane, ends the loop
    // before its first pass.
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pKoerper->GetFlaeche(i));
            pFlaeche && pFlaeche->IsDachflaeche())
            icon.AddGO(pBereich, pFlaeche);
}
} // namespace

void CDachflaechenIcon::AddDachMitOeffnungen(const CArbeitsBereich* pBereich)
{
    ZeichneDachflaechenDesDachs(*this, pBereich, m_pDach);
    CTypIter<CDachFenster> fenster(FALSE);
    for (CDachFenster* pFenster = fenster.GetNext(); pFenster; pFenster = fenster.GetNext())
        AddGO(pBereich, pFenster);
    AddKamine(pBereich);
}

void CDachflaechenIcon::SchraffiereMarkierte(CRefObjectArray<CObjKante>& linien) const
{
    for (CFlaeche* pMarkiert : m_MarkierteFlaechen)
    {
        if (!pMarkiert)
            continue;
        const std::vector<CFlaeche*> flaechen = MarkierteTeilflaechen(*pMarkiert);
        CArray<double> abstaende;
        abstaende.Add(dynamic_cast<CTraegerFlaeche*>(pMarkiert) && flaechen.size() >= 2
                          ? kAbstandMehrereFlaechen
                          : kAbstandEineFlaeche);
        for (const CFlaeche* pFlaeche : flaechen)
            Schraffiere(*pFlaeche, 0.0, abstaende, linien);
    }
}

BOOL CDachflaechenIcon::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    if (!m_pDach)
        return FALSE;
    AddDachMitOeffnungen(pBereich);
    CRefObjectArray<CObjKante> linien(1);
    SchraffiereMarkierte(linien);
    // The array was made with base 1, so the loop stops at m_nBase and not at 0; the last hatching
    // line is added first.
    for (int i = linien.GetUpperBound(); i >= linien.m_nBase; --i)
    {
        CObjKante* pLinie = linien.GetAt(i);
        pLinie->SetStift(kSchraffurStift);
        pLinie->GetGraphObjDaten()->m_Extra = kSchraffurDarstellung;
        AddGO(pBereich, pLinie);
    }
    return TRUE;
}

BOOL CLastflaechenIcon::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    // m_pDach is not tested: without a container the roof planes are missing, but windows,
    // chimneys and load areas are still added.
    AddDachMitOeffnungen(pBereich);
    for (CFlaeche* pMarkiert : m_MarkierteFlaechen)
    {
        auto* pLast = dynamic_cast<CLastFlaeche*>(pMarkiert);
        if (!pLast)
            continue;
        AddGO(pBereich, pLast);
        const CTraegerFlaeche* pTraeger = pLast->GetTraeger();
        // A load area without a carrier, or whose carrier has no storey, is drawn without walls.
        // The walls go directly into the object list, not through AddGO.
        if (CGeschoss* pGeschoss = pTraeger ? pTraeger->GetGeschoss() : nullptr)
            pGeschoss->WandGrafikErzeugen(GetGOListe(), FALSE);
    }
    return TRUE;
}

BOOL CFensterIcon::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    if (!m_pOeffnung)
        return FALSE;
    m_pOeffnung->SetOwner(this);
    AddGO(pBereich, m_pOeffnung);
    return TRUE;
}

BOOL CFensterIcon::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    // Cleared first, so that an extent left over from the caller cannot pass for the opening's in
    // the test for empty below.
    rect = CRect2D();
    if (m_pOeffnung && pBereich)
    {
        // The view must be turned before the extent is taken, or the opening would be measured
        // from the earlier direction. This changes the caller's area despite the const parameter,
        // and the new view stays set after the call.
        if (const CTraegerFlaeche* pFlaeche = m_pOeffnung->GetTraegerFlaeche())
            const_cast<CArbeitsBereich*>(pBereich)->SetAnsichtWinkel(pFlaeche->GetBezugsRichtungGedreht(),
                                                                     0.0, std::numbers::pi / 2.0, TRUE);
        // An opening 1.2 wide and 1.4 high is enlarged by 0.06 and 0.07.
        if (m_pOeffnung->GetRect(pBereich, &rect))
            rect.Vergroessere(rect.GetBreite() * 0.05, rect.GetHoehe() * 0.05);
    }
    if (rect.IsLeer())
        rect = CRect2D(-1.0, -1.0, 10.0, 10.0);
    // The substitute rectangle does not affect the answer: an opening with an empty extent still
    // gives TRUE.
    return m_pOeffnung != nullptr;
}

BOOL CKaminnummernIcon::BuildGOArray(const CArbeitsBereich* pBereich)
{
    m_nBuildStatus = 0;
    if (!m_pDach)
        return FALSE;
    ZeichneDachflaechenDesDachs(*this, pBereich, m_pDach);
    CTypIter<CKamin> kamine(FALSE);
    int nNummer = 0;
    for (CKamin* pKamin = kamine.GetNext(); pKamin; pKamin = kamine.GetNext())
    {
        AddGO(pBereich, pKamin);
        // Counted before the outline is tested, so a chimney without one still uses up its number:
        // if the second of three has none, the labels read 1 and 3.
        ++nNummer;
        const std::vector<CPunkt> kontur = pKamin->GetStoerung()->GetLochKontur();
        if (kontur.empty())
            continue;
        CPunkt ecke = kontur.front();
        // The maximum is taken for each coordinate separately, so the label may stand off the
        // outline: (1, 2, 5) and (3, 1, 4) give (3, 2, 5).
        for (const CPunkt& p : kontur)
            ecke = CPunkt(std::max(ecke.x, p.x), std::max(ecke.y, p.y), std::max(ecke.z, p.z));
        AddGO(pBereich, new CGOText(pBereich, 0, kTextStift, kTextLayer, IntToText(nNummer), ecke, 0.0,
                                    kTextGroesse, kTextAusrichtung, 0));
    }
    return TRUE;
}
