// CDlgAussenwandNeu and CDlgAussenwandEdit: the point entry of a new or edited exterior wall (and of
// a floor edge, template 196). Beside the point they edit the wall's width, or in projects of
// several construction layers its wall type (template 30809), and the last-wall switch that closes
// the polygon; the opener owns the last-wall value and the build-up and applies them.
#pragma once

#include "dialogs/controls/SCheck.h"
#include "dialogs/controls/StringEdit.h"
#include "dialogs/groundplan/DlgPeBase.h"
#include "values/Int.h"
#include "values/String.h"

class CSchichten;

class CDlgAussenwandNeu : public CDlgPeBase
{
public:
    // The section and key of "LetzteEingabe.ini" under which the last exterior-wall type is kept.
    static constexpr const char* kLetzteEingabeSektion = "Geschoss";
    static constexpr const char* kAussenwandTypSchluessel = "Aussenwand_Typ";

    CDlgAussenwandNeu(UINT nIDTemplate, CWnd* pParentWnd, CPunkt* pPunkt, const CPunkt* pReferenzpunkt,
                      const CPunkt* pStartpunkt, const CKante* pVorherigeKante, int* pBezugssystem, int* pKoordinatenart,
                      int* pWinkelmodus, Int* pLetzteWand, CSchichten* pSchichten);

    BOOL OnInitDialog() override;
    // Whether the dialog enters a new wall; a new wall always loads its wall type.
    virtual bool IstNeu() const { return true; }
    virtual void WandtypWaehlen();
    virtual void LetzteWandGeaendert();

    const String& GetWandtyp() const { return m_Wandtyp; }

protected:
    void OnOK() override;
    // The width within the wall's limits, a side with a length, then the point.
    bool PruefeEingaben() override;
    // Whether the wall ends elsewhere than it starts and, entered by length and angle, has a
    // length: from the start point a positive one within reach, from elsewhere none below 0.
    bool PruefeSeite();
    DECLARE_MESSAGE_MAP()

    CDblEdit m_BreiteEdit;
    Double m_Breite;
    Int* m_pLetzteWand;
    CSchichten* m_pSchichten;
    String m_Wandtyp;
    CStringEdit m_WandtypEdit;
    CSCheck m_LetzteCheck;
};

class CDlgAussenwandEdit : public CDlgAussenwandNeu
{
public:
    using CDlgAussenwandNeu::CDlgAussenwandNeu;
    bool IstNeu() const override { return false; }
};

// The template of the exterior-wall input: 30809 with wall types in projects of several
// construction layers outside the roof ground, else 177.
UINT AussenwandVorlage(BOOL bProjektArt2, BOOL bWandblattDachgrund);
