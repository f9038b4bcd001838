// The sheet kinds, one view class per sheet template. Until a kind is built in its own subsystem it
// is an empty sheet that keeps what the shell tells it (view mode, area labels, the named operation),
// so that every command reaches a sheet of the right class.
#pragma once

#include "app/views/Blatt3DAnsicht.h"
#include "app/views/BlattBalkenlagenListe.h"
#include "app/views/BlattDachliste.h"
#include "app/views/BlattFenster.h"
#include "app/views/BlattGaupen.h"
#include "app/views/BlattGrundeingabe.h"
#include "app/views/BlattGrundeingabeListe.h"
#include "app/views/BlattHRB.h"
#include "app/views/BlattHolz.h"
#include "app/views/BlattMengenlisten.h"
#include "app/views/BlattSparrenListe.h"
#include "app/views/BlattTraufe.h"
#include "app/views/BlattWandFlaechenListe.h"
#include "app/views/BlattWandHoelzerListe.h"
#include "app/views/BlattWechsel.h"
#include "app/views/BlattZV.h"
#include "app/views/BlattZeichnungen.h"
#include "app/views/DachEditBlatt.h"
#include "app/views/LattenEinzelListe.h"
#include "app/views/LattenGesamtListe.h"
#include "app/views/OptEdit.h"
#include "app/views/SchichtEdit.h"
#include "app/views/WandBlatt.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "model/carriers/TraegerFlaeche.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/lists/BlattListenBase.h"
#include "sheets/ogl/Blatt3DHolz.h"
#include "sheets/ogl/BlattHolzedit.h"

#include <memory>

class CDlgCadObjects;

#define TAM_SHEET_KIND(name, base)                                                                           \
    class name : public base                                                                                 \
    {                                                                                                        \
        DECLARE_DYNCREATE(name)                                                                              \
    };

// A sheet whose first area shows a drawing of its own over the whole page.
class CBlattMitZeichnung : public CArbeitsBlatt
{
    DECLARE_DYNAMIC(CBlattMitZeichnung)
public:
    explicit CBlattMitZeichnung(CArbeitsZeichnung* pZeichnung);
    ~CBlattMitZeichnung() override;
    CArbeitsZeichnung* GetZeichnung() const { return m_pZeichnung; }

private:
    CRefPointer<CArbeitsZeichnung> m_pZeichnung;
};

// The architecture sheet: the architectural ground plan in its first area. Its tool "Insert
// symbols" opens the insert dialog of the CAD symbols, which the sheet owns while it is open: the
// dialog's "Load" has the sheet place the loaded symbol with the CAD work tool, the dialog's controls
// locked meanwhile, and its "Close" has the sheet destroy it.
class CBlattArchitektur : public CBlattMitZeichnung
{
    DECLARE_DYNCREATE(CBlattArchitektur)
public:
    CBlattArchitektur();
    ~CBlattArchitektur() override;

    // The open insert dialog, or null.
    CDlgCadObjects* GetSymbolDialog() const { return m_pSymbole.get(); }
    // The placing of a loaded symbol ended, placed or cancelled: the dialog's controls are free again.
    void SymbolPlatziert();

protected:
    void OnSymbole();
    void OnSymbolPlatzieren();
    void OnSymbolSchliessen();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<CDlgCadObjects> m_pSymbole;
};

// The wall view: wall planes, construction drawings, joist and floor plans.
class CBlattWandAnsicht : public CArbeitsBlatt
{
    DECLARE_DYNCREATE(CBlattWandAnsicht)
public:
    bool IsKonstruktion() const { return m_bKonstruktion; }
    void SetKonstruktion(bool bKonstruktion) { m_bKonstruktion = bKonstruktion; }
    int GetWandAnsichtZustand() const { return m_nZustand; }
    void SetWandAnsichtZustand(int nZustand) { m_nZustand = nZustand; }

private:
    bool m_bKonstruktion = false;
    int m_nZustand = 0;
};

// The section sheet: a dot grid on its page where its area asks for one.
class CBlattSchnitt : public CArbeitsBlatt
{
    DECLARE_DYNCREATE(CBlattSchnitt)
public:
    int GetBlattArt() const override { return kBlattArtSchnitt; }
};

TAM_SHEET_KIND(CBlattBoden, CArbeitsBlatt)
TAM_SHEET_KIND(CBlattZusatzschicht, CArbeitsBlatt)
TAM_SHEET_KIND(CStatikBlatt, CArbeitsBlatt)
TAM_SHEET_KIND(CBlattSchwelle, CArbeitsBlatt)
TAM_SHEET_KIND(CBlattPfosten, CArbeitsBlatt)
TAM_SHEET_KIND(CBlattStrebe, CArbeitsBlatt)
TAM_SHEET_KIND(CBlattRiegel, CArbeitsBlatt)
TAM_SHEET_KIND(CBlattBand, CArbeitsBlatt)
TAM_SHEET_KIND(CBlattBalken, CArbeitsBlatt)
TAM_SHEET_KIND(CBlattRandBalken, CArbeitsBlatt)
TAM_SHEET_KIND(CBlattStich, CArbeitsBlatt)
TAM_SHEET_KIND(CBlattUnterzug, CArbeitsBlatt)
TAM_SHEET_KIND(CBlattBinder, CArbeitsBlatt)

TAM_SHEET_KIND(CBlattLastliste, CBlattListenBase)
TAM_SHEET_KIND(CWindlastListe, CBlattListenBase)

#undef TAM_SHEET_KIND
