// The machinings the member relations ask about, as far as they ask: whether a machining joins its
// members (a bolt connection or a connecting machining; the lap joint is Blatten.h) and the
// joist-to-wall joint with its wall. Their
// subsystems fill them in; until the machining base asks the two joining questions of every
// machining, a machining answers them through CVerbindungsFragen.
#pragma once

#include "core/RefPointer.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"

class CWand;

class CVerbindungsFragen
{
public:
    virtual ~CVerbindungsFragen() = default;
    virtual BOOL IstBolzenVerbindung() const { return FALSE; }
    virtual BOOL IstVerbindung() const { return FALSE; }
};
// The questions asked of any machining; FALSE for one that does not answer them.
BOOL IstBolzenVerbindung(const CBaseBearbeitung& bearbeitung);
BOOL IstVerbindung(const CBaseBearbeitung& bearbeitung);

// The joint of joists to a wall: it connects its members, and belongs to its wall. Its face kind
// (GetFlaechenArt) is the joist's end it lies at, 5 the start or 6 the end.
class CDeckenbalken_an_Wand : public CBaseBearbeitung, public CVerbindungsFragen
{
    DECLARE_DYNAMIC(CDeckenbalken_an_Wand)
public:
    ~CDeckenbalken_an_Wand() override;
    BOOL IstVerbindung() const override { return TRUE; }
    CWand* GetWand() const;
    void SetWand(CWand* pWand);

    // How far the joist reaches into the wall beyond its face.
    Double m_TiefeAuskaemmung;

private:
    CPtr<CWand> m_pWand;
};
DECLARE_RUNTIME_CLASS_OF(CDeckenbalken_an_Wand)
