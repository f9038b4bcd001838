/*
 * Turns each object of the roof-plane list into text rows with an optional icon and works out
 * where such blocks stand on the pages. The constructors follow one path: store the object, let an
 * info object append its rows, fill the icon, then link the block behind its predecessor. The
 * chain carries the ownership, so blocks are created with new and only the first is deleted from
 * outside. PlaneSeiten touches no block; it works on icon flags and row counts alone.
 */
#include "app/views/DachlisteBloecke.h"

#include "app/views/DachlisteIcons.h"
#include "geometry/solids/MultiPlane.h"
#include "model/carriers/LastFlaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/openings/Gaupe.h"
#include "model/openings/OeffnungsInfos.h"
#include "model/rooflayers/DachflaechenInfo.h"
#include "sprache/common/ids/ListIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
// Null when the container is missing or is no CMultiPlane; the dormer loop tests for that before
// it reads a face.
CMultiPlane* DachKoerper(CDataBaseObject* pDach)
{
    return dynamic_cast<CMultiPlane*>(pDach);
}

CDachflaechenIcon* NeuesDachflaechenIcon(CDataBaseObject* pDach)
{
    auto* pIcon = new CDachflaechenIcon;
    pIcon->SetDach(pDach);
    return pIcon;
}
} // namespace

CDFAusgabeBlock::CDFAusgabeBlock(CDataBaseObject* pDach, CTraegerFlaeche* pFlaeche, CDFAusgabeBlock* pVorher,
                                 BOOL bZusatzschicht)
    : m_pDach(pDach), m_pFlaeche(pFlaeche)
{
    CString titel = pFlaeche->GetBeschreibung();
    if (bZusatzschicht)
        titel += "(" + LoadLanguageString(IDS_DACHLISTE_ZUSATZSCHICHT) + ")";
    m_Zeilen.Add(titel);
    if (bZusatzschicht)
        CZusatzschichtInfo(DachKoerper(pDach), *pFlaeche).HaengeZeilenAn(m_Zeilen);
    else
        CDachflaechenInfo(DachKoerper(pDach), pFlaeche).HaengeZeilenAn(m_Zeilen);
    CDachflaechenIcon* pIcon = NeuesDachflaechenIcon(pDach);
    m_pIcon = pIcon;
    pIcon->AddMarkierteFlaeche(pFlaeche);
    HaengeAn(pVorher);
}

CDFAusgabeBlock::CDFAusgabeBlock(CDataBaseObject* pDach, CGaupe* pGaupe, CDFAusgabeBlock* pVorher)
    : m_pDach(pDach), m_pGaupe(pGaupe)
{
    m_Zeilen.Add(pGaupe->GetBezeichnung());
    CGaupenwandInfo(DachKoerper(pDach), *pGaupe).HaengeZeilenAn(m_Zeilen);
    CDachflaechenIcon* pIcon = NeuesDachflaechenIcon(pDach);
    m_pIcon = pIcon;
    // The dormer's own roof planes are hatched.
    const CMultiPlane* pKoerper = DachKoerper(pDach);
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (auto* pFlaeche = dynamic_cast<CTraegerFlaeche*>(pKoerper->GetFlaeche(i));
            pFlaeche && pFlaeche->GetArt() == CTraegerFlaeche::kArtDachArt3 &&
            pFlaeche->GetHausGrund() == pGaupe)
            pIcon->AddMarkierteFlaeche(pFlaeche);
    HaengeAn(pVorher);
}

CDFAusgabeBlock::CDFAusgabeBlock(CDataBaseObject* pDach, CAuswechslungsInfo* pInfo, CDFAusgabeBlock* pVorher)
    : m_pDach(pDach), m_pAuswechslungsInfo(pInfo)
{
    // m_pAuswechslungsInfo already owns pInfo here, so the caller must not delete it.
    pInfo->HaengeZeilenAn(m_Zeilen);
    auto* pIcon = new CFensterIcon;
    m_pIcon = pIcon;
    pIcon->SetOeffnung(pInfo->GetErste());
    HaengeAn(pVorher);
}

CDFAusgabeBlock::CDFAusgabeBlock(CDataBaseObject* pDach, CDFAusgabeBlock* pVorher) : m_pDach(pDach)
{
    CKaminwandInfo().HaengeZeilenAn(m_Zeilen);
    auto* pIcon = new CKaminnummernIcon;
    m_pIcon = pIcon;
    pIcon->SetDach(pDach);
    HaengeAn(pVorher);
}

CDFAusgabeBlock::CDFAusgabeBlock(CDataBaseObject* pDach, CLastFlaeche* pLast, CDFAusgabeBlock* pVorher,
                                 int nIcon)
    : m_pDach(pDach), m_pFlaeche(pLast)
{
    CLastFlaechenInfo(*pLast).HaengeZeilenAn(m_Zeilen);
    // With any other nIcon the load area is marked in an icon; with kOhneIcon, GetIcon answers
    // null.
    if (nIcon != kOhneIcon)
    {
        auto* pIcon = new CLastflaechenIcon;
        m_pIcon = pIcon;
        pIcon->SetDach(pDach);
        pIcon->AddMarkierteFlaeche(pLast);
    }
    HaengeAn(pVorher);
}

CDFAusgabeBlock::~CDFAusgabeBlock()
{
    // One after the other, so that a long chain does not nest its destructors.
    std::unique_ptr<CDFAusgabeBlock> pNaechster = std::move(m_pNext);
    // Each pass takes the successor out before its block is deleted, so that block's destructor
    // finds an empty m_pNext.
    while (pNaechster)
        pNaechster = std::move(pNaechster->m_pNext);
}

// Must stay the last step of a constructor: from here on pVorher deletes this block, and an
// exception after the link would leave it a pointer to a block that was never finished. With a
// null pVorher the creator keeps the ownership.
void CDFAusgabeBlock::HaengeAn(CDFAusgabeBlock* pVorher)
{
    if (pVorher)
        pVorher->m_pNext.reset(this);
}

namespace dachliste
{
SSeitenplan PlaneSeiten(const std::vector<std::pair<bool, int>>& bloecke, int g, double h)
{
    g = std::max(g, 1);
    SSeitenplan plan;
    int n = 0;
    for (const auto& [bIcon, nZeilen] : bloecke)
    {
        // With g = 60 a block due at row 53 moves to row 60, while one due at row 49 stays. With g
        // of 10 or less, a block that is not on a page's first row always moves.
        if (n % g >= g - kFreiAmSeitenende && n % g != 0)
            n += g - n % g;
        const int k = bIcon ? kLeerzeilenMitIcon - 1 : kLeerzeilen - 1;
        const int r = n % g;
        SPlatz platz;
        platz.nStart = n;
        // For a block with an icon on a page's first row, r = 0 and k = 6: the icon reaches from
        // 5h + 0.01 to 11h + 0.01 below the top edge.
        platz.dOben = -((r + k - 1) * h + 0.01);
        platz.dUnten = platz.dOben - k * h;
        n += k + 1;
        platz.nIconSeite = n / g + 1;
        n += nZeilen + 1;
        plan.plaetze.push_back(platz);
    }
    plan.nZeilen = n;
    // Rounds up: with g = 60, 60 rows give one page and 61 give two.
    plan.nSeiten = (n + g - 1) / g;
    return plan;
}
} // namespace dachliste
