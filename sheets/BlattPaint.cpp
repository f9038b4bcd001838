// Painting of a sheet on the screen, a printer or a picture in memory, in a fixed order: the grid,
// the axis cross, the areas (a title block rebuilt with the sheet's scale text first), the selection
// highlights, the marks of a dimension being entered, the tools' feedback, the sheet kind's own
// painting, the print frame and the title blocks' scale texts.
#include "sheets/ArbeitsBlatt.h"

#include "core/GraphObj.h"
#include "drawings/area/ZusatzBereiche.h"
#include "graphics/objects/GOPunkt.h"
#include "graphics/pens/Stift.h"
#include "model/settings/SettingFunctions.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Rgn.h"
#include "sheets/BereichsOptionen.h"
#include "sheets/LinienProtokoll.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <cmath>

namespace
{
// Whether some sheet is painting; a paint that starts meanwhile is dropped.
bool s_bPaintAktiv = false;
// The sheets whose paint was dropped, invalidated again when the running paint ends.
std::vector<CArbeitsBlatt*> s_Verpasst;

constexpr double kLegendenStreifen = 0.075;
constexpr int kMindestRasterPixel = 10;
constexpr double kKleinsterSchritt = 1e-5;
constexpr int kDruckrahmenStift = 17;
constexpr int kDruckrahmenDicke = 5;
constexpr int kMassMarke = 15;
constexpr int kMassMarkenStift = 59;
constexpr int kRasterStift = 1;
constexpr int kRasterPunkt = 16;
constexpr double kSchnittRasterSchritt = 0.005;
constexpr WORD kSchnittRasterLayer = 23;

// Holds the paint flag for one paint.
class PaintLaeuft
{
public:
    PaintLaeuft() { s_bPaintAktiv = true; }
    ~PaintLaeuft()
    {
        s_bPaintAktiv = false;
        std::vector<CArbeitsBlatt*> verpasst;
        verpasst.swap(s_Verpasst);
        for (CArbeitsBlatt* pBlatt : verpasst)
            if (pBlatt->GetSafeHwnd())
                pBlatt->Invalidate(TRUE);
    }
    PaintLaeuft(const PaintLaeuft&) = delete;
    PaintLaeuft& operator=(const PaintLaeuft&) = delete;
};
} // namespace

BOOL CArbeitsBlatt::IsPaintAktiv()
{
    return s_bPaintAktiv;
}

void CArbeitsBlatt::OnDraw(CDC* pDC)
{
    if (s_bPaintAktiv)
    {
        // Drawn once the running paint ends, not left stale until the next invalidate.
        if (std::find(s_Verpasst.begin(), s_Verpasst.end(), this) == s_Verpasst.end())
            s_Verpasst.push_back(this);
        return;
    }
    const PaintLaeuft paint;
    CLinienProtokoll::Get().Leeren();
    m_bDruckt = pDC && pDC->IsPrinting();
    Zeichne(pDC);
    m_bDruckt = 0;
}

void CArbeitsBlatt::Zeichne(CDC* pDC)
{
    if (!pDC)
        return;
    const bool bDruck = pDC->IsPrinting() != FALSE;
    CArbeitsBereich* pAktiv = GetAktiverBereich();
    const CString massstab = GetKopfMassstabText();
    if (pAktiv && pAktiv->GetRasterModus() != 0 && (!bDruck || GetSettingInt("PrintGrid") != 0))
        ZeichneRaster(pDC, *pAktiv);
    ZeichneAchsen(pDC);
    CPunkt2D untenLinks;
    CPunkt2D obenRechts;
    GetSichtbarerBereich(untenLinks, obenRechts);
    CRgn clip;
    for (int k = 0; k < GetBereichAnzahl(); ++k)
    {
        CArbeitsBereich& bereich = *GetBereich(k);
        if (!IsSichtbar(bereich))
            continue;
        if (bereich.IsZusatzBereich() && (!bereich.IsEingeblendet() || (bDruck && m_bGerendert)))
            continue;
        if (auto* pKopf = dynamic_cast<CBereichZeichnungsbeschriftung*>(&bereich); pKopf && pAktiv)
        {
            // The block shows the scale the sheet is painted at.
            pKopf->SetText(massstab);
            if (CArbeitsZeichnung* pZeichnung = pKopf->GetZeichnung())
            {
                const int bVorher = m_bNeuAufbau;
                m_bNeuAufbau = 1;
                pZeichnung->ForceGO(pKopf);
                m_bNeuAufbau = bVorher;
            }
        }
        {
            const bool bFest = !(bereich.GetFlags() & CArbeitsBereich::BEREICH_ZOOM) || (bDruck && IsListe());
            const SeiteFest fest(*this, bFest ? TRUE : m_bSeiteFest);
            const AbbildungFest abbildung(*this, pDC);
            bereich.Paint(pDC);
        }
        SetClipBereich(clip, pDC, CRect2D(untenLinks, obenRechts), TRUE);
    }
    m_bZoomFest = 0;
    m_bNeuAufbau = 0;
    if (pAktiv)
        for (int i = 0; i < m_Selektionen.GetSize(); ++i)
            m_Selektionen.GetAt(i)->Zeichne(*pAktiv, pDC);
    if (!bDruck && pAktiv)
    {
        if (m_bMassMarke1)
            ZeichneMarke(pAktiv->WeltZuBlatt(m_MassPunkt1), pDC, kMassMarke, kMassMarkenStift);
        if (m_bMassMarke2)
            ZeichneMarke(pAktiv->WeltZuBlatt(m_MassPunkt2), pDC, kMassMarke, kMassMarkenStift);
    }
    if (GetBlattArt() == kBlattArtSchnitt)
        ZeichneSchnittRaster(pDC, pAktiv);
    if (!bDruck)
        ZeichneWerkzeuge(pDC);
    DOnZeichnen(pDC);
    pDC->SelectClipRgn(nullptr);
    if (bDruck && !m_bGerendert)
        ZeichneDruckrahmen(pDC);
    if (!IsLayout())
        DruckeKopfMassstab(pDC);
    // The frame of an area being dragged lies on top of everything.
    if (m_pMarkierterBereich)
        m_pMarkierterBereich->ZeichneGriffe(pDC);
}

CString CArbeitsBlatt::GetKopfMassstabText() const
{
    const CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv)
        return CString();
    return LoadLanguageString(IDS_MASSSTAB_EINS_ZU) + DoubleToText(pAktiv->GetMassstab() / m_dZoom, 1);
}

void CArbeitsBlatt::DruckeKopfMassstab(CDC* pDC)
{
    const CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pAktiv || !HatOption(*pAktiv, kOptionKopfMassstab))
        return;
    for (int k = 0; k < GetBereichAnzahl(); ++k)
        if (const auto* pKopf = dynamic_cast<const CBereichZeichnungsbeschriftung*>(GetBereich(k));
            pKopf && IsSichtbar(*pKopf))
        {
            const SeiteFest fest(*this, TRUE);
            pKopf->PaintText(pDC);
        }
}

void CArbeitsBlatt::ZeichneSchnittRaster(CDC* pDC, CArbeitsBereich* pAktiv)
{
    m_GraphObjekte.RemoveAll();
    if (!pAktiv || !HatOption(*pAktiv, kOptionSchnittRaster))
        return;
    // A point every 5 mm of paper, each one a point the picks may take.
    for (int i = 0; i * kSchnittRasterSchritt < m_dBlattBreite; ++i)
        for (int j = 0; j * kSchnittRasterSchritt < m_dBlattHoehe; ++j)
        {
            const CPunkt2D blatt(i * kSchnittRasterSchritt, j * kSchnittRasterSchritt);
            auto* pPunkt = new CObjPunkt(pAktiv->RueckProjektion(pAktiv->BlattZuWelt(blatt), 0.0));
            auto* pMarke = new CGOPunkt(0, kSchnittRasterLayer, pPunkt, CGOPunkt::kArtMarke);
            m_GraphObjekte.Add(pMarke);
            pMarke->Paint(pAktiv, pDC, TRUE);
        }
}

void CArbeitsBlatt::ZeichneRaster(CDC* pDC, CArbeitsBereich& aktiv)
{
    const CPunkt2D ursprung =
        aktiv.WeltZuBlatt(CPunkt2D(GetSettingDouble("OriginX"), GetSettingDouble("OriginY")));
    const double dFaktor = GetSettingInt("RasterFaktor");
    CPunkt2D schritt(dFaktor * GetSettingDouble("RasterStepX") / aktiv.GetMassstab(),
                     dFaktor * GetSettingDouble("RasterStepY") / aktiv.GetMassstab());
    CPunkt2D untenLinks;
    CPunkt2D obenRechts;
    GetSichtbarerBereich(untenLinks, obenRechts);
    // The legend strip stays free of grid.
    if (HatDekoration())
        obenRechts.x -= kLegendenStreifen / m_dZoom;
    // At most one grid line per ten pixels, however small the step.
    for (double* pSchritt : {&schritt.x, &schritt.y})
    {
        if (!(*pSchritt > 0.0))
            *pSchritt = kKleinsterSchritt;
        while (GetPixelLaenge(pDC, *pSchritt, FALSE) < kMindestRasterPixel)
            *pSchritt *= 2.0;
    }
    const double x0 = ursprung.x + schritt.x * std::trunc((untenLinks.x - ursprung.x) / schritt.x);
    const double y0 = ursprung.y + schritt.y * std::trunc((untenLinks.y - ursprung.y) / schritt.y);
    if (aktiv.GetRasterModus() == 1)
    {
        for (double x = x0; x <= obenRechts.x; x += schritt.x)
            ZeichneLinie(CPunkt2D(x, untenLinks.y), CPunkt2D(x, obenRechts.y), pDC, kRasterStift);
        for (double y = y0; y <= obenRechts.y; y += schritt.y)
            ZeichneLinie(CPunkt2D(untenLinks.x, y), CPunkt2D(obenRechts.x, y), pDC, kRasterStift);
        return;
    }
    for (double y = y0; y <= obenRechts.y; y += schritt.y)
        for (double x = x0; x <= obenRechts.x; x += schritt.x)
            ZeichneMarke(CPunkt2D(x, y), pDC, kRasterPunkt, kRasterStift);
}

int CArbeitsBlatt::ZeichneAchsen(CDC* pDC)
{
    const CArbeitsBereich* pAktiv = GetAktiverBereich();
    if (!pDC || pDC->IsPrinting() || !pAktiv || !HatOption(*pAktiv, kOptionAchsenkreuz))
        return 0;
    const int nAnsicht = pAktiv->GetAnsicht();
    if (nAnsicht != 1 && nAnsicht != 850)
        return 0;
    CPunkt2D untenLinks;
    CPunkt2D obenRechts;
    GetSichtbarerBereich(untenLinks, obenRechts);
    const CPunkt2D blattUrsprung = (untenLinks + pAktiv->GetBlattRechteck().GetMin()) * 0.5;
    const CPunkt o = pAktiv->RueckProjektion(pAktiv->BlattZuWelt(blattUrsprung), 0.0);
    CPunkt2D O;
    pAktiv->ModellZuBlatt(O, &o);
    static const char* const kNamen[] = {"x", "y", "z"};
    const CPunkt achsen[] = {CPunkt(1.0, 0.0, 0.0), CPunkt(0.0, 1.0, 0.0), CPunkt(0.0, 0.0, 1.0)};
    for (int i = 0; i < 3; ++i)
    {
        const CPunkt achse = o + achsen[i];
        CPunkt2D ende;
        pAktiv->ModellZuBlatt(ende, &achse);
        ZeichneLinie(O, ende, pDC);
        TextAusgabe(kNamen[i], BlattZuGeraet(pDC, ende), 0, pDC);
    }
    return 0;
}

void CArbeitsBlatt::ZeichneDruckrahmen(CDC* pDC)
{
    // Each outline one device pixel further in: stepped in sheet lengths, the halving of an odd
    // page width would put two of them on one pixel.
    const SeiteFest fest(*this, TRUE);
    const CStift stift(pDC, kDruckrahmenStift);
    const POINT lu = BlattZuGeraet(pDC, CPunkt2D(0.0, 0.0));
    const POINT ro = BlattZuGeraet(pDC, CPunkt2D(m_dBlattBreite, m_dBlattHoehe));
    for (int i = 0; i < kDruckrahmenDicke; ++i)
    {
        pDC->MoveTo(lu.x + i, lu.y - i);
        pDC->LineTo(ro.x - i, lu.y - i);
        pDC->LineTo(ro.x - i, ro.y + i);
        pDC->LineTo(lu.x + i, ro.y + i);
        pDC->LineTo(lu.x + i, lu.y - i);
    }
}
