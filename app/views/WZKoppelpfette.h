// The face picks of the coupled purlins, which the lap-purlin sheet starts from its menu "&Lap
// Jointed Purlin". CWZ_Koppelpfette_FlaechenWahl offers the outer faces of the coupled-purlin
// layers of the active storey's roof planes; the picked faces' divisions open one dialog together,
// on the first of them (CKoppelpfetteTeilung::ZeigeDialog). CWZ_Koppelpfette_loeschen_FlaechenWahl
// offers the faces whose division has purlins and takes the purlins of the picked ones away; the
// divisions stay, with width 0.
#pragma once

#include "model/layers/SchichtTraegerFlaeche.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CArbeitsBlatt;

class CWZ_Koppelpfette_FlaechenWahl : public CWZFlaechenAuswahl<CSchichtTraegerFlaeche>, public CWZCallback
{
public:
    // The outer faces of the coupled-purlin layer of every roof plane of the active storey, its
    // dormers' planes included, on the sheet's active area.
    explicit CWZ_Koppelpfette_FlaechenWahl(CArbeitsBlatt& blatt);
    // The picked faces become the sheet's selection; their divisions, found or made, open the
    // dialog on the first picked. Nothing without a pick.
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CArbeitsBlatt& m_Blatt;
};

class CWZ_Koppelpfette_loeschen_FlaechenWahl : public CWZFlaechenAuswahl<CSchichtTraegerFlaeche>,
                                               public CWZCallback
{
public:
    // The carrier faces of the stored coupled-purlin divisions that have purlins.
    explicit CWZ_Koppelpfette_loeschen_FlaechenWahl(CArbeitsBlatt& blatt);
    // The picked faces' divisions lay no purlins any more; the building is computed and the sheet
    // built anew.
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CArbeitsBlatt& m_Blatt;
};

// The sheet's commands "For selected roof planes" and "Delete l.j.purlins": the tool starts on the
// sheet with its prompt "Lap Jointed Purlin"; whether it started.
bool StarteKoppelpfettenFlaechenWahl(CArbeitsBlatt& blatt);
bool StarteKoppelpfettenLoeschWahl(CArbeitsBlatt& blatt);
