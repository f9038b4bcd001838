/*
 * Fills and pages the roof lists: roof planes with dormers and chimneys, additional layers, or
 * windows and doors, and a plain table sheet for roof plane lines. For the paged sheet each fill
 * drops the old chain of blocks, appends new ones in list order and ends in PrepareSeiten, which
 * has the page plan computed and writes table, output rows and icon areas from it. Blocks, planned
 * places and icon pages are matched by order alone. While the body is painted, the icon areas of
 * the current page are switched on and the others off.
 */
#include "app/views/BlattDachliste.h"

#include "core/iter/SimpleIter.h"
#include "drawings/area/ArbeitsBereich.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Gaupe.h"
#include "model/openings/GeschossAbfragen.h"
#include "model/openings/Kamin.h"
#include "model/openings/OeffnungsInfos.h"
#include "model/rooflayers/DachflaechenInfo.h"
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "sheets/lists/ListenHtml.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CBlattDachliste, CArbeitsBlatt_Listen_Base)
IMPLEMENT_DYNCREATE(CBlattDachflaechenListe, CBlattListenBase)

namespace
{
constexpr const char* kDachlisteFormat = "lrc";
constexpr double kDachlisteSpaltenAbstand = 10.0;
constexpr double kDachlisteZeilenAbstand = 1.0;
constexpr short kDachlisteStift = 4;
// The empty row: four empty cells.
constexpr const char* kDachlisteLeerzeile = "\t\t\t";
// The hint of a changed page format.
constexpr LPARAM kDachlisteHinweisSeitenformat = 4;
constexpr DWORD kDachlisteIconFlags =
    CArbeitsBereich::BEREICH_RAHMEN | CArbeitsBereich::BEREICH_CLIP | CArbeitsBereich::BEREICH_ZOOM;

// The wait cursor while the blocks are collected, whatever ends the collecting.
class CDachlisteWarteZeiger
{
public:
    // The cursor starts with the object and ends with its scope. The fills hold it until they
    // return, so it covers the page layout too.
    explicit CDachlisteWarteZeiger(CArbeitsBlatt& blatt) : m_Blatt(blatt) { m_Blatt.BeginWaitCursor(); }
    ~CDachlisteWarteZeiger() { m_Blatt.EndWaitCursor(); }
    CDachlisteWarteZeiger(const CDachlisteWarteZeiger&) = delete;
    CDachlisteWarteZeiger& operator=(const CDachlisteWarteZeiger&) = delete;

private:
    CArbeitsBlatt& m_Blatt;
};

// Compares addresses: only the very objects handed in count as chosen, not other planes with the
// same values.
bool IstGewaehlteFlaeche(const CRefObjectArray<CTraegerFlaeche>& flaechen, const CTraegerFlaeche* pFlaeche)
{
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        if (flaechen.GetAt(i) == pFlaeche)
            return true;
    return false;
}
} // namespace

CBlattDachliste::CBlattDachliste()
    : CArbeitsBlatt_Listen_Base(new CZeichnungDachliste, kDachlisteFormat, kKopfArt, kFussArt, kKoerperArt)
{
    // The blocks fill the table themselves; the base's fill from its own blocks never runs.
    m_bTabelleErzeugt = TRUE;
}

CBlattDachliste::~CBlattDachliste()
{
    // The icon areas show the blocks' icons: they go before the blocks.
    RemoveAlleBereiche();
}

// The last block must become null together with the first: the next block made is given it as its
// predecessor, which would otherwise be one already freed.
void CBlattDachliste::BeginneFuellung()
{
    m_pErsterBlock.reset();
    m_pLetzterBlock = nullptr;
    m_nBloecke = 0;
    m_nSeite = 1;
    m_nSeiten = 1;
}

// The sheet owns only the first block directly. Later ones are not linked here: they get
// m_pLetzterBlock when they are constructed, and GetNext reaches them from the first. Each block
// must therefore be appended before the next is made.
void CBlattDachliste::Haenge(CDFAusgabeBlock* pBlock)
{
    if (!m_pErsterBlock)
        m_pErsterBlock.reset(pBlock);
    m_pLetzterBlock = pBlock;
    ++m_nBloecke;
}

// Order of the list: the planes handed in, then all dormers, then the chimneys. Without a roof
// body the list stays empty, but the pages are still laid out anew.
void CBlattDachliste::PrepareDachflaechenListe(const CRefObjectArray<CTraegerFlaeche>& flaechen)
{
    BeginneFuellung();
    const CDachlisteWarteZeiger warten(*this);
    m_pDach = GetTraegerMultiPlane();
    if (m_pDach)
    {
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
            if (CTraegerFlaeche* pFlaeche = flaechen.GetAt(i))
                Haenge(new CDFAusgabeBlock(m_pDach, pFlaeche, m_pLetzterBlock, FALSE));
        CRefObjectArray<CGaupe> gaupen(1);
        GetAlleGaupen(gaupen);
        for (int i = gaupen.m_nBase; i <= gaupen.GetUpperBound(); ++i)
            Haenge(new CDFAusgabeBlock(m_pDach, gaupen.GetAt(i), m_pLetzterBlock));
        // The iterator is asked once, just to learn whether there is a chimney. One block then
        // stands for them all, so three chimneys do not give three blocks.
        if (CTypIter<CKamin>(FALSE).GetNext())
            Haenge(new CDFAusgabeBlock(m_pDach, m_pLetzterBlock));
    }
    PrepareSeiten();
}

void CBlattDachliste::PrepareZusatzschichtListe(const CRefObjectArray<CTraegerFlaeche>& flaechen)
{
    BeginneFuellung();
    const CDachlisteWarteZeiger warten(*this);
    CSchichtDach* pSchichtDach = GetSchichtDach(FALSE, nullptr);
    if (pSchichtDach)
    {
        // Brought up to date for all its layers into a body that is dropped again.
        const CRefPointer<CTraegerMultiPlane> pZiel(new CTraegerMultiPlane);
        pSchichtDach->Aktualisieren(pZiel, -1);
    }
    // May be null when there is no layered roof; the loop below then makes no block and the list
    // comes out empty.
    m_pDach = pSchichtDach;
    for (int i = flaechen.m_nBase; m_pDach && i <= flaechen.GetUpperBound(); ++i)
        if (CTraegerFlaeche* pFlaeche = flaechen.GetAt(i))
            Haenge(new CDFAusgabeBlock(m_pDach, pFlaeche, m_pLetzterBlock, TRUE));
    PrepareSeiten();
}

void CBlattDachliste::PrepareFensterListe(const CRefObjectArray<CTraegerFlaeche>& flaechen)
{
    BeginneFuellung();
    const CDachlisteWarteZeiger warten(*this);
    m_pDach = GetTraegerMultiPlane();
    if (m_pDach)
    {
        // Equal openings share a block. Windows A, B and a further one equal to A give the groups
        // {A, A'} and {B}, so two blocks, in the order of each group's first member.
        std::vector<std::unique_ptr<CAuswechslungsInfo>> gruppen;
        // The windows first, then the doors.
        for (const bool bTueren : {false, true})
        {
            CTypIter<CAuswechslung> oeffnungen(FALSE);
            for (CAuswechslung* pOeffnung = oeffnungen.GetNext(); pOeffnung; pOeffnung = oeffnungen.GetNext())
            {
                // The first pass keeps wall windows and the second doors, both only when their
                // carrier plane is among those handed in.
                if ((bTueren ? !pOeffnung->IsTuer() : !pOeffnung->IsWandFenster()) ||
                    !IstGewaehlteFlaeche(flaechen, pOeffnung->GetTraegerFlaeche()))
                    continue;
                // The groups of both passes are searched, and an opening joins the first group
                // that calls it equal.
                const auto gleich =
                    std::find_if(gruppen.begin(), gruppen.end(),
                                 [&](const auto& pGruppe) { return pGruppe->IstGleich(*pOeffnung); });
                if (gleich != gruppen.end())
                    (*gleich)->Add(pOeffnung);
                else
                    gruppen.push_back(std::make_unique<CAuswechslungsInfo>(pOeffnung));
            }
        }
        // release hands each group over to its block; the vector is left with empty pointers.
        for (auto& pGruppe : gruppen)
            Haenge(new CDFAusgabeBlock(m_pDach, pGruppe.release(), m_pLetzterBlock));
    }
    PrepareSeiten();
}

void CBlattDachliste::PrepareSeiten()
{
    const double h = TextHoehe(kDachlisteStift);
    // Counted downwards, because removing an area moves those behind it to lower indices; upwards,
    // every second one would be missed.
    for (int k = GetBereichAnzahl() - 1; k >= kErsterIconBereich; --k)
        RemoveBereich(GetBereich(k));
    m_IconSeiten.clear();
    m_nSeite = 1;
    m_nSeiten = 1;
    m_Zeilen.RemoveAll();
    // Rows a page. The value 1 stands when there is no block or no body to measure.
    int g = 1;
    CArbeitsBereich* pKoerper = GetBereich(kBereichKoerper);
    if (m_pErsterBlock && pKoerper)
    {
        // The body is brought up to date before its height is read. A height of 0.2345 with rows
        // of 0.005 gives 46, since a part of a row does not count.
        pKoerper->UpdateAusschnitt();
        g = static_cast<int>(std::floor(pKoerper->GetBlattRechteck().GetHoehe() / h));
    }

    // The plan needs only two facts of each block: whether it has an icon and how many text lines.
    // The entries follow the chain's order, which lets the loop below walk places and blocks side
    // by side.
    std::vector<std::pair<bool, int>> masse;
    for (const CDFAusgabeBlock* pBlock = m_pErsterBlock.get(); pBlock; pBlock = pBlock->GetNext())
        masse.emplace_back(pBlock->GetIcon() != nullptr, static_cast<int>(pBlock->GetZeilen().GetSize()));
    const dachliste::SSeitenplan plan = dachliste::PlaneSeiten(masse, g, h);

    CStringArray tabelle;
    const double w = GetBlattBreite() / 3.0;
    const CDFAusgabeBlock* pBlock = m_pErsterBlock.get();
    for (const dachliste::SPlatz& platz : plan.plaetze)
    {
        // Fills up to the planned start: with 32 rows written and a start at row 40, 8 empty rows
        // push the block on. These rows go only into the table, not into m_Zeilen.
        while (tabelle.GetSize() < platz.nStart)
            tabelle.Add(kDachlisteLeerzeile);
        // The empty rows above the text, counted with the same constants for every block; an icon
        // has its own number, as it is drawn over them.
        const int nLeer = pBlock->GetIcon() ? dachliste::kLeerzeilenMitIcon : dachliste::kLeerzeilen;
        for (int i = 0; i < nLeer; ++i)
            tabelle.Add(kDachlisteLeerzeile);
        if (CArbeitsZeichnung* pIcon = pBlock->GetIcon())
        {
            auto pBereich = std::make_unique<CArbeitsBereich>(kKoerperArt, this, w, platz.dUnten, -w,
                                                              platz.dOben, 0.0, 0.0, 0, kDachlisteIconFlags);
            pBereich->SetZeichnung(pIcon);
            // The page is noted only if the area was really added. GetIconSeite derives the entry
            // from the area's index, so an entry without an area would shift all later ones.
            if (AddBereich(std::move(pBereich)) >= 0)
                m_IconSeiten.push_back(platz.nIconSeite);
            m_Zeilen.Add(ListenHtml::kIconZeile);
        }
        // The text lines and the closing empty row go to both lists, whereas the icon's space is
        // empty rows in the table and a single marker row in m_Zeilen.
        tabelle.Append(pBlock->GetZeilen());
        m_Zeilen.Append(pBlock->GetZeilen());
        tabelle.Add(kDachlisteLeerzeile);
        m_Zeilen.Add(kDachlisteLeerzeile);
        pBlock = pBlock->GetNext();
    }
    m_nSeiten = plan.nSeiten;
    m_pTabelle->SetSchrift(kDachlisteStift);
    // With no rows the table is set to size 0 by 0 rather than filled, so nothing of the previous
    // list remains.
    if (tabelle.GetSize() == 0)
        m_pTabelle->SetGroesse(0, 0);
    else
        m_pTabelle->Setzen(kDachlisteFormat, tabelle, kDachlisteSpaltenAbstand, kDachlisteZeilenAbstand);
    // All icon areas are active for the rebuild; the next painting of the body leaves only those
    // of the page on.
    for (int k = kErsterIconBereich; k < GetBereichAnzahl(); ++k)
        GetBereich(k)->SetAktiv(TRUE);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

// Counts from 1. Zero, negative numbers and numbers past the end give null.
CDFAusgabeBlock* CBlattDachliste::GetBlock(int n) const
{
    CDFAusgabeBlock* pBlock = n >= 1 ? m_pErsterBlock.get() : nullptr;
    for (int i = 1; pBlock && i < n; ++i)
        pBlock = pBlock->GetNext();
    return pBlock;
}

// 0 means that the area is no icon. Pages count from 1, so 0 matches none of them.
int CBlattDachliste::GetIconSeite(int k) const
{
    const int i = k - kErsterIconBereich;
    return i >= 0 && i < static_cast<int>(m_IconSeiten.size()) ? m_IconSeiten[static_cast<std::size_t>(i)]
                                                               : 0;
}

void CBlattDachliste::ZeigeIconsDerSeite()
{
    for (int k = kErsterIconBereich; k < GetBereichAnzahl(); ++k)
        GetBereich(k)->SetAktiv(GetIconSeite(k) == m_nSeite);
}

std::vector<BYTE> CBlattDachliste::IconAlsJpeg(int k)
{
    // k counts the icons from 0, while GetIconSeite and BereichAlsJpeg take the index among all
    // areas.
    const int nBereich = kErsterIconBereich + k;
    CArbeitsBereich* pBereich = GetBereich(nBereich);
    if (!pBereich)
        return {};
    // Page and centre are remembered, because the sheet has to turn to the icon's page to take its
    // picture.
    const int nSeite = m_nSeite;
    const CPunkt2D mitte = m_Mitte;
    const auto zeige = [&](int nZeigeSeite, const CPunkt2D& zeigeMitte)
    {
        // Page and centre are set first, then the icon areas switched to that page, and only then
        // is the sheet updated at once; an earlier update would still show the old page's icons.
        m_nSeite = nZeigeSeite;
        m_Mitte = zeigeMitte;
        ZeigeIconsDerSeite();
        OnUpdate(nullptr, kHinweisSofort | kHinweisMittelpunkt, nullptr);
    };
    const CRect2D r = pBereich->GetBlattRechteck();
    // Centred on the middle of the icon's rectangle: edges at 0.02 and 0.08 give 0.05.
    zeige(GetIconSeite(nBereich),
          CPunkt2D((r.GetMin().x + r.GetMax().x) * 0.5, (r.GetMin().y + r.GetMax().y) * 0.5));
    std::vector<BYTE> bild = BereichAlsJpeg(nBereich);
    // The picture is already copied into bild, so the sheet can return to the former page and
    // centre.
    zeige(nSeite, mitte);
    return bild;
}

void CBlattDachliste::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CArbeitsBlatt_Listen_Base::OnUpdate(pSender, lHint, pHint);
    if ((lHint & kHinweisMaske) == kDachlisteHinweisSeitenformat)
        OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

BOOL CZeichnungDachliste::Paint(const CArbeitsBereich* pBereich, CDC* pDC)
{
    auto* pBlatt = dynamic_cast<CBlattDachliste*>(GetListenBlatt(pBereich));
    // Without this kind of sheet, a device context or a project nothing is drawn, and the answer
    // is still TRUE.
    if (!pBlatt || !pDC || !pBlatt->GetBauvorhaben())
        return TRUE;
    switch (pBereich->GetAnsichtsArt())
    {
    case CBlattDachliste::kKopfArt:
        ZeichneKopfzeile(pBereich, pDC);
        break;
    case CBlattDachliste::kFussArt:
        ZeichneFusszeile(pBereich, pDC, pBlatt->GetSeite());
        break;
    case CBlattDachliste::kKoerperArt:
        pBlatt->GetTabelle().SetNichtBerechnet();
        ZeichneTabelle(pBereich, pDC, pBlatt->GetTabelle(), pBlatt->GetSeite(), false);
        // Here the icons follow the page: painting the body activates those of the current page
        // and deactivates the rest.
        pBlatt->ZeigeIconsDerSeite();
        break;
    default:
        break;
    }
    return TRUE;
}

CBlattDachflaechenListe::CBlattDachflaechenListe()
{
    m_strFormat = kDachlisteFormat;
}

void CBlattDachflaechenListe::Aktualisiere()
{
    ErzeugeListe();
    // Back to the first page, since the new list may have fewer pages than the one shown before.
    m_nSeite = 1;
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

void CBlattDachflaechenListe::ErzeugeListe()
{
    // Emptied first, because the lines are appended; otherwise each refresh would add the list
    // once more.
    m_Zeilen.RemoveAll();
    CDachflaechenInfo(nullptr, nullptr).HaengeZeilenAn(m_Zeilen);
    SetzeTabelle(kDachlisteSpaltenAbstand, kDachlisteZeilenAbstand, kDachlisteStift);
}
