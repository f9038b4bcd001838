// The interior-wall input: CDlgPeInnenmauerNeu (and CDlgPeInnenmauerEdit, which behaves the same)
// places a new wall's start at a corner of the reference wall plus a distance along and across
// that wall's face and its end by length and angle, with the wall's width or wall type and the
// "Connect" switch; CDlgInnenmauerNeuKlein appends a wall to a chain: its start is fixed, only
// length, angle and "Connect" are entered. The opener owns the points and the build-up.
#pragma once

#include "dialogs/controls/AngleEdit.h"
#include "dialogs/controls/DblEdit.h"
#include "dialogs/controls/Radio.h"
#include "dialogs/controls/SCheck.h"
#include "dialogs/controls/StringEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "geometry/Punkt.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/Winkel.h"

class CSchichten;

class CDlgPeInnenmauerNeu : public CDlgTamrol
{
public:
    // The reference corners in the order of their radio group: the stored corner value numbers them
    // so.
    enum EEcke
    {
        kEckeC = 0,
        kEckeD = 1,
        kEckeB = 2,
        kEckeA = 3
    };

    // The corners of the reference wall come in the order A, B, C, D. The opener's start and end
    // point and side flag are written on OK; a given build-up names the wall type and takes the width.
    CDlgPeInnenmauerNeu(UINT nIDTemplate, CWnd* pParentWnd, CPunkt* pStart, CPunkt* pEnde, int* pBezugsseite,
                        CSchichten* pSchichten, const CPunkt* pA, const CPunkt* pB, const CPunkt* pC,
                        const CPunkt* pD);

    BOOL OnInitDialog() override;
    virtual bool IstNeu() const { return true; }
    virtual void WandtypWaehlen();

    // Filled by the opener from its last input before DoModal.
    Double m_Laengsabstand{0.0};
    Double m_Querabstand{0.0};
    Double m_Laenge{0.0};
    Winkel m_Winkel{0.0};
    Int m_Bezugsecke{kEckeC};
    Int m_Verbinden{0};
    Int m_Bezugsseite{0};
    String m_Wandtyp;

protected:
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    bool IstAnhaengen() const;
    bool HatWandtyp() const;
    // The wall's start and end from the values; false when the chosen corner's face has no length.
    bool Platziere(CPunkt& start, CPunkt& ende) const;

    int m_nTemplate;
    CPunkt* m_pStart;
    CPunkt* m_pEnde;
    int* m_pBezugsseiteOpener;
    CSchichten* m_pSchichten;
    const CPunkt* m_pEcken[4];
    CDblEdit m_LaengsEdit;
    CDblEdit m_QuerEdit;
    CDblEdit m_LaengeEdit;
    CAngleEdit m_WinkelEdit;
    CDblEdit m_BreiteEdit;
    CStringEdit m_WandtypEdit;
    CSCheck m_VerbindenCheck;
    Radio m_Ecken;
    Radio m_Seiten;
};

class CDlgPeInnenmauerEdit : public CDlgPeInnenmauerNeu
{
public:
    using CDlgPeInnenmauerNeu::CDlgPeInnenmauerNeu;
};

// The template of the interior-wall input: with wall types in projects of several construction
// layers outside the roof ground, appending a wall or placing a new one.
UINT InnenwandVorlage(BOOL bProjektArt2, BOOL bWandblattDachgrund, BOOL bAnhaengen);

class CDlgInnenmauerNeuKlein : public CDlgTamrol
{
public:
    // Length and azimuth start from the two points; "Connect" unchecked.
    CDlgInnenmauerNeuKlein(UINT nIDTemplate, CWnd* pParentWnd, const CPunkt* pStart, CPunkt* pEnde);

    BOOL OnInitDialog() override;

    Double m_Laenge;
    // The azimuth in radians; the edit shows degrees.
    Winkel m_Winkel;
    int m_nVerbinden = 0;

protected:
    void OnOK() override;

private:
    const CPunkt* m_pStart;
    CPunkt* m_pEnde;
    CDblEdit m_LaengeEdit;
    CAngleEdit m_WinkelEdit;
    CSCheck m_VerbindenCheck;
};
