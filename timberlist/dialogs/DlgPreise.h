// CDlgPreise: "Data for cut/quality class combination", per pair of cutting class and quality class
// whether rows may use it, its excess-length and excess-width thresholds, its prices per cubic
// metre and its weight. It opens on the pair ("-", "-"); choosing another pair first stores the
// values shown into the pair shown, and OK stores them too (there is no Cancel: what earlier choices
// stored stays). A threshold and its surcharge are stored as 0 while their switch is off, the
// weight as 0 while the pair is not valid; "Valid combination" cannot be changed for the quality
// class "-", whose pairs are always valid.
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "sprache/common/ids/TimberListIds.h"

class CQvStammdaten;

class CDlgPreise : public CDlgBase
{
public:
    static constexpr UINT IDD = IDD_QV_PRICES;

    // The master data outlives the dialog; the currency labels the price units.
    CDlgPreise(CQvStammdaten& daten, const CString& strWaehrung, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void LadeKombination();
    void SpeichereKombination();
    // The threshold and surcharge edits follow their switches.
    void AktiviereZuschlaege();

    CQvStammdaten& m_Daten;
    CString m_strWaehrung;
    CString m_strSchnittKlasse;
    CString m_strQualitaetsKlasse;
};
