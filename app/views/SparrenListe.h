// The rafter list's content: which members it lists, what it reads of each, and its lines. The
// rafters are the members of kind "Rafters" that are no metal parts, have a body and stand at a
// position of a division that lies on one of the chosen carrier planes (a plane of the same number), ordered
// by their plane's number and then by their position along the division. Each row gives, in the input unit:
// the designation; m = p − b/2, the rafter's left side measured from the division's reference point; the
// distance to the left neighbour d = m − m(previous), or the clear interim measure d − b(previous), both
// counted from 0 at each plane's first rafter; the start e above the eaves, in slope; the length
// on the surface; then per end (bottom, top) the setting-out value of the list's mode with the
// machine angle, and the side value. A row whose cross-section differs from the row before is
// preceded by a group row "b / h".
#pragma once

#include "core/RefObjectArray.h"
#include "model/members/Holz.h"
#include "platform/base/String.h"

#include <array>
#include <vector>

class CTraegerFlaeche;

namespace sparrenliste
{
// The modes of the cut columns (the "Jack Rafter cut" setting): setting-out in slope, angles,
// setting-out horizontal or vertical.
enum Modus
{
    kInDerSchraege = 0,
    kWinkel = 1,
    kWaagerechtLotrecht = 2
};

// What the settings choose: the cut columns' mode, the interim measure in place of the distance,
// and the input format for the units row.
struct SArt
{
    int nModus = kInDerSchraege;
    bool bZwischenmass = false;
    int nEingabeformat = 0;
};
// The program's settings.
SArt ArtAusEinstellungen();

// One end's cut as the member's head-cut queries give it; CHolz::kNichtGefunden where there is no
// value.
struct SSchnitt
{
    // The setting-out value of each mode: the run in slope, the angle in degrees, the run
    // horizontal or vertical.
    std::array<double, 3> anriss{CHolz::kNichtGefunden, CHolz::kNichtGefunden, CHolz::kNichtGefunden};
    // The third value is a vertical measure.
    bool bLotrecht = false;
    double dMaschinenWinkel = 0.0; // degrees
    double dSeite = CHolz::kNichtGefunden;
};

struct SSparren
{
    int nEbene = 0;
    CString strName;
    double dPosition = 0.0; // along the division
    double dBreite = 0.0;
    double dHoehe = 0.0;
    double dTraufe = CHolz::kNichtGefunden; // the start above the eaves
    double dLaenge = 0.0;
    SSchnitt unten;
    SSchnitt oben;
};

// The four header rows.
std::vector<CString> Kopfzeilen(const SArt& art);
// The rafter rows, each group row before the first rafter of its cross-section.
std::vector<CString> Zeilen(const std::vector<SSparren>& sparren, const SArt& art);
// The three cells of one end: setting-out and machine angle ("*" "*" without a value, "-" "-"
// without a setting-out), then the side value, as an angle atan(h / side) in the angle mode.
CString SchnittZellen(const SSchnitt& schnitt, double dHoehe, const SArt& art);

// Appends the listed rafters on the chosen planes in the list's order; what was appended stays
// when reading a member fails.
void Sammle(const CRefObjectArray<CTraegerFlaeche>& ebenen, std::vector<SSparren>& sparren);
// The carrier planes of the building whose division holds members.
CRefObjectArray<CTraegerFlaeche> EbenenMitHoelzern();
} // namespace sparrenliste
