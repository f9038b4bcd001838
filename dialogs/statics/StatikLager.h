// The bearing conditions of the statics sheet: small dialogs of check boxes (and one length) that
// the calling tool fills from the members, divisions or positions it picked before DoModal and
// copies back after OK. Every flag starts at 0; a check box is checked when its flag is not 0.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/StatikIds.h"

#include <utility>
#include <vector>

// A statics dialog whose check boxes are each bound to an int flag of the dialog.
class CDlgStatikSchalter : public CDlgTamrol
{
protected:
    CDlgStatikSchalter(UINT nIDTemplate, CWnd* pParentWnd) : CDlgTamrol(nIDTemplate, pParentWnd) {}
    // The flag follows check box nId; the flag is the dialog's own and outlives the binding.
    void Binde(UINT nId, int& bFlag) { m_Schalter.emplace_back(nId, &bFlag); }
    void DoDataExchange(CDataExchange* pDX) override;

private:
    std::vector<std::pair<UINT, int*>> m_Schalter;
};

// "System double ties": how a double tie meets the rafters and whether the ties form a disc.
class CDlgAnschluss : public CDlgStatikSchalter
{
public:
    static constexpr UINT IDD = IDD_STATIK_ANSCHLUSS;
    explicit CDlgAnschluss(CWnd* pParentWnd);

    int m_bBezugsseite = 0;
    int m_bGegenseite = 0;
    int m_bScheibe = 0;
};

// "System joists": whether the joists form a disc.
class CDlgBalkenAnschluss : public CDlgStatikSchalter
{
public:
    static constexpr UINT IDD = IDD_STATIK_BALKENANSCHLUSS;
    explicit CDlgBalkenAnschluss(CWnd* pParentWnd);

    int m_bScheibe = 0;
};

// "Rafter Bearing": whether the bearing moves in the rafter's direction.
class CDlgSparrenLager : public CDlgStatikSchalter
{
public:
    static constexpr UINT IDD = IDD_STATIK_SPARRENLAGER;
    explicit CDlgSparrenLager(CWnd* pParentWnd);

    int m_bVerschieblich = 0;
};

// "Edge Joist Bearing": the distance of the bearings (a metre edit) and whether the edge joist
// moves.
class CDlgBalkenLager : public CDlgStatikSchalter
{
public:
    static constexpr UINT IDD = IDD_STATIK_BALKENLAGER;
    explicit CDlgBalkenLager(CWnd* pParentWnd);

    BOOL OnInitDialog() override;

    Double m_Abstand{0.0};
    int m_bVerschieblich = 0;

protected:
    void OnOK() override;

private:
    CDblEdit m_AbstandEdit;
};

// "Ridge support": whether the ridge bearing carries load.
class CDlgFirstLager : public CDlgStatikSchalter
{
public:
    static constexpr UINT IDD = IDD_STATIK_FIRSTLAGER;
    explicit CDlgFirstLager(CWnd* pParentWnd);

    int m_bTragend = 0;
};
