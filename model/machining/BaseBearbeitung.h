// CBaseBearbeitung: a machining that changes members' bodies. This is the least that machining
// numbering and the members read of it: its creation number and the member end whose head body it
// keeps; the machining subsystem fills it in.
#pragma once

#include "values/target/DialogTarget.h"

class CGraphObjArray;
class CHolz;
class CHolzMultiPlane;

class CBaseBearbeitung : public CDialogTarget
{
    DECLARE_SERIAL(CBaseBearbeitung)
public:
    // Takes the next creation number.
    CBaseBearbeitung();

    // The program-wide count of machinings made before this one, plus 1.
    int GetNummer() const { return m_nNummer; }
    // The member end the machining works at: -1 the start, 1 the end, 0 neither.
    virtual int GetKopfSeite() const { return 0; }
    // The head body the machining puts at that end.
    virtual void SetKopfKoerper(CHolzMultiPlane* /*pKoerper*/) {}
    // Appends the bodies of the sheet-metal parts the machining sets (anchors, hangers, post
    // bases), which the member draws with its own; none for the others.
    virtual void SammleBlechKoerper(CGraphObjArray& /*ziel*/) const {}
    // A message of a member it works on (1: the member goes); whether the machining changed the
    // member's machining list. The machinings that keep links to their members answer it.
    virtual BOOL Nachricht(int /*nNachricht*/, CHolz* /*pHolz*/) { return FALSE; }

private:
    int m_nNummer;
};
DECLARE_RUNTIME_CLASS_OF(CBaseBearbeitung)
