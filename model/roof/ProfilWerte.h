// What the profile sketch, its legend and its dimensions read of the profile input of a house side:
// the section values with their states, the two values of the owning roof plane the sketch needs,
// the side's number and the lathing. A copy, so that drawing never touches the model and tests
// can draw any profile.
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Types.h"

#include <cmath>
#include <optional>

class CBasisWert;
class CKonstruktionsDachflaechenDialogTyp;

// One value of the section: its number (radians for the pitch, metres else) and its state.
struct SProfilWert
{
    double m_dWert = 0.0;
    LONG m_nStatus = 0;

    // Typed by the user or derived by the program.
    bool IstGesetzt() const { return m_nStatus == 1 || m_nStatus == 2; }
    bool IstEingegeben() const { return m_nStatus == 1; }
    // The number when the value is set, else 0: an unset value counts as nothing.
    double Zahl() const { return IstGesetzt() ? m_dWert : 0.0; }
    static SProfilWert Von(const CBasisWert& wert, double dWert);
};

// The lathing of the profile: the distances along the slope of the first lath from the ridge and
// of the last from the eaves, the offset shown vertically as value / cos of the pitch, the lath's
// height and width, the computed spacing and the number of laths.
struct SProfilLattung
{
    SProfilWert m_FirstAbstand;
    SProfilWert m_TraufAbstand;
    SProfilWert m_Versatz;
    SProfilWert m_Hoehe;
    SProfilWert m_Breite;
    double m_dAbstand = 0.0;
    int m_nAnzahl = 0;
};

struct SProfilWerte
{
    // 0 purlin roof with overhang, 1 purlin roof with eaves 0, 2 rafter roof with overhang,
    // 3 rafter roof without overhang; anything else draws no sketch.
    int m_nDachart = -1;
    SProfilWert m_Neigung;           // α, item 40030
    SProfilWert m_Firstmass;         // GF, 40112: wall plane to ridge, horizontal
    SProfilWert m_Firsthoehe;        // FH, 40113
    SProfilWert m_Ueberstand;        // UE, 40006
    SProfilWert m_Traufhoehe;        // HUE, 40004
    SProfilWert m_MauerhoeheSparren; // MSP, 40063: rafter top at the wall plane
    SProfilWert m_PfetteHoehe;       // H1, 40032
    SProfilWert m_PfetteAbstand;     // G1, 40031
    SProfilWert m_Obholz;            // DTH, 40035: square to the rafter
    SProfilWert m_ObholzSenkrecht;   // ATH, 40114
    SProfilWert m_Pfettenbreite;     // PFB, 40033
    SProfilWert m_Pfettenstaerke;    // PFS, 40034
    SProfilWert m_Sparrenstaerke;    // SS, 40055
    SProfilWert m_DeckenAbstand;     // AD, 40115: rafter underside to ceiling
    SProfilWert m_Wandbreite;        // MBR, 40010
    SProfilWert m_SchwelleOben;      // HT, 40039
    SProfilWert m_MassSchwelle;      // MT, 40041
    SProfilWert m_SchwelleAussen;    // HS, 40064
    SProfilWert m_Auflagerbreite;    // ABK, 40065
    SProfilWert m_HoeheInnen;        // HI, 40119
    SProfilWert m_Schwellenzugabe;   // V69, 40069: added to the transom width along the slope
    // X, the owner's 40066: the transom's outer edge from the wall plane, horizontal.
    double m_dSchwellenVersatz = 0.0;
    // O67, the owner's 40067: the transom's bottom, drawn only when entered.
    SProfilWert m_SchwellenFuss;
    // The side's running number in its storey; 0 when it belongs to none.
    int m_nSeitenNummer = 0;
    std::optional<SProfilLattung> m_Lattung;
};

// The point of the section at y from the wall plane and height z.
inline CPunkt ProfilPunkt(double y, double z)
{
    return CPunkt(0.0, y, z);
}

// A pitch whose sine or cosine vanishes puts points at infinity: the sketch and the dimensions
// leave them out.
inline bool IstEndlich(const CPunkt& p)
{
    return std::isfinite(p.y) && std::isfinite(p.z);
}

// The values of the profile input, the owner's read through its main-plane link (zero without
// one). The lathing is left empty: its holder adds it.
SProfilWerte LiesProfilWerte(const CKonstruktionsDachflaechenDialogTyp& profil);
