// The sheet saved as a picture file: the window painted into a memory picture, scaled to the chosen
// size, reduced to the colour cube for 8 bits and written as BMP, PCX or JPEG; and the lines of its
// drawings, with their circles, arcs and texts, written as a DXF file, in drawing coordinates (2D) or as
// the model's points (3D).
#include "sheets/ArbeitsBlatt.h"

#include "dialogs/exchange/DlgGrafikExport.h"
#include "dialogs/general/DateiWahl.h"
#include "dialogs/general/MessageBoxes.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/ObjKante.h"
#include "geometry/circles/Kreis.h"
#include "graphics/objects/GOKreis.h"
#include "graphics/objects/GOText.h"
#include "graphics/pictures/Palette.h"
#include "graphics/pictures/Pic.h"
#include "model/exchange/DxfSchreiber.h"
#include "sprache/common/ids/FileDialogIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <algorithm>
#include <iterator>

namespace
{
// Each picture type with its file extension and the filter of the save dialog.
struct GrafikTyp
{
    int nTyp;
    const char* pEndung;
    UINT nFilter;
};
constexpr GrafikTyp kGrafikTypen[] = {{CPic::kBmp, "bmp", IDS_FILTER_BMP},
                                      {CPic::kPcx, "pcx", IDS_FILTER_PCX},
                                      {CPic::kJpeg, "jpg", IDS_FILTER_JPEG}};

constexpr int kTiefe8 = 8;
// The folder of exported pictures.
constexpr int kGrafikPfad = 12;
} // namespace

bool CArbeitsBlatt::WaehleDatei(bool bSpeichern, const char* pEndung, CString filter, UINT nTitel,
                                int nPfadArt, CString& strPfad)
{
    return ::WaehleDatei(this, bSpeichern, pEndung, filter, nTitel, nPfadArt, strPfad);
}

bool CArbeitsBlatt::FrageGrafikExport(int& nTyp, int& nTiefe, int& nBreite, int& nHoehe, int& nQualitaet)
{
    CRect client;
    GetClientRect(client);
    CDlgGrafikExport dialog(this, client.Width(), client.Height());
    if (dialog.DoModal() != IDOK)
        return false;
    nTyp = dialog.GetTyp();
    nTiefe = dialog.GetTiefe();
    nBreite = dialog.GetBreite();
    nHoehe = dialog.GetHoehe();
    nQualitaet = dialog.GetQualitaet();
    return true;
}

void CArbeitsBlatt::OnGrafikExport()
{
    int nTyp = 0;
    int nTiefe = 0;
    int nBreite = 0;
    int nHoehe = 0;
    int nQualitaet = 0;
    if (GetSafeHwnd() && FrageGrafikExport(nTyp, nTiefe, nBreite, nHoehe, nQualitaet))
        ExportiereGrafik(nTyp, nTiefe, nBreite, nHoehe, nQualitaet);
}

bool CArbeitsBlatt::ExportiereGrafik(int nTyp, int nTiefe, int nBreite, int nHoehe, int nQualitaet)
{
    const auto* pTyp = std::find_if(std::begin(kGrafikTypen), std::end(kGrafikTypen),
                                    [&](const GrafikTyp& t) { return t.nTyp == nTyp; });
    if (pTyp == std::end(kGrafikTypen) || nBreite <= 0 || nHoehe <= 0)
        return false;
    CString filter;
    filter.LoadString(pTyp->nFilter);
    CString pfad;
    if (!WaehleDatei(true, pTyp->pEndung, filter, IDS_GRAFIK_EXPORTIEREN, kGrafikPfad, pfad))
        return false;
    const CString endung = CString(".") + pTyp->pEndung;
    if (pfad.Right(endung.GetLength()).CompareNoCase(endung) != 0)
        pfad += endung;

    BeginWaitCursor();
    std::vector<COLORREF> pixel;
    int w = 0;
    int h = 0;
    const bool bGemalt = MaleFenster(pixel, w, h);
    CPic bild(CPic::kEchtfarbe, w, h);
    for (int y = 0; bGemalt && y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const COLORREF c = pixel[static_cast<std::size_t>(y) * w + x];
            bild.SetPixel(x, y, CRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    if (nBreite != w || nHoehe != h)
        bild.SetGroesse(nBreite, nHoehe);
    if (nTiefe == kTiefe8)
    {
        bild.ZuIndex(CPic::kPalette, CPalIndex(CPal::kWuerfel252));
        // The PCX writer knows only three colour planes: the reduced colours go into them.
        if (nTyp == CPic::kPcx)
            bild.ZuRGB();
    }
    if (nTyp == CPic::kJpeg)
        bild.SetQualitaet(static_cast<WORD>(nQualitaet));
    const bool bGeschrieben = bGemalt && bild.Speichern(pfad, nTyp);
    EndWaitCursor();
    if (!bGeschrieben)
        ShowLanguageErrorEx(IDS_BILD_NICHT_GESCHRIEBEN, pfad);
    return bGeschrieben;
}

BOOL CArbeitsBlatt::OnDxfExport(UINT nId)
{
    CString filter;
    filter.LoadString(IDS_TYPE_DXF);
    CString pfad;
    if (WaehleDatei(true, "dxf", filter, 0, -1, pfad))
        ExportiereDxf(pfad, nId == ID_EXPORT_DXF_2D ? 0 : 1);
    return TRUE;
}

bool CArbeitsBlatt::ExportiereDxf(const CString& strPfad, int b3D)
{
    BeginWaitCursor();
    CDxfSchreiber dxf;
    for (const auto& pBereich : m_Bereiche)
    {
        const CArbeitsZeichnung* pZeichnung = pBereich->GetZeichnung();
        if (!IsSichtbar(*pBereich) || pBereich->IsZusatzBereich() || !pZeichnung)
            continue;
        const auto punkt = [&](const CPunkt& p)
        {
            if (b3D)
                return CDxf::SPunkt{p.x, p.y, p.z};
            CPunkt2D w;
            pBereich->Projiziere(w, &p);
            return CDxf::SPunkt{w.x, w.y, 0.0};
        };
        const auto sichtbar = [](const CGraphObj* pObjekt)
        { return pObjekt && pObjekt->GetGesamtStatus(CGraphObjDaten::GO_SICHTBAR); };
        const CGraphObjArray& liste = pZeichnung->GetGOListe();
        CGraphObjArray kanten;
        liste.SammleKanten(pBereich.get(), &kanten);
        for (int i = 0; i < kanten.GetSize(); ++i)
        {
            const auto* pKante = dynamic_cast<const CObjKante*>(kanten.GetAt(i));
            if (sichtbar(pKante) && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt())
                dxf.AddStrecke(punkt(*pKante->GetAnfangsPunkt()), punkt(*pKante->GetEndPunkt()));
        }
        CGraphObjArray kreise;
        liste.SammleKreiseImBereich(pBereich.get(), &kreise);
        for (int i = 0; i < kreise.GetSize(); ++i)
            if (const auto* pKreis = dynamic_cast<const CGOKreis*>(kreise.GetAt(i)); sichtbar(pKreis))
                dxf.AddBogen({punkt(pKreis->GetKreis().GetMittelpunkt()), pKreis->GetRadius(),
                              pKreis->GetStartWinkel(), pKreis->GetOeffnung(),
                              pKreis->GetKreis().IsVollkreis() != FALSE});
        CGraphObjArray texte;
        liste.SammleTexteImBereich(pBereich.get(), &texte);
        for (int i = 0; i < texte.GetSize(); ++i)
            if (const auto* pText = dynamic_cast<const CGOText*>(texte.GetAt(i)); sichtbar(pText))
                dxf.AddText({punkt(pText->GetModellPunkt(pBereich.get())),
                             pText->GetStiftHoehe(pBereich.get()), pText->GetText()},
                            pText->GetWinkel());
    }
    const bool bGeschrieben = dxf.Schreibe(strPfad);
    EndWaitCursor();
    if (!bGeschrieben)
        ShowLanguageErrorEx(IDS_DXF_NICHT_GESCHRIEBEN, strPfad);
    return bGeschrieben;
}
