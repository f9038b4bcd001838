// What the members, machinings, positions and the building computation ask of the cascade removal
// (model/removal/Loeschen.h) when one of their own goes: a replaced machining, a member's pieces, a
// position that lost its place, and the divisions, openings, dormers, framing layers and contents
// that the computation gives up. The removal installs it as the model is loaded, so that it is in
// force wherever the model is; the plain one removes nothing.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CAuswechslung;
class CBaseBearbeitung;
class CBasePosition;
class CFachwerkLage;
class CGaupe;
class CHolz;
class CStrebenBock;
class CTeilung;

class CLoeschDienste : public CInstallierbar<CLoeschDienste>
{
public:
    virtual ~CLoeschDienste() = default;

    // The position with its members and dependants.
    virtual void LoeschePosition(CBasePosition* pPosition) { (void)pPosition; }
    // The dependants of the member; the caller removes the member itself.
    virtual void LoescheHolz(CHolz* pHolz) { (void)pHolz; }
    // The strut trestle with what rests on it.
    virtual void LoescheStrebenBock(CStrebenBock* pBock) { (void)pBock; }
    // The machining and the machinings that depend on it; while the computation is off it stays in
    // the store unless bImmer.
    virtual void LoescheBearbeitung(CBaseBearbeitung* pBearbeitung, BOOL bImmer = FALSE)
    {
        (void)pBearbeitung, (void)bImmer;
    }
    // The division with its positions.
    virtual void LoescheTeilung(CTeilung* pTeilung) { (void)pTeilung; }
    // The opening with its positions.
    virtual void LoescheAuswechslung(CAuswechslung* pAuswechslung) { (void)pAuswechslung; }
    // The dependants of the dormer; the caller removes the dormer.
    virtual void LoescheGaupe(CGaupe* pGaupe) { (void)pGaupe; }
    // The framing layer with its positions.
    virtual void LoescheFachwerkLage(CFachwerkLage* pLage) { (void)pLage; }
    // Every dependent object of the project, as its contents are discarded.
    virtual void LoescheAlles() {}
};
