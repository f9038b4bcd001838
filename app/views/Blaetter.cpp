/*
 * Gives the sheet classes their runtime class information and ties the lifetime of a drawing to
 * the sheet that shows it.
 */
#include "app/views/Blaetter.h"

// Without dynamic creation, because the class has no default constructor; the classes below can be
// created from their runtime class.
IMPLEMENT_DYNAMIC(CBlattMitZeichnung, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattWandAnsicht, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattArchitektur, CBlattMitZeichnung)
IMPLEMENT_DYNCREATE(CBlattBoden, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattZusatzschicht, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CStatikBlatt, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattSchnitt, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattSchwelle, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattPfosten, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattStrebe, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattRiegel, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattBand, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattBalken, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattRandBalken, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattStich, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattUnterzug, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattBinder, CArbeitsBlatt)
IMPLEMENT_DYNCREATE(CBlattLastliste, CBlattListenBase)
IMPLEMENT_DYNCREATE(CWindlastListe, CBlattListenBase)

CBlattMitZeichnung::CBlattMitZeichnung(CArbeitsZeichnung* pZeichnung) : m_pZeichnung(pZeichnung)
{
    ZeigeNurZeichnung(0, m_pZeichnung);
}

// Members are destroyed before the base class, so the areas have to be removed in this body, while
// m_pZeichnung still holds the drawing.
CBlattMitZeichnung::~CBlattMitZeichnung()
{
    // The areas point at the drawing; they go first.
    RemoveAlleBereiche();
}
