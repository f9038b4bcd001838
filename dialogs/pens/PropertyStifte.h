// CPropertyStifte: the pen page of the general settings. Each of 45 pens is a row: a button with
// the pen's name that opens the pen dialog, a sample line and its print width; the four colours of
// highlighting (pre-selection, selection, both, locked) are chosen beside them. The page works on
// a copy of the pen table, which goes back into the application's only when the page is left with
// acceptance; the application then saves the pens and redraws its views.
#pragma once

#include "graphics/pens/PenTable.h"
#include "platform/base/ColorRef.h"
#include "platform/ui/PropertySheet.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <functional>

class CPropertyStifte : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_STIFTE;
    static constexpr int kZeilen = 45;

    // A row of the page: its pen, the button that opens the pen dialog, the sample and the print
    // width text.
    struct SZeile
    {
        int nStift;
        int nKnopf;
        int nMuster;
        int nDruckbreite;
    };
    static const SZeile kZeilenTabelle[kZeilen];

    // A colour of highlighting: its pen, its sample and the button that changes it.
    struct SFarbe
    {
        int nStift;
        int nMuster;
        int nKnopf;
    };
    static const SFarbe kFarben[4];

    // The application's table; after acceptance the pens must be saved and the views redrawn.
    CPropertyStifte(CStiftTabelle& tabelle, std::function<void()> nachUebernahme);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

    // The text of a print width class: "0,13" to "1,00", empty for an unknown class.
    static CString DruckbreitenText(int nKlasse);

    const CStiftTabelle& GetKopie() const { return m_Kopie; }
    COLORREF GetFarbe(int nStift) const;
    COLORREF GetBlattFarbe() const { return m_BlattFarbe; }

protected:
    void OnNeu(UINT nId);
    void OnFarbe(UINT nId);
    void OnStandard();
    DECLARE_MESSAGE_MAP()

private:
    // The samples, print widths and colours show the copy again.
    void ZeigeStifte();
    COLORREF& Farbe(int nStift);

    CStiftTabelle& m_Tabelle;
    std::function<void()> m_NachUebernahme;
    CStiftTabelle m_Kopie;
    // The edited colours of pens 58 to 61.
    COLORREF m_Farben[4];
    COLORREF m_BlattFarbe;
};
