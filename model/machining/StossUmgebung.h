// CStossUmgebung: what a butt joint's dialog needs of the active sheet while it is open: the active
// area's reference point, which the user may pick anew while the dialog stays open (the area's
// reference-point mode), the marker lines of the joint centres drawn over the area, and the end of
// every tool of the sheet when the dialog is cancelled. The member-editing sheet installs it; the
// plain one answers as a program without sheets.
#pragma once

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Punkt.h"
#include "platform/base/Types.h"

class CStossUmgebung : public CInstallierbar<CStossUmgebung>
{
public:
    virtual ~CStossUmgebung() = default;

    // Whether a sheet with an active area is active.
    virtual BOOL HatAktivenBereich() const { return FALSE; }
    // Sets or clears the active area's reference-point mode, in which the user picks its point.
    virtual void SetBezugspunktModus(BOOL bEin) { (void)bEin; }
    // The active area's reference point (shared, so that a later pick moves it); null without one.
    virtual CRefPointer<CObjPunkt> GetBezugsPunkt() const { return nullptr; }
    virtual void SetBezugsPunkt(CObjPunkt* pPunkt) { (void)pPunkt; }
    // The first axis of the active area's view.
    virtual CPunkt GetErsteAchse() const { return CPunkt(1.0, 0.0, 0.0); }
    // The temporary edges drawn over the active area: all removed, one added.
    virtual void LoescheHilfsKanten() {}
    virtual void AddHilfsKante(WORD wStift, WORD wLayer, const CPunkt& a, const CPunkt& b)
    {
        (void)wStift, (void)wLayer, (void)a, (void)b;
    }
    // Every tool of the active sheet ends.
    virtual void BeendeAlleWerkzeuge() {}
};
