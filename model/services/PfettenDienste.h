// What the purlin pattern (model/positions/Pfette.h) asks of the roof-plane definitions, the dormers
// and the tie-beam divisions, which lie above it: whether a house side defines a constructed roof
// plane, which definition's abutment purlin a position is, whether a dormer lets its purlins' ends
// follow the end rules, and what a tie-beam layer leaves out for purlins. The building computation
// installs it as the model's library is loaded (model/computation/PfettenDienste.cpp); the plain one
// knows no definition, keeps every dormer's purlin ends and knows no tie-beam layer.
#pragma once

#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CBasePosition;
class CGaupe;
class CObject;
class CWand;
class CZangenTeilung;

class CPfettenDienste : public CInstallierbar<CPfettenDienste>
{
public:
    virtual ~CPfettenDienste() = default;

    // Whether the object is the definition of a constructed roof plane.
    virtual BOOL IstKonstruktionsDefinition(const CObject* pObjekt) const
    {
        (void)pObjekt;
        return FALSE;
    }
    // The object as the constructed roof plane's definition whose purlin is an abutting one (its
    // purlin type 3) at the position; null for any other object.
    virtual CWand* GetAnlaufDefinition(CObject* pObjekt, const CBasePosition& position) const
    {
        (void)pObjekt, (void)position;
        return nullptr;
    }
    // Whether the purlins on a plane of the dormer with the identity object follow the end rules:
    // the object is the constructed definition of the dormer's side 2 or 4 and the dormer's kind
    // lets them (CGaupe::ErlaubtPfettenAnpassung).
    virtual BOOL ErlaubtPfettenAnpassung(const CGaupe& gaupe, const CObject* pKennungsObjekt) const
    {
        (void)gaupe, (void)pKennungsObjekt;
        return FALSE;
    }
    // Whether the tie-beam division cuts its ties at the purlins, so that its layer leaves out their
    // faces (its value 40289).
    virtual BOOL SchneidetAnPfetten(const CZangenTeilung& teilung) const
    {
        (void)teilung;
        return FALSE;
    }
    // The thickness of the division's member pattern, the layer's depth below its reference point;
    // the null-pointer failure without a pattern.
    virtual double GetMusterStaerke(const CZangenTeilung& teilung) const
    {
        (void)teilung;
        ThrowNullPointer();
    }
};
