// The wall and floor timber list's records and rows. A record is one row: a member with its
// section, length and end-cut angles, or a plate with its sizes. Records are ordered by an exchange
// sort (each later entry whose key lies strictly before the entry at k is swapped with it), so
// that entries of equal keys keep the order this procedure gives the collected order. Numbers are
// written with leading zeros to a width (members and plates 3, walls 2), lengths in the input
// format's unit with its decimals, angles in degrees, "**.**" for none.
#pragma once

#include "model/walls/ListenPlatten.h"
#include "platform/base/StringArray.h"

#include <utility>
#include <vector>

class CHolz;

// One row of the list; m_pHolz null for a plate.
struct CHLDatenSatz
{
    const CHolz* m_pHolz = nullptr;
    int m_nNummer = 0;
    int m_nAnzahl = 1;
    double m_dBreite = 0.0;
    double m_dHoehe = 0.0; // a member's height, a plate's thickness
    double m_dLaenge = 0.0;
    double m_dPlattenHoehe = 0.0;
    double m_dWinkelUnten = 0.0; // radians
    double m_dWinkelOben = 0.0;
    // The member has no frame to measure it in: it is listed with its mark, not measured, and
    // never summed with another.
    bool m_bOhneRahmen = false;
};

namespace wandhoelzer
{
// The list's exchange sort: for each k, each later entry that vor puts strictly before the entry at
// k is swapped with it.
template <class T, class Vor> void Tauschsortierung(std::vector<T>& eintraege, Vor vor)
{
    for (std::size_t k = 0; k + 1 < eintraege.size(); ++k)
        for (std::size_t j = k + 1; j < eintraege.size(); ++j)
            if (vor(eintraege[j], eintraege[k]))
                std::swap(eintraege[j], eintraege[k]);
}

// The number by IntToText without blanks, "0" put in front up to the width.
CString NummerText(int nNummer, int nBreite);
// A length in metres in the input format's unit with its decimals and a decimal comma.
CString LaengenText(double dMeter);

// The member's record: number, count 1, length, width and height as listed (exchanged for a
// turned member) and the end-cut angles; marked without frame when its axes are not there.
CHLDatenSatz HolzSatz(const CHolz& holz);
// The end-cut angle of the member's end face (kind 5 bottom, 6 top) in its frame (X, −Z, Y for a
// turned member): from the face's horizontal angle a as a − π (bottom) or π − a (top) when its
// normal has no z part there, its slope when it has no y part, else 0; 0 unless the end is one
// member face.
double EndWinkel(const CHolz& holz, int nFlaechenArt);
CHLDatenSatz PlattenSatz(const SListenPlatte& platte);

// Ascending by number, or descending by width.
void SortiereNachNummer(std::vector<CHLDatenSatz>& saetze);
void SortiereNachBreite(std::vector<CHLDatenSatz>& saetze);
// Each record whose number equals an earlier one's gives its count to the first such record and
// keeps 0; records without frame stay as they are.
void FasseZusammen(std::vector<CHLDatenSatz>& saetze);

CString HolzZeile(const CHLDatenSatz& satz);
CString PlattenZeile(const CHLDatenSatz& satz);
// The row " ", the column heads with the group title, the units row.
void SchreibeWandKopf(CStringArray& zeilen, const CString& titel);
// The row " ", the plate heads with the title, the row " ".
void SchreibePlattenKopf(CStringArray& zeilen, const CString& titel);

// One member kind of a group: the records ordered by number (and summed with bZusammenfassen);
// when there is one, the wall header when the title is not empty (the title is then emptied, so
// that it heads the group once), the kind's title row and a row for each record with a count.
void SchreibeArt(CStringArray& zeilen, CString& titel, UINT nArtTitel, std::vector<CHLDatenSatz> saetze,
                 bool bZusammenfassen);
// The plate rows of a group: the records (summed first with bZusammenfassen) ordered widest first;
// when there is one, before them the plate header with the title and the row "Plates" unless
// bKopfGeschrieben, which is then set.
void SchreibePlatten(CStringArray& zeilen, const CString& titel, bool& bKopfGeschrieben,
                     std::vector<CHLDatenSatz> saetze, bool bZusammenfassen);
} // namespace wandhoelzer
