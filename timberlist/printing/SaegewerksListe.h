// CSaegewerksListe: the printed saw-mill list: the bars a saw-mill list builds from the timber list
// (CSwListe::VerteileZeilen), per group of like bars its cross-section and classes, per bar its
// length, count and number, with timber information its pieces merged into lines, the timber
// length of each group and the total. Bars alike (same group and used length and, with timber
// information, pieces equal by the list's collect mode) print once with their count.
//
// Pages resume as the floor batten list's do: a bar broken off continues with its group line
// repeated, its length, count and number not again.
#pragma once

#include "timberlist/printing/QvDruck.h"

#include <vector>

class CLagerholz;
class CQvDoc;
class CRowHolz;
class CSwListe;

class CSaegewerksListe : public CDruckListe
{
public:
    struct SEintrag
    {
        bool bNeueGruppe = false;
        bool bIdentischDavor = false;
        int nIdentisch = 1;
    };
    // One printed line of a bar's pieces: the first piece and how many share it.
    struct SStueckZeile
    {
        const CRowHolz* pHolz = nullptr;
        int nAnzahl = 0;
    };

    // strPositionsKopf: the grid's heading of the position-number column.
    CSaegewerksListe(const CQvDoc& liste, CSwListe& swListe, const CString& strPositionsKopf);

    // The list's bars built anew from the timber list.
    void Zuruecksetzen() override;
    void DruckeSeite(CQvDruck& druck) override;

    static SEintrag GetSawMillEntryInfo(int nIndex, const std::vector<CLagerholz>& alle,
                                        const CSwListe& swListe);
    static std::vector<SStueckZeile> MergeEntryPieces(const CLagerholz& holz);

private:
    struct SStand
    {
        int nNaechste = 0;
        int nStueck = 0;
        bool bFortsetzung = false;
        bool bSummeGedruckt = false;
        double dGruppenLaenge = 0;
        double dLaenge = 0;
        double dVolumen = 0;
    };

    bool DruckeTabelle(CQvDruck& druck, SStand& stand);
    void DruckeGruppenKopf(CQvDruck& druck, const CLagerholz& holz);
    void DruckeHolzLaenge(CQvDruck& druck, SStand& stand);

    const CQvDoc& m_Liste;
    CSwListe& m_SwListe;
    const CString m_strPositionsKopf;
    std::vector<int> m_Kanten;
    int m_nNummer = 0;
    std::vector<SStand> m_Staende;
};
