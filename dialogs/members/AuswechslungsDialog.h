// CAuswechslungsDialog: the "Timber Info" dialog of an opening, a modeless generated dialog of one
// page: the opening's name and, for its frame, its pane or leaf and (where the opening shows it) its
// reveal, the texture file, transparency and texture factor, and whether the pane's or leaf's
// texture is stretched or tiled. Every change goes into the part's own OpenGL data at once and the
// 3D drawing is made again. The labels of the pane/leaf rows name a door's leaf or a window's pane
// by taking words out of their texts ("Door/Window ...").
#pragma once

#include "core/RefPointer.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/Int.h"
#include "values/RangePos.h"
#include "values/String.h"
#include "values/target/DialogTarget.h"

#include <initializer_list>

class CAuswechslung;
class CGraphObj;

class CAuswechslungsDialog : public CDialogTarget
{
public:
    enum : UINT
    {
        kRahmenTextur = IDS_OEFFNUNG_RAHMEN_TEXTUR,
        kRahmenTransparenz = IDS_OEFFNUNG_RAHMEN_TRANSPARENZ,
        kRahmenFaktor = IDS_OEFFNUNG_RAHMEN_FAKTOR,
        kFluegelTextur = IDS_OEFFNUNG_FLUEGEL_TEXTUR,
        kGestreckt = IDS_OEFFNUNG_GESTRECKT,
        kFluegelTransparenz = IDS_OEFFNUNG_FLUEGEL_TRANSPARENZ,
        kFluegelFaktor = IDS_OEFFNUNG_FLUEGEL_FAKTOR,
        kLeibungTextur = IDS_OEFFNUNG_LEIBUNG_TEXTUR,
        kLeibungTransparenz = IDS_OEFFNUNG_LEIBUNG_TRANSPARENZ,
        kLeibungFaktor = IDS_OEFFNUNG_LEIBUNG_FAKTOR,
        kName = IDS_OEFFNUNG_NAME
    };
    // The label of the stretched item when its text cannot be had.
    static constexpr LPCTSTR kGestrecktWorte = "Tür/Fenster-Angespannt/Gekachelt";
    // Labels of 260 characters or more stay as they are.
    static constexpr int kMaxLabel = 260;

    // Fills the values from the opening's parts, built first; shows nothing.
    explicit CAuswechslungsDialog(CAuswechslung* pWechsel);

    // Ends an open generated dialog as with OK, then shows the opening's dialog; false when the
    // open one stays or there is no opening.
    static bool Oeffne(CAuswechslung* pWechsel);

    // The words of the text at the indices, joined by single spaces. The text is split into words
    // at spaces, slashes and hyphens as the C library's tokenizer does it: a word is ended by the
    // first separator after it, further separators before the next word stay with it. An index
    // past the last word gives an empty word. A text that is empty or of kMaxLabel characters or
    // more gives itself.
    static CString WaehleWorte(const CString& text, std::initializer_list<int> indizes);
    // The index of the first word the labels take: 0 a door, 1 a window, else 0.
    int GetWortIndex() const;

    void CreateValueMap() override;
    void RegisterWerte() override;
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // OK and Cancel alike: the sheet's selections go and it is redrawn.
    int EndData(UINT nCBID, void* uData) override;
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

    CAuswechslung* GetWechsel() const { return m_pWechsel; }
    String m_Name;
    PfadString m_RahmenTextur;
    CRangePos m_RahmenTransparenz;
    CRangePos m_RahmenFaktor;
    PfadString m_FluegelTextur;
    CRangePos m_FluegelTransparenz;
    CRangePos m_FluegelFaktor;
    Int m_Gestreckt;
    PfadString m_LeibungTextur;
    CRangePos m_LeibungTransparenz;
    CRangePos m_LeibungFaktor;

private:
    // One part's three or four values and its own OpenGL data.
    struct STeilWerte
    {
        PfadString* pTextur;
        CRangePos* pTransparenz;
        CRangePos* pFaktor;
        CString* pAngenommen;
    };
    void BaueDialog();
    // The part the item belongs to, with its values; null when the opening lacks the part.
    CGraphObj* TeilVon(UINT nValueId, STeilWerte& werte);
    void FuelleTeil(CGraphObj* pTeil, const STeilWerte& werte);
    // The label of the item made from the words of its stored source label.
    void SetzeBeschriftung(UINT nValueId, CString& quelle, std::initializer_list<int> indizes);
    void SetzeGestrecktBeschriftung();
    void Neuzeichnen();

    CPtr<CAuswechslung> m_pWechsel;
    // The texture names last taken per part, restored when the user picks a file outside the folder.
    CString m_RahmenName;
    CString m_FluegelName;
    CString m_LeibungName;
    // The source texts of the four composed labels; empty until first composed.
    CString m_FluegelTexturLabel;
    CString m_FluegelTransparenzLabel;
    CString m_FluegelFaktorLabel;
    CString m_GestrecktLabel;
};
