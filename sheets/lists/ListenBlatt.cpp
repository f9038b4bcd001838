/*
 * Carries what the list sheets share: areas, paging, view, printing and export, and below that the
 * drawing of head, table and foot. A sheet sets up its areas first and is then updated with a
 * rebuild; turning a page changes m_nSeite and updates again. The painting asks the sheet for that
 * page and picks the part to draw by the area's view kind. Printing and the making of pictures
 * borrow m_nSeite for another page and put it back, so the screen stays where it was. The export
 * writes the format and the lines, not the painted table.
 */
#include "sheets/lists/ListenBlatt.h"

#include "core/store/DataBase.h"
#include "dialogs/general/MessageBoxes.h"
#include "graphics/pens/FontTable.h"
#include "graphics/pictures/Pic.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/base/Path.h"
#include "platform/base/Time.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/WindowDC.h"
#include "sheets/lists/ArbeitsBlattListen.h"
#include "sheets/lists/ListenHtml.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
// The pen of the head and foot texts; its text height is also the unit of their margins and line
// distances.
constexpr int kKopfStift = 4;
// The text alignment words: left, right and centred on the reference point's line.
constexpr DWORD kLinksUnten = TextFlags::kLinks | TextFlags::kUnten;
constexpr DWORD kRechtsUnten = TextFlags::kRechts | TextFlags::kUnten;
constexpr DWORD kMitteMitte = TextFlags::kMitteH | TextFlags::kMitteV;
constexpr DWORD kRechtsMitte = TextFlags::kRechts | TextFlags::kMitteV;
constexpr WORD kJpegQualitaet = 100;
} // namespace

IMPLEMENT_DYNAMIC(CListenBlatt, CArbeitsBlatt)

BEGIN_MESSAGE_MAP(CListenBlatt, CArbeitsBlatt)
ON_COMMAND_RANGE(ID_LISTE_TEXTVERARBEITUNG, ID_LISTE_TABELLE, &CListenBlatt::OnListeExport)
ON_UPDATE_COMMAND_UI_RANGE(ID_LISTE_TEXTVERARBEITUNG, ID_LISTE_TABELLE, &CListenBlatt::OnUpdateListeExport)
ON_WM_SIZE()
END_MESSAGE_MAP()

CListenBlatt::CListenBlatt() : CArbeitsBlatt(kDruckListe), m_pTabelle(std::make_unique<CTabelle>())
{
    // A list prints as it is: no labelling to ask for.
    m_bBeschriftungFragen = 0;
    // The sheet starts without areas; AktiviereBereiche sets up those of the list.
    RemoveAlleBereiche();
}

CListenBlatt::~CListenBlatt()
{
    // The areas point at the page drawing; they go first.
    RemoveAlleBereiche();
}

// The font table holds thousandths: a size of 3500 gives 3.5.
double CListenBlatt::TextHoehe(int nStift)
{
    return CFontTable::Get().GetFontInfo(nStift).m_dSize * 0.001;
}

// All areas share the sheet's one page drawing, which must exist before the first is made. The
// sheet takes over the area; the pointer answered is only for further settings and is null when
// SetBereich refuses the place k.
CArbeitsBereich* CListenBlatt::ErzeugeBereich(int k, int nAnsichtsArt, DWORD dwFlags, double dLinks,
                                              double dUnten, double dRechts, double dOben)
{
    auto pBereich = std::make_unique<CArbeitsBereich>(nAnsichtsArt, this, dLinks, dUnten, dRechts, dOben, 0.0,
                                                      0.0, 0, dwFlags);
    pBereich->SetZeichnung(m_pZeichnung);
    // Fetched before the move, after which pBereich is empty.
    CArbeitsBereich* p = pBereich.get();
    return SetBereich(k, std::move(pBereich)) < 0 ? nullptr : p;
}

UINT CListenBlatt::GetKontextMenue() const
{
    return IDR_LISTEN_KONTEXT;
}

// The areas come before the base's start, and the rebuild comes last, when both are in place.
void CListenBlatt::OnInitialUpdate()
{
    AktiviereBereiche();
    CArbeitsBlatt::OnInitialUpdate();
    OnUpdate(nullptr, kHinweisNeuAufbau, nullptr);
}

int CListenBlatt::DOnKeyDown(UINT nChar, UINT, UINT)
{
    return OnTaste(nChar);
}

// The page stays between 1 and m_nSeiten: page down on page 3 of 3 changes nothing and updates
// nothing. Every key is answered with TRUE, also one that turns no page.
BOOL CListenBlatt::OnTaste(UINT nTaste)
{
    int nSeite = m_nSeite;
    if (nTaste == kTasteBildAuf && m_nSeite > 1)
        --nSeite;
    else if (nTaste == kTasteBildAb && m_nSeite < m_nSeiten)
        ++nSeite;
    if (nSeite != m_nSeite)
    {
        m_nSeite = nSeite;
        OnUpdate(nullptr, GetSeitenHinweis(), nullptr);
    }
    return TRUE;
}

void CListenBlatt::InitAnsicht()
{
    m_dZoom = 1.0;
    m_Mitte = CPunkt2D(m_dBlattBreite * 0.5, m_dBlattHoehe * 0.5);
    if (GetSafeHwnd())
    {
        CRect client;
        GetClientRect(client);
        // The window shows the page's width; its top lies at the page's top.
        if (client.Width() > 0)
        {
            // The height of paper that fits the window when the width fills it. A page of 210 by
            // 297 in a window of 800 by 600 shows 157.5 of its height, so the centre goes to 297 -
            // 78.75 = 218.25. A window tall enough for the whole page keeps the page's middle.
            const double dSichtbar = m_dBlattBreite * client.Height() / client.Width();
            if (dSichtbar < m_dBlattHoehe)
                m_Mitte.y = m_dBlattHoehe - dSichtbar * 0.5;
        }
    }
    m_bZoomFest = 0;
}

void CListenBlatt::OnSize(UINT nType, int cx, int cy)
{
    CArbeitsBlatt::OnSize(nType, cx, cy);
    // Fits the page again only while the view is still the one InitAnsicht set; a zoom chosen by
    // the user outlasts a change of size.
    if (!m_bZoomFest && m_dZoom == 1.0)
        ZoomAlles();
}

BOOL CListenBlatt::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (!CArbeitsBlatt::OnPreparePrinting(pInfo))
        return FALSE;
    // At least one page, also for a list that has counted none.
    pInfo->SetMaxPage(static_cast<UINT>(std::max(m_nSeiten, 1)));
    return TRUE;
}

// The base prints the page that m_nSeite names, so the member is lent to the printer's page, with
// the whole view set back to its start. Page, centre and zoom return afterwards.
void CListenBlatt::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    const int nSeite = m_nSeite;
    const CPunkt2D mitte = m_Mitte;
    const double dZoom = m_dZoom;
    m_nSeite = static_cast<int>(pInfo->m_nCurPage);
    InitAnsicht();
    CArbeitsBlatt::OnPrint(pDC, pInfo);
    m_nSeite = nSeite;
    m_Mitte = mitte;
    m_dZoom = dZoom;
}

void CListenBlatt::OnListeExport(UINT nId)
{
    ExportiereHTML(nId == ID_LISTE_TEXTVERARBEITUNG ? 1 : 2);
}

void CListenBlatt::OnUpdateListeExport(CCmdUI* pCmdUI)
{
    // The same condition as at the start of ExportiereHTML, so the command is offered only when it
    // would do something.
    pCmdUI->Enable(!m_strFormat.IsEmpty() && m_Zeilen.GetSize() > 0);
}

bool CListenBlatt::FrageHtmlDatei(CString& strPfad)
{
    return WaehleDatei(true, "htm", LoadLanguageString(IDS_FILTER_HTML), 0, -1, strPfad);
}

void CListenBlatt::MeldeFehler(UINT nId, const CString& strPfad)
{
    ShowLanguageErrorEx(nId, strPfad);
}

void CListenBlatt::ExportiereHTML(int nZiel)
{
    if (m_strFormat.IsEmpty() || m_Zeilen.GetSize() == 0)
        return;
    CString gewaehlt;
    if (!FrageHtmlDatei(gewaehlt))
        return;
    // The file dialog answers the program's form of the path; the page's pictures, the program
    // that opens it and the user's message take the system's.
    const CString pfad = AfxResolvePath(gewaehlt);
    if (!SchreibeHTML(pfad))
        MeldeFehler(IDS_LISTE_NICHT_GESCHRIEBEN, pfad);
    else if (!ListenHtml::Oeffne(pfad, nZiel))
        MeldeFehler(IDS_LISTE_NICHT_GEOEFFNET, pfad);
}

BOOL CListenBlatt::SchreibeHTML(const CString& strPfad)
{
    // Comes before the format and the lines are handed over, so that a sheet can still prepare
    // them.
    VorExport();
    return ListenHtml::Schreibe(strPfad, m_strFormat, m_Zeilen, GetBereicheProIcon(),
                                [&](int k) { return IconAlsJpeg(k); });
}

// Needs the sheet's window, since the picture is cut from a painting of it. No area, no window, an
// area without extent or a failed painting all give an empty result.
std::vector<BYTE> CListenBlatt::BereichAlsJpeg(int k)
{
    CArbeitsBereich* pBereich = GetBereich(k);
    if (!pBereich || !GetSafeHwnd())
        return {};
    // The area painted alone into a picture of the window, then cut to its own pixels.
    std::vector<COLORREF> pixel;
    int nBreite = 0;
    int nHoehe = 0;
    const CRect2D r = pBereich->GetBlattRechteck();
    const POINT a = BlattZuGeraet(nullptr, r.GetMin());
    const POINT b = BlattZuGeraet(nullptr, r.GetMax());
    // Paper and device count y in opposite directions, so the corners are sorted: (100, 500) and
    // (400, 200) give the origin (100, 200) and a size of 300 by 300.
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int w = std::abs(b.x - a.x);
    const int h = std::abs(b.y - a.y);
    // The window painted as it shows the area's page; the current page comes back however the
    // painting ends.
    const int nSeite = m_nSeite;
    m_nSeite = GetBereichsSeite(k);
    bool bGemalt = false;
    try
    {
        bGemalt = w > 0 && h > 0 && MaleFenster(pixel, nBreite, nHoehe);
    }
    catch (...)
    {
        m_nSeite = nSeite;
        throw;
    }
    m_nSeite = nSeite;
    if (!bGemalt)
        return {};
    CPic bild(CPic::kEchtfarbe, w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // A part of the area beyond the window has no pixels; the nearest edge pixel is
            // repeated there, and the index stays inside the vector.
            const int px = std::clamp(x0 + x, 0, nBreite - 1);
            const int py = std::clamp(y0 + y, 0, nHoehe - 1);
            // The pixels lie row by row: in a picture 800 wide, x 5 in row 2 is number 1605.
            const COLORREF c = pixel[static_cast<std::size_t>(py) * nBreite + px];
            bild.SetPixel(x, y, CRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    bild.SetQualitaet(kJpegQualitaet);
    return bild.DateiInhalt(CPic::kJpeg);
}

// ---- the page drawing

BOOL CZeichnung_Listen_Base::Paint(const CArbeitsBereich* pBereich, CDC* pDC)
{
    // An area of another kind of sheet is left unpainted, and the answer is TRUE all the same.
    auto* pBlatt = dynamic_cast<CArbeitsBlatt_Listen_Base*>(GetListenBlatt(pBereich));
    if (!pBlatt || !pDC)
        return TRUE;
    const int nArt = pBereich->GetAnsichtsArt();
    if (nArt == pBlatt->GetKopfArt())
        ZeichneKopfzeile(pBereich, pDC);
    else if (nArt == pBlatt->GetFussArt())
        ZeichneFusszeile(pBereich, pDC, pBlatt->GetSeite());
    else if (nArt == pBlatt->GetKoerperArt())
    {
        // The table is built before it is drawn; head and foot do without it.
        pBlatt->ErzeugeTabelle();
        ZeichneTabelle(pBereich, pDC, pBlatt->GetTabelle(), pBlatt->GetSeite(), false);
    }
    return TRUE;
}

BOOL CZeichnung_Listen_Base::GetRect(const CArbeitsBereich*, CRect2D& rect)
{
    rect = CRect2D(0.0, 0.0, 1000.0, 1.0);
    return TRUE;
}

// The pen's size on the paper turned into the area's own units, so that distances in text heights
// fit at any scale of the area.
double CZeichnung_Listen_Base::GetTextHoehe(const CArbeitsBereich* pBereich)
{
    return pBereich->BlattZuWeltLaenge(CFontTable::Get().GetFontInfo(kKopfStift).m_dSize * 0.001);
}

// Null for no area and for an area on a sheet that is not a list; callers have to test it.
CListenBlatt* CZeichnung_Listen_Base::GetListenBlatt(const CArbeitsBereich* pBereich)
{
    return pBereich ? dynamic_cast<CListenBlatt*>(pBereich->GetBereichsBlatt()) : nullptr;
}

// Halves the range of n, the number of characters dropped from the front. For "ABCDEFGH" with each
// character 1 wide and room for 6, n goes 4 (7, too wide), 6 (5, fits), 5 (6, fits) and "...FGH"
// remains. When not even one character fits, the three dots come back alone, however little room
// there is.
CString VorneGekuerzt(const CString& text, double dPlatz, const std::function<double(const CString&)>& breite)
{
    if (breite(text) <= dPlatz)
        return text;
    const CString weg = "...";
    // The longest end that fits: the widths grow with the end's length.
    int nVon = 1, nBis = text.GetLength();
    while (nVon < nBis)
    {
        const int n = (nVon + nBis) / 2;
        if (breite(weg + text.Right(text.GetLength() - n)) <= dPlatz)
            nBis = n;
        else
            nVon = n + 1;
    }
    return weg + text.Right(text.GetLength() - nVon);
}

// Measures with the same pen and kind of text object that Text draws with; otherwise the shortened
// name could run into the date.
double CZeichnung_Listen_Base::TextBreite(const CArbeitsBereich* pBereich, CDC* pDC, const CString& text)
{
    CTabellenText gotext(pBereich, CTabelle::kLayer, kKopfStift);
    gotext.SetText(text);
    return gotext.GetTextBreite(pBereich, pDC);
}

void CZeichnung_Listen_Base::Text(const CArbeitsBereich* pBereich, CDC* pDC, const CString& text,
                                  const CPunkt2D& p, DWORD dwAusrichtung)
{
    CTabellenText gotext(pBereich, CTabelle::kLayer, kKopfStift);
    gotext.SetText(text);
    gotext.SetFlags(dwAusrichtung);
    gotext.SetPosition(CPunkt(p.x, p.y, 0.0), 0.0, 1);
    gotext.Paint(pBereich, pDC, FALSE);
}

void CZeichnung_Listen_Base::ZeichneKopfzeile(const CArbeitsBereich* pBereich, CDC* pDC) const
{
    const double h = GetTextHoehe(pBereich);
    const CRect2D& r = pBereich->GetAusschnitt();
    const CString trenner = " : ";
    const CDataBase* pDaten = GetDataBase();
    const CString datei = pDaten ? pDaten->GetPath().GetPath() : CString();
    const CString datum =
        LoadLanguageString(IDS_ZKOPF_DATUM) + trenner + CTime::GetCurrentTime().Format("%d.%m.%Y");
    const CString kopf = LoadLanguageString(IDS_ZKOPF_DATEINAME) + trenner;
    // The name keeps the room before the date, a text height apart.
    const double dPlatz = r.GetMax().x - r.GetMin().x - 3.0 * h - TextBreite(pBereich, pDC, datum);
    // The label is measured with the name, because the room has to hold both.
    const auto breite = [&](const CString& name) { return TextBreite(pBereich, pDC, kopf + name); };
    Text(pBereich, pDC, kopf + VorneGekuerzt(datei, dPlatz, breite),
         CPunkt2D(r.GetMin().x + h, r.GetMax().y - 1.5 * h), kLinksUnten);
    CListenBlatt* pBlatt = GetListenBlatt(pBereich);
    // Without a project the second line stays empty.
    if (const CBauvorhaben* pProjekt = pBlatt ? pBlatt->GetBauvorhaben() : nullptr)
    {
        CString kunde;
        pProjekt->GetKundenText(kunde);
        Text(pBereich, pDC, kunde, CPunkt2D(r.GetMin().x + h, r.GetMax().y - 3.0 * h), kLinksUnten);
    }
    Text(pBereich, pDC, datum, CPunkt2D(r.GetMax().x - h, r.GetMax().y - 1.5 * h), kRechtsUnten);
}

void CZeichnung_Listen_Base::ZeichneFusszeile(const CArbeitsBereich* pBereich, CDC* pDC, int nSeite) const
{
    const double h = GetTextHoehe(pBereich);
    const CRect2D& r = pBereich->GetAusschnitt();
    // Both texts stand on the middle line of the area, so they are aligned to their centre in
    // height.
    const double y = (r.GetMin().y + r.GetMax().y) * 0.5;
    CString seite;
    seite.Format("- %d -", nSeite);
    Text(pBereich, pDC, seite, CPunkt2D((r.GetMin().x + r.GetMax().x) * 0.5, y), kMitteMitte);
    Text(pBereich, pDC, CListenBlatt::kVersion, CPunkt2D(r.GetMax().x - h, y), kRechtsMitte);
}

// Pages are not cut out of the table: the whole table is moved so that the rows of the page lie in
// the area. The position stays in the table, so it is set anew for each drawing.
void CZeichnung_Listen_Base::ZeichneTabelle(const CArbeitsBereich* pBereich, CDC* pDC, CTabelle& tabelle,
                                            int nSeite, bool bZentriert) const
{
    if (tabelle.GetZeilen() == 0)
        return;
    const double h = GetTextHoehe(pBereich);
    const CRect2D& r = pBereich->GetAusschnitt();
    const CPunkt2D groesse = tabelle.GetGroesse(pBereich, pDC);
    const double x = bZentriert ? (r.GetMin().x + r.GetMax().x - groesse.x) * 0.5 : r.GetMin().x;
    // Each page before the current one lifts the table by one body height: with a body 240 high,
    // page 3 lifts it by 480. Rows stay whole at the page's edge only if the body's height is a
    // multiple of the row pitch.
    tabelle.SetPosition(CPunkt2D(x, r.GetMax().y - 0.25 * h + (nSeite - 1) * r.GetHoehe()));
    tabelle.Zeichne(pBereich, pDC, TRUE);
}
