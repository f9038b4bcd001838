// The end-cut values of a division's pattern and its head patterns, each made from the other: the
// values are what the rafter division's dialog edits (KopfWerte.h), the head patterns what the
// members are cut by. Indices per end e: the first segment 2e - 2, the second 2e - 1.
#include "model/computation/Teilung.h"

#include "core/ProgramExceptions.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KopfWerte.h"

#include <cmath>

namespace
{
// The start end without cuts reads as square, the far end as plumb.
int VorgabeCode(int nEnde)
{
    return nEnde == 1 ? CAbschnittMuster::kRechtwinklig : CAbschnittMuster::kLotrecht;
}

void Eingeben(CBasisWert& wert)
{
    wert.m_Status = CBasisWert::kEntered;
    wert.m_Flag = true;
}

CKopfMuster* KopfMusterDesEndes(const CHolzMuster& muster, int nEnde)
{
    return nEnde == 1 ? muster.GetKopfMusterAnfang() : muster.GetKopfMusterEnde();
}
} // namespace

void CTeilung::WerteAusKopfMuster(int nEnde)
{
    CHolzMuster* pMuster = GetMuster();
    if (!pMuster)
        ThrowNullPointer();
    const CTraegerFlaeche* pFlaeche = GetTraegerFlaeche();
    const double t = pMuster->GetStaerkeMass();
    const double a = pFlaeche ? pFlaeche->GetNeigung() : 0.0;
    const int k = 2 * nEnde - 2;
    const int j = 2 * nEnde - 1;

    // a. The first two cuts, as they answer for the plane.
    const CKopfMuster* pKopf = KopfMusterDesEndes(*pMuster, nEnde);
    const int nAnzahl = pKopf ? pKopf->GetAnzahl() : 0;
    int c0 = VorgabeCode(nEnde), c1 = kKeinCode;
    double w0 = 0.0, l0 = 0.0, w1 = 0.0, l1 = 0.0;
    if (nAnzahl > 0)
        pKopf->GetElement(0).Klassifiziere(c0, w0, l0, pFlaeche);
    if (nAnzahl > 1)
        pKopf->GetElement(1).Klassifiziere(c1, w1, l1, pFlaeche);

    // b. to d. The first segment: a single cut reaches the bottom line.
    pMuster->m_KopfWinkel[k].SetBogenmass(w0);
    Eingeben(pMuster->m_KopfWinkel[k]);
    CPunkt2D schnitt;
    if (nAnzahl == 1 && SchneideUnterkante(CPunkt2D(), w0, a, t, schnitt) &&
        schnitt.x * std::cos(w0) + schnitt.y * std::sin(w0) >= 0.0)
        l0 = std::hypot(schnitt.x, schnitt.y);
    pMuster->m_KopfMass1[k].m_Value = l0;
    Eingeben(pMuster->m_KopfMass1[k]);
    SetzeGesetzt(pMuster->m_KopfMass2[k], l0 * std::sin(w0));
    SetzeGesetzt(pMuster->m_KopfMass3[k], l0 * std::cos(w0));

    // e. The second segment from the first one's end to the bottom line.
    if (nAnzahl >= 2)
    {
        const CPunkt2D p(pMuster->m_KopfMass3[k].m_Value, pMuster->m_KopfMass2[k].m_Value);
        if (SchneideUnterkante(p, w1, a, t, schnitt))
            l1 = std::hypot(schnitt.x - p.x, schnitt.y - p.y);
        pMuster->m_KopfWinkel[j].SetBogenmass(w1);
        Eingeben(pMuster->m_KopfWinkel[j]);
        pMuster->m_KopfMass1[j].m_Value = l1;
        Eingeben(pMuster->m_KopfMass1[j]);
        SetzeGesetzt(pMuster->m_KopfMass3[j], p.x + l1 * std::cos(w1));
        SetzeGesetzt(pMuster->m_KopfMass2[j], p.y + l1 * std::sin(w1));
    }

    // f. The kind of the codes; an end that fits no kind, three cuts among them, reads as its
    // default.
    const int nArt = nAnzahl > 2 ? -1 : KopfArtDerCodes(c0, nAnzahl == 2 ? c1 : kKeinCode);
    SetzeGesetzt(pMuster->m_KopfArt[k], nArt >= 0 ? nArt : KopfArtDerCodes(VorgabeCode(nEnde), kKeinCode));
}

void CTeilung::KopfMusterAusWerten(int nEnde)
{
    CHolzMuster* pMuster = GetMuster();
    if (!pMuster)
        ThrowNullPointer();
    CKopfMuster* pKopf = KopfMusterDesEndes(*pMuster, nEnde);
    if (!pKopf)
        ThrowNullPointer();
    const int k = 2 * nEnde - 2;
    const int j = 2 * nEnde - 1;
    const int nArt = pMuster->m_KopfArt[k].m_Value;

    // a. As many cuts as the kind has.
    if (nArt >= kErsteZweiteilige && pKopf->GetAnzahl() == 1)
        pKopf->AddAbschnitt(CAbschnittMuster::kLotrecht, 0.0);
    else if (nArt < kErsteZweiteilige)
        while (pKopf->GetAnzahl() > 1)
            pKopf->RemoveAbschnitt(pKopf->GetAnzahl() - 1);
    const SKopfArtCodes codes = KopfArtCodes(nArt);
    if (codes.nErster == kKeinCode || pKopf->GetAnzahl() == 0)
        return;

    // b. A free cut takes its angle and length, a fixed one its code and length.
    const auto setze = [&](int i, int nCode, int nWert)
    {
        CAbschnittMuster& abschnitt = pKopf->GetElement(i);
        if (nCode == CAbschnittMuster::kFreierWinkel)
            abschnitt.SetzeWinkelSchnitt(pMuster->m_KopfWinkel[nWert].m_Value,
                                         pMuster->m_KopfMass1[nWert].m_Value);
        else
            abschnitt.SetzeSchnitt(nCode, pMuster->m_KopfMass1[nWert].m_Value);
    };
    setze(0, codes.nErster, k);
    if (codes.nZweiter != kKeinCode && pKopf->GetAnzahl() > 1)
        setze(1, codes.nZweiter, j);
}
