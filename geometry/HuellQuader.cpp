/*
 * Builds a box by running each constructor here through Baue, which asks a callable for point i
 * and feeds the points to Erweitere. The constructors differ only in where point i comes from: an
 * array or the corners read from an area, with or without a matrix.
 */
#include "geometry/HuellQuader.h"

#include "geometry/areas/Flaeche.h"

#include <vector>

namespace
{
// The start points of the outer curve's edges, each read along the curve.
std::vector<CPunkt> AussenEcken(const CFlaeche& flaeche)
{
    std::vector<CPunkt> ecken;
    if (const CKurve* pKurve = flaeche.GetAussenKurve())
        for (int i = 1; i <= pKurve->GetAnzahlKanten(); ++i)
            if (const CPunkt* p = pKurve->GetKante(i)->GetAnfangsPunkt())
                ecken.push_back(*p);
    return ecken;
}
} // namespace

// Point 0 sets both corners, because growing from the default box would pull the origin in: (2, 5,
// 1) and (4, 3, 1) give (2, 3, 1)–(4, 5, 1).
template <class Punkt> void CHuellQuader::Baue(int nAnzahl, Punkt punkt)
{
    for (int i = 0; i < nAnzahl; ++i)
    {
        const CPunkt p = punkt(i);
        if (i == 0)
        {
            Minimum = p;
            Maximum = p;
        }
        else
            Erweitere(p);
    }
}

CHuellQuader::CHuellQuader(const CArray<CPunkt*>& punkte)
{
    Baue(static_cast<int>(punkte.GetSize()), [&punkte](int i) { return *punkte[i]; });
}

CHuellQuader::CHuellQuader(const CArray<CPunkt>& punkte)
{
    Baue(static_cast<int>(punkte.GetSize()), [&punkte](int i) { return punkte[i]; });
}

CHuellQuader::CHuellQuader(const CArray<CPunkt*>& punkte, const CMatrix& matrix)
{
    Baue(static_cast<int>(punkte.GetSize()), [&](int i) { return matrix.Multipliziere(*punkte[i]); });
}

CHuellQuader::CHuellQuader(const CFlaeche& flaeche)
{
    const std::vector<CPunkt> ecken = AussenEcken(flaeche);
    Baue(static_cast<int>(ecken.size()), [&ecken](int i) { return ecken[i]; });
}

CHuellQuader::CHuellQuader(const CFlaeche& flaeche, const CMatrix& matrix)
{
    const std::vector<CPunkt> ecken = AussenEcken(flaeche);
    // The corners are multiplied one by one, so the box fits them in the new frame; multiplying a
    // finished box's two corners would not.
    Baue(static_cast<int>(ecken.size()), [&](int i) { return matrix.Multipliziere(ecken[i]); });
}

void CHuellQuader::Erweitere(const CPunkt& p)
{
    for (int i = 1; i <= 3; ++i)
    {
        if (p[i] < Minimum[i])
            Minimum[i] = p[i];
        else if (p[i] > Maximum[i])
            Maximum[i] = p[i];
    }
}
