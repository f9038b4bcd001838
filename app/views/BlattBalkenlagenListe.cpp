/*
 * Builds the list of joist layers and spreads it over pages, with an icon beside each block's
 * rows. Floors are collected from the project, those excluded or without joist area are dropped,
 * and each remaining one becomes a block of text lines with a drawing. PrepareSeiten then turns
 * the blocks into one long table and, in step with it, records each icon's page and each block's
 * first row. The icon areas read that page record when they paint, so the order of areas and of
 * page entries must stay the same. New floors or a new page size lead through PrepareSeiten again,
 * which starts at page 1.
 */
#include "app/views/BlattBalkenlagenListe.h"

#include "drawings/area/ArbeitsBereich.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "sheets/lists/ListenHtml.h"
#include "sprache/common/ids/ListIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CBlattBalkenlagenListe, CArbeitsBlatt_Listen_Base)

// Named: the sheet files are compiled in groups.
namespace balkenlagen_liste
{
constexpr short kStift = 4;
// A joist layer of less area in m² has none: what its planes' rounding leaves.
constexpr double kKeineFlaeche = 1e-9;
constexpr const char* kLeereAusgabeZeile = "\t\t\t";
constexpr double kGradProRadiant = 180.0 / 3.14159265358979323846;

// Two tabs make three cells, one for each letter of the table format "lrc". Without a unit the
// last tab still stands, so the row keeps its three cells.
CString Zeile(UINT nText, const CString& wert, const CString& einheit = CString())
{
    return LoadLanguageString(nText) + "\t" + wert + "\t" + einheit;
}

CString Zahl(double dWert)
{
    CString text;
    text.Format("%.2f", dWert);
    return text;
}

// An icon area: painted only on the page of its block.
class CIconSeitenBereich : public CArbeitsBereich
{
public:
    CIconSeitenBereich(CBlattBalkenlagenListe& blatt, int nIndex, double dLinks, double dUnten,
                       double dRechts, double dOben)
        : CArbeitsBereich(CBlattBalkenlagenListe::kIcon, &blatt, dLinks, dUnten, dRechts, dOben, 0.0, 0.0, 0,
                          BEREICH_ZOOM),
          m_Blatt(blatt), m_nIndex(nIndex)
    {
    }
    // On other pages the area reports success without drawing. It stays in the sheet's list, so
    // the indices of the areas after it do not move when the page changes.
    BOOL Paint(CDC* pDC) override
    {
        return m_Blatt.IstIconAufSeite(m_nIndex) ? CArbeitsBereich::Paint(pDC) : TRUE;
    }

private:
    CBlattBalkenlagenListe& m_Blatt;
    int m_nIndex;
};
} // namespace balkenlagen_liste

using balkenlagen_liste::CIconSeitenBereich;

CBlattBalkenlagenListe::CBlattBalkenlagenListe()
    : CArbeitsBlatt_Listen_Base(new CZeichnungBalkenlagenListe, "rrl", kKopf, kFuss, kKoerper)
{
}

CBlattBalkenlagenListe::~CBlattBalkenlagenListe()
{
    // The icon areas point at the blocks' drawings; they go first.
    RemoveAlleBereiche();
}

void CBlattBalkenlagenListe::OnInitialUpdate()
{
    CArbeitsBlatt_Listen_Base::OnInitialUpdate();
    ErzeugeTabelle();
}

void CBlattBalkenlagenListe::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The base sees the hint first. Pages are laid out again only once a table has been made;
    // before that there is nothing to divide.
    CArbeitsBlatt_Listen_Base::OnUpdate(pSender, lHint, pHint);
    // A new page size gives other pages.
    if ((lHint & kHinweisMaske) == 4 && m_bTabelleErzeugt)
        PrepareSeiten();
}

std::vector<CBoden*> CBlattBalkenlagenListe::SammleBoeden(const CBauvorhaben* pProjekt)
{
    std::vector<CBoden*> boeden;
    if (!pProjekt)
        return boeden;
    CRefObjectArray<CGeschoss> geschosse(0);
    pProjekt->GetGeschosse(geschosse, FALSE);
    CRefObjectArray<CGeschoss> schnitte(0);
    pProjekt->GetHoehenschnittGeschosse(schnitte);
    // Storeys A, B, C and one height-section storey S give the order C, B, A, S. A null storey may
    // stand in this row; it contributes no floors below.
    std::vector<CGeschoss*> reihe;
    for (int i = geschosse.GetUpperBound(); i >= geschosse.m_nBase; --i)
        reihe.push_back(geschosse.GetAt(i));
    for (int i = schnitte.m_nBase; i <= schnitte.GetUpperBound(); ++i)
        reihe.push_back(schnitte.GetAt(i));
    for (CGeschoss* pGeschoss : reihe)
    {
        CRefObjectArray<CBoden> eigene(0);
        if (pGeschoss)
            pGeschoss->GetBoeden(eigene, TRUE, FALSE, TRUE);
        for (int i = eigene.m_nBase; i <= eigene.GetUpperBound(); ++i)
            boeden.push_back(eigene.GetAt(i));
    }
    return boeden;
}

double CBlattBalkenlagenListe::BalkenlagenFlaeche(const CBoden& boden)
{
    // The layer is computed into a body of its own that is released on return, so asking for the
    // area leaves nothing behind here. Its planes count from 1, and null ones are skipped.
    const CRefPointer<CTraegerMultiPlane> pBalkenlage(new CTraegerMultiPlane);
    boden.BalkenlageBerechnen(*pBalkenlage);
    double dSumme = 0.0;
    for (int i = 1; i <= pBalkenlage->GetAnzahlFlaechen(); ++i)
        if (const CFlaeche* pFlaeche = pBalkenlage->GetFlaeche(i))
            dSumme += pFlaeche->GetInhalt();
    return dSumme;
}

void CBlattBalkenlagenListe::ErzeugeListe()
{
    SetzeBoeden(SammleBoeden(GetBauvorhaben()));
}

// Null and excluded floors get no block. PrepareSeiten runs at the end even if no block came
// about, so an empty list still has one page.
void CBlattBalkenlagenListe::SetzeBoeden(const std::vector<CBoden*>& boeden)
{
    m_Bloecke.clear();
    for (CBoden* pBoden : boeden)
    {
        if (!pBoden || pBoden->IstAusgeschlossen())
            continue;
        // The area is computed once, both for this test and for the printed line. A sum of 4e-10
        // gives no block, while 0.004 gives one, though two decimals print it as 0.00.
        const double dFlaeche = BalkenlagenFlaeche(*pBoden);
        if (std::abs(dFlaeche) < balkenlagen_liste::kKeineFlaeche)
            continue;
        auto pBlock = std::make_unique<CAusgabeBlock>(kLeerzeilen);
        pBlock->SetZeichnung(new CIconBalkenlagenListe(pBoden));
        // A floor without a storey keeps its line, with an empty name, so that every block has the
        // same four lines.
        const CGeschoss* pGeschoss = pBoden->GetGeschoss();
        pBlock->AddZeile(
            balkenlagen_liste::Zeile(IDS_BALKENLAGE_BODENNAME, pGeschoss ? pGeschoss->GetName() : CString()));
        pBlock->AddZeile(balkenlagen_liste::Zeile(IDS_BALKENLAGE_KENNUNG, IntToText(pBoden->GetNummer())));
        pBlock->AddZeile(balkenlagen_liste::Zeile(IDS_BALKENLAGE_FLAECHE, balkenlagen_liste::Zahl(dFlaeche),
                                                  LoadLanguageString(IDS_UNIT_SQUARE_METRE)));
        // The direction is held in radians and shown in degrees: a quarter turn, about 1.5708,
        // prints as 90.00.
        pBlock->AddZeile(balkenlagen_liste::Zeile(
            IDS_BALKENLAGE_RICHTUNG,
            balkenlagen_liste::Zahl(pBoden->GetBalkenRichtung() * balkenlagen_liste::kGradProRadiant),
            LoadLanguageString(IDS_UNIT_DEGREE)));
        m_Bloecke.push_back(std::move(pBlock));
    }
    PrepareSeiten();
}

void CBlattBalkenlagenListe::AddIcon(const CAusgabeBlock& block, int c)
{
    const double u = TextHoehe(balkenlagen_liste::kStift);
    const double dBreite = GetBlattBreite() / 3.0;
    // The offset of 5 u + 0.01 is the one PrepareSeiten gives the body's top, so the icon begins
    // level with row c. With 40 rows a page and c = 45 the icon stands at row 5 of page 2, its top
    // (5 + 5) u + 0.01 below the sheet's upper edge. It is 6 rows high within the 7 rows left
    // free, which keeps one row between icon and text.
    const double dOben = (c % m_nZeilenProSeite + 5) * u + 0.01;
    // Taken before the area is added, the count is the index the new area will get;
    // IstIconAufSeite finds the page by it.
    const int k = GetBereichAnzahl();
    auto pBereich =
        std::make_unique<CIconSeitenBereich>(*this, k, dBreite, -(dOben + kIconHoehe * u), -dBreite, -dOben);
    pBereich->SetZeichnung(block.GetZeichnung());
    AddBereich(std::move(pBereich));
    // One page entry for each icon area, in the same order; a missing or extra entry would shift
    // every later icon to a wrong page.
    m_IconSeiten.push_back(c / m_nZeilenProSeite + 1);
}

void CBlattBalkenlagenListe::PrepareSeiten()
{
    // Everything from an earlier layout goes first, since areas, pages and rows below are only
    // appended.
    EntferneIconBereiche();
    m_IconSeiten.clear();
    m_BlockZeilen.clear();
    m_Zeilen.RemoveAll();
    m_nSeite = 1;
    m_nSeiten = 1;
    // With u = 0.005 and a sheet height of 0.297 the body starts 0.035 below the top and 0.0275
    // stay free for the foot. That leaves h = 0.2345, or 46 whole rows.
    const double u = TextHoehe(balkenlagen_liste::kStift);
    const double dOben = 0.01 + 5 * u;
    // The room between the head and the foot, whatever height the last layout left the body.
    const double h = m_dBlattHoehe - dOben - (3.5 * u + 0.01);
    // A body lower than one row still shows one row a page.
    const int r = GanzeZeilen(h, u);
    m_nZeilenProSeite = r;
    // The body exactly r rows high, so that page p shows rows (p - 1) r to p r - 1.
    if (CArbeitsBereich* pKoerper = GetBereich(kBereichKoerper))
    {
        pKoerper->SetBlattRechteck(0.02, m_dBlattHoehe - dOben - r * u, -0.01, -dOben);
        pKoerper->UpdateAusschnitt();
    }
    CStringArray tabelle;
    // Counts the rows put into the table and must match its size at each block's start, because
    // icon positions, pages and block rows are all derived from it.
    int c = 0;
    const auto leer = [&](int n)
    {
        for (int i = 0; i < n; ++i)
            tabelle.Add(CString());
        c += n;
    };
    for (const auto& pBlock : m_Bloecke)
    {
        // With r = 40 a block due at row 29 starts there; one due at row 32 is moved by 8 empty
        // rows to row 40. At m = 0 the page is fresh and nothing is added, otherwise a whole empty
        // page would follow. If r is 10 or less, every block that is not at a page's top moves on,
        // so each starts a page.
        const int m = c % r;
        if (m != 0 && m >= r - kZeilenVorSeitenende)
            leer(r - m);
        if (pBlock->GetZeichnung())
        {
            // The icon is placed before its empty rows are counted, because it belongs at the
            // block's first row. The output rows in m_Zeilen get one marker for it instead, and no
            // page filling, so they are fewer than the table's rows.
            AddIcon(*pBlock, c);
            m_Zeilen.Add(ListenHtml::kIconZeile);
            leer(kZeilenMitIcon);
        }
        else
            leer(kZeilenOhneIcon);
        // Noted after the icon's or the plain spacing, so c is now the row of the first text line.
        m_BlockZeilen.push_back(c);
        const CStringArray& zeilen = pBlock->GetZeilen();
        for (int i = 0; i < zeilen.GetSize(); ++i)
        {
            tabelle.Add(zeilen.GetAt(i));
            m_Zeilen.Add(zeilen.GetAt(i));
        }
        c += static_cast<int>(zeilen.GetSize());
        leer(1);
        m_Zeilen.Add(balkenlagen_liste::kLeereAusgabeZeile);
    }
    // Rounded up: with r = 40, 40 rows fill one page and 41 need two. No rows at all still give
    // page 1.
    m_nSeiten = std::max(1, (c + r - 1) / r);
    m_pTabelle->SetSchrift(balkenlagen_liste::kStift);
    m_pTabelle->Setzen("lrc", tabelle, 10.0, 1.0);
    m_bTabelleErzeugt = TRUE;
    for (int k = kErsterIconBereich; k < GetBereichAnzahl(); ++k)
        GetBereich(k)->SetAktiv(TRUE);
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

// The areas before the icons give a negative i and an index past the last icon is out of range;
// both answer FALSE.
BOOL CBlattBalkenlagenListe::IstIconAufSeite(int k) const
{
    const int i = k - kErsterIconBereich;
    return i >= 0 && i < static_cast<int>(m_IconSeiten.size()) &&
           m_IconSeiten[static_cast<std::size_t>(i)] == m_nSeite;
}

// Areas that are not icons have no page of their own and give the current one.
int CBlattBalkenlagenListe::GetBereichsSeite(int k) const
{
    const int i = k - kErsterIconBereich;
    return i >= 0 && i < static_cast<int>(m_IconSeiten.size()) ? m_IconSeiten[static_cast<std::size_t>(i)]
                                                               : m_nSeite;
}

// ---- the page drawing and the icons

BOOL CZeichnungBalkenlagenListe::Paint(const CArbeitsBereich* pBereich, CDC* pDC)
{
    // Without a list sheet or a project nothing is drawn and the answer is FALSE.
    if (!GetListenBlatt(pBereich) || !GetListenBlatt(pBereich)->GetBauvorhaben())
        return FALSE;
    return CZeichnung_Listen_Base::Paint(pBereich, pDC);
}

CIconBalkenlagenListe::CIconBalkenlagenListe(CBoden* pBoden) : m_pBoden(pBoden) {}

CIconBalkenlagenListe::~CIconBalkenlagenListe() = default;

CBoden* CIconBalkenlagenListe::GetBoden() const
{
    return m_pBoden;
}

BOOL CIconBalkenlagenListe::BuildGOArray(const CArbeitsBereich* pBereich)
{
    CArbeitsZeichnung::BuildGOArray(pBereich);
    AddGeschoss(pBereich);
    // Each build computes a new layer, and the member holds it because the planes added below
    // belong to it; a local one would be released on return while the drawing still used them.
    // Without a floor nothing is computed into it.
    m_pBalkenlage = new CTraegerMultiPlane;
    if (m_pBoden)
        m_pBoden->BalkenlageBerechnen(*m_pBalkenlage);
    // Every plane of the layer, each in the storey's plan.
    for (int i = 1; i <= m_pBalkenlage->GetAnzahlFlaechen(); ++i)
        if (CFlaeche* pFlaeche = m_pBalkenlage->GetFlaeche(i))
            AddGO(pBereich, pFlaeche);
    return TRUE;
}
