// The blocks of the timber-frame material list: the text of the list file, the heading written once
// before the first output of a floor or wall, the member blocks grouped by cross-section (and, one
// member a line, by length), and the plate, insulation and boarding blocks of a wall's layers.
#pragma once

#include "core/RefObjectArray.h"
#include "platform/base/String.h"

#include <functional>

class CHolz;
class CSchichten;

// The list file's text as it grows: every line feed written becomes CR LF. Save puts it on the disk in
// one step, so that a failed write leaves the file that stood there before.
class CHrbListText
{
public:
    void Schreibe(const CString& text);
    const CString& GetText() const { return m_Text; }
    // Raises the file exception when the file cannot be written; the old file then stays.
    void Speichere(const CString& strPfad) const;

private:
    CString m_Text;
};

// The heading of one floor or wall: written before its first output, and not at all when nothing of
// it is listed.
class CHrbUeberschrift
{
public:
    explicit CHrbUeberschrift(CString text = CString()) : m_Text(std::move(text)) {}
    void SchreibeEinmal(CHrbListText& datei);

private:
    CString m_Text;
    bool m_bGeschrieben = false;
};

// Whether a member belongs to a block.
using HrbPasst = std::function<bool(const CHolz&)>;
// The block tests: the member's own kind, its pattern's sill kind, an edge sill's kind.
HrbPasst HrbVonArt(int nArt);
HrbPasst HrbSchwelleVonArt(int nSchwellenArt);
HrbPasst HrbKantenSchwelleVonArt(int nArt);

// Writes one block of the members that pass: its title (text nTitelId) and column header before
// the first group, then a line per group of equal width and height texts (and, one member a line,
// equal length texts) in the order of each group's first member, with its count or, in running
// metres, its total length. Members are taken from the copy, so the caller's array stays whole.
void SchreibeHoelzer(CHrbListText& datei, CRefObjectArray<CHolz> hoelzer, const HrbPasst& passt,
                     UINT nTitelId, CHrbUeberschrift& ueberschrift, bool bLaufendeMeter);
void SchreibeHoelzer(CHrbListText& datei, const CRefObjectArray<CHolz>& hoelzer, int nArt, UINT nTitelId,
                     CHrbUeberschrift& ueberschrift, bool bLaufendeMeter);
void SchreibeSchwellen(CHrbListText& datei, const CRefObjectArray<CHolz>& hoelzer, int nSchwellenArt,
                       UINT nTitelId, CHrbUeberschrift& ueberschrift, bool bLaufendeMeter);
void SchreibeKantenSchwellen(CHrbListText& datei, const CRefObjectArray<CHolz>& hoelzer, int nArt,
                             UINT nTitelId, CHrbUeberschrift& ueberschrift, bool bLaufendeMeter);

// The plates of the wall's plate layers: one member a line, a block per layer with its plates by
// size; in running metres one block with a line per layer and its plates' area.
void SchreibePlatten(CHrbListText& datei, CSchichten& schichten, CHrbUeberschrift& ueberschrift,
                     bool bLaufendeMeter);
// The net area of each insulation layer that is not negative; the area of each boarding layer.
void SchreibeDaemmung(CHrbListText& datei, CSchichten& schichten, CHrbUeberschrift& ueberschrift);
void SchreibeSchalung(CHrbListText& datei, CSchichten& schichten, CHrbUeberschrift& ueberschrift);
