// CDlgZKopfAppend: "Append row(s)" (dialog 30854), the height in centimetres and the number of the
// title-block rows to add. OK closes only while both lie within their limits.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/IntEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/Double.h"
#include "values/Int.h"

class CDlgZKopfAppend : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_ZKOPF_ANHAENGEN;
    // Each id is also the language string of its tip.
    static constexpr int kHoehe = IDS_ZKOPF_ZEILENHOEHE;
    static constexpr int kAnzahl = IDS_ZKOPF_ZEILENANZAHL;
    static constexpr int kAnzahlDreher = IDS_ZKOPF_ANZAHL_DREHER;
    // Bound like the others but not used: the rows take the block's width.
    static constexpr int kBreite = IDS_ZKOPF_ZEILENBREITE;

    explicit CDlgZKopfAppend(CWnd* pParent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    double GetHoehe() const { return m_Hoehe; }
    int GetAnzahl() const { return m_Anzahl; }

private:
    Double m_Hoehe{0.5};
    Int m_Anzahl{1};
    Double m_Breite{8.0};
    CDblEdit m_HoeheEdit;
    CIntEdit m_AnzahlEdit;
    CDblEdit m_BreiteEdit;
};
