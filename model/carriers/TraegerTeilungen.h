// CTraegerTeilungen: the divisions lying on a carrier plane, which the plane answers for
// (CTraegerFlaeche::GetTeilung and the like) or may be filed under (GetGeschoss), and the rafter
// divisions of an identity's planes, which the cleats are laid by (CKnagge::GetKnaggenTeilung),
// while the divisions are laid out by the building computation above the carrier planes. The computation
// installs its search of the project store as its library is loaded; the plain one knows no
// division.
#pragma once

#include "core/FeldPtr.h"
#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CBalkenTeilung;
class CKennungsObject;
class CKnaggenTeilung;
class CObject;
class CTeilung;
class CTraegerFlaeche;
class CZangenTeilung;

class CTraegerTeilungen : public CInstallierbar<CTraegerTeilungen>
{
public:
    virtual ~CTraegerTeilungen() = default;

    // The first division of the kind whose own plane the plane is, or null.
    virtual CTeilung* GetTeilung(const CTraegerFlaeche& flaeche) const
    {
        (void)flaeche;
        return nullptr;
    }
    virtual CZangenTeilung* GetZangenTeilung(const CTraegerFlaeche& flaeche) const
    {
        (void)flaeche;
        return nullptr;
    }
    virtual CBalkenTeilung* GetBalkenTeilung(const CTraegerFlaeche& flaeche) const
    {
        (void)flaeche;
        return nullptr;
    }
    // Whether the identity object is a tie-beam division.
    virtual BOOL IstZangenTeilung(const CKennungsObject& objekt) const
    {
        (void)objekt;
        return FALSE;
    }
    // The tie-beam division's reference plane, or null.
    virtual CTraegerFlaeche* GetBezugsFlaeche(const CZangenTeilung& teilung) const
    {
        (void)teilung;
        return nullptr;
    }
    // Appends to the list, once each, the plain rafter divisions whose carrier plane has the identity
    // object.
    virtual void SammleSparrenTeilungen(Feld_Ptr<CTeilung>& teilungen, const CKennungsObject* pKennung) const
    {
        (void)teilungen, (void)pKennung;
    }
    // The first cleat division whose reference plane the plane is, with pBezug its second
    // reference when one is given; null without.
    virtual CKnaggenTeilung* FindeKnaggenTeilung(const CTraegerFlaeche& flaeche, const CObject* pBezug) const
    {
        (void)flaeche, (void)pBezug;
        return nullptr;
    }
};
