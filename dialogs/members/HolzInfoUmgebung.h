// CHolzInfoUmgebung: what the member and opening information dialogs need of the active sheet: the
// collision check of a member against the members its drawing shows, the end of its selection
// sets, its redraw, the refresh of its 3D pictures, whether its drawing is the 3D member-machining
// one and the preview of a machining's pick body there. The sheets install their own; the plain one
// knows no sheet: no collisions, nothing to clear or preview, redraws through the dialog frame.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CHolz;
class CHolzMultiPlane;

class CHolzInfoUmgebung : public CInstallierbar<CHolzInfoUmgebung>
{
public:
    // The hints of a sheet update: rebuild, and repaint.
    static constexpr LPARAM kHinweisNeuAufbau = 7;
    static constexpr LPARAM kHinweisNeuZeichnen = 10;

    virtual ~CHolzInfoUmgebung() = default;

    // Checks the member against the other members of the active sheet's drawing, shows the
    // collision bodies there and answers their number; 0 without an active drawing.
    virtual int ZeigeKollisionen(CHolz& holz);
    // Every selection set of the active sheet goes.
    virtual void EntferneAuswahl() {}
    // The active sheet is updated with the hint.
    virtual void AktualisiereBlatt(LPARAM lHinweis);
    // A dialog is done with the sheet: its selection sets go and it is rebuilt.
    void BeendeAuswahl();
    // The active drawing's OpenGL pictures are made again and the sheet takes the keyboard focus;
    // answers whether there was an active drawing.
    virtual bool Neuzeichnen3D() { return false; }
    // Whether the active drawing is the 3D member-machining drawing.
    virtual bool IstBearbeitungsZeichnung() const { return false; }
    // Adds the body to the active drawing (a preview, the caller made it for the drawing).
    virtual void ZeigeKoerper(CHolzMultiPlane& koerper) { (void)koerper; }
};
