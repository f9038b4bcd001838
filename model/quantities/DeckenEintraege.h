// The quantity entries of ceilings and floors: the ceiling area (per storey with m_Aufteilung 13),
// the floor plates, the ceiling insulation by material and the ceiling timber. The bearers are
// measured with the timber entries (CMEXUnterzuege).
#pragma once

#include "model/quantities/MEXListe.h"

// The net areas of the joist-layer carrier planes.
class CMEXDecke : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};

// The floor plates: the summed areas of their plates.
class CMEXDeckenplatten : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// The insulation layers of the storeys' floor layers, one line per material.
class CMEXBodenDaemmung : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};

// The ceiling timber, not steel: summed length and volume of the same members.
class CMEXDeckenhoelzer : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};
