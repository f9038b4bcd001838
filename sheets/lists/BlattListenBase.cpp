/*
 * Spreads a text table over pages of whole rows and paints it through the areas of one sheet. The
 * list is built before the base class's first update, and each OnDraw counts the pages anew before
 * painting. Paint chooses the routine by the area's view kind; the heading band and the body below
 * it first have the columns of their two tables aligned. The areas share these tables, so a layout
 * made for one of them also holds for the others until an update discards it.
 */
#include "sheets/lists/BlattListenBase.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr DWORD kMitRahmen = CArbeitsBereich::BEREICH_RAHMEN | CArbeitsBereich::BEREICH_ZOOM;
constexpr DWORD kOhneRahmen = CArbeitsBereich::BEREICH_ZOOM;
} // namespace

IMPLEMENT_DYNAMIC(CBlattListenBase, CListenBlatt)

CBlattListenBase::CBlattListenBase() : m_pKopfTabelle(std::make_unique<CTabelle>())
{
    m_pZeichnung = new CZeichnungListen;
    const double u = TextHoehe(4);
    const double v = TextHoehe(5);
    if (CArbeitsBereich* pKopf = ErzeugeBereich(kBereichKopf, kKopf, kMitRahmen, 0.015, -0.03, -0.015, -0.01))
        pKopf->SetBlattRechteck(0.015, -(0.01 + 3 * u), -0.015, -0.01);
    ErzeugeBereich(kBereichKoerper, kKoerper, kOhneRahmen, 0.015, 3.5 * u + 0.01, -0.015, -(0.01 + 5 * u));
    // The band is 5 v high, from 3 u + v to 3 u + 6 v below the top margin of 0.01. The body under
    // it starts at 3 u + 7 v, which leaves a gap of one v.
    ErzeugeBereich(kBereichKopfBand, kKopfBand, kOhneRahmen, 0.01, -(0.01 + 3 * u + 6 * v), -0.01,
                   -(0.01 + 3 * u + v));
    ErzeugeBereich(kBereichKoerperMitKopf, kKoerperMitKopf, kOhneRahmen, 0.01, 3.5 * u + 0.01, -0.01,
                   -(0.01 + 3 * u + 7 * v));
    ErzeugeBereich(kBereichFuss, kFuss, kMitRahmen, 0.015, 0.01, -0.015, 1.5 * u + 0.01);
}

CBlattListenBase::~CBlattListenBase() = default;

void CBlattListenBase::OnInitialUpdate()
{
    ErzeugeListe();
    CListenBlatt::OnInitialUpdate();
}

void CBlattListenBase::AktiviereBereiche()
{
    for (int k : {kBereichKopf, kBereichKoerper, kBereichFuss})
        if (CArbeitsBereich* pBereich = GetBereich(k))
            pBereich->SetAktiv(TRUE);
}

void CBlattListenBase::SetzeTabelle(double dSpaltenAbstand, double dZeilenAbstand, short nStift)
{
    m_pTabelle->SetSchrift(nStift);
    m_pTabelle->Setzen(m_strFormat, m_Zeilen, dSpaltenAbstand, dZeilenAbstand);
}

void CBlattListenBase::BerechneSeiten()
{
    BerechneSeitenIn(kBereichKoerper, 0.015, 0.01 + 5 * TextHoehe(4));
}

void CBlattListenBase::BerechneSeitenIn(int nBereich, double dRand, double dAbstandOben)
{
    CArbeitsBereich* pKoerper = GetBereich(nBereich);
    if (!pKoerper)
        return;
    // Has to come before the pitch is read: this call can lay out the table, and the measured row
    // height counts only for a table that is laid out.
    const double s = TabellenTextHoehe(*pKoerper);
    // The rows' pitch as the table lays them out, so that each page's slice of the table holds
    // whole rows and every row stands on one page; before the layout, the pen's.
    const double dGemessen = pKoerper->WeltZuBlattLaenge(m_pTabelle->GetZeilenHoehe());
    const double dZeile =
        m_pTabelle->IsBerechnet() && dGemessen > 0.0 ? dGemessen : s * m_pTabelle->GetZeilenAbstand();
    // The body's room on the page between its top and the foot, whatever height the last count
    // gave it.
    const double h = m_dBlattHoehe - dAbstandOben - (3.5 * TextHoehe(4) + 0.01);
    // A body lower than one row still shows one row a page.
    m_nZeilenProSeite = dZeile > 0.0 ? std::max(1, static_cast<int>(std::floor(h / dZeile))) : 1;
    // The body is cut to whole rows: with room for 0.2 and a pitch of 0.03, 6 rows fit and the
    // body becomes 0.18 high. Its top edge stays where it is and the bottom edge moves.
    pKoerper->SetBlattRechteck(dRand, m_dBlattHoehe - dAbstandOben - m_nZeilenProSeite * dZeile, -dRand,
                               -dAbstandOben);
    pKoerper->UpdateAusschnitt();
    const int nZeilen = static_cast<int>(m_pTabelle->GetZeilen());
    // Rounds up: 13 rows at 6 a page give (13 + 5) / 6 = 3 pages. An empty table gives 0 pages.
    m_nSeiten = (nZeilen + m_nZeilenProSeite - 1) / m_nZeilenProSeite;
}

double CBlattListenBase::TabellenTextHoehe(const CArbeitsBereich& koerper)
{
    const double dStift = TextHoehe(m_pTabelle->GetSchrift());
    // A table that is empty or already laid out keeps its height; only a fresh one is fitted to
    // the body's width. A stored height of 0 stands for the pen's own height, which is why the
    // fitting below starts by setting 0.
    if (m_pTabelle->GetZeilen() == 0 || m_pTabelle->IsBerechnet())
        return m_pTabelle->GetTextHoehe() > 0.0 ? m_pTabelle->GetTextHoehe() : dStift;
    const double dPlatz = koerper.GetBlattRechteck().GetBreite();
    double dHoehe = dStift;
    m_pTabelle->SetTextHoehe(0.0);
    // The width follows the height but for the rounding of the font to whole pixels: a further
    // step takes up what one left.
    for (int i = 0; i < 3; ++i)
    {
        const double dBreite = koerper.WeltZuBlattLaenge(m_pTabelle->GetGroesse(&koerper, nullptr).x);
        if (!(dBreite > dPlatz))
            break;
        // Shrinks the height in the ratio of room to width: at a width of 0.25 in a room of 0.2, a
        // height of 0.005 becomes 0.004. A table that fits is never enlarged.
        dHoehe *= dPlatz / dBreite;
        m_pTabelle->SetTextHoehe(dHoehe);
    }
    // Laid out at the height found.
    m_pTabelle->GetGroesse(&koerper, nullptr);
    return dHoehe;
}

void CBlattListenBase::GleicheKopfSpaltenAn(CDC* pDC)
{
    const CArbeitsBereich* pKopf = GetBereich(kBereichKopfBand);
    const CArbeitsBereich* pZeilen = GetBereich(kBereichKoerperMitKopf);
    // Both the band and the body below it call this while painting. Whichever comes first does the
    // work, and the other returns here while both tables count as laid out. If only one of them
    // does, both are measured again, since the alignment compares their columns.
    if (!pKopf || !pZeilen || (m_pKopfTabelle->IsBerechnet() && m_pTabelle->IsBerechnet()))
        return;
    m_pKopfTabelle->Berechne(pKopf, pDC);
    m_pTabelle->Berechne(pZeilen, pDC);
    m_pKopfTabelle->AngleichenSpalten(*m_pTabelle, pKopf, pZeilen);
}

void CBlattListenBase::OnDraw(CDC* pDC)
{
    BerechneSeiten();
    CListenBlatt::OnDraw(pDC);
}

void CBlattListenBase::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CListenBlatt::OnUpdate(pSender, lHint, pHint);
    if ((lHint & kHinweisMaske) == 4)
    {
        // The layouts have to be discarded before the pages are counted, because TabellenTextHoehe
        // hands back the old height for a table that still counts as laid out.
        m_pTabelle->SetNichtBerechnet();
        m_pKopfTabelle->SetNichtBerechnet();
        BerechneSeiten();
        // Goes to the base class directly, now that the new row and page counts are in place.
        CListenBlatt::OnUpdate(pSender, kHinweisMittelpunkt, pHint);
    }
}

BOOL CZeichnungListen::Paint(const CArbeitsBereich* pBereich, CDC* pDC)
{
    auto* pBlatt = dynamic_cast<CBlattListenBase*>(GetListenBlatt(pBereich));
    // Without a list sheet of this kind or a device context nothing is painted, yet the answer is
    // TRUE, as it is for an unknown view kind.
    if (!pBlatt || !pDC)
        return TRUE;
    switch (pBereich->GetAnsichtsArt())
    {
    case CBlattListenBase::kKopf:
        ZeichneKopfzeile(pBereich, pDC);
        break;
    case CBlattListenBase::kKoerper:
        ZeichneTabelle(pBereich, pDC, pBlatt->GetTabelle(), pBlatt->GetSeite(), true);
        break;
    case CBlattListenBase::kKopfBand:
        pBlatt->GleicheKopfSpaltenAn(pDC);
        // The heading is drawn as page 1 whatever page the sheet shows, so it repeats above the
        // rows of each page.
        ZeichneTabelle(pBereich, pDC, pBlatt->GetKopfTabelle(), 1, false);
        break;
    case CBlattListenBase::kKoerperMitKopf:
        pBlatt->GleicheKopfSpaltenAn(pDC);
        ZeichneTabelle(pBereich, pDC, pBlatt->GetTabelle(), pBlatt->GetSeite(), false);
        break;
    case CBlattListenBase::kFuss:
        ZeichneFusszeile(pBereich, pDC, pBlatt->GetSeite());
        break;
    default:
        break;
    }
    return TRUE;
}
