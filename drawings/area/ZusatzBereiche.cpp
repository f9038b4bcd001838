/*
 * Places the extra areas beside a sheet's main drawing and decides whether they show. Legend, icon
 * and label form a column at the page's right side, with the label at the bottom, the icon above
 * it and the legend filling the rest up to the top. Their painting first asks the sheet and the
 * layer switches of its main area, then runs through the ordinary area painting. The title block
 * area instead hangs on a fixed corner of the page and takes its size from its drawing.
 */
#include "drawings/area/ZusatzBereiche.h"

#include "drawings/area/BereichsBlatt.h"
#include "drawings/titleblock/ZKopf.h"
#include "graphics/objects/GOText.h"

#include <limits>

namespace
{
// Flush with the page's right and top side: zero counted from the far side.
constexpr double kBuendig = -std::numeric_limits<double>::min();
constexpr DWORD kRahmenClip = CArbeitsBereich::BEREICH_RAHMEN | CArbeitsBereich::BEREICH_CLIP;
constexpr DWORD kRahmenClipHintergrund = kRahmenClip | CArbeitsBereich::BEREICH_HINTERGRUND;
// Where the label text stands in the area's drawing, and how it is written.
const CPunkt2D kMassstabTextPunkt(1.0, 0.1);
constexpr int kMassstabSchriftStift = 1;
constexpr DWORD kMassstabTextFlags = 146;
} // namespace

// A print or preview shows the area whatever the layer switch says. On screen the main area's
// layer decides, and without a sheet or main area nothing shows.
BOOL CZusatzBereich::IsEingeblendet() const
{
    const CBereichsBlatt* pBlatt = GetBereichsBlatt();
    if (!pBlatt)
        return FALSE;
    if (pBlatt->IsDruckAusgabe())
        return TRUE;
    const CZeichenBereich* pHaupt = pBlatt->GetHauptBereich();
    return pHaupt && pHaupt->IsLayerGesetzt(GetSchalterLayer(), CLayer::ZEICHNEN);
}

BOOL CZusatzBereich::Paint(CDC* pDC) { return IsEingeblendet() ? CArbeitsBereich::Paint(pDC) : FALSE; }

// A negative position counts from the far side of the page. The lower edge leaves room for the
// label and, with bMitIcon, for the icon too, so it must agree with the heights those areas use.
CBereichLegende::CBereichLegende(int nAnsichtsArt, CBereichsBlatt* pBlatt, BOOL bMitIcon)
    : CZusatzBereich(nAnsichtsArt, pBlatt, -kBreite, bMitIcon ? kBeschriftungHoehe + kIconHoehe : kBeschriftungHoehe,
                     kBuendig, kBuendig, 0.0, 0.0, 0, kRahmenClipHintergrund)
{
    SetFlags(BEREICH_AKTIV);
}

CBereichIcon::CBereichIcon(int nAnsichtsArt, CBereichsBlatt* pBlatt)
    : CZusatzBereich(nAnsichtsArt, pBlatt, -kBreite, kBeschriftungHoehe, CPunkt2D(kBreite, kIconHoehe), 0.0, 0.0, 0,
                     kRahmenClipHintergrund)
{
    SetFlags(BEREICH_AKTIV);
    SetAnzeigeFilter(0);
}

CBereichZeichnungsbeschriftung::CBereichZeichnungsbeschriftung(int nAnsichtsArt, CBereichsBlatt* pBlatt)
    : CZusatzBereich(nAnsichtsArt, pBlatt, -kBreite, 0.0, CPunkt2D(kBreite, kBeschriftungHoehe), 0.0, 0.0, 0,
                     kRahmenClip)
{
    SetFlags(BEREICH_AKTIV);
}

CBereichZeichnungsbeschriftung::CBereichZeichnungsbeschriftung(int nAnsichtsArt, CBereichsBlatt* pBlatt,
                                                               double dX, double dY, const CPunkt2D& groesse,
                                                               DWORD dwFlags)
    : CZusatzBereich(nAnsichtsArt, pBlatt, dX, dY, groesse, 0.0, 0.0, 0, dwFlags)
{
}

// Builds a fresh text on every call, so a changed m_strText shows at the next painting.
CRefPointer<CGOText> CBereichZeichnungsbeschriftung::GetMassstabText() const
{
    return new CGOText(this, 0, 0, 1, m_strText, RueckProjektion(kMassstabTextPunkt, 0.0), 0.0,
                       kMassstabSchriftStift, kMassstabTextFlags, 0);
}

void CBereichZeichnungsbeschriftung::PaintText(CDC* pDC) const
{
    GetMassstabText()->Paint(this, pDC, TRUE);
}

// Position and size passed here are provisional until PasseGroesseAn runs. The anchor is the
// page's lower right corner, taken once from the sheet's width at this moment. Without a given
// title block the area creates its own.
CZKopfBereich::CZKopfBereich(int nAnsichtsArt, CBereichsBlatt* pBlatt, CZKopfZeichnung* pKopf)
    : CBereichZeichnungsbeschriftung(nAnsichtsArt, pBlatt, 0.05, 0.05, CPunkt2D(0.1, 0.05),
                                     kRahmenClipHintergrund),
      m_pKopf(pKopf ? pKopf : new CZKopfZeichnung), m_Anker(pBlatt ? pBlatt->GetBlattBreite() : 0.0, 0.0)
{
    m_pKopf->SetKopfBereich(this);
    SetZeichnung(m_pKopf);
}

CZKopfBereich::~CZKopfBereich()
{
    // A rebuilt sheet may already show the block in a newer area.
    if (m_pKopf->GetKopfBereich() == this)
        m_pKopf->SetKopfBereich(nullptr);
}

CZKopfZeichnung* CZKopfBereich::GetKopf() const
{
    return m_pKopf;
}

// The block grows left and up from the anchor: with the anchor at (0.42, 0) and a size of 0.18 by
// 0.06, the corners are (0.24, 0) and (0.42, 0.06). If the area holds another kind of drawing, its
// frame stays as it is.
void CZKopfBereich::PasseGroesseAn()
{
    const auto* pKopf = dynamic_cast<const CZKopfZeichnung*>(GetZeichnung());
    if (!pKopf)
        return;
    double dBreite = 0.0, dHoehe = 0.0;
    pKopf->GetGroesse(dBreite, dHoehe);
    const CPunkt2D untenLinks(m_Anker.x - dBreite, m_Anker.y);
    const CPunkt2D obenRechts(m_Anker.x, m_Anker.y + dHoehe);
    SetBlattEcken(&untenLinks, &obenRechts);
}
