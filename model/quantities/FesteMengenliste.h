// The fixed quantity list: about thirty lines made of the totals of the take-off's compute pass
// (timber, impregnation, joinery, the bonuses, planing, heads, eaves, bolts, anchors, straps, nails,
// joist hangers), for the quantity list sheet and the HWS export. Each item is a language text of
// its shown name, a line feed and its HWS part ("Timber\n01;L;Timber"). A line is, in text form,
// name, tab, number, tab, unit; in HWS form its record number (the line's place in the array, two
// digits at least), the HWS part with the search marker "?", the number and the unit, nine fields.
// Quantities are converted from metres into the input format's unit and written with the decimals
// of their kind and a decimal comma; counts as integers after one blank.
#pragma once

#include "platform/base/StringArray.h"

#include <vector>

class CMEEintragArray;
class CMassenEinstellungen;
struct SMassenSummen;

class CFesteMengenliste
{
public:
    // The lines are appended to zeilen, in HWS form with bHWS.
    CFesteMengenliste(CStringArray& zeilen, bool bHWS, int nEingabeformat);

    // A length (nArt 1), area (2) or volume (3) in metres.
    void Menge(UINT nId, double dWert, int nArt);
    void Anzahl(UINT nId, int nAnzahl);
    // The bolts of one length: without a length the item of bolts without measure, else the item
    // whose texts take the length in metres.
    void Bolzen(int nAnzahl, double dLaenge);
    // The straps of one cross-section: their summed length, the texts taking width and thickness in
    // whole millimetres.
    void Rispenband(double dLaenge, double dBreite, double dDicke);

    // The unit text ids of the fixed list by input format: length, area, volume.
    static UINT EinheitId(int nEingabeformat, int nArt);

private:
    // The item's line: its name and HWS part with their conversions taking the numbers given.
    void Zeile(UINT nId, const CString& zahl, UINT nEinheitId, const std::vector<double>& werte = {});
    CString Zahl(double dWert, int nArt) const;

    CStringArray& m_Zeilen;
    bool m_bHWS;
    int m_nEingabeformat;
};

// The whole list of the totals, the strap lines and the quantity options, in its order.
void SchreibeFesteMengenliste(const SMassenSummen& summen, const CMEEintragArray& rispenbaender,
                              const CMassenEinstellungen& optionen, bool bHWS, int nEingabeformat,
                              CStringArray& zeilen);
