// The quantity entries of walls: timber-frame walls ("TF") and traditional framing ("Trad.TF"), each
// as external, inner and dormer walls. Which walls an entry measures is its m_Bereich, through the
// one wall selection of WandAuswahl.h; the kinds measure areas and layers, framing timber, sole
// plates, openings, fixings, accessories of external walls, windows, doors and infills.
#pragma once

#include "model/quantities/MEXListe.h"
#include "model/quantities/MengenQuellen.h"

// The construction layer's area: massive layers with m_Variante 7, the others otherwise; for
// traditional dormer walls (m_Bereich 6) the walls of the dormers without framing, windows above
// the deduction limit deducted.
class CMEXKonstruktion : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// The insulation layers of the walls, one line per material.
class CMEXWandDaemmung : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};

// The outer layers: plates by material (m_Variante 1), vertical (2) or horizontal (3) lathing, the
// outermost layer (4).
class CMEXBeplankung : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};

// The framing timber of the walls, by grade with m_Aufteilung 11.
class CMEXHRBHolz : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};

// The levelling plates of the lowest framed storey: their summed length.
class CMEXSchwellenkranz : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// The openings of the walls above the deduction limit.
class CMEXWandLoecher : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// Tie rods: two per external wall of the lowest framed storey, and one at each lower corner of a
// door or wall opening, corners shared by neighbouring openings counted once.
class CMEXZugverankerung : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// Sole-plate anchors of the levelling plates of the lowest framed storey, by the anchor spacing.
class CMEXSchwellenverankerung : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// The summed length of one accessory kind along its carrier plane (zinc flashing: its sloped faces
// only).
class CMEXAWProfil : public CMEXNachWert<WandZubehoer>
{
public:
    void Berechne() override;

protected:
    using CMEXNachWert::CMEXNachWert;
};

using CMEXAWZinkabkantung = CMEXArt<CMEXAWProfil, WandZubehoer::Zinkabkantung>;
using CMEXAWLueftungsprofil = CMEXArt<CMEXAWProfil, WandZubehoer::Lueftungsprofil>;
using CMEXAWSockeltrogprofil = CMEXArt<CMEXAWProfil, WandZubehoer::Sockeltrogprofil>;

// The fresh-air vents of the project.
class CMEXAWZuluftventil : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};

// Windows by size ("%ld * %ld" of width and height in centimetres): of the selected walls
// (m_Variante 2), or the roof windows and the windows of walls marked as such (m_Variante 1).
class CMEXFenster : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};

// The key of a window or door of that width and height: "%ld * %ld" of both in centimetres, each
// rounded to hundredths of a centimetre and then cut to whole centimetres (0.99999 m gives 100).
CString FensterSchluessel(double dBreite, double dHoehe);

// The doors of the selected walls by size, keyed as the windows are.
class CMEXTueren : public CMEXListe
{
public:
    using CMEXListe::CMEXListe;
    void Berechne() override;
};

// The infill area of framed walls: the construction area less the members' faces and the openings.
class CMEXGefache : public CMEXEintrag
{
public:
    using CMEXEintrag::CMEXEintrag;
    void Berechne() override;
};
