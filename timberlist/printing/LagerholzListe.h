// CLagerholzListe: the printed floor batten list, the cutting plan of the list's stock timber: per
// group of like battens its cross-section and classes, per bar length its count, per bar cut
// alike its count and the pieces cut from it, the remainders summed into waste, net and gross
// totals, then the closing block. Bars cut alike (same group, length and rows in the same order)
// print once, with their count.
//
// Each page resumes from the state the page before it left (the bar it broke off in, the piece
// line, the running sums), so that pages are laid out in order from page 1; a bar broken off
// continues with its group and length lines repeated, its counts and sums not again.
#pragma once

#include "timberlist/printing/QvDruck.h"

#include <array>
#include <vector>

class CLagerholz;
class CQvDoc;

class CLagerholzListe : public CDruckListe
{
public:
    // The columns' x in 0.1 mm: eleven edges of the ten columns and the number column's right.
    struct SSpalten
    {
        std::array<int, 11> kante{};
        int nNummer = 0;
    };
    // What a bar shares with the others of the stock.
    struct SGruppe
    {
        bool bNeueGruppe = false;
        bool bNeueLaenge = false;
        bool bIdentischDavor = false;
        int nLaengen = 0;
        int nIdentisch = 0;
    };

    CLagerholzListe(const CQvDoc& liste, bool bBreitenTauschen, double dSchnitt);

    void Zuruecksetzen() override;
    void DruckeSeite(CQvDruck& druck) override;

    static SSpalten Spalten(const CRect& rechteck);
    static SGruppe GetBattenGroupInfo(int nIndex, const std::vector<CLagerholz>& alle, bool bBreitenTauschen);
    // Width and height in centimetres from whole millimetres: no decimal for whole centimetres.
    static CString Querschnitt(double dBreite, double dHoehe);

private:
    struct SSummen
    {
        double dGruppenVerschnitt = 0;
        double dVerschnitt = 0;
        double dBrutto = 0;
        double dNettoVolumen = 0;
        double dBruttoVolumen = 0;
    };
    // Where a page ended: the bar to go on with, the piece line it broke off at (a bar broken
    // off continues), the sums so far, and whether the totals were printed.
    struct SStand
    {
        int nNaechste = 0;
        int nStueck = 0;
        bool bFortsetzung = false;
        bool bSummenGedruckt = false;
        SSummen summen;
    };

    // The bars of the page; true when the list's table is complete on it.
    bool DruckeTabelle(CQvDruck& druck, const SSpalten& spalten, SStand& stand);
    void DruckeVerschnitt(CQvDruck& druck, const SSpalten& spalten, SSummen& summen);
    void DruckeSummen(CQvDruck& druck, const SSpalten& spalten, SSummen& summen);

    const CQvDoc& m_Liste;
    const bool m_bBreitenTauschen;
    const double m_dSchnitt;
    std::vector<SStand> m_Staende;
};
