// The BTL writer's settings, its refusals and its file: the pieces merged and written in the BTL
// layout (SchmidlerUebergabe.h), each processing by the table of its number.
#include "cnc/writers/SchmidlerUebergabe.h"

#include "cnc/transfer/UebergabeUmgebung.h"
#include "cnc/writers/MaschinenEinstellung.h"
#include "cnc/writers/ZusammenFassen.h"
#include "model/members/Holz.h"
#include "sprache/common/ids/CncIds.h"

#include <initializer_list>

namespace
{
// A parameter of a processing's line: its number in the file and the value it shows (1 to 8).
struct SParameter
{
    int nNummer;
    int nWert;
};

// How a processing number is written: its name in the groups of the end cuts (1 and 2) and in the
// others (null where the number has no processing there), and its parameters in the line's order.
struct SBearbeitungsArt
{
    int nNummer;
    const char* pszKopfName;
    const char* pszName;
    std::initializer_list<SParameter> parameter;
};

constexpr std::initializer_list<SParameter> kVersatzParameter = {{1, 1}, {7, 2}, {11, 6}, {12, 7}, {13, 8}};

const SBearbeitungsArt kArten[] = {
    {10, "Saegeschnitt", nullptr, {{1, 1}, {6, 2}, {7, 4}}},
    {12, "Grat-Kehlschnitt", "Grat-Kehlschnitt", {{2, 1}, {7, 2}, {9, 3}, {11, 6}}},
    {16, "Schlitz", "Schlitz", {{1, 1}, {2, 2}, {11, 6}, {12, 8}, {13, 7}}},
    {20, "Kerve", "Kerve", {{1, 1}, {2, 6}, {6, 4}, {7, 2}, {9, 5}, {10, 5}, {11, 7}, {12, 3}, {13, 8}}},
    {30, nullptr, "Blatt", {{1, 1}, {2, 8}, {6, 2}, {7, 4}, {8, 5}, {11, 6}, {12, 7}, {14, 3}}},
    {40, "Bohrloch", "Bohrloch", {{1, 1}, {2, 6}, {12, 7}}},
    {60, "Markierer", "Markierer", {{1, 1}}},
    {70, "Gerberstoß", "Gerberstoß", {{1, 1}, {11, 6}, {12, 7}, {13, 8}, {14, 2}, {15, 3}}},
    {71, "Hakenblatt", "Hakenblatt", {{1, 1}, {11, 6}, {13, 8}, {14, 2}, {15, 3}}},
    {80, "Stirnversatz", "Stirnversatzkerve", kVersatzParameter},
    {81, "Fersenversatz", "Fersenversatzkerve", kVersatzParameter},
    {82, "Doppelversatz", "Doppelversatzkerve", kVersatzParameter},
    {90, "Hobeln", "Hobeln", {{1, 1}, {4, 6}, {12, 7}}},
};
// A tenon at an end and a mortise in the face share their number with parameters of their own.
const SBearbeitungsArt kZapfen = {
    50, "Zapfen", nullptr, {{1, 1}, {2, 8}, {6, 2}, {7, 3}, {11, 6}, {12, 7}, {14, 4}, {15, 5}}};
const SBearbeitungsArt kZapfenloch = {
    50, nullptr, "Zapfenloch", {{1, 1}, {2, 6}, {6, 2}, {11, 7}, {12, 4}, {13, 8}}};

// The name and the parameters of a processing in its group; null where the file has none.
const SBearbeitungsArt* ArtDerBearbeitung(int nNummer, int nGruppe, const char*& pszName)
{
    const bool bKopf = nGruppe == 1 || nGruppe == 2;
    const SBearbeitungsArt* pArt = nNummer == 50 ? (bKopf ? &kZapfen : &kZapfenloch) : nullptr;
    for (const SBearbeitungsArt& art : kArten)
        if (art.nNummer == nNummer)
            pArt = &art;
    if (!pArt)
        return nullptr;
    pszName = bKopf ? pArt->pszKopfName : pArt->pszName;
    return pszName ? pArt : nullptr;
}

constexpr const char* kSchluesselFormat = "%01d-%03d-%01d        ";
} // namespace

BOOL CSchmidlerUebergabe::LeseEinstellungen()
{
    if (!CMaschinenUebergabe::LeseEinstellungen())
        return FALSE;
    const SchmidlerEinstellung e;
    m_bGratKehlkerve = e.m_nTestGratKehlkerve;
    m_bSteigendeKerve = e.m_nTestSteigendeKerve;
    return TRUE;
}

BOOL CSchmidlerUebergabe::BearbeitungMoeglich(int nCode)
{
    switch (nCode)
    {
    case 2:
    case 17:
    case 18:
    case 29:
    case 33:
    case 37:
    case 38:
    case 39:
    case 40:
    case 46:
        MeldeBearbeitung(IDS_BEARBEITUNG_NICHT_MOEGLICH_ABGESETZT, nCode);
        return FALSE;
    default:
        return TRUE;
    }
}

void CSchmidlerUebergabe::NeueSchmidlerDaten(int nGruppe, int nNummer, int nSeite, int nWert1, int nWert2,
                                             int nWert3, int nWert4, int nWert5, int nWert6, int nWert7,
                                             int nWert8)
{
    NeueDaten({{nGruppe, nNummer, nSeite, nWert1, nWert2, nWert3, nWert4, nWert5, nWert6, nWert7, nWert8}});
}

BOOL CSchmidlerUebergabe::FormeStueck(const SchmidlerHolzDaten& stueck, CString& block)
{
    const CHolz& holz = *stueck.m_pHolz;
    const int nLaenge = Laenge(stueck.m_dLaenge);
    const int nHoehe = Laenge(stueck.m_dHoehe);
    const int nBreite = Laenge(stueck.m_dBreite);
    for (const int nWert : {nLaenge, nHoehe, nBreite, stueck.m_nNummer})
        if (!PasstInFeld(holz, nWert, 8, false))
            return FALSE;

    CString zeile;
    zeile.Format(kSchluesselFormat, 6, 1, 1);
    block = zeile + Bauteiltext(holz, stueck.m_nTeil, stueck.m_nTeile) + "\n";
    zeile.Format("A:%03d P01:%08d P02:%08d P03:%08d  P09:%08d\n", stueck.m_nAnzahl, nLaenge, nHoehe, nBreite,
                 stueck.m_nNummer);
    block += zeile;
    for (const SchmidlerDaten& daten : stueck.m_Daten)
    {
        const auto& f = daten.m_Felder;
        const char* pszName = nullptr;
        const SBearbeitungsArt* pArt = ArtDerBearbeitung(f[kNummer], f[kGruppe], pszName);
        if (!pArt)
            continue;
        if (!PasstInFeld(holz, f[kGruppe], 1, false) || !PasstInFeld(holz, f[kNummer], 3, false) ||
            !PasstInFeld(holz, f[kSeite], 1, false))
            return FALSE;
        zeile.Format(kSchluesselFormat, f[kGruppe], f[kNummer], f[kSeite]);
        block += zeile + pszName + "\n";
        CString parameter;
        for (const SParameter& p : pArt->parameter)
        {
            const int nWert = f[kWert1 + static_cast<std::size_t>(p.nWert) - 1];
            if (!PasstInFeld(holz, nWert, 8, false))
                return FALSE;
            zeile.Format("%sP%02d:%08d", parameter.IsEmpty() ? "" : " ", p.nNummer, nWert);
            parameter += zeile;
        }
        block += parameter + "\n";
    }
    return TRUE;
}

void CSchmidlerUebergabe::Schreiben()
{
    m_nHoechsterLauf = CZusammenFassenSchmidler(m_Stuecke, m_bZusammenfassen, m_nHoechsterLauf).GetNummer();
    if (!m_bKopfGeschrieben)
    {
        m_bKopfGeschrieben = TRUE;
        CString projekt;
        projekt.Format("Bauvorhaben: %s", CUebergabeUmgebung::Get().GetProjektTitel().GetString());
        CString bezug;
        bezug.Format(kSchluesselFormat, 9, 1, 0);
        SchreibeZeile("BTL V1.0\n" + projekt.Left(30) + "\nBearbeiter:\n" + bezug +
                      "Bezugsebene\nP01:00000000 P02:00000000 P03:00000000");
    }
    for (SchmidlerHolzDaten& stueck : m_Stuecke)
    {
        if (stueck.m_nAnzahl == 0 || !stueck.m_pHolz)
            continue;
        SortiereNachFeld(stueck, kWert1);
        CString block;
        // One write per piece, which ends with its empty line.
        if (FormeStueck(stueck, block) && !SchreibeZeile(block))
            break;
    }
    m_Stuecke.clear();
}

BOOL CSchmidlerUebergabe::Abschliessen()
{
    return LegeMaschinendateiAb(m_strDatenPfad + "\\" + m_strAusgabeDatei);
}
