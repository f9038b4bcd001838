/*
 * Lets the user pick a DXF symbol from a folder tree, previews it and hands it to the sheet window
 * for placing. A new selection goes through ZeigeVorschau to the preview window, which reads the
 * file and keeps the element; OnPaint draws it with the lines from VorschauLinien. Unit and factor
 * change that kept element, and OnOK copies it, or reads the file itself when there is no preview.
 * OK and Cancel do not close the dialog but post commands to the sheet window.
 */
#include "dialogs/cad/DlgCadObjects.h"

#include "dialogs/general/DialogFrame.h"
#include "dialogs/general/WindowPlacement.h"
#include "dialogs/handmade/DlgTree.h"
#include "geometry/NumberFunctions.h"
#include "model/exchange/DxfSymbol.h"
#include "platform/base/MessageBox.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowDC.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/text/LanguageStrings.h"
#include "values/text/TextUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fnmatch.h>

namespace
{
constexpr const char* kProfilAbschnitt = "Settings";
constexpr const char* kProfilVorschau = "CadDlgPreview";
constexpr const char* kProfilEinheit = "CadDlgUnit";
constexpr const char* kLageAbschnitt = "DlgSettings";
constexpr const char* kLageSchluessel = "CadObj";
constexpr const char* kMuster = "*.dxf";
// The folder of the installation's symbols.
constexpr int kSymbolOrdner = 8;
// The radio buttons of the unit codes 0 to 3.
constexpr int kEinheitKnoepfe[] = {CDlgCadObjects::kMeter, CDlgCadObjects::kDezimeter, CDlgCadObjects::kZentimeter,
                                   CDlgCadObjects::kMillimeter};
// The preview keeps this far inside its frame.
constexpr int kRahmenAbstand = 1;
// The share of the window the symbol fills in its limiting direction.
constexpr double kFuellung = 0.9;

// A missing entry, text that is no number and a missing application give 0, which means preview
// off and unit code 0.
int ProfilZahl(const char* pszSchluessel)
{
    const CWinApp* pApp = AfxGetApp();
    return pApp ? std::atoi(pApp->GetProfileString(kProfilAbschnitt, pszSchluessel, "0")) : 0;
}

void SchreibeProfilZahl(const char* pszSchluessel, int nWert)
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->WriteProfileInt(kProfilAbschnitt, pszSchluessel, nWert);
}

// The symbols' patterns name their files in any case, as the other file systems do.
bool PasstZuMuster(const CString& name, const CString& muster)
{
    return ::fnmatch(muster, name, FNM_CASEFOLD) == 0;
}

// A new element from the file for the active sheet's area; the reader's failure is the caller's.
CRefPointer<CGOCadObj> LiesSymbol(const CString& strPfad, int nEinheit)
{
    return LiesDxfSymbol(strPfad, nEinheit, CDlgCadObjects::kStift, CDlgCadObjects::kLayer,
                         CDialogFrame::Get().GetAktiverZeichenBereich(), CGOCadObj::kStatusGezeichnet,
                         CDlgCadObjects::kMarkierung);
}
} // namespace

std::vector<SVorschauLinie> VorschauLinien(const CGOCadObj& objekt, const CZeichenBereich* pBereich, int nBreite,
                                          int nHoehe)
{
    // The edges lie in the drawing plane of the area; the inverse brings them back to flat x and
    // y. Without an inverse there is nothing to draw.
    const std::unique_ptr<CAffineAbbildung> pZurueck = GetCadZeichenEbene(pBereich).CreateInverse();
    if (!pZurueck)
        return {};
    std::vector<std::pair<CPunkt, CPunkt>> kanten;
    // The bounds start crossed over, so that the first point replaces both ends; this holds for
    // coordinates within plus or minus one million.
    double xMin = 1000000.0, xMax = -1000000.0, yMin = 1000000.0, yMax = -1000000.0;
    const CRefObjectArray<CObjKante>& alle = objekt.GetKanten();
    for (int i = alle.m_nBase; i <= alle.GetUpperBound(); ++i)
    {
        const CObjKante* pKante = alle.GetAt(i);
        if (!pKante)
            continue;
        const CPunkt a = pZurueck->GetBild(*pKante->GetAnfangsPunkt());
        const CPunkt b = pZurueck->GetBild(*pKante->GetEndPunkt());
        for (const CPunkt* p : {&a, &b})
        {
            xMin = std::min(xMin, p->x);
            xMax = std::max(xMax, p->x);
            yMin = std::min(yMin, p->y);
            yMax = std::max(yMax, p->y);
        }
        kanten.emplace_back(a, b);
    }
    // Both extents are divisors below. A symbol that is only one horizontal or vertical line
    // therefore gives no preview lines.
    if (kanten.empty() || IsZero(xMax - xMin) || IsZero(yMax - yMin))
        return {};
    const double w = nBreite - 1, h = nHoehe - 1;
    // The minus turns y round, because pixels count downwards. Example: a window of 101 x 51 gives
    // w = 100 and h = 50; a symbol 4 wide and 1 high gives sx = 25 and sy = -50. The smaller
    // amount wins, s = 0.9 * 25 = 22.5, so the symbol is 90 pixels wide, from x = 5 to x = 95, and
    // keeps its proportions.
    const double sx = w / (xMax - xMin), sy = -h / (yMax - yMin);
    const double s = kFuellung * std::min(std::fabs(sx), std::fabs(sy));
    const double fx = std::copysign(s, sx), fy = std::copysign(s, sy);
    const double xMitte = 0.5 * (xMin + xMax), yMitte = 0.5 * (yMin + yMax);
    const auto pixel = [&](const CPunkt& p)
    { return CPoint(static_cast<int>(w / 2 + fx * (p.x - xMitte)), static_cast<int>(h / 2 + fy * (p.y - yMitte))); };
    std::vector<SVorschauLinie> linien;
    linien.reserve(kanten.size());
    for (const auto& [a, b] : kanten)
        linien.push_back({pixel(a), pixel(b)});
    return linien;
}

BEGIN_MESSAGE_MAP(CPreviewWnd, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CPreviewWnd::Create(CWnd* pDialog, const CRect& rect)
{
    // The class is registered without a background brush, so OnPaint has to fill the whole area
    // itself.
    const LPCTSTR lpszKlasse = AfxRegisterWndClass(0, LoadStandardCursor(IDC_ARROW));
    return CWnd::Create(lpszKlasse, "", WS_CHILD | WS_VISIBLE, rect, pDialog, 0);
}

void CPreviewWnd::SetCadObjekt(const CString& strPfad, int nEinheit)
{
    // Dropped before reading, so that a file that fails leaves the red cross and not the symbol
    // shown before.
    m_pObjekt = nullptr;
    try
    {
        m_pObjekt = LiesSymbol(strPfad, nEinheit);
    }
    catch (CException* e)
    {
        e->ReportError();
        // A framework exception arrives as a pointer and is freed by whoever catches it.
        e->Delete();
    }
    Invalidate();
}

void CPreviewWnd::Leere()
{
    m_pObjekt = nullptr;
    Invalidate();
}

void CPreviewWnd::OnPaint()
{
    // Needed even if nothing were drawn: it marks the area as painted, otherwise Windows would
    // keep sending WM_PAINT.
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    if (!m_pObjekt)
    {
        CPen rot(PS_SOLID, 2, RGB(255, 0, 0));
        CPen* pAlt = dc.SelectObject(&rot);
        dc.MoveTo(rect.left, rect.top);
        dc.LineTo(rect.right, rect.bottom);
        dc.MoveTo(rect.left, rect.bottom);
        dc.LineTo(rect.right, rect.top);
        // The pen must be out of the device context before it is destroyed at the end of this
        // block.
        dc.SelectObject(pAlt);
        return;
    }
    for (const SVorschauLinie& linie :
         VorschauLinien(*m_pObjekt, CDialogFrame::Get().GetAktiverZeichenBereich(), rect.Width(), rect.Height()))
    {
        dc.MoveTo(linie.a);
        dc.LineTo(linie.b.x, linie.b.y);
    }
}

BEGIN_MESSAGE_MAP(CDlgCadObjects, CDlgTamrol)
ON_NOTIFY(TVN_ITEMEXPANDED, CDlgCadObjects::kBaum, &CDlgCadObjects::OnItemExpanded)
ON_NOTIFY(TVN_SELCHANGED, CDlgCadObjects::kBaum, &CDlgCadObjects::OnSelChanged)
ON_COMMAND(CDlgCadObjects::kMeter, &CDlgCadObjects::OnEinheit)
ON_COMMAND(CDlgCadObjects::kDezimeter, &CDlgCadObjects::OnEinheit)
ON_COMMAND(CDlgCadObjects::kZentimeter, &CDlgCadObjects::OnEinheit)
ON_COMMAND(CDlgCadObjects::kMillimeter, &CDlgCadObjects::OnEinheit)
ON_COMMAND(CDlgCadObjects::kVorschau, &CDlgCadObjects::OnVorschau)
ON_COMMAND(CDlgCadObjects::kSkalieren, &CDlgCadObjects::OnSkalieren)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgCadObjects::CDlgCadObjects(CWnd* pParent) : CDlgTamrol(IDD, pParent) {}

void CDlgCadObjects::DoDataExchange(CDataExchange* pDX)
{
    CDlgTamrol::DoDataExchange(pDX);
    DDX_Control(pDX, kBaum, m_Baum);
}

BOOL CDlgCadObjects::OnInitDialog()
{
    // The base call runs DoDataExchange, which binds m_Baum to its control; the tree cannot be
    // used before it.
    CDlgTamrol::OnInitDialog();
    // Black is clear in the pictures: folder, open folder, file, chosen file.
    m_Bilder.Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 0);
    // Added in ascending order of the constants, because the tree items name a picture by its
    // index in this list.
    for (int i = kOrdnerBild; i <= kGewaehlteDateiBild; ++i)
        m_Bilder.Add(CDlgTree::kBilder[static_cast<std::size_t>(i)], RGB(0, 0, 0));
    // The tree only refers to the list, so m_Bilder has to live as long as the control.
    m_Baum.SetImageList(&m_Bilder, TVSIL_NORMAL);

    m_Wurzel = CDialogFrame::Get().GetPfad(kSymbolOrdner, TRUE);
    int nOrdner = 0, nDateien = 0;
    if (!m_Wurzel.IsEmpty())
        FuelleBaum(m_Wurzel, kMuster, TVI_ROOT, TRUE, nOrdner, nDateien);
    CString anzahl;
    anzahl.Format(LoadLanguageString(IDS_CADOBJ_ANZAHL), nDateien, nOrdner);
    SetDlgItemText(kAnzahl, anzahl);

    if (CWnd* pRahmen = GetDlgItem(kRahmen))
    {
        CRect rect;
        pRahmen->GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates, while a child window is placed in those of
        // its parent.
        ScreenToClient(&rect);
        rect.DeflateRect(kRahmenAbstand, kRahmenAbstand);
        m_Vorschau.Create(this, rect);
    }

    CheckDlgButton(kVorschau, ProfilZahl(kProfilVorschau) != 0);
    const int nEinheit = ProfilZahl(kProfilEinheit);
    // A stored code outside 0 to 3 checks no button, and GetEinheit then answers millimetres.
    for (int i = CGOCadObj::kMeter; i <= CGOCadObj::kMillimeter; ++i)
        CheckDlgButton(kEinheitKnoepfe[i], i == nEinheit);

    if (WINDOWPLACEMENT lage{}; AfxGetApp() && ReadPlacement(lage, kLageAbschnitt, kLageSchluessel))
        SetWindowPlacement(&lage);

    // Set before the field is attached, since AttachToDlgItem takes it as the value.
    m_Faktor = Zahl(1.0);
    m_FaktorEdit.AttachToDlgItem(kFaktor, this, m_Faktor, 3, nullptr);
    ZeigeAusdehnung();
    return TRUE;
}

// Inserts a folder's subfolders and matching files below hParent, calling itself for the
// subfolders, and answers whether anything was kept. The folder name must end with a backslash,
// because names are appended directly. The counts are added to what the caller passes in. Example:
// a root with one matching file, a subfolder with two and an empty subfolder gives nDateien = 3
// and nOrdner = 2, and the empty one disappears when bLeereEntfernen is set.
bool CDlgCadObjects::FuelleBaum(const CString& ordner, const CString& muster, HTREEITEM hParent,
                                BOOL bLeereEntfernen, int& nOrdner, int& nDateien)
{
    std::vector<CString> unterordner, dateien;
    ReadFolderEntries(WithoutClosingBackslash(ordner), unterordner, dateien);
    bool bGefunden = false;
    for (const CString& name : unterordner)
    {
        // Inserted before its contents are known, since the children need its handle; an empty
        // branch is taken out again below.
        const HTREEITEM hOrdner = m_Baum.InsertItem(name, kOrdnerBild, kOrdnerBild, hParent, TVI_LAST);
        if (FuelleBaum(ordner + name + "\\", muster, hOrdner, bLeereEntfernen, nOrdner, nDateien) ||
            !bLeereEntfernen)
            bGefunden = true;
        else
            m_Baum.DeleteItem(hOrdner);
    }
    bool bErsteDatei = true;
    for (const CString& name : dateien)
    {
        if (!PasstZuMuster(name, muster))
            continue;
        m_Baum.InsertItem(name, kDateiBild, kGewaehlteDateiBild, hParent, TVI_LAST);
        bGefunden = true;
        ++nDateien;
        // A folder counts once, at its first matching file; one that holds only subfolders is not
        // counted.
        if (bErsteDatei)
            ++nOrdner;
        bErsteDatei = false;
    }
    return bGefunden;
}

void CDlgCadObjects::SperreSteuerelemente(BOOL bSperren)
{
    for (const int nId : {IDOK, IDCANCEL, kAnzahl, kBaum, kRahmen, kMeter, kDezimeter, kZentimeter, kMillimeter,
                          kVorschau})
        if (CWnd* pItem = GetDlgItem(nId))
            pItem->EnableWindow(!bSperren);
}

// An entry without children is taken for a file. This relies on the tree being filled with
// bLeereEntfernen set, as an empty folder would look the same.
HTREEITEM CDlgCadObjects::GetDateiEintrag() const
{
    const HTREEITEM hItem = m_Baum.GetSelectedItem();
    return hItem && !m_Baum.ItemHasChildren(hItem) ? hItem : nullptr;
}

CString CDlgCadObjects::GetPfadDesEintrags() const
{
    HTREEITEM hItem = GetDateiEintrag();
    if (!hItem)
        return CString();
    CString pfad = m_Baum.GetItemText(hItem);
    // Climbs to the root and puts each folder in front: "Tuer.dxf" becomes "Innen\Tuer.dxf", then
    // "Bau\Innen\Tuer.dxf". m_Wurzel is joined without a separator and must bring its closing
    // backslash.
    for (hItem = m_Baum.GetParentItem(hItem); hItem; hItem = m_Baum.GetParentItem(hItem))
        pfad = m_Baum.GetItemText(hItem) + "\\" + pfad;
    return m_Wurzel + pfad;
}

int CDlgCadObjects::GetEinheit() const
{
    // The loop leaves out millimetres, which is the answer when none of the other buttons is
    // checked.
    for (int i = CGOCadObj::kMeter; i < CGOCadObj::kMillimeter; ++i)
        if (IsDlgButtonChecked(kEinheitKnoepfe[i]))
            return i;
    return CGOCadObj::kMillimeter;
}

void CDlgCadObjects::OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pTree = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    const int nBild = pTree->action == TVE_EXPAND ? kOffenerOrdnerBild : kOrdnerBild;
    // The same picture serves for the normal and the selected state, so an open folder keeps its
    // look when chosen.
    m_Baum.SetItemImage(pTree->itemNew.hItem, nBild, nBild);
    *pResult = 0;
}

void CDlgCadObjects::OnSelChanged(NMHDR*, LRESULT* pResult)
{
    ZeigeVorschau();
    *pResult = 0;
}

void CDlgCadObjects::OnVorschau()
{
    ZeigeVorschau();
}

// Reads the file anew each time, so a scaling applied to the previous preview element is lost,
// also when the preview is switched off and on again. A selected folder empties the preview.
void CDlgCadObjects::ZeigeVorschau()
{
    if (IsDlgButtonChecked(kVorschau) && GetDateiEintrag())
        m_Vorschau.SetCadObjekt(GetPfadDesEintrags(), GetEinheit());
    else
        m_Vorschau.Leere();
    ZeigeAusdehnung();
}

void CDlgCadObjects::OnEinheit()
{
    // Without a preview there is nothing to convert; OnOK then reads the file with the unit chosen
    // at that moment.
    if (CGOCadObj* pObjekt = GetVorschauObjekt())
    {
        pObjekt->SetEinheit(GetEinheit());
        ZeigeAusdehnung();
    }
}

void CDlgCadObjects::OnSkalieren()
{
    if (CGOCadObj* pObjekt = GetVorschauObjekt())
    {
        // Fetches the typed factor first; m_Faktor otherwise still holds the earlier value.
        m_FaktorEdit.GetWert(&m_Faktor);
        pObjekt->Skaliere(m_Faktor);
        ZeigeAusdehnung();
    }
}

void CDlgCadObjects::ZeigeAusdehnung()
{
    const CGOCadObj* pObjekt = GetVorschauObjekt();
    CString text;
    // The label ends with its colon already.
    if (pObjekt)
        text.Format("%s %s", static_cast<LPCTSTR>(LoadLanguageString(IDS_CADOBJ_AUSDEHNUNG)),
                    static_cast<LPCTSTR>(pObjekt->GetBreiteText()));
    else
        text = LoadLanguageString(IDS_CADOBJ_LEER);
    SetDlgItemText(kAusdehnung, text);
}

void CDlgCadObjects::OnOK()
{
    CDialogFrame& rahmen = CDialogFrame::Get();
    CWnd* pBlatt = rahmen.GetArchitekturBlattFenster();
    if (!pBlatt)
        return;
    const int nEinheit = GetEinheit();
    const CGOCadObj* pVorschau = GetVorschauObjekt();
    // A copy, so that later changes of unit or factor in the preview do not reach the element
    // already handed over.
    m_pErgebnis = pVorschau ? new CGOCadObj(*pVorschau) : nullptr;
    if (!m_pErgebnis && GetDateiEintrag())
    {
        try
        {
            m_pErgebnis = LiesSymbol(GetPfadDesEintrags(), nEinheit);
        }
        catch (CException* e)
        {
            e->ReportError();
            e->Delete();
        }
    }
    // After a failed read or with an empty symbol the dialog just stays open. The test must come
    // before the access to the first edge below.
    if (!m_pErgebnis || m_pErgebnis->IstLeer())
        return;
    const CRefObjectArray<CObjKante>& kanten = m_pErgebnis->GetKanten();
    // The start of the first edge becomes the reference point.
    m_pErgebnis->SetBezugspunkt(*kanten.GetAt(kanten.m_nBase)->GetAnfangsPunkt());
    m_pErgebnis->AddToDataBase(FALSE);
    m_pErgebnis->SetModified(TRUE);
    // Posted, not sent: the sheet window handles the command only after this method has finished
    // with the element.
    pBlatt->PostMessage(WM_COMMAND, ID_CADOBJ_PLATZIEREN);
}

void CDlgCadObjects::OnCancel()
{
    if (CWnd* pBlatt = CDialogFrame::Get().GetArchitekturBlattFenster())
        pBlatt->PostMessage(WM_COMMAND, ID_CADOBJ_SCHLIESSEN);
    // The placement is saved here while the window still exists; the posted command is only
    // waiting in the queue.
    if (WINDOWPLACEMENT lage{}; AfxGetApp() && GetWindowPlacement(&lage))
        WritePlacement(lage, kLageAbschnitt, kLageSchluessel);
}

void CDlgCadObjects::OnDestroy()
{
    // The buttons can still be asked here, because child windows are destroyed after their parent
    // has received WM_DESTROY.
    SchreibeProfilZahl(kProfilVorschau, IsDlgButtonChecked(kVorschau) ? 1 : 0);
    SchreibeProfilZahl(kProfilEinheit, GetEinheit());
    CDlgTamrol::OnDestroy();
}
