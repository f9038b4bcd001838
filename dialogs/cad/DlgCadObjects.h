// The insert dialog of the CAD symbols: the DXF files of the symbols folder as a tree, the chosen
// file in a preview, the unit it was drawn in and a scale. "Load" turns the file into a CAD element
// in the store and asks the architecture sheet to place it; the dialog stays open until the sheet
// closes it.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/controls/ZahlEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "model/cad/CadObj.h"
#include "platform/ui/CommonControls.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <vector>

class CZeichenBereich;

// A line of the preview in the window's pixels.
struct SVorschauLinie
{
    CPoint a, b;
};

// The edges of an element (local, without placement) in the drawing plane of the area, fitted into
// 90 % of a window of the size in its limiting direction, centred, y up; none when the element
// has no extent in x or in y.
std::vector<SVorschauLinie> VorschauLinien(const CGOCadObj& objekt, const CZeichenBereich* pBereich, int nBreite,
                                          int nHoehe);

// The preview of the chosen symbol: a red cross while there is none.
class CPreviewWnd : public CWnd
{
public:
    // A visible child of the dialog over the rectangle (dialog client coordinates).
    BOOL Create(CWnd* pDialog, const CRect& rect);
    // The file read in the unit for the active sheet's drawing area; a file that cannot be read
    // is reported and leaves the preview empty.
    void SetCadObjekt(const CString& strPfad, int nEinheit);
    void Leere();
    CGOCadObj* GetCadObjekt() const { return m_pObjekt; }

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CRefPointer<CGOCadObj> m_pObjekt;
};

class CDlgCadObjects : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_CAD_OBJEKTE;
    static constexpr int kAnzahl = IDC_CADOBJ_ANZAHL;
    static constexpr int kBaum = IDC_CADOBJ_BAUM;
    static constexpr int kMeter = IDC_CADOBJ_METER;
    static constexpr int kDezimeter = IDC_CADOBJ_DEZIMETER;
    static constexpr int kZentimeter = IDC_CADOBJ_ZENTIMETER;
    static constexpr int kMillimeter = IDC_CADOBJ_MILLIMETER;
    static constexpr int kVorschau = IDC_CADOBJ_VORSCHAU;
    static constexpr int kRahmen = IDC_CADOBJ_RAHMEN;
    static constexpr int kAusdehnung = IDC_CADOBJ_AUSDEHNUNG;
    static constexpr int kFaktor = IDC_CADOBJ_FAKTOR;
    static constexpr int kSkalieren = IDC_CADOBJ_SKALIEREN;
    // Pen, layer and marker of a symbol read from its file.
    static constexpr WORD kStift = 57;
    static constexpr WORD kLayer = 50;
    static constexpr int kMarkierung = 1;
    // The tree's pictures.
    static constexpr int kOrdnerBild = 0;
    static constexpr int kOffenerOrdnerBild = 1;
    static constexpr int kDateiBild = 2;
    static constexpr int kGewaehlteDateiBild = 3;

    explicit CDlgCadObjects(CWnd* pParent);

    BOOL OnInitDialog() override;
    // Disables (TRUE) or enables the controls while the sheet places an inserted symbol.
    void SperreSteuerelemente(BOOL bSperren);
    // The full path of the chosen file; empty unless a file is chosen.
    CString GetPfadDesEintrags() const;
    // 0 m, 1 dm, 2 cm, 3 mm, by the radio buttons.
    int GetEinheit() const;
    // The element of the last "Load"; null before one.
    CGOCadObj* GetErgebnis() const { return m_pErgebnis; }
    CGOCadObj* GetVorschauObjekt() const { return m_Vorschau.GetCadObjekt(); }
    CPreviewWnd& GetVorschau() { return m_Vorschau; }
    CTreeCtrl& GetBaum() { return m_Baum; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy();
    void OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEinheit();
    void OnVorschau();
    void OnSkalieren();
    DECLARE_MESSAGE_MAP()

private:
    // The subfolders and the files of the pattern of the folder (with its closing backslash)
    // below the parent, folders first; with bLeereEntfernen folders without a matching file
    // anywhere below them are left out. Counts the files and the folders that hold one directly;
    // answers whether anything was shown.
    bool FuelleBaum(const CString& ordner, const CString& muster, HTREEITEM hParent, BOOL bLeereEntfernen,
                    int& nOrdner, int& nDateien);
    // The chosen item when it is a file, else null.
    HTREEITEM GetDateiEintrag() const;
    void ZeigeVorschau();
    void ZeigeAusdehnung();

    CTreeCtrl m_Baum;
    CImageList m_Bilder;
    CPreviewWnd m_Vorschau;
    CRefPointer<CGOCadObj> m_pErgebnis;
    Zahl m_Faktor;
    CZahlEdit m_FaktorEdit;
    CString m_Wurzel;
};
