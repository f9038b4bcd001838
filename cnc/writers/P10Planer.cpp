#include "cnc/writers/P10Planer.h"

#include "cnc/writers/MaschinenEinstellung.h"
#include "cnc/writers/P10Beschreibung.h"
#include "cnc/writers/P10Konverter.h"
#include "geometry/MaschinenVektor.h"
#include "sprache/common/ids/CncIds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// The candidates 1 to 40 of each scheme, each digit an orientation; 41 to 64 are the 24 orders of
// all four in every scheme.
constexpr int kKandidaten[3][40] = {
    {2,   4,   1,   3,   24,  42,  21,  23,  41,  43,  12,  14,  32,  34,  13,  31,  234, 241, 243, 412,
     421, 423, 432, 324, 342, 124, 142, 123, 132, 134, 143, 213, 214, 231, 312, 314, 321, 341, 413, 431},
    {4,   2,   1,   3,   42,  41,  43,  24,  21,  23,  14,  34,  32,  12,  13,  31,  412, 413, 421, 423,
     431, 432, 231, 234, 241, 243, 214, 213, 123, 124, 132, 134, 142, 143, 312, 314, 321, 324, 341, 342},
    {1,   3,   2,   4,   13,  31,  12,  14,  32,  34,  21,  23,  41,  42,  24,  43,  123, 124, 132, 134,
     142, 143, 213, 214, 231, 234, 241, 243, 312, 314, 321, 324, 341, 342, 412, 413, 421, 423, 431, 432}};

int Umlauf4(int n)
{
    return ((n - 1) % 4 + 4) % 4 + 1;
}

bool IstHuefte(const Beschreibung& b)
{
    return b.CodeNummer() == 101 || b.CodeNummer() == 102;
}

bool FormtEnde(const Beschreibung& b)
{
    return b.IstStirnBearbeitung(2) || b.IstStirnBearbeitung(3);
}
} // namespace

// ---- The matrix ----

CBearbeitungsMatrix::CBearbeitungsMatrix(const P10Einstellung& einstellung, const SP10Stab& stab,
                                         const std::array<std::vector<int>, 5>& spalten)
    : m_Einstellung(einstellung), m_Stab(stab), m_bWendeautomat(einstellung.m_Flags.Ist(kWendeautomat))
{
    const std::size_t n = stab.beschreibungen.size();
    for (int o = 1; o <= 4; ++o)
    {
        m_Zeilen[o].assign(n + 1, CBearbeitung_Info());
        for (int nSpalte = 1; nSpalte <= 6; ++nSpalte)
            for (std::size_t k = 0; k < n; ++k)
                if (spalten[o][k] == nSpalte)
                {
                    Beschreibung* b = stab.beschreibungen[k].get();
                    m_Zeilen[o][k + 1] = {b, b->m_Plan[o], b->m_Plan[6 + o], 0};
                }
    }
}

BOOL CBearbeitungsMatrix::HoeheFrei(int nOrientierung) const
{
    const double dHoehe = nOrientierung % 2 == 1 ? m_Stab.holz.dHoehe : m_Stab.holz.dBreite;
    return dHoehe <= m_Einstellung.m_dMaxHoehe;
}

BOOL CBearbeitungsMatrix::BesteOrientierung(int k, const Kandidat& kandidat, int& nBeste)
{
    BOOL bHier = FALSE;
    int nGewicht = -100000;
    nBeste = 0;
    const std::size_t m = kandidat.size();
    for (std::size_t j = 0; j < m; ++j)
    {
        const int o = kandidat[j];
        const CBearbeitung_Info& zelle = m_Zeilen[o][k];
        if (!zelle.pBeschreibung || zelle.nMoeglich == 0 || !HoeheFrei(o))
            continue;
        const Beschreibung& b = *zelle.pBeschreibung;
        // Without a turning automat the member cannot be turned once its start is machined; a
        // hip cut or a planing comes last.
        if (m > 1 && j == 0 && !m_bWendeautomat && b.IstStirnBearbeitung(2))
            bHier = FALSE;
        else if (j + 1 < m && (b.m_nTyp == 3 || b.m_nTyp == 4 || b.m_nTyp == 27))
            bHier = FALSE;
        else
        {
            bHier = TRUE;
            if (zelle.nGewicht > nGewicht)
            {
                nGewicht = zelle.nGewicht;
                nBeste = o;
            }
        }
    }
    return bHier;
}

CBearbeitungsMatrix::Kandidat CBearbeitungsMatrix::GetKandidat(int nSchema, int nNummer)
{
    Kandidat kandidat;
    if (nNummer >= 1 && nNummer <= 40)
    {
        const int nZiffern = kKandidaten[nSchema][nNummer - 1];
        for (int z = nZiffern; z > 0; z /= 10)
            kandidat.insert(kandidat.begin(), z % 10);
    }
    else if (nNummer >= 41 && nNummer <= 64)
    {
        kandidat = {1, 2, 3, 4};
        for (int i = 41; i < nNummer; ++i)
            std::next_permutation(kandidat.begin(), kandidat.end());
    }
    return kandidat;
}

int CBearbeitungsMatrix::BesterKandidat(int nSchema)
{
    const int n = GetAnzahl();
    int nMachbar = 0;
    for (int k = 1; k <= n; ++k)
        for (int o = 1; o <= 4; ++o)
            if (m_Zeilen[o][k].pBeschreibung && m_Zeilen[o][k].nMoeglich != 0 && HoeheFrei(o))
            {
                ++nMachbar;
                break;
            }
    int nWenigste = 5;
    int nBesteSumme = -1000000;
    int nWahl = 0;
    for (int nNummer = 1; nNummer <= 64; ++nNummer)
    {
        const Kandidat kandidat = GetKandidat(nSchema, nNummer);
        int nAnzahl = 0;
        int nSumme = 0;
        for (int k = 1; k <= n; ++k)
        {
            int nBeste = 0;
            if (BesteOrientierung(k, kandidat, nBeste))
            {
                ++nAnzahl;
                nSumme += m_Zeilen[nBeste][k].nGewicht;
            }
        }
        if (nAnzahl != nMachbar || static_cast<int>(kandidat.size()) > nWenigste)
            continue;
        nWenigste = static_cast<int>(kandidat.size());
        if (nSumme > nBesteSumme)
        {
            nBesteSumme = nSumme;
            nWahl = nNummer;
        }
    }
    return nWahl;
}

// ---- The planner ----

CP10Planer::CP10Planer(const P10Einstellung& einstellung, SP10Stab& stab, Melder verworfen)
    : m_Einstellung(einstellung), m_Stab(stab), m_Verworfen(std::move(verworfen))
{
}

double CP10Planer::Hoehe(int nOrientierung) const
{
    return nOrientierung % 2 == 1 ? m_Stab.holz.dHoehe : m_Stab.holz.dBreite;
}

int CP10Planer::Flaeche(const Beschreibung& b, int nOrientierung) const
{
    return b.m_nSeite == 0 ? nOrientierung : Umlauf4(std::abs(b.m_nSeite) + nOrientierung - 1);
}

void CP10Planer::Verteile(std::size_t k)
{
    const Beschreibung& b = *m_Stab.beschreibungen[k];
    const int s = std::abs(b.m_nSeite);
    for (int o = 1; o <= 4; ++o)
    {
        int nSpalte = 0;
        if (s >= 1 && s <= 4)
            nSpalte = Umlauf4(s + o - 1);
        else if (s == 0 && o > 1)
            nSpalte = o;
        else if (s == 0)
            nSpalte = b.Stirnart() == 2 ? 5 : b.Stirnart() == 3 ? 6 : 0;
        m_Spalten[o].push_back(nSpalte);
    }
}

void CP10Planer::Pruefe(Beschreibung& b, int o) const
{
    const P10Einstellung& e = m_Einstellung;
    const auto ist = [&](EP10Flag f) { return e.m_Flags.Ist(f); };
    const int f = Flaeche(b, o);
    const bool V = ist(kVertikalfraese);
    const bool S = ist(kVertikalfraeseSchwenkbar);
    const double H = m_Stab.holz.dHoehe;
    const double W = m_Stab.holz.dBreite;
    bool bMoeglich = false;
    int nGewicht = 0;
    const auto variante = [&](int n) { b.m_Plan[11 + f] = n; };
    switch (b.m_nTyp)
    {
    case 1:
    {
        // The cut's normal, turned into the orientation: (x, y, z) becomes (x, z, -y) per quarter.
        const double az = GradZuBogen(b.A(4) - 90.0);
        const double el = GradZuBogen(b.A(5) - 90.0);
        double y = std::cos(el) * std::sin(az);
        double z = std::sin(el);
        for (int i = 1; i < o; ++i)
        {
            const double dY = y;
            y = z;
            z = -dY;
        }
        const double dE = std::asin(std::clamp(z, -1.0, 1.0));
        bMoeglich = std::fabs(std::sin(dE)) < std::sin(GradZuBogen(e.m_MaxSaegenneigung.m_Value));
        const double dHub = std::cos(dE) * e.m_dMaxSaegenhub;
        if (Hoehe(o) > dHub)
            nGewicht = -static_cast<int>(Hoehe(o) * 1000.0 - dHub * 1000.0);
        break;
    }
    case 10:
        bMoeglich = true;
        break;
    case 3:
    case 4:
    case 23:
        bMoeglich = f == 2;
        break;
    case 5:
    {
        const bool bSonder = b.I(5) < 50 && b.I(4) == 450;
        if (bSonder)
            b.m_Plan[17] = 1;
        bMoeglich = f == 4 || (f == 2 && V && S && bSonder);
        break;
    }
    case 6:
    case 7:
    case 8:
        bMoeglich = f == 4;
        break;
    case 9:
    case 13:
    case 20:
    case 22:
        break;
    case 11:
        bMoeglich = f == 2 || f == 4;
        break;
    case 12:
    {
        constexpr EP10Flag kStemmer[] = {kStemmerOben, kStemmerVorne, kStemmerUnten, kStemmerHinten};
        bMoeglich = ist(kStemmer[f - 1]);
        if (f == 1)
            nGewicht = -10;
        break;
    }
    case 14:
    {
        const bool bPfette = m_Stab.Enthaelt("Pfette");
        const bool oben = ist(kBohrerOben), unten = ist(kBohrerUnten), vorne = ist(kBohrerVorne),
                   hinten = ist(kBohrerHinten);
        switch (f)
        {
        case 1:
            bMoeglich = oben || (unten && !bPfette);
            break;
        case 2:
            bMoeglich = vorne || (hinten && !bPfette);
            break;
        case 3:
            bMoeglich = !oben ? unten : (unten || !bPfette);
            break;
        default:
            bMoeglich = (vorne && !bPfette) || hinten;
            break;
        }
        break;
    }
    case 15:
    {
        const double n = b.GibNeigung();
        const double D = b.GibLaenge6();
        double T = e.m_dVertikalfraeseEinstechtiefe;
        const bool bFraese = (V && std::fabs(n) < 0.1) || (V && S);
        const auto erreicht = [&](double dDurchmesser)
        { return dDurchmesser + 0.001 >= b.L(4) - b.L(1) || b.L(1) <= dDurchmesser + 0.001; };
        if (b.IstDiagonalMitFinger())
        {
            bMoeglich = f == 4;
            if (bMoeglich)
                nGewicht = -125;
        }
        else if (f == 2 && bFraese)
        {
            const int s = std::abs(b.m_nSeite);
            if (b.Stirnart() == 2 && (s == 2 || s == 4) && b.L(1) > 0.5 && n > 0)
                T -= std::tan(GradZuBogen(n)) * 0.25;
            bMoeglich = T >= D && std::fabs(n) < 44.9;
            if (bMoeglich)
            {
                variante(22);
                nGewicht = -25;
            }
        }
        else if (f == 3)
        {
            bMoeglich = std::fabs(n) < 0.1 && (FormtEnde(b) || erreicht(e.m_dBlattfraeseDurchmesser));
            if (bMoeglich)
            {
                variante(3);
                nGewicht = W > H ? -11 : -10;
            }
        }
        else if (f == 4)
        {
            const bool bMitFraese = bFraese && (b.Stirnart() == 3 || T >= D);
            if (bMitFraese)
            {
                variante(22);
                nGewicht = -25;
            }
            bMoeglich = bMitFraese;
            if (FormtEnde(b) || erreicht(e.m_dKervenfraeseDurchmesser))
            {
                const double r = b.GibRestWinkel();
                bMoeglich = r > e.m_KervenfraeseMinWinkel.m_Value && r < e.m_KervenfraeseMaxWinkel.m_Value;
                if (bMoeglich)
                {
                    variante(2);
                    nGewicht = W < H ? -11 : -10;
                }
            }
        }
        break;
    }
    case 16:
    case 111:
    case 301:
    case 401:
        bMoeglich = f == 3;
        break;
    case 17:
        bMoeglich = f == 4 || (f == 2 && b.I(7) != 0 && S);
        break;
    case 18:
    case 29:
    case 30:
        bMoeglich = f == 4 || (f == 2 && S);
        break;
    case 19:
    {
        const bool bVorne = b.L(4) >= e.m_dVertikalfraeseBreite && V &&
                            b.L(6) <= e.m_dVertikalfraeseEinstechtiefe && std::fabs(b.A(7) - 90.0) < 0.1;
        const bool bUnten = b.L(4) >= e.m_dKervenfraeseDurchmesser;
        if (f == 2)
            bMoeglich = bVorne;
        else if (f == 3)
            bMoeglich = bUnten;
        else if (f == 4)
        {
            bMoeglich = bVorne || bUnten || ist(kFingerfraese);
            if (!bVorne && !bUnten && bMoeglich)
                nGewicht = -10;
        }
        break;
    }
    case 21:
    case 402:
        bMoeglich = f == 1;
        break;
    case 24:
        bMoeglich = f == 2 && b.I(9) == 10;
        break;
    case 25:
        bMoeglich = f == 3 || f == 4 || (f == 2 && V);
        break;
    case 26:
        if (b.IstBeschriftung() && ist(kInkjet))
            bMoeglich = f == 4;
        else
            bMoeglich = (f == 2 && ist(kMarkerVorne)) || (f == 3 && ist(kMarkerUnten)) ||
                        (f == 4 && ist(kMarkerHinten));
        break;
    case 27:
        bMoeglich = ist(kHobelAnsteuerbar);
        break;
    case 28:
    {
        const bool bVorne = b.m_nSeite > 0 && S && std::fabs(b.GibNeigung()) <= 45.0;
        if (f == 2 && bVorne)
        {
            bMoeglich = true;
            variante(22);
        }
        else if (f == 4 && b.m_nSeite <= 0)
        {
            bMoeglich = true;
            variante(2);
        }
        else if (f == 4 && bVorne)
        {
            bMoeglich = true;
            variante(22);
        }
        else
            variante(-1);
        break;
    }
    case 33:
        bMoeglich = f == 4 || (f == 2 && !b.IstZehn() && S && b.GibLaenge3() <= 0.0 && b.m_nSeite <= 0);
        break;
    case 34:
        bMoeglich = f == 4 || (f == 2 && !b.IstZehn() && S);
        break;
    case 35:
        bMoeglich =
            (f == 1 && b.A(4) > 20.0 && b.A(4) < 120.0) || (f == 3 && b.A(4) > 60.0 && b.A(4) < 160.0);
        break;
    case 302:
        bMoeglich = f == 1 || (f == 3 && std::cos(GradZuBogen(b.A(5))) * e.m_dMaxSaegenhub >= W);
        break;
    default:
        // No check: the description counts as possible everywhere.
        return;
    }
    b.m_Plan[o] = bMoeglich ? 1 : 0;
    b.m_Plan[6 + o] = nGewicht;
}

void CP10Planer::Plane()
{
    auto& liste = m_Stab.beschreibungen;
    for (std::size_t k = 0; k < liste.size(); ++k)
        Verteile(k);
    for (int o = 1; o <= 4; ++o)
        for (int nSpalte = 1; nSpalte <= 6; ++nSpalte)
            for (std::size_t k = 0; k < liste.size(); ++k)
                if (m_Spalten[o][k] == nSpalte)
                    Pruefe(*liste[k], o);

    CBearbeitungsMatrix matrix(m_Einstellung, m_Stab, m_Spalten);
    const int nSchema = m_Stab.holz.dBreite > m_Stab.holz.dHoehe ? 2 : m_Stab.Enthaelt("Zange") ? 1 : 0;
    const CBearbeitungsMatrix::Kandidat kandidat =
        CBearbeitungsMatrix::GetKandidat(nSchema, matrix.BesterKandidat(nSchema));

    struct SSlot
    {
        int nOrientierung = 0;
        std::vector<std::size_t> beschreibungen;
        int nWertung = 0;
    };
    std::vector<SSlot> slots(4);
    std::vector<bool> genommen(liste.size(), false);
    for (std::size_t i = 0; i < kandidat.size(); ++i)
        slots[i].nOrientierung = kandidat[i];
    for (std::size_t k = 0; k < liste.size(); ++k)
    {
        int nBeste = 0;
        if (!matrix.BesteOrientierung(static_cast<int>(k) + 1, kandidat, nBeste) || nBeste == 0)
            continue;
        const auto it = std::find(kandidat.begin(), kandidat.end(), nBeste);
        const std::size_t i = static_cast<std::size_t>(it - kandidat.begin());
        slots[i].beschreibungen.push_back(k);
        matrix.Zelle(nBeste, static_cast<int>(k) + 1).nSlot = static_cast<int>(i) + 1;
        liste[k]->m_Plan[5] = nBeste;
        genommen[k] = true;
    }
    for (std::size_t k = 0; k < liste.size(); ++k)
        if (!genommen[k])
            m_Verworfen(IDS_P10_BEARBEITUNG_UNMOEGLICH, *liste[k]);

    constexpr int kWertung[5] = {0, 2, 4, 1, 3};
    const bool bWendeautomat = m_Einstellung.m_Flags.Ist(kWendeautomat);
    for (SSlot& slot : slots)
    {
        if (slot.nOrientierung == 0)
            continue;
        slot.nWertung = kWertung[slot.nOrientierung];
        if (slot.beschreibungen.empty())
            slot.nWertung -= 1000;
        for (const std::size_t k : slot.beschreibungen)
        {
            const Beschreibung& b = *liste[k];
            if (b.m_nTyp == 301 || b.m_nTyp == 401)
                slot.nWertung -= 6;
        }
        const auto haelt = [&](auto&& bedingung)
        {
            return std::any_of(slot.beschreibungen.begin(), slot.beschreibungen.end(),
                               [&](std::size_t k) { return bedingung(*liste[k]); });
        };
        if (!bWendeautomat && haelt([](const Beschreibung& b) { return b.IstStirnBearbeitung(2); }))
            slot.nWertung -= 10;
        if (haelt([](const Beschreibung& b) { return b.m_nTyp == 3 || b.m_nTyp == 4; }))
            slot.nWertung -= 20;
    }
    std::stable_sort(slots.begin(), slots.end(),
                     [](const SSlot& a, const SSlot& b) { return a.nWertung > b.nWertung; });
    // Slots without an orientation score 0 and would sort before a slot that holds a hip cut:
    // only the slots with an orientation are written, each after its turn, a fourth after a third.
    std::erase_if(slots, [](const SSlot& slot) { return slot.nOrientierung == 0; });
    if (slots.empty())
        return;
    const int a = slots[0].nOrientierung;
    m_dHoehe = Hoehe(a);
    m_dBreite = Hoehe(a + 1);
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        const int o = slots[i].nOrientierung;
        if (i > 0)
        {
            auto wenden = std::make_unique<Beschreibung>();
            wenden->m_pHolz = &m_Stab.holz;
            wenden->m_nTyp = 31;
            wenden->m_nSeite = 4;
            wenden->m_Plan[5] = o - a > 0 ? o - a : o - a + 4;
            m_Ausgabe.push_back(std::move(wenden));
        }
        for (int nSpalte = 1; nSpalte <= 6; ++nSpalte)
            for (std::size_t k = 0; k < liste.size(); ++k)
            {
                if (m_Spalten[o][k] != nSpalte || !liste[k] || liste[k]->m_Plan[5] != o || !genommen[k])
                    continue;
                Beschreibung& b = *liste[k];
                if (o > 1)
                {
                    const bool bFern = b.Stirnart() == 3;
                    const int nSeite = b.m_nSeite == 0 ? 4 : Umlauf4(std::abs(b.m_nSeite) + o - 1);
                    b.m_nSeite = bFern ? -nSeite : nSeite;
                }
                m_Ausgabe.push_back(std::move(liste[k]));
            }
    }
}

std::vector<std::unique_ptr<Beschreibung>> CP10Planer::Ordne()
{
    std::vector<std::unique_ptr<Beschreibung>> genommen;
    std::unique_ptr<Beschreibung> ersteHuefte;
    std::unique_ptr<Beschreibung> zweiteHuefte;
    std::unique_ptr<Beschreibung> erstesHobeln;
    std::unique_ptr<Beschreibung> zweitesHobeln;
    const Beschreibung* pWenden = nullptr;
    for (auto& b : m_Ausgabe)
    {
        if (IstHuefte(*b))
        {
            // The deepest is the first hip; the one it displaced, or the last met, the second.
            std::unique_ptr<Beschreibung> weg = std::move(zweiteHuefte);
            if (!ersteHuefte || b->L(6) > ersteHuefte->L(6))
            {
                zweiteHuefte = std::move(ersteHuefte);
                ersteHuefte = std::move(b);
            }
            else
                zweiteHuefte = std::move(b);
            if (weg)
                m_Verworfen(IDS_P10_DRITTER_GRAT, *weg);
            continue;
        }
        if (b->CodeNummer() == 1400)
        {
            if (!erstesHobeln)
                erstesHobeln = std::move(b);
            else
                zweitesHobeln = std::move(b);
            continue;
        }
        if (b->m_nTyp == 31)
            pWenden = b.get();
        genommen.push_back(std::move(b));
    }
    if (zweiteHuefte && m_Einstellung.m_nTraufschalungBeiGratsparren)
        genommen.push_back(std::move(zweiteHuefte));
    for (auto* p : {&ersteHuefte, &erstesHobeln, &zweitesHobeln})
        if (*p)
        {
            if (p != &ersteHuefte && pWenden)
                (*p)->m_Plan[5] += pWenden->m_Plan[5];
            genommen.push_back(std::move(*p));
        }
    m_Ausgabe.clear();
    return genommen;
}
