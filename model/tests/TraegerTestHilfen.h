// Carrier planes for the computation's tests: rectangles in a plane frame, an outline described
// corner by corner, a hook that makes a number of planar booleans fail in a row, and a status bar
// that counts its messages.
#pragma once

#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/curves/Kurve.h"
#include "geometry/tests/FlaecheTestHilfen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/services/FortschrittsAnzeige.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The carrier plane through the corners in their order.
inline CRefPointer<CTraegerFlaeche> TraegerVieleck(const std::vector<CPunkt>& ecken)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : ecken)
        punkte.Add(new CObjPunkt(p));
    CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    pFlaeche->SetPunkteBereinigt(punkte, TRUE);
    return pFlaeche;
}

// Each corner of the curve, in its order, with the kind of the edge from it and whether that edge
// has a head pattern: one text a corner, to nine decimals.
inline std::vector<std::string> EckenMitKanten(const CKurve& kurve)
{
    std::vector<std::string> ecken;
    for (int j = 1; j <= kurve.GetAnzahlKanten(); ++j)
    {
        const auto* pKante = dynamic_cast<const CTraegerKante*>(kurve.GetKante(j));
        const CPunkt& p = *kurve.GetKante(j)->GetAnfangsPunkt(&kurve);
        std::ostringstream text;
        text.precision(9);
        text << std::fixed << "(" << p.x << " " << p.y << " " << p.z << " art "
             << (pKante ? pKante->GetArt() : -1) << " kopf " << (pKante && pKante->GetKopfMuster() ? 1 : 0)
             << ")";
        ecken.push_back(text.str());
    }
    return ecken;
}

// The corners b turned to begin with a's first, so that two outlines compare whichever corner each
// starts at; b as it is when a's first corner is not among them.
inline std::vector<std::string> WieBegonnen(const std::vector<std::string>& a, std::vector<std::string> b)
{
    if (const auto it = a.empty() ? b.end() : std::ranges::find(b, a.front()); it != b.end())
        std::rotate(b.begin(), it, b.end());
    return b;
}

// Whether the plane's outline has just the corners expected, in any order and starting anywhere,
// each within the tolerance.
inline ::testing::AssertionResult HatEcken(const CTraegerFlaeche& flaeche,
                                           const std::vector<CPunkt>& erwartet, double dToleranz)
{
    const std::vector<CTraegerKante*> kanten = flaeche.GetTraegerKanten();
    if (kanten.size() != erwartet.size())
        return ::testing::AssertionFailure() << kanten.size() << " corners, not " << erwartet.size();
    for (const CPunkt& e : erwartet)
        if (std::none_of(kanten.begin(), kanten.end(),
                         [&](const CTraegerKante* pKante)
                         { return pKante->GetAnfangsPunkt()->Abstand(e) < dToleranz; }))
            return ::testing::AssertionFailure() << "no corner at " << e.x << " " << e.y << " " << e.z;
    return ::testing::AssertionSuccess();
}

// The carrier plane over [x0, x1] × [y0, y1] of the frame at o with the axes u and v (level by
// default, facing up).
inline CRefPointer<CTraegerFlaeche> TraegerRechteck(double x0, double x1, double y0 = 0.0, double y1 = 1.0,
                                                    const CPunkt& o = CPunkt(0, 0, 0),
                                                    const CPunkt& u = CPunkt(1, 0, 0),
                                                    const CPunkt& v = CPunkt(0, 1, 0))
{
    return TraegerVieleck(
        {o + x0 * u + y0 * v, o + x1 * u + y0 * v, o + x1 * u + y1 * v, o + x0 * u + y1 * v});
}

// While it lives, the first nFehlschlaege planar booleans fail in every attempt; the count of
// booleans begun is kept.
class FlaechenFehlschlaege
{
public:
    explicit FlaechenFehlschlaege(int nFehlschlaege)
    {
        SetFlaechenVersuchsHaken(
            [this, nFehlschlaege](int nVersuch)
            {
                if (nVersuch == 1)
                    ++m_nOperationen;
                if (m_nOperationen <= nFehlschlaege)
                    AfxThrowArchiveException(CArchiveException::genericException);
            });
    }
    ~FlaechenFehlschlaege() { SetFlaechenVersuchsHaken({}); }
    FlaechenFehlschlaege(const FlaechenFehlschlaege&) = delete;
    FlaechenFehlschlaege& operator=(const FlaechenFehlschlaege&) = delete;

    int GetOperationen() const { return m_nOperationen; }

private:
    int m_nOperationen = 0;
};

// Counts the messages of the status bar while it is installed.
struct FMeldungen : CFortschrittsAnzeige
{
    FMeldungen() : m_installiert(this) {}
    void Melde(const CString&) override { ++m_nMeldungen; }
    int m_nMeldungen = 0;
    CScopedInstall<CFortschrittsAnzeige> m_installiert;
};
