/*
 * Builds a chain of table entries from the layer's courses and lays them out on pages of paired
 * areas, a field drawing above its table. OnInitialUpdate makes the entries first, then
 * LayoutSeiten derives pages and slots from their count. Neither areas nor drawings store an
 * entry: they ask the sheet, which works out the number from the area's index and the current
 * page. Tables are looked up at each paint, but drawings are built ahead, so m_nIconSeite records
 * the page they belong to.
 */
#include "app/views/LattenEinzelListe.h"

#include "app/views/SchichtZeichnungen.h"
#include "drawings/area/ArbeitsBereich.h"
#include "model/rooflayers/LagenResult.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "sheets/BefehlsFehler.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CLattenEinzelListe, CArbeitsBlatt_Listen_Base)

// Named: the sheet files are compiled in groups.
namespace latten_einzel_liste
{
constexpr short kStift = 4;

CLattenEinzelListe* EinzelListeVon(const CArbeitsBereich* pBereich)
{
    return pBereich ? dynamic_cast<CLattenEinzelListe*>(pBereich->GetBereichsBlatt()) : nullptr;
}
} // namespace latten_einzel_liste

// With a predecessor the new object hands itself to that entry's unique_ptr, so it must come from
// new and the caller must not delete it. The reset also destroys a successor already there, with
// the whole chain behind it.
CEinzelAusgabeBlock::CEinzelAusgabeBlock(int nArt, const CLagenResult& ergebnis, CPfannenLage* pFeld,
                                         CEinzelAusgabeBlock* pVorige)
    : m_nArt(nArt), m_pFeld(pFeld)
{
    CStringArray zeilen;
    ergebnis.AusgabeZeilen(zeilen);
    SetSchrift(latten_einzel_liste::kStift);
    Setzen("lrc", zeilen, 10.0, 1.0);
    if (pVorige)
        pVorige->m_pNaechster.reset(this);
}

CPfannenLage* CEinzelAusgabeBlock::GetFeld() const
{
    return m_pFeld;
}

CLattenEinzelListe::CLattenEinzelListe()
    : CArbeitsBlatt_Listen_Base(new CLattenEinzelZeichnung, "lrc", kKopf, kFuss, kKoerper)
{
}

CLattenEinzelListe::~CLattenEinzelListe()
{
    // The slots' areas point at the drawings and the entries; they go first.
    RemoveAlleBereiche();
}

void CLattenEinzelListe::OnInitialUpdate()
{
    CArbeitsBlatt_Listen_Base::OnInitialUpdate();
    BeginWaitCursor();
    try
    {
        ErzeugeEintraege(dynamic_cast<CPfannenSchicht*>(GetPfannenSchicht(FALSE, nullptr)));
    }
    catch (...)
    {
        // The entries made before the failure are listed.
        EndWaitCursor();
        // Shown between an EndWaitCursor and a new BeginWaitCursor, so that the EndWaitCursor at
        // the end of the method still has its match.
        MeldeBefehlsFehler("Fehler in void CLattenEinzelListe::OnInitialUpdate() ");
        BeginWaitCursor();
    }
    LayoutSeiten();
    EndWaitCursor();
}

void CLattenEinzelListe::ErzeugeEintraege(CPfannenSchicht* pSchicht)
{
    // Resetting the head destroys the whole chain, as each entry owns the next; the count must go
    // back with it because GetEintrag checks its range against it.
    m_pErsterEintrag.reset();
    m_nEintraege = 0;
    if (!pSchicht)
        return;
    int nArt = 0;
    for (CPfannenLage* pLage = pSchicht->GetLage(nullptr, TRUE); pLage; pLage = pLage->GetNaechsteLage(TRUE))
    {
        // Counted before the result is looked at, so a course without one still uses up its
        // number: if only courses 1 and 3 have results, the entries carry 1 and 3.
        ++nArt;
        if (const CLagenResult* pErgebnis = pLage->GetErgebnis())
            HaengeEintragAn(nArt, *pErgebnis, pLage);
    }
}

void CLattenEinzelListe::HaengeEintragAn(int nArt, const CLagenResult& ergebnis, CPfannenLage* pFeld)
{
    // The count still names the last entry here, and for an empty list GetEintrag(0) gives null.
    // The first entry is therefore owned by the sheet, each later one by its predecessor.
    auto* pEintrag = new CEinzelAusgabeBlock(nArt, ergebnis, pFeld, GetEintrag(m_nEintraege));
    if (m_nEintraege == 0)
        m_pErsterEintrag.reset(pEintrag);
    ++m_nEintraege;
}

void CLattenEinzelListe::LayoutSeiten()
{
    // The areas hold bare pointers to the drawings, so they have to go before m_Icons gives up its
    // references.
    EntferneIconBereiche();
    m_Icons.clear();
    m_nSeite = 1;
    m_nSeiten = 1;
    m_nEintraegeProSeite = 0;
    if (m_nEintraege > 0)
    {
        const double u = TextHoehe(latten_einzel_liste::kStift);
        const CArbeitsBereich* pKoerper = GetBereich(kBereichKoerper);
        const double h = pKoerper ? pKoerper->GetBlattRechteck().GetHoehe() : 0.0;
        // A body lower than one entry still shows one entry a page.
        m_nEintraegeProSeite = std::max(1, (GanzeZeilen(h, u) + 1) / kZeilenProEintrag);
        // Rounded up, so a partly filled last page counts: 7 entries at 3 a page give 9 / 3 = 3
        // pages.
        m_nSeiten = (m_nEintraege + m_nEintraegeProSeite - 1) / m_nEintraegeProSeite;
        const double dBreite = GetBlattBreite() / 3.0;
        // Counts downward and enters the areas negated; the first slot starts five text heights
        // and 0.01 down.
        double t = 0.01 + 5 * u;
        for (int i = 0; i < m_nEintraegeProSeite; ++i, t += kZeilenProEintrag * u)
        {
            auto* pIcon = new CLattenEinzelIcon;
            m_Icons.emplace_back(pIcon);
            auto pBereich =
                std::make_unique<CArbeitsBereich>(kKoerper, this, dBreite, -(t + kZeilenIcon * u), -dBreite,
                                                  -t, 0.0, 0.0, 0, CArbeitsBereich::BEREICH_ZOOM);
            pBereich->SetZeichnung(pIcon);
            const int nIcon = AddBereich(std::move(pBereich));
            const double dTabelle = t + (kZeilenIcon + 1) * u;
            // The drawing has just been added, so the count is the index the table's area will
            // take. Drawing and table must stay neighbours in this order, because
            // GetEintragsNummer divides the index by two.
            const int nTabelle = GetBereichAnzahl();
            ErzeugeBereich(nTabelle, kKoerper, CArbeitsBereich::BEREICH_ZOOM, 0.02,
                           -(dTabelle + kZeilenTabelle * u), -0.01, -dTabelle);
            for (const int k : {nIcon, nTabelle})
                if (CArbeitsBereich* p = GetBereich(k))
                    p->SetAktiv(TRUE);
        }
    }
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

CEinzelAusgabeBlock* CLattenEinzelListe::GetEintrag(int n) const
{
    if (n < 1 || n > m_nEintraege)
        return nullptr;
    CEinzelAusgabeBlock* pEintrag = m_pErsterEintrag.get();
    for (int i = 1; pEintrag && i < n; ++i)
        pEintrag = pEintrag->GetNaechster();
    return pEintrag;
}

int CLattenEinzelListe::GetEintragsNummer(int k) const
{
    if (k < kErsterIconBereich)
        return 0;
    // Both areas of a slot give the same number through the integer division. On page 2 with 3
    // entries a page and a first index of 3, area 7 gives 3 + 4 / 2 + 1 = 6, and area 8 gives 3 +
    // 5 / 2 + 1 = 6. Slots left over on the last page run past the count and give 0.
    const int n = (m_nSeite - 1) * m_nEintraegeProSeite + (k - kErsterIconBereich) / 2 + 1;
    return n >= 1 && n <= m_nEintraege ? n : 0;
}

int CLattenEinzelListe::GetEintragsNummer(const CArbeitsBereich* pBereich) const
{
    for (int k = 0; k < GetBereichAnzahl(); ++k)
        if (GetBereich(k) == pBereich)
            return GetEintragsNummer(k);
    return 0;
}

void CLattenEinzelListe::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if ((lHint & kHinweisMaske) == 4)
    {
        // The base class handles the hint first; the layout then starts again at page 1 and sends
        // its own rebuild update, so nothing is left to do here.
        CArbeitsBlatt_Listen_Base::OnUpdate(pSender, lHint, pHint);
        LayoutSeiten();
        return;
    }
    if ((lHint & kHinweisMaske) == kHinweisNeuAufbau)
        m_nIconSeite = m_nSeite;
    CArbeitsBlatt_Listen_Base::OnUpdate(pSender, lHint, pHint);
}

void CLattenEinzelListe::OnDraw(CDC* pDC)
{
    // Printing sets the page without an update: the slots' drawings follow it here.
    if (m_nIconSeite != m_nSeite)
    {
        // The flag is raised for these ForceGO calls only and then restored. Steps of two from the
        // first drawing area pass over the tables, which need no rebuild.
        const int bVorher = m_bNeuAufbau;
        m_bNeuAufbau = 1;
        for (int k = kErsterIconBereich; k < GetBereichAnzahl(); k += 2)
            if (CArbeitsBereich* pBereich = GetBereich(k); pBereich && pBereich->GetZeichnung())
                pBereich->GetZeichnung()->ForceGO(pBereich);
        m_bNeuAufbau = bVorher;
        m_nIconSeite = m_nSeite;
    }
    CArbeitsBlatt_Listen_Base::OnDraw(pDC);
}

// ---- the page drawing and the field drawing

BOOL CLattenEinzelZeichnung::Paint(const CArbeitsBereich* pBereich, CDC* pDC)
{
    CLattenEinzelListe* pBlatt = latten_einzel_liste::EinzelListeVon(pBereich);
    if (!pBlatt || !pDC)
        return TRUE;
    switch (pBereich->GetAnsichtsArt())
    {
    case CLattenEinzelListe::kKopf:
        ZeichneKopfzeile(pBereich, pDC);
        break;
    case CLattenEinzelListe::kFuss:
        ZeichneFusszeile(pBereich, pDC, pBlatt->GetSeite());
        break;
    case CLattenEinzelListe::kKoerper:
    {
        // An unused slot yields number 0, for which GetEintrag returns null, so nothing is painted
        // there.
        CEinzelAusgabeBlock* pEintrag = pBlatt->GetEintrag(pBlatt->GetEintragsNummer(pBereich));
        if (!pEintrag || pEintrag->GetZeilen() == 0)
            break;
        // Measured in this area each time: a print has other pixels than the screen.
        pEintrag->SetNichtBerechnet();
        const CRect2D& r = pBereich->GetAusschnitt();
        const CPunkt2D groesse = pEintrag->GetGroesse(pBereich, pDC);
        // Across the middle, its first row a quarter text height below the top, as the body's
        // rows stand: every row's top then lies inside the area, which paints only those.
        pEintrag->SetPosition(CPunkt2D((r.GetMin().x + r.GetMax().x - groesse.x) * 0.5,
                                       r.GetMax().y - 0.25 * GetTextHoehe(pBereich)));
        pEintrag->Zeichne(pBereich, pDC, TRUE);
        break;
    }
    default:
        break;
    }
    return TRUE;
}

CPfannenLage* CLattenEinzelIcon::Feld(const CArbeitsBereich* pBereich)
{
    const CLattenEinzelListe* pBlatt = latten_einzel_liste::EinzelListeVon(pBereich);
    const CEinzelAusgabeBlock* pEintrag =
        pBlatt ? pBlatt->GetEintrag(pBlatt->GetEintragsNummer(pBereich)) : nullptr;
    return pEintrag ? pEintrag->GetFeld() : nullptr;
}

BOOL CLattenEinzelIcon::BuildGOArray(const CArbeitsBereich* pBereich)
{
    CArbeitsZeichnung::BuildGOArray(pBereich);
    CPfannenLage* pFeld = Feld(pBereich);
    // No field means an unused slot or a field that has since gone from the layer.
    if (!pFeld)
        return FALSE;
    ZeichneLattenfeld(*this, pBereich, *pFeld);
    return TRUE;
}

BOOL CLattenEinzelIcon::GetRect(const CArbeitsBereich* pBereich, CRect2D& rect)
{
    rect = LattenfeldAusschnitt(pBereich, Feld(pBereich));
    return TRUE;
}
