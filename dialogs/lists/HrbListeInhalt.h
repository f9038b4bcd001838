// The bodies of the timber-frame material list: the floors' and the walls' blocks by the choices of
// their page, and the list file with its header around either body.
#pragma once

#include "core/RefObjectArray.h"
#include "platform/base/String.h"

#include <functional>
#include <vector>

class CBauvorhaben;
class CBoden;
class CGeschoss;
class CHrbListText;
class CHrbUeberschrift;
class CWand;

// What the pages list: the project, the chosen storeys or the chosen floors or walls.
enum class EHrbUmfang
{
    Projekt,
    Geschosse,
    Auswahl
};

// The floor choices of the floor page.
struct SHrbBodenWahl
{
    EHrbUmfang umfang = EHrbUmfang::Projekt;
    // Floors of either kind, or massive ceilings only, or joist floors only.
    bool bMassiv = true;
    bool bHolz = true;
    bool bLaufendeMeter = false;
    bool bAlleHoelzer = true;
    bool bBalken = false;
    bool bRandbalken = false;
    bool bStiche = false;
    // The chosen entries of the list box: storeys or floors.
    std::vector<CGeschoss*> geschosse;
    std::vector<CBoden*> boeden;
};

// The wall choices of the wall page.
struct SHrbWandWahl
{
    EHrbUmfang umfang = EHrbUmfang::Projekt;
    // Inner walls, house sides, or both.
    bool bInnenwaende = true;
    bool bHausseiten = true;
    bool bLaufendeMeter = false;
    bool bAlleHoelzer = true;
    bool bPfosten = false;
    bool bErsteSchwelle = false;
    bool bSchwellenRaehm = false;
    bool bInstEbene = false;
    bool bLattung = false;
    bool bBohlen = false;
    bool bFassade = false;
    bool bSchalung = false;
    bool bPlatten = false;
    bool bDaemmung = false;
    std::vector<CGeschoss*> geschosse;
    std::vector<CWand*> waende;
};

// The floors of a storey or the project that the floor choice takes: joist floors and massive
// ceilings, one kind of them, never ceiling openings.
int HrbBoedenDesGeschosses(const CGeschoss& geschoss, bool bMassiv, bool bHolz,
                           CRefObjectArray<CBoden>& boeden);
// The walls of a storey or the project that the wall choice takes.
int HrbWaendeDesGeschosses(const CGeschoss& geschoss, bool bInnenwaende, bool bHausseiten,
                           CRefObjectArray<CWand>& waende);

// The floor body: per floor its heading (none for chosen floors), then its joists, trimmers,
// filling timber, edge joists and tail beams as they lie on the floor's carrier planes.
void SchreibeBodenInhalt(CHrbListText& datei, const CBauvorhaben& projekt, const SHrbBodenWahl& wahl);
void SchreibeBoden(CHrbListText& datei, const CBoden& boden, CHrbUeberschrift& ueberschrift,
                   const SHrbBodenWahl& wahl);

// The wall body: per wall its heading and blocks, the walls of a project or storey ordered by their
// storey's lower wall height, then by number.
void SchreibeWandInhalt(CHrbListText& datei, const CBauvorhaben& projekt, const SHrbWandWahl& wahl);
// Consumes the array. Raises the language text IDS_HRBLISTE_KEINE_WANDHOEHEN for a wall whose storey
// is missing or has no wall heights.
void SchreibeWaende(CHrbListText& datei, CRefObjectArray<CWand>& waende, const SHrbWandWahl& wahl);
void SchreibeWand(CHrbListText& datei, CWand& wand, CHrbUeberschrift& ueberschrift, const SHrbWandWahl& wahl);

// The whole list: the file's own path centred on its first line, the title with the scope's text, a
// rule, then the body.
void SchreibeListe(CHrbListText& datei, const CString& strPfad, const CString& strUmfang,
                   const std::function<void(CHrbListText&)>& schreibeInhalt);
