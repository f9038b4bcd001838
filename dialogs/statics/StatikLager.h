// The bearing conditions of the statics sheet: small dialogs of check boxes (and one length) that
// the calling tool fills from the members, divisions or positions it picked before DoModal and
// copies back after OK. Every flag starts at 0; a check box is checked when its flag is not 0.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/StatikIds.h"

// "System double ties": how a double tie meets the rafters and whether the ties form a disc.
class CDlgAnschluss : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_STATIK_ANSCHLUSS;
    explicit CDlgAnschluss(CWnd* pParentWnd) : CDlgTamrol(IDD, pParentWnd) {}

    int m_bBezugsseite = 0;
    int m_bGegenseite = 0;
    int m_bScheibe = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// "System joists": whether the joists form a disc.
class CDlgBalkenAnschluss : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_STATIK_BALKENANSCHLUSS;
    explicit CDlgBalkenAnschluss(CWnd* pParentWnd) : CDlgTamrol(IDD, pParentWnd) {}

    int m_bScheibe = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// "Rafter Bearing": whether the bearing moves in the rafter's direction.
class CDlgSparrenLager : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_STATIK_SPARRENLAGER;
    explicit CDlgSparrenLager(CWnd* pParentWnd) : CDlgTamrol(IDD, pParentWnd) {}

    int m_bVerschieblich = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// "Edge Joist Bearing": the distance of the bearings (a metre edit) and whether the edge joist
// moves.
class CDlgBalkenLager : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_STATIK_BALKENLAGER;
    explicit CDlgBalkenLager(CWnd* pParentWnd) : CDlgTamrol(IDD, pParentWnd) {}

    BOOL OnInitDialog() override;

    Double m_Abstand{0.0};
    int m_bVerschieblich = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CDblEdit m_AbstandEdit;
};

// "Ridge support": whether the ridge bearing carries load.
class CDlgFirstLager : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_STATIK_FIRSTLAGER;
    explicit CDlgFirstLager(CWnd* pParentWnd) : CDlgTamrol(IDD, pParentWnd) {}

    int m_bTragend = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
