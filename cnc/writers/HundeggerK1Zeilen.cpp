// The K1 line format: the pieces of a pass merged and written as fixed-column lines (the layout is
// in HundeggerK1.h). Every number is measured against its column before the piece's lines are
// formed, so that a piece is written whole or refused with a report line, never with a column
// pushed aside.
#include "cnc/writers/HundeggerK1.h"

#include "cnc/writers/ZusammenFassen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/members/Holz.h"
#include "model/numbering/NummernDurchgang.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

#include <cstdio>

namespace
{
// The range a column of the given width holds in "%d".
bool PasstInSpalte(long long nWert, int nBreite)
{
    long long nGrenze = 1;
    for (int i = 0; i < nBreite; ++i)
        nGrenze *= 10;
    return nWert < nGrenze && -nWert < nGrenze / 10;
}

CString OhneSchlussLeer(CString text)
{
    text.TrimRight(' ');
    return text;
}

// Padded with blanks and cut to the width.
CString Aufgefuellt(const CString& text, int nBreite)
{
    CString feld = text;
    while (feld.GetLength() < nBreite)
        feld += ' ';
    return feld.Left(nBreite);
}

// A number of a piece's lines with the width of its column.
struct SSpaltenWert
{
    long long nWert;
    int nBreite;
};
} // namespace

int CHundegger_K1_Uebergabe::Laenge(double dMeter)
{
    bool bAusserhalb = false;
    return RundeGesaettigt(dMeter * 10000.0, 1, bAusserhalb);
}

BOOL CHundegger_K1_Uebergabe::FormeStueck(const K1HolzDaten& stueck, std::vector<CString>& zeilen)
{
    const CHolz& holz = *stueck.m_pHolz;
    const BOOL bImGeschoss = holz.GehoertZuGeschoss(CTraegerFlaechenDienste::Get().GetAktuellesGeschoss());
    const double dAbstand = m_TextAbstand.m_Value;
    const BOOL bText = m_bInkjet || m_SchreiberVorhanden.m_Value;
    const int nPfettenanfang = m_PfettenanfangBeschriften.m_Value;
    const BOOL bAbschluss =
        nPfettenanfang == 1 || (nPfettenanfang == 0 && (holz.IstPfette() || holz.IstKantenPfette()));
    int nSchrift = 0;
    if (m_Holzbeschriftung.m_Value && m_SchreiberVorhanden.m_Value)
        nSchrift = m_dSchriftHoehe > 0.01 ? Laenge(m_dSchriftHoehe) : 600;

    // Every number against its column first.
    std::vector<SSpaltenWert> werte = {{stueck.m_nNummer, 6},
                                       {stueck.m_nAnzahl, 16},
                                       {Laenge(stueck.m_dHoehe), 8},
                                       {Laenge(stueck.m_dBreite), 8},
                                       {Laenge(stueck.m_dLaenge), 8}};
    for (const K1Daten& daten : stueck.m_Daten)
    {
        if (daten.m_nCode == 601 && !bText)
            continue;
        werte.push_back({daten.m_nCode, 4});
        werte.push_back({daten.m_nTyp, 2});
        werte.push_back({daten.m_Werte[0], 9});
        const int nLetzter = daten.m_nCode == 601 ? 7 : 11;
        for (int n = 3; n <= nLetzter; ++n)
            werte.push_back({daten.GetWert(n), 8});
        if (daten.m_nCode == 601)
            werte.push_back({daten.GetWert(8), 1});
    }
    if (bAbschluss)
    {
        werte.push_back({Laenge(stueck.m_dLaenge - dAbstand), 9});
        werte.push_back({bText ? nSchrift : Laenge(stueck.m_dBreite / 2.0), 8});
    }
    for (const SSpaltenWert& wert : werte)
        if (!PasstInSpalte(wert.nWert, wert.nBreite) || (wert.nBreite == 1 && wert.nWert < 0))
        {
            CString text;
            text.Format(LoadLanguageString(IDS_K1_WERT_PASST_NICHT), holz.GetBezeichnung().GetString(),
                        wert.nWert, wert.nBreite);
            SchreibeFehler(text, TRUE);
            return FALSE;
        }

    CString zeile;
    const auto mitSchluessel = [&](const CString& rest) { zeilen.push_back(m_strSchluessel + rest); };
    m_strSchluessel.Format("%6.6d ", stueck.m_nNummer);

    // The header line.
    CString name = holz.GetBezeichnung();
    if (stueck.m_nTeile > 1)
    {
        CString teil;
        teil.Format("/%d", stueck.m_nTeil);
        name += teil;
    }
    const CString vollerName = OhneSchlussLeer(name);
    if (name.GetLength() >= 9 && (m_nFamilie != kFamilieP10 || bImGeschoss))
        name = name.Mid(8);
    name = OhneSchlussLeer(name);
    CString geschoss = "    ";
    CString flaeche = "  ";
    // The plane the member is labelled by, as its name is: a computed roof member holds none of its own.
    if (const CTraegerFlaeche* pFlaeche = TraegerFlaecheVon(holz))
    {
        geschoss = Aufgefuellt(pFlaeche->GetGeschossKuerzel(), 4);
        flaeche = Aufgefuellt(pFlaeche->GetFlaechenKuerzel(), 2);
    }
    const CString material = holz.GetMaterialText() + "         ";
    zeile = Aufgefuellt(name + " " + OhneSchlussLeer(holz.GetListenBezeichnung()), 20) + CString(' ', 19) +
            geschoss.Left(2) + flaeche + " " + material.Left(3) + CString(' ', 8) + material.Mid(3, 5) +
            "  " + (bImGeschoss ? geschoss + "/" + flaeche + "/" + name : vollerName);
    mitSchluessel(zeile);

    zeile.Format("%16d%8d%8d%8d%8d", stueck.m_nAnzahl, 0, Laenge(stueck.m_dHoehe), Laenge(stueck.m_dBreite),
                 Laenge(stueck.m_dLaenge));
    mitSchluessel(zeile);

    for (const K1Daten& d : stueck.m_Daten)
    {
        if (d.m_nCode == 601)
        {
            if (!bText)
                continue;
            zeile.Format("%04d %02d%9d%8d%8d%8d%8d%8d %s             %01d", d.m_nCode, d.m_nTyp, d.GetWert(2),
                         d.GetWert(3), d.GetWert(4), d.GetWert(5), d.GetWert(6), d.GetWert(7),
                         Aufgefuellt(d.m_strText, 20).GetString(), d.GetWert(8));
        }
        else
            zeile.Format("%04d %02d%9d%8d%8d%8d%8d%8d%8d%8d%8d%8d", d.m_nCode, d.m_nTyp, d.GetWert(2),
                         d.GetWert(3), d.GetWert(4), d.GetWert(5), d.GetWert(6), d.GetWert(7), d.GetWert(8),
                         d.GetWert(9), d.GetWert(10), d.GetWert(11));
        mitSchluessel(zeile);
    }

    if (bAbschluss)
    {
        if (bText)
            zeile.Format("%04d %02d%9d%8d%8d%8d%8d%8d %d", 601, 1, Laenge(stueck.m_dLaenge - dAbstand),
                         nSchrift, 0, 0, m_nTextplazierungPfette, m_nTextausrichtungPfette, stueck.m_nNummer);
        else
            zeile.Format("%04d %02d%9d%8d%8d%8d%8d%8d ", 400, 1, Laenge(stueck.m_dLaenge - dAbstand),
                         Laenge(stueck.m_dBreite / 2.0), 0, 400, 50, 0);
        mitSchluessel(zeile);
    }
    return TRUE;
}

void CHundegger_K1_Uebergabe::Schreiben()
{
    // The pieces numbered on from those of the run before, equal ones merged as the settings say.
    m_nHoechsterLauf =
        CZusammenFassenK1(m_K1Hoelzer, m_bZusammenfassen, m_bNummerierungslauf, m_nHoechsterLauf).GetNummer();
    std::vector<CString> zeilen;
    for (const K1HolzDaten& stueck : m_K1Hoelzer)
    {
        if (stueck.m_nAnzahl == 0 || !stueck.m_pHolz)
            continue;
        zeilen.clear();
        if (!FormeStueck(stueck, zeilen))
            continue;
        // One write per piece.
        CString block;
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            block += (i ? "\n" : "") + zeilen[i];
        if (!SchreibeZeile(block))
            break;
    }
    m_K1Hoelzer.clear();
}
