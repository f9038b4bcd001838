// The polygon editor's own small dialogs: the offset of a new polygon (CDlgPeNeuerGrund), a point
// slid along one of its edges (CDlgPeTraufpunktMove) and the parallel shift of an edge
// (CDlgPeTraufeMove). The opening tool owns the values and applies them after OK.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/ZahlEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "geometry/Punkt2D.h"
#include "values/Double.h"

class CDlgPeNeuerGrund : public CDlgTamrol
{
public:
    CDlgPeNeuerGrund(CWnd* pParentWnd, double dx, double dy);

    BOOL OnInitDialog() override;
    // Both edits into the values; the opening tool calls it.
    virtual BOOL UebernehmeWerte();

    Double m_Dx;
    Double m_Dy;

protected:
    void OnOK() override;

private:
    CDblEdit m_DxEdit;
    CDblEdit m_DyEdit;
};

// Slides a polygon point along the line of one of its edges, in the sheet's plan coordinates:
// cartesian, the coordinates relative to the carrier plane's reference point, the one that is typed
// moving the other along the edge; polar, the distance from the edge's fixed end.
class CDlgPeTraufpunktMove : public CDlgTamrol, public CEditCallback
{
public:
    // The moving point, the edge's fixed end and the plane's reference point, projected by the
    // opener into the sheet; a plane that is no roof plane names its second coordinate "Height".
    // The mode word (0 cartesian, 1 polar) is the opener's.
    CDlgPeTraufpunktMove(CWnd* pParentWnd, const CPunkt2D& punkt, const CPunkt2D& festesEnde,
                         const CPunkt2D& bezugspunkt, BOOL bDachflaeche, int* pModus);

    BOOL OnInitDialog() override;
    int OnChange(UINT nId) override;
    // The new position in the sheet; the opener maps it back into the model.
    const CPunkt2D& GetPunkt() const { return m_P; }

protected:
    void OnOK() override;
    void OnKartesisch();
    void OnPolar();
    DECLARE_MESSAGE_MAP()

private:
    void Beschriften();
    void Anzeigen();
    // P moved to the entered distance from E along the edge.
    void AufLaenge(double dLaenge);
    void WaehleModus(int nModus);

    CPunkt2D m_P;
    CPunkt2D m_P0;
    CPunkt2D m_E;
    CPunkt2D m_O;
    BOOL m_bDachflaeche;
    int* m_pModus;
    CZahlEdit m_Wert1Edit;
    CZahlEdit m_Wert2Edit;
};

// The measure by which the tool shifts an edge parallel; written into the opener's value on OK.
class CDlgPeTraufeMove : public CDlgTamrol
{
public:
    CDlgPeTraufeMove(CWnd* pParentWnd, Double* pVerschiebung);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    Double* m_pVerschiebung;
    CDblEdit m_Edit;
};
